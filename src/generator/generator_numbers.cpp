// Arithmetic and comparisons worked out on numbers. An expression of sums,
// differences, products, quotients, remainders and comparisons whose
// operands are variables and literals is written twice: once over the
// numbers the variables hold (the runtime's KovuraiNumber steps), taken
// when every variable holds a number, and once as the dynamic operations,
// taken otherwise. Both give the same value for numbers; the typed form
// makes no dynamic value for each step, and an assignment stores its
// result in the value the variable already holds.
#include <map>
#include <string>
#include <vector>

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

void addOnce(std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& known : texts)
        if (known == text)
            return;
    texts.push_back(text);
}

}  // namespace

// Whether the typed steps can work `e` out; `tested` gains the text of each
// variable whose value must hold a number for them to.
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
    auto variable = dynamic_cast<const VariableAccess*>(e);
    if (!variable || variable->name == "தான்" || variable->name == "self")
        return false;
    if (holdsDynamicValue(variable->name))
        addOnce(tested, variableText(variable->name));
    return true;  // else a loop's counter, a long long
}

// The typed form of an expression numberLeaves accepted.
void Generator::writeNumber(const Expression* e) {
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
    } else {
        out << "fn_number(";
        visitExpression(e);
        out << ")";
    }
}

static std::string joined(const std::vector<std::string>& texts) {
    std::string text;
    for (size_t i = 0; i < texts.size(); ++i)
        text += (i > 0 ? ", " : "") + texts[i];
    return text;
}

// An arithmetic operator or a comparison over numbers: the typed form
// beside the dynamic one. False (and nothing written) when the operands
// are not all variables and literals, or are all literals (written typed
// already). With no variable to test (loop counters and literals) the
// typed form is always taken.
bool Generator::writeNumberExpression(const BinaryExpression* binary) {
    const std::string& word = binary->op.value;
    bool comparison = is_comparison_word(word);
    std::vector<std::string> tested;
    if (numberFallback || (!comparison && !numberStep(word)) || isLongChain(binary) ||
        certainNumberKind(binary) != VarType::NONE || !numberLeaves(binary->left.get(), tested) ||
        !numberLeaves(binary->right.get(), tested))
        return false;
    // The dynamic form first: it reports any fault of the source as it
    // always has, before the typed form is written.
    std::string dynamic = captured([&] {
        ScopedValue<bool> fallback(numberFallback, true);
        writeDynamicBinary(binary);
    });
    out << "(fn_numbers(" << joined(tested) << ") ? ";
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
    out << " : " << dynamic << ")";
    return true;
}

// Whether an assignment (`=`, or a compound word) stores arithmetic that
// the typed steps can work out.
bool Generator::isNumberAssignment(const std::string& word, const Expression* value) {
    std::vector<std::string> tested;
    if (word != "=")
        return compoundStep(word) && numberLeaves(value, tested);
    auto binary = dynamic_cast<const BinaryExpression*>(value);
    return binary && numberStep(binary->op.value) && certainNumberKind(binary) == VarType::NONE &&
           numberLeaves(value, tested);
}

// The assignment isNumberAssignment accepted, into a variable that holds a
// dynamic value: the typed form, which stores the result in the value the
// variable holds, beside `dynamic` (the whole assignment as the dynamic
// operations write it, without its parentheses), then `after`, which
// closes it.
void Generator::writeNumberAssignment(const std::string& target, const std::string& word, const Expression* value,
                                      const std::string& dynamic, const std::string& after) {
    const char* step = word == "=" ? nullptr : compoundStep(word);
    std::vector<std::string> tested;
    if (step)
        tested.push_back(target);
    numberLeaves(value, tested);
    out << "(fn_numbers(" << joined(tested) << ") ? fn_store_number(" << target << ", ";
    if (step) {
        out << step << "(fn_number(" << target << "), ";
        writeNumber(value);
        out << ")";
    } else {
        writeNumber(value);
    }
    out << ") : (void)(" << dynamic << ")" << after;
}
