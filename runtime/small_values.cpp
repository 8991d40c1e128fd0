// --- SMALL VALUES ---
// Most of what a program makes and lets go of on the heap is small: the
// decimal or text a std::any holds, a letter, a node of a map, a short
// list's room. Native builds make every block of up to 128 bytes from free
// lists of their own, one for each size in steps of 16, carved from chunks
// of 256 KB and given back to the list of their size when let go, instead
// of through malloc and free for each; a larger block is malloc's. A block
// keeps the number of its list in the 16 bytes before it (as much room as
// malloc's own header takes), so every form of operator delete finds where
// a block goes. The lists are the thread's own; a block let go on another
// thread joins that thread's lists. Memory that cannot be had is
// std::bad_alloc, as from the library's own operator new.
#ifndef __EMSCRIPTEN__
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 128;
constexpr std::size_t kSizes = kLargest / kStep;
constexpr std::size_t kHeader = 16;
constexpr std::size_t kChunk = 256 * 1024;
constexpr std::size_t kFromMalloc = ~static_cast<std::size_t>(0);

struct FreeBlock {
    FreeBlock* next;
};

struct SmallValues {
    FreeBlock* free[kSizes];
    char* next;  // the rest of the chunk being carved
    char* end;
};

thread_local SmallValues small_values;  // all zero until a first block is made

// malloc's block, or the new handler's turn until there is one (else
// std::bad_alloc).
void* fn_block_from_malloc(std::size_t size) {
    for (;;) {
        if (void* block = std::malloc(size)) return block;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void* fn_marked(void* block, std::size_t list) {
    *static_cast<std::size_t*>(block) = list;
    return static_cast<char*>(block) + kHeader;
}

// A block of the list's size carved from the chunk being carved, from a new
// chunk once that one is used up, or malloc's when no chunk can be had.
__attribute__((noinline)) void* fn_carved(std::size_t list) {
    const std::size_t size = kHeader + (list + 1) * kStep;
    SmallValues& values = small_values;
    if (values.next == nullptr || static_cast<std::size_t>(values.end - values.next) < size) {
        char* chunk = static_cast<char*>(std::malloc(kChunk));
        if (chunk == nullptr) return fn_marked(fn_block_from_malloc(size), kFromMalloc);
        values.next = chunk;
        values.end = chunk + kChunk;
    }
    void* block = values.next;
    values.next += size;
    return fn_marked(block, list);
}

// A block given back: to the list of its size, or to free. Both forms of
// operator delete come here, so neither calls the other: a compiler that
// inlines them into a caller then sees free given the very pointer malloc
// gave, not one 16 bytes past it.
void fn_let_go(void* value) noexcept {
    if (value == nullptr) return;
    void* block = static_cast<char*>(value) - kHeader;
    const std::size_t list = *static_cast<std::size_t*>(block);
    if (list == kFromMalloc) {
        std::free(block);
        return;
    }
    SmallValues& values = small_values;
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    freed->next = values.free[list];
    values.free[list] = freed;
}

}  // namespace

void* operator new(std::size_t size) {
    if (size > kLargest) {
        if (size > SIZE_MAX - kHeader) throw std::bad_alloc();
        return fn_marked(fn_block_from_malloc(kHeader + size), kFromMalloc);
    }
    const std::size_t list = size == 0 ? 0 : (size - 1) / kStep;
    SmallValues& values = small_values;
    if (FreeBlock* block = values.free[list]) {
        values.free[list] = block->next;
        return fn_marked(block, list);
    }
    return fn_carved(list);
}

void operator delete(void* value) noexcept { fn_let_go(value); }

void operator delete(void* value, std::size_t) noexcept { fn_let_go(value); }
#endif
