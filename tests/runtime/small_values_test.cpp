// The allocator of small blocks behind operator new: every block is as
// large as asked, aligned, apart from every other live block, reused once
// let go (on any thread), and memory that cannot be had is std::bad_alloc.
#include "prelude_all.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>
#include <thread>

#include <gtest/gtest.h>

namespace {

struct Block {
    unsigned char* bytes;
    std::size_t size;
    unsigned char mark;
};

Block made(std::size_t size, std::size_t index) {
    Block block{static_cast<unsigned char*>(::operator new(size)), size, static_cast<unsigned char>(index * 7 + 1)};
    std::memset(block.bytes, block.mark, size);
    return block;
}

// Whether every byte of the block still holds its mark.
bool intact(const Block& block) {
    for (std::size_t i = 0; i < block.size; ++i)
        if (block.bytes[i] != block.mark) return false;
    return true;
}

bool aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t) == 0; }

// Blocks of the size, enough to fill more than one chunk of its room.
std::vector<Block> manyOf(std::size_t size) {
    const std::size_t count = 256 * 1024 / (size == 0 ? 16 : size) + 64;
    std::vector<Block> blocks;
    blocks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) blocks.push_back(made(size, i));
    return blocks;
}

const std::size_t kAskedSizes[] = {0, 1, 8, 15, 16, 17, 31, 32, 48, 80, 100, 128, 129, 200, 255, 256, 257, 1000, 4096};

TEST(SmallValues, EveryBlockIsWholeAlignedAndApartFromTheOthers) {
    for (std::size_t size : kAskedSizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        std::vector<Block> blocks = manyOf(size);
        for (const Block& block : blocks) {
            ASSERT_TRUE(aligned(block.bytes));
            ASSERT_TRUE(intact(block));
        }
        for (const Block& block : blocks) ::operator delete(block.bytes);
    }
}

// Past its first few MB a room hands out chunks of a huge page each: blocks
// made across that boundary and over two of those chunks are whole, apart,
// and keep what they hold.
TEST(SmallValues, BlocksPastTheFirstMegabytesOfARoomAreWholeAndApart) {
    for (std::size_t size : {std::size_t{16}, std::size_t{80}, std::size_t{256}}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const std::size_t count = 9 * 1024 * 1024 / size;
        std::vector<Block> blocks;
        blocks.reserve(count);
        for (std::size_t i = 0; i < count; ++i) blocks.push_back(made(size, i));
        std::vector<const unsigned char*> starts;
        starts.reserve(count);
        for (const Block& block : blocks) {
            ASSERT_TRUE(aligned(block.bytes));
            ASSERT_TRUE(intact(block));
            starts.push_back(block.bytes);
        }
        std::sort(starts.begin(), starts.end());
        for (std::size_t i = 1; i < starts.size(); ++i) ASSERT_GE(starts[i] - starts[i - 1], static_cast<long>(size));
        for (const Block& block : blocks) ::operator delete(block.bytes);
    }
}

TEST(SmallValues, BlocksLetGoAreMadeAgainWithoutTouchingTheLiveOnes) {
    for (std::size_t size : kAskedSizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        std::vector<Block> blocks = manyOf(size);
        for (std::size_t i = 0; i < blocks.size(); i += 2) ::operator delete(blocks[i].bytes, blocks[i].size);
        for (std::size_t i = 0; i < blocks.size(); i += 2) blocks[i] = made(size, i + 3);
        for (const Block& block : blocks) ASSERT_TRUE(intact(block));
        for (const Block& block : blocks) ::operator delete(block.bytes);
    }
}

// Larger blocks, up to 16 MB, come from rooms of sizes that double, and a
// larger one still from malloc: each whole, aligned and apart from the
// others, and one let go is made again without touching those still live,
// past the first few MB of its room too.
TEST(SmallValues, LargerBlocksAreWholeApartAndMadeAgain) {
    struct Row {
        std::size_t size;
        std::size_t count;
    };
    const Row rows[] = {
        {257, 40},
        {512, 40},
        {513, 40},
        {4096, 40},
        {65536 + 1, 100},  // past the first 4 MB of its room
        {std::size_t{1} << 21, 6},
        {std::size_t{16} << 20, 3},
        {(std::size_t{16} << 20) + 1, 2},  // malloc's
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("size " + std::to_string(row.size));
        std::vector<Block> blocks;
        for (std::size_t i = 0; i < row.count; ++i) blocks.push_back(made(row.size, i));
        std::vector<const unsigned char*> starts;
        for (const Block& block : blocks) {
            ASSERT_TRUE(aligned(block.bytes));
            ASSERT_TRUE(intact(block));
            starts.push_back(block.bytes);
        }
        std::sort(starts.begin(), starts.end());
        for (std::size_t i = 1; i < starts.size(); ++i)
            ASSERT_GE(starts[i] - starts[i - 1], static_cast<long>(row.size));
        for (std::size_t i = 0; i < blocks.size(); i += 2) ::operator delete(blocks[i].bytes, blocks[i].size);
        for (std::size_t i = 0; i < blocks.size(); i += 2) blocks[i] = made(row.size, i + 3);
        for (const Block& block : blocks) ASSERT_TRUE(intact(block));
        for (const Block& block : blocks) ::operator delete(block.bytes);
    }
}

TEST(SmallValues, ThreadsMakeBlocksApartAndLetGoOfEachOthers) {
    constexpr int kThreads = 4;
    std::vector<std::vector<Block>> made_by(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&made_by, t] {
            for (std::size_t size : {16, 48, 80, 256})
                for (std::size_t i = 0; i < 20000; ++i) made_by[t].push_back(made(size, i + t));
        });
    for (std::thread& thread : threads) thread.join();
    for (const auto& blocks : made_by)
        for (const Block& block : blocks) ASSERT_TRUE(intact(block));

    // Each thread lets go of the next one's blocks and makes as many again.
    threads.clear();
    std::vector<std::vector<Block>> remade(kThreads);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&made_by, &remade, t] {
            for (const Block& block : made_by[(t + 1) % kThreads]) ::operator delete(block.bytes);
            for (std::size_t size : {16, 48, 80, 256})
                for (std::size_t i = 0; i < 20000; ++i) remade[t].push_back(made(size, i + 2 * t));
        });
    for (std::thread& thread : threads) thread.join();
    for (const auto& blocks : remade)
        for (const Block& block : blocks) {
            ASSERT_TRUE(intact(block));
            ::operator delete(block.bytes);
        }
}

TEST(SmallValues, MemoryThatCannotBeHadIsBadAllocAfterTheNewHandler) {
    EXPECT_THROW(static_cast<void>(::operator new(SIZE_MAX)), std::bad_alloc);
    EXPECT_EQ(::operator new(SIZE_MAX, std::nothrow), nullptr);

    static int turns = 0;
    turns = 0;
    std::new_handler before = std::set_new_handler([] {
        ++turns;
        std::set_new_handler(nullptr);
    });
    EXPECT_THROW(static_cast<void>(::operator new(SIZE_MAX / 2)), std::bad_alloc);
    std::set_new_handler(before);
    EXPECT_EQ(turns, 1);
}

TEST(SmallValues, ValuesMadeAndLetGoInALoopKeepTheirContents) {
    // The runtime's own values over blocks made again and again.
    std::vector<std::any> list;
    for (int round = 0; round < 50; ++round) {
        const std::size_t kept = list.size();
        for (int i = 0; i < 1000; ++i) {
            std::map<std::string, std::any> record{{"name", std::string(20 + i % 40, 'a' + i % 26)},
                                                   {"n", static_cast<long long>(i)},
                                                   {"d", static_cast<long double>(i) / 4}};
            list.push_back(std::move(record));
        }
        for (int i = 0; i < 1000; ++i) {
            const auto& record = std::any_cast<const std::map<std::string, std::any>&>(list[kept + i]);
            ASSERT_EQ(std::any_cast<const std::string&>(record.at("name")), std::string(20 + i % 40, 'a' + i % 26));
            ASSERT_EQ(std::any_cast<long long>(record.at("n")), i);
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept + round % 7), list.end());
    }
}

}  // namespace
