#pragma once
#include <string>
#include <string_view>

namespace engine {

// Why the bytes are not a whole MPEG audio layer III stream ("" when they are): an optional
// ID3v2 tag, frames one after another to the end, an optional ID3v1 tag. A file cut short
// ends inside its last frame, which decoders pass over without a word.
std::string mp3Damage(std::string_view bytes);

// "" when the sound file under the asset root can be played, else why not.
std::string soundFileDamage(const std::string& path);

}  // namespace engine
