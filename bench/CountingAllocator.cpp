/*
 * Takes the place of the C library's allocation functions and of operator new, counting each
 * request before glibc serves it. The replacements give countAllocation a return address, which
 * inProgram compares with the executable's code range to split the count into ours and the
 * libraries'. While the trap is armed, countAllocation also calls reportAllocation, which prints
 * one backtrace. The counters and trap flags are shared by all threads, hence atomic.
 */
#include "CountingAllocator.h"

#include <execinfo.h>
#include <link.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

extern "C" {
// glibc's own entry points to its allocator. Calling malloc from our malloc would recurse without
// end, so the replacements forward to these.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

// Constant-initialised, so they are already valid for allocations made before the static
// initialisers run.
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> programAllocations{0};
std::atomic<bool> trapArmed{false};
std::atomic<bool> trapProgramOnly{false};

// The executable's own code (engine, game, benchmark, and every operator new, which is
// replaced here): an allocation called from there is ours, any other one a library's.
struct CodeRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};
CodeRange programCode;

// The load address plus the segment's virtual address tells where the code really sits:
// 0x555555554000 + 0x1000 begins at 0x555555555000, and a size of 0x2000 ends it at
// 0x555555557000, exclusive. The non-zero return stops dl_iterate_phdr, so no library overwrites
// the range.
int findProgramCode(dl_phdr_info* info, std::size_t, void*) {
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X)) {
            programCode.begin = info->dlpi_addr + segment.p_vaddr;
            programCode.end = programCode.begin + segment.p_memsz;
        }
    }
    return 1;  // the first object is the program itself
}

// Runs as a static initialiser. An allocation made before it meets an empty range, 0 to 0, and is
// counted as a library's.
const bool programCodeFound = dl_iterate_phdr(findProgramCode, nullptr) == 1;

bool inProgram(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    return at >= programCode.begin && at < programCode.end;
}
thread_local bool insideTrap = false;

constexpr int kMaxFrames = 48;
constexpr char kTrapHeading[] = "allocation in a window that should allocate nothing, at:\n";

// Writes with the system call alone: the trap must not allocate itself.
void reportAllocation(bool ours) {
    // The order of the tests matters. Under programOnly a library's allocation returns before the
    // exchange and leaves the trap armed; the exchange then lets just one of several racing
    // threads report. insideTrap keeps the backtrace's own allocations from reporting again.
    if (insideTrap || (trapProgramOnly.load() && !ours) || !trapArmed.exchange(false)) {
        return;
    }
    insideTrap = true;
    void* frames[kMaxFrames];
    const int depth = backtrace(frames, kMaxFrames);
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kTrapHeading, sizeof kTrapHeading - 1);
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    insideTrap = false;
}

void countAllocation(const void* caller) {
    // Relaxed order is enough, since the counters are plain totals that guard no other data.
    allocations.fetch_add(1, std::memory_order_relaxed);
    const bool ours = inProgram(caller);
    if (ours) {
        programAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (trapArmed.load(std::memory_order_relaxed)) {
        reportAllocation(ours);
    }
}

void* alignedAllocation(const void* caller, std::size_t alignment, std::size_t size) {
    countAllocation(caller);
    return __libc_memalign(alignment, size);
}

// new must return a non-null pointer even for size 0, hence the 1. Nothing is counted here,
// because the malloc it calls does that and the figure would double.
void* newOrThrow(std::size_t size) {
    if (void* pointer = std::malloc(size == 0 ? 1 : size)) {
        return pointer;
    }
    throw std::bad_alloc();
}

void* alignedNewOrThrow(std::size_t size, std::align_val_t alignment) {
    if (void* pointer =
            alignedAllocation(__builtin_return_address(0), static_cast<std::size_t>(alignment), size == 0 ? 1 : size)) {
        return pointer;
    }
    throw std::bad_alloc();
}

}  // namespace

namespace bench {

std::uint64_t allocationCount() { return allocations.load(std::memory_order_relaxed); }
std::uint64_t programAllocationCount() { return programAllocations.load(std::memory_order_relaxed); }

// Arming comes last: a trap armed before the warm-up backtrace would go off on that call's
// allocations and be spent.
void armAllocationTrap(bool programOnly) {
    trapProgramOnly.store(programOnly);
    // The first backtrace loads the unwinder, which allocates: done here, not in the trap.
    void* frames[1];
    backtrace(frames, 1);
    trapArmed.store(true);
}

void disarmAllocationTrap() { trapArmed.store(false); }

}  // namespace bench

extern "C" {

// noinline keeps __builtin_return_address(0) pointing at the code that asked for memory; inlined,
// it would give an outer caller's.
[[gnu::noinline]] void* malloc(std::size_t size) noexcept {
    countAllocation(__builtin_return_address(0));
    return __libc_malloc(size);
}

[[gnu::noinline]] void* calloc(std::size_t count, std::size_t size) noexcept {
    countAllocation(__builtin_return_address(0));
    return __libc_calloc(count, size);
}

// Each call counts as one allocation, even when the block shrinks or stays in place.
[[gnu::noinline]] void* realloc(void* pointer, std::size_t size) noexcept {
    countAllocation(__builtin_return_address(0));
    return __libc_realloc(pointer, size);
}

[[gnu::noinline]] void free(void* pointer) noexcept { __libc_free(pointer); }

[[gnu::noinline]] void* memalign(std::size_t alignment, std::size_t size) noexcept {
    return alignedAllocation(__builtin_return_address(0), alignment, size);
}

[[gnu::noinline]] void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return alignedAllocation(__builtin_return_address(0), alignment, size);
}

[[gnu::noinline]] int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept {
    void* pointer = alignedAllocation(__builtin_return_address(0), alignment, size);
    if (!pointer) {
        return ENOMEM;
    }
    *result = pointer;
    return 0;
}

}  // extern "C"

void* operator new(std::size_t size) { return newOrThrow(size); }
void* operator new[](std::size_t size) { return newOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return alignedNewOrThrow(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return alignedNewOrThrow(size, alignment); }
void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }
// glibc's free also takes blocks from __libc_memalign, so aligned memory needs no path of its own.
void operator delete(void* pointer, std::align_val_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::align_val_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t, std::align_val_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t, std::align_val_t) noexcept { std::free(pointer); }
