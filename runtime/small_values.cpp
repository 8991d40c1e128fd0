// --- SMALL VALUES ---
// Most of what a program makes and lets go of on the heap is small: the
// decimal or text a std::any holds, a letter, a node of a map, a short
// list's room. Native builds make every block of up to 256 bytes from free
// lists of their own, one for each size in steps of 16, instead of through
// malloc and free for each. A larger block, up to 16 MB, is made the same
// way in sizes that double (512 bytes, 1 KB, ... 16 MB), as a growing list's
// or text's room doubles: a list of a million items fills huge pages, one
// page fault for each 2 MB, where malloc's heap takes one for each 4 KB.
// A block larger still is malloc's.
//
// The blocks of each size are carved, one after another and with nothing
// between them, from a room of address space of their own: the rooms of all
// sizes are reserved together when the first block is asked for, and made
// usable a chunk at a time as they fill. So a block's address says its size,
// and every form of operator delete finds where a block goes without a
// header before it; blocks made one after another (the nodes of a record,
// the texts of a list) lie side by side. The lists are the thread's own; a
// block let go on another thread joins that thread's lists. Where the rooms
// cannot be reserved (a limit on the address space, a system without
// mmap), or a size's room is full, blocks are malloc's. Memory that cannot
// be had is std::bad_alloc, as from the library's own operator new.
#ifndef __EMSCRIPTEN__
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 256;
constexpr std::size_t kSizes = kLargest / kStep;
constexpr std::size_t kRoom = std::size_t{1} << 30;  // address space of one size's blocks
constexpr std::size_t kChunk = 256 * 1024;           // made usable at a time
// Past the first few MB of a size's room, chunks are a huge page each, and
// asked to be made of one: a program that fills hundreds of MB takes one
// page fault for each 2 MB instead of one for each 4 KB. A small program
// never gets that far.
constexpr std::size_t kHugeChunk = 2 * 1024 * 1024;
constexpr std::size_t kSmallRoom = 4 * 1024 * 1024;
// The larger blocks: sizes 512 << 0 ... 512 << 15, a room of their own for
// each, kept after the small ones.
constexpr std::size_t kFirstLarge = 512;
constexpr std::size_t kLargeSizes = 16;
constexpr std::size_t kLargestLarge = kFirstLarge << (kLargeSizes - 1);
constexpr std::size_t kLists = kSizes + kLargeSizes;

struct FreeBlock {
    FreeBlock* next;
};

struct SmallValues {
    FreeBlock* free[kLists];
    char* next[kLists];  // the rest of each size's chunk being carved
    char* end[kLists];
};

thread_local SmallValues small_values;  // all zero until a first block is made

// The rooms of every size, one after another (null until reserved, or when
// they cannot be), and how much of each room has been handed out.
std::atomic<char*> small_rooms{nullptr};
std::atomic<std::size_t> room_used[kLists];

// How many blocks have been given back to the rooms: of each size, and of
// each grain of a room (16 KB of it, one size's blocks). A program runs on
// one thread, so the counts are kept without a locked add.
constexpr std::size_t kGrain = 16 * 1024;
std::atomic<std::uint64_t> room_let_go[kSizes];
std::atomic<std::uint32_t> grain_let_go[kSizes * (kRoom / kGrain)];

// The rooms, reserved without memory behind them, from a huge page's
// boundary.
char* fn_reserve_rooms() {
#if defined(__linux__)
    void* rooms = mmap(nullptr, kRoom * kLists + kHugeChunk, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                       -1, 0);
    if (rooms != MAP_FAILED) {
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(rooms);
        return reinterpret_cast<char*>((at + kHugeChunk - 1) / kHugeChunk * kHugeChunk);
    }
#endif
    return nullptr;
}

// The size of the blocks of a list.
constexpr std::size_t fn_block_size(std::size_t list) {
    return list < kSizes ? (list + 1) * kStep : kFirstLarge << (list - kSizes);
}

// The list of a larger block's size: the first size that holds it.
inline std::size_t fn_large_list(std::size_t size) {
    std::size_t list = kSizes;
    for (std::size_t room = kFirstLarge; room < size; room <<= 1) ++list;
    return list;
}

// The next chunk of a size's room made usable, or null; `size` is how
// large it is (a larger block's chunk is at least that block).
char* fn_next_chunk(std::size_t list, std::size_t& size) {
    static char* const rooms = fn_reserve_rooms();  // once, whichever thread asks first
    if (rooms == nullptr) return nullptr;
    small_rooms.store(rooms, std::memory_order_relaxed);
    size = room_used[list].load(std::memory_order_relaxed) < kSmallRoom ? kChunk : kHugeChunk;
    if (size < fn_block_size(list)) size = fn_block_size(list);
    const std::size_t at = room_used[list].fetch_add(size, std::memory_order_relaxed);
    if (at + size > kRoom) return nullptr;
    char* chunk = rooms + list * kRoom + at;
#if defined(__linux__)
    if (mprotect(chunk, size, PROT_READ | PROT_WRITE) != 0) return nullptr;
#if defined(MADV_HUGEPAGE)
    if (size >= kHugeChunk) madvise(chunk, size, MADV_HUGEPAGE);  // a wish: without it, 4 KB pages
#endif
#endif
    return chunk;
}

// malloc's block, or the new handler's turn until there is one (else
// std::bad_alloc).
void* fn_block_from_malloc(std::size_t size) {
    for (;;) {
        if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

// A block of the list's size carved from the chunk being carved, from a
// new chunk once that one is used up, or malloc's when no chunk can be had.
__attribute__((noinline)) void* fn_carved(std::size_t list) {
    const std::size_t size = fn_block_size(list);
    SmallValues& values = small_values;
    if (values.next[list] == nullptr || static_cast<std::size_t>(values.end[list] - values.next[list]) < size) {
        std::size_t made = 0;
        char* chunk = fn_next_chunk(list, made);
        if (chunk == nullptr) return fn_block_from_malloc(size);
        values.next[list] = chunk;
        values.end[list] = chunk + made;
    }
    void* block = values.next[list];
    values.next[list] += size;
    return block;
}

// A larger block given back: to the list of its room. Its blocks are not
// counted: no map entry is so large. The memory of a block of a huge page
// or more, but for the page that keeps its place in the list, goes back to
// the system at once (the block made again takes it anew), so a list grown
// to many MB does not keep every room it outgrew.
__attribute__((noinline)) void fn_let_go_large(void* value, std::size_t offset) noexcept {
    SmallValues& values = small_values;
    FreeBlock* freed = static_cast<FreeBlock*>(value);
    const std::size_t list = offset / kRoom;
    freed->next = values.free[list];
    values.free[list] = freed;
#if defined(__linux__)
    constexpr std::size_t kPage = 4096;
    if (fn_block_size(list) >= kHugeChunk)
        madvise(static_cast<char*>(value) + kPage, fn_block_size(list) - kPage, MADV_DONTNEED);
#endif
}

// A block given back: to the list of the room it is in, or to free. Both
// forms of operator delete come here, so neither calls the other.
void fn_let_go(void* value) noexcept {
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(value) -
                                  reinterpret_cast<std::uintptr_t>(small_rooms.load(std::memory_order_relaxed));
    if (offset >= kRoom * kSizes || small_rooms.load(std::memory_order_relaxed) == nullptr) {
        if (offset < kRoom * kLists && small_rooms.load(std::memory_order_relaxed) != nullptr)
            fn_let_go_large(value, offset);
        else
            std::free(value);
        return;
    }
    SmallValues& values = small_values;
    FreeBlock* freed = static_cast<FreeBlock*>(value);
    const std::size_t list = offset / kRoom;
    std::atomic<std::uint64_t>& count = room_let_go[list];
    count.store(count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    std::atomic<std::uint32_t>& in_grain = grain_let_go[offset / kGrain];
    in_grain.store(in_grain.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    freed->next = values.free[list];
    values.free[list] = freed;
}

// A larger block from its size's list, carved, or malloc's past the
// largest size.
__attribute__((noinline)) void* fn_large_block(std::size_t size) {
    if (size > kLargestLarge) return fn_block_from_malloc(size);
    const std::size_t list = fn_large_list(size);
    SmallValues& values = small_values;
    if (FreeBlock* block = values.free[list]) {
        values.free[list] = block->next;
        return block;
    }
    return fn_carved(list);
}

}  // namespace

void* operator new(std::size_t size) {
    if (size > kLargest) return fn_large_block(size);
    const std::size_t list = size == 0 ? 0 : (size - 1) / kStep;
    SmallValues& values = small_values;
    if (FreeBlock* block = values.free[list]) {
        values.free[list] = block->next;
        return block;
    }
    return fn_carved(list);
}

void operator delete(void* value) noexcept { fn_let_go(value); }

void operator delete(void* value, std::size_t) noexcept { fn_let_go(value); }

// Whether a block of this size is one a room keeps.
static inline bool fn_room_keeps(const void* block, std::size_t size) {
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(block) -
                                  reinterpret_cast<std::uintptr_t>(small_rooms.load(std::memory_order_relaxed));
    return size != 0 && size <= kLargest && small_rooms.load(std::memory_order_relaxed) != nullptr &&
           offset / kRoom == (size - 1) / kStep && offset < kRoom * kSizes;
}

// A block a room keeps has not been given back (and so stays what it was)
// while its stamp stands and the era of its size does. The stamp is how
// many blocks of its grain have been given back, modulo 2^32; the era, the
// count for its size over 2^32: a grain's count cannot come round to the
// same stamp without its size's count passing a multiple of 2^32.
KOVURAI_ALWAYS_INLINE std::uint32_t fn_room_stamp(const void* block) {
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(block) -
                                  reinterpret_cast<std::uintptr_t>(small_rooms.load(std::memory_order_relaxed));
    return grain_let_go[offset / kGrain].load(std::memory_order_relaxed);
}

KOVURAI_ALWAYS_INLINE std::uint32_t fn_room_era(std::size_t size) {
    return static_cast<std::uint32_t>(room_let_go[(size - 1) / kStep].load(std::memory_order_relaxed) >> 32);
}

// A block of this size that a room keeps, as a number of fewer than 26
// bits: its place in its size's room in steps of 16 bytes, counted from
// one; 0 for a block no room of this size keeps. fn_room_block gives the
// block of a number back.
constexpr unsigned KOVURAI_ROOM_CODE_BITS = 26;
static_assert(kRoom / kStep == std::size_t{1} << KOVURAI_ROOM_CODE_BITS, "a room's places fit the code");
KOVURAI_ALWAYS_INLINE std::uint32_t fn_room_code(const void* block, std::size_t size) {
    const char* rooms = small_rooms.load(std::memory_order_relaxed);
    const std::uintptr_t at = (reinterpret_cast<std::uintptr_t>(block) - reinterpret_cast<std::uintptr_t>(rooms) -
                               (size - 1) / kStep * kRoom) / kStep + 1;
    return rooms != nullptr && at < kRoom / kStep ? static_cast<std::uint32_t>(at) : 0;
}

KOVURAI_ALWAYS_INLINE void* fn_room_block(std::uint32_t code, std::size_t size) {
    return small_rooms.load(std::memory_order_relaxed) + (size - 1) / kStep * kRoom + (code - 1) * std::size_t{kStep};
}
#else
constexpr unsigned KOVURAI_ROOM_CODE_BITS = 26;
static inline std::uint32_t fn_room_code(const void*, std::size_t) { return 0; }
static inline void* fn_room_block(std::uint32_t, std::size_t) { return nullptr; }
static inline bool fn_room_keeps(const void*, std::size_t) { return false; }
static inline std::uint32_t fn_room_stamp(const void*) { return 0; }
static inline std::uint32_t fn_room_era(std::size_t) { return 0; }
#endif
