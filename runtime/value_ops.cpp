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
#include <cfloat>
#include <climits>
#include <stdexcept>

// ----- kinds ---------------------------------------------------------------
// The kind tests (fn_is_integer, fn_is_number, fn_held_time, fn_text_of...)
// are inline functions of the header.

// The word of one kind, read from two values of it: taken when neither is
// nothing's, both share it, and fn_held_value finds each value where
// std::any_cast does.
template <typename T>
static bool fn_read_kind(const T& sample, const void*& word) {
    std::any first = sample;
    std::any second = sample;
    word = fn_kind_word(first);
    return word != nullptr && fn_kind_word(second) == word && fn_held_value<T>(first) == std::any_cast<T>(&first) &&
           fn_held_value<T>(second) == std::any_cast<T>(&second);
}

// The words of the common kinds, each of its own, or, when they cannot be
// read so, every one the address of `unknown`, which no value has.
static KovuraiKinds fn_read_kinds() {
    static const char unknown = 0;
    KovuraiKinds kinds{};
    bool trusted = fn_kind_word(std::any()) == nullptr && fn_read_kind(7LL, kinds.integer) &&
                   fn_read_kind(7.5L, kinds.decimal) && fn_read_kind(true, kinds.truth) &&
                   fn_read_kind(std::string("text"), kinds.text) && fn_read_kind(_KovuraiChar{"a"}, kinds.letter) &&
                   fn_read_kind(std::vector<std::any>(), kinds.list) &&
                   fn_read_kind(std::map<std::string, std::any>(), kinds.map) && fn_read_kind(7, kinds.small) &&
                   fn_read_kind(KovuraiUnbound{nullptr}, kinds.unbound);
    const void* const words[] = {kinds.integer, kinds.text, kinds.decimal, kinds.truth, kinds.letter,
                                 kinds.list,    kinds.map,  kinds.small,   kinds.unbound};
    for (std::size_t i = 0; i < std::size(words); ++i)
        for (std::size_t j = i + 1; j < std::size(words); ++j)
            trusted = trusted && words[i] != words[j];
    if (!trusted) {
        const void* none = &unknown;
        kinds = {none, none, none, none, none, none, none, none, none, false};
    }
    kinds.trusted = trusted;
    return kinds;
}

const KovuraiKinds kovurai_kinds = fn_read_kinds();

// The broken-down time of a time value; anything else (and a time that holds
// nothing) throws std::bad_any_cast, which the language's try/catch catches.
// Emitted code reads times through it:
//   fn_தேதி(fn_time_of(<value>)), fn_time_of(<value>)->tm_year + 1900, ...
std::tm* fn_time_of(const std::any& v) {
    std::tm* time = fn_held_time(v);
    if (time == nullptr) throw std::bad_any_cast();
    return time;
}

#if defined(__GLIBCXX__)
// ----- a record copied in its own shape ------------------------------------
// A record is copied as std::map copies itself, node for node in the same
// places and colours (no search, no turn), but each value made by its
// kind where it goes: a whole number, decimal, truth value or text without
// a call through the kind's manager, a record in its own shape again. Each
// node is linked below its parent as soon as it is made, its value empty
// until copied, so a copy cut short by a lack of memory is a tree the
// record lets go of whole. The entries' ends and count are set last.
using KovuraiRecord = std::map<std::string, std::any>;
using KovuraiRecordNode = std::_Rb_tree_node<KovuraiRecord::value_type>;

static void fn_copy_record_into(KovuraiRecord& into, const KovuraiRecord& from);

// Whether a text is, as libstdc++ lays it out, where its bytes are, its
// length, and a buffer of sixteen bytes of its own that a short text is
// kept in. Read once from a text.
static bool fn_text_words_known() {
    static const bool known = [] {
        std::string text("abc");
        std::size_t length;
        std::memcpy(&length, reinterpret_cast<const char*>(&text) + sizeof(char*), sizeof length);
        return sizeof text == sizeof(char*) + sizeof length + 16 &&
               text.data() == reinterpret_cast<const char*>(&text) + sizeof(char*) + sizeof length && length == 3;
    }();
    return known;
}

// A text copied into an empty one: one of fewer than sixteen bytes as its
// buffer's sixteen bytes (which hold its end's zero) and its length, without
// a call; a longer one as std::string copies it. libstdc++ keeps at least
// sixteen bytes of room behind every text's first byte.
static inline void fn_copy_text_into(std::string& into, const std::string& from) {
    const std::size_t length = from.size();
    if (length >= 16 || !fn_text_words_known()) {
        into = from;
        return;
    }
    char* bytes = reinterpret_cast<char*>(&into);
    std::memcpy(bytes + sizeof(char*) + sizeof length, from.data(), 16);
    std::memcpy(bytes + sizeof(char*), &length, sizeof length);
}

// A value copied into an entry's empty one, by its kind.
static void fn_copy_entry_value(std::any& into, const std::any& value) {
    const KovuraiKinds& k = kovurai_kinds;
    const void* word = fn_kind_word(value);
    if (word == k.text)
        fn_copy_text_into(into.emplace<std::string>(), *fn_held_value<std::string>(value));
    else if (word == k.integer)
        into.emplace<long long>(*fn_held_value<long long>(value));
    else if (word == k.decimal)
        into.emplace<long double>(*fn_held_value<long double>(value));
    else if (word == k.truth)
        into.emplace<bool>(*fn_held_value<bool>(value));
    else if (word == k.map)
        fn_copy_record_into(into.emplace<KovuraiRecord>(), *fn_held_value<KovuraiRecord>(value));
    else
        into = value;
}

// A node made with the key and colour of another's, linked at `link`
// below `parent`, and then given a copy of its value.
static std::_Rb_tree_node_base* fn_linked_copy(const std::_Rb_tree_node_base* from, std::_Rb_tree_node_base* parent,
                                               std::_Rb_tree_node_base*& link) {
    const auto* entry = static_cast<const KovuraiRecordNode*>(from);
    std::allocator<KovuraiRecordNode> rooms;
    KovuraiRecordNode* node = rooms.allocate(1);
    ::new (static_cast<void*>(node->_M_valptr()))
        KovuraiRecord::value_type(std::piecewise_construct, std::forward_as_tuple(), std::forward_as_tuple());
    try {
        fn_copy_text_into(const_cast<std::string&>(node->_M_valptr()->first), entry->_M_valptr()->first);
    } catch (...) {
        node->_M_valptr()->~pair();
        rooms.deallocate(node, 1);
        throw;
    }
    node->_M_color = from->_M_color;
    node->_M_parent = parent;
    node->_M_left = nullptr;
    node->_M_right = nullptr;
    link = node;
    fn_copy_entry_value(node->_M_valptr()->second, entry->_M_valptr()->second);
    return node;
}

// The nodes below `from` copied below `to`, its copy: down the left side
// in a loop, each right side by a call.
static void fn_copy_below(const std::_Rb_tree_node_base* from, std::_Rb_tree_node_base* to) {
    for (;;) {
        if (from->_M_right != nullptr) fn_copy_below(from->_M_right, fn_linked_copy(from->_M_right, to, to->_M_right));
        if (from->_M_left == nullptr) return;
        to = fn_linked_copy(from->_M_left, to, to->_M_left);
        from = from->_M_left;
    }
}

// The entries of a record copied into an empty one.
static void fn_copy_record_into(KovuraiRecord& into, const KovuraiRecord& from) {
    if (from.empty()) return;
    std::_Rb_tree_node_base* header = into.end()._M_node;
    const std::_Rb_tree_node_base* root = from.end()._M_node->_M_parent;
    std::_Rb_tree_node_base* top = fn_linked_copy(root, header, header->_M_parent);
    fn_copy_below(root, top);
    header->_M_left = std::_Rb_tree_node_base::_S_minimum(top);
    header->_M_right = std::_Rb_tree_node_base::_S_maximum(top);
    const std::size_t count = from.size();
    std::memcpy(reinterpret_cast<char*>(header) + sizeof(std::_Rb_tree_node_base), &count, sizeof count);
}

// A value's copy: a record in its own shape, any other as std::any copies it.
static std::any fn_own_copy(const std::any& value) {
    if (!kovurai_kinds.trusted || fn_kind_word(value) != kovurai_kinds.map) return value;
    std::any made(std::in_place_type<KovuraiRecord>);
    fn_copy_record_into(*fn_held<KovuraiRecord>(made), *fn_held_value<KovuraiRecord>(value));
    return made;
}
#else
static std::any fn_own_copy(const std::any& value) { return value; }
#endif

// ----- values on their way ---------------------------------------------------
void KovuraiTemp::fn_make_value() const {
    switch (kind) {
        case Kind::Integer: value = integer; break;
        case Kind::Decimal: value = decimal; break;
        case Kind::Letter: value = _KovuraiChar{std::string(letter, 1)}; break;
        default: break;
    }
}

std::any fn_value(KovuraiTemp&& t) {
    switch (t.kind) {
        case KovuraiTemp::Kind::Integer: return t.integer;
        case KovuraiTemp::Kind::Decimal: return t.decimal;
        case KovuraiTemp::Kind::Held: return fn_own_copy(*t.held);
        case KovuraiTemp::Kind::Letter: return _KovuraiChar{std::string(t.letter, 1)};
        default: return std::move(t.value);
    }
}

std::any fn_moved_out(KovuraiTemp&& t) {
    if (t.kind == KovuraiTemp::Kind::Held) return std::move(*const_cast<std::any*>(t.held));
    return fn_value(std::move(t));
}

KovuraiTemp fn_temp_of(std::any&& v) {
    if (const long long* integer = std::any_cast<long long>(&v)) return KovuraiTemp(*integer);
    if (const long double* decimal = std::any_cast<long double>(&v)) return KovuraiTemp(*decimal);
    return KovuraiTemp(std::move(v));
}

// ----- the general forms over operands ----------------------------------------
const std::any& fn_any_of(const KovuraiOperand& operand, std::any& made) {
    switch (operand.kind) {
        case KovuraiOperand::Kind::Integer: made = operand.integer; break;
        case KovuraiOperand::Kind::Decimal: made = operand.decimal; break;
        case KovuraiOperand::Kind::Truth: made = operand.truth; break;
        case KovuraiOperand::Kind::Text: made = std::string(operand.text.data, operand.text.size); break;
        case KovuraiOperand::Kind::Value: return *operand.value;
    }
    return made;
}

// A number an operand holds: an integer (a long long or an int) or a
// decimal, as itself.
struct KovuraiNumberIn {
    bool decimal = false;
    long long integer = 0;
    long double value = 0;
    long double asDecimal() const { return decimal ? value : static_cast<long double>(integer); }
};

static bool fn_number_in(const KovuraiOperand& operand, KovuraiNumberIn& number) {
    switch (operand.kind) {
        case KovuraiOperand::Kind::Integer: number.integer = operand.integer; return true;
        case KovuraiOperand::Kind::Decimal:
            number.decimal = true;
            number.value = operand.decimal;
            return true;
        case KovuraiOperand::Kind::Value:
            if (const long long* integer = fn_exact<long long>(*operand.value)) {
                number.integer = *integer;
                return true;
            }
            if (const long double* decimal = fn_exact<long double>(*operand.value)) {
                number.decimal = true;
                number.value = *decimal;
                return true;
            }
            if (const int* small = fn_exact<int>(*operand.value)) {
                number.integer = *small;
                return true;
            }
            return false;
        default: return false;
    }
}

// The bytes of a text or a letter an operand holds, where they are held.
static inline bool fn_text_in(const KovuraiOperand& operand, std::string_view& text) {
    if (operand.kind == KovuraiOperand::Kind::Text) {
        text = std::string_view(operand.text.data, operand.text.size);
        return true;
    }
    if (operand.kind != KovuraiOperand::Kind::Value) return false;
    if (const std::string* held = fn_exact<std::string>(*operand.value)) {
        text = *held;
        return true;
    }
    if (const _KovuraiChar* letter = fn_exact<_KovuraiChar>(*operand.value)) {
        text = letter->val;
        return true;
    }
    return false;
}

static bool fn_truth_in(const KovuraiOperand& operand, bool& truth) {
    if (operand.kind == KovuraiOperand::Kind::Truth) {
        truth = operand.truth;
        return true;
    }
    const bool* held = operand.kind == KovuraiOperand::Kind::Value ? fn_exact<bool>(*operand.value) : nullptr;
    if (held != nullptr) truth = *held;
    return held != nullptr;
}

// Two numbers by the integer step when both are integers, else by the
// decimal one; any other pair by the general operation on values.
template <typename Operation, std::any (*Values)(const std::any&, const std::any&)>
static KovuraiTemp fn_general_step(const KovuraiOperand& a, const KovuraiOperand& b) {
    KovuraiNumberIn x, y;
    if (fn_number_in(a, x) && fn_number_in(b, y)) {
        if (!x.decimal && !y.decimal) return KovuraiTemp(Operation::integers(x.integer, y.integer));
        return KovuraiTemp(Operation::decimals(x.asDecimal(), y.asDecimal()));
    }
    std::any left, right;
    return fn_temp_of(Values(fn_any_of(a, left), fn_any_of(b, right)));
}

KovuraiTemp KovuraiAdd::operands(const KovuraiOperand& a, const KovuraiOperand& b) {
    return fn_general_step<KovuraiAdd, fn_add_values>(a, b);
}

KovuraiTemp KovuraiSub::operands(const KovuraiOperand& a, const KovuraiOperand& b) {
    return fn_general_step<KovuraiSub, fn_sub_values>(a, b);
}

KovuraiTemp KovuraiMul::operands(const KovuraiOperand& a, const KovuraiOperand& b) {
    return fn_general_step<KovuraiMul, fn_mul_values>(a, b);
}

// A zero divisor is told before the kinds, by each of these as by fn_div_any.
KovuraiTemp KovuraiDiv::operands(const KovuraiOperand& a, const KovuraiOperand& b) {
    return fn_general_step<KovuraiDiv, fn_div_any>(a, b);
}

KovuraiTemp KovuraiMod::operands(const KovuraiOperand& a, const KovuraiOperand& b) {
    return fn_general_step<KovuraiMod, fn_mod_any>(a, b);
}

// The general form for operands of the kinds it is made for: two integers,
// then two numbers, told where each operand is held; anything else through
// the operands' form.
template <typename Operation, typename A, typename B>
static KovuraiTemp fn_step_of(const A& a, const B& b) {
    const long long* i = fn_integer_in(a);
    const long long* j = i ? fn_integer_in(b) : nullptr;
    if (j != nullptr) return KovuraiTemp(Operation::integers(*i, *j));
    long double x, y;
    if (fn_decimal_in(a, x) && fn_decimal_in(b, y)) return KovuraiTemp(Operation::decimals(x, y));
    return Operation::operands(fn_operand(a), fn_operand(b));
}

template <typename A, typename B>
KovuraiTemp KovuraiAdd::general(const A& a, const B& b) { return fn_step_of<KovuraiAdd>(a, b); }
template <typename A, typename B>
KovuraiTemp KovuraiSub::general(const A& a, const B& b) { return fn_step_of<KovuraiSub>(a, b); }
template <typename A, typename B>
KovuraiTemp KovuraiMul::general(const A& a, const B& b) { return fn_step_of<KovuraiMul>(a, b); }
template <typename A, typename B>
KovuraiTemp KovuraiDiv::general(const A& a, const B& b) { return fn_step_of<KovuraiDiv>(a, b); }
template <typename A, typename B>
KovuraiTemp KovuraiMod::general(const A& a, const B& b) { return fn_step_of<KovuraiMod>(a, b); }

KovuraiTemp fn_neg_general(const KovuraiOperand& a) {
    KovuraiNumberIn x;
    if (fn_number_in(a, x)) return x.decimal ? KovuraiTemp(-x.value) : KovuraiTemp(fn_int_neg(x.integer));
    std::any made;
    return fn_temp_of(fn_neg_any(fn_any_of(a, made)));
}

// Texts are told first: no value is both a text and a number, and a text
// written in the program (a case of a switch, say) is one of the operands.
bool fn_compare_operands(const KovuraiOperand& a, const KovuraiOperand& b, KovuraiCompare kind) {
    std::string_view s, t;
    if (fn_text_in(a, s) && fn_text_in(b, t)) {
        if (kind == KovuraiCompare::Equal) return fn_same_text(s, t);
        return kind == KovuraiCompare::NotEqual && !fn_same_text(s, t);
    }
    KovuraiNumberIn x, y;
    if (fn_number_in(a, x) && fn_number_in(b, y)) {
        if (!x.decimal && !y.decimal) return fn_compared(x.integer, y.integer, kind);
        return fn_compared(x.asDecimal(), y.asDecimal(), kind);
    }
    bool p = false, q = false;
    if (fn_truth_in(a, p) && fn_truth_in(b, q)) {
        if (kind == KovuraiCompare::Equal) return p == q;
        return kind == KovuraiCompare::NotEqual && p != q;
    }
    std::any left, right;
    return fn_compare_values(fn_any_of(a, left), fn_any_of(b, right), kind);
}

// The bytes of a text or a letter where a value or a value on its way holds
// them (fn_text_bytes_in); false for anything else (a number the C++ holds
// is none).
static bool fn_bytes_in(const std::any& value, std::string_view& text) { return fn_text_bytes_in(value, text); }
static bool fn_bytes_in(const KovuraiTemp& value, std::string_view& text) { return fn_text_bytes_in(value, text); }

template <typename Number>
static bool fn_bytes_in(const Number&, std::string_view&) {
    return false;
}

// Two texts or letters (only (un)equal: their sizes, then their bytes),
// then two integers, then two numbers, told where each operand is held;
// anything else through the operands' form. No value is both a text and a
// number, so the order changes no result: texts come first, as two
// integers the caller has mostly told inline already.
template <typename A, typename B>
bool fn_compare_general(const A& a, const B& b, KovuraiCompare kind) {
    std::string_view s, t;
    if (fn_bytes_in(a, s) && fn_bytes_in(b, t)) {
        if (kind == KovuraiCompare::Equal) return fn_same_text(s, t);
        return kind == KovuraiCompare::NotEqual && !fn_same_text(s, t);
    }
    const long long* i = fn_integer_in(a);
    const long long* j = i ? fn_integer_in(b) : nullptr;
    if (j != nullptr) return fn_compared(*i, *j, kind);
    long double x, y;
    if (fn_decimal_in(a, x) && fn_decimal_in(b, y)) return fn_compared(x, y, kind);
    return fn_compare_operands(fn_operand(a), fn_operand(b), kind);
}

// The general forms of every pair of operand kinds they are made for.
#define KOVURAI_GENERAL_PAIR(A, B)                                                         \
    template KovuraiTemp KovuraiAdd::general<A, B>(const A&, const B&);                    \
    template KovuraiTemp KovuraiSub::general<A, B>(const A&, const B&);                    \
    template KovuraiTemp KovuraiMul::general<A, B>(const A&, const B&);                    \
    template KovuraiTemp KovuraiDiv::general<A, B>(const A&, const B&);                    \
    template KovuraiTemp KovuraiMod::general<A, B>(const A&, const B&);                    \
    template bool fn_compare_general<A, B>(const A&, const B&, KovuraiCompare);
#define KOVURAI_GENERAL_WITH(A)              \
    KOVURAI_GENERAL_PAIR(A, std::any)        \
    KOVURAI_GENERAL_PAIR(A, KovuraiTemp)     \
    KOVURAI_GENERAL_PAIR(A, long long)       \
    KOVURAI_GENERAL_PAIR(A, long double)
KOVURAI_GENERAL_WITH(std::any)
KOVURAI_GENERAL_WITH(KovuraiTemp)
KOVURAI_GENERAL_WITH(long long)
KOVURAI_GENERAL_WITH(long double)
#undef KOVURAI_GENERAL_WITH
#undef KOVURAI_GENERAL_PAIR

// ----- stores ----------------------------------------------------------------
void fn_store_new(std::any& target, long long value) { target = value; }
void fn_store_new(std::any& target, long double value) { target = value; }
void fn_store_new(std::any& target, bool value) { target = value; }

// Copies into the value the target holds when both are of one kind that
// holds no other values (a text's or a letter's room is kept); anything else
// is copied whole, made before the target lets go of what it held, so a
// value read out of the target itself stays whole.
template <typename Kind>
static bool fn_copy_into(std::any& target, const std::any& value) {
    const Kind* from = std::any_cast<Kind>(&value);
    Kind* into = from ? std::any_cast<Kind>(&target) : nullptr;
    if (into == nullptr) return false;
    *into = *from;
    return true;
}

// Both of one kind the words tell, a word compared for each kind: a
// failed std::any_cast asks the held value's manager, a call.
template <typename Kind>
static bool fn_copy_same(std::any& target, const std::any& value, const void* word) {
    if (word != kovurai_kinds.*KovuraiKindOf<Kind>::word) return false;
    *const_cast<Kind*>(fn_held_value<Kind>(target)) = *fn_held_value<Kind>(value);  // both hold a Kind
    return true;
}

void fn_store_copy(std::any& target, const std::any& value) {
    if (kovurai_kinds.trusted) {
        const void* word = fn_kind_word(value);
        if (word == fn_kind_word(target) &&
            (fn_copy_same<long long>(target, value, word) || fn_copy_same<std::string>(target, value, word) ||
             fn_copy_same<long double>(target, value, word) || fn_copy_same<_KovuraiChar>(target, value, word) ||
             fn_copy_same<bool>(target, value, word) ||
             (word == kovurai_kinds.map && fn_store_flat_record(target, value)) ||
             (word == kovurai_kinds.list && fn_store_flat_list(target, value))))
            return;
        target = value;
        return;
    }
    if (fn_copy_into<long long>(target, value) || fn_copy_into<std::string>(target, value) ||
        fn_copy_into<long double>(target, value) || fn_copy_into<_KovuraiChar>(target, value) ||
        fn_copy_into<bool>(target, value))
        return;
    target = value;
}

// A value a call or an operation gave, stored: a number or truth value into
// the one the target holds of its kind, nothing let go of; anything else
// moved in whole.
void fn_store_moved(std::any& target, std::any&& value) {
    if (kovurai_kinds.trusted) {
        const void* word = fn_kind_word(value);
        if (word == fn_kind_word(target) &&
            (fn_copy_same<long long>(target, value, word) || fn_copy_same<bool>(target, value, word) ||
             fn_copy_same<long double>(target, value, word)))
            return;
    }
    target = std::move(value);
}

// An element copied from where it is held, a letter of a text made from its
// byte (in the letter the target holds, when it holds one), any other value
// moved in.
void fn_store_other(std::any& target, KovuraiTemp&& value) {
    switch (value.kind) {
        case KovuraiTemp::Kind::Integer: fn_store_scalar(target, value.integer); return;
        case KovuraiTemp::Kind::Decimal: fn_store_scalar(target, value.decimal); return;
        case KovuraiTemp::Kind::Held: fn_store_copy(target, *value.held); return;
        case KovuraiTemp::Kind::Letter:
            if (_KovuraiChar* letter = fn_exact<_KovuraiChar>(target))
                letter->val.assign(value.letter, 1);
            else
                target = _KovuraiChar{std::string(value.letter, 1)};
            return;
        case KovuraiTemp::Kind::Owned: target = std::move(value.value); return;
    }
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
// A decimal in fixed notation with six places: 2.5 gives 2.500000. The
// bytes are std::to_string's (printf's %Lf: the exact binary value rounded
// half to even, the sign kept on a negative value that rounds to zero).
// printf works on long doubles in many words and is slow, so an x86 extended
// value below 2^64 is written here from its bits; the rest is printf's.
#if LDBL_MANT_DIG == 64 && defined(__SIZEOF_INT128__) && (defined(__x86_64__) || defined(__i386__))
// An x86 extended value's sign, its 64-bit significand (the integer bit
// shown) and the power of two of the significand's last bit; `plain` when
// it is finite and encoded as the processor makes it.
struct KovuraiDecimalBits {
    bool negative;
    std::uint64_t significand;
    int exponent;
    bool plain;
};

// The parts of v read from its ten bytes.
static KovuraiDecimalBits fn_decimal_bits(long double v) {
    unsigned char bytes[10];
    std::memcpy(bytes, &v, sizeof bytes);
    KovuraiDecimalBits bits;
    std::memcpy(&bits.significand, bytes, sizeof bits.significand);
    unsigned top = unsigned(bytes[8]) | unsigned(bytes[9]) << 8;
    unsigned biased = top & 0x7fffu;
    bool integer_bit = (bits.significand >> 63) != 0;
    bits.negative = (top >> 15) != 0;
    bits.exponent = (biased == 0 ? 1 : int(biased)) - 16383 - 63;
    bits.plain = biased != 0x7fffu && integer_bit == (biased != 0);
    return bits;
}

// The whole part of significand * 2^exponent and its fraction in six
// places rounded half to even, a fraction that rounds up to 1 carried into
// the whole part; false from 2^64 on, where the whole part passes 64 bits.
static bool fn_split_six(std::uint64_t significand, int exponent, std::uint64_t& whole, std::uint32_t& six) {
    whole = 0;
    six = 0;
    if (exponent > 0) return false;
    if (exponent == 0) {
        whole = significand;
        return true;
    }
    int shift = -exponent;
    std::uint64_t fraction = significand;
    if (shift < 64) {
        whole = significand >> shift;
        fraction = significand & ((std::uint64_t{1} << shift) - 1);
    }
    if (fraction == 0) return true;
    int zeros = __builtin_ctzll(fraction);
    fraction >>= zeros;
    shift -= zeros;
    // fraction / 2^shift below 2^-64 rounds to no places.
    if (shift >= 128) return true;
    unsigned __int128 scaled = static_cast<unsigned __int128>(fraction) * 1000000u;
    six = static_cast<std::uint32_t>(scaled >> shift);
    unsigned __int128 rest = scaled - (static_cast<unsigned __int128>(six) << shift);
    unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (six & 1u) != 0)) ++six;
    if (six == 1000000u) {
        six = 0;
        ++whole;
    }
    return true;
}

// The decimal digits of n written backward to end at `end`; where they start.
static char* fn_write_whole(std::uint64_t n, char* end) {
    do {
        *--end = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    return end;
}

// v as printf's %Lf writes it, ending at `end` (of a room of at least 32
// bytes); where it starts, or null where printf must say: infinities,
// nans, odd encodings and magnitudes from 2^64 on.
static char* fn_decimal_text_fast(long double v, char* end) {
    KovuraiDecimalBits bits = fn_decimal_bits(v);
    std::uint64_t whole;
    std::uint32_t six;
    if (!bits.plain || !fn_split_six(bits.significand, bits.exponent, whole, six)) return nullptr;
    char* first = end - 6;
    for (char* place = end; place != first; six /= 10) *--place = static_cast<char>('0' + six % 10);
    *--first = '.';
    first = fn_write_whole(whole, first);
    if (bits.negative) *--first = '-';
    return first;
}
#else
// A long double of another form (a quad on the web): printf writes it.
static char* fn_decimal_text_fast(long double, char*) {
    return nullptr;
}
#endif

// The text made once from the digits written.
std::string fn_decimal_text(long double v) {
    char buffer[32];
    char* end = buffer + sizeof buffer;
    if (char* first = fn_decimal_text_fast(v, end)) return std::string(first, end);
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
    if (const std::string* text = fn_exact<std::string>(val)) return *text;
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
    if (const std::string* text = fn_exact<std::string>(v)) return *text;
    if (const _KovuraiChar* letter = fn_exact<_KovuraiChar>(v)) return letter->val;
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

// The same with the operator as its symbol or word ("==", "சமம்"), as the
// widgets pass it.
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

long long fn_index_of(const std::any& val) {
    if (const long long* integer = std::any_cast<long long>(&val)) return *integer;
    if (fn_is_integer(val)) return fn_integer_of(val);
    if (val.type() == typeid(long double)) return fn_clamp_to_integer(std::any_cast<long double>(val));
    fn_throw_type_mismatch();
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
// A text of a decimal written plainly, [+-]digits.digits (either side may
// be empty, not both), of at most 19 digits from its first non-zero one
// and at most 27 after the point: its digits as a whole number divided by
// a power of ten, both held exactly, so the one rounding of the division
// gives what strtold gives. False for any other text (an exponent, more
// digits, blanks, words), which strtold reads.
static bool fn_plain_decimal(const std::string& text, long double& out) {
    static const long double powers[28] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                           1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                           1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::uint64_t digits = 0;
    int significant = 0, after = 0, seen = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        ++seen;
        if (point) ++after;
        if (digits != 0 || c != '0') ++significant;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (!point || seen == 0 || significant > 19 || after > 27) return false;
    const long double value = static_cast<long double>(digits) / powers[after];
    out = negative ? -value : value;
    return true;
}

// A text of an integer written plainly, [+-]digits, of at most 18 digits
// (which no long long overflows): its value, as std::stoll reads it. False
// for any other text (blanks, more digits, a point), which stoll reads.
static bool fn_plain_integer(const std::string& text, long long& out) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t first = i;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (i == first || i - first > 18) return false;
    out = negative ? -value : value;
    return true;
}

// A whole text or letter that reads as an integer gives a long long, else
// one that reads as a decimal a long double; numbers come back unchanged;
// anything else is report ஒவெ-302 at the program's source path
// (kovurai_program_file, which the generated file defines). A text written
// plainly is read once, by hand; any other as the library reads it.
std::any fn_cast_to_number(const std::any& val, int line_num) {
    const std::string* held = fn_exact<std::string>(val);
    const _KovuraiChar* letter = held ? nullptr : fn_exact<_KovuraiChar>(val);
    if (held || letter) {
        const std::string& text = held ? *held : letter->val;
        long long whole;
        if (fn_plain_integer(text, whole)) return whole;
        long double plain;
        if (fn_plain_decimal(text, plain)) return plain;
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
    if (const std::string* text = fn_exact<std::string>(val)) return text->empty();
    if (const _KovuraiChar* letter = fn_exact<_KovuraiChar>(val)) return letter->val.empty();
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
bool fn_truth_of(const std::any& condition) {
    return !fn_is_falsy(condition);
}

