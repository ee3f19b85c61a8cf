// A small stand-in for the game: a still block, a block that moves and fades, a label and
// a touch listener, enough to exercise every path of the headless runner.
#include "demo/DemoApplication.h"

#include "core/Engine.h"
#include "demo/DemoAssets.h"

namespace demo {

namespace {

constexpr float kFrameInterval = 1.0f / 60.0f;

// Launching builds the scene, starts the music and registers the touch listener; the background
// and foreground hooks then pause and resume what launching started.
class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    void addTouchLog();
    // Touches ended since this object was made. It is not read back from the store, so a new run
    // counts from 1 again and overwrites the stored number.
    int touches_ = 0;
};

// The picture at kBlockFile must be among the assets before launch. Blocks go in at order 1, below
// the caption's 2, and the name is how tests find a block among the scene's children.
engine::Sprite* addBlock(engine::Scene* scene, const char* name, engine::Vec2 position) {
    engine::Sprite* block = engine::Sprite::create(kBlockFile);
    block->setName(name);
    block->setPosition(position);
    scene->addChild(block, 1);
    return block;
}

bool DemoApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    // A view that is already set is kept; one is made here only when the director has none.
    if (!director.getView()) {
        director.setView(engine::View::create("Demo"));
    }
    director.setAnimationInterval(static_cast<double>(kFrameInterval));
    engine::Scene* scene = engine::Scene::create();
    scene->setName("DemoScene");
    addBlock(scene, "still", {kStillBlockX, kStillBlockY});
    engine::Sprite* mover = addBlock(scene, "mover", {400.0f, 300.0f});
    // Both actions run together. The move covers 400 units in one second, about 6.7 per step at 60
    // steps a second, and the fade goes on for another second after the block arrives.
    mover->runAction(engine::MoveTo::create(1.0f, {800.0f, 300.0f}));
    mover->runAction(engine::FadeOut::create(2.0f));
    // The font may be absent, since writeDemoAssets copies it only where it exists; the scene then
    // simply has no caption.
    if (engine::Label* label = engine::Label::createWithTTF("123", kFontFile, 48.0f)) {
        label->setName("caption");
        label->setPosition(960.0f, 900.0f);
        scene->addChild(label, 2);
    }
    director.runWithScene(scene);
    engine::AudioEngine::instance().playBackgroundMusic(kClickSound, true);
    addTouchLog();
    return true;
}

void DemoApplication::addTouchLog() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch* touch) {
        engine::log("demo touch began at (%.0f, %.0f)", touch->getLocation().x, touch->getLocation().y);
        // Returning true claims the touch, which is what lets onTouchEnded be called for it.
        return true;
    };
    // The lambda holds this for the counter, so the application must outlive any touch delivered
    // to the listener. The count goes up before it is stored, so the first touch writes 1, and the
    // flush follows the write to include it.
    listener->onTouchEnded = [this](engine::Touch*) {
        engine::AudioEngine::instance().playEffect(kClickSound, false, 1.0f, 0.0f, 1.0f);
        engine::KeyValueStore::instance().setIntegerForKey("touches", ++touches_);
        engine::KeyValueStore::instance().flush();
        engine::Host::instance().reportAchievement();
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
}

// Stops the steps as well as the music, so the moving block stays where it is until
// applicationWillEnterForeground undoes both.
void DemoApplication::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    engine::AudioEngine::instance().pauseBackgroundMusic();
}

void DemoApplication::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    engine::AudioEngine::instance().resumeBackgroundMusic();
}

}  // namespace

std::unique_ptr<engine::Application> createApplication() { return std::make_unique<DemoApplication>(); }

}  // namespace demo
