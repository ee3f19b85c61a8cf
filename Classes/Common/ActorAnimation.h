#pragma once
#include "core/Engine.h"

// The frames of one actor animation, holding a reference on each while the animation is
// the actor's current one.
class FrameList {
public:
    FrameList() = default;
    FrameList(const FrameList&) = delete;
    FrameList& operator=(const FrameList&) = delete;
    ~FrameList();

    // Appends the cached frames "<prefix>NN@1920.png" for NN running from `first` to
    // `last`, counting down when `last` is below `first`. A frame missing from the cache
    // is skipped with a log line naming it. False when there is no frame cache.
    bool appendFrames(const char* prefix, int first, int last);
    void clear();
    bool empty() const { return frames.empty(); }
    const engine::PooledVector<engine::SpriteFrame*>& get() const { return frames; }

private:
    // Kept when cleared, and recycled when the actor goes: a new animation reuses it.
    engine::PooledVector<engine::SpriteFrame*> frames;
};

// How an actor's animated sprite sits on the main game layer.
struct ActorLook {
    engine::Vec2 anchor;
    float secondsPerFrame;
    bool repeatsForever;
    int zOrder;
};

// Makes a sprite from the first of `frames`, anchored, scaled by the X scale and placed at
// `position`, runs the frames on it (once, or without end) and adds it to the main game
// layer. Null when there are no frames.
engine::Sprite* addAnimatedActorSprite(const FrameList& frames, const ActorLook& look, engine::Vec2 position);
