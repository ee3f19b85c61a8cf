#pragma once

namespace engine {

class Ref;

// Marks the time the engine spends inside game callbacks (touch and key handlers,
// action steps, timers). A node removed from its parent meanwhile keeps the parent's
// reference until the outermost callback has returned, so code still running in one
// of its member functions never sees it deleted.
class CallbackScope {
public:
    CallbackScope();
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

    // Releases now outside callbacks, otherwise when the outermost scope ends.
    static void releaseWhenSafe(Ref* object);
};

}  // namespace engine
