/*
 * Keeps small blocks on free lists, one per size class: allocate() pops the head and deallocate()
 * pushes the block back, with the link stored in the free block itself. An empty list is filled by
 * refill(), which cuts up a new chunk; chunks go back to the heap only in the destructor. The free
 * functions choose between this pool and the plain heap by a compile-time constant.
 */
#include "core/SmallObjectPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SKETCH_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKETCH_ADDRESS_SANITIZER 1
#endif
#endif

namespace engine {

namespace {

#ifdef SKETCH_ADDRESS_SANITIZER
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// Where kGranularity is 16, sizes 0 to 16 give class 0, 17 gives class 1 and 1024 gives the last,
// 63.
std::size_t sizeClassOf(std::size_t bytes) { return (bytes == 0 ? 0 : (bytes - 1) / SmallObjectPool::kGranularity); }

std::size_t blockBytesOf(std::size_t sizeClass) { return (sizeClass + 1) * SmallObjectPool::kGranularity; }

SmallObjectPool& mainThreadPool() {
    // Never deleted, so objects released during static destruction still have their pool.
    static SmallObjectPool* pool = new SmallObjectPool();
    return *pool;
}

}  // namespace

SmallObjectPool::~SmallObjectPool() {
    for (void* chunk : chunks_) {
        ::operator delete(chunk);
    }
}

void* SmallObjectPool::allocate(std::size_t bytes) {
    if (bytes > kLargestBlock) {
        return ::operator new(bytes);
    }
    const std::size_t sizeClass = sizeClassOf(bytes);
    if (!freeLists_[sizeClass]) {
        refill(sizeClass);
    }
    FreeBlock* block = freeLists_[sizeClass];
    freeLists_[sizeClass] = block->next;
    return block;
}

void SmallObjectPool::deallocate(void* block, std::size_t bytes) noexcept {
    if (!block) {
        return;
    }
    if (bytes > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = sizeClassOf(bytes);
    freeLists_[sizeClass] = new (block) FreeBlock{freeLists_[sizeClass]};
}

// The list is only grown here, before the chunk is taken, so a failing allocation leaves
// the pool as it was.
void SmallObjectPool::refill(std::size_t sizeClass) {
    chunks_.reserve(chunks_.size() + 1);
    auto* chunk = static_cast<unsigned char*>(::operator new(kChunkBytes));
    chunks_.push_back(chunk);
    const std::size_t blockBytes = blockBytesOf(sizeClass);
    // Walks down from the end so that the list hands out ascending addresses. Blocks of 48 bytes
    // give 341 per chunk, the last 16 bytes staying unused.
    for (std::size_t offset = kChunkBytes / blockBytes * blockBytes; offset >= blockBytes;) {
        offset -= blockBytes;
        freeLists_[sizeClass] = new (chunk + offset) FreeBlock{freeLists_[sizeClass]};
    }
}

void* allocateSmallObject(std::size_t bytes) {
    return kUnderAddressSanitizer ? ::operator new(bytes) : mainThreadPool().allocate(bytes);
}

void deallocateSmallObject(void* block, std::size_t bytes) noexcept {
    if (kUnderAddressSanitizer) {
        ::operator delete(block);
    } else {
        mainThreadPool().deallocate(block, bytes);
    }
}

}  // namespace engine
