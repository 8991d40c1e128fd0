// Arithmetic and comparisons worked out on numbers. Inside loops, an
// expression of sums, differences, products, quotients, remainders and
// comparisons whose operands are variables, elements, lengths and literals
// is written beside its dynamic form, which runs when a value does not hold
// the number the typed form expects:
//   - the typed form proper is plain C++ over long long and long double,
//     each value taken first into a place of its own (fn_take) as the kind
//     it most likely holds: a decimal when the program last gave the
//     variable one, else an integer;
//   - where a value's kind is not told by the program (a parameter, an
//     element), the steps over any number (the runtime's KovuraiNumber)
//     stand between the two, so a decimal there is still worked out as a
//     number.
// All of them give the same value for numbers; the typed forms make no
// dynamic value for each step, and an assignment stores its result in the
// value the variable already holds.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "builtins.h"
#include "generator.h"
#include "scoped_value.h"

namespace {

// The steps of each arithmetic word: over any number (KovuraiNumber), over
// two integers, and over numbers of which one is a decimal (a C++ operator
// between them, or a function of two long doubles).
struct NumberStep {
    const char* anyNumber;
    const char* integers;
    const char* decimals;
    bool decimalsIsFunction;
};

const NumberStep* numberStep(const std::string& word) {
    static const std::map<std::string, NumberStep> STEPS = {
        {"கூட்டு", {"fn_number_add", "fn_int_add", " + ", false}},
        {"கழி", {"fn_number_sub", "fn_int_sub", " - ", false}},
        {"பெருக்கு", {"fn_number_mul", "fn_int_mul", " * ", false}},
        {"வகு", {"fn_number_div", "fn_int_div", "fn_dec_div", true}},
        {"மீதி", {"fn_number_mod", "fn_int_mod", "fn_dec_mod", true}},
    };
    auto found = STEPS.find(word);
    return found == STEPS.end() ? nullptr : &found->second;
}

// The arithmetic word of each compound-assignment word, after its dynamic
// operation.
const char* compoundWord(const std::string& word) {
    static const std::map<std::string, const char*> WORDS = {
        {"fn_add_any", "கூட்டு"}, {"fn_sub_any", "கழி"}, {"fn_mul_any", "பெருக்கு"},
        {"fn_div_any", "வகு"},    {"fn_mod_any", "மீதி"},
    };
    const char* operation = compoundOperation(word);
    auto found = operation ? WORDS.find(operation) : WORDS.end();
    return found == WORDS.end() ? nullptr : found->second;
}

const UnaryExpression* signOf(const Expression* e) {
    auto unary = dynamic_cast<const UnaryExpression*>(e);
    if (!unary)
        return nullptr;
    bool sign = unary->op.type == TokenType::UNARY_MINUS || unary->op.type == TokenType::UNARY_PLUS ||
                unary->op.value == "கழி";
    return sign ? unary : nullptr;
}

bool isMinus(const UnaryExpression* sign) { return sign->op.type != TokenType::UNARY_PLUS; }

const NumberRead* findRead(const NumberReads& reads, const std::string& value) {
    for (const NumberRead& read : reads)
        if (read.value == value)
            return &read;
    return nullptr;
}

// Adds the read of a value (once), in the next free place of its kind.
void addRead(NumberReads& reads, const std::string& value, bool decimal, bool uncertain) {
    if (findRead(reads, value))
        return;
    size_t sameKind = std::count_if(reads.begin(), reads.end(), [&](const NumberRead& r) { return r.decimal == decimal; });
    std::string place = std::string(decimal ? "_kv_dec[" : "_kv_int[") + std::to_string(sameKind) + "]";
    reads.push_back({value, decimal, uncertain, place});
}

// One arithmetic step of the typed form: over two integers, else over
// numbers of which one is a decimal, between what `left` and `right` write.
void writeTypedStep(std::ostream& out, const NumberStep& step, bool integers, const std::function<void()>& left,
                    const std::function<void()>& right) {
    bool function = integers || step.decimalsIsFunction;
    out << (integers ? step.integers : function ? step.decimals : "") << "(";
    left();
    out << (function ? ", " : step.decimals);
    right();
    out << ")";
}

// Whether the value read is an element found (fn_find_element and the
// finds built on it), not a variable.
bool isElementRead(const NumberRead& read) {
    const std::string& v = read.value;
    return v.rfind("fn_find", 0) == 0 || v.rfind("(fn_take", 0) == 0 || v.rfind("fn_keep_found", 0) == 0;
}

bool anyUncertain(const NumberReads& reads) {
    return std::any_of(reads.begin(), reads.end(), [](const NumberRead& r) { return r.uncertain; });
}

}  // namespace

static bool mayDivide(const Expression* e);

// The typed form doubles the code of an expression, which g++ then builds:
// it is written where code runs over and over, in the conditions and
// bodies of loops, and never inside the dynamic form of another.
bool Generator::worthNumbers() const { return loopDepth > 0 && !numberFallback; }

// How the typed form finds an element read g[i][j] ...: a pointer to the
// element (fn_find_element, which reports no fault: when there is no such
// element the dynamic form is taken, and reports it), for a chain of reads
// from a variable by keys that change nothing; empty for any other read.
std::string Generator::elementFind(const Expression* e) {
    auto index = dynamic_cast<const IndexExpression*>(e);
    return index ? elementFind(index->object.get(), index->index.get()) : "";
}

// The same for the element of `object` at `key`.
std::string Generator::elementFind(const Expression* object, const Expression* key) {
    std::string container;
    auto root = dynamic_cast<const VariableAccess*>(object);
    if (root && holdsDynamicValue(root->name) && root->name != "தான்" && root->name != "self")
        container = "&" + variableText(root->name);
    else
        container = elementFind(object);
    auto variable = dynamic_cast<const VariableAccess*>(key);
    bool simpleKey = isCertainInteger(key) || (variable && holdsDynamicValue(variable->name));
    if (container.empty() || !hasNoEffects(key))
        return "";
    if (auto text = dynamic_cast<const StringLiteral*>(key))
        return "fn_find_named(" + container + ", u8\"" + escape_text_literal(text->value) + "\")";
    if (!simpleKey)
        return keyWorkedOutFind(container, key);
    return "fn_find_element(" + container + ", " + keyText(key, object).text + ")";
}

// The find of an element whose key is integer arithmetic over variables
// (g[i - 1][j]): the key worked out typed, from places of its own
// (_kv_key, fresh for each key written, so that no other take overwrites
// them before the key is found), or no element when a variable holds
// anything but an integer, and then the dynamic form is taken. Empty for
// any other key, and for one that may divide by zero.
std::string Generator::keyWorkedOutFind(const std::string& container, const Expression* key) {
    // one text for each key, however often its read is written
    auto written = keyFinds.find({key, container});
    if (written != keyFinds.end())
        return written->second;
    NumberReads reads;
    if (!worthNumbers() || mayDivide(key) || !numberLeaves(key, reads) || numberKind(key, reads) != VarType::INT)
        return "";
    std::string takes;
    for (NumberRead& read : reads) {
        if (read.decimal || read.value.rfind("fn_find_element", 0) == 0)
            return "";  // an element in a key stays with the dynamic form
        read.place = "_kv_key[" + std::to_string(keyPlaces++) + "]";
        takes += (takes.empty() ? "fn_take(" : " && fn_take(") + read.value + ", " + read.place + ")";
    }
    std::string index = captured([&] { writeNumber(key, reads); });
    return keyFinds[{key, container}] = "(" + takes + " ? fn_find_element(" + container + ", " + index + ") : nullptr)";
}

// The argument of a length (நீளம்) that only looks at a value: a whole
// number, read wherever it is held; nullptr for anything else.
const Expression* Generator::lengthArgument(const Expression* e) const {
    auto call = dynamic_cast<const CallExpression*>(e);
    auto callee = call ? dynamic_cast<const VariableAccess*>(call->callee.get()) : nullptr;
    const Expression* argument = callee && callee->name == builtin::LENGTH ? lookedAtByBuiltin(e) : nullptr;
    return argument && hasNoEffects(argument) ? argument : nullptr;
}

// Whether the typed steps can work `e` out; `reads` gains each variable and
// element that must hold a number for them to, with the kind it most likely
// holds.
bool Generator::numberLeaves(const Expression* e, NumberReads& reads) {
    if (dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e))
        return true;
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return numberLeaves(grouping->inner.get(), reads);
    if (const UnaryExpression* sign = signOf(e))
        return numberLeaves(sign->operand.get(), reads);
    if (auto binary = dynamic_cast<const BinaryExpression*>(e))
        return numberStep(binary->op.value) && !isLongChain(binary) && numberLeaves(binary->left.get(), reads) &&
               numberLeaves(binary->right.get(), reads);
    if (lengthArgument(e))
        return true;  // a long long
    std::string found = elementFind(e);
    if (!found.empty()) {
        addRead(reads, found, false, true);  // most likely an integer; nothing tells
        return true;
    }
    auto variable = dynamic_cast<const VariableAccess*>(e);
    if (!variable || variable->name == "தான்" || variable->name == "self")
        return false;
    if (holdsDynamicValue(variable->name)) {
        VarType told = toldNumberKind(variable->name);
        addRead(reads, variableText(variable->name), told == VarType::DOUBLE, told == VarType::NONE);
    }
    return true;  // else a loop's counter, a long long
}

// The kind of number (INT or DOUBLE) a variable most likely holds, when the
// program tells it: a top-level variable holds what the program last gave
// it. NONE for a parameter or a loop's item, which may hold anything, and
// for a variable last given anything but a number.
VarType Generator::toldNumberKind(const std::string& name) const {
    auto known = localVars.count(name) ? varTypes.end() : varTypes.find(name);
    bool told = known != varTypes.end() && (known->second == VarType::INT || known->second == VarType::DOUBLE);
    return told ? known->second : VarType::NONE;
}

// The kind of number (INT or DOUBLE) the typed form of `e` gives.
VarType Generator::numberKind(const Expression* e, const NumberReads& reads) {
    if (dynamic_cast<const DoubleLiteral*>(e))
        return VarType::DOUBLE;
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return numberKind(grouping->inner.get(), reads);
    if (const UnaryExpression* sign = signOf(e))
        return numberKind(sign->operand.get(), reads);
    if (auto binary = dynamic_cast<const BinaryExpression*>(e)) {
        bool integers = numberKind(binary->left.get(), reads) == VarType::INT &&
                        numberKind(binary->right.get(), reads) == VarType::INT;
        return integers ? VarType::INT : VarType::DOUBLE;
    }
    auto variable = dynamic_cast<const VariableAccess*>(e);
    const NumberRead* read =
        variable && holdsDynamicValue(variable->name) ? findRead(reads, variableText(variable->name)) : nullptr;
    return read && read->decimal ? VarType::DOUBLE : VarType::INT;  // else a literal, counter, length, element
}

// The typed form of an expression numberLeaves accepted: plain C++ over the
// places its values were taken into.
void Generator::writeNumber(const Expression* e, const NumberReads& reads) {
    auto variable = dynamic_cast<const VariableAccess*>(e);
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e)) {
        out << "(";
        writeNumber(grouping->inner.get(), reads);
        out << ")";
    } else if (const UnaryExpression* sign = signOf(e)) {
        bool integer = numberKind(sign->operand.get(), reads) == VarType::INT;
        out << (!isMinus(sign) ? "(" : integer ? "fn_int_neg(" : "(-");
        writeNumber(sign->operand.get(), reads);
        out << ")";
    } else if (auto binary = dynamic_cast<const BinaryExpression*>(e)) {
        writeTypedStep(
            out, *numberStep(binary->op.value), numberKind(binary, reads) == VarType::INT,
            [&] { writeNumber(binary->left.get(), reads); }, [&] { writeNumber(binary->right.get(), reads); });
    } else if (variable && holdsDynamicValue(variable->name)) {
        out << findRead(reads, variableText(variable->name))->place;
    } else if (std::string found = elementFind(e); !found.empty()) {
        out << findRead(reads, found)->place;
    } else if (const Expression* measured = lengthArgument(e)) {
        out << "fn_நீளம்(";
        writeView(measured);
        out << ")";
    } else {
        visitExpression(e);  // a literal, a loop's counter
    }
}

// The steps over any number (KovuraiNumber) of an expression numberLeaves
// accepted, reading each value where it is held.
void Generator::writeNumberSteps(const Expression* e) {
    auto variable = dynamic_cast<const VariableAccess*>(e);
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e)) {
        writeNumberSteps(grouping->inner.get());
    } else if (const UnaryExpression* sign = signOf(e)) {
        out << (isMinus(sign) ? "fn_number_neg(" : "(");
        writeNumberSteps(sign->operand.get());
        out << ")";
    } else if (auto binary = dynamic_cast<const BinaryExpression*>(e)) {
        out << numberStep(binary->op.value)->anyNumber << "(";
        writeNumberSteps(binary->left.get());
        out << ", ";
        writeNumberSteps(binary->right.get());
        out << ")";
    } else if (variable && holdsDynamicValue(variable->name)) {
        out << stepValue(variableText(variable->name));
    } else if (std::string found = elementFind(e); !found.empty()) {
        out << stepValue(found);
    } else if (const Expression* measured = lengthArgument(e)) {
        out << "fn_number(fn_நீளம்(";
        writeView(measured);
        out << "))";
    } else {
        out << "fn_number(";
        visitExpression(e);  // a literal, a loop's counter
        out << ")";
    }
}

// A value the steps over any number read: the number it was taken into
// (_kv_num), or, with no places, the number read where it is held.
std::string Generator::stepValue(const std::string& value) const {
    if (stepReads)
        for (size_t i = 0; i < stepReads->size(); ++i)
            if ((*stepReads)[i].value == value || (*stepReads)[i].value == "fn_keep_found(" + value + ", _kv_found)")
                return "_kv_num[" + std::to_string(i) + "]";
    bool element = isElementRead({value, false, true, ""});
    return "fn_number(" + std::string(element ? "*" : "") + value + ")";
}

// The test that takes every value of the steps over any number into its
// place, which succeeds when each holds a number.
static std::string numberTakesAny(const NumberReads& reads, size_t& places) {
    std::string text;
    for (size_t i = 0; i < reads.size(); ++i)
        text += (text.empty() ? "fn_take(" : " && fn_take(") + reads[i].value + ", _kv_num[" + std::to_string(i) + "])";
    places = std::max(places, reads.size());
    return text;
}

// The test that every number taken as any number is of the kind the typed
// form expects, each split into its place.
std::string Generator::numberSplits(const NumberReads& reads) {
    std::string text;
    for (size_t i = 0; i < reads.size(); ++i) {
        text += (text.empty() ? "fn_split(_kv_num[" : " && fn_split(_kv_num[") + std::to_string(i) + "], " +
                reads[i].place + ")";
        size_t& places = reads[i].decimal ? decimalPlaces : integerPlaces;
        places = std::max(places, static_cast<size_t>(std::stoul(reads[i].place.substr(8))) + 1);
    }
    return text;
}

// The test that takes every value of a typed form into its place.
std::string Generator::numberTakes(const NumberReads& reads) {
    std::string text;
    for (const NumberRead& read : reads) {
        text += (text.empty() ? "fn_take(" : " && fn_take(") + read.value + ", " + read.place + ")";
        size_t& places = read.decimal ? decimalPlaces : integerPlaces;
        places = std::max(places, static_cast<size_t>(std::stoul(read.place.substr(8))) + 1);
    }
    return text;
}

// Writes the typed form (`typed`, once its values are taken), the steps over
// any number where a value's kind is not told (`steps`, once every value is
// taken as any number into a place of its own, _kv_num), and `dynamic` for
// any other values, each choosing the next:
//   (takes ? typed : takes as numbers ? steps : dynamic)
// With nothing to read (loop counters and literals) the typed form stands
// alone.
void Generator::writeTypedForms(const NumberReads& reads, const std::function<void()>& typed,
                                const std::function<void()>& steps, const std::string& dynamic) {
    if (reads.empty()) {
        typed();
        return;
    }
    // An element is found once: every value is taken as any number, then
    // split into the kind the typed form expects (else the steps run).
    bool element = std::any_of(reads.begin(), reads.end(), [](const NumberRead& r) { return isElementRead(r); });
    if (element) {
        out << "(" << numberTakesAny(reads, numberPlaces) << " ? (" << numberSplits(reads) << " ? ";
        typed();
        out << " : ";
        ScopedValue<const NumberReads*> places(stepReads, &reads);
        steps();
        out << ") : " << dynamic << ")";
        return;
    }
    out << "(" << numberTakes(reads) << " ? ";
    typed();
    if (anyUncertain(reads)) {
        out << " : " << numberTakesAny(reads, numberPlaces) << " ? ";
        ScopedValue<const NumberReads*> places(stepReads, &reads);
        steps();
    }
    out << " : " << dynamic << ")";
}

std::string Generator::letterPlace() { return "_kv_letter[" + std::to_string(letterPlaces++) + "]"; }

// The places of the file's typed forms and letter reads, declared before
// the prototypes.
std::string Generator::placeDeclarations() const {
    std::string text;
    if (integerPlaces > 0)
        text += "static long long _kv_int[" + std::to_string(integerPlaces) + "];\n";
    if (decimalPlaces > 0)
        text += "static long double _kv_dec[" + std::to_string(decimalPlaces) + "];\n";
    if (letterPlaces > 0)
        text += "static std::any _kv_letter[" + std::to_string(letterPlaces) + "];\n";
    if (keyPlaces > 0)
        text += "static long long _kv_key[" + std::to_string(keyPlaces) + "];\n";
    if (keepsFound)
        text += "static const std::any* _kv_found;\n";
    if (numberPlaces > 0)
        text += "static KovuraiNumber _kv_num[" + std::to_string(numberPlaces) + "];\n";
    return text.empty() ? "" : "// --- THE PLACES OF LOOPS ---\n" + text + "\n";
}

// An arithmetic operator or a comparison over numbers: the typed forms
// beside the dynamic one. False (and nothing written) when the operands
// are not all variables, elements, lengths and literals, or are all
// literals (written typed already).
bool Generator::writeNumberExpression(const BinaryExpression* binary) {
    const std::string& word = binary->op.value;
    bool comparison = is_comparison_word(word);
    NumberReads reads;
    if (!worthNumbers() || (!comparison && !numberStep(word)) || isLongChain(binary) ||
        certainNumberKind(binary) != VarType::NONE || !numberLeaves(binary->left.get(), reads) ||
        !numberLeaves(binary->right.get(), reads))
        return false;
    // The dynamic form first: it reports any fault of the source as it
    // always has, before the typed form is written.
    std::string dynamic = captured([&] {
        ScopedValue<bool> fallback(numberFallback, true);
        writeDynamicBinary(binary);
    });
    if (comparison) {
        writeTypedForms(
            reads,
            [&] {
                out << "(";
                writeNumber(binary->left.get(), reads);
                out << " " << mapOperator(word) << " ";
                writeNumber(binary->right.get(), reads);
                out << ")";
            },
            [&] {
                out << "fn_number_compare(";
                writeNumberSteps(binary->left.get());
                out << ", ";
                writeNumberSteps(binary->right.get());
                out << ", " << comparison_kind(word) << ")";
            },
            dynamic);
        return true;
    }
    writeTypedForms(
        reads,
        [&] {
            out << "std::any(";
            writeNumber(binary, reads);
            out << ")";
        },
        [&] {
            out << "fn_number_value(";
            writeNumberSteps(binary);
            out << ")";
        },
        dynamic);
    return true;
}

// Whether an assignment (`=`, or a compound word) stores a number that the
// typed steps can work out: arithmetic, a literal, or another variable the
// program tells holds a number (whose number is copied into the value the
// target holds; a copy of any other variable is fn_store_copy's).
bool Generator::isNumberAssignment(const std::string& word, const Expression* value) {
    NumberReads reads;
    if (!worthNumbers())
        return false;
    if (word != "=")
        return compoundWord(word) && numberLeaves(value, reads);
    if (certainNumberKind(value) != VarType::NONE || isCertainInteger(value))
        return true;
    auto binary = dynamic_cast<const BinaryExpression*>(value);
    bool arithmetic = binary && numberStep(binary->op.value);
    auto variable = dynamic_cast<const VariableAccess*>(value);
    bool copy = variable && holdsDynamicValue(variable->name) && variable->name != "தான்" && variable->name != "self" &&
                toldNumberKind(variable->name) != VarType::NONE;
    return (arithmetic || copy) && numberLeaves(value, reads);
}

// The assignment isNumberAssignment accepted, into a variable that holds a
// dynamic value: the typed forms, which store the result in the value the
// variable holds, beside `dynamic` (the whole assignment as the dynamic
// operations write it, without its parentheses), then `after`, which
// closes it. A compound word reads the target (`target`, as the dynamic
// form does) as the left operand of its arithmetic word; what kind it holds
// is not told, as the word may have changed it.
void Generator::writeNumberAssignment(const std::string& target, const std::string& word, const Expression* value,
                                      const std::string& dynamic, const std::string& after) {
    const NumberStep* step = word == "=" ? nullptr : numberStep(compoundWord(word));
    NumberReads reads;
    if (step)
        addRead(reads, target, false, true);
    numberLeaves(value, reads);
    out << "(";
    writeTypedForms(
        reads,
        [&] {
            out << "fn_store_number(" << target << ", ";
            if (step)
                writeTypedStep(
                    out, *step, numberKind(value, reads) == VarType::INT, [&] { out << reads.front().place; },
                    [&] { writeNumber(value, reads); });
            else
                writeNumber(value, reads);
            out << ")";
        },
        [&] {
            out << "fn_store_number(" << target << ", ";
            if (step) {
                out << step->anyNumber << "(" << stepValue(target) << ", ";
                writeNumberSteps(value);
                out << ")";
            } else {
                writeNumberSteps(value);
            }
            out << ")";
        },
        "(void)(" + dynamic + ")");
    out << after;
}

// Whether a typed step of `e` may throw (a quotient or remainder, whose
// divisor may be zero).
static bool mayDivide(const Expression* e) {
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return mayDivide(grouping->inner.get());
    if (auto unary = dynamic_cast<const UnaryExpression*>(e))
        return mayDivide(unary->operand.get());
    if (auto binary = dynamic_cast<const BinaryExpression*>(e))
        return binary->op.value == "வகு" || binary->op.value == "மீதி" || mayDivide(binary->left.get()) ||
               mayDivide(binary->right.get());
    return false;
}

// Whether an element write in a loop stores its value into the value the
// element holds: a truth literal, or a number the typed steps work out that
// cannot divide by zero (one that may is worked out first in the dynamic
// form, before the element is found, as the write always did).
bool Generator::storesElementInPlace(const Expression* value) {
    if (!worthNumbers())
        return false;
    return dynamic_cast<const BooleanLiteral*>(value) || (!mayDivide(value) && isNumberAssignment("=", value));
}

// The element write storesElementInPlace accepted: stored into the value the
// element holds, beside `dynamic` (the write as the dynamic operations
// write it). `place` finds the element, and `found` finds it without a
// fault when it is there (elementFind). Where the value reads the element
// it is stored into (a count, m[k] = m[k] + 1), the typed form keeps the
// element it found for that read (_kv_found) and stores into it, instead
// of finding it again.
void Generator::writeElementStore(const std::string& place, const std::string& found, const Expression* value,
                                  const std::string& dynamic) {
    if (auto truth = dynamic_cast<const BooleanLiteral*>(value)) {
        out << "fn_store_truth(" << place << ", " << (truth->value == "மெய்" ? "true" : "false") << ")";
        return;
    }
    NumberReads reads;
    numberLeaves(value, reads);
    std::string typedPlace = place;
    NumberReads takes = reads;  // as the typed form takes them
    for (NumberRead& read : takes) {
        if (found.empty() || read.value != found)
            continue;
        read.value = "fn_keep_found(" + found + ", _kv_found)";
        typedPlace = "fn_found_element(_kv_found)";
        keepsFound = true;
    }
    out << "(";
    writeTypedForms(
        takes,
        [&] {
            out << "fn_store_number(" << typedPlace << ", ";
            writeNumber(value, reads);
            out << ")";
        },
        [&] {
            out << "fn_store_number(" << typedPlace << ", ";
            writeNumberSteps(value);
            out << ")";
        },
        "(void)" + dynamic);
    out << ")";
}
