/*
 * Writes a headless run's inputs to a replay by listening to the event dispatcher while the runner
 * plays. The constructor writes the header before it installs the observer, so that no input can
 * precede it, and finish() closes the replay at the runner's frame.
 */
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
            // The dispatcher reports game coordinates, but a replay holds window pixels.
            const engine::Vec2 point = engine::Director::instance().getFrameTransform().toWindow(location);
            const unsigned long frame = runner_.frame();
            recorder_.input(frame, input, point, key);
            recorder_.writeIfDue(frame);
        });
}

// The observer captures this object, so it must be gone before the recorder is.
HeadlessRecording::~HeadlessRecording() { engine::Director::instance().getEventDispatcher().setInputObserver(nullptr); }

bool HeadlessRecording::finish() { return recorder_.finish(runner_.frame()); }

}  // namespace desktop
