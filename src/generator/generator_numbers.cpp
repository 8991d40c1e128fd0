// Arithmetic and comparisons worked out on numbers. Inside loops, an
// expression of sums, differences, products, quotients, remainders and
// comparisons whose operands are variables and literals is written twice:
// once over the numbers the variables hold (the runtime's KovuraiNumber
// steps), taken when every variable holds a number, and once as the dynamic
// operations, taken otherwise. Both give the same value for numbers; the
// typed form makes no dynamic value for each step, and an assignment
// stores its result in the value the variable already holds.
#include <map>
#include <string>
#include <vector>

#include "builtins.h"
#include "generator.h"
#include "scoped_value.h"

namespace {

// The typed step of each arithmetic word.
const char* numberStep(const std::string& word) {
    static const std::map<std::string, const char*> STEPS = {
        {"கூட்டு", "fn_number_add"}, {"கழி", "fn_number_sub"}, {"பெருக்கு", "fn_number_mul"},
        {"வகு", "fn_number_div"},    {"மீதி", "fn_number_mod"},
    };
    auto found = STEPS.find(word);
    return found == STEPS.end() ? nullptr : found->second;
}

// The typed step of each compound-assignment word, after its dynamic
// operation.
const char* compoundStep(const std::string& word) {
    static const std::map<std::string, const char*> STEPS = {
        {"fn_add_any", "fn_number_add"}, {"fn_sub_any", "fn_number_sub"}, {"fn_mul_any", "fn_number_mul"},
        {"fn_div_any", "fn_number_div"}, {"fn_mod_any", "fn_number_mod"},
    };
    const char* operation = compoundOperation(word);
    auto found = operation ? STEPS.find(operation) : STEPS.end();
    return found == STEPS.end() ? nullptr : found->second;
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

// The test that every tested value holds a number.
std::string holdsNumbers(const std::vector<std::string>& tested) {
    std::string text;
    for (const std::string& test : tested)
        text += (text.empty() ? "" : " && ") + test;
    return text;
}

void addOnce(std::vector<std::string>& tested, const std::string& test) {
    for (const std::string& known : tested)
        if (known == test)
            return;
    tested.push_back(test);
}

}  // namespace

// The typed form doubles the code of an expression, which g++ then builds:
// it is written where code runs over and over, in the conditions and
// bodies of loops, and never inside the dynamic form of another.
bool Generator::worthNumbers() const { return loopDepth > 0 && !numberFallback; }

// How the typed form tests and reads `text`, the variable `name` holding a
// dynamic value: the kind it most likely holds is tried first.
static const char* likelyKind(const std::map<std::string, VarType>& types, const std::string& name) {
    auto known = types.find(name);
    return known != types.end() && known->second == VarType::DOUBLE ? "<long double>" : "";
}

std::string Generator::numberRead(const std::string& name, const std::string& text) const {
    return std::string("fn_number") + likelyKind(varTypes, name) + "(" + text + ")";
}

std::string Generator::numberTest(const std::string& name, const std::string& text) const {
    return std::string("fn_holds_number") + likelyKind(varTypes, name) + "(" + text + ")";
}

// How the typed form finds an element read g[i][j] ...: a pointer to the
// element (fn_find_element, which reports no fault: when there is no such
// element the dynamic form is taken, and reports it), for a chain of reads
// from a variable by keys that change nothing; empty for any other read.
std::string Generator::elementFind(const Expression* e) {
    auto index = dynamic_cast<const IndexExpression*>(e);
    if (!index)
        return "";
    const Expression* key = index->index.get();
    std::string container;
    auto root = dynamic_cast<const VariableAccess*>(index->object.get());
    if (root && holdsDynamicValue(root->name) && root->name != "தான்" && root->name != "self")
        container = "&" + variableText(root->name);
    else
        container = elementFind(index->object.get());
    auto variable = dynamic_cast<const VariableAccess*>(key);
    bool simpleKey = isCertainInteger(key) || (variable && holdsDynamicValue(variable->name));
    if (container.empty() || !simpleKey || !hasNoEffects(key))
        return "";
    return "fn_find_element(" + container + ", " + keyText(key, index->object.get()).text + ")";
}

// The argument of a length (நீளம்) that only looks at a value: a whole
// number, read wherever it is held; nullptr for anything else.
const Expression* Generator::lengthArgument(const Expression* e) const {
    auto call = dynamic_cast<const CallExpression*>(e);
    auto callee = call ? dynamic_cast<const VariableAccess*>(call->callee.get()) : nullptr;
    const Expression* argument = callee && callee->name == builtin::LENGTH ? lookedAtByBuiltin(e) : nullptr;
    return argument && hasNoEffects(argument) ? argument : nullptr;
}

// Whether the typed steps can work `e` out; `tested` gains the read of
// each variable that must hold a number for them to.
bool Generator::numberLeaves(const Expression* e, std::vector<std::string>& tested) {
    if (dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e))
        return true;
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return numberLeaves(grouping->inner.get(), tested);
    if (const UnaryExpression* sign = signOf(e))
        return numberLeaves(sign->operand.get(), tested);
    if (auto binary = dynamic_cast<const BinaryExpression*>(e))
        return numberStep(binary->op.value) && !isLongChain(binary) && numberLeaves(binary->left.get(), tested) &&
               numberLeaves(binary->right.get(), tested);
    if (lengthArgument(e))
        return true;  // a long long
    std::string found = elementFind(e);
    if (!found.empty()) {
        addOnce(tested, "fn_holds_number(" + found + ")");
        return true;
    }
    auto variable = dynamic_cast<const VariableAccess*>(e);
    if (!variable || variable->name == "தான்" || variable->name == "self")
        return false;
    if (holdsDynamicValue(variable->name))
        addOnce(tested, numberTest(variable->name, variableText(variable->name)));
    return true;  // else a loop's counter, a long long
}

// The typed form of an expression numberLeaves accepted.
void Generator::writeNumber(const Expression* e) {
    auto variable = dynamic_cast<const VariableAccess*>(e);
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e)) {
        writeNumber(grouping->inner.get());
    } else if (const UnaryExpression* sign = signOf(e)) {
        out << (isMinus(sign) ? "fn_number_neg(" : "(");
        writeNumber(sign->operand.get());
        out << ")";
    } else if (auto binary = dynamic_cast<const BinaryExpression*>(e)) {
        out << numberStep(binary->op.value) << "(";
        writeNumber(binary->left.get());
        out << ", ";
        writeNumber(binary->right.get());
        out << ")";
    } else if (variable && holdsDynamicValue(variable->name)) {
        out << numberRead(variable->name, variableText(variable->name));
    } else if (std::string found = elementFind(e); !found.empty()) {
        out << "fn_number(*" << found << ")";
    } else if (const Expression* measured = lengthArgument(e)) {
        out << "fn_number(fn_நீளம்(";
        writeView(measured);
        out << "))";
    } else {
        out << "fn_number(";
        visitExpression(e);  // a literal, a loop's counter, typed arithmetic
        out << ")";
    }
}

// An arithmetic operator or a comparison over numbers: the typed form
// beside the dynamic one. False (and nothing written) when the operands
// are not all variables and literals, or are all literals (written typed
// already).
bool Generator::writeNumberExpression(const BinaryExpression* binary) {
    const std::string& word = binary->op.value;
    bool comparison = is_comparison_word(word);
    std::vector<std::string> tested;
    if (!worthNumbers() || (!comparison && !numberStep(word)) || isLongChain(binary) ||
        certainNumberKind(binary) != VarType::NONE || !numberLeaves(binary->left.get(), tested) ||
        !numberLeaves(binary->right.get(), tested))
        return false;
    // The dynamic form first: it reports any fault of the source as it
    // always has, before the typed form is written.
    std::string dynamic = captured([&] {
        ScopedValue<bool> fallback(numberFallback, true);
        writeDynamicBinary(binary);
    });
    // With nothing to test (loop counters and literals), the typed form alone.
    if (!tested.empty())
        out << "(" << holdsNumbers(tested) << " ? ";
    if (comparison) {
        out << "fn_number_compare(";
        writeNumber(binary->left.get());
        out << ", ";
        writeNumber(binary->right.get());
        out << ", " << comparison_kind(word) << ")";
    } else {
        out << "fn_number_value(";
        writeNumber(binary);
        out << ")";
    }
    if (!tested.empty())
        out << " : " << dynamic << ")";
    return true;
}

// Whether an assignment (`=`, or a compound word) stores a number that the
// typed steps can work out: arithmetic, a literal, or another variable
// (whose number is copied into the value the target holds).
bool Generator::isNumberAssignment(const std::string& word, const Expression* value) {
    std::vector<std::string> tested;
    if (!worthNumbers())
        return false;
    if (word != "=")
        return compoundStep(word) && numberLeaves(value, tested);
    if (certainNumberKind(value) != VarType::NONE || isCertainInteger(value))
        return true;
    auto binary = dynamic_cast<const BinaryExpression*>(value);
    bool arithmetic = binary && numberStep(binary->op.value);
    auto variable = dynamic_cast<const VariableAccess*>(value);
    bool copy = variable && holdsDynamicValue(variable->name) && variable->name != "தான்" && variable->name != "self";
    return (arithmetic || copy) && numberLeaves(value, tested);
}

// The assignment isNumberAssignment accepted, into a variable that holds a
// dynamic value: the typed form, which stores the result in the value the
// variable holds, beside `dynamic` (the whole assignment as the dynamic
// operations write it, without its parentheses), then `after`, which
// closes it.
void Generator::writeNumberAssignment(const std::string& name, const std::string& target, const std::string& word,
                                      const Expression* value, const std::string& dynamic, const std::string& after) {
    const char* step = word == "=" ? nullptr : compoundStep(word);
    std::vector<std::string> tested;
    if (step)
        tested.push_back(numberTest(name, target));
    numberLeaves(value, tested);
    out << "(";
    if (!tested.empty())
        out << holdsNumbers(tested) << " ? ";
    out << "fn_store_number(" << target << ", ";
    if (step) {
        out << step << "(" << numberRead(name, target) << ", ";
        writeNumber(value);
        out << ")";
    } else {
        writeNumber(value);
    }
    out << ")";
    if (!tested.empty())
        out << " : (void)(" << dynamic << ")";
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

// An element write in a loop whose value is a truth literal or a number the
// typed steps work out: stored into the value the element holds, beside
// `dynamic` (the write as the dynamic operations write it). `place` finds
// the element; the value is worked out first in the dynamic form, so a
// value that may throw keeps it. False, with nothing written, otherwise.
bool Generator::writeElementStore(const std::string& place, const Expression* value, const std::string& dynamic) {
    if (!worthNumbers())
        return false;
    if (auto truth = dynamic_cast<const BooleanLiteral*>(value)) {
        out << "fn_store_truth(" << place << ", " << (truth->value == "மெய்" ? "true" : "false") << ")";
        return true;
    }
    if (mayDivide(value) || !isNumberAssignment("=", value))
        return false;
    std::vector<std::string> tested;
    numberLeaves(value, tested);
    out << "(";
    if (!tested.empty())
        out << holdsNumbers(tested) << " ? ";
    out << "fn_store_number(" << place << ", ";
    writeNumber(value);
    out << ")";
    if (!tested.empty())
        out << " : (void)" << dynamic;
    out << ")";
    return true;
}
