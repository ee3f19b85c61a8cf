#pragma once
#include "core/Engine.h"

// The game's application object: the engine hands control to the game through it.
class GameApplication : public engine::Application {
public:
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    void initExternalServices();
};
