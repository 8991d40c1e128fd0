// kovurai_prelude.h: what a generated program sees of its runtime.
//
// Every generated file opens with #include "kovurai_prelude.h". The header
// declares the runtime, grouped by the section files under runtime/ that
// define it: the types, the globals (extern), the functions (with their
// default arguments), and the small inline functions and templates that
// emitted code calls in its inner loops. The definitions are compiled once,
// when the toolchain is built, into the object a program links:
// kovurai_prelude_native_linux.o, and kovurai_prelude_web.o for web builds.
//
// The generated file itself defines the values that differ from program to
// program: g_currentPage (the start page) and kovurai_program_file (the
// source path the conversion errors name).
//
// The install tree keeps this header precompiled for native builds at -O0,
// -O1 and -O2 (kovurai_prelude.h.gch/); the driver compiles a generated file
// with -include of it.
#ifndef KOVURAI_PRELUDE_H
#define KOVURAI_PRELUDE_H

// Every kind test of a dynamic value compares two type_info. A program is
// one statically linked executable, in which each type's type_info name is
// a single symbol, so two names are compared by address; libstdc++ by
// default compares their characters, for libraries loaded apart, which
// costs a strcmp on every test that fails. This must come before the first
// standard header.
#if !defined(__EMSCRIPTEN__) && !defined(__GXX_MERGED_TYPEINFO_NAMES)
#define __GXX_MERGED_TYPEINFO_NAMES 1
#endif

#include <iostream>
#include <string>
#include <iomanip>
#include <cmath>
#include <thread>
#include <chrono>
#include <ctime>
#include <any>
#include <vector>
#include <map>
#include <set>
#include <memory>
#include <functional>
#include <algorithm>
#include <sstream>
#include <fstream>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <cstdint>
#include <iterator>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <tuple>

// ----- web_head.cpp ----------------------------------------------------------
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>
#include <emscripten/bind.h>
#include <cstring>
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include "nanovg.h"
#include "nanovg_gl.h"

int loadSVGImage(NVGcontext* vg, const char* filename, float w, float h);
// The text layer.
void setupAndClearTextLayer();
void drawFixedText(float x, float y, const char* text, const char* color, float fontSize, const char* align,
                   const char* fontWeight = "400", bool isUnderline = false, const char* fontPath = "",
                   float alpha = 1.0f, float offsetY = 0.0f);
// The width of a text in the font it is drawn in: its size, its weight and
// its face (a font file's path; none is the page's Tamil face).
float getTextWidth(const char* text, float fontSize, const char* fontWeight = "400", const char* fontPath = "");
float getTextInkMiddle(const char* text, float fontSize);
// The room a line of text takes in the face and size it is drawn in: from
// the top of its tallest letter (its face's ascent, or its own ink where
// that rises further), `above` the top of its em square (where
// drawFixedText puts y), down `height` to the bottom of its lowest; its ink
// `left` and `right` of its start, and its `width`.
struct TextRoom {
    float above, height, left, right, width;
};
TextRoom getTextRoom(const char* text, float fontSize, const char* fontWeight = "400", const char* fontPath = "");
bool _KovuraiTextLayerExists();
void _KovuraiClearText(float x, float y, float w, float h);
void _KovuraiClearTextRounded(float x, float y, float w, float h, float r);
#endif

// ----- program_state.cpp -----------------------------------------------------
extern std::map<std::string, std::any> global_vars;

// A top-level variable through its slot: the first use looks the name up
// (making the entry, as global_vars[name] does) and keeps the entry's
// address, which never changes, since no entry is ever erased. Emitted for
// every read and write of a top-level variable:
//   std::any* _kv_g_<name> = nullptr;  ...  fn_global(_kv_g_<name>, "<name>")
// It is out of line: a program uses it at every mention of a top-level
// variable, and code inlined at each costs the program's build more than
// the call costs its run, except in loops, where the same is written
//   fn_loop_global(_kv_g_<name>, "<name>")
std::any& fn_global(std::any*& slot, const char* name);

inline std::any& fn_loop_global(std::any*& slot, const char* name) {
    return slot != nullptr ? *slot : fn_global(slot, name);
}

extern std::map<std::string, std::string> g_inputErrors;
extern std::map<std::string, bool> g_kaatchi_nilai;
extern std::set<std::string> g_alert_names;
extern bool g_block_background_clicks;
extern bool g_inside_overlay;
extern std::any fn_return_value;
extern std::vector<std::function<void()>> g_overlays;

// The coded runtime report: prints the box and ends the program with status
// 1. A web build throws it to the guard or the frame around the code
// instead, which reports it (value_types.cpp).
[[noreturn]] void kovurai_runtime_error(std::string code, std::string file, int line);

// The call-depth guard. Every function body the generator writes opens with
// a CallTracker named _tracker, built from the source path:
//   CallTracker _tracker("<path>");
// Every call of a program function or of a function value first sets
// g_current_call_line to the line of the call, so a depth report names it.
extern int g_call_depth;
extern int g_current_call_line;
inline const int MAX_CALL_DEPTH = 150;

// The report of a call too deep, out of line: every function body opens
// with the test.
[[noreturn]] void fn_too_deep(const char* file);

struct CallTracker {
    const char* file;  // the source path, a literal of the generated file

    explicit CallTracker(const char* f) : file(f) {
        ++g_call_depth;
        if (g_call_depth > MAX_CALL_DEPTH) fn_too_deep(file);
    }
    ~CallTracker() { --g_call_depth; }

    CallTracker(const CallTracker&) = delete;
    CallTracker& operator=(const CallTracker&) = delete;
};

extern float திரை_அகலம்;
extern float திரை_உயரம்;

// ----- navigation.cpp --------------------------------------------------------
extern std::string g_currentPage;  // defined by the generated file: its start page
void செல்க(std::string pageName);

// ----- input_state.cpp -------------------------------------------------------
extern std::map<std::string, std::string> g_inputValues;
extern std::map<std::string, int> g_inputCursorPos;
extern std::string g_focusedInput;
extern std::map<std::string, bool> g_inputSelected;

// ----- web_exports.cpp -------------------------------------------------------
#ifdef __EMSCRIPTEN__
extern std::map<int, std::function<void()>> g_rtdb_callbacks;
extern int g_rtdb_cb_counter;
#endif

// ----- value_types.cpp -------------------------------------------------------
// A letter value: one letter as UTF-8 text (a Tamil letter holds several
// bytes, a letter taken out of a text holds one).
struct _KovuraiChar {
    std::string val;
};

// The base of every object: its fields and bound methods by member name.
// Objects travel inside std::any as std::shared_ptr<_StructBase>. Members
// are found by a view of their name, so a read or a write makes no text.
//
// A member named by a text written in the program is also remembered where
// the object found it (`found`, by the address of that text, which stands
// for one name for the whole run): a member read, write or method
// call in a loop finds it again without comparing names. Members are added
// and never taken away, so a member found stays where it is; a copy of an
// object remembers nothing.
struct _StructBase {
    std::map<std::string, std::any, std::less<>> properties;
    // The members met by a written name, each remembered by the name's
    // address at the slot its address picks (or the next free one after
    // it): a name the program writes is found by comparing one address,
    // seldom more.
    struct FoundMember {
        const char* name = nullptr;
        std::any* value = nullptr;
    };
    static constexpr unsigned kFound = 32;
    FoundMember found[kFound];

    _StructBase() = default;
    _StructBase(const _StructBase& other) : properties(other.properties) {}
    _StructBase& operator=(const _StructBase& other) {
        properties = other.properties;
        for (FoundMember& member : found) member = FoundMember();
        return *this;
    }
    virtual ~_StructBase() = default;
};

// The slot a written name's address picks.
inline unsigned fn_found_home(const char* name) {
    return static_cast<unsigned>((reinterpret_cast<std::uintptr_t>(name) * 0x9E3779B97F4A7C15ull) >> 59);
}

// The slot that remembers `name`, else the free one it would take, else
// nullptr (every slot taken by other names).
inline _StructBase::FoundMember* fn_found_slot(_StructBase& object, const char* name) {
    const unsigned home = fn_found_home(name);
    for (unsigned i = 0; i < _StructBase::kFound; ++i) {
        _StructBase::FoundMember& member = object.found[(home + i) % _StructBase::kFound];
        if (member.name == name || member.name == nullptr) return &member;
    }
    return nullptr;
}

// Remembers `member` as the one `name` names; with every slot taken, it
// replaces the name at its own slot when `evict` says so.
inline void fn_remember_member(_StructBase& object, const char* name, std::any* member, bool evict = true) {
    _StructBase::FoundMember* slot = fn_found_slot(object, name);
    if (slot == nullptr && evict) slot = &object.found[fn_found_home(name)];
    if (slot != nullptr) *slot = {name, member};
}

// The member of `object` a written name (`size` bytes at `name`) names,
// remembered by the name's address; nullptr when it has none. The name at
// its own slot is found inline, any other way out of line.
__attribute__((noinline)) inline std::any* fn_find_written_member(_StructBase& object, const char* name, std::size_t size) {
    _StructBase::FoundMember* slot = fn_found_slot(object, name);
    if (slot != nullptr && slot->name == name) return slot->value;
    auto at = object.properties.find(std::string_view(name, size));
    if (at == object.properties.end()) return nullptr;
    fn_remember_member(object, name, &at->second);
    return &at->second;
}

__attribute__((always_inline)) inline std::any* fn_written_member(_StructBase& object, const char* name, std::size_t size) {
    const unsigned at = fn_found_home(name);
    const _StructBase::FoundMember& home = object.found[at];
    if (__builtin_expect(home.name == name, 1)) return home.value;
    const _StructBase::FoundMember& next = object.found[(at + 1) % _StructBase::kFound];
    if (next.name == name) return next.value;
    return fn_find_written_member(object, name, size);
}

// A time value owns its broken-down time, so making a new one never changes
// an old one. Made by fn_time_now(); read through fn_time_of().
using _KovuraiTime = std::shared_ptr<std::tm>;

// The diagnostics' reporter. Its catalogue (error_codes.h) stays with the
// runtime object: building the table costs every file that includes it.
#include "error_handler.h"

// A value of the wrong kind given to a built-in or a member: inside the
// language's try block the catch receives the text (the catalogue's message
// unless one is given); when nothing catches it, the program ends with the
// boxed report of its code at the line of the call.
struct KovuraiCodedError : std::runtime_error {
    std::string code;
    std::string file;
    int line;
    KovuraiCodedError(const std::string& code, std::string_view file, int line, const std::string& text)
        : std::runtime_error(text), code(code), file(file), line(line) {}
};

[[noreturn]] void fn_throw_coded(const std::string& code, std::string_view file, int line);
std::string fn_error_text(const std::exception& error);
[[noreturn]] void kovurai_uncaught_exception();

// The report of an error the program did not catch: its text, as a console
// program prints it, and whether it is a coded error's box.
struct _KovuraiReport {
    std::string text;
    bool boxed;
};
_KovuraiReport _KovuraiReportOfCaught();
void _KovuraiSendReport(const _KovuraiReport& report, bool ends);
void _KovuraiReportCaught();

// One stretch of a report's text in one console colour (a CSS colour, or
// empty for the default) and weight.
struct _KovuraiReportPiece {
    std::string text;
    std::string colour;
    bool bold = false;
};
std::vector<_KovuraiReportPiece> _KovuraiReportPieces(const std::string& text);

// ----- value_ops.cpp ---------------------------------------------------------
// What emitted code calls for every value it reads is inlined wherever it
// stands, with the kind tests inlined into it (g++ builds generated files
// at -O1, where it would call each out of line).
#define KOVURAI_ALWAYS_INLINE __attribute__((always_inline, flatten)) inline

// The source path the conversion errors name; defined by the generated file.
extern const char* const kovurai_program_file;

// The kinds of a value, told apart by their exact held type. The numbers
// are long long and int (both integers) and long double (decimal).
inline bool fn_is_integer(const std::any& v) {
    return std::any_cast<long long>(&v) != nullptr || std::any_cast<int>(&v) != nullptr;
}

inline bool fn_is_number(const std::any& v) {
    return fn_is_integer(v) || std::any_cast<long double>(&v) != nullptr;
}

// The value of an integer (a long long, or an int widened).
inline long long fn_integer_of(const std::any& v) {
    if (const long long* value = std::any_cast<long long>(&v)) return *value;
    return std::any_cast<int>(v);
}

// The value of a number as a decimal.
inline long double fn_decimal_of(const std::any& v) {
    if (const long double* value = std::any_cast<long double>(&v)) return *value;
    return static_cast<long double>(fn_integer_of(v));
}

inline bool fn_is_time(const std::any& v) {
    return v.type() == typeid(_KovuraiTime) || v.type() == typeid(std::tm*);
}

// The broken-down time a time value holds, or nullptr.
inline std::tm* fn_held_time(const std::any& v) {
    if (const _KovuraiTime* owned = std::any_cast<_KovuraiTime>(&v)) return owned->get();
    if (std::tm* const* borrowed = std::any_cast<std::tm*>(&v)) return *borrowed;
    return nullptr;
}

inline bool fn_is_text_like(const std::any& v) {
    return v.type() == typeid(std::string) || v.type() == typeid(_KovuraiChar) ||
           v.type() == typeid(char);
}

inline std::string fn_text_of(const std::any& v) {
    if (v.type() == typeid(_KovuraiChar)) return std::any_cast<const _KovuraiChar&>(v).val;
    if (v.type() == typeid(char)) return std::string(1, std::any_cast<char>(v));
    return std::any_cast<const std::string&>(v);
}

inline bool fn_is_function(const std::any& v) {
    return v.type() == typeid(std::function<std::any(std::any)>) ||
           v.type() == typeid(std::function<std::any(std::any, std::any)>) ||
           v.type() == typeid(std::function<std::any(std::any, std::any, std::any)>) ||
           v.type() == typeid(std::function<std::any()>);
}

// ----- the common kinds, told by one comparison ------------------------------
// A std::any keeps first the address of the function that manages what it
// holds, one function for each type and none for nothing, in both standard
// libraries the toolchain builds with. The fast paths tell the common kinds
// by comparing that word with the word of each kind, which the runtime
// reads from values of its own when the program starts: a failed
// std::any_cast asks the held value's manager for its type, a call. Where
// the words cannot be read that way (value_ops.cpp checks them), each word
// is one no value has, and the general forms decide every value.
struct KovuraiKinds {
    const void* integer;  // long long
    const void* decimal;  // long double
    const void* truth;    // bool
    const void* text;     // std::string
    const void* letter;   // _KovuraiChar
    const void* list;     // std::vector<std::any>
    const void* map;      // std::map<std::string, std::any>
    const void* small;    // int (integers of the runtime's own)
    const void* unbound;  // KovuraiUnbound (a new object's method, given as its site)
    bool trusted;         // false: no word is a value's
};
extern const KovuraiKinds kovurai_kinds;

KOVURAI_ALWAYS_INLINE const void* fn_kind_word(const std::any& v) {
    const void* word;
    std::memcpy(&word, static_cast<const void*>(&v), sizeof word);
    return word;
}

template <typename T> struct KovuraiKindOf;
template <> struct KovuraiKindOf<long long> { static constexpr const void* KovuraiKinds::*word = &KovuraiKinds::integer; };
template <> struct KovuraiKindOf<long double> { static constexpr const void* KovuraiKinds::*word = &KovuraiKinds::decimal; };
template <> struct KovuraiKindOf<bool> { static constexpr const void* KovuraiKinds::*word = &KovuraiKinds::truth; };
template <> struct KovuraiKindOf<std::string> { static constexpr const void* KovuraiKinds::*word = &KovuraiKinds::text; };
template <> struct KovuraiKindOf<_KovuraiChar> { static constexpr const void* KovuraiKinds::*word = &KovuraiKinds::letter; };
template <> struct KovuraiKindOf<std::vector<std::any>> {
    static constexpr const void* KovuraiKinds::*word = &KovuraiKinds::list;
};
template <> struct KovuraiKindOf<std::map<std::string, std::any>> {
    static constexpr const void* KovuraiKinds::*word = &KovuraiKinds::map;
};
template <> struct KovuraiKindOf<int> { static constexpr const void* KovuraiKinds::*word = &KovuraiKinds::small; };

// Where a std::any that holds a T keeps it. libstdc++ keeps a value of at
// most a pointer's size that moves without throwing right after the word,
// and any other on the heap, its address there; any other library is
// asked through std::any_cast.
template <typename T>
KOVURAI_ALWAYS_INLINE const T* fn_held_value(const std::any& v) {
#if defined(__GLIBCXX__)
    const char* storage = reinterpret_cast<const char*>(&v) + sizeof(void*);
    if constexpr (sizeof(T) <= sizeof(void*) && alignof(T) <= alignof(void*) &&
                  std::is_nothrow_move_constructible_v<T>) {
        return reinterpret_cast<const T*>(storage);
    } else {
        const void* at;
        std::memcpy(&at, storage, sizeof at);
        return static_cast<const T*>(at);
    }
#else
    return std::any_cast<T>(&v);
#endif
}

// The T a value holds, or nullptr: one comparison of its word.
template <typename T>
KOVURAI_ALWAYS_INLINE const T* fn_held(const std::any& v) {
    return fn_kind_word(v) == kovurai_kinds.*KovuraiKindOf<T>::word ? fn_held_value<T>(v) : nullptr;
}

template <typename T>
KOVURAI_ALWAYS_INLINE T* fn_held(std::any& v) {
    return const_cast<T*>(fn_held<T>(static_cast<const std::any&>(v)));
}

// The same where no general form stands behind: std::any_cast decides
// when the words cannot be trusted.
template <typename T>
inline const T* fn_exact(const std::any& v) {
    const T* held = fn_held<T>(v);
    return held != nullptr || kovurai_kinds.trusted ? held : std::any_cast<T>(&v);
}

template <typename T>
inline T* fn_exact(std::any& v) {
    return const_cast<T*>(fn_exact<T>(static_cast<const std::any&>(v)));
}

std::tm* fn_time_of(const std::any& v);
[[noreturn]] void fn_throw_division_by_zero();
[[noreturn]] void fn_throw_type_mismatch();
[[noreturn]] void fn_throw_overflow();

std::string fn_any_to_string(const std::any& val);
std::string fn_any_to_json(const std::any& val);
std::string என்னவகை_கண்டுபிடி(const std::any& மதிப்பு);
long double fn_get_double(const std::any& a);
// A decimal's text form: fixed notation with six places (2.5 gives 2.500000).
std::string fn_decimal_text(long double v);

// The six comparison operators; the runtime also reads them by symbol and
// by word (fn_compare_any with a text operator).
enum class KovuraiCompare { Equal, NotEqual, Greater, Less, GreaterEqual, LessEqual, Unknown };

// Two values of one type by an operator.
template <typename T>
inline bool fn_compared(const T& a, const T& b, KovuraiCompare kind) {
    switch (kind) {
        case KovuraiCompare::Equal: return a == b;
        case KovuraiCompare::NotEqual: return a != b;
        case KovuraiCompare::Greater: return a > b;
        case KovuraiCompare::Less: return a < b;
        case KovuraiCompare::GreaterEqual: return a >= b;
        case KovuraiCompare::LessEqual: return a <= b;
        case KovuraiCompare::Unknown: return false;
    }
    return false;
}

// The general comparison of two values of any kinds: numbers by value,
// texts and letters and truth values only (un)equal, anything else never.
bool fn_compare_values(const std::any& left, const std::any& right, KovuraiCompare kind);
// The same with the operator as its symbol or word ("==", "சமம்"), as the
// widgets pass it.
bool fn_compare_any(const std::any& left, const std::any& right, std::string_view op);

// The first and the last sizeof(Word) bytes of two texts of n bytes, n at
// least that many: together they cover every byte of a text at most twice
// as long.
template <typename Word>
KOVURAI_ALWAYS_INLINE bool fn_same_ends(const char* a, const char* b, std::size_t n) {
    Word x[4];
    std::memcpy(&x[0], a, sizeof(Word));
    std::memcpy(&x[1], b, sizeof(Word));
    std::memcpy(&x[2], a + n - sizeof(Word), sizeof(Word));
    std::memcpy(&x[3], b + n - sizeof(Word), sizeof(Word));
    return x[0] == x[1] && x[2] == x[3];
}

// Two texts are the same when their lengths are and then their bytes: a
// text of at most sixteen bytes (a letter, a word, a record's key) is
// compared a word at a time from both ends, without a call.
KOVURAI_ALWAYS_INLINE bool fn_same_text(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
    if (n >= 8) return fn_same_ends<std::uint64_t>(a.data(), b.data(), n);
    if (n >= 4) return fn_same_ends<std::uint32_t>(a.data(), b.data(), n);
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// A text written in the program, as emitted code gives it to an operation:
// u8"<text>"_kv. A zero byte written in it ends it, as it ends the value
// the text makes.
constexpr std::string_view operator""_kv(const char* text, std::size_t) { return std::string_view(text); }

// ----- values on their way ---------------------------------------------------
// What an operation gives, and what an element read gives where the value
// is only looked at before anything else runs: a number as itself, an
// element where its container holds it, a letter of a text as the place of
// its byte there, or any other value owned. None of them makes a std::any
// until one is asked for: as a `const std::any&` (it is made then, inside
// the temporary, and lasts as long as the temporary does, to the end of the
// statement that reads it) or kept, copied out of where it is held
// (fn_value). A letter of a text is one byte of it.
struct KovuraiTemp {
    enum class Kind : unsigned char { Integer, Decimal, Held, Letter, Owned };
    Kind kind;
    union {
        long long integer;
        long double decimal;
        const std::any* held;
        const char* letter;
    };
    mutable std::any value;  // Owned: the value; any other kind: made when asked for

    explicit KovuraiTemp(long long v) : kind(Kind::Integer), integer(v) {}
    explicit KovuraiTemp(long double v) : kind(Kind::Decimal), decimal(v) {}
    explicit KovuraiTemp(const std::any* v) : kind(Kind::Held), held(v) {}
    explicit KovuraiTemp(const char* byte) : kind(Kind::Letter), letter(byte) {}
    explicit KovuraiTemp(std::any&& v) : kind(Kind::Owned), integer(0), value(std::move(v)) {}
    KovuraiTemp(bool) = delete;
    KovuraiTemp(KovuraiTemp&&) = default;
    // Not copied: a std::any made of one would hold the temporary itself.
    KovuraiTemp(const KovuraiTemp&) = delete;
    KovuraiTemp& operator=(const KovuraiTemp&) = delete;

    // The value as a std::any: where it is held, or made here.
    operator const std::any&() const {
        if (kind == Kind::Held) return *held;
        if (kind != Kind::Owned && !value.has_value()) fn_make_value();
        return value;
    }

private:
    void fn_make_value() const;
};

// A value an operation gave, kept: a number or letter made a value of its
// own, an element copied out of its container.
std::any fn_value(KovuraiTemp&& t);
inline std::any fn_value(const std::any& v) { return v; }
inline std::any fn_value(std::any&& v) { return std::move(v); }

// A value taken out of the place a statement is about to store over, in
// place of a copy: `x = f(x)` and `a[i] = f(a[i])` where nothing can look
// at the place before the store (an element read where its container holds
// it; a number or letter as a value of its own).
//   fn_moved_out(<variable or element read>)
inline std::any fn_moved_out(std::any& v) { return std::move(v); }
std::any fn_moved_out(KovuraiTemp&& t);

// The general forms give their result as a value: a number is taken out of
// it again.
KovuraiTemp fn_temp_of(std::any&& v);

// What an operation reads of each operand. An operand is a value
// (std::any), a value on its way (KovuraiTemp), or what the program's C++
// holds as itself: a whole number (long long), a decimal (long double), a
// truth value (bool), a text written in the program (std::string_view) or
// made by a join (std::string). Two integers are told inline; every other
// pair goes to the general form out of line, as a KovuraiOperand each: the
// operand as it is or where it is held, nothing made for it.
KOVURAI_ALWAYS_INLINE const long long* fn_integer_in(const std::any& v) { return fn_held<long long>(v); }
KOVURAI_ALWAYS_INLINE const long long* fn_integer_in(const long long& v) { return &v; }
KOVURAI_ALWAYS_INLINE const long long* fn_integer_in(const KovuraiTemp& t) {
    if (t.kind == KovuraiTemp::Kind::Integer) return &t.integer;
    return t.kind == KovuraiTemp::Kind::Held ? fn_integer_in(*t.held) : nullptr;
}
template <typename Other>
KOVURAI_ALWAYS_INLINE const long long* fn_integer_in(const Other&) {
    return nullptr;
}

// A text a value holds (not a letter, nor bytes on their way), or nullptr.
KOVURAI_ALWAYS_INLINE const std::string* fn_text_in(const std::any& v) { return fn_held<std::string>(v); }
KOVURAI_ALWAYS_INLINE const std::string* fn_text_in(const KovuraiTemp& t) {
    if (t.kind == KovuraiTemp::Kind::Held) return fn_text_in(*t.held);
    return t.kind == KovuraiTemp::Kind::Owned ? fn_text_in(t.value) : nullptr;
}

// The bytes of a text or a letter a value holds, or a letter of a text on
// its way; false for anything else, which the general form decides.
KOVURAI_ALWAYS_INLINE bool fn_text_bytes_in(const std::any& v, std::string_view& bytes) {
    if (const std::string* text = fn_held<std::string>(v)) {
        bytes = *text;
        return true;
    }
    const _KovuraiChar* letter = fn_held<_KovuraiChar>(v);
    if (letter == nullptr) return false;
    bytes = letter->val;
    return true;
}
KOVURAI_ALWAYS_INLINE bool fn_text_bytes_in(const KovuraiTemp& t, std::string_view& bytes) {
    if (t.kind == KovuraiTemp::Kind::Letter) {
        bytes = std::string_view(t.letter, 1);
        return true;
    }
    if (t.kind == KovuraiTemp::Kind::Held) return fn_text_bytes_in(*t.held, bytes);
    return t.kind == KovuraiTemp::Kind::Owned && fn_text_bytes_in(t.value, bytes);
}

// A number as a decimal, for the other side of a decimal (two integers are
// told first): a decimal, or an integer widened; false for anything else.
KOVURAI_ALWAYS_INLINE bool fn_decimal_in(const std::any& v, long double& out) {
    const void* word = fn_kind_word(v);
    if (word == kovurai_kinds.decimal) {
        out = *fn_held_value<long double>(v);
        return true;
    }
    if (word != kovurai_kinds.integer) return false;
    out = static_cast<long double>(*fn_held_value<long long>(v));
    return true;
}
KOVURAI_ALWAYS_INLINE bool fn_decimal_in(const long double& v, long double& out) {
    out = v;
    return true;
}
KOVURAI_ALWAYS_INLINE bool fn_decimal_in(const long long& v, long double& out) {
    out = static_cast<long double>(v);
    return true;
}
KOVURAI_ALWAYS_INLINE bool fn_decimal_in(const KovuraiTemp& t, long double& out) {
    if (t.kind == KovuraiTemp::Kind::Decimal) {
        out = t.decimal;
        return true;
    }
    if (t.kind == KovuraiTemp::Kind::Integer) {
        out = static_cast<long double>(t.integer);
        return true;
    }
    return t.kind == KovuraiTemp::Kind::Held && fn_decimal_in(*t.held, out);
}
template <typename Other>
KOVURAI_ALWAYS_INLINE bool fn_decimal_in(const Other&, long double&) {
    return false;
}

// The decimal a value holds, or a value on its way: nullptr for anything
// else (an integer among them, whose arithmetic stays whole).
KOVURAI_ALWAYS_INLINE const long double* fn_decimal_only(const std::any& v) { return fn_held<long double>(v); }
KOVURAI_ALWAYS_INLINE const long double* fn_decimal_only(const KovuraiTemp& t) {
    if (t.kind == KovuraiTemp::Kind::Decimal) return &t.decimal;
    return t.kind == KovuraiTemp::Kind::Held ? fn_held<long double>(*t.held) : nullptr;
}
template <typename Other>
KOVURAI_ALWAYS_INLINE const long double* fn_decimal_only(const Other&) {
    return nullptr;
}

struct KovuraiOperand {
    enum class Kind : unsigned char { Integer, Decimal, Truth, Text, Value };
    Kind kind;
    union {
        long long integer;
        long double decimal;
        bool truth;
        struct {
            const char* data;
            std::size_t size;
        } text;
        const std::any* value;
    };
};

KOVURAI_ALWAYS_INLINE KovuraiOperand fn_operand(const std::any& v) {
    KovuraiOperand o;
    o.kind = KovuraiOperand::Kind::Value;
    o.value = &v;
    return o;
}
KOVURAI_ALWAYS_INLINE KovuraiOperand fn_operand(long long v) {
    KovuraiOperand o;
    o.kind = KovuraiOperand::Kind::Integer;
    o.integer = v;
    return o;
}
KOVURAI_ALWAYS_INLINE KovuraiOperand fn_operand(long double v) {
    KovuraiOperand o;
    o.kind = KovuraiOperand::Kind::Decimal;
    o.decimal = v;
    return o;
}
KOVURAI_ALWAYS_INLINE KovuraiOperand fn_operand(bool v) {
    KovuraiOperand o;
    o.kind = KovuraiOperand::Kind::Truth;
    o.truth = v;
    return o;
}
KOVURAI_ALWAYS_INLINE KovuraiOperand fn_operand(std::string_view v) {
    KovuraiOperand o;
    o.kind = KovuraiOperand::Kind::Text;
    o.text = {v.data(), v.size()};
    return o;
}
KOVURAI_ALWAYS_INLINE KovuraiOperand fn_operand(const std::string& v) { return fn_operand(std::string_view(v)); }
KOVURAI_ALWAYS_INLINE KovuraiOperand fn_operand(const KovuraiTemp& t) {
    switch (t.kind) {
        case KovuraiTemp::Kind::Integer: return fn_operand(t.integer);
        case KovuraiTemp::Kind::Decimal: return fn_operand(t.decimal);
        case KovuraiTemp::Kind::Held: return fn_operand(*t.held);
        case KovuraiTemp::Kind::Letter: return fn_operand(std::string_view(t.letter, 1));
        default: return fn_operand(t.value);
    }
}
// Anything else the program's C++ makes (a list or map written as it is,
// a letter, a function) as a value, which lasts to the end of the statement.
template <typename Other>
KOVURAI_ALWAYS_INLINE KovuraiOperand fn_operand(const Other& v, std::any&& made = std::any()) {
    made = v;
    return fn_operand(static_cast<const std::any&>(made));
}

// The value an operand stands for, made in `made` when it holds none.
const std::any& fn_any_of(const KovuraiOperand& operand, std::any& made);

inline long long fn_index(long long val) {
    return val;
}

inline long long fn_index(int val) {
    return val;
}

// A value as a whole number: an integer told inline, anything else by
// fn_index_of (a decimal clamped to a whole number, else the type mismatch).
long long fn_index_of(const std::any& val);
KOVURAI_ALWAYS_INLINE long long fn_index(const std::any& val) {
    if (const long long* integer = fn_held<long long>(val)) return *integer;
    return fn_index_of(val);
}

// A decimal written as it is (the bounds of a counting loop): as a value
// holding it, clamped to a whole number.
inline long long fn_index(long double val) {
    return fn_index(std::any(val));
}

// The bound of a counting loop worked out: an integer as it is, any other
// value as a value holding it.
KOVURAI_ALWAYS_INLINE long long fn_index(const KovuraiTemp& val) {
    if (const long long* integer = fn_integer_in(val)) return *integer;
    return fn_index(static_cast<const std::any&>(val));
}

// Sums, differences, products and negations of integers wrap around.
inline long long fn_int_add(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) + static_cast<unsigned long long>(b));
}

inline long long fn_int_sub(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) - static_cast<unsigned long long>(b));
}

inline long long fn_int_mul(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) * static_cast<unsigned long long>(b));
}

inline long long fn_int_neg(long long a) {
    return static_cast<long long>(0ULL - static_cast<unsigned long long>(a));
}

// A zero divisor throws the catchable division error, the smallest
// integer divided by -1 the catchable overflow error; a remainder by -1 is 0.
inline long long fn_int_div(long long a, long long b) {
    if (b == 0) fn_throw_division_by_zero();
    if (a == LLONG_MIN && b == -1) fn_throw_overflow();
    return a / b;
}

inline long long fn_int_mod(long long a, long long b) {
    if (b == 0) fn_throw_division_by_zero();
    if (b == -1) return 0;
    return a % b;
}

// A quotient and a remainder of decimals test the divisor first, as the
// general forms do.
inline long double fn_dec_div(long double a, long double b) {
    if (b == 0) fn_throw_division_by_zero();
    return a / b;
}

long double fn_dec_mod(long double a, long double b);

// The general arithmetic of two values of any kinds: two integers give an
// integer, any other two numbers a decimal; a sum of anything else joins
// the two text forms, every other operation on a non-number is the
// catchable type mismatch, and a zero divisor the division error, told
// before the kinds.
std::any fn_add_values(const std::any& left, const std::any& right);
std::any fn_sub_values(const std::any& left, const std::any& right);
std::any fn_mul_values(const std::any& left, const std::any& right);
std::any fn_div_any(const std::any& left, const std::any& right);
std::any fn_mod_any(const std::any& left, const std::any& right);
std::any fn_neg_any(const std::any& val);
long double fn_as_decimal(const std::any& val);

// ----- the operations the program writes ---------------------------------------
// One helper for each operator, over operands of any of the kinds above:
//   fn_add(<a>, <b>), fn_sub, fn_mul, fn_div, fn_mod, fn_neg(<a>)
//   fn_compare(<a>, <b>, KovuraiCompare::Less)
//   fn_truth(<a>), fn_not(<a>)
// What the C++ tells of the kinds is decided where the operation stands:
// two numbers written as they are are worked out there, and beside a whole
// number (or a decimal) written as it is, the other operand is tried as
// one inline. Any other pair is the general form's, out of line, which
// takes the operands where they are held and tells integers, decimals,
// texts, letters and truth values before the rest, without a value made
// for any: there is one for each pair of a value, a value on its way, a
// whole number and a decimal (KovuraiAdd::general ...), and one for the
// operands of any other kind (KovuraiAdd::operands). The result of
// arithmetic is a value on its way (a number as itself), so a chain of
// steps makes no std::any for each, and a store puts it into the value its
// target holds.
template <typename T>
inline constexpr bool kovurai_number = std::is_same_v<T, long long> || std::is_same_v<T, long double>;
template <typename T>
inline constexpr bool kovurai_general_operand =
    std::is_same_v<T, std::any> || std::is_same_v<T, KovuraiTemp> || kovurai_number<T>;

#define KOVURAI_OPERATION(Name, integer_step, decimal_step)                                    \
    struct Name {                                                                              \
        static long long integers(long long a, long long b) { return integer_step(a, b); }     \
        static long double decimals(long double a, long double b) { return decimal_step(a, b); } \
        template <typename A, typename B>                                                      \
        static KovuraiTemp general(const A& a, const B& b);                                    \
        static KovuraiTemp operands(const KovuraiOperand& a, const KovuraiOperand& b);         \
    };
inline long double fn_dec_add(long double a, long double b) { return a + b; }
inline long double fn_dec_sub(long double a, long double b) { return a - b; }
inline long double fn_dec_mul(long double a, long double b) { return a * b; }
KOVURAI_OPERATION(KovuraiAdd, fn_int_add, fn_dec_add)
KOVURAI_OPERATION(KovuraiSub, fn_int_sub, fn_dec_sub)
KOVURAI_OPERATION(KovuraiMul, fn_int_mul, fn_dec_mul)
KOVURAI_OPERATION(KovuraiDiv, fn_int_div, fn_dec_div)
KOVURAI_OPERATION(KovuraiMod, fn_int_mod, fn_dec_mod)
#undef KOVURAI_OPERATION

// Two operands whose kinds the C++ does not tell (values, values on their
// way), told inline when both are integers, the common pair of a program's
// arithmetic and comparisons; the general form tells any other pair (two
// decimals among them) after a call, as it tells these.
template <typename A, typename B>
KOVURAI_ALWAYS_INLINE bool fn_integers_in(const A& a, const B& b, long long& i, long long& j) {
    const long long* x = fn_integer_in(a);
    const long long* y = x ? fn_integer_in(b) : nullptr;
    if (y == nullptr) return false;
    i = *x;
    j = *y;
    return true;
}

// An operand as the general form is given it: a number the C++ holds as
// itself is copied, so that its own place is never seen by the call and a
// number written in the program stays a constant on the inline side (a
// remainder by 2147483648 a mask, not a division).
template <typename T>
KOVURAI_ALWAYS_INLINE const T& fn_general_operand(const T& v) {
    return v;
}
KOVURAI_ALWAYS_INLINE long long fn_general_operand(const long long& v) { return v; }
KOVURAI_ALWAYS_INLINE long double fn_general_operand(const long double& v) { return v; }

template <typename Operation, typename A, typename B>
KOVURAI_ALWAYS_INLINE KovuraiTemp fn_arithmetic(const A& a, const B& b) {
    if constexpr (std::is_same_v<A, long long> && std::is_same_v<B, long long>) {
        return KovuraiTemp(Operation::integers(a, b));
    } else if constexpr (kovurai_number<A> && kovurai_number<B>) {
        return KovuraiTemp(Operation::decimals(static_cast<long double>(a), static_cast<long double>(b)));
    } else {
        if constexpr (std::is_same_v<B, long long>) {
            if (const long long* i = fn_integer_in(a)) return KovuraiTemp(Operation::integers(*i, b));
        } else if constexpr (std::is_same_v<A, long long>) {
            if (const long long* j = fn_integer_in(b)) return KovuraiTemp(Operation::integers(a, *j));
        } else if constexpr (std::is_same_v<B, long double>) {
            long double x;
            if (fn_decimal_in(a, x)) return KovuraiTemp(Operation::decimals(x, b));
        } else if constexpr (std::is_same_v<A, long double>) {
            long double y;
            if (fn_decimal_in(b, y)) return KovuraiTemp(Operation::decimals(a, y));
        } else if constexpr (kovurai_general_operand<A> && kovurai_general_operand<B>) {
            long long i, j;
            if (fn_integers_in(a, b, i, j)) return KovuraiTemp(Operation::integers(i, j));
        }
        if constexpr (kovurai_general_operand<A> && kovurai_general_operand<B>)
            return Operation::general(fn_general_operand(a), fn_general_operand(b));
        else
            return Operation::operands(fn_operand(a), fn_operand(b));
    }
}

template <typename A, typename B>
KOVURAI_ALWAYS_INLINE KovuraiTemp fn_add(const A& a, const B& b) {
    return fn_arithmetic<KovuraiAdd>(a, b);
}

template <typename A, typename B>
KOVURAI_ALWAYS_INLINE KovuraiTemp fn_sub(const A& a, const B& b) {
    return fn_arithmetic<KovuraiSub>(a, b);
}

template <typename A, typename B>
KOVURAI_ALWAYS_INLINE KovuraiTemp fn_mul(const A& a, const B& b) {
    return fn_arithmetic<KovuraiMul>(a, b);
}

template <typename A, typename B>
KOVURAI_ALWAYS_INLINE KovuraiTemp fn_div(const A& a, const B& b) {
    return fn_arithmetic<KovuraiDiv>(a, b);
}

template <typename A, typename B>
KOVURAI_ALWAYS_INLINE KovuraiTemp fn_mod(const A& a, const B& b) {
    return fn_arithmetic<KovuraiMod>(a, b);
}

// The same operation where the program's earlier stores say an operand is
// a decimal (`x பெருக்கு x` after `x = 0.0`): two decimals are worked out
// inline (fn_decimals_in, two decimals held, as fn_integers_in tells two
// integers), any other pair as the helper above takes it. Emitted only
// there, so a program's integer arithmetic keeps its shorter code.
//   fn_decimals_first<KovuraiMul>(<a>, <b>)
template <typename A, typename B>
KOVURAI_ALWAYS_INLINE bool fn_decimals_in(const A& a, const B& b, long double& x, long double& y) {
    const long double* i = fn_decimal_only(a);
    const long double* j = i ? fn_decimal_only(b) : nullptr;
    if (j == nullptr) return false;
    x = *i;
    y = *j;
    return true;
}

template <typename Operation, typename A, typename B>
KOVURAI_ALWAYS_INLINE KovuraiTemp fn_decimals_first(const A& a, const B& b) {
    long double x, y;
    if (fn_decimals_in(a, b, x, y)) return KovuraiTemp(Operation::decimals(x, y));
    return fn_arithmetic<Operation>(a, b);
}

KovuraiTemp fn_neg_general(const KovuraiOperand& a);
template <typename A>
KOVURAI_ALWAYS_INLINE KovuraiTemp fn_neg(const A& a) {
    if constexpr (std::is_same_v<A, long long>) {
        return KovuraiTemp(fn_int_neg(a));
    } else if constexpr (std::is_same_v<A, long double>) {
        return KovuraiTemp(-a);
    } else {
        return fn_neg_general(fn_operand(a));
    }
}

// Two integers compare as they are; any other pair as the general form
// compares them: numbers as decimals (which hold every integer exactly),
// texts and letters by their bytes and truth values as themselves, both
// only (un)equal, anything else never.
template <typename A, typename B>
bool fn_compare_general(const A& a, const B& b, KovuraiCompare kind);
bool fn_compare_operands(const KovuraiOperand& a, const KovuraiOperand& b, KovuraiCompare kind);

// A text or letter beside a text written in the program, only (un)equal,
// either way round: told (the result in `result`) where the value holds one.
template <typename Value>
KOVURAI_ALWAYS_INLINE bool fn_told_beside_text(const Value& value, std::string_view written, KovuraiCompare kind,
                                               bool& result) {
    std::string_view bytes;
    if (!fn_text_bytes_in(value, bytes)) return false;
    result = (kind == KovuraiCompare::Equal || kind == KovuraiCompare::NotEqual) &&
             fn_same_text(bytes, written) == (kind == KovuraiCompare::Equal);
    return true;
}

template <typename A, typename B>
KOVURAI_ALWAYS_INLINE bool fn_compare(const A& a, const B& b, KovuraiCompare kind) {
    if constexpr (std::is_same_v<A, long long> && std::is_same_v<B, long long>) {
        return fn_compared(a, b, kind);
    } else if constexpr (kovurai_number<A> && kovurai_number<B>) {
        return fn_compared(static_cast<long double>(a), static_cast<long double>(b), kind);
    } else {
        if constexpr (std::is_same_v<B, long long>) {
            if (const long long* i = fn_integer_in(a)) return fn_compared(*i, b, kind);
        } else if constexpr (std::is_same_v<A, long long>) {
            if (const long long* j = fn_integer_in(b)) return fn_compared(a, *j, kind);
        } else if constexpr (std::is_same_v<B, long double>) {
            long double x;
            if (fn_decimal_in(a, x)) return fn_compared(x, b, kind);
        } else if constexpr (std::is_same_v<A, long double>) {
            long double y;
            if (fn_decimal_in(b, y)) return fn_compared(a, y, kind);
        } else if constexpr (std::is_same_v<B, std::string_view> &&
                             (std::is_same_v<A, std::any> || std::is_same_v<A, KovuraiTemp>)) {
            bool result;
            if (fn_told_beside_text(a, b, kind, result)) return result;
        } else if constexpr (std::is_same_v<A, std::string_view> &&
                             (std::is_same_v<B, std::any> || std::is_same_v<B, KovuraiTemp>)) {
            bool result;
            if (fn_told_beside_text(b, a, kind, result)) return result;
        } else if constexpr (kovurai_general_operand<A> && kovurai_general_operand<B>) {
            long long i, j;
            if (fn_integers_in(a, b, i, j)) return fn_compared(i, j, kind);
            // two texts or letters (a letter of a text on its way among them), only (un)equal
            std::string_view s, t;
            if (fn_text_bytes_in(a, s) && fn_text_bytes_in(b, t)) {
                if (kind != KovuraiCompare::Equal && kind != KovuraiCompare::NotEqual) return false;
                return fn_same_text(s, t) == (kind == KovuraiCompare::Equal);
            }
        }
        if constexpr (kovurai_general_operand<A> && kovurai_general_operand<B>)
            return fn_compare_general(fn_general_operand(a), fn_general_operand(b), kind);
        else
            return fn_compare_operands(fn_operand(a), fn_operand(b), kind);
    }
}

// The same comparison where the stores before it say an operand is a
// decimal: two decimals are compared inline, any other pair as above.
//   fn_compare_decimals_first(<a>, <b>, KovuraiCompare::Less)
template <typename A, typename B>
KOVURAI_ALWAYS_INLINE bool fn_compare_decimals_first(const A& a, const B& b, KovuraiCompare kind) {
    long double x, y;
    if (fn_decimals_in(a, b, x, y)) return fn_compared(x, y, kind);
    return fn_compare(a, b, kind);
}

// The truth of a condition of any kind (the opposite of the not operator):
// a truth value's own, told inline; any other value's is fn_truth_of's.
bool fn_truth_of(const std::any& condition);
std::any fn_logic_not(const std::any& val);
KOVURAI_ALWAYS_INLINE bool fn_truth(bool condition) { return condition; }
KOVURAI_ALWAYS_INLINE bool fn_truth(long long condition) { return condition != 0; }
KOVURAI_ALWAYS_INLINE bool fn_truth(long double condition) { return condition != 0; }
KOVURAI_ALWAYS_INLINE bool fn_truth(std::string_view condition) { return !condition.empty(); }
KOVURAI_ALWAYS_INLINE bool fn_truth(const std::string& condition) { return !condition.empty(); }
KOVURAI_ALWAYS_INLINE bool fn_truth(const std::any& condition) {
    if (const bool* truth = fn_held<bool>(condition)) return *truth;
    return fn_truth_of(condition);
}
KOVURAI_ALWAYS_INLINE bool fn_truth(const KovuraiTemp& condition) {
    switch (condition.kind) {
        case KovuraiTemp::Kind::Integer: return condition.integer != 0;
        case KovuraiTemp::Kind::Decimal: return condition.decimal != 0;
        case KovuraiTemp::Kind::Held: return fn_truth(*condition.held);
        case KovuraiTemp::Kind::Letter: return true;
        default: return fn_truth_of(condition.value);
    }
}
template <typename A>
KOVURAI_ALWAYS_INLINE bool fn_not(const A& a) {
    return !fn_truth(a);
}

// ----- literals ----------------------------------------------------------------
// A list or map literal whose items would be copied out of a braced list
// (a std::initializer_list holds its items as constants: a nested list or
// map would be copied whole, a text again) moves each item into its place:
//   fn_list_of({std::any(<a>), std::any(<b>)})
//   fn_map_of({"<key>", std::any(<a>), "<key>", std::any(<b>)})
// The items of a braced list are made in the order written, and so are
// these; a map keeps the first entry of a key, as the braced form does.
struct KovuraiListItems {
    std::vector<std::any> list;
    template <typename... Item>
    KovuraiListItems(Item&&... item) {
        list.reserve(sizeof...(Item));
        (list.emplace_back(std::forward<Item>(item)), ...);
    }
};

struct KovuraiMapEntries {
    std::map<std::string, std::any> map;
    template <typename... Entry>
    KovuraiMapEntries(Entry&&... entry) {
        fn_add(std::forward<Entry>(entry)...);
    }

private:
    void fn_add() {}
    template <typename... Rest>
    void fn_add(const char* key, std::any&& value, Rest&&... rest) {
        // keys written in their order go at the end, as the braced form
        // puts them, without a search
        if (map.empty() || map.rbegin()->first < key)
            map.emplace_hint(map.end(), key, std::move(value));
        else
            map.emplace(key, std::move(value));
        fn_add(std::forward<Rest>(rest)...);
    }
};

inline std::vector<std::any> fn_list_of(KovuraiListItems&& items) { return std::move(items.list); }
inline std::map<std::string, std::any> fn_map_of(KovuraiMapEntries&& entries) { return std::move(entries.map); }

// ----- stores ------------------------------------------------------------------
// Every assignment and element write stores its value through the place it
// goes to, which the value is worked out before (as the assignment it is
// written as orders them on every compiler):
//   fn_place(<variable>) = <value>
//   fn_place(fn_index_ref(<container>, <key>, "<path>", <line>)) = <value>
// A number, a truth value, a text, a letter or another variable's value of
// one of those kinds goes into the value the place holds when that is of
// the same kind, so no new std::any is made for it; an element is copied
// from where it is held, a letter of a text made from its byte; a record
// of numbers, truth values and texts over one of the same keys and kinds
// value by value (fn_store_flat_record), a list of such records, numbers,
// truth values and texts over another item by item (fn_store_flat_list);
// a number or truth value a call gives into the one the target holds
// (fn_store_moved); anything else is moved or copied in whole. A value read out of the place
// itself is made whole before the place lets go of what it held.
void fn_store_copy(std::any& target, const std::any& value);
bool fn_store_flat_record(std::any& target, const std::any& value);
bool fn_store_flat_list(std::any& target, const std::any& value);
void fn_store_other(std::any& target, KovuraiTemp&& value);
void fn_store_moved(std::any& target, std::any&& value);

// A text stored into a value, moved into the text it holds when it holds one.
__attribute__((flatten)) inline void fn_store_text(std::any& target, std::string&& text) {
    if (std::string* held = fn_held<std::string>(target))
        *held = std::move(text);
    else
        target = std::move(text);
}

// A number or truth value stored where the target holds one of its kind,
// else (fn_store_new) in a value of its own.
void fn_store_new(std::any& target, long long value);
void fn_store_new(std::any& target, long double value);
void fn_store_new(std::any& target, bool value);
template <typename T>
KOVURAI_ALWAYS_INLINE void fn_store_scalar(std::any& target, T value) {
    if (T* held = fn_held<T>(target))
        *held = value;
    else
        fn_store_new(target, value);
}

// A decimal on its way stored where the target holds a decimal: put into
// it, told here (true), where a member store tells it once for every
// member; any other pair is left to the store.
KOVURAI_ALWAYS_INLINE bool fn_stored_decimal(std::any& target, const KovuraiTemp& value) {
    long double* held = value.kind == KovuraiTemp::Kind::Decimal ? fn_held<long double>(target) : nullptr;
    if (held == nullptr) return false;
    *held = value.decimal;
    return true;
}

struct KovuraiPlace {
    std::any& at;

    KOVURAI_ALWAYS_INLINE std::any& operator=(KovuraiTemp&& value) {
        long long* held = value.kind == KovuraiTemp::Kind::Integer ? fn_held<long long>(at) : nullptr;
        if (held != nullptr)
            *held = value.integer;
        else
            fn_store_other(at, std::move(value));
        return at;
    }
    std::any& operator=(const std::any& value) {
        fn_store_copy(at, value);
        return at;
    }
    std::any& operator=(std::any& value) {
        fn_store_copy(at, value);
        return at;
    }
    std::any& operator=(std::any&& value) {
        fn_store_moved(at, std::move(value));
        return at;
    }
    KOVURAI_ALWAYS_INLINE std::any& operator=(long long value) {
        fn_store_scalar(at, value);
        return at;
    }
    KOVURAI_ALWAYS_INLINE std::any& operator=(long double value) {
        fn_store_scalar(at, value);
        return at;
    }
    KOVURAI_ALWAYS_INLINE std::any& operator=(bool value) {
        fn_store_scalar(at, value);
        return at;
    }
    std::any& operator=(std::string&& value) {
        fn_store_text(at, std::move(value));
        return at;
    }
    // Lists, maps, letters, functions and objects written as they are.
    template <typename T>
    std::any& operator=(T&& value) {
        at = std::forward<T>(value);
        return at;
    }
};

KOVURAI_ALWAYS_INLINE KovuraiPlace fn_place(std::any& at) { return KovuraiPlace{at}; }

// ----- modules and conversion ----------------------------------------------------
std::string fn_resolve_module_path(const std::string& module_name);
std::any fn_cast_to_number(const std::any& val, int line_num);

// ----- text_ops.cpp ----------------------------------------------------------
// A join of any number of parts made at once: each part's text where it is
// held (fn_text_part; a value that holds no text is given its text form in
// `made`, which lasts to the end of the statement), the parts taken left to
// right as the braced list orders them on every compiler. Emitted as
//   fn_joined({fn_text_part(<a>), u8"-"_kv, fn_text_part(<b>)}, "<path>", <line>)
// A part that a later part could change is read as a copy of its own,
// fn_text_part(std::any(<a>)). A text too long for the memory left is the
// boxed out-of-memory report at the join's line.
std::string_view fn_text_part(const std::any& value, std::string&& made = std::string());
std::string_view fn_text_part(const KovuraiTemp& value, std::string&& made = std::string());
inline std::string_view fn_text_part(std::string_view text, std::string&& = std::string()) { return text; }
inline std::string_view fn_text_part(const std::string& text, std::string&& = std::string()) { return text; }
inline std::string_view fn_text_part(long long value, std::string&& made = std::string()) {
    made = std::to_string(value);
    return made;
}
inline std::string_view fn_text_part(long double value, std::string&& made = std::string()) {
    made = fn_decimal_text(value);
    return made;
}
inline std::string_view fn_text_part(bool value, std::string&& = std::string()) {
    return value ? std::string_view(u8"மெய்") : std::string_view(u8"பொய்");
}
std::string fn_joined(std::initializer_list<std::string_view> parts, std::string_view file, int line);
// `t = t இணை a இணை b ...`, when no part can change t: the later parts
// appended to the text t holds, in place (a value that holds no text is
// given its text form first). A part read out of t itself is joined apart
// first, since t's room may move. Emitted as
//   fn_append(<variable>, {fn_text_part(<a>), ...}, "<path>", <line>)
void fn_append(std::any& target, std::initializer_list<std::string_view> parts, std::string_view file, int line);
// `t = t இணை x` of one part that is not a text written in the program:
// the part given as it is, so a letter (`t = t இணை s[i]`) is pushed onto
// the text t holds with nothing made for it; any other part is appended
// as the braced form appends it. Emitted as
//   fn_append(<variable>, <x>, "<path>", <line>)
void fn_append(std::any& target, const KovuraiTemp& part, std::string_view file, int line);
template <typename Part>
KOVURAI_ALWAYS_INLINE void fn_append(std::any& target, const Part& part, std::string_view file, int line) {
    fn_append(target, {fn_text_part(part)}, file, line);
}
// The text of `first` joined with the parts after it.
std::string fn_joined_after(const KovuraiTemp& first, std::initializer_list<std::string_view> parts,
                            std::string_view file, int line);

// A print statement writes its parts to standard output one after another,
// each worked out and written before the next (a comma expression runs them
// in order), then the line's end (on a terminal it is shown at once; on a
// pipe or a file a line ending within 20 ms of the last flush waits in
// stdio's buffer for the next, text_ops.cpp):
//   (fn_print(<a>), fn_print(u8", "_kv), fn_print(<b>), fn_print_line())
// A text is written from where it is held, anything else as its text form.
void fn_print(const std::any& value);
void fn_print(const KovuraiTemp& value);
void fn_print(std::string_view text);
void fn_print(long long value);
void fn_print(long double value);
void fn_print(bool value);
inline void fn_print(const std::string& text) { fn_print(std::string_view(text)); }
template <typename Other>
void fn_print(const Other& value) {
    fn_print(static_cast<const std::any&>(std::any(value)));
}
void fn_print_line();

// ----- animation.cpp ---------------------------------------------------------
float lerp(float start, float target, float progress);
float easeLinear(float t);
float easeInQuad(float t);
float easeOutQuad(float t);
float easeInOutQuad(float t);
float easeInCubic(float t);
float easeOutCubic(float t);
float easeInOutCubic(float t);

struct AnimationState {
    double startTime = 0.0;        // seconds
    bool isRunning = false;
    float currentProgress = 0.0f;  // 0 to 1
    bool hasTriggered = false;     // the node has been in view once
};

extern std::map<unsigned long long, AnimationState> g_animationStates;  // by node number

std::function<float(float)> பெறு_அசைவூட்ட_வளைவு(const std::string& curveName);
std::function<float(float)> getEasingFunction(const std::string& curveName);
float _KovuraiProgressStep(float durationMs);
void updateAnimationProgress(unsigned long long nodeId, float duration);
float applyAnimation(unsigned long long nodeId, float duration, const std::string& curve, float startValue,
                     float targetValue);
float updateProgress(unsigned long long id, std::string condition, bool active, float y, float winH,
                     float durationMs);
float getCurveValue(std::string name, float t);

// ----- builtins.cpp ----------------------------------------------------------
const std::string& fn_text_arg(const std::any& value, std::string_view file, int line);
inline const std::string& fn_text_arg(const std::string& text, std::string_view, int) { return text; }
long double fn_number_arg(const std::any& value, std::string_view file, int line);
// The same for a number the C++ holds as itself or a value on its way,
// no value made for it; any other operand as a value.
template <typename A>
long double fn_number_arg(const A& a, std::string_view file, int line) {
    if constexpr (std::is_same_v<A, long long> || std::is_same_v<A, long double>) {
        return static_cast<long double>(a);
    } else if constexpr (std::is_same_v<A, KovuraiTemp>) {
        if (a.kind == KovuraiTemp::Kind::Integer) return static_cast<long double>(a.integer);
        if (a.kind == KovuraiTemp::Kind::Decimal) return a.decimal;
        return fn_number_arg(static_cast<const std::any&>(a), file, line);
    } else {
        return fn_number_arg(std::any(a), file, line);
    }
}
std::tm* fn_time_arg(const std::any& value, std::string_view file, int line);

// The absolute value of a number as itself, no value made for it: an
// integer's (the smallest wraps, as its negation does), a decimal's;
// anything else is fn_number_arg's fault. Emitted as
//   fn_absolute(<value>, "<path>", <line>)
inline long long fn_absolute_integer(long long n) { return n < 0 ? fn_int_neg(n) : n; }
template <typename A>
KovuraiTemp fn_absolute(const A& a, std::string_view file, int line) {
    if constexpr (std::is_same_v<A, long long>) {
        return KovuraiTemp(fn_absolute_integer(a));
    } else if constexpr (std::is_same_v<A, long double>) {
        return KovuraiTemp(std::fabs(a));
    } else if constexpr (std::is_same_v<A, std::any> || std::is_same_v<A, KovuraiTemp>) {
        if (const long long* integer = fn_integer_in(a)) return KovuraiTemp(fn_absolute_integer(*integer));
        long double decimal;
        if (fn_decimal_in(a, decimal)) return KovuraiTemp(std::fabs(decimal));
        const std::any& value = a;
        if (fn_is_integer(value)) return KovuraiTemp(fn_absolute_integer(fn_integer_of(value)));
        return KovuraiTemp(std::fabs(fn_number_arg(value, file, line)));
    } else {
        const std::any value(a);
        return fn_absolute(value, file, line);
    }
}
std::any& fn_global_ref(const std::string& name, std::string_view file, int line);

std::any fn_list_append(std::any& target, std::any item, std::string_view file, int line);
std::any fn_list_append(std::any&& target, std::any item, std::string_view file, int line);
// An item read where it is held (a variable, an element, a member), copied
// once into the list. Emitted as
//   fn_list_append_copy(<place or value>, <item's view>, "<path>", <line>)
std::any fn_list_append_copy(std::any& target, const std::any& item, std::string_view file, int line);
std::any fn_list_append_copy(std::any&& target, const std::any& item, std::string_view file, int line);
std::any fn_list_append_copy(std::any& target, KovuraiTemp&& item, std::string_view file, int line);
std::any fn_list_append_copy(std::any&& target, KovuraiTemp&& item, std::string_view file, int line);

std::any fn_கோப்பு_எழுது(std::string path, std::string content, std::string file, int line);
std::any fn_கோப்பு_படி(std::string path, std::string file, int line);
std::any fn_கோப்பு_சேர்(std::string path, std::string content, std::string file, int line);
std::any fn_கோப்பு_அழி(std::string path);
std::any fn_கோப்பு_உள்ளதா(std::string path);

std::any fn_பிளவு(std::string_view s, std::string_view delim);
std::any fn_பதில்(std::string_view s, std::string_view find, std::string_view replace);
std::any fn_பெரியஎ(std::string_view s);
std::any fn_சிறியஎ(std::string_view s);
std::any fn_சுத்தம்(std::string_view s);

std::any fn_time_now();
std::string fn_நேரம்_உருவாக்கு(std::tm* t, const char* format);
std::string fn_தேதி(std::tm* t);
std::string fn_நேரம்(std::tm* t);
std::string fn_முழுவதும்(std::tm* t);

std::any fn_உள்ளீடு(std::string prompt = "");
long long fn_நீளம்(const std::any& val);

std::any fn_எடு(const std::any& obj, const std::any& key, std::string_view file, int line);

// An element read: an item of a list by a whole number, a value of a map by
// a text (or a letter, the text of one letter), a letter of a text by a
// whole number (its byte where the text holds it; outside the text the
// empty text), as a value on its way: only looked at (the container of
// another read, an operand, a condition, a printed or joined part, the
// argument of a built-in that only looks) it is read where it is held, and
// kept (assigned, passed, stored) it is copied out, fn_value(...). A key is
// a whole number (a long long, or any value holding one), a text the
// generated file holds for a text written as the key (`_kv_key_<n>`, made
// once: a map is found by it without a text made for each read) or any
// value. A list's item and a text's letter by a whole number are found
// inline; anything else is fn_element_by's, which reports every fault.
// Emitted as
//   fn_element(fn_element(<grid>, <i>, "<path>", <line>), <j>, "<path>", <line>)
//   fn_element(<record>, _kv_key_1, "<path>", <line>)
KovuraiTemp fn_element_by(const std::any& obj, const KovuraiOperand& key, std::string_view file, int line);
KovuraiTemp fn_element(const std::any& obj, const std::string& key, std::string_view file, int line);
KovuraiTemp fn_element(const std::any& obj, std::string&& key, std::string_view file, int line);

template <typename Key>
KOVURAI_ALWAYS_INLINE KovuraiTemp fn_element(const std::any& obj, const Key& key, std::string_view file, int line) {
    if (const long long* index = fn_integer_in(key)) {
        const void* word = fn_kind_word(obj);
        if (word == kovurai_kinds.list) {
            const std::vector<std::any>& list = *fn_held_value<std::vector<std::any>>(obj);
            if (*index >= 0 && *index < static_cast<long long>(list.size()))
                return KovuraiTemp(&list[static_cast<std::size_t>(*index)]);
        } else if (word == kovurai_kinds.text) {
            const std::string& text = *fn_held_value<std::string>(obj);
            if (*index >= 0 && *index < static_cast<long long>(text.size()))
                return KovuraiTemp(text.data() + *index);
        }
    }
    return fn_element_by(obj, fn_operand(key), file, line);
}

// An element of an element (g[i][j]).
template <typename Key>
KOVURAI_ALWAYS_INLINE KovuraiTemp fn_element(const KovuraiTemp& obj, const Key& key, std::string_view file,
                                             int line) {
    return fn_element(static_cast<const std::any&>(obj), key, file, line);
}

// The element an element write stores into (a map's value is made, empty,
// when the map lacks its key, and a key that is not a text is taken by its
// text form; a list's item must be there), with keys of the same kinds.
// An item of a list by a whole number is found inline. Emitted as
//   fn_place(fn_index_ref(fn_index_ref(<grid>, <i>, "<path>", <line>), <j>, "<path>", <line>)) = <value>
std::any& fn_index_ref_by(std::any& obj, const KovuraiOperand& key, std::string_view file, int line);
std::any& fn_index_ref(std::any& obj, const std::string& key, std::string_view file = "", int line = 0);
std::any& fn_index_ref(std::any& obj, std::string&& key, std::string_view file = "", int line = 0);

template <typename Key>
KOVURAI_ALWAYS_INLINE std::any& fn_index_ref(std::any& obj, const Key& key, std::string_view file = "", int line = 0) {
    if (const long long* index = fn_integer_in(key))
        if (std::vector<std::any>* list = fn_held<std::vector<std::any>>(obj))
            if (*index >= 0 && *index < static_cast<long long>(list->size()))
                return (*list)[static_cast<std::size_t>(*index)];
    return fn_index_ref_by(obj, fn_operand(key), file, line);
}

// The same in a value that is only a temporary (a call's list): the element
// comes back as a copy, and what is written to it is gone with it.
template <typename Key>
std::any fn_index_ref(std::any&& obj, const Key& key, std::string_view file = "", int line = 0) {
    std::any target = std::move(obj);
    return fn_index_ref(target, key, file, line);
}

inline KovuraiPlace fn_place(std::any&& at) { return KovuraiPlace{at}; }

// A variable given an element of its own value, `x = x[k]` (a tree walked
// down, the next link of a chain): the element is moved out of the old
// value, which the store lets go of, where a copy would copy all it holds.
// Any other part (a letter of a text, a value made for the read) is stored
// as every value is. Emitted as
//   fn_take_part(<variable>, <element read where it is held>)
inline std::any& fn_take_part(std::any& target, KovuraiTemp&& part) {
    if (part.kind != KovuraiTemp::Kind::Held) return KovuraiPlace{target} = std::move(part);
    std::any taken = std::move(*const_cast<std::any*>(part.held));  // held inside the target, which is not const
    target = std::move(taken);
    return target;
}
template <typename Part>
std::any& fn_take_part(std::any& target, Part&& part) {
    return KovuraiPlace{target} = std::forward<Part>(part);
}

// A variable of a function's own that only reads what it is given, at a
// place nothing changes while the function runs (a parameter or a program
// variable the function writes in no way, or an element of one), or at a
// value of its own: `node = tree`, `node = node["left"]`, `row = grid[i]`
// read the value where it is held, nothing copied. Read as *at. Emitted as
//   KovuraiCursor _kv_cur_<name>;
//   fn_cursor_at(_kv_cur_<name>, <variable>)
//   fn_cursor_element(_kv_cur_<name>, <container where it is held>, <key>, "<path>", <line>)
//   fn_cursor_own(_kv_cur_<name>, <value>)
struct KovuraiCursor {
    std::any own;
    const std::any* at = &own;
    KovuraiCursor() = default;
    KovuraiCursor(const KovuraiCursor&) = delete;
    KovuraiCursor& operator=(const KovuraiCursor&) = delete;
};
inline void fn_cursor_at(KovuraiCursor& cursor, const std::any& place) { cursor.at = &place; }
// A value of its own is stored as an assignment stores it (a number into
// the one its own value holds, nothing made); it is made in full before
// the old value goes, and never lies in it.
template <typename Value>
void fn_cursor_own(KovuraiCursor& cursor, Value&& value) {
    KovuraiPlace{cursor.own} = std::forward<Value>(value);
    cursor.at = &cursor.own;
}
// An element held where its container is held points the cursor there; a
// letter of a text, or any value an element read makes, is its own.
template <typename Key>
void fn_cursor_element(KovuraiCursor& cursor, const std::any& container, const Key& key, std::string_view file, int line) {
    KovuraiTemp element = fn_element(container, key, file, line);
    if (element.kind == KovuraiTemp::Kind::Held)
        cursor.at = element.held;
    else
        fn_cursor_own(cursor, std::move(element));
}
// The container itself an element read: held where a steady place holds
// it, or a value made for the read, whose elements go with it.
template <typename Key>
void fn_cursor_element(KovuraiCursor& cursor, const KovuraiTemp& container, const Key& key, std::string_view file,
                       int line) {
    if (container.kind == KovuraiTemp::Kind::Held)
        fn_cursor_element(cursor, *container.held, key, file, line);
    else
        fn_cursor_own(cursor, fn_element(container, key, file, line));
}
// What a function returns of a cursor: its own value handed over, or a
// copy of the place it reads.
inline std::any fn_cursor_given(KovuraiCursor& cursor) {
    return cursor.at == &cursor.own ? std::move(cursor.own) : *cursor.at;
}

// Two places swapped where they are held, `t = P`, `P = Q`, `Q = t`: each
// place found by reading the elements it lies in (their faults as the
// reads report them), or none where a level is not held in a list or map
// (the three statements then run as written). Emitted as
//   const std::any* _kv_swap_a = fn_swap_place(&<variable>, <key>, "<path>", <line>);
//   const std::any* _kv_swap_b = ...;
//   if (fn_swap_held(_kv_swap_a, _kv_swap_b)) { ... } else { <the statements> }
template <typename Key>
const std::any* fn_swap_place(const std::any* container, const Key& key, std::string_view file, int line) {
    if (!container) return nullptr;
    KovuraiTemp element = fn_element(*container, key, file, line);
    return element.kind == KovuraiTemp::Kind::Held ? element.held : nullptr;
}
inline bool fn_swap_held(const std::any* a, const std::any* b) {
    if (!a || !b) return false;
    if (a != b) const_cast<std::any*>(a)->swap(*const_cast<std::any*>(b));  // places of variables the program holds
    return true;
}

// An element of a list or map stored over another of the same container,
// `x[a] = x[b]`: the element read first (its faults first), then the target
// found by the key `to` gives, then copied as fn_store_record copies (a
// record over one of the same keys keeps the target's room). Two elements
// of one container are never one inside the other. Emitted as
//   fn_store_sibling(<x>, <b>, [&] { return <a>; }, "<path>", <line>)
void fn_store_record(std::any& target, const std::any& value);
template <typename FromKey, typename TargetKey>
std::any& fn_store_sibling(std::any& container, const FromKey& from, TargetKey to, std::string_view file, int line) {
    KovuraiTemp value = fn_element(container, from, file, line);
    std::any& target = fn_index_ref(container, to(), file, line);
    fn_store_record(target, value);
    return target;
}

// An element grown by a join that starts with it, `x[k] = x[k] இணை a இணை b
// ...`, where no later part can change x or k: the element read first (its
// faults first, as the written order has them), then the later parts, then
// appended to where the list or map holds it, as fn_append appends to a
// variable. An element that is not held there (a letter of a text) is
// joined and stored as the written form stores it. Emitted as
//   fn_element_join(<x>, <k>, "<path>", <line>)({fn_text_part(<a>), ...}, "<path>", <line>)
// the call's object worked out before its arguments on every compiler.
template <typename Key>
struct KovuraiElementJoin {
    std::any& container;
    const Key& key;
    KovuraiTemp element;

    std::any& operator()(std::initializer_list<std::string_view> parts, std::string_view file, int line) {
        if (element.kind == KovuraiTemp::Kind::Held) {
            std::any& held = const_cast<std::any&>(*element.held);  // an element of the container given
            fn_append(held, parts, file, line);
            return held;
        }
        std::string text = fn_joined_after(element, parts, file, line);
        return fn_place(fn_index_ref(container, key, file, line)) = std::move(text);
    }
};

template <typename Key>
KOVURAI_ALWAYS_INLINE KovuraiElementJoin<Key> fn_element_join(std::any& container, const Key& key,
                                                             std::string_view file, int line) {
    return {container, key, fn_element(container, key, file, line)};
}

// The entry after `at` in a map's order, found inline where the library's
// tree nodes can be walked (libstdc++: a node's right subtree's first
// node, else the first parent reached from a left child; the end after the
// last), else by the library's increment, a call.
template <typename Iterator>
KOVURAI_ALWAYS_INLINE Iterator fn_next_entry(Iterator at) {
#if defined(__GLIBCXX__)
    using Node = std::_Rb_tree_node_base;
    Node* x = const_cast<Node*>(at._M_node);
    if (x->_M_right != nullptr) {
        x = x->_M_right;
        while (x->_M_left != nullptr) x = x->_M_left;
    } else {
        Node* up = x->_M_parent;
        while (x == up->_M_right) {
            x = up;
            up = up->_M_parent;
        }
        if (x->_M_right != up) x = up;
    }
    return Iterator(x);
#else
    return ++at;
#endif
}

// ----- for-each loops ----------------------------------------------------------
// A for-each loop walks the items of a list or the keys of a map (each a
// text), in order; anything else is report ஒவெ-313 at the loop's line.
// Given a value it owns (a copy made when the loop starts, as a loop whose
// body may change the container walks), it moves each item out of it;
// given a container where it is held (a variable nothing in the loop can
// change, or an element of one), it walks it there, and an item is copied
// only for a loop that writes its variable. A map's key is shown as a text
// without a copy where the library allows (fn_store_key). Emitted as
//   for (KovuraiEach _each(std::any(<container>), "<path>", <line>); _each.next();) {
//       std::any <name> = _each.take();
//   for (KovuraiEach _each(<variable>, "<path>", <line>); _each.next();) {
//       const std::any& <name> = _each.item();
//   for (KovuraiEach _each(fn_element(<variable>, <key>, "<path>", <line>), "<path>", <line>); ...
// The entry a for-each over a map is at while the loop's variable shows
// that entry's own key: a read of that map by that very key (`m[k]` in a
// loop over m by k) is the entry, nothing searched (map_entries.cpp). A
// loop that lends its map's keys walks a map nothing changes while it runs.
struct KovuraiLentKey {
    const std::string* key = nullptr;
    const void* map = nullptr;
    const void* entry = nullptr;
};
extern thread_local KovuraiLentKey kovurai_lent_key;

class KovuraiEach {
public:
    KovuraiEach(const std::any& container, std::string_view file, int line);
    KovuraiEach(std::any&& container, std::string_view file, int line);
    // An element read: walked where its container holds it, or owned when
    // the read made it.
    KovuraiEach(KovuraiTemp&& element, std::string_view file, int line);
    KovuraiEach(const KovuraiEach&) = delete;
    KovuraiEach& operator=(const KovuraiEach&) = delete;
    ~KovuraiEach() {
        if (!lent_) return;
        std::memset(static_cast<void*>(&keyText_), 0, sizeof keyText_);  // forgotten, not let go of
        if (kovurai_lent_key.map == map_) kovurai_lent_key = KovuraiLentKey{};
    }

    bool next() {
        if (list_ != nullptr) return ++at_ < list_->size();
        key_ = started_ ? fn_next_entry(key_) : map_->begin();
        started_ = true;
        if (key_ == map_->end()) return false;
        fn_store_key();
        return true;
    }
    const std::any& item() const { return list_ != nullptr ? (*list_)[at_] : keyText_; }
    std::any take() {
        if (list_ != nullptr && own_.has_value()) return std::move(const_cast<std::any&>((*list_)[at_]));
        return item();
    }

private:
    void fn_start(std::string_view file, int line);
    // The key of the entry reached, as a text (see builtins.cpp): where the
    // library allows, the entry's own string shown without a copy.
    void fn_store_key() {
#if defined(__GLIBCXX__)
        if (kovurai_kinds.trusted) {
            const std::string* key = &key_->first;
            std::memcpy(static_cast<void*>(&keyText_), static_cast<const void*>(&kovurai_kinds.text), sizeof(void*));
            std::memcpy(reinterpret_cast<char*>(&keyText_) + sizeof(void*), static_cast<const void*>(&key),
                        sizeof key);
            lent_ = true;
            kovurai_lent_key = KovuraiLentKey{key, map_, key_._M_node};
            return;
        }
#endif
        fn_copy_key();
    }
    void fn_copy_key();

    std::any own_;  // the copy walked, when the loop walks one of its own
    const std::any* walked_;
    const std::vector<std::any>* list_ = nullptr;
    const std::map<std::string, std::any>* map_ = nullptr;
    std::size_t at_ = static_cast<std::size_t>(-1);
    std::map<std::string, std::any>::const_iterator key_;
    bool started_ = false;
    std::any keyText_;  // the key walked, as a text
    bool lent_ = false;  // keyText_ shows the map's own key (fn_store_key)
};

std::any fn_get_property(const std::shared_ptr<_StructBase>& obj, std::string_view prop, std::string_view file,
                         int line);
// The member itself, read as fn_element reads an element.
const std::any& fn_property(const std::shared_ptr<_StructBase>& obj, std::string_view prop, std::string_view file,
                            int line);

// The same for a name written in the program (what emitted code gives),
// found where the object remembers it (fn_written_member).
// A member read as a value, a method given as its site bound to the object
// first (defined with the method closures below).
KOVURAI_ALWAYS_INLINE std::any& fn_bound_member(const std::shared_ptr<_StructBase>& object, std::any& member);

// The member as a place written through (an element of it stored, an
// item appended to it, a part taken out of it), found as a read finds it:
// a null object is report ஒவெ-313 and a missing member ஒவெ-324, at the
// line. Emitted as
//   fn_member_place(fn_object_of(<object>), "<member>", "<path>", <line>)
template <std::size_t N>
std::any& fn_member_place(const std::shared_ptr<_StructBase>& obj, const char (&prop)[N], std::string_view file,
                          int line) {
    if (!obj) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    std::any* value = fn_written_member(*obj, prop, N - 1);
    if (value == nullptr) kovurai_runtime_error("ஒவெ-324", std::string(file), line);
    return fn_bound_member(obj, *value);
}

template <std::size_t N>
const std::any& fn_property(const std::shared_ptr<_StructBase>& obj, const char (&prop)[N], std::string_view file,
                            int line) {
    return fn_member_place(obj, prop, file, line);
}

template <std::size_t N>
std::any fn_get_property(const std::shared_ptr<_StructBase>& obj, const char (&prop)[N], std::string_view file,
                         int line) {
    return fn_property(obj, prop, file, line);
}

// The object a member read or a method call is made on: the object of a
// method as it is, any other value taken out of its std::any (anything but
// an object throws std::bad_any_cast). Emitted as
//   fn_get_property(fn_object_of(<value>), "<member>", "<path>", <line>)
inline const std::shared_ptr<_StructBase>& fn_object_of(const std::shared_ptr<_StructBase>& object) {
    return object;
}

inline const std::shared_ptr<_StructBase>& fn_object_of(const std::any& value) {
    return std::any_cast<const std::shared_ptr<_StructBase>&>(value);
}

// A member write: the value is stored (a missing member is added), moved
// or copied as the caller gives it; running out of memory on the way is
// report ஒவெ-324.
template <typename Value>
void fn_put_property(const std::shared_ptr<_StructBase>& object, std::string_view prop, Value&& val,
                     std::string_view file, int line) {
    if (!object) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    try {
        auto found = object->properties.find(prop);
        if (found == object->properties.end())
            object->properties.emplace(std::string(prop), std::forward<Value>(val));
        else
            found->second = std::forward<Value>(val);
    } catch (const std::exception&) {
        kovurai_runtime_error("ஒவெ-324", std::string(file), line);
    }
}

// The same for a name written in the program: a member there is found
// where the object remembers it (fn_written_member).
template <std::size_t N, typename Value>
void fn_put_property(const std::shared_ptr<_StructBase>& object, const char (&prop)[N], Value&& val,
                     std::string_view file, int line) {
    if (!object) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    if (std::any* member = fn_written_member(*object, prop, N - 1)) {
        try {
            *member = std::forward<Value>(val);
        } catch (const std::exception&) {
            kovurai_runtime_error("ஒவெ-324", std::string(file), line);
        }
        return;
    }
    fn_put_property(object, std::string_view(prop, N - 1), std::forward<Value>(val), file, line);
}

// A member a new object is given (a field's first value, a method bound
// to it), as the structure writes them. The generator gives the names in
// the order they sort in wherever that keeps the fields' values worked out
// in the written order, so each goes in at the end of the map by a hint,
// after one comparison with the last name, where a search compares at
// every level. A new object remembers its members as found
// (fn_written_member), so its first read of each finds it without
// comparing names: the fields given last, then methods where there is
// room. Emitted as
//   fn_init_member(temp_obj, "<member>", std::any(<value>))
// for a name the object has not been given yet, and a name given again
// (a structure's own member of its parent's name, a method of a field's
// name) as
//   fn_init_member_again(temp_obj, "<member>", std::any(<value>))
template <std::size_t N>
std::any* fn_new_member(_StructBase& object, const char (&name)[N], std::any&& value) {
    auto& properties = object.properties;
    return &properties.emplace_hint(properties.end(), std::string_view(name, N - 1), std::move(value))->second;
}

template <typename Object, std::size_t N>
void fn_init_member(const std::shared_ptr<Object>& object, const char (&name)[N], std::any&& value) {
    fn_remember_member(*object, name, fn_new_member(*object, name, std::move(value)));
}

template <typename Object, std::size_t N>
void fn_init_member_again(const std::shared_ptr<Object>& object, const char (&name)[N], std::any&& value) {
    object->properties.find(std::string_view(name, N - 1))->second = std::move(value);
}

// The object of a member write on a value, which must hold one (else
// report ஒவெ-324).
inline const std::shared_ptr<_StructBase>& fn_written_object(const std::any& obj, std::string_view file, int line) {
    if (obj.type() != typeid(std::shared_ptr<_StructBase>)) kovurai_runtime_error("ஒவெ-324", std::string(file), line);
    return std::any_cast<const std::shared_ptr<_StructBase>&>(obj);
}

void fn_store_property(const std::shared_ptr<_StructBase>& object, std::string_view prop, std::any val,
                       std::string_view file, int line);
void fn_store_property(const std::any& obj, std::string_view prop, std::any val, std::string_view file, int line);
std::any fn_set_property(const std::shared_ptr<_StructBase>& object, std::string_view prop, std::any val,
                         std::string_view file, int line);
std::any fn_set_property(const std::any& obj, std::string_view prop, std::any val, std::string_view file,
                         int line);
// The same for a name written in the program: the value, worked out
// before the member is found, goes into the member as an assignment puts
// a value into a variable (fn_place), so a number stored where the member
// holds one of its kind makes no new value. Emitted as
//   fn_store_property(<object>, "<member>", <value>, "<path>", <line>)
template <std::size_t N, typename Value>
void fn_store_property(const std::shared_ptr<_StructBase>& object, const char (&prop)[N], Value&& val,
                       std::string_view file, int line) {
    if (!object) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    std::any* member = fn_written_member(*object, prop, N - 1);
    if constexpr (std::is_same_v<std::decay_t<Value>, KovuraiTemp>)
        if (member != nullptr && fn_stored_decimal(*member, val)) return;
    try {
        if (member == nullptr) member = &object->properties.emplace(std::string(prop, N - 1), std::any()).first->second;
        fn_place(*member) = std::forward<Value>(val);
    } catch (const std::exception&) {
        kovurai_runtime_error("ஒவெ-324", std::string(file), line);
    }
}
template <std::size_t N, typename Value>
void fn_store_property(const std::any& obj, const char (&prop)[N], Value&& val, std::string_view file, int line) {
    fn_store_property(fn_written_object(obj, file, line), prop, std::forward<Value>(val), file, line);
}
template <std::size_t N>
std::any fn_set_property(const std::shared_ptr<_StructBase>& object, const char (&prop)[N], std::any val,
                         std::string_view file, int line) {
    fn_put_property(object, prop, val, file, line);
    return val;
}
template <std::size_t N>
std::any fn_set_property(const std::any& obj, const char (&prop)[N], std::any val, std::string_view file, int line) {
    fn_put_property(fn_written_object(obj, file, line), prop, val, file, line);
    return val;
}
std::shared_ptr<_StructBase> fn_lock_object(const std::weak_ptr<_StructBase>& self, std::string_view file, int line);

// The closure a new object keeps for each of its methods: the method
// function, through fn_method_trampoline so that the methods of one arity
// share one type, and a weak reference to the object. Emitted as
//   std::function<std::any(std::any)>(KovuraiMethod<std::any(std::any)>{
//       &fn_method_trampoline<&fn_S_M, std::any>, temp_obj, "<path>", <line>})
template <typename Signature>
struct KovuraiMethod;

template <typename... Args>
struct KovuraiMethod<std::any(Args...)> {
    std::any (*call)(std::shared_ptr<_StructBase>, Args...);
    std::weak_ptr<_StructBase> self;
    const char* file;  // where the method is defined, for the report of
    int line;          // an object that no longer exists

    std::any operator()(Args... args) const { return call(fn_lock_object(self, file, line), std::move(args)...); }
};

// The closure's own copies of the arguments, moved into the method's
// parameters, where a mutable one takes the copy itself.
template <typename... Params, typename... Args>
std::any fn_pass_on(std::any (*method)(std::shared_ptr<_StructBase>, Params...), std::shared_ptr<_StructBase>&& self,
                    Args&... args) {
    return method(std::move(self), static_cast<Params&&>(args)...);
}

template <auto Method, typename... Args>
std::any fn_method_trampoline(std::shared_ptr<_StructBase> self, Args... args) {
    return fn_pass_on(Method, std::move(self), args...);
}

// A method bound to a new object: the closure a method call takes it out
// of (KovuraiMethod), given as a member of a name not given yet. Emitted as
//   fn_init_method(temp_obj, "<member>", &fn_method_trampoline<&fn_S_M, std::any>, "<path>", <line>)
// and, as the closure of a name given again, as
//   fn_init_member_again(temp_obj, "<member>", fn_method_closure(temp_obj, &fn_method_trampoline<...>, "<path>", <line>))
template <typename Object, typename... Args>
std::any fn_method_closure(const std::shared_ptr<Object>& object, std::any (*call)(std::shared_ptr<_StructBase>, Args...),
                           const char* file, int line) {
    return std::function<std::any(Args...)>(KovuraiMethod<std::any(Args...)>{call, object, file, line});
}

template <typename Object, std::size_t N, typename... Args>
void fn_init_method(const std::shared_ptr<Object>& object, const char (&name)[N],
                    std::any (*call)(std::shared_ptr<_StructBase>, Args...), const char* file, int line) {
    std::any* member = fn_new_member(*object, name, fn_method_closure(object, call, file, line));
    fn_remember_member(*object, name, member, false);
}

// A new object's method is given as its method's site, one for each method
// of the program, which the member holds as a value of its own (nothing
// made for it): a call of the method calls the site's function with the
// object it is called on, and the member is made the closure bound to its
// object (fn_method_closure) when it is first read as a value. Emitted as
//   fn_init_method<&fn_S_M, std::any>(temp_obj, "<member>", "<path>", <line>)
// A call whose arguments are read where they are held (viewed) reaches
// the method through `viewed`, which gives a parameter the method only
// reads the argument itself and copies it into any other.
struct KovuraiMethodSiteBase {
    std::any (*bind)(const KovuraiMethodSiteBase& site, const std::shared_ptr<_StructBase>& object);
};
template <typename... Args>
struct KovuraiMethodSite : KovuraiMethodSiteBase {
    std::any (*call)(std::shared_ptr<_StructBase>, Args...);
    std::any (*viewed)(std::shared_ptr<_StructBase>, const Args&...);
    const char* file;
    int line;
};

// The arguments as the method's parameters take them: a parameter it only
// reads the argument itself, any other its own copy (a மாற்று one, which
// no call gives a view, a copy it may change).
template <typename... Params, typename... Args>
std::any fn_pass_viewed(std::any (*method)(std::shared_ptr<_StructBase>, Params...), std::shared_ptr<_StructBase>&& self,
                        const Args&... args) {
    if constexpr ((... || (std::is_lvalue_reference_v<Params> && !std::is_const_v<std::remove_reference_t<Params>>))) {
        std::tuple<Args...> own(args...);
        return std::apply([&](auto&... held) { return method(std::move(self), static_cast<Params&&>(held)...); }, own);
    } else {
        return method(std::move(self), args...);
    }
}

template <auto Method, typename... Args>
std::any fn_method_viewed(std::shared_ptr<_StructBase> self, const Args&... args) {
    return fn_pass_viewed(Method, std::move(self), args...);
}

template <auto Method, typename... Args>
KovuraiMethodSite<Args...> fn_method_site(const char* file, int line);
struct KovuraiUnbound {
    const KovuraiMethodSiteBase* site;
};

template <typename... Args>
std::any fn_bind_site(const KovuraiMethodSiteBase& base, const std::shared_ptr<_StructBase>& object) {
    const auto& site = static_cast<const KovuraiMethodSite<Args...>&>(base);
    return fn_method_closure(object, site.call, site.file, site.line);
}

template <auto Method, typename... Args>
KovuraiMethodSite<Args...> fn_method_site(const char* file, int line) {
    return {{&fn_bind_site<Args...>}, &fn_method_trampoline<Method, Args...>, &fn_method_viewed<Method, Args...>, file, line};
}

template <auto Method, typename... Args, typename Object, std::size_t N>
void fn_init_method(const std::shared_ptr<Object>& object, const char (&name)[N], const char* file, int line) {
    static const auto site = fn_method_site<Method, Args...>(file, line);
    std::any* member = fn_new_member(*object, name, std::any(KovuraiUnbound{&site}));
    fn_remember_member(*object, name, member, false);
}

// The members every object of a structure starts with, when each field's
// value is written out as a constant: made once, at the first object,
// and copied whole into each new one (no name compared, nothing
// rebalanced), which then remembers its members as found (a method where
// there is room). Emitted as
//   const KovuraiShape& _kv_shape_<type>() {
//       static const KovuraiShape shape = [] {
//           KovuraiShape _kv_made;
//           fn_init_method<...>(_kv_made, "<method>", "<path>", <line>);
//           fn_init_member(_kv_made, "<field>", std::any(<constant>));
//           fn_init_method_again<...>(_kv_made, "<name given before>", "<path>", <line>);
//           return _kv_made.finished();
//       }();
//       return shape;
//   }
// once for each such structure, and for each new object
//   fn_init_shape(*temp_obj, _kv_shape_<type>());
struct KovuraiShape {
    struct Name {
        const char* name;
        bool method;
    };
    std::map<std::string, std::any, std::less<>> members;
    std::map<std::string_view, Name> names;  // by member, the name as written
    std::vector<Name> order;                 // the names in the members' order
    KovuraiShape&& finished() {
        for (const auto& member : members) order.push_back(names.at(member.first));
        return std::move(*this);
    }
};

template <std::size_t N>
void fn_init_member(KovuraiShape& shape, const char (&name)[N], std::any&& value) {
    auto at = shape.members.emplace(std::string(name, N - 1), std::move(value)).first;
    shape.names[at->first] = {name, false};
}

template <std::size_t N>
void fn_init_member_again(KovuraiShape& shape, const char (&name)[N], std::any&& value) {
    auto at = shape.members.find(std::string_view(name, N - 1));
    at->second = std::move(value);
    shape.names[at->first] = {name, false};
}

template <auto Method, typename... Args, std::size_t N>
void fn_init_method(KovuraiShape& shape, const char (&name)[N], const char* file, int line) {
    static const auto site = fn_method_site<Method, Args...>(file, line);
    auto at = shape.members.emplace(std::string(name, N - 1), std::any(KovuraiUnbound{&site})).first;
    shape.names[at->first] = {name, true};
}

// A method of a name given before (a parent's method or field), over it.
template <auto Method, typename... Args, std::size_t N>
void fn_init_method_again(KovuraiShape& shape, const char (&name)[N], const char* file, int line) {
    static const auto site = fn_method_site<Method, Args...>(file, line);
    auto at = shape.members.find(std::string_view(name, N - 1));
    at->second = std::any(KovuraiUnbound{&site});
    shape.names[at->first] = {name, true};
}

inline void fn_init_shape(_StructBase& object, const KovuraiShape& shape) {
    object.properties = shape.members;
    auto member = object.properties.begin();
    for (const KovuraiShape::Name& name : shape.order) {
        fn_remember_member(object, name.name, &member->second, !name.method);
        ++member;
    }
}

// The method's site a member holds, or nullptr: one comparison of its word
// (where the words can be trusted).
KOVURAI_ALWAYS_INLINE const KovuraiUnbound* fn_unbound_in(const std::any& member) {
    if (kovurai_kinds.trusted)
        return fn_kind_word(member) == kovurai_kinds.unbound ? fn_held_value<KovuraiUnbound>(member) : nullptr;
    return std::any_cast<KovuraiUnbound>(&member);
}

// A member read as a value: a method not yet bound is bound to the object
// first, so that the value read is the closure every method value is.
KOVURAI_ALWAYS_INLINE std::any& fn_bound_member(const std::shared_ptr<_StructBase>& object, std::any& member) {
    if (const KovuraiUnbound* unbound = fn_unbound_in(member)) member = unbound->site->bind(*unbound->site, object);
    return member;
}

// What a method call calls: a method bound to its object, taken out with
// its weak reference, or a copy of any other function value. Either way
// the callee lives for the whole call, even when the call replaces the
// member it was taken from.
template <typename Function>
struct KovuraiMethodCall;

template <typename... Args>
struct KovuraiMethodCall<std::function<std::any(Args...)>> {
    KovuraiMethod<std::any(Args...)> bound;  // call is nullptr for another function value
    std::function<std::any(Args...)> other;
    mutable std::shared_ptr<_StructBase> object;  // a method's site: the object it is called on
    std::any (*viewedCall)(std::shared_ptr<_StructBase>, const Args&...) = nullptr;  // the site's

    // A bound method is called straight from here, each argument moved once.
    std::any operator()(Args... args) const {
        if (object) return bound.call(std::move(object), std::move(args)...);
        if (bound.call == nullptr) return other(std::move(args)...);
        return bound.call(fn_lock_object(bound.self, bound.file, bound.line), std::move(args)...);
    }

    // Arguments read where they are held: a method's site takes them as
    // they are, anything else its own copies.
    std::any viewed(const Args&... args) const {
        if (object) return viewedCall(std::move(object), args...);
        return (*this)(args...);
    }

    // The method a member of the object holds: a method's site of this
    // arity, called on the object; else as fn_method_in takes it.
    static bool ofSite(const std::shared_ptr<_StructBase>& obj, const std::any& member, KovuraiMethodCall& call) {
        const KovuraiUnbound* unbound = fn_unbound_in(member);
        if (unbound == nullptr || unbound->site->bind != &fn_bind_site<Args...>) return false;
        const auto* site = static_cast<const KovuraiMethodSite<Args...>*>(unbound->site);
        call.bound.call = site->call;
        call.viewedCall = site->viewed;
        call.object = obj;
        return true;
    }
};

// The method a member holds, as the function of the written arity (else
// report ஒவெ-332).
template <typename Function>
KovuraiMethodCall<Function> fn_method_in(const std::any& member, std::string_view file, int line) {
    const Function* function = std::any_cast<Function>(&member);
    if (!function) kovurai_runtime_error("ஒவெ-332", std::string(file), line);
    using Bound = decltype(KovuraiMethodCall<Function>::bound);
    if (const Bound* bound = function->template target<Bound>()) return {*bound, {}};
    return {{}, *function};
}

// The method a call names, as the function of the written arity (else
// report ஒவெ-332). Emitted as
//   fn_method_of<std::function<std::any(std::any)>>(_kv_self, "<member>", "<path>", <line>)(<args>)
template <typename Function>
KovuraiMethodCall<Function> fn_method_of(const std::shared_ptr<_StructBase>& obj, std::string_view prop,
                                         std::string_view file, int line) {
    if (!obj) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    auto found = obj->properties.find(prop);
    if (found == obj->properties.end()) kovurai_runtime_error("ஒவெ-324", std::string(file), line);
    KovuraiMethodCall<Function> call;
    if (KovuraiMethodCall<Function>::ofSite(obj, found->second, call)) return call;
    return fn_method_in<Function>(found->second, file, line);
}

// The same for a name written in the program (what emitted code gives),
// found where the object remembers it (fn_written_member).
template <typename Function, std::size_t N>
KovuraiMethodCall<Function> fn_method_of(const std::shared_ptr<_StructBase>& obj, const char (&prop)[N],
                                         std::string_view file, int line) {
    if (!obj) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    const std::any* member = fn_written_member(*obj, prop, N - 1);
    if (member == nullptr) kovurai_runtime_error("ஒவெ-324", std::string(file), line);
    KovuraiMethodCall<Function> call;
    if (KovuraiMethodCall<Function>::ofSite(obj, *member, call)) return call;
    return fn_method_in<Function>(*member, file, line);
}

// ----- function values ---------------------------------------------------------
// A function the program makes as a value (a lambda, a function written
// inside another) is a std::function of as many std::any as it takes.
// One whose body can change nothing but its own parameters (a parameter it
// writes is a copy of its own, made in the body) is a KovuraiLambda: its
// body is shared by every copy of the value and takes each argument where
// it is given. Emitted as
//   fn_lambda<std::any, std::any>([=](const std::any& a, const std::any& b) -> std::any { ... })
// A call of a value checks that it holds a function of the written arity
// (else report ஒவெ-332 at the call's line) and gives a KovuraiLambda's
// body each argument where the caller holds it, nothing it could change;
// any other function value is called on a copy of itself, with a copy of
// each argument. Either way the function lives through its call, even a
// call that replaces the value it was called from. A body that captures
// nothing is a KovuraiPlainLambda, the function alone, held inside the
// std::function itself (no block of its own to find it through). Emitted as
//   (g_current_call_line = <line>, fn_call(<value>, "<path>", <line>, <arguments>))
template <typename... Params>
struct KovuraiLambda {
    struct Body {
        std::function<std::any(const Params&...)> call;
    };
    std::shared_ptr<const Body> body;

    std::any operator()(Params... args) const { return body->call(args...); }
};

template <typename... Params>
struct KovuraiPlainLambda {
    std::any (*call)(const Params&...);

    std::any operator()(Params... args) const { return call(args...); }
};

// The body of every function value of an empty closure type: all of them
// are alike, so the first one made is kept for the program's run and called.
template <typename Function, typename... Params>
struct KovuraiEmptyBody {
    static inline const Function* kept = nullptr;

    static std::any call(const Params&... args) { return (*kept)(args...); }
};

template <typename... Params, typename Function>
std::function<std::any(Params...)> fn_lambda(Function function) {
    if constexpr (std::is_empty_v<Function> && std::is_trivially_copyable_v<Function>) {
        using Body = KovuraiEmptyBody<Function, Params...>;
        if (Body::kept == nullptr) Body::kept = new Function(function);
        return KovuraiPlainLambda<Params...>{&Body::call};
    } else {
        using Lambda = KovuraiLambda<Params...>;
        return Lambda{std::make_shared<const typename Lambda::Body>(typename Lambda::Body{std::move(function)})};
    }
}

// An argument as a value of its own, for a function given copies.
inline std::any fn_copy_of(const std::any& value) { return value; }
inline std::any fn_copy_of(const KovuraiTemp& value) { return static_cast<const std::any&>(value); }
template <typename Other>
std::any fn_copy_of(const Other& value) {
    return std::any(value);
}

template <typename>
using KovuraiAnyOf = std::any;

template <typename... Args>
std::any fn_call_function(const std::function<std::any(KovuraiAnyOf<Args>...)>& function, const Args&... args) {
    using Plain = KovuraiPlainLambda<KovuraiAnyOf<Args>...>;
    using Lambda = KovuraiLambda<KovuraiAnyOf<Args>...>;
    if (const Plain* plain = function.template target<Plain>()) return plain->call(args...);
    if (const Lambda* lambda = function.template target<Lambda>()) {
        std::shared_ptr<const typename Lambda::Body> body = lambda->body;
        return body->call(args...);
    }
    std::function<std::any(KovuraiAnyOf<Args>...)> copy = function;
    return copy(fn_copy_of(args)...);
}

template <typename... Args>
std::any fn_call(const std::any& callee, const char* file, int line, const Args&... args) {
    const auto* function = std::any_cast<std::function<std::any(KovuraiAnyOf<Args>...)>>(&callee);
    if (function == nullptr) kovurai_runtime_error("ஒவெ-332", file, line);
    return fn_call_function(*function, args...);
}

// The same for a value in brackets, which must hold such a function (else
// the catchable type mismatch, std::bad_any_cast). Emitted as
//   fn_call_held(<value>, <arguments>)
template <typename... Args>
std::any fn_call_held(const std::any& callee, const Args&... args) {
    return fn_call_function(std::any_cast<const std::function<std::any(KovuraiAnyOf<Args>...)>&>(callee), args...);
}

long long fn_மேல்எண்(long double val);
long long fn_கீழ்எண்(long double val);
long long fn_சீரற்ற_எண்(const std::any& low, const std::any& high);

std::any fn_நீக்கு(std::any& lst_any, const KovuraiOperand& item, std::string_view file, int line);
std::any fn_நீக்கு(std::any&& lst_any, const KovuraiOperand& item, std::string_view file, int line);

// ----- scroll_state.cpp ------------------------------------------------------
struct WidgetPos {
    float x = 0;
    float y = 0;
};

extern std::map<std::string, WidgetPos> g_widgetPositions;
extern std::map<std::string, float> id_map;
extern std::string g_scrollToId;
extern float targetScrollY;
extern float currentScrollY;
extern bool g_mouseClicked;

void நகர்த்து(std::string id);
std::any fn_நகர்த்து(std::any id_any);
void updateUI();

// ----- web_boilerplate.cpp ---------------------------------------------------
#ifdef __EMSCRIPTEN__
extern NVGcontext* vg;
extern GLFWwindow* window;

extern float g_currentClipX;
extern float g_currentClipY;
extern float g_currentClipW;
extern float g_currentClipH;
bool _KovuraiOutsideClip(float x, float y, float w, float h);
void _KovuraiNarrowClip(float x, float y, float w, float h);

extern float g_drawnW;
extern float g_drawnH;
extern float g_roomRight;
extern float g_roomBottom;
extern bool g_wheelWaits;
void _KovuraiEndWheelFrame();

extern bool g_isHoveringH;
extern bool g_nextHoveringH;

struct TextParts {
    std::string prefix, suffix;
};

TextParts splitText(std::string s);
NVGcolor lerpColor(NVGcolor a, NVGcolor b, float t);

// A snack-bar entry of global_vars; a missing entry, or one of another
// type, gives the fallback.
template <typename T>
T _KovuraiSnackBarValue(const char* key, T fallback) {
    auto found = global_vars.find(key);
    if (found == global_vars.end() || found->second.type() != typeid(T)) return fallback;
    return std::any_cast<T>(found->second);
}

void _KovuraiSnackBarFrame(float winWidth);

// What the overlays lie over: an area an overlay of this frame draws over
// (an open list's panel takes the pointer, an alert's box does not), the
// strip a bar over the page draws over (the bottom bar: it takes the
// pointer from the page's widgets), a bar's drawing queued after the page's
// widgets, the frame head's keeping of the pointer from the layers below
// the one it belongs to, the frame tail's drawing of the bars and of the
// overlays layer by layer, each given the pointer once it is theirs, and
// the sweep of the input elements.
void _KovuraiCoverArea(float x, float y, float w, float h, bool takesPointer);
void _KovuraiCoverBarArea(float x, float y, float w, float h);
void _KovuraiDrawOverPage(std::function<void()> draw);
void _KovuraiKeepPointerFromPage(bool modal);
void _KovuraiDrawLayerStarts(int layer);
void _KovuraiDrawBarsOverPage();
void _KovuraiDrawOverlays();
void _KovuraiSweepInputs();

// Scripts of the page (EM_JS), declared as EM_JS declares them.
extern "C" void _KovuraiJsSweepInputs(int blocked, const float* areas, int count) EM_IMPORT(_KovuraiJsSweepInputs);
extern "C" void _KovuraiPlaceAnimatedImage(const char* idText, const char* pathText, float x, float y, float w,
                                           float h, float r, int hover) EM_IMPORT(_KovuraiPlaceAnimatedImage);
extern "C" void _KovuraiGuardKeys() EM_IMPORT(_KovuraiGuardKeys);
extern "C" void _KovuraiStylePage() EM_IMPORT(_KovuraiStylePage);
extern "C" void _KovuraiCreateTextLayer() EM_IMPORT(_KovuraiCreateTextLayer);
extern "C" void _KovuraiListenToPointer() EM_IMPORT(_KovuraiListenToPointer);
extern "C" void _KovuraiFitWindow(int width, int height) EM_IMPORT(_KovuraiFitWindow);
void _KovuraiShowReport(const std::string& text, bool ends);
#endif

// ----- database_bridge.cpp ---------------------------------------------------
#ifdef __EMSCRIPTEN__
// The escaping the database operations use when they build their scripts at
// run time: `quoted` writes a text as the contents of a JavaScript or JSON
// string closed by `quote`; `json` writes a value as JSON by its kind.
struct _KovuraiRtdbText {
    static std::string quoted(const std::string& text, char quote);
    static std::string number(long double value);
    static std::string json(const std::any& value);
};
#endif

// ----- frame_tail.cpp and web_main.cpp ---------------------------------------
// Written into the generated file around the program's own code.
void init_globals();

#endif  // KOVURAI_PRELUDE_H
