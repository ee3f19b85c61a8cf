#pragma once

namespace engine {

// The platform's back key and Escape share one code.
enum class KeyCode { Unknown, Back, F11, Space, Enter };

}  // namespace engine
