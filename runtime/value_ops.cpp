// --- VALUE OPERATIONS ---
// The operations on dynamic values that emitted code calls where the static
// types are not known. Kinds are told apart by their exact held type. The
// numbers are long long and int (both integers) and long double (decimal).
//
// Thrown errors derive from std::exception, so the language's try/catch
// catches them and stores their text; coded reports end the program.
//
// The program never changes its C locale, so std::to_string, std::stoll and
// std::stold read and write numbers in the classic form.
#include <climits>
#include <stdexcept>

// ----- kinds ---------------------------------------------------------------
// The kind tests (fn_is_integer, fn_is_number, fn_held_time, fn_text_of...)
// are inline functions of the header.

// The broken-down time of a time value; anything else (and a time that holds
// nothing) throws std::bad_any_cast, which the language's try/catch catches.
// Emitted code reads times through it:
//   fn_தேதி(fn_time_of(<value>)), fn_time_of(<value>)->tm_year + 1900, ...
std::tm* fn_time_of(const std::any& v) {
    std::tm* time = fn_held_time(v);
    if (time == nullptr) throw std::bad_any_cast();
    return time;
}

// ----- thrown errors -------------------------------------------------------
[[noreturn]] void fn_throw_division_by_zero() {
    throw std::runtime_error("சுழியத்தால் (0) வகுக்க முடியாது!");
}

[[noreturn]] void fn_throw_type_mismatch() {
    throw std::runtime_error("பொருந்தாத தரவு வகை (Type Mismatch)!");
}

// A result no integer can hold (the smallest integer divided by -1): the
// catalogue's overflow text, catchable like the division error.
[[noreturn]] void fn_throw_overflow() {
    throw std::runtime_error(பிழை_அகராதி.at("ஒவெ-305").விளக்கம்);
}

// ----- text forms ----------------------------------------------------------
// A decimal in fixed notation with six places: 2.5 gives 2.500000.
inline std::string fn_decimal_text(long double v) {
    return std::to_string(v);
}

// A list as "[" and its items joined by ", " and "]", a map as "{" and its
// entries (in key order) joined by ", " and "}"; `item` writes each value
// and `key` the start of each entry.
using KovuraiForm = std::string (*)(const std::any&);

inline std::string fn_list_form(const std::any& val, KovuraiForm item) {
    std::string text = "[";
    const char* separator = "";
    for (const std::any& element : std::any_cast<const std::vector<std::any>&>(val)) {
        text += separator + item(element);
        separator = ", ";
    }
    return text + "]";
}

inline std::string fn_map_form(const std::any& val, std::string (*key)(const std::string&), KovuraiForm item) {
    std::string text = "{";
    const char* separator = "";
    for (const auto& entry : std::any_cast<const std::map<std::string, std::any>&>(val)) {
        text += separator + key(entry.first) + item(entry.second);
        separator = ", ";
    }
    return text + "}";
}

inline std::string fn_text_key(const std::string& key) {
    return "\"" + key + "\": ";
}

std::string fn_any_to_string(const std::any& val) {
    // A text and an integer, the kinds most often joined and printed, are
    // found without asking the value its kind.
    if (const std::string* text = std::any_cast<std::string>(&val)) return *text;
    if (const long long* integer = std::any_cast<long long>(&val)) return std::to_string(*integer);
    const std::type_info& type = val.type();
    if (type == typeid(long long)) return std::to_string(std::any_cast<long long>(val));
    if (type == typeid(int)) return std::to_string(std::any_cast<int>(val));
    if (type == typeid(long double)) return fn_decimal_text(std::any_cast<long double>(val));
    if (fn_is_text_like(val)) return fn_text_of(val);
    if (type == typeid(bool)) return std::any_cast<bool>(val) ? "மெய்" : "பொய்";
    if (fn_held_time(val) != nullptr) return fn_முழுவதும்(fn_held_time(val));
    if (type == typeid(std::vector<std::any>)) return fn_list_form(val, fn_any_to_string);
    if (type == typeid(std::map<std::string, std::any>)) return fn_map_form(val, fn_text_key, fn_any_to_string);
    if (fn_is_function(val)) return "[வினை]";
    if (type == typeid(std::shared_ptr<_StructBase>)) return "[பொருள்]";
    return "[தெரியாத வகை]";
}

// The text between single quotes of a script literal, with the given bytes
// escaped by a backslash (line breaks as \n and \r when asked).
inline std::string fn_json_quote(const std::string& text, bool escapeLineBreaks) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'' || c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (escapeLineBreaks && c == '\n') {
            out += "\\n";
        } else if (escapeLineBreaks && c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out + "'";
}

inline std::string fn_json_key(const std::string& key) {
    return fn_json_quote(key, false) + ": ";
}

std::string fn_any_to_json(const std::any& val) {
    const std::type_info& type = val.type();
    if (fn_is_number(val)) return fn_any_to_string(val);
    if (type == typeid(std::string)) return fn_json_quote(std::any_cast<const std::string&>(val), true);
    if (type == typeid(_KovuraiChar) || type == typeid(char)) return "'" + fn_text_of(val) + "'";
    if (type == typeid(bool)) return std::any_cast<bool>(val) ? "true" : "false";
    if (type == typeid(std::vector<std::any>)) return fn_list_form(val, fn_any_to_json);
    if (type == typeid(std::map<std::string, std::any>)) return fn_map_form(val, fn_json_key, fn_any_to_json);
    return "null";
}

std::string என்னவகை_கண்டுபிடி(const std::any& மதிப்பு) {
    const std::type_info& type = மதிப்பு.type();
    if (fn_is_integer(மதிப்பு)) return "எண் ";
    if (type == typeid(long double)) return "தசம_எண்";
    if (type == typeid(std::string)) return "உரை";
    if (type == typeid(_KovuraiChar) || type == typeid(char)) return "எழுத்து";
    if (type == typeid(bool)) return "நிலை ";
    if (type == typeid(std::vector<std::any>)) return "பட்டியல்";
    if (type == typeid(std::map<std::string, std::any>)) return "அகராதி";
    if (fn_is_time(மதிப்பு)) return "நேரம் ";
    if (type == typeid(std::shared_ptr<_StructBase>)) return "பொருள் ";
    if (std::string(type.name()).find("function") != std::string::npos) return "வினை";
    return "தெரியாத_வகை (Unknown)";
}

long double fn_get_double(const std::any& a) {
    return fn_is_number(a) ? fn_decimal_of(a) : 0.0L;
}

// ----- comparison ----------------------------------------------------------
// The six comparison operators, by symbol and by word. Numbers take all six;
// texts, letters and truth values only the first two.
// (KovuraiCompare, the operators, is in the header.)
struct KovuraiCompareName {
    std::string_view symbol;
    std::string_view word;
    KovuraiCompare kind;
};

const KovuraiCompareName kovurai_compare_names[] = {
    {"==", "சமம்", KovuraiCompare::Equal},
    {"!=", "சமமில்லை", KovuraiCompare::NotEqual},
    {">", "பெரிது", KovuraiCompare::Greater},
    {"<", "சிறிது", KovuraiCompare::Less},
    {">=", "பெரிதுசமம்", KovuraiCompare::GreaterEqual},
    {"<=", "சிறிதுசமம்", KovuraiCompare::LessEqual},
};

inline KovuraiCompare fn_compare_operator(std::string_view op) {
    for (const KovuraiCompareName& name : kovurai_compare_names)
        if (op == name.symbol || op == name.word) return name.kind;
    return KovuraiCompare::Unknown;
}

template <typename T>
bool fn_compare_equality(const T& left, const T& right, KovuraiCompare op) {
    if (op == KovuraiCompare::Equal) return left == right;
    if (op == KovuraiCompare::NotEqual) return left != right;
    return false;
}

// A text-like value's text where it is held (a byte letter's in `byte`).
inline std::string_view fn_text_view(const std::any& v, char& byte) {
    if (const std::string* text = std::any_cast<std::string>(&v)) return *text;
    if (const _KovuraiChar* letter = std::any_cast<_KovuraiChar>(&v)) return letter->val;
    byte = std::any_cast<char>(v);
    return std::string_view(&byte, 1);
}

// The kinds a comparison tells apart, each value's kind asked once.
inline bool fn_is_number_type(const std::type_info& type) {
    return type == typeid(long long) || type == typeid(long double) || type == typeid(int);
}

inline bool fn_is_text_type(const std::type_info& type) {
    return type == typeid(std::string) || type == typeid(_KovuraiChar) || type == typeid(char);
}

bool fn_compare_values(const std::any& left, const std::any& right, KovuraiCompare kind) {
    const std::type_info& a = left.type();
    const std::type_info& b = right.type();
    if (fn_is_number_type(a) && fn_is_number_type(b))
        return fn_compared(fn_decimal_of(left), fn_decimal_of(right), kind);
    if (fn_is_text_type(a) && fn_is_text_type(b)) {
        char first = 0, second = 0;
        return fn_compare_equality(fn_text_view(left, first), fn_text_view(right, second), kind);
    }
    if (a == typeid(bool) && b == typeid(bool))
        return fn_compare_equality(std::any_cast<bool>(left), std::any_cast<bool>(right), kind);
    return false;
}

bool fn_compare_text(const std::any& value, std::string_view text, KovuraiCompare kind) {
    if (!fn_is_text_like(value)) return false;
    char byte = 0;
    return fn_compare_equality(fn_text_view(value, byte), text, kind);
}

// The same with the operator as its symbol or word ("==", "சமம்"), as the
// widgets and the list removal pass it.
bool fn_compare_any(const std::any& left, const std::any& right, std::string_view op) {
    return fn_compare_values(left, right, fn_compare_operator(op));
}

// ----- indexes and counts --------------------------------------------------
// A decimal as an integer, truncated toward zero; NaN gives 0 and a decimal
// beyond the integer range the nearest end of it.
inline long long fn_clamp_to_integer(long double v) {
    if (v != v) return 0;
    if (v >= 9223372036854775808.0L) return LLONG_MAX;
    if (v <= -9223372036854775808.0L) return LLONG_MIN;
    return static_cast<long long>(v);
}

long long fn_index(const std::any& val) {
    if (const long long* integer = std::any_cast<long long>(&val)) return *integer;
    if (fn_is_integer(val)) return fn_integer_of(val);
    if (val.type() == typeid(long double)) return fn_clamp_to_integer(std::any_cast<long double>(val));
    fn_throw_type_mismatch();
}

// ----- joining texts -------------------------------------------------------
// The join of two texts. A text too long for the memory left is the boxed
// out-of-memory report at the join's line, as a list's growth is. Emitted as
//   fn_join_text(fn_any_to_string(<a>), fn_any_to_string(<b>), "<path>", <line>)
std::string fn_join_text(const std::string& left, const std::string& right, std::string_view file, int line) {
    try {
        return left + right;
    } catch (const std::exception&) {  // std::bad_alloc or std::length_error
        kovurai_runtime_error("ஒவெ-382", std::string(file), line);
    }
}

std::string_view fn_text_part(const std::any& value, std::string&& made) {
    if (const std::string* text = std::any_cast<std::string>(&value)) return *text;
    made = fn_any_to_string(value);
    return made;
}

std::string fn_joined(std::initializer_list<std::string_view> parts, std::string_view file, int line) {
    try {
        std::size_t size = 0;
        for (std::string_view part : parts) size += part.size();
        std::string text;
        text.reserve(size);
        for (std::string_view part : parts) text += part;
        return text;
    } catch (const std::exception&) {  // std::bad_alloc or std::length_error
        kovurai_runtime_error("ஒவெ-382", std::string(file), line);
    }
}

// A join stored into a variable in a loop is made in the room of the text
// the variable holds, when none of its parts is held there (else, and when
// the variable holds no text, it is made apart and moved in). The room is
// made before the old text is let go, so running out of memory leaves it.
void fn_store_joined(std::any& target, std::initializer_list<std::string_view> parts, std::string_view file,
                     int line) {
    std::string* held = std::any_cast<std::string>(&target);
    std::less<const char*> before;
    const char* room = held ? held->data() : nullptr;
    const char* end = held ? room + held->capacity() + 1 : nullptr;
    for (std::string_view part : parts)
        if (held && !part.empty() && !before(part.data() + part.size(), room) && before(part.data(), end)) held = nullptr;
    if (held == nullptr) {
        fn_store_text(target, fn_joined(parts, file, line));
        return;
    }
    try {
        std::size_t size = 0;
        for (std::string_view part : parts) size += part.size();
        held->reserve(size);
    } catch (const std::exception&) {  // std::bad_alloc or std::length_error
        kovurai_runtime_error("ஒவெ-382", std::string(file), line);
    }
    held->clear();
    for (std::string_view part : parts) held->append(part);
}

// ----- integer arithmetic --------------------------------------------------
// Typed integer operations that never end the program: sums, differences,
// products and negations wrap around (two's complement); a zero divisor
// throws the catchable division error and the smallest integer divided by
// -1 the catchable overflow error; a remainder by -1 is 0. Emitted where both operands are known integers.
// (The sum, difference, product, negation, quotient and remainder are
// inline in the header.)
// The remainder of decimals (the sign follows the dividend); a zero divisor
// throws the division error, as division does.
long double fn_dec_mod(long double a, long double b) {
    if (b == 0) fn_throw_division_by_zero();
    return std::fmod(a, b);
}

// ----- dynamic arithmetic --------------------------------------------------
// Two integers give an integer, any other two numbers a decimal. Written as
//   fn_sub_any(std::any(A), std::any(B))  and likewise for the others.

inline bool fn_is_zero(const std::any& v) {
    if (fn_is_integer(v)) return fn_integer_of(v) == 0;
    return v.type() == typeid(long double) && std::any_cast<long double>(v) == 0;
}

std::any fn_div_any(const std::any& left, const std::any& right) {
    if (fn_is_zero(right)) fn_throw_division_by_zero();
    if (fn_is_integer(left) && fn_is_integer(right))
        return fn_int_div(fn_integer_of(left), fn_integer_of(right));
    // A non-number throws std::bad_any_cast here.
    const long double a = fn_is_number(left) ? fn_decimal_of(left) : std::any_cast<long double>(left);
    const long double b = fn_is_number(right) ? fn_decimal_of(right) : std::any_cast<long double>(right);
    return a / b;
}

// Two numbers add; anything else joins the two text forms.
std::any fn_add_values(const std::any& left, const std::any& right) {
    if (fn_is_integer(left) && fn_is_integer(right))
        return fn_int_add(fn_integer_of(left), fn_integer_of(right));
    if (fn_is_number(left) && fn_is_number(right)) return fn_decimal_of(left) + fn_decimal_of(right);
    return fn_any_to_string(left) + fn_any_to_string(right);
}

// A non-number is the catchable type-mismatch error.
std::any fn_sub_values(const std::any& left, const std::any& right) {
    if (fn_is_integer(left) && fn_is_integer(right))
        return fn_int_sub(fn_integer_of(left), fn_integer_of(right));
    if (!fn_is_number(left) || !fn_is_number(right)) fn_throw_type_mismatch();
    return fn_decimal_of(left) - fn_decimal_of(right);
}

std::any fn_mul_values(const std::any& left, const std::any& right) {
    if (fn_is_integer(left) && fn_is_integer(right))
        return fn_int_mul(fn_integer_of(left), fn_integer_of(right));
    if (!fn_is_number(left) || !fn_is_number(right)) fn_throw_type_mismatch();
    return fn_decimal_of(left) * fn_decimal_of(right);
}

// The divisor is tested first, as in division.
std::any fn_mod_any(const std::any& left, const std::any& right) {
    if (fn_is_zero(right)) fn_throw_division_by_zero();
    if (fn_is_integer(left) && fn_is_integer(right))
        return fn_int_mod(fn_integer_of(left), fn_integer_of(right));
    if (!fn_is_number(left) || !fn_is_number(right)) fn_throw_type_mismatch();
    return fn_dec_mod(fn_decimal_of(left), fn_decimal_of(right));
}

std::any fn_neg_any(const std::any& val) {
    if (fn_is_integer(val)) return fn_int_neg(fn_integer_of(val));
    if (val.type() == typeid(long double)) return -std::any_cast<long double>(val);
    fn_throw_type_mismatch();
}

// ----- arithmetic over values that hold numbers ----------------------------
// (the steps themselves are inline in the header)
std::any fn_number_value(const KovuraiNumber& n) {
    if (n.decimal) return n.value;
    return n.integer;
}

// A number as a decimal, for the number built-ins (square root, power,
// absolute value, trigonometry, logarithm, rounding), which take integers
// as well as decimals:  std::sqrt(fn_as_decimal(<value>)). Anything else is
// the catchable type-mismatch error.
long double fn_as_decimal(const std::any& val) {
    if (!fn_is_number(val)) fn_throw_type_mismatch();
    return fn_decimal_of(val);
}

// ----- modules -------------------------------------------------------------
inline bool fn_is_regular_file(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

inline bool fn_opens_for_reading(const std::string& path) {
    return fn_is_regular_file(path) && static_cast<bool>(std::ifstream(path));
}

std::string fn_resolve_module_path(const std::string& module_name) {
    const std::string file = module_name + ".கொவுரை";
    if (fn_opens_for_reading(file)) return file;
    const std::string library = "/usr/local/lib/Orivel/தொகுப்புகள்/" + file;
    if (fn_opens_for_reading(library)) return library;
    throw std::runtime_error("தொகுப்பு (Module) கிடைக்கவில்லை!");
}

// ----- conversion and logic ------------------------------------------------
// A whole text or letter that reads as an integer gives a long long, else
// one that reads as a decimal a long double; numbers come back unchanged;
// anything else is report ஒவெ-302 at the program's source path
// (kovurai_program_file, which the generated file defines).
std::any fn_cast_to_number(const std::any& val, int line_num) {
    if (val.type() == typeid(std::string) || val.type() == typeid(_KovuraiChar)) {
        const std::string& text = val.type() == typeid(std::string) ? std::any_cast<const std::string&>(val)
                                                                     : std::any_cast<const _KovuraiChar&>(val).val;
        try {
            std::size_t used = 0;
            long long number = std::stoll(text, &used, 10);
            if (used == text.size()) return number;
        } catch (const std::exception&) {
        }
        try {
            std::size_t used = 0;
            long double number = std::stold(text, &used);
            if (used == text.size()) return number;
        } catch (const std::exception&) {
        }
        kovurai_runtime_error("ஒவெ-302", kovurai_program_file, line_num);
    }
    if (fn_is_number(val)) return val;
    kovurai_runtime_error("ஒவெ-302", kovurai_program_file, line_num);
}

// False, zero, the empty text, the empty letter and the zero byte; every
// other value (lists and maps even when empty, objects, times, functions,
// nothing) is not.
inline bool fn_is_falsy(const std::any& val) {
    if (const bool* truth = std::any_cast<bool>(&val)) return !*truth;
    if (fn_is_number(val)) return fn_is_zero(val);
    if (const std::string* text = std::any_cast<std::string>(&val)) return text->empty();
    if (const _KovuraiChar* letter = std::any_cast<_KovuraiChar>(&val)) return letter->val.empty();
    if (const char* byte = std::any_cast<char>(&val)) return *byte == '\0';
    return false;
}

std::any fn_logic_not(const std::any& val) {
    return fn_is_falsy(val);
}

// The truth of a condition of any kind, always the opposite of the not
// operator. Written for every condition of if, while and the conditional
// expression:  if (fn_truth(<condition>)) ... (the truth of a bool is
// inline in the header).
bool fn_truth(const std::any& condition) {
    return !fn_is_falsy(condition);
}

