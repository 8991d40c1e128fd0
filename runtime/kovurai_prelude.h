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
#include <exception>
#include <stdexcept>
#include <string_view>
#include <type_traits>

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

struct CallTracker {
    const char* file;  // the source path, a literal of the generated file

    explicit CallTracker(const char* f) : file(f) {
        ++g_call_depth;
        if (g_call_depth > MAX_CALL_DEPTH) {
            // This tracker's own count goes back (a constructor that throws
            // runs no destructor); a web build's report unwinds through the
            // trackers outside it, each taking back its own.
            --g_call_depth;
            kovurai_runtime_error("ஒவெ-335", file, g_current_call_line);
        }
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
// the object found it last (`found`, by the address of that text, which
// stands for one name for the whole run): a member read, write or method
// call in a loop finds it again without comparing names. Members are added
// and never taken away, so a member found stays where it is; a copy of an
// object remembers nothing.
struct _StructBase {
    std::map<std::string, std::any, std::less<>> properties;
    struct FoundMember {
        const char* name = nullptr;
        std::any* value = nullptr;
    };
    FoundMember found[8];
    unsigned char nextFound = 0;  // the one to give the next name not among them

    _StructBase() = default;
    _StructBase(const _StructBase& other) : properties(other.properties) {}
    _StructBase& operator=(const _StructBase& other) {
        properties = other.properties;
        for (FoundMember& member : found) member = FoundMember();
        nextFound = 0;
        return *this;
    }
    virtual ~_StructBase() = default;
};

// The member of `object` a written name (`size` bytes at `name`) names,
// remembered by the name's address (the eight names met last, each
// replacing the oldest); nullptr when it has none.
inline std::any* fn_written_member(_StructBase& object, const char* name, std::size_t size) {
    for (const _StructBase::FoundMember& member : object.found)
        if (member.name == name) return member.value;
    auto at = object.properties.find(std::string_view(name, size));
    if (at == object.properties.end()) return nullptr;
    object.found[object.nextFound] = {name, &at->second};
    object.nextFound = static_cast<unsigned char>((object.nextFound + 1) % 8);
    return &at->second;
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
// What emitted loops call for every value they read is inlined wherever it
// stands, with std::any's own kind test inlined into it (g++ builds
// generated files at -O1, where it would call each out of line).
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

std::tm* fn_time_of(const std::any& v);
[[noreturn]] void fn_throw_division_by_zero();
[[noreturn]] void fn_throw_type_mismatch();
[[noreturn]] void fn_throw_overflow();

std::string fn_any_to_string(const std::any& val);
std::string fn_any_to_json(const std::any& val);
std::string என்னவகை_கண்டுபிடி(const std::any& மதிப்பு);
long double fn_get_double(const std::any& a);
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

bool fn_compare_values(const std::any& left, const std::any& right, KovuraiCompare kind);
// A comparison with a text written in the program: what fn_compare_values
// gives with the text as a value, without making one. The text's length is
// known when the program is built (a zero byte written in it ends it, as it
// ends the value the text makes). Emitted as
//   fn_compare_text(<value>, u8"<text>", KovuraiCompare::Equal)
bool fn_compare_text(const std::any& value, std::string_view text, KovuraiCompare kind);

// The text a text or a letter holds.
inline std::string_view fn_text_view(const std::string& text) { return text; }
inline std::string_view fn_text_view(const _KovuraiChar& letter) { return letter.val; }

// The same in a loop, inlined where it stands: a letter or a text is
// compared for (in)equality where it is held, tried in the order a text of
// that length is most likely met (a letter read out of a text holds one
// byte); anything else is fn_compare_text's. Emitted as
//   fn_loop_compare_text(<value>, u8"<text>", KovuraiCompare::Equal)
//
// Two texts are the same when their lengths and first bytes are, and then
// the rest: most texts that differ do in one of those, and a letter is
// told without a call.
KOVURAI_ALWAYS_INLINE bool fn_same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return a[0] == b[0] && (a.size() == 1 || a.substr(1) == b.substr(1));
}

template <typename First, typename Second>
KOVURAI_ALWAYS_INLINE bool fn_text_equal(const std::any& value, std::string_view text, bool& equal) {
    if (const First* held = std::any_cast<First>(&value)) {
        equal = fn_same_text(fn_text_view(*held), text);
        return true;
    }
    if (const Second* held = std::any_cast<Second>(&value)) {
        equal = fn_same_text(fn_text_view(*held), text);
        return true;
    }
    return false;
}

KOVURAI_ALWAYS_INLINE bool fn_loop_compare_text(const std::any& value, std::string_view text, KovuraiCompare kind) {
    bool equal = false;
    bool found = kind != KovuraiCompare::Equal && kind != KovuraiCompare::NotEqual ? false
                 : text.size() == 1 ? fn_text_equal<_KovuraiChar, std::string>(value, text, equal)
                                    : fn_text_equal<std::string, _KovuraiChar>(value, text, equal);
    if (!found) return fn_compare_text(value, text, kind);
    return equal == (kind == KovuraiCompare::Equal);
}
bool fn_compare_any(const std::any& left, const std::any& right, std::string_view op);

// The comparisons the program writes name their operator:
//   fn_compare_any(<a>, <b>, KovuraiCompare::Less)
// Two integers are compared as they are: a long double holds every long
// long exactly, so the result is the one of the decimal comparison.
inline bool fn_compare_any(const std::any& left, const std::any& right, KovuraiCompare kind) {
    const long long* a = std::any_cast<long long>(&left);
    const long long* b = std::any_cast<long long>(&right);
    if (a == nullptr || b == nullptr) return fn_compare_values(left, right, kind);
    return fn_compared(*a, *b, kind);
}


inline long long fn_index(long long val) {
    return val;
}

inline long long fn_index(int val) {
    return val;
}

long long fn_index(const std::any& val);

// A decimal written as it is (the bounds of a counting loop): as a value
// holding it, clamped to a whole number.
inline long long fn_index(long double val) {
    return fn_index(std::any(val));
}

std::string fn_join_text(const std::string& left, const std::string& right, std::string_view file, int line);

// A join of several parts in a loop, made at once: each part's text where
// it is held (fn_text_part; a value that holds no text is given its text
// form in `made`, which lasts to the end of the statement). Emitted as
//   fn_joined({fn_text_part(<a>), std::string_view(u8"-"), fn_text_part(<b>)}, "<path>", <line>)
std::string_view fn_text_part(const std::any& value, std::string&& made = std::string());
std::string fn_joined(std::initializer_list<std::string_view> parts, std::string_view file, int line);
// The same stored into a variable in a loop, made in the room of the text
// it holds. Emitted as
//   (fn_store_joined(<variable>, {fn_text_part(<a>), std::string_view(u8"-")}, "<path>", <line>));
void fn_store_joined(std::any& target, std::initializer_list<std::string_view> parts, std::string_view file,
                     int line);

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

long double fn_dec_mod(long double a, long double b);

std::any fn_div_any(const std::any& left, const std::any& right);
std::any fn_add_values(const std::any& left, const std::any& right);
std::any fn_sub_values(const std::any& left, const std::any& right);
std::any fn_mul_values(const std::any& left, const std::any& right);

// The sum, difference and product the program writes: two integers held
// as long long take the typed operation at once, inline; any other pair
// the whole dynamic operation above.
template <long long (*Integers)(long long, long long), std::any (*Values)(const std::any&, const std::any&)>
inline std::any fn_integers_first(const std::any& left, const std::any& right) {
    const long long* a = std::any_cast<long long>(&left);
    const long long* b = std::any_cast<long long>(&right);
    if (a != nullptr && b != nullptr) return Integers(*a, *b);
    return Values(left, right);
}

inline std::any fn_add_any(const std::any& left, const std::any& right) {
    return fn_integers_first<fn_int_add, fn_add_values>(left, right);
}

inline std::any fn_sub_any(const std::any& left, const std::any& right) {
    return fn_integers_first<fn_int_sub, fn_sub_values>(left, right);
}

inline std::any fn_mul_any(const std::any& left, const std::any& right) {
    return fn_integers_first<fn_int_mul, fn_mul_values>(left, right);
}

std::any fn_mod_any(const std::any& left, const std::any& right);
std::any fn_neg_any(const std::any& val);
long double fn_as_decimal(const std::any& val);

// ----- arithmetic over values that hold numbers ------------------------------
// An expression of sums, differences, products, quotients, remainders and
// comparisons over variables and literals is worked out on the numbers
// themselves when every variable holds a number, without a dynamic value
// for each step (a decimal in a std::any lives on the heap); otherwise the
// dynamic operations run as written. Emitted as
//   (fn_holds_number(<x>) && fn_holds_number<long double>(<y>) ? fn_number_value(fn_number_add(
//        fn_number(<x>), fn_number<long double>(<y>))) : <the dynamic form>)
// and an assignment stores the result in place:
//   (fn_holds_number(<x>) ? fn_store_number(<x>, ...) : (void)(<x> = std::any(<the dynamic form>)))
// Each step gives what the dynamic operation gives for two numbers. What
// touches a std::any is out of line (value_ops.cpp), so a program's many
// such expressions stay quick to build; the steps are plain arithmetic.
struct KovuraiNumber {
    bool decimal;       // a long double, else an integer
    long long integer;  // when an integer
    long double value;  // when decimal; an integer's is never set or read
};

// A text stored into a variable in a loop, moved into the text it holds
// when it holds one.
__attribute__((flatten)) inline void fn_store_text(std::any& target, std::string&& text) {
    if (std::string* held = std::any_cast<std::string>(&target))
        *held = std::move(text);
    else
        target = std::move(text);
}

// A truth value written into an element in a loop, in the value it holds
// when that is one.
__attribute__((flatten)) inline void fn_store_truth(std::any& target, bool value) {
    if (bool* held = std::any_cast<bool>(&target))
        *held = value;
    else
        target = value;
}

inline KovuraiNumber fn_number(long long v) {
    KovuraiNumber n;
    n.decimal = false;
    n.integer = v;
    return n;
}

inline KovuraiNumber fn_number(long double v) {
    KovuraiNumber n;
    n.decimal = true;
    n.integer = 0;
    n.value = v;
    return n;
}

// Each kind is tried in turn: a std::any tells its own kind at once, and
// another kind only through a call, so the kind the variable most likely
// holds (an integer, unless the program gave it a decimal) comes first.
// These two run for every variable a typed step reads: std::any's kind
// test is inlined into them (flatten), so each is one small call.
template <typename Likely = long long>
__attribute__((flatten)) inline bool fn_holds_number(const std::any& v) {
    using Other = std::conditional_t<std::is_same_v<Likely, long long>, long double, long long>;
    return std::any_cast<Likely>(&v) != nullptr || std::any_cast<Other>(&v) != nullptr ||
           std::any_cast<int>(&v) != nullptr;
}

// The number a value holds (one that fn_holds_number accepts).
template <typename Likely = long long>
__attribute__((flatten)) inline KovuraiNumber fn_number(const std::any& v) {
    if constexpr (std::is_same_v<Likely, long double>)
        if (const long double* d = std::any_cast<long double>(&v)) return fn_number(*d);
    if (const long long* i = std::any_cast<long long>(&v)) return fn_number(*i);
    if (const long double* d = std::any_cast<long double>(&v)) return fn_number(*d);
    return fn_number(static_cast<long long>(std::any_cast<int>(v)));
}

std::any fn_number_value(const KovuraiNumber& n);

// An element of a list or map that a typed step reads: the item or value
// the pointed-to container holds, or nullptr when there is none (no
// container, no such item or key). It reports no fault: the dynamic form,
// taken then, reports it as it always does. Emitted as
//   fn_holds_number(fn_find_element(fn_find_element(&<grid>, <i>), <j>))
//   ... fn_number(*fn_find_element(fn_find_element(&<grid>, <i>), <j>))
// An item of a list by a whole number, and the most common find by a
// value, a list's item by a long long, are inlined where they stand; any
// other find is fn_find_element_by's.
KOVURAI_ALWAYS_INLINE const std::any* fn_find_element(const std::any* obj, long long index) {
    const std::vector<std::any>* list = obj ? std::any_cast<std::vector<std::any>>(obj) : nullptr;
    if (list == nullptr || index < 0 || index >= static_cast<long long>(list->size())) return nullptr;
    return &(*list)[static_cast<std::size_t>(index)];
}
const std::any* fn_find_element_by(const std::any* obj, const std::any& key);
KOVURAI_ALWAYS_INLINE const std::any* fn_find_element(const std::any* obj, const std::any& key) {
    const long long* index = std::any_cast<long long>(&key);
    if (index != nullptr && obj != nullptr && std::any_cast<std::vector<std::any>>(obj) != nullptr)
        return fn_find_element(obj, *index);
    return fn_find_element_by(obj, key);
}

inline bool fn_holds_number(const std::any* v) { return v != nullptr && fn_holds_number(*v); }

// Stores a number in a variable: in the value it holds when that is a
// number of the same kind, so no new dynamic value is made.
__attribute__((flatten)) inline void fn_store_number(std::any& target, const KovuraiNumber& n) {
    if (n.decimal) {
        if (long double* held = std::any_cast<long double>(&target))
            *held = n.value;
        else
            target = n.value;
    } else if (long long* held = std::any_cast<long long>(&target)) {
        *held = n.integer;
    } else {
        target = n.integer;
    }
}


inline long double fn_number_decimal(const KovuraiNumber& n) {
    return n.decimal ? n.value : static_cast<long double>(n.integer);
}

inline KovuraiNumber fn_number_add(const KovuraiNumber& a, const KovuraiNumber& b) {
    if (!a.decimal && !b.decimal) return fn_number(fn_int_add(a.integer, b.integer));
    return fn_number(fn_number_decimal(a) + fn_number_decimal(b));
}

inline KovuraiNumber fn_number_sub(const KovuraiNumber& a, const KovuraiNumber& b) {
    if (!a.decimal && !b.decimal) return fn_number(fn_int_sub(a.integer, b.integer));
    return fn_number(fn_number_decimal(a) - fn_number_decimal(b));
}

inline KovuraiNumber fn_number_mul(const KovuraiNumber& a, const KovuraiNumber& b) {
    if (!a.decimal && !b.decimal) return fn_number(fn_int_mul(a.integer, b.integer));
    return fn_number(fn_number_decimal(a) * fn_number_decimal(b));
}

// The divisor is tested first, as fn_div_any and fn_mod_any test it.
inline bool fn_number_is_zero(const KovuraiNumber& n) { return n.decimal ? n.value == 0 : n.integer == 0; }

inline KovuraiNumber fn_number_div(const KovuraiNumber& a, const KovuraiNumber& b) {
    if (fn_number_is_zero(b)) fn_throw_division_by_zero();
    if (!a.decimal && !b.decimal) return fn_number(fn_int_div(a.integer, b.integer));
    return fn_number(fn_number_decimal(a) / fn_number_decimal(b));
}

inline KovuraiNumber fn_number_mod(const KovuraiNumber& a, const KovuraiNumber& b) {
    if (fn_number_is_zero(b)) fn_throw_division_by_zero();
    if (!a.decimal && !b.decimal) return fn_number(fn_int_mod(a.integer, b.integer));
    return fn_number(fn_dec_mod(fn_number_decimal(a), fn_number_decimal(b)));
}

inline KovuraiNumber fn_number_neg(const KovuraiNumber& a) {
    if (!a.decimal) return fn_number(fn_int_neg(a.integer));
    return fn_number(-a.value);
}

// Two integers compare as they are; any other two numbers as decimals,
// which hold every integer exactly.
inline bool fn_number_compare(const KovuraiNumber& a, const KovuraiNumber& b, KovuraiCompare kind) {
    if (!a.decimal && !b.decimal) return fn_compared(a.integer, b.integer, kind);
    return fn_compared(fn_number_decimal(a), fn_number_decimal(b), kind);
}

// ----- numbers of the kinds the generator expects ---------------------------
// Where the generator can tell which kind of number each value an
// expression reads most likely holds (an integer, unless the program gave
// it a decimal), the typed form is plain C++ over long long and long
// double. Each value is first taken into the form's own place for it (the
// generated file's _kv_int and _kv_dec), which succeeds only when the value
// holds exactly that kind; otherwise the steps over any number above, or
// the dynamic operations, run as written beside it. Emitted as
//   (fn_take(<x>, _kv_int[0]) && fn_take(fn_find_element(&<g>, <i>), _kv_int[1])
//        ? fn_store_number(<y>, fn_int_add(_kv_int[0], _kv_int[1])) : (void)(<the dynamic form>))
// A quotient and a remainder of decimals are fn_dec_div and fn_dec_mod,
// which test the divisor first as the dynamic operations do. The takes and
// stores run for every value a loop reads: they are inlined wherever they
// stand, with std::any's kind test inlined into them.

KOVURAI_ALWAYS_INLINE bool fn_take(const std::any& v, long long& out) {
    const long long* held = std::any_cast<long long>(&v);
    if (held == nullptr) return false;
    out = *held;
    return true;
}

KOVURAI_ALWAYS_INLINE bool fn_take(const std::any& v, long double& out) {
    const long double* held = std::any_cast<long double>(&v);
    if (held == nullptr) return false;
    out = *held;
    return true;
}

// An element found by fn_find_element, or nullptr when there is none.
template <typename Number>
KOVURAI_ALWAYS_INLINE bool fn_take(const std::any* v, Number& out) {
    return v != nullptr && fn_take(*v, out);
}

// An element store whose value reads the element it stores into keeps the
// element its read found, and stores into it: the element of a variable the
// program writes, whose container nothing changes between the two. Emitted as
//   (fn_take(fn_keep_found(fn_find_element(&<m>, <k>), _kv_found), _kv_int[0])
//        ? fn_store_number(fn_found_element(_kv_found), fn_int_add(_kv_int[0], 1LL)) : ...)
KOVURAI_ALWAYS_INLINE const std::any* fn_keep_found(const std::any* element, const std::any*& kept) {
    kept = element;
    return element;
}
KOVURAI_ALWAYS_INLINE std::any& fn_found_element(const std::any* kept) { return const_cast<std::any&>(*kept); }

KOVURAI_ALWAYS_INLINE void fn_store_number(std::any& target, long long n) {
    if (long long* held = std::any_cast<long long>(&target))
        *held = n;
    else
        target = n;
}

KOVURAI_ALWAYS_INLINE void fn_store_number(std::any& target, long double n) {
    if (long double* held = std::any_cast<long double>(&target))
        *held = n;
    else
        target = n;
}

inline long double fn_dec_div(long double a, long double b) {
    if (b == 0) fn_throw_division_by_zero();
    return a / b;
}

std::string fn_resolve_module_path(const std::string& module_name);
std::any fn_cast_to_number(const std::any& val, int line_num);
std::any fn_logic_not(const std::any& val);
inline bool fn_truth(bool condition) {
    return condition;
}

bool fn_truth(const std::any& condition);

// ----- text_ops.cpp ----------------------------------------------------------
void fn_append_text(std::any& target, const std::string& text, std::string_view file, int line);
// `t = t இணை c[i]`: the element's text form appended where the target holds
// a text, a letter of a text from where it stands. Emitted as
//   fn_append_element_at(<variable>, <container>, <i>, "<path>", <line>)
//   fn_append_element(<variable>, <container>, <key>, "<path>", <line>)
void fn_append_element_at(std::any& target, const std::any& obj, long long index, std::string_view file, int line);
void fn_append_element(std::any& target, const std::any& obj, const std::any& key, std::string_view file, int line);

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
std::string fn_text_arg(const std::any& value, std::string_view file, int line);
long double fn_number_arg(const std::any& value, std::string_view file, int line);
std::tm* fn_time_arg(const std::any& value, std::string_view file, int line);
std::any& fn_global_ref(const std::string& name, std::string_view file, int line);

std::any fn_list_append(std::any& target, std::any item, std::string_view file, int line);
std::any fn_list_append(std::any&& target, std::any item, std::string_view file, int line);
// An item read where it is held (a variable, an element, a member), copied
// once into the list. Emitted as
//   fn_list_append_copy(<place or value>, <item's view>, "<path>", <line>)
std::any fn_list_append_copy(std::any& target, const std::any& item, std::string_view file, int line);
std::any fn_list_append_copy(std::any&& target, const std::any& item, std::string_view file, int line);

std::any fn_கோப்பு_எழுது(std::string path, std::string content, std::string file, int line);
std::any fn_கோப்பு_படி(std::string path, std::string file, int line);
std::any fn_கோப்பு_சேர்(std::string path, std::string content, std::string file, int line);
std::any fn_கோப்பு_அழி(std::string path);
std::any fn_கோப்பு_உள்ளதா(std::string path);

std::any fn_பிளவு(std::string s, std::string delim);
std::any fn_பதில்(std::string s, std::string find, std::string replace);
std::any fn_பெரியஎ(std::string s);
std::any fn_சிறியஎ(std::string s);
std::any fn_சுத்தம்(std::string s);

std::any fn_time_now();
std::string fn_நேரம்_உருவாக்கு(std::tm* t, const char* format);
std::string fn_தேதி(std::tm* t);
std::string fn_நேரம்(std::tm* t);
std::string fn_முழுவதும்(std::tm* t);

std::any fn_உள்ளீடு(std::string prompt = "");
long long fn_நீளம்(const std::any& val);

std::any fn_எடு(const std::any& obj, const std::any& key, std::string_view file, int line);

// An element read whose value is only looked at before anything else runs
// (the container of another read, an operand, a condition, a text form):
// the element itself instead of a copy. A letter of a text is made in
// `made`: a temporary that lasts to the end of the reading statement, or in
// a loop the letter place of that read in the generated file
// (`static std::any _kv_letter[N]`), which keeps its letter from round to
// round. Emitted as
//   fn_எடு(fn_element(<grid>, std::any(<i>), "<path>", <line>), std::any(<j>), "<path>", <line>)
//   fn_element(<text>, <i>, "<path>", <line>, _kv_letter[0])
const std::any& fn_element(const std::any& obj, const std::any& key, std::string_view file, int line,
                           std::any& made);
inline const std::any& fn_element(const std::any& obj, const std::any& key, std::string_view file, int line,
                                  std::any&& made = std::any()) {
    return fn_element(obj, key, file, line, made);
}
// An element read whose key is a text written as it is: a map's value, the
// faults of fn_element for anything else. Emitted as
//   fn_element_named(<map>, u8"<key>", "<path>", <line>)
const std::any& fn_element_named(const std::any& obj, std::string_view key, std::string_view file, int line);
// Element reads and writes whose key is a whole number the program's C++
// holds as one (a literal, a loop's counter), without a std::any for it; a
// read that is kept copies it: std::any(fn_element_at(...)).
const std::any& fn_element_at(const std::any& obj, long long index, std::string_view file, int line,
                              std::any& made);
inline const std::any& fn_element_at(const std::any& obj, long long index, std::string_view file, int line,
                                     std::any&& made = std::any()) {
    return fn_element_at(obj, index, file, line, made);
}
// An element read stored into a variable in a loop: a letter of a text is
// made in the letter the variable holds, and any other element copied by
// fn_store_copy. Emitted as
//   fn_store_element_at(<variable>, <container>, <i>, "<path>", <line>)
void fn_store_element(std::any& target, const std::any& obj, const std::any& key, std::string_view file, int line);
void fn_store_element_at(std::any& target, const std::any& obj, long long index, std::string_view file, int line);
// A value copied into a variable in a loop: a text, a letter, a number or a
// truth value goes into the value the variable holds when that is of the
// same kind; any other value is copied whole.
void fn_store_copy(std::any& target, const std::any& value);
std::any& fn_index_ref(std::any& obj, const std::any& key, std::string_view file = "", int line = 0);
std::any fn_index_ref(std::any&& obj, const std::any& key, std::string_view file = "", int line = 0);
std::any& fn_index_ref_at(std::any& obj, long long index, std::string_view file, int line);
std::any fn_index_ref_at(std::any&& obj, long long index, std::string_view file, int line);

// An element of a list or map stored over another of the same container,
// `x[a] = x[b]`: the element read first (its faults first), then the target
// found by the key `to` gives, then copied as fn_store_record copies (a
// record over one of the same keys keeps the target's room). Two elements
// of one container are never one inside the other. Emitted as
//   fn_store_sibling(<x>, std::any(<b>), [&] { return std::any(<a>); }, "<path>", <line>)
void fn_store_record(std::any& target, const std::any& value);
template <typename TargetKey>
std::any& fn_store_sibling(std::any& container, const std::any& from, TargetKey to, std::string_view file, int line) {
    std::any made;
    const std::any& value = fn_element(container, from, file, line, made);
    std::any& target = fn_index_ref(container, to(), file, line);
    fn_store_record(target, value);
    return target;
}

std::any fn_get_property(const std::shared_ptr<_StructBase>& obj, std::string_view prop, std::string_view file,
                         int line);
// The member itself, read as fn_element reads an element.
const std::any& fn_property(const std::shared_ptr<_StructBase>& obj, std::string_view prop, std::string_view file,
                            int line);

// The same for a name written in the program (what emitted code gives),
// found where the object remembers it (fn_written_member).
template <std::size_t N>
const std::any& fn_property(const std::shared_ptr<_StructBase>& obj, const char (&prop)[N], std::string_view file,
                            int line) {
    if (!obj) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    const std::any* value = fn_written_member(*obj, prop, N - 1);
    if (value == nullptr) kovurai_runtime_error("ஒவெ-324", std::string(file), line);
    return *value;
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
// The same for a name written in the program (fn_put_property's).
template <std::size_t N>
void fn_store_property(const std::shared_ptr<_StructBase>& object, const char (&prop)[N], std::any val,
                       std::string_view file, int line) {
    fn_put_property(object, prop, std::move(val), file, line);
}
template <std::size_t N>
void fn_store_property(const std::any& obj, const char (&prop)[N], std::any val, std::string_view file, int line) {
    fn_put_property(fn_written_object(obj, file, line), prop, std::move(val), file, line);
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

template <auto Method, typename... Args>
std::any fn_method_trampoline(std::shared_ptr<_StructBase> self, Args... args) {
    return Method(std::move(self), args...);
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

    std::any operator()(Args... args) const {
        return bound.call != nullptr ? bound(std::move(args)...) : other(std::move(args)...);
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
    return fn_method_in<Function>(*member, file, line);
}

long long fn_மேல்எண்(long double val);
long long fn_கீழ்எண்(long double val);
long long fn_சீரற்ற_எண்(const std::any& low, const std::any& high);

std::any fn_நீக்கு(std::any& lst_any, const std::any& item, std::string file, int line);
std::any fn_நீக்கு(std::any&& lst_any, const std::any& item, std::string file, int line);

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
