#pragma once
#include <string>

namespace engine {

// The system's clipboard, for text the player takes elsewhere (a replay's link). A window
// backend installs the system's; the default one keeps the text in memory, for runs
// without a display and for tests.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    static Clipboard& instance();
    static void set(Clipboard* clipboard);  // not owned; null restores the default

    // False, with `error` set, when the system refuses the text.
    virtual bool setText(const std::string& text, std::string& error) = 0;
    virtual std::string text() const = 0;
};

}  // namespace engine
