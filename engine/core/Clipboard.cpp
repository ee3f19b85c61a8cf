/*
 * Hands callers the installed clipboard, or one that keeps its text in memory for as long as the
 * process runs, so that text can be set and read back without a system clipboard.
 */
#include "core/Clipboard.h"

namespace engine {

namespace {

class MemoryClipboard : public Clipboard {
public:
    bool setText(const std::string& text, std::string& /*error*/) override {
        text_ = text;
        return true;
    }
    std::string text() const override { return text_; }

private:
    std::string text_;
};

Clipboard* installed = nullptr;

}  // namespace

Clipboard& Clipboard::instance() {
    static MemoryClipboard* memory = new MemoryClipboard();
    return installed ? *installed : *memory;
}

void Clipboard::set(Clipboard* clipboard) { installed = clipboard; }

}  // namespace engine
