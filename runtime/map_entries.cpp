// --- A MAP'S ENTRY FOR A KEY ---
// How the element reads and writes of builtins.cpp find a map's entry: a
// record's few entries walked in order, a larger map searched down its
// tree a word of the key at a time, and the two things kept of an entry
// found so that most reads walk no tree (the entry itself, in a table by
// the key's text and the map; the turns that reached it, by the key's
// address). The kinds of keys a map is read by come first.

// The text a map is read by: a text, or a letter's (a letter is a text of
// one letter, and a write through it stores under that text); nullptr for
// any other key.
static const std::string* fn_key_text(const std::any& key) {
    if (const std::string* text = fn_exact<std::string>(key)) return text;
    if (const _KovuraiChar* letter = fn_exact<_KovuraiChar>(key)) return &letter->val;
    return nullptr;
}

// The order of two texts by their bytes, as std::string's compare gives it
// (negative, zero or positive), eight bytes at a time without a call.
// libstdc++ keeps at least sixteen bytes of room behind every text's first
// byte (its own buffer, or a block larger than that), so a text of fewer
// than sixteen bytes is read in whole words and the bytes past its end
// masked off.
static inline int fn_order_texts(const std::string& a, const std::string& b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    std::size_t i = 0;
#if defined(__GLIBCXX__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    for (; i < n && i < 16; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (n - i < 8) {
            const std::uint64_t mask = (std::uint64_t{1} << (8 * (n - i))) - 1;
            x &= mask;
            y &= mask;
        }
        if (x != y) return __builtin_bswap64(x) < __builtin_bswap64(y) ? -1 : 1;
    }
#endif
    for (; i < n; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// A map's entry for a key, or its end, walked in order.
template <typename Map>
static auto fn_walk_entries(Map& map, std::string_view key) -> decltype(map.begin()) {
    auto at = map.begin();
    for (; at != map.end(); at = fn_next_entry(at))
        if (fn_same_text(at->first, key)) break;
    return at;
}

#if defined(__GLIBCXX__)
// Where a new entry goes in a map's tree: the child on this side of this
// node (the map's end, on its left, for an empty tree).
struct KovuraiNewSpot {
    std::_Rb_tree_node_base* parent = nullptr;
    bool left = true;
};

// A map's entry for a key, searched down its tree, each node's key
// compared with the key a word at a time (not by a call to memcmp per
// node); null where the map has none, `place` then where it goes.
template <typename Map>
static std::_Rb_tree_node_base* fn_place_for(Map& map, const std::string& key, KovuraiNewSpot& place) {
    using Node = std::_Rb_tree_node_base;
    using Entry = std::_Rb_tree_node<typename std::remove_const_t<Map>::value_type>;
    place = {const_cast<Node*>(map.end()._M_node), true};
    for (Node* x = place.parent->_M_parent; x != nullptr;) {  // from the root
        __builtin_prefetch(x->_M_left);  // the next node, whichever it is, on its way in
        __builtin_prefetch(x->_M_right);
        const int order = fn_order_texts(static_cast<Entry*>(x)->_M_valptr()->first, key);
        if (order == 0) return x;
        place = {x, order > 0};
        x = order > 0 ? x->_M_left : x->_M_right;
    }
    return nullptr;
}

// A new entry for a key, with an empty value, linked into a map's tree at
// the place its search ended (fn_place_for's), the tree rebalanced there:
// no key compared again. The node is made as the map's own allocator
// makes it, so the map gives it back as any other.
template <typename Key>
static auto fn_entry_linked(std::map<std::string, std::any>& map, const KovuraiNewSpot& place, Key&& key) {
    using Map = std::map<std::string, std::any>;
    using Entry = std::_Rb_tree_node<Map::value_type>;
    std::allocator<Entry> nodes;
    Entry* made = nodes.allocate(1);
    try {
        ::new (made->_M_valptr()) Map::value_type(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                                                  std::forward_as_tuple());
    } catch (...) {
        nodes.deallocate(made, 1);
        throw;
    }
    auto* header = const_cast<std::_Rb_tree_node_base*>(map.end()._M_node);
    std::_Rb_tree_insert_and_rebalance(place.left, made, place.parent, *header);
    ++reinterpret_cast<std::_Rb_tree_header*>(header)->_M_node_count;
    return Map::iterator(made);
}
#endif

// A map's entry for a key, or its end. A map of a few entries, as a
// record is, is walked in order, a key of another length passed over
// without a look at its bytes: most keys of a record differ in length. A
// larger map is searched down its tree (libstdc++: fn_place_for's search),
// else by the library's find.
template <typename Map>
static auto fn_find_key(Map& map, const std::string& key) -> decltype(map.find(key)) {
    if (map.size() <= 8) return fn_walk_entries(map, key);
#if defined(__GLIBCXX__)
    using Iterator = decltype(map.find(key));
    KovuraiNewSpot place;
    std::_Rb_tree_node_base* found = fn_place_for(map, key, place);
    return found != nullptr ? Iterator(found) : map.end();
#else
    return map.find(key);
#endif
}

// ----- the entry last found for a key ----------------------------------------
// A map is read by the same keys again and again, and maps made alike are
// read by the same keys held in one place (a text the generated file
// holds, a variable's text, a list's item, a loop's key). Two things are
// kept of each entry found, so that most reads walk no tree:
//  - for a key a value holds and a map of more than a record's few
//    entries, the entry itself, by the key's text and the map, four to a
//    line of a table, with the map's root and the stamps of both blocks
//    (small_values.cpp). While both stamps stand, neither block has been
//    given back; an entry leaves a tree only when it is given back, or
//    with the whole tree, which takes the root with it, so a map whose
//    root that is, or whose root is a few parents above it (the tree
//    turned over new entries since), holds the entry, and the entry counts
//    when its key is the key;
//  - the turns down from the root that reached it, by the key's address,
//    tried down the tree of any map (another map made alike reaches its
//    entry for the key by the same turns); the entry found there counts
//    only when its key is the key. A way is kept with the key's length and
//    first bytes, so that another text held later at the same address is
//    not walked for; a way of more turns than it holds is not kept.
// Otherwise the map is searched as before, the turns noted on the way down.
#if defined(__GLIBCXX__)
struct KovuraiWay {
    const std::string* key = nullptr;
    std::uint64_t print = 0;  // the key's first eight bytes and its length
    std::uint32_t turns = 0;  // bit i: the right child at depth i
    unsigned depth = 0;
};
// Four entries seen, each with its map's root, the stamps of both and a tag
// of its key, in one line of the table, all of the era of the room the
// table is of. A block is kept as its number in the room
// (fn_room_code), the key's tag in the bits above it: half in the root's,
// half in the entry's. The latest kept comes first.
constexpr unsigned KOVURAI_SEEN_WAYS = 4;
constexpr std::uint32_t KOVURAI_CODE_MASK = (std::uint32_t{1} << KOVURAI_ROOM_CODE_BITS) - 1;
struct alignas(64) KovuraiSeenLine {
    std::uint32_t root[KOVURAI_SEEN_WAYS];   // 0: none kept here
    std::uint32_t entry[KOVURAI_SEEN_WAYS];
    std::uint32_t root_stamp[KOVURAI_SEEN_WAYS], entry_stamp[KOVURAI_SEEN_WAYS];
};
static_assert(sizeof(KovuraiSeenLine) == 64, "a line of the table is a line of the cache");
struct KovuraiSeen {
    KovuraiSeenLine* line;  // null: a read that keeps no entry
    std::uint32_t root_tag, entry_tag;  // the key's tag, as it stands above each code
};
constexpr std::size_t KOVURAI_WAYS = 1024;
constexpr unsigned KOVURAI_SEEN_BITS = 13;
thread_local KovuraiWay kovurai_ways[KOVURAI_WAYS];
thread_local KovuraiSeenLine kovurai_seen[std::size_t{1} << KOVURAI_SEEN_BITS];
thread_local std::uint32_t kovurai_seen_era = 0;  // the era of the map nodes' size the table's entries are of

// The key's first eight bytes (libstdc++ keeps sixteen bytes of room behind
// a text's first byte) with those past its end masked off, and its length.
static inline std::uint64_t fn_key_print(const std::string& key) {
    std::uint64_t word;
    std::memcpy(&word, key.data(), 8);
    if (key.size() < 8) word &= (std::uint64_t{1} << (8 * key.size())) - 1;
    return word ^ (static_cast<std::uint64_t>(key.size()) * 0x9E3779B97F4A7C15ull);
}

static inline KovuraiWay& fn_way_for(const std::string& key) {
    return kovurai_ways[(reinterpret_cast<std::uintptr_t>(&key) / sizeof(std::string)) % KOVURAI_WAYS];
}

// The line of the entries seen for a key in a map, and the key's tag there:
// by the key's print, its last eight bytes when it has more, and the map's
// address.
static inline KovuraiSeen fn_seen_for(const void* map, const std::string& key, std::uint64_t print) {
    std::uint64_t mix = print ^ (reinterpret_cast<std::uintptr_t>(map) * 0xC2B2AE3D27D4EB4Full);
    if (key.size() > 8) {
        std::uint64_t tail;
        std::memcpy(&tail, key.data() + key.size() - 8, 8);
        mix ^= (tail * 0x165667B19E3779F9ull) >> 7;
    }
    const std::uint64_t hash = (mix ^ (mix >> 29)) * 0x9E3779B97F4A7C15ull;
    const std::uint32_t tag = static_cast<std::uint32_t>(hash >> 24);
    return {&kovurai_seen[hash >> (64 - KOVURAI_SEEN_BITS)], (tag >> 6) << KOVURAI_ROOM_CODE_BITS,
            (tag & 63) << KOVURAI_ROOM_CODE_BITS};
}

template <typename Map>
using KovuraiEntryOf = std::_Rb_tree_node<typename std::remove_const_t<Map>::value_type>;

template <typename Map>
static inline std::_Rb_tree_node_base* fn_root_of(Map& map) {
    return const_cast<std::_Rb_tree_node_base*>(map.end()._M_node)->_M_parent;
}

// Where a read of a map keeps the entry it finds: nowhere for a map of a
// record's few entries (walked in no time; records made alike are read by
// their ways).
template <typename Map>
static inline KovuraiSeen fn_seen_in(Map& map, const std::string& key, std::uint64_t print) {
    return map.size() > 8 ? fn_seen_for(&map, key, print) : KovuraiSeen{nullptr, 0, 0};
}

// The entry kept in a line's place i, or null.
template <typename Map>
KOVURAI_ALWAYS_INLINE std::_Rb_tree_node_base* fn_kept_entry(const KovuraiSeenLine& line, unsigned i) {
    const std::uint32_t code = line.entry[i] & KOVURAI_CODE_MASK;
    return code == 0 ? nullptr
                     : static_cast<std::_Rb_tree_node_base*>(fn_room_block(code, sizeof(KovuraiEntryOf<Map>)));
}

// Whether an entry kept in a line is still what it was kept as.
template <typename Map>
KOVURAI_ALWAYS_INLINE bool fn_kept_stands(const KovuraiSeenLine& line, unsigned i) {
    constexpr std::size_t size = sizeof(KovuraiEntryOf<Map>);
    const std::uint32_t root = line.root[i] & KOVURAI_CODE_MASK;
    return root != 0 && fn_room_stamp(fn_kept_entry<Map>(line, i)) == line.entry_stamp[i] &&
           fn_room_stamp(fn_room_block(root, size)) == line.root_stamp[i];
}

// Every line emptied for an era of the map nodes' size that has begun.
__attribute__((noinline, cold)) static void fn_seen_era_begun(std::uint32_t era) {
    for (KovuraiSeenLine& line : kovurai_seen) line = KovuraiSeenLine{};
    kovurai_seen_era = era;
}

// The entry found for a key kept first in its line, in place of the one
// kept for it before, else of one that no longer stands, else of the one
// kept longest ago; those before it move down a place. The table is
// emptied first for an era that has begun.
template <typename Map>
static inline void fn_keep_seen(KovuraiSeen seen, Map& map, std::_Rb_tree_node_base* entry) {
    constexpr std::size_t size = sizeof(KovuraiEntryOf<Map>);
    const std::_Rb_tree_node_base* root = fn_root_of(map);
    const std::uint32_t root_code = fn_room_code(root, size), entry_code = fn_room_code(entry, size);
    if (seen.line == nullptr || root_code == 0 || entry_code == 0) return;
    if (fn_room_era(size) != kovurai_seen_era) fn_seen_era_begun(fn_room_era(size));
    KovuraiSeenLine& line = *seen.line;
    const std::uint32_t root_word = root_code | seen.root_tag;
    unsigned at = KOVURAI_SEEN_WAYS;
    for (unsigned i = 0; i < KOVURAI_SEEN_WAYS && at == KOVURAI_SEEN_WAYS; ++i)
        if ((line.root[i] & ~KOVURAI_CODE_MASK) == seen.root_tag &&
            (line.entry[i] & ~KOVURAI_CODE_MASK) == seen.entry_tag)
            at = i;
    for (unsigned i = 0; i < KOVURAI_SEEN_WAYS && at == KOVURAI_SEEN_WAYS; ++i)
        if (!fn_kept_stands<Map>(line, i)) at = i;
    if (at == KOVURAI_SEEN_WAYS) at = KOVURAI_SEEN_WAYS - 1;
    for (unsigned i = at; i > 0; --i) {
        line.root[i] = line.root[i - 1];
        line.entry[i] = line.entry[i - 1];
        line.root_stamp[i] = line.root_stamp[i - 1];
        line.entry_stamp[i] = line.entry_stamp[i - 1];
    }
    line.root[0] = root_word;
    line.entry[0] = entry_code | seen.entry_tag;
    line.root_stamp[0] = fn_room_stamp(root);
    line.entry_stamp[0] = fn_room_stamp(entry);
}

// Whether a root kept, which stands, is a node of the tree whose root this
// is now: a tree's root is taken down a level at a time as the tree is
// turned over new entries, so one kept a few turns ago is reached from it
// up a few parents.
KOVURAI_ALWAYS_INLINE bool fn_root_below(const std::_Rb_tree_node_base* kept, const std::_Rb_tree_node_base* root) {
    for (unsigned up = 0; up < 6 && kept != nullptr; ++up, kept = kept->_M_parent)
        if (kept == root) return true;
    return false;
}

// The entry seen for the key in the map whose root this is, or null. An
// entry kept under a root since turned down the tree is still the map's:
// the line is given the root as it is now.
template <typename Map>
KOVURAI_ALWAYS_INLINE std::_Rb_tree_node_base* fn_seen_entry(KovuraiSeen seen, const std::_Rb_tree_node_base* root,
                                                     const std::string& key) {
    using Entry = KovuraiEntryOf<Map>;
    constexpr std::size_t size = sizeof(Entry);
    if (seen.line == nullptr || kovurai_seen_era != fn_room_era(size)) return nullptr;
    KovuraiSeenLine& line = *seen.line;
    const std::uint32_t root_code = fn_room_code(root, size);
    for (unsigned i = 0; i < KOVURAI_SEEN_WAYS; ++i) {
        if ((line.root[i] & ~KOVURAI_CODE_MASK) != seen.root_tag ||
            (line.entry[i] & ~KOVURAI_CODE_MASK) != seen.entry_tag || !fn_kept_stands<Map>(line, i))
            continue;
        if ((line.root[i] & KOVURAI_CODE_MASK) != root_code) {
            const auto* kept = static_cast<const std::_Rb_tree_node_base*>(
                fn_room_block(line.root[i] & KOVURAI_CODE_MASK, size));
            if (root_code == 0 || !fn_root_below(kept, root)) continue;
            line.root[i] = root_code | seen.root_tag;
            line.root_stamp[i] = fn_room_stamp(root);
        }
        std::_Rb_tree_node_base* entry = fn_kept_entry<Map>(line, i);
        if (fn_same_text(static_cast<Entry*>(entry)->_M_valptr()->first, key)) return entry;
    }
    return nullptr;
}

// The entry a loop over this map lends the key of, else the entry seen for
// the key in this map, else the one its way reaches down this map's tree,
// or null. A key the generated file holds (`Fixed`)
// reads records, and keeps no entry.
template <bool Fixed, typename Map>
KOVURAI_ALWAYS_INLINE std::_Rb_tree_node_base* fn_way_end(Map& map, const std::string& key, const KovuraiWay& way,
                                                  std::uint64_t print, KovuraiSeen seen) {
    using Node = std::_Rb_tree_node_base;
    using Entry = KovuraiEntryOf<Map>;
    if constexpr (!Fixed)
        if (&key == kovurai_lent_key.key && static_cast<const void*>(&map) == kovurai_lent_key.map)
            return const_cast<Node*>(static_cast<const Node*>(kovurai_lent_key.entry));
    Node* x = fn_root_of(map);
    if (x == nullptr) return nullptr;
    if constexpr (!Fixed)
        if (Node* entry = fn_seen_entry<Map>(seen, x, key)) return entry;
    if (way.key != &key || way.print != print) return nullptr;
    for (unsigned i = 0; i < way.depth && x != nullptr; ++i)
        x = (way.turns >> i) & 1 ? x->_M_right : x->_M_left;
    if (x == nullptr || !fn_same_text(static_cast<Entry*>(x)->_M_valptr()->first, key)) return nullptr;
    if constexpr (!Fixed) fn_keep_seen(seen, map, x);
    return x;
}

// ----- the entry last found by a key held at an address ------------------------
// A loop reads a map by the same few texts held in one place again and
// again (a list's items scanned for the least, the best so far read beside
// each): the entry found by a key a value holds is kept also by the key's
// address and the map's, one to a slot, so that the next read by the same
// text in the same place reads that slot, its text not hashed. The entry
// counts as an entry seen does: the map's root and the stamps of both
// blocks stand, in the era the slots were kept in, and its key is the key
// (another text held later at the address finds no entry).
struct KovuraiNear {
    const std::string* key = nullptr;  // null: none kept here
    const std::_Rb_tree_node_base* root = nullptr;
    std::_Rb_tree_node_base* entry = nullptr;
    std::uint32_t root_stamp = 0, entry_stamp = 0;
};
constexpr unsigned KOVURAI_NEAR_BITS = 10;
thread_local KovuraiNear kovurai_near[std::size_t{1} << KOVURAI_NEAR_BITS];
thread_local std::uint32_t kovurai_near_era = 0;  // the era of the map nodes' size the slots' entries are of

// The slot of the entry found by a key held at this address in this map.
KOVURAI_ALWAYS_INLINE KovuraiNear& fn_near_for(const void* map, const std::string& key) {
    const std::uint32_t at = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&key) / sizeof(std::string)) ^
                             static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(map) / 16) * 0x9E3779B1u;
    return kovurai_near[at & ((1u << KOVURAI_NEAR_BITS) - 1)];
}

// The entry kept in the slot when it is still the map's entry for the key
// (the map's root is the one given), or null.
template <typename Map>
KOVURAI_ALWAYS_INLINE std::_Rb_tree_node_base* fn_near_entry(const KovuraiNear& near,
                                                             const std::_Rb_tree_node_base* root,
                                                             const std::string& key) {
    using Entry = KovuraiEntryOf<Map>;
    if (near.key != &key || near.root != root || fn_room_stamp(near.entry) != near.entry_stamp ||
        fn_room_stamp(root) != near.root_stamp || fn_room_era(sizeof(Entry)) != kovurai_near_era)
        return nullptr;
    return fn_same_text(static_cast<Entry*>(near.entry)->_M_valptr()->first, key) ? near.entry : nullptr;
}

// Every slot emptied for an era of the map nodes' size that has begun.
__attribute__((noinline, cold)) static void fn_near_era_begun(std::uint32_t era) {
    for (KovuraiNear& each : kovurai_near) each = KovuraiNear{};
    kovurai_near_era = era;
}

// The entry found for a key kept in its slot, when the room keeps both it
// and the map's root. Slots of an era before are emptied first.
template <typename Map>
static inline void fn_keep_near(KovuraiNear& near, Map& map, const std::string& key,
                                std::_Rb_tree_node_base* entry) {
    constexpr std::size_t size = sizeof(KovuraiEntryOf<Map>);
    static_assert(size == sizeof(KovuraiEntryOf<std::map<std::string, std::any>>), "one era for every slot");
    const std::_Rb_tree_node_base* root = fn_root_of(map);
    if (!fn_room_keeps(entry, size) || !fn_room_keeps(root, size)) return;
    if (fn_room_era(size) != kovurai_near_era) fn_near_era_begun(fn_room_era(size));
    near = {&key, root, entry, fn_room_stamp(root), fn_room_stamp(entry)};
}

// The entry for the key where it was seen or its way reaches it, else the
// map's end, nothing searched.
template <typename Map>
static auto fn_on_way(Map& map, const std::string& key) -> decltype(map.find(key)) {
    using Iterator = decltype(map.find(key));
    const std::uint64_t print = fn_key_print(key);
    std::_Rb_tree_node_base* x = fn_way_end<false>(map, key, fn_way_for(key), print, fn_seen_in(map, key, print));
    return x != nullptr ? Iterator(x) : map.end();
}

// The entry for the key where it was seen or its way reaches it, else
// searched for (fn_by_way's, past the key's slot). A key the generated
// file holds (`Fixed`) never holds another text: its way is kept without
// its first bytes.
template <bool Fixed, typename Map>
__attribute__((noinline)) static auto fn_by_way_searched(Map& map, const std::string& key)
    -> decltype(map.find(key)) {
    using Iterator = decltype(map.find(key));
    using Node = std::_Rb_tree_node_base;
    using Entry = KovuraiEntryOf<Map>;
    Node* const root = fn_root_of(map);
    KovuraiNear* const near = !Fixed && map.size() > 8 ? &fn_near_for(&map, key) : nullptr;
    KovuraiWay& way = fn_way_for(key);
    const std::uint64_t print = fn_key_print(key);
    const std::uint64_t way_print = Fixed ? 0 : print;
    const KovuraiSeen seen = Fixed ? KovuraiSeen{nullptr, 0, 0} : fn_seen_in(map, key, print);
    if (Node* x = fn_way_end<Fixed>(map, key, way, way_print, seen)) {
        if constexpr (!Fixed)
            if (near != nullptr) fn_keep_near(*near, map, key, x);
        return Iterator(x);
    }
    if (map.size() <= 8) {
        Iterator found = fn_walk_entries(map, key);
        if (found == map.end()) return found;
        std::uint32_t turns = 0;
        unsigned depth = 0;
        for (Node* x = const_cast<Node*>(found._M_node); x != root && depth <= 32; x = x->_M_parent, ++depth)
            turns = (turns << 1) | (x == x->_M_parent->_M_right ? 1u : 0u);
        if (depth <= 32) way = {&key, way_print, turns, depth};
        if constexpr (!Fixed) fn_keep_seen(seen, map, const_cast<Node*>(found._M_node));
        return found;
    }
    std::uint32_t turns = 0;
    unsigned depth = 0;
    for (Node* x = root; x != nullptr; ++depth) {
        const int order = fn_order_texts(static_cast<Entry*>(x)->_M_valptr()->first, key);
        if (order == 0) {
            if (depth <= 32) way = {&key, way_print, turns, depth};
            if constexpr (!Fixed) {
                fn_keep_seen(seen, map, x);
                if (near != nullptr) fn_keep_near(*near, map, key, x);
            }
            return Iterator(x);
        }
        if (order < 0 && depth < 32) turns |= std::uint32_t{1} << depth;
        x = order < 0 ? x->_M_right : x->_M_left;
    }
    return map.end();
}
// A map's entry for a key, or its end: the entry its slot keeps for a key
// a value holds, else fn_by_way_searched's. The slot's read is inline in
// each read's own function, nothing else is.
template <bool Fixed = false, typename Map>
KOVURAI_ALWAYS_INLINE auto fn_by_way(Map& map, const std::string& key) -> decltype(map.find(key)) {
    if constexpr (!Fixed)
        if (std::_Rb_tree_node_base* x = fn_near_entry<Map>(fn_near_for(&map, key), fn_root_of(map), key))
            return decltype(map.find(key))(x);
    return fn_by_way_searched<Fixed>(map, key);
}

// The value the way of a key the generated file holds reaches in the map,
// or null: nothing searched.
template <typename Map>
KOVURAI_ALWAYS_INLINE auto fn_on_written_way(Map& map, const std::string& key) -> decltype(&map.begin()->second) {
    std::_Rb_tree_node_base* x = fn_way_end<true>(map, key, fn_way_for(key), 0, KovuraiSeen{nullptr, 0});
    return x != nullptr ? &static_cast<KovuraiEntryOf<Map>*>(x)->_M_valptr()->second : nullptr;
}

// The value its slot keeps for a key a value holds, or null.
KOVURAI_ALWAYS_INLINE const std::any* fn_near_value(const std::map<std::string, std::any>& map,
                                                    const std::string& key) {
    using Map = const std::map<std::string, std::any>;
    std::_Rb_tree_node_base* x = fn_near_entry<Map>(fn_near_for(&map, key), fn_root_of(map), key);
    return x != nullptr ? &static_cast<KovuraiEntryOf<Map>*>(x)->_M_valptr()->second : nullptr;
}
#else
template <bool Fixed = false, typename Map>
static auto fn_by_way(Map& map, const std::string& key) -> decltype(map.find(key)) {
    return fn_find_key(map, key);
}
template <bool Fixed, typename Map>
static auto fn_by_way_searched(Map& map, const std::string& key) -> decltype(map.find(key)) {
    return fn_find_key(map, key);
}
static inline const std::any* fn_near_value(const std::map<std::string, std::any>&, const std::string&) {
    return nullptr;
}
template <typename Map>
static auto fn_on_written_way(Map& map, const std::string&) -> decltype(&map.begin()->second) {
    return nullptr;
}
template <typename Map>
static auto fn_on_way(Map& map, const std::string&) -> decltype(map.find(std::string())) {
    return map.end();
}
#endif

// The entry for a key held only for this read (a letter's bytes, a written
// text's, copied into one text used again): the entry seen for its text,
// else the search, the entry found kept as the one seen. Its way is not
// kept, since every such key is held at one address.
template <typename Map>
static auto fn_by_seen(Map& map, const std::string& key) -> decltype(map.find(key)) {
#if defined(__GLIBCXX__)
    using Iterator = decltype(map.find(key));
    const KovuraiSeen seen = fn_seen_in(map, key, fn_key_print(key));
    if (const std::_Rb_tree_node_base* root = fn_root_of(map))
        if (std::_Rb_tree_node_base* entry = fn_seen_entry<Map>(seen, root, key)) return Iterator(entry);
    auto found = fn_find_key(map, key);
    if (found != map.end()) fn_keep_seen(seen, map, const_cast<std::_Rb_tree_node_base*>(found._M_node));
    return found;
#else
    return fn_find_key(map, key);
#endif
}

// ----- the entry made last -----------------------------------------------------
// A map is often filled in the order of its keys, or near it (keys made of
// counted numbers, lines read in order), and read in the same order: the
// entry made or found last by a key made for the read is kept, as an entry
// seen is; a key that is its own or the next one's is found there, and a
// key that comes between the two goes in between, nothing searched.
#if defined(__GLIBCXX__)
struct KovuraiLastMade {
    const void* map = nullptr;
    const std::_Rb_tree_node_base* root = nullptr;
    std::_Rb_tree_node_base* entry = nullptr;
    std::uint32_t root_stamp = 0, entry_stamp = 0, era = 0;
};
thread_local KovuraiLastMade kovurai_last_made;

// Where the key goes beside the entry made or found last in this map:
// true, with the entry that has it (`there`: that one or the next) or the
// one before which it goes (the map's end past its last entry); false when
// the map must be searched.
template <typename Map>
static bool fn_beside_last(Map& map, const std::string& key, decltype(map.begin())& at, bool& there) {
    using Entry = KovuraiEntryOf<Map>;
    const KovuraiLastMade& last = kovurai_last_made;
    if (last.map != &map || last.root != fn_root_of(map) || last.era != fn_room_era(sizeof(Entry)) ||
        fn_room_stamp(last.entry) != last.entry_stamp || fn_room_stamp(last.root) != last.root_stamp)
        return false;
    at = decltype(map.begin())(last.entry);
    const int order = fn_order_texts(at->first, key);
    there = order == 0;
    if (there) return true;
    if (order > 0) return false;
    ++at;
    if (at == map.end()) return true;
    const int next = fn_order_texts(at->first, key);
    there = next == 0;
    return next >= 0;
}

template <typename Map>
static void fn_note_made(Map& map, decltype(map.begin()) made) {
    using Entry = KovuraiEntryOf<Map>;
    const std::_Rb_tree_node_base* root = fn_root_of(map);
    if (!fn_room_keeps(made._M_node, sizeof(Entry)) || !fn_room_keeps(root, sizeof(Entry))) {
        kovurai_last_made.map = nullptr;
        return;
    }
    kovurai_last_made = {&map, root, made._M_node, fn_room_stamp(root), fn_room_stamp(made._M_node),
                         fn_room_era(sizeof(Entry))};
}
#endif

// The entry of a map for a key, made with an empty value where the map has
// none (the key moved into it when it is a value of its own).
template <typename Key>
static auto fn_entry_made(std::map<std::string, std::any>& map, Key&& key) {
    if (map.size() <= 8) {
        auto found = fn_walk_entries(map, key);
        return found != map.end() ? found : map.emplace(std::forward<Key>(key), std::any()).first;
    }
#if defined(__GLIBCXX__)
    auto after = map.end();
    bool there = false;
    if (fn_beside_last(map, key, after, there)) {
        if (there) return after;
        auto made = map.emplace_hint(after, std::forward<Key>(key), std::any());
        fn_note_made(map, made);
        return made;
    }
    KovuraiNewSpot place;
    if (std::_Rb_tree_node_base* found = fn_place_for(map, key, place)) return decltype(after)(found);
    auto made = fn_entry_linked(map, place, std::forward<Key>(key));  // a key that is there is not copied
    fn_note_made(map, made);
    return made;
#else
    auto found = map.find(key);
    return found != map.end() ? found : map.emplace(std::forward<Key>(key), std::any()).first;
#endif
}

// The value of a map's entry for a key, made empty where the map has none.
static std::any& fn_entry_for(std::map<std::string, std::any>& map, const std::string& key) {
    return fn_entry_made(map, key)->second;
}

// The same for a key a value holds, the entry kept as the one seen for its
// text: a map built by such keys is mostly read by them next.
static std::any& fn_entry_seen(std::map<std::string, std::any>& map, const std::string& key) {
    auto found = fn_entry_made(map, key);
#if defined(__GLIBCXX__)
    fn_keep_seen(fn_seen_in(map, key, fn_key_print(key)), map, found._M_node);
#endif
    return found->second;
}

static KovuraiTemp fn_map_value(const std::map<std::string, std::any>& map, const std::string& key,
                                std::string_view file, int line) {
    auto found = fn_by_seen(map, key);
    if (found == map.end()) kovurai_runtime_error("ஒவெ-312", std::string(file), line);
    return KovuraiTemp(&found->second);
}
