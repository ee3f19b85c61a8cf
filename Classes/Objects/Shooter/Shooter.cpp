/*
 * Shows the shooter in one animation at a time, chosen by a state number. createShooterAni is the
 * single way to change it: it drops the old sprite and frames, stores the state and builds a new
 * sprite at the fixed position.
 */
#include "Objects/Shooter/Shooter.h"

#include <array>
#include <cstdio>

#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"

namespace {

struct ShooterAnimation {
    int state;
    const char* code;
    int frameCount;
};

constexpr std::array<ShooterAnimation, 7> kAnimations = {{
    {Shooter::kStateStand, "st", 1},
    {Shooter::kStateJump, "ju", 6},
    {Shooter::kStateThrow, "mp", 5},
    {Shooter::kStateDribble, "bo", 7},
    {Shooter::kStateCatch, "pa", 3},
    {Shooter::kStateGameOver, "fa", 3},
    {Shooter::kStateRetry, "re", 3},
}};

// States nobody starts are shown standing, while the state number itself is kept.
const ShooterAnimation& animationForState(int state) {
    for (const ShooterAnimation& animation : kAnimations) {
        if (animation.state == state) {
            return animation;
        }
    }
    // State 5, for example, has no row: it plays the one standing frame while getAniState still
    // returns 5.
    return kAnimations.front();
}

// Anchored at the bottom centre, so frames of different heights keep the same ground line. Without
// repeat, the six jump frames end after 0.6 s.
constexpr ActorLook kShooterLook{{0.5f, 0.0f}, 0.1f, false, 7};
constexpr engine::Vec2 kShooterPosition{1430.0f, 70.0f};

}  // namespace

Shooter::~Shooter() { release(); }

void Shooter::init() { createShooterAni(kStateStand); }

void Shooter::createShooterAni(int state) {
    shooterFrames.clear();
    gl_removeFromScene(shooterSprite);
    aniState = state;
    const ShooterAnimation& animation = animationForState(state);
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "sh_%s_", animation.code);
    shooterFrames.appendFrames(prefix, 1, animation.frameCount);
    shooterSprite = addAnimatedActorSprite(shooterFrames, kShooterLook, gl_designPoint(kShooterPosition));
}

int Shooter::getAniState() { return aniState; }

// Each createShooterAni call replaces the sprite, so callers should fetch it anew instead of
// keeping the pointer.
engine::Sprite* Shooter::getShooterSprite() { return shooterSprite; }

void Shooter::release() {
    gl_removeFromScene(shooterSprite);
    shooterFrames.clear();
}
