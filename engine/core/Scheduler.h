#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Per-target timers. A timer fires with the time accumulated since it last fired once
// that reaches its interval (a small tolerance keeps a one-frame interval firing every
// frame); timers run in the order they were scheduled.
class Scheduler {
public:
    void schedule(Ref* target, const std::string& key, float interval, std::function<void(float)> callback);
    void unschedule(Ref* target, const std::string& key);
    void unscheduleAllForTarget(Ref* target);
    void update(float dt);
    std::size_t size() const;

private:
    struct Timer {
        Ref* target;
        std::string key;
        float interval;
        float elapsed;
        std::function<void(float)> callback;
        bool alive;
    };
    std::vector<Timer> timers_;
    std::vector<Timer> added_;
    bool updating_ = false;
};

}  // namespace engine
