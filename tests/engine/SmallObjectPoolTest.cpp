/*
 * Checks the pool that serves small memory blocks by size class and passes larger requests on to
 * the heap. Most tests run once for each of several sizes around the class borders, with a new
 * pool each time, so chunk counts start from zero. The caller has to give deallocate() the same
 * size as allocate(), because the size decides where a block belongs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "core/SmallObjectPool.h"

namespace engine_test {
namespace {

using engine::SmallObjectPool;

bool isAligned(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block) % SmallObjectPool::kGranularity == 0;
}

class SmallObjectPoolSizes : public ::testing::TestWithParam<std::size_t> {
protected:
    SmallObjectPool pool;
};

TEST_P(SmallObjectPoolSizes, HandsTheLastFreedBlockOutAgain) {
    const std::size_t bytes = GetParam();
    void* first = pool.allocate(bytes);
    // The second block lies between the allocation and the release of the first, so getting first
    // back shows that freed blocks are reused before new ones are cut.
    pool.allocate(bytes);
    pool.deallocate(first, bytes);
    EXPECT_EQ(pool.allocate(bytes), first);
}

// Many blocks, past one chunk: each aligned, each usable in full without touching another.
TEST_P(SmallObjectPoolSizes, BlocksAreAlignedAndApart) {
    const std::size_t bytes = GetParam();
    // Always asks for more than 64 KiB in total: for 200 bytes it is 327 + 2 = 329 blocks, or
    // 65800 bytes.
    const std::size_t count = 64 * 1024 / bytes + 2;
    std::vector<unsigned char*> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        auto* block = static_cast<unsigned char*>(pool.allocate(bytes));
        ASSERT_TRUE(isAligned(block)) << "block " << i;
        // All blocks are filled before any is read, so a block reaching into its neighbour would
        // have spoiled the neighbour's first or last byte.
        std::memset(block, static_cast<int>(i & 0xff), bytes);
        blocks.push_back(block);
    }
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(blocks[i][0], i & 0xff) << "block " << i;
        EXPECT_EQ(blocks[i][bytes - 1], i & 0xff) << "block " << i;
    }
    // The fill repeats after 256 blocks and cannot reveal one block handed out twice at that
    // distance, so the addresses are compared as well.
    EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), count);
}

// The steady state: the same objects made and dropped over and over take no new chunk.
TEST_P(SmallObjectPoolSizes, DoesNotGrowOnceWarmedUp) {
    const std::size_t bytes = GetParam();
    auto makeAndDrop = [&] {
        std::vector<void*> blocks;
        for (int i = 0; i < 300; ++i) {
            blocks.push_back(pool.allocate(bytes));
        }
        for (void* block : blocks) {
            pool.deallocate(block, bytes);
        }
    };
    makeAndDrop();
    const std::size_t warmedUp = pool.chunkCount();
    // Guards the comparison below, which would hold trivially for a pool that never took a chunk.
    EXPECT_GT(warmedUp, 0u);
    for (int round = 0; round < 10; ++round) {
        makeAndDrop();
    }
    EXPECT_EQ(pool.chunkCount(), warmedUp);
}

// The sizes cover the smallest request, the exact end of the first class, the start of the second,
// one in between and the largest that is still pooled.
INSTANTIATE_TEST_SUITE_P(Classes, SmallObjectPoolSizes,
                         ::testing::Values(1, SmallObjectPool::kGranularity, SmallObjectPool::kGranularity + 1, 200,
                                           SmallObjectPool::kLargestBlock));

TEST(SmallObjectPool, SizesInOneClassShareTheirBlocks) {
    SmallObjectPool pool;
    // One byte over the granularity rounds up to twice the granularity, so the block freed here
    // fits the next request of exactly that size.
    void* block = pool.allocate(SmallObjectPool::kGranularity + 1);
    pool.deallocate(block, SmallObjectPool::kGranularity + 1);
    EXPECT_EQ(pool.allocate(2 * SmallObjectPool::kGranularity), block);
    EXPECT_NE(pool.allocate(SmallObjectPool::kGranularity), block) << "a smaller class has blocks of its own";
}

TEST(SmallObjectPool, LargerRequestsGoToTheHeap) {
    SmallObjectPool pool;
    // One byte over the limit is enough to bypass the pool, and the chunk count of zero proves
    // that no chunk was taken for it.
    const std::size_t bytes = SmallObjectPool::kLargestBlock + 1;
    void* block = pool.allocate(bytes);
    EXPECT_TRUE(isAligned(block));
    std::memset(block, 0, bytes);
    pool.deallocate(block, bytes);
    EXPECT_EQ(pool.chunkCount(), 0u);
}

TEST(SmallObjectPool, PooledVectorKeepsItsElements) {
    engine::PooledVector<int> numbers;
    for (int i = 0; i < 1000; ++i) {
        numbers.push_back(i);
    }
    engine::PooledVector<int> copy = numbers;
    // Emptying the source and asking it to give its storage back would expose a copy that still
    // relied on that storage.
    numbers.clear();
    numbers.shrink_to_fit();
    ASSERT_EQ(copy.size(), 1000u);
    EXPECT_EQ(copy.front(), 0);
    EXPECT_EQ(copy.back(), 999);
}

}  // namespace
}  // namespace engine_test
