#pragma once
#include "core/Clipboard.h"

namespace engine {

// The clipboard of the window's system, through SDL's video subsystem (which must be up
// while it is used).
class SdlClipboard : public Clipboard {
public:
    bool setText(const std::string& text, std::string& error) override;
    std::string text() const override;
};

}  // namespace engine
