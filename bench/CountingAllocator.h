#pragma once
#include <cstdint>

namespace bench {

// Linked into a benchmark, this replaces the process's malloc family (and with it every
// operator new, which is replaced too and goes through malloc): each allocation of any
// code in the process, ours, the game's, SDL's, the C++ library's, is counted.
std::uint64_t allocationCount();
// Those called from the executable's own code (the engine, the game, and every operator
// new); the rest were made by shared libraries (SDL, its drivers, pugixml...) on their own.
std::uint64_t programAllocationCount();

// While armed, the next allocation (with `programOnly`, the next of our own code) writes
// its backtrace to stderr; the trap then disarms itself. It tells whose code allocates in
// a window that should allocate nothing.
void armAllocationTrap(bool programOnly);
void disarmAllocationTrap();

}  // namespace bench
