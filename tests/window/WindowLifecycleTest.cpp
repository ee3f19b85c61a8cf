/*
 * Checks that WindowLifecycle turns overlapping SDL window and app events into strictly
 * alternating background and foreground calls. Each case feeds a list of events to a new lifecycle
 * object, whose two handlers append their names to a list. That list and the final state are then
 * compared with the case.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "sdl/WindowLifecycle.h"

namespace {

// SDL keeps the window event's id in an 8-bit field, hence the cast.
SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

// App events are told apart by their type alone, so nothing else is filled in.
SDL_Event appEvent(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

const SDL_Event kFocusLost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
const SDL_Event kFocusGained = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
const SDL_Event kMinimised = windowEvent(SDL_WINDOWEVENT_MINIMIZED);
const SDL_Event kRestored = windowEvent(SDL_WINDOWEVENT_RESTORED);
const SDL_Event kMoved = windowEvent(SDL_WINDOWEVENT_MOVED);
const SDL_Event kSuspended = appEvent(SDL_APP_WILLENTERBACKGROUND);
const SDL_Event kResumed = appEvent(SDL_APP_DIDENTERFOREGROUND);

// The handlers list holds the calls expected over the whole sequence, in order; fewer calls than
// events means that some events changed nothing.
struct LifecycleCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> handlers;
    bool inBackgroundAtEnd;
};

// Cases print as their name in test listings.
void PrintTo(const LifecycleCase& c, std::ostream* out) { *out << c.name; }

class WindowLifecycleCases : public testing::TestWithParam<LifecycleCase> {};

TEST_P(WindowLifecycleCases, HandlersComeInPairsBackgroundFirst) {
    std::vector<std::string> handlers;
    // Both handlers hold a reference to the list above, so it has to outlive the lifecycle object.
    engine::WindowLifecycle lifecycle([&] { handlers.push_back("background"); },
                                      [&] { handlers.push_back("foreground"); });
    for (const SDL_Event& event : GetParam().events) {
        lifecycle.handle(event);
    }
    EXPECT_EQ(handlers, GetParam().handlers);
    EXPECT_EQ(lifecycle.inBackground(), GetParam().inBackgroundAtEnd);
}

// Lost focus and minimising count as separate reasons to be in the background. In
// MinimisedAndRestored, losing focus calls background, minimising adds nothing, restoring leaves
// the window unfocused, and only regaining focus calls foreground. Without that last event, as in
// the case that ends still unfocused, no foreground call comes.
INSTANTIATE_TEST_SUITE_P(
    Sequences, WindowLifecycleCases,
    testing::Values(
        LifecycleCase{"FocusLostAndRegained", {kFocusLost, kFocusGained}, {"background", "foreground"}, false},
        LifecycleCase{"MinimisedAndRestored",
                      {kFocusLost, kMinimised, kRestored, kFocusGained},
                      {"background", "foreground"},
                      false},
        LifecycleCase{"MinimisedWithoutFocusEvents", {kMinimised, kRestored}, {"background", "foreground"}, false},
        LifecycleCase{"TwoFocusLossesAreOneBackground", {kFocusLost, kFocusLost}, {"background"}, true},
        LifecycleCase{"RestoredWhileStillUnfocusedStaysInTheBackground",
                      {kMinimised, kFocusLost, kRestored},
                      {"background"},
                      true},
        LifecycleCase{"ForegroundEventsAtStartChangeNothing", {kFocusGained, kRestored, kResumed}, {}, false},
        LifecycleCase{"OtherWindowEventsChangeNothing", {kMoved}, {}, false},
        LifecycleCase{"SystemSuspendAndResume",
                      {kSuspended, kFocusLost, kResumed, kFocusGained},
                      {"background", "foreground"},
                      false},
        LifecycleCase{"RepeatedRounds",
                      {kFocusLost, kFocusGained, kMinimised, kRestored},
                      {"background", "foreground", "background", "foreground"},
                      false}),
    [](const testing::TestParamInfo<LifecycleCase>& info) { return info.param.name; });

}  // namespace
