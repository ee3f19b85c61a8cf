#pragma once
#include <string>

namespace engine {

enum class LanguageType { English, Korean, Japanese, Chinese, French, German, Spanish, Other };

// The game's application object. The platform creates exactly one (through the game's
// start hook, handed to the engine by the entry point) and calls its handlers: launch once, then background/foreground
// in pairs.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    LanguageType getCurrentLanguage() const;
    // "en", "ko", "fr"… as the platform reports the device's language.
    void setCurrentLanguageCode(const std::string& code) { languageCode_ = code; }

private:
    std::string languageCode_ = "en";
};

}  // namespace engine
