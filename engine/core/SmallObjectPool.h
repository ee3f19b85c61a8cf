#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// Blocks of up to kLargestBlock bytes in size classes kGranularity bytes apart, each class
// with its own free list. Chunks are carved into blocks when a class runs dry and are kept
// until the pool goes, so a program that has once held the most objects of each size it
// ever holds at a time stops calling the heap. Not thread-safe: the engine's objects live
// on the main thread.
class SmallObjectPool {
public:
    static constexpr std::size_t kGranularity = alignof(std::max_align_t);
    static constexpr std::size_t kLargestBlock = 1024;

    SmallObjectPool() = default;
    ~SmallObjectPool();
    SmallObjectPool(const SmallObjectPool&) = delete;
    SmallObjectPool& operator=(const SmallObjectPool&) = delete;

    // Aligned to kGranularity. Larger requests go to the global heap.
    void* allocate(std::size_t bytes);
    // `bytes` as given to allocate().
    void deallocate(void* block, std::size_t bytes) noexcept;
    std::size_t chunkCount() const { return chunks_.size(); }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kClassCount = kLargestBlock / kGranularity;
    static constexpr std::size_t kChunkBytes = 16 * 1024;
    void refill(std::size_t sizeClass);

    std::array<FreeBlock*, kClassCount> freeLists_{};
    std::vector<void*> chunks_;
};

// Where every Ref and the lists that actions and animations make as they go come from:
// the main thread's pool, which lives as long as the process. Under AddressSanitizer they
// come straight from the heap instead, so that the sanitizer still sees each lifetime
// (use after free, leaks).
void* allocateSmallObject(std::size_t bytes);
void deallocateSmallObject(void* block, std::size_t bytes) noexcept;

// A class deriving from this gets its objects from the pool. Deleted through a pointer
// to its own type (or, with a virtual destructor, to a base).
struct PooledObject {
    static void* operator new(std::size_t bytes) { return allocateSmallObject(bytes); }
    static void operator delete(void* object, std::size_t bytes) noexcept { deallocateSmallObject(object, bytes); }
};

template <class T>
struct PoolAllocator {
    static_assert(alignof(T) <= SmallObjectPool::kGranularity, "the pool aligns to kGranularity only");
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(allocateSmallObject(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { deallocateSmallObject(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

// A list whose storage, once grown, is recycled from the pool when it goes.
template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

}  // namespace engine
