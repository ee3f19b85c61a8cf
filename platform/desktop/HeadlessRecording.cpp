#include "HeadlessRecording.h"

#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "headless/HeadlessRunner.h"

namespace desktop {

HeadlessRecording::HeadlessRecording(const std::string& path, const engine::ReplayHeader& header,
                                     engine::HeadlessRunner& runner) :
    recorder_(path), runner_(runner) {
    recorder_.begin(header);
    // The runner's frame is the step an input goes in before, as a script counts.
    engine::Director::instance().getEventDispatcher().setInputObserver(
        [this](engine::EventDispatcher::Input input, engine::Vec2 location, engine::KeyCode key) {
            using Input = engine::EventDispatcher::Input;
            const engine::Vec2 point = engine::Director::instance().getFrameTransform().toWindow(location);
            const unsigned long frame = runner_.frame();
            switch (input) {
                case Input::TouchBegan: recorder_.touch(frame, "down", point); break;
                case Input::TouchMoved: recorder_.touch(frame, "move", point); break;
                case Input::TouchEnded: recorder_.touch(frame, "up", point); break;
                case Input::TouchCancelled: break;
                case Input::KeyReleased:
                    if (key == engine::KeyCode::Back) recorder_.command(frame, "back");
                    break;
            }
            recorder_.writeIfDue(frame);
        });
}

HeadlessRecording::~HeadlessRecording() { engine::Director::instance().getEventDispatcher().setInputObserver(nullptr); }

bool HeadlessRecording::finish() { return recorder_.finish(runner_.frame()); }

}  // namespace desktop
