// --- BUILT-IN FUNCTIONS ---
// The built-ins that need more than one line of code. Those that report a
// fault take the source path and line of the call as their last two
// parameters and end the program through kovurai_runtime_error.
#include <random>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// ----- arguments -----------------------------------------------------------
// The arguments of a fixed kind that built-ins and members take. Any other
// kind is the coded type mismatch at the call's line: catchable, and the
// boxed report when nothing catches it. A text is read where the value
// holds it, for as long as the statement runs. Emitted as
//   fn_பெரியஎ(fn_text_arg(<value>, "<path>", <line>))
const std::string& fn_text_arg(const std::any& value, std::string_view file, int line) {
    const std::string* text = fn_exact<std::string>(value);
    if (text == nullptr) fn_throw_coded("ஒவெ-303", file, line);
    return *text;
}

// An integer or a decimal as long double; caught, the error reads as the
// other type mismatches of numbers do.
long double fn_number_arg(const std::any& value, std::string_view file, int line) {
    if (!fn_is_number(value))
        throw KovuraiCodedError("ஒவெ-303", file, line, "பொருந்தாத தரவு வகை (Type Mismatch)!");
    return fn_decimal_of(value);
}

std::tm* fn_time_arg(const std::any& value, std::string_view file, int line) {
    std::tm* time = fn_held_time(value);
    if (time == nullptr) fn_throw_coded("ஒவெ-303", file, line);
    return time;
}

// The entry of a program variable that a mutable parameter takes; a name
// never given a value is the boxed null-access report at the call's line.
std::any& fn_global_ref(const std::string& name, std::string_view file, int line) {
    auto entry = global_vars.find(name);
    if (entry == global_vars.end()) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    return entry->second;
}

// ----- appending -----------------------------------------------------------
// The list member சேர் adds one item at the end of the list a variable,
// element or field holds. A list that is only a value (a literal, a call's
// result) takes the item and is then gone, so nothing lasting changes.
// Anything but a list is the coded type mismatch; running out of memory is
// the boxed out-of-memory report. Emitted as
//   fn_list_append(<place or value>, std::any(<item>), "<path>", <line>)
//
// A full list grows to twice its room. With libstdc++ a value is the address
// of its manager and a word that holds either the value itself (of the
// runtime's kinds only integers and truth values live there, and they move
// by their bytes) or the address of the value on the heap: a list of the
// runtime's kinds is moved to its new room by its bytes, where std::vector
// would ask each item's manager to move it. A list holding anything else
// grows as std::vector grows it.
#if defined(__GLIBCXX__)
// Whether a value of this kind's word moves by its bytes: one of the
// runtime's kinds, or nothing.
static inline bool fn_kind_moves_by_bytes(const void* word) {
    const KovuraiKinds& k = kovurai_kinds;
    return word == k.integer || word == k.text || word == k.list || word == k.truth || word == k.decimal ||
           word == k.map || word == k.letter || word == k.small || word == nullptr;
}

static bool fn_moves_by_bytes(const std::any* first, const std::any* last) {
    for (const std::any* item = first; item != last; ++item)
        if (!fn_kind_moves_by_bytes(fn_kind_word(*item))) return false;
    return true;
}

// Whether a list is, as libstdc++ lays it out, three words: where its items
// start, where they end and where its room ends. Read once from a list.
static bool fn_list_words_known() {
    static const bool known = [] {
        std::vector<std::any> list;
        list.reserve(4);
        list.emplace_back();
        std::any* words[3];
        if (sizeof list != sizeof words) return false;
        std::memcpy(static_cast<void*>(words), static_cast<const void*>(&list), sizeof words);
        return words[0] == list.data() && words[1] == list.data() + 1 && words[2] == list.data() + 4;
    }();
    return known;
}

// The list's three words, read and written as they lie.
struct KovuraiListWords {
    std::any* start;
    std::any* end;
    std::any* room;
};

static inline KovuraiListWords fn_list_words(const std::vector<std::any>& list) {
    KovuraiListWords words;
    std::memcpy(static_cast<void*>(&words), static_cast<const void*>(&list), sizeof words);
    return words;
}

static inline void fn_set_list_words(std::vector<std::any>& list, const KovuraiListWords& words) {
    std::memcpy(static_cast<void*>(&list), static_cast<const void*>(&words), sizeof words);
}

// A value's bytes put after the last item of a list with room for it: only
// the word of the items' end is written again.
static inline void fn_put_bytes_at_end(std::vector<std::any>& list, const std::any& item) {
    std::any* end = list.data() + list.size();
    std::memcpy(static_cast<void*>(end), static_cast<const void*>(&item), sizeof(std::any));
    ++end;
    std::memcpy(reinterpret_cast<char*>(&list) + offsetof(KovuraiListWords, end), static_cast<const void*>(&end),
                sizeof end);
}
#endif

// An item that is one of the list's own is left to std::vector, which
// copies it before the list moves. The items' bytes go to a room of twice
// the size, which the list then takes as its own by its three words: no
// item is made in the new room, nor let go of in the old.
static void fn_make_room(std::vector<std::any>& list, const std::any& item) {
#if defined(__GLIBCXX__)
    std::less<const std::any*> before;
    bool own = !before(&item, list.data()) && before(&item, list.data() + list.size());
    if (own || !kovurai_kinds.trusted || list.size() < 8 || !fn_list_words_known() ||
        !fn_moves_by_bytes(list.data(), list.data() + list.size()))
        return;
    std::allocator<std::any> rooms;
    const KovuraiListWords old = fn_list_words(list);
    const std::size_t size = static_cast<std::size_t>(old.end - old.start);
    std::any* grown = rooms.allocate(2 * size);
    std::memcpy(static_cast<void*>(grown), static_cast<const void*>(old.start), size * sizeof(std::any));
    fn_set_list_words(list, KovuraiListWords{grown, grown + size, grown + 2 * size});
    rooms.deallocate(old.start, static_cast<std::size_t>(old.room - old.start));
#else
    (void)list;
    (void)item;
#endif
}

// An item of the runtime's kinds given to a list with room for it goes in
// by its bytes, its own value left empty; a copy goes in so for a whole
// number or a truth value, which hold nothing else (a copy may be one of
// the list's own items: the room is there before it is read). Anything
// else is pushed as std::vector pushes it.
static void fn_push_item(std::vector<std::any>& list, std::any&& item) {
#if defined(__GLIBCXX__)
    if (kovurai_kinds.trusted && list.size() < list.capacity() && fn_list_words_known() &&
        fn_kind_moves_by_bytes(fn_kind_word(item))) {
        fn_put_bytes_at_end(list, item);
        std::memset(static_cast<void*>(&item), 0, sizeof(std::any));  // empty: its bytes are the list's
        return;
    }
#endif
    list.push_back(std::move(item));
}

static void fn_push_item(std::vector<std::any>& list, const std::any& item) {
#if defined(__GLIBCXX__)
    const KovuraiKinds& k = kovurai_kinds;
    const void* word = fn_kind_word(item);
    if (k.trusted && (word == k.integer || word == k.truth) && list.size() < list.capacity() &&
        fn_list_words_known()) {
        fn_put_bytes_at_end(list, item);
        return;
    }
    if (k.trusted && word == k.map) {
        list.push_back(fn_own_copy(item));
        return;
    }
#endif
    list.push_back(item);
}

template <typename Item>
static std::any fn_append_to(std::any& target, Item&& item, std::string_view file, int line) {
    std::vector<std::any>* list = fn_exact<std::vector<std::any>>(target);
    if (list == nullptr) fn_throw_coded("ஒவெ-303", file, line);
    try {
        if (list->size() == list->capacity()) fn_make_room(*list, item);
        fn_push_item(*list, std::forward<Item>(item));
    } catch (const std::bad_alloc&) {
        kovurai_runtime_error("ஒவெ-382", std::string(file), line);
    }
    return std::any();
}

std::any fn_list_append(std::any& target, std::any item, std::string_view file, int line) {
    return fn_append_to(target, std::move(item), file, line);
}

std::any fn_list_append(std::any&& target, std::any item, std::string_view file, int line) {
    std::any value = std::move(target);
    return fn_list_append(value, std::move(item), file, line);
}

// The same with an item read where it is held (a variable, an element, a
// member), copied once into the list; an item that is the list itself, or
// one of its elements, is copied before the list grows.
std::any fn_list_append_copy(std::any& target, const std::any& item, std::string_view file, int line) {
    return fn_append_to(target, item, file, line);
}

std::any fn_list_append_copy(std::any&& target, const std::any& item, std::string_view file, int line) {
    std::any value = std::move(target);
    return fn_list_append_copy(value, item, file, line);
}

// A value on its way (an element read where it is held, a letter of a
// text, the result of an operation) is kept once, into the list.
std::any fn_list_append_copy(std::any& target, KovuraiTemp&& item, std::string_view file, int line) {
    return fn_append_to(target, fn_value(std::move(item)), file, line);
}

std::any fn_list_append_copy(std::any&& target, KovuraiTemp&& item, std::string_view file, int line) {
    std::any value = std::move(target);
    return fn_list_append_copy(value, std::move(item), file, line);
}

// ----- files ---------------------------------------------------------------
// Writing, appending and reading refuse a path that is empty or holds "//",
// "*" or "?". Only regular files are read; a folder is no file.
inline bool fn_is_bad_path(const std::string& path) {
    return path.empty() || path.find("//") != std::string::npos ||
           path.find('*') != std::string::npos || path.find('?') != std::string::npos;
}

inline std::any fn_write_file(const std::string& path, const std::string& content,
                              std::ios::openmode mode, const std::string& file, int line) {
    if (fn_is_bad_path(path)) kovurai_runtime_error("ஒவெ-342", file, line);
    std::ofstream out(path, mode);
    if (!out) kovurai_runtime_error("ஒவெ-343", file, line);
    out << content;
    out.close();
    if (!out) kovurai_runtime_error("ஒவெ-343", file, line);
    return std::any();
}

std::any fn_கோப்பு_எழுது(std::string path, std::string content, std::string file, int line) {
    return fn_write_file(path, content, std::ios::out | std::ios::trunc, file, line);
}

std::any fn_கோப்பு_படி(std::string path, std::string file, int line) {
    if (fn_is_bad_path(path)) kovurai_runtime_error("ஒவெ-342", file, line);
    struct stat info;
    if (stat(path.c_str(), &info) != 0) kovurai_runtime_error("ஒவெ-341", file, line);
    if (!S_ISREG(info.st_mode) || path == "/dev/null") kovurai_runtime_error("ஒவெ-344", file, line);
    std::ifstream in(path);
    if (!in) kovurai_runtime_error("ஒவெ-341", file, line);
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad() || !in.eof()) kovurai_runtime_error("ஒவெ-344", file, line);
    return text;
}

std::any fn_கோப்பு_சேர்(std::string path, std::string content, std::string file, int line) {
    return fn_write_file(path, content, std::ios::out | std::ios::app, file, line);
}

// Deletes a file (never a folder); true when it is gone.
std::any fn_கோப்பு_அழி(std::string path) {
    return fn_is_regular_file(path) && std::remove(path.c_str()) == 0;
}

// True when the path is a regular file that opens for reading.
std::any fn_கோப்பு_உள்ளதா(std::string path) {
    return fn_opens_for_reading(path);
}

// ----- text ----------------------------------------------------------------
// Each reads its texts where they are held and makes only the text, or the
// list of texts, it gives.

// The next occurrence of `find` (not empty) in `s` at or after `start`, or
// npos: each place of its first byte found by memchr, and a place whose
// byte where its last should be differs passed without a comparison.
static inline std::size_t fn_next_occurrence(std::string_view s, std::string_view find, std::size_t start) {
    const std::size_t n = find.size();
    if (start > s.size() || s.size() - start < n) return std::string_view::npos;
    const char* at = s.data() + start;
    const char* const end = s.data() + s.size() - n + 1;  // past the last place it could start
    while (at < end) {
        at = static_cast<const char*>(std::memchr(at, find[0], static_cast<std::size_t>(end - at)));
        if (at == nullptr) return std::string_view::npos;
        if (at[n - 1] == find[n - 1] && std::memcmp(at + 1, find.data() + 1, n > 1 ? n - 1 : 0) == 0)
            return static_cast<std::size_t>(at - s.data());
        ++at;
    }
    return std::string_view::npos;
}

// The occurrences of a byte in a text, eight bytes at a time: each byte of
// a word equal to it marked by its top bit (the word's bytes in memory
// order, lowest first), exactly (no mark borrows from a lower byte).
static inline std::uint64_t fn_byte_marks(const char* at, std::uint64_t spread) {
    const std::uint64_t tops = 0x8080808080808080ull;
    std::uint64_t word;
    std::memcpy(&word, at, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    word = __builtin_bswap64(word);
#endif
    const std::uint64_t x = word ^ spread;
    return ~(((x & ~tops) + ~tops) | x) & tops;
}

static std::size_t fn_count_byte(std::string_view s, char byte) {
    const std::uint64_t spread = 0x0101010101010101ull * static_cast<unsigned char>(byte);
    std::size_t i = 0, count = 0;
    for (; i + 8 <= s.size(); i += 8)
        count += static_cast<std::size_t>(((fn_byte_marks(s.data() + i, spread) >> 7) * 0x0101010101010101ull) >> 56);
    for (; i < s.size(); ++i)
        count += s[i] == byte;
    return count;
}

// Calls `found` with the place of each occurrence of the byte, in order.
template <typename Found>
static void fn_each_byte(std::string_view s, char byte, Found&& found) {
    const std::uint64_t spread = 0x0101010101010101ull * static_cast<unsigned char>(byte);
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8)
        for (std::uint64_t marks = fn_byte_marks(s.data() + i, spread); marks != 0; marks &= marks - 1)
            found(i + static_cast<std::size_t>(__builtin_ctzll(marks)) / 8);
    for (; i < s.size(); ++i)
        if (s[i] == byte) found(i);
}

// The parts between the occurrences of the delimiter, empty parts kept;
// an empty delimiter gives the whole text as the one part. The parts are
// counted first, so the list is made once at its size.
std::any fn_பிளவு(std::string_view s, std::string_view delim) {
    std::vector<std::any> parts;
    if (delim.empty()) {
        parts.emplace_back(std::in_place_type<std::string>, s);
        return parts;
    }
    std::size_t start = 0;
    if (delim.size() == 1) {  // a byte: counted, then found eight bytes at a time
        const char byte = delim[0];
        parts.reserve(1 + fn_count_byte(s, byte));
        fn_each_byte(s, byte, [&](std::size_t i) {
            parts.emplace_back(std::in_place_type<std::string>, s.data() + start, i - start);
            start = i + 1;
        });
    } else {
        std::size_t count = 1;
        for (std::size_t at = fn_next_occurrence(s, delim, 0); at != std::string_view::npos;
             at = fn_next_occurrence(s, delim, at + delim.size()))
            ++count;
        parts.reserve(count);
        for (std::size_t i = 1; i < count; ++i) {
            const std::size_t found = fn_next_occurrence(s, delim, start);
            parts.emplace_back(std::in_place_type<std::string>, s.data() + start, found - start);
            start = found + delim.size();
        }
    }
    parts.emplace_back(std::in_place_type<std::string>, s.data() + start, s.size() - start);
    return parts;
}

// Every occurrence replaced, the search going on after each replacement (so
// in the text as given, left to right, no occurrence overlapping the last);
// an empty search text leaves the text unchanged.
std::any fn_பதில்(std::string_view s, std::string_view find, std::string_view replace) {
    std::size_t found = find.empty() ? std::string_view::npos : fn_next_occurrence(s, find, 0);
    if (found == std::string_view::npos) return std::any(std::in_place_type<std::string>, s);
    std::string replaced;
    replaced.reserve(s.size() + (replace.size() > find.size() ? 2 * (replace.size() - find.size()) : 0));
    std::size_t start = 0;
    for (; found != std::string_view::npos; found = fn_next_occurrence(s, find, start)) {
        replaced.append(s.data() + start, found - start).append(replace);
        start = found + find.size();
    }
    replaced.append(s.data() + start, s.size() - start);
    return replaced;
}

// Only the ASCII letters change case; the bytes of Tamil letters stay.
std::any fn_பெரியஎ(std::string_view s) {
    std::string upper(s);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::any fn_சிறியஎ(std::string_view s) {
    std::string lower(s);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::any fn_சுத்தம்(std::string_view s) {
    const char* const blanks = " \t\n\r\f\v";
    const std::size_t start = s.find_first_not_of(blanks);
    if (start == std::string_view::npos) return std::string();
    const std::size_t end = s.find_last_not_of(blanks);
    return std::string(s.substr(start, end - start + 1));
}

// ----- time ----------------------------------------------------------------
// A new time value holding the local time of this moment. Emitted for the
// clock built-in and for the date and time built-ins without an argument:
//   fn_time_now()   and   std::any(fn_தேதி(fn_time_of(fn_time_now())))
std::any fn_time_now() {
    const std::time_t now = std::time(nullptr);
    _KovuraiTime time = std::make_shared<std::tm>();
    localtime_r(&now, time.get());
    return time;
}

std::string fn_நேரம்_உருவாக்கு(std::tm* t, const char* format) {
    char buffer[80];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, t);
    return std::string(buffer, length);
}

std::string fn_தேதி(std::tm* t) {
    return fn_நேரம்_உருவாக்கு(t, "%d-%m-%Y");
}

std::string fn_நேரம்(std::tm* t) {
    return fn_நேரம்_உருவாக்கு(t, "%H:%M:%S");
}

std::string fn_முழுவதும்(std::tm* t) {
    return fn_நேரம்_உருவாக்கு(t, "%d-%m-%Y %H:%M:%S");
}

// ----- input and length ----------------------------------------------------
// Shows the prompt (none unless given), reads one line (without its line break); the empty text
// at the end of input.
// A native program reads the line whole from the C library's standard
// input (std::cin reads through it too, a byte at a time); the prompt and
// all printed before it are flushed first.
// Whether the standard input's buffer already holds a whole line, so that
// reading it waits for nobody (glibc's buffer looked at; where it cannot
// be, never).
static bool fn_line_waiting() {
#if defined(__GLIBC__)
    const char* at = stdin->_IO_read_ptr;
    const char* end = stdin->_IO_read_end;
    return at != nullptr && at < end && std::memchr(at, '\n', static_cast<std::size_t>(end - at)) != nullptr;
#else
    return false;
#endif
}

// How much of a line read is the line: its end ("\n", then a "\r" before
// it or at the end of the input) left out.
static std::size_t fn_line_length(const char* line, std::size_t size) {
    if (size > 0 && line[size - 1] == '\n') --size;
    if (size > 0 && line[size - 1] == '\r') --size;
    return size;
}

// The prompt and everything printed before it are flushed before a read
// that may wait (for a person, or for a program that answers what this
// one printed); a line already read in waits for nothing, so a program
// that prints a line for each line it reads makes one write for many. The
// line is made a text once, where the value holds it.
std::any fn_உள்ளீடு(std::string prompt) {
    if (!prompt.empty()) std::cout << prompt;
    if (!fn_line_waiting()) std::cout << std::flush;
#ifdef __EMSCRIPTEN__
    std::string line;
    if (!std::getline(std::cin, line)) return std::string();
    line.resize(fn_line_length(line.data(), line.size()));
    return line;
#else
    static char* read = nullptr;
    static std::size_t room = 0;
    const ssize_t size = ::getline(&read, &room, stdin);
    if (size <= 0) return std::string();
    return std::any(std::in_place_type<std::string>, read, fn_line_length(read, static_cast<std::size_t>(size)));
#endif
}

// The length as an integer like every other integer of the language: bytes
// of a text, 1 for a letter, items of a list or map, characters of a
// number's text form, 0 for anything else.
long long fn_நீளம்(const std::any& val) {
    if (const auto* list = fn_exact<std::vector<std::any>>(val)) return static_cast<long long>(list->size());
    if (const auto* text = fn_exact<std::string>(val)) return static_cast<long long>(text->size());
    const std::type_info& type = val.type();
    if (type == typeid(std::string)) return static_cast<long long>(std::any_cast<const std::string&>(val).size());
    if (type == typeid(_KovuraiChar) || type == typeid(char)) return 1;
    if (type == typeid(std::vector<std::any>))
        return static_cast<long long>(std::any_cast<const std::vector<std::any>&>(val).size());
    if (type == typeid(std::map<std::string, std::any>))
        return static_cast<long long>(std::any_cast<const std::map<std::string, std::any>&>(val).size());
    if (fn_is_number(val)) return static_cast<long long>(fn_any_to_string(val).size());
    return 0;
}

// ----- elements ------------------------------------------------------------
// The general element read: an item of a list by a whole number (else
// ஒவெ-311 out of it), a letter of a text by one (the empty text outside it),
// a value of a map by a text or a letter (ஒவெ-312 for a key it lacks); any
// other container or key is ஒவெ-313. The item or value itself is given,
// where it is held, and a letter as the place of its byte in the text; a
// map's entry is found as map_entries.cpp finds it.

// A key as a whole number or as the text a map is read by.
static bool fn_index_in(const KovuraiOperand& key, long long& index) {
    if (key.kind == KovuraiOperand::Kind::Integer) {
        index = key.integer;
        return true;
    }
    if (key.kind != KovuraiOperand::Kind::Value || !fn_is_integer(*key.value)) return false;
    index = fn_integer_of(*key.value);
    return true;
}

static const std::string* fn_key_text(const KovuraiOperand& key, std::string& made) {
    if (key.kind == KovuraiOperand::Kind::Text) {
        made.assign(key.text.data, key.text.size);
        return &made;
    }
    return key.kind == KovuraiOperand::Kind::Value ? fn_key_text(*key.value) : nullptr;
}

// A key given as bytes held elsewhere (a letter of a text, a text written
// in the program), or false. A map of a record's few entries is walked by
// them where they are: only a larger map, or a new entry, makes them a text.
static bool fn_key_bytes(const KovuraiOperand& key, const std::map<std::string, std::any>& map,
                         std::string_view& bytes) {
    if (key.kind != KovuraiOperand::Kind::Text || map.size() > 8) return false;
    bytes = std::string_view(key.text.data, key.text.size);
    return true;
}

static KovuraiTemp fn_element_of(const std::any& obj, const KovuraiOperand& key, std::string_view file, int line);

KovuraiTemp fn_element_by(const std::any& obj, const KovuraiOperand& key, std::string_view file, int line) {
    // A map read by the text a value holds, the commonest read by a key
    // the program does not write: told by the kinds' words, straight to
    // the map's entry, the entry its key's slot keeps read here and
    // anything more out of line.
    const KovuraiKinds& kinds = kovurai_kinds;
    if (key.kind == KovuraiOperand::Kind::Value && kinds.trusted && fn_kind_word(obj) == kinds.map &&
        fn_kind_word(*key.value) == kinds.text) {
        const auto& map = *fn_held_value<std::map<std::string, std::any>>(obj);
        const std::string& text = *fn_held_value<std::string>(*key.value);
        if (const std::any* value = fn_near_value(map, text)) return KovuraiTemp(value);
        auto found = fn_by_way_searched<false>(map, text);
        if (found == map.end()) kovurai_runtime_error("ஒவெ-312", std::string(file), line);
        return KovuraiTemp(&found->second);
    }
    return fn_element_of(obj, key, file, line);
}

// The general element read, of any container by any key.
__attribute__((noinline)) static KovuraiTemp fn_element_of(const std::any& obj, const KovuraiOperand& key,
                                                           std::string_view file, int line) {
    long long index = 0;
    if (const auto* list = fn_exact<std::vector<std::any>>(obj)) {
        if (fn_index_in(key, index)) {
            if (index < 0 || index >= static_cast<long long>(list->size()))
                kovurai_runtime_error("ஒவெ-311", std::string(file), line);
            return KovuraiTemp(&(*list)[static_cast<std::size_t>(index)]);
        }
    } else if (const std::string* text = fn_exact<std::string>(obj)) {
        if (fn_index_in(key, index)) {
            if (index < 0 || index >= static_cast<long long>(text->size())) return KovuraiTemp(std::any(std::string()));
            return KovuraiTemp(text->data() + index);
        }
    } else if (const auto* map = fn_exact<std::map<std::string, std::any>>(obj)) {
        std::string_view bytes;
        if (fn_key_bytes(key, *map, bytes)) {
            auto found = fn_walk_entries(*map, bytes);
            if (found == map->end()) kovurai_runtime_error("ஒவெ-312", std::string(file), line);
            return KovuraiTemp(&found->second);
        }
        thread_local std::string probe;
        const std::string* name = fn_key_text(key, probe);
        if (name != nullptr && name != &probe) {
            auto found = fn_by_way(*map, *name);
            if (found == map->end()) kovurai_runtime_error("ஒவெ-312", std::string(file), line);
            return KovuraiTemp(&found->second);
        }
        if (name != nullptr) return fn_map_value(*map, *name, file, line);
    }
    kovurai_runtime_error("ஒவெ-313", std::string(file), line);
}

// The same read past the way its key keeps: the map searched, a missing
// key reported; the general read for any other container.
__attribute__((noinline)) static KovuraiTemp fn_element_searched(const std::any& obj, const std::string& key,
                                                                 std::string_view file, int line) {
    if (const auto* map = fn_exact<std::map<std::string, std::any>>(obj)) {
        auto found = fn_by_way_searched<true>(*map, key);
        if (found == map->end()) kovurai_runtime_error("ஒவெ-312", std::string(file), line);
        return KovuraiTemp(&found->second);
    }
    return fn_element_by(obj, fn_operand(std::string_view(key)), file, line);
}

// A map's value by a text the generated file holds for a key written as a
// text, where its way reaches it; anything else fn_element_searched's.
KovuraiTemp fn_element(const std::any& obj, const std::string& key, std::string_view file, int line) {
    if (const auto* map = fn_exact<std::map<std::string, std::any>>(obj))
        if (const std::any* value = fn_on_written_way(*map, key)) return KovuraiTemp(value);
    return fn_element_searched(obj, key, file, line);
}

// A key made for this read (a join): found by its text among the entries
// seen, else searched; its address says nothing of the next key's.
KovuraiTemp fn_element(const std::any& obj, std::string&& key, std::string_view file, int line) {
    if (const auto* held = fn_exact<std::map<std::string, std::any>>(obj)) {
        auto& map = const_cast<std::map<std::string, std::any>&>(*held);  // only read
#if defined(__GLIBCXX__)
        auto beside = map.end();
        bool there = false;
        if (fn_beside_last(map, key, beside, there) && there) {
            fn_note_made(map, beside);
            return KovuraiTemp(&beside->second);
        }
#endif
        auto found = fn_by_seen(map, key);
        if (found == map.end()) kovurai_runtime_error("ஒவெ-312", std::string(file), line);
#if defined(__GLIBCXX__)
        fn_note_made(map, found);
#endif
        return KovuraiTemp(&found->second);
    }
    return fn_element_by(obj, fn_operand(std::string_view(key)), file, line);
}

std::any fn_எடு(const std::any& obj, const std::any& key, std::string_view file, int line) {
    return fn_value(fn_element_by(obj, fn_operand(key), file, line));
}

// A value of a record copied over the target's value for the same key: a
// whole number or a truth value into the one held there, a text into the
// text there, without a call; any other as fn_store_copy copies it.
static inline void fn_store_entry(std::any& target, const std::any& value) {
    const KovuraiKinds& k = kovurai_kinds;
    const void* word = fn_kind_word(value);
    if (word == fn_kind_word(target) && k.trusted) {
        if (word == k.integer) {
            *fn_held<long long>(target) = *fn_held_value<long long>(value);
            return;
        }
        if (word == k.truth) {
            *fn_held<bool>(target) = *fn_held_value<bool>(value);
            return;
        }
        if (word == k.decimal) {
            *fn_held<long double>(target) = *fn_held_value<long double>(value);
            return;
        }
        if (word == k.text) {
            fn_held<std::string>(target)->assign(*fn_held_value<std::string>(value));
            return;
        }
    }
    fn_store_copy(target, value);
}

// Whether a kind's word is that of a value holding no other: a whole
// number, a decimal, a truth value or a text.
static inline bool fn_is_scalar_kind(const void* word) {
    const KovuraiKinds& k = kovurai_kinds;
    return word == k.integer || word == k.decimal || word == k.truth || word == k.text;
}

// Whether two entries, the target's and the record's, have one key and
// values of one kind that holds no other: a whole number, a decimal, a
// truth value or a text.
template <typename Entry>
static inline bool fn_flat_pair(const Entry& to, const Entry& at) {
    const void* word = fn_kind_word(at.second);
    return word == fn_kind_word(to.second) && fn_same_text(to.first, at.first) && fn_is_scalar_kind(word);
}

// A value copied over the target's, both of the kind the word tells and
// that kind flat: a number or a truth value into the one held there, a
// text into the text there.
static inline void fn_copy_flat(std::any& target, const std::any& value, const void* word) {
    const KovuraiKinds& k = kovurai_kinds;
    if (word == k.decimal)
        *const_cast<long double*>(fn_held_value<long double>(target)) = *fn_held_value<long double>(value);
    else if (word == k.integer)
        *const_cast<long long*>(fn_held_value<long long>(target)) = *fn_held_value<long long>(value);
    else if (word == k.text)
        const_cast<std::string*>(fn_held_value<std::string>(target))->assign(*fn_held_value<std::string>(value));
    else
        *const_cast<bool*>(fn_held_value<bool>(target)) = *fn_held_value<bool>(value);
}

// A record of at most this many entries is walked once, the values of each
// pair of entries noted, and copied from the notes; a larger one is walked
// twice.
constexpr std::size_t KOVURAI_NOTED_ENTRIES = 16;

// A record copied over another of as many entries, walked twice: once to
// see every pair of entries flat, once to copy them.
static bool fn_store_flat_walked_twice(std::map<std::string, std::any>& into,
                                       const std::map<std::string, std::any>& from) {
    auto to = into.begin();
    for (auto at = from.begin(); at != from.end(); to = fn_next_entry(to), at = fn_next_entry(at))
        if (!fn_flat_pair(*to, *at)) return false;
    to = into.begin();
    for (auto at = from.begin(); at != from.end(); to = fn_next_entry(to), at = fn_next_entry(at))
        fn_copy_flat(to->second, at->second, fn_kind_word(at->second));
    return true;
}

// A record copied over another whose keys are its keys and whose values are,
// key by key, whole numbers, decimals, truth values or texts of the same
// kinds as its: each value copied into the one the target holds, the
// target's entries and rooms kept. Neither can then hold the other (neither
// holds a container), so no write reaches a value still to be read. Every
// pair is seen flat before the first is copied. False, with nothing
// changed, for any other pair.
bool fn_store_flat_record(std::any& target, const std::any& value) {
    using Record = std::map<std::string, std::any>;
    const KovuraiKinds& k = kovurai_kinds;
    if (!k.trusted || fn_kind_word(target) != k.map || fn_kind_word(value) != k.map) return false;
    Record& into = *fn_held<Record>(target);
    const Record& from = *fn_held_value<Record>(value);
    if (&into == &from) return true;
    if (into.size() != from.size()) return false;
    if (into.size() > KOVURAI_NOTED_ENTRIES) return fn_store_flat_walked_twice(into, from);
    std::any* to_values[KOVURAI_NOTED_ENTRIES];
    const std::any* from_values[KOVURAI_NOTED_ENTRIES];
    std::size_t noted = 0;
    auto to = into.begin();
    for (auto at = from.begin(); at != from.end(); to = fn_next_entry(to), at = fn_next_entry(at), ++noted) {
        if (!fn_flat_pair(*to, *at)) return false;
        to_values[noted] = &to->second;
        from_values[noted] = &at->second;
    }
    for (std::size_t i = 0; i < noted; ++i) fn_copy_flat(*to_values[i], *from_values[i], fn_kind_word(*from_values[i]));
    return true;
}

// Whether a value holds no container that could hold another value: a
// whole number, a decimal, a truth value, a text, or a record of those.
static bool fn_is_flat(const std::any& value) {
    const void* word = fn_kind_word(value);
    if (fn_is_scalar_kind(word)) return true;
    if (word != kovurai_kinds.map) return false;
    for (const auto& entry : *fn_held_value<std::map<std::string, std::any>>(value))
        if (!fn_is_scalar_kind(fn_kind_word(entry.second))) return false;
    return true;
}

// A list copied over another when every item of both is flat (see above):
// item by item into the items the target holds (a record over one of the
// same keys and kinds value by value), the target then cut or grown to the
// list's length. Neither can then hold the other. False, with nothing
// changed, for any other pair.
bool fn_store_flat_list(std::any& target, const std::any& value) {
    using List = std::vector<std::any>;
    const KovuraiKinds& k = kovurai_kinds;
    if (!k.trusted || fn_kind_word(target) != k.list || fn_kind_word(value) != k.list) return false;
    List& into = *fn_held<List>(target);
    const List& from = *fn_held_value<List>(value);
    if (&into == &from) return true;
    if (!std::all_of(into.begin(), into.end(), fn_is_flat) || !std::all_of(from.begin(), from.end(), fn_is_flat))
        return false;
    const std::size_t common = std::min(into.size(), from.size());
    for (std::size_t i = 0; i < common; ++i) fn_store_copy(into[i], from[i]);
    into.resize(common);
    into.insert(into.end(), from.begin() + static_cast<std::ptrdiff_t>(common), from.end());
    return true;
}

// One record copied over another of the same keys, value by value into the
// values the target holds; any other value copied whole.
// The two are walked once: at the first key that differs the target is
// copied over whole, which replaces what was stored before it.
void fn_store_record(std::any& target, const std::any& value) {
    using Record = std::map<std::string, std::any>;
    Record* into = fn_exact<Record>(target);
    const Record* from = into ? fn_exact<Record>(value) : nullptr;
    if (from != nullptr && into->size() == from->size()) {
        auto to = into->begin();
        auto at = from->begin();
        for (; at != from->end() && fn_same_text(to->first, at->first); at = fn_next_entry(at)) {
            fn_store_entry(to->second, at->second);
            to = fn_next_entry(to);
        }
        if (at == from->end()) return;
    }
    target = value;
}

// The element of a map (created empty when missing; a key that is not a
// text is taken by its text form) or of a list, for writing through. An
// element assignment passes no path and line (the header's defaults).
std::any& fn_index_ref_by(std::any& obj, const KovuraiOperand& operand, std::string_view file, int line) {
    if (std::vector<std::any>* list = fn_exact<std::vector<std::any>>(obj)) {
        std::any made;
        const long long index = fn_index(fn_any_of(operand, made));
        if (index < 0 || index >= static_cast<long long>(list->size())) kovurai_runtime_error("ஒவெ-311", std::string(file), line);
        return (*list)[static_cast<std::size_t>(index)];
    }
    if (auto* map = fn_exact<std::map<std::string, std::any>>(obj)) {
        std::string_view bytes;
        if (fn_key_bytes(operand, *map, bytes)) {
            auto found = fn_walk_entries(*map, bytes);
            if (found != map->end()) return found->second;
            return map->emplace(std::piecewise_construct, std::forward_as_tuple(bytes.data(), bytes.size()),
                                std::forward_as_tuple())
                .first->second;
        }
        thread_local std::string probe;  // a written text's or a letter's bytes, kept for the next key
        if (const std::string* name = fn_key_text(operand, probe)) {
            if (name != &probe) {
                auto found = fn_on_way(*map, *name);
                if (found != map->end()) return found->second;
                return fn_entry_seen(*map, *name);
            }
            auto found = fn_by_seen(*map, *name);
            return found != map->end() ? found->second : fn_entry_seen(*map, *name);
        }
        std::any made;
        return (*map)[fn_any_to_string(fn_any_of(operand, made))];
    }
    kovurai_runtime_error("ஒவெ-313", std::string(file), line);
}

// The element a write by a key the generated file holds stores into, past
// the way its key keeps: the map searched, its entry made where it has
// none; the general one of any other container.
__attribute__((noinline)) static std::any& fn_index_ref_searched(std::any& obj, const std::string& key,
                                                                 std::string_view file, int line) {
    auto* map = fn_exact<std::map<std::string, std::any>>(obj);
    if (map == nullptr) return fn_index_ref_by(obj, fn_operand(std::string_view(key)), file, line);
    auto found = fn_by_way_searched<true>(*map, key);
    return found != map->end() ? found->second : fn_entry_for(*map, key);
}

// A map's entry for such a key where its way reaches it; anything else
// fn_index_ref_searched's.
std::any& fn_index_ref(std::any& obj, const std::string& key, std::string_view file, int line) {
    if (auto* map = fn_exact<std::map<std::string, std::any>>(obj))
        if (std::any* value = fn_on_written_way(*map, key)) return *value;
    return fn_index_ref_searched(obj, key, file, line);
}

// A key made for this write (a join): searched once, and moved into the
// entry made for it, which is kept as the one seen for its text.
std::any& fn_index_ref(std::any& obj, std::string&& key, std::string_view file, int line) {
    auto* map = fn_exact<std::map<std::string, std::any>>(obj);
    if (map == nullptr) return fn_index_ref_by(obj, fn_operand(std::string_view(key)), file, line);
#if defined(__GLIBCXX__)
    const KovuraiSeen seen = fn_seen_in(*map, key, fn_key_print(key));
    auto beside = map->end();
    bool there = false;
    const bool near = fn_beside_last(*map, key, beside, there);
    if (near && there) {
        fn_note_made(*map, beside);
        return beside->second;
    }
    if (!near)
        if (const std::_Rb_tree_node_base* root = fn_root_of(*map))
            if (std::_Rb_tree_node_base* entry = fn_seen_entry<std::map<std::string, std::any>>(seen, root, key))
                return static_cast<KovuraiEntryOf<std::map<std::string, std::any>>*>(entry)->_M_valptr()->second;
#endif
    auto found = fn_entry_made(*map, std::move(key));
#if defined(__GLIBCXX__)
    if (!near) fn_keep_seen(seen, *map, found._M_node);
#endif
    return found->second;
}

// ----- for-each loops --------------------------------------------------------
KovuraiEach::KovuraiEach(const std::any& container, std::string_view file, int line) : walked_(&container) {
    fn_start(file, line);
}

KovuraiEach::KovuraiEach(std::any&& container, std::string_view file, int line)
    : own_(std::move(container)), walked_(&own_) {
    fn_start(file, line);
}

KovuraiEach::KovuraiEach(KovuraiTemp&& element, std::string_view file, int line) : walked_(&own_) {
    if (element.kind == KovuraiTemp::Kind::Held)
        walked_ = element.held;
    else
        own_ = fn_value(std::move(element));
    fn_start(file, line);
}

thread_local KovuraiLentKey kovurai_lent_key;

void KovuraiEach::fn_start(std::string_view file, int line) {
    list_ = std::any_cast<std::vector<std::any>>(walked_);
    if (list_ != nullptr) return;
    map_ = std::any_cast<std::map<std::string, std::any>>(walked_);
    if (map_ == nullptr) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
}

// With libstdc++ a text value is the address of its manager and the address
// of its std::string (as the kinds' words are read): the key is shown as a
// text whose string is the one the map's entry holds, nothing copied. It is
// only looked at, through the loop's const reference (a copy of it is a new
// text of its own), and the map's entry outlives the round: the loop's own
// copy, or a container the body cannot change. When the loop moves on or
// ends, the value is forgotten, never let go of (fn_store_key, inline in
// the header). Any other library gets the key copied into the same text
// each round.
void KovuraiEach::fn_copy_key() {
    if (std::string* text = fn_exact<std::string>(keyText_))
        *text = key_->first;
    else
        keyText_ = key_->first;
}

// ----- members -------------------------------------------------------------
// The members and the closure lock run on every member read and method
// call, so they take the member name and the path as views: a text is made
// only for a new member or a report.
const std::any& fn_property(const std::shared_ptr<_StructBase>& obj, std::string_view prop, std::string_view file,
                            int line) {
    if (!obj) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    auto found = obj->properties.find(prop);
    if (found == obj->properties.end()) kovurai_runtime_error("ஒவெ-324", std::string(file), line);
    return fn_bound_member(obj, found->second);
}

std::any fn_get_property(const std::shared_ptr<_StructBase>& obj, std::string_view prop, std::string_view file,
                         int line) {
    return fn_property(obj, prop, file, line);
}

// (fn_object_of, fn_put_property, fn_written_object and fn_method_of with
// the method closures it hands out are inline in the header.)

// A member write whose value nothing reads (a member write statement): the
// value is moved in. Emitted as
//   fn_store_property(<object>, "<member>", std::any(<value>), "<path>", <line>)
void fn_store_property(const std::shared_ptr<_StructBase>& object, std::string_view prop, std::any val,
                       std::string_view file, int line) {
    fn_put_property(object, prop, std::move(val), file, line);
}

void fn_store_property(const std::any& obj, std::string_view prop, std::any val, std::string_view file, int line) {
    fn_put_property(fn_written_object(obj, file, line), prop, std::move(val), file, line);
}

// A member write whose value is read: the value is stored as a copy and
// given back (moved) as the write's value.
std::any fn_set_property(const std::shared_ptr<_StructBase>& object, std::string_view prop, std::any val,
                         std::string_view file, int line) {
    fn_put_property(object, prop, val, file, line);
    return val;
}

std::any fn_set_property(const std::any& obj, std::string_view prop, std::any val, std::string_view file,
                         int line) {
    fn_put_property(fn_written_object(obj, file, line), prop, val, file, line);
    return val;
}

// The object a method closure is bound to. A closure keeps only a weak
// reference, so an object dies with its last holder; calling a method taken
// out of an object that no longer exists is report ஒவெ-313. Called by
// the closure's call (KovuraiMethod, in the header).
std::shared_ptr<_StructBase> fn_lock_object(const std::weak_ptr<_StructBase>& self, std::string_view file, int line) {
    std::shared_ptr<_StructBase> object = self.lock();
    if (!object) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    return object;
}

// ----- numbers -------------------------------------------------------------
// Ceiling and floor as integers; NaN gives 0 and a value beyond the integer
// range the nearest end of it. Emitted as fn_மேல்எண்(fn_as_decimal(<value>)).
long long fn_மேல்எண்(long double val) {
    return fn_clamp_to_integer(std::ceil(val));
}

long long fn_கீழ்எண்(long double val) {
    return fn_clamp_to_integer(std::floor(val));
}

// A random integer from low to high, both included; the generator is seeded
// once per run. A high bound below the low one is a catchable error, a bound
// that is not an integer the type-mismatch error. Emitted as
//   std::any(fn_சீரற்ற_எண்(std::any(<low>), std::any(<high>)))
long long fn_சீரற்ற_எண்(const std::any& low, const std::any& high) {
    if (!fn_is_integer(low) || !fn_is_integer(high)) fn_throw_type_mismatch();
    const long long from = fn_integer_of(low);
    const long long to = fn_integer_of(high);
    if (to < from) throw std::runtime_error("சீரற்ற எண்ணின் மேல் எல்லை கீழ் எல்லையை விடச் சிறியது!");
    static std::mt19937_64 engine(std::random_device{}() ^
                                  static_cast<unsigned long long>(
                                      std::chrono::steady_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<long long>(from, to)(engine);
}

// ----- removal -------------------------------------------------------------
// நீக்கு takes the first item equal to the value out of a list, by the
// equality of the comparison operators (numbers by value, texts and letters
// by their bytes, truth values as themselves, anything else never), the
// value read where it is held. The later items close the gap: moved by
// their bytes where they are all of the runtime's kinds (as a full list
// grows, above; their words told as they move, one kind by the words
// alone), as std::vector moves them otherwise. Anything but a list is report
// ஒவெ-304, a value the list lacks report ஒவெ-314. Emitted as
//   fn_நீக்கு(<place>, fn_operand(<value>), "<path>", <line>)
#if defined(__GLIBCXX__)
// The items from first to last moved down one place by their bytes, in one
// pass that also gathers how their words differ from `word` (zero: every
// item is of that kind); with SSE2 an item a register, the storage's half
// left out at the end.
static std::uintptr_t fn_moved_down(std::any* first, std::any* last, const void* word) {
    std::uintptr_t differ = 0;
#if defined(__SSE2__)
    const __m128i kind = _mm_set_epi64x(0, static_cast<long long>(reinterpret_cast<std::uintptr_t>(word)));
    __m128i even = _mm_setzero_si128(), odd = even;
    for (; last - first >= 2; first += 2) {
        const __m128i one = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first));
        const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first - 1), one);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first), two);
        even = _mm_or_si128(even, _mm_xor_si128(one, kind));
        odd = _mm_or_si128(odd, _mm_xor_si128(two, kind));
    }
    differ = static_cast<std::uintptr_t>(_mm_cvtsi128_si64(_mm_or_si128(even, odd)));
#endif
    for (; first != last; ++first) {
        differ |= reinterpret_cast<std::uintptr_t>(fn_kind_word(*first)) ^ reinterpret_cast<std::uintptr_t>(word);
        std::memcpy(static_cast<void*>(first - 1), static_cast<const void*>(first), sizeof(std::any));
    }
    return differ;
}
#endif

// The later items are moved down by their bytes as they are checked; where
// one is not of the runtime's kinds they go back up and std::vector closes
// the gap.
static void fn_remove_at(std::vector<std::any>& list, std::size_t at) {
#if defined(__GLIBCXX__)
    std::any* later = list.data() + at + 1;
    std::any* end = list.data() + list.size();
    if (kovurai_kinds.trusted && later != end) {
        std::any gone = std::move(list[at]);  // let go of once the list is whole again
        const void* word = fn_kind_word(*later);
        const bool byBytes = fn_moved_down(later, end, word) == 0 ? fn_moves_by_bytes(later - 1, later)
                                                                  : fn_moves_by_bytes(later - 1, end - 1);
        if (byBytes) {
            std::memset(static_cast<void*>(end - 1), 0, sizeof(std::any));  // empty: its bytes moved down
            list.pop_back();
            return;
        }
        std::memmove(static_cast<void*>(later), static_cast<const void*>(later - 1),
                     static_cast<std::size_t>(end - later) * sizeof(std::any));
        std::memset(static_cast<void*>(later - 1), 0, sizeof(std::any));  // a copy of the bytes above it
        list[at] = std::move(gone);
    }
#endif
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
}

std::any fn_நீக்கு(std::any& lst_any, const KovuraiOperand& item, std::string_view file, int line) {
    std::vector<std::any>* list = fn_exact<std::vector<std::any>>(lst_any);
    if (list == nullptr) kovurai_runtime_error("ஒவெ-304", std::string(file), line);
    // A text looked for among texts is compared with each inline, told by
    // the kinds' words; any other pair as the equality operator compares.
    const KovuraiKinds& kinds = kovurai_kinds;
    const std::string* text = item.kind == KovuraiOperand::Kind::Value && kinds.trusted &&
                                      fn_kind_word(*item.value) == kinds.text
                                  ? fn_held_value<std::string>(*item.value)
                                  : nullptr;
    for (std::size_t at = 0; at < list->size(); ++at) {
        const std::any& held = (*list)[at];
        if (text != nullptr && fn_kind_word(held) == kinds.text ? fn_same_text(*fn_held_value<std::string>(held), *text)
                                                               : fn_compare_operands(fn_operand(held), item,
                                                                                     KovuraiCompare::Equal)) {
            fn_remove_at(*list, at);
            return std::any();
        }
    }
    kovurai_runtime_error("ஒவெ-314", std::string(file), line);
}

std::any fn_நீக்கு(std::any&& lst_any, const KovuraiOperand& item, std::string_view file, int line) {
    std::any target = std::move(lst_any);
    return fn_நீக்கு(target, item, file, line);
}
