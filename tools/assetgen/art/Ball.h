#pragma once
#include "../Pencil.h"

namespace assetgen {

// One ball for every place it is drawn: the flying ball, the ball in a player's
// hands, the ball inside the ring frames, the ball basket, the icons.
inline constexpr double kBallRadius = 26;

void drawBall(Pencil& p, Vec centre, double radius = kBallRadius, double spinDegrees = 0);

}  // namespace assetgen
