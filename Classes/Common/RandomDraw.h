#pragma once

// One value drawn uniformly from the closed range [lowest, highest]. Every draw seeds a
// fresh 32-bit Mersenne twister with one value of the random device, so a seeded run
// (tests, replays) repeats its draws exactly.
int gl_drawUniformInt(int lowest, int highest);
