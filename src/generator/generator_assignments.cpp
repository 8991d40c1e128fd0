// Assignments and joins. Every store goes through the place it writes,
// after its value is worked out:
//   fn_place(<variable>) = <value>
// and the runtime puts a number, a truth value, a text or a letter into the
// value the place holds when that is of the same kind. A join is made at
// once from the text of each part, and `t = t இணை a இணை b ...` appends the
// later parts to t in place when no part can change t.
#include "generator.h"

#include "builtins.h"
#include "scoped_value.h"

bool isConstantName(const std::string& name) {
    return name == "மாறிலி" || name.compare(0, std::string("மாறிலி_").size(), "மாறிலி_") == 0;
}

namespace {

const char* bitwiseCompoundOperator(const std::string& word) {
    static const std::map<std::string, const char*> BITWISE = {
        {"பெஇசேர்", " & "}, {"கூட்டுஇசேர்", " | "}, {"வேஇசேர்", " ^ "}, {"இடதுஇசேர்", " << "}, {"வலதுஇசேர்", " >> "},
    };
    auto found = BITWISE.find(word);
    return found == BITWISE.end() ? nullptr : found->second;
}

// The integer that a bitwise compound word makes of the old and the new
// value (both long long texts). A shift counts modulo 64 and shifts the bits
// as unsigned, so no count and no value makes it undefined.
std::string bitwiseCompoundText(const std::string& op, const std::string& old, const std::string& value) {
    if (op == " << ")
        return "static_cast<long long>(static_cast<unsigned long long>(" + old + ") << (" + value + " & 63))";
    if (op == " >> ")
        return old + " >> (" + value + " & 63)";
    return old + op + value;
}

bool isJoin(const Expression* e) {
    auto binary = dynamic_cast<const BinaryExpression*>(e);
    return binary && binary->op.value == "இணை";
}

// The variable a read of a value where it is held reads from (a variable,
// an element of one, an element of that ...), or empty.
std::string rootVariable(const Expression* e) {
    if (auto variable = dynamic_cast<const VariableAccess*>(e))
        return variable->name;
    if (auto index = dynamic_cast<const IndexExpression*>(e))
        return rootVariable(index->object.get());
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return rootVariable(grouping->inner.get());
    return "";
}

}  // namespace

// The runtime operation that combines the old value with the new one for
// each compound-assignment word, or nullptr for the bitwise words.
const char* compoundOperation(const std::string& word) {
    static const std::map<std::string, const char*> OPERATIONS = {
        {"ஒன்றுசேர்", "fn_add"}, {"கூட்டிசேர்", "fn_add"}, {"ஒன்றுகழி", "fn_sub"}, {"கழிசேர்", "fn_sub"},
        {"பெருக்குசேர்", "fn_mul"}, {"வகுசேர்", "fn_div"},  {"மீதிசேர்", "fn_mod"},
    };
    auto found = OPERATIONS.find(word);
    return found == OPERATIONS.end() ? nullptr : found->second;
}

// ---------------------------------------------------------------- joins

// The parts of a chain of joins down its left side, left to right.
std::vector<const Expression*> joinParts(const Expression* e) {
    std::vector<const Expression*> parts;
    while (isJoin(e)) {
        auto join = static_cast<const BinaryExpression*>(e);
        parts.insert(parts.begin(), join->right.get());
        e = join->left.get();
    }
    parts.insert(parts.begin(), e);
    return parts;
}

// Whether a part read where its value is held may be moved or changed by
// a part after it, before the join reads it: a variable (or an element of
// one) beside a later part that may change that variable, a member beside
// any later part that acts. Such a part is read as a copy of its own.
bool Generator::partMayMove(const std::vector<const Expression*>& parts, size_t at) const {
    const Expression* part = parts[at];
    bool held = dynamic_cast<const VariableAccess*>(part) || isHeldRead(part);
    if (!held)
        return false;  // a literal, a call's value, arithmetic: a value of its own
    std::string root = rootVariable(part);
    for (size_t later = at + 1; later < parts.size(); ++later) {
        if (changesNothing(parts[later]))
            continue;
        if (root.empty() || !leaves(parts[later], root))
            return true;
    }
    return false;
}

// Whether a part is a text or a letter written in the program, which a
// join takes as it is written.
static bool isTextWritten(const Expression* part) {
    return dynamic_cast<const StringLiteral*>(part) || dynamic_cast<const CharLiteral*>(part);
}

// The parts of a join from `first` on, as the braced list fn_joined and
// fn_append take, which evaluates them left to right on every compiler: a
// text written as it is stands as itself, anything else as the text it
// holds or its text form.
void Generator::writeJoinParts(const std::vector<const Expression*>& parts, size_t first) {
    for (size_t i = first; i < parts.size(); ++i) {
        out << (i > first ? ", " : "");
        if (auto text = dynamic_cast<const StringLiteral*>(parts[i])) {
            out << "u8\"" << escape_text_literal(text->value) << "\"_kv";
        } else if (auto letter = dynamic_cast<const CharLiteral*>(parts[i])) {
            out << "u8\"" << escape_cpp_string(letter->value) << "\"_kv";
        } else {
            out << "fn_text_part(";
            if (partMayMove(parts, i))
                out << valueText(parts[i]);
            else
                writeView(parts[i]);
            out << ")";
        }
    }
}

// A join of any number of parts, made at once. A join that runs out of
// memory is the boxed report at its line.
void Generator::writeJoin(const BinaryExpression* join) {
    std::vector<const Expression*> parts = joinParts(join);
    for (const Expression* link = join; isJoin(link); link = static_cast<const BinaryExpression*>(link)->left.get())
        checkBinaryOperands(static_cast<const BinaryExpression*>(link));
    out << "fn_joined({";
    writeJoinParts(parts, 0);
    out << "}, \"" << fileLiteral() << "\", " << join->line << ")";
}

// `name = name இணை a இணை b ...` where no later part can change the
// variable: the later parts appended to the text it holds, in place. False,
// with nothing written, for any other value.
bool Generator::writeAppendInPlace(const std::string& name, const std::string& target, const Expression* value) {
    if (name == "தான்" || name == "self" || !isJoin(value) || isLongChain(static_cast<const BinaryExpression*>(value)))
        return false;
    std::vector<const Expression*> parts = joinParts(value);
    auto first = dynamic_cast<const VariableAccess*>(parts.front());
    if (!first || first->name != name)
        return false;
    for (size_t i = 1; i < parts.size(); ++i)
        if (!changesNothing(parts[i]) && !leaves(parts[i], name))
            return false;
    for (const Expression* link = value; isJoin(link); link = static_cast<const BinaryExpression*>(link)->left.get())
        checkBinaryOperands(static_cast<const BinaryExpression*>(link));
    out << "fn_append(" << target << ", ";
    if (parts.size() == 2 && !isTextWritten(parts[1])) {
        writeView(parts[1]);  // one part, given as it is: a letter is pushed
    } else {
        out << "{";
        writeJoinParts(parts, 1);
        out << "}";
    }
    out << ", \"" << fileLiteral() << "\", " << value->line << ")";
    return true;
}

// The variables a key or a value reads, when it is a literal, a variable or
// arithmetic over such, which gives the same whenever those variables hold
// the same and runs nothing; false for anything else.
bool keyVariables(const Expression* key, std::vector<std::string>& names) {
    if (dynamic_cast<const NumberLiteral*>(key) || dynamic_cast<const DoubleLiteral*>(key) ||
        dynamic_cast<const StringLiteral*>(key) || dynamic_cast<const CharLiteral*>(key))
        return true;
    if (auto variable = dynamic_cast<const VariableAccess*>(key)) {
        names.push_back(variable->name);
        return true;
    }
    if (auto grouping = dynamic_cast<const GroupingExpression*>(key))
        return keyVariables(grouping->inner.get(), names);
    if (auto unary = dynamic_cast<const UnaryExpression*>(key))
        return keyVariables(unary->operand.get(), names);
    if (auto binary = dynamic_cast<const BinaryExpression*>(key))
        return keyVariables(binary->left.get(), names) && keyVariables(binary->right.get(), names);
    return false;
}

// `x[k] = x[k] இணை a இணை b ...` where x is a variable, k a key written the
// same both times and no later part can change x or what k reads: the
// later parts appended to the element where x holds it, the element read
// before them as the written order has it. False, with nothing written, for
// any other element write.
bool Generator::writeElementJoin(const CallExpression* write) {
    auto container = dynamic_cast<const VariableAccess*>(write->arguments[0].get());
    const Expression* key = write->arguments[1].get();
    const Expression* value = write->arguments[2].get();
    if (!container || container->name == "தான்" || container->name == "self" ||
        countingLoopVars.count(container->name) || !isJoin(value) ||
        isLongChain(static_cast<const BinaryExpression*>(value)))
        return false;
    std::vector<const Expression*> parts = joinParts(value);
    auto first = dynamic_cast<const IndexExpression*>(parts.front());
    auto readFrom = first ? dynamic_cast<const VariableAccess*>(first->object.get()) : nullptr;
    std::vector<std::string> names{container->name};
    if (!readFrom || readFrom->name != container->name || !keyVariables(key, names) ||
        keyText(key) != keyText(first->index.get()))
        return false;
    for (size_t i = 1; i < parts.size(); ++i)
        for (const std::string& name : names)
            if (!leaves(parts[i], name))
                return false;
    for (const Expression* link = value; isJoin(link); link = static_cast<const BinaryExpression*>(link)->left.get())
        checkBinaryOperands(static_cast<const BinaryExpression*>(link));
    std::string file = "\"" + fileLiteral() + "\", ";
    out << "fn_element_join(" << targetText(container) << ", " << keyText(key) << ", " << file << first->line << ")({";
    writeJoinParts(parts, 1);
    out << "}, " << file << write->line << ")";
    return true;
}

// ---------------------------------------------------------------- assignments

// Whether a value is an element of the variable's own value, `x[k]`,
// `x[a][b]`, ...: stored into the variable, it is moved out of the old
// value, which goes with the store.
static bool isPartOf(const Expression* value, const std::string& name) {
    auto index = dynamic_cast<const IndexExpression*>(value);
    if (index == nullptr) return false;
    while (auto inner = dynamic_cast<const IndexExpression*>(index->object.get()))
        index = inner;
    auto root = dynamic_cast<const VariableAccess*>(index->object.get());
    return root != nullptr && root->name == name;
}

void Generator::visitAssignmentExpression(const AssignmentExpression* assignment) {
    writeAssignment(assignment, true);
}

// An assignment; its value, when used, is the variable itself.
void Generator::writeAssignment(const AssignmentExpression* assignment, bool valueUsed) {
    const std::string& name = assignment->name;
    if (isConstantName(name) && varTypes.count(name))
        பிழை("ஒவெ-315", assignment->line, "");
    VarType valueType = inferExpressionType(assignment->value.get());
    if (isCursor(name) && !valueUsed) {
        varTypes[name] = valueType;
        writeCursorStore(assignment);
        return;
    }
    std::string target = (!currentFunction.empty() && localVars.count(name)) ? localName(name) : globalText(name);
    varTypes[name] = valueType;

    const std::string& word = assignment->op.value;
    bool plain = word == "=" || assignment->op.type == TokenType::ASSIGN;
    bool toCounter = !currentFunction.empty() && countingLoopVars.count(name) && localVars.count(name);
    if (plain && !toCounter && variableText(name) == target) {
        std::string appended = captured([&] { writeAppendInPlace(name, target, assignment->value.get()); });
        if (!appended.empty()) {
            out << (valueUsed ? "(" + appended + ", " + target + ")" : appended);
            return;
        }
    }
    if (toCounter) {
        out << "(" << target << " = ";
        writeCounterValue(assignment, target);
        out << ")";
        return;
    }
    if (plain && variableText(name) == target && isPartOf(assignment->value.get(), name)) {
        out << "fn_take_part(" << target << ", ";
        writeView(assignment->value.get());
        out << ")";
        return;
    }
    ScopedValue<const Expression*> moved(movedArgument, nullptr);
    ScopedValue<std::set<const Expression*>> parts(movedItems, {});
    if (plain && variableText(name) == target) {
        VariableAccess variable(name);
        movedArgument = argumentStoredOver(&variable, nullptr, assignment->value.get());
        if (!movedArgument)
            movedArgument = itemStoredOver(name, "", assignment->value.get());
        if (!movedArgument)
            movedItems = partsStoredOver(name, assignment->value.get());
    }
    out << "(fn_place(" << target << ") = ";
    if (plain && dynamic_cast<const IndexExpression*>(assignment->value.get()) && lastUses.count(assignment->value.get()))
        out << movedOutText(assignment->value.get());  // an element of a temporary, at its last use
    else
        writeAssignedValue(assignment, target);
    out << ")";
}

// A loop's counter holds a whole number: the new value (combined with the
// old one for a compound word) is stored as one.
void Generator::writeCounterValue(const AssignmentExpression* assignment, const std::string& target) {
    const std::string& word = assignment->op.value;
    const Expression* value = assignment->value.get();
    WrittenRead old(target, assignment->name);
    const char* operation = compoundOperation(word);
    const char* bitwise = bitwiseCompoundOperator(word);
    auto write = [&] {
        std::string before = isTaken(&old) ? viewText(&old) : target;
        if (bitwise) {
            std::string number = "fn_index(std::any(" + expressionText(value) + "))";
            out << bitwiseCompoundText(bitwise, before, number);
            return;
        }
        out << "fn_index(";
        if (operation)
            out << operation << "(" << before << ", ";
        writeOperand(value);
        out << (operation ? "))" : ")");
    };
    if (operation || bitwise)
        writeInOrder({&old, value}, write);
    else
        write();
}

// The value an assignment stores into a variable that holds a value: the
// value as it translates (an element or member read where it is held: the
// store copies it from there), or for a compound word the operation over
// the variable's old value, which is read before the value is worked out.
void Generator::writeAssignedValue(const AssignmentExpression* assignment, const std::string& target) {
    const std::string& word = assignment->op.value;
    const Expression* value = assignment->value.get();
    bool plain = word == "=" || assignment->op.type == TokenType::ASSIGN;
    if (plain) {
        writeView(value);
        return;
    }
    WrittenRead old(target, assignment->name);
    if (const char* operation = compoundOperation(word)) {
        // Any mix of integers and decimals; a zero divisor is the catchable
        // division error.
        writeInOrder({&old, value}, [&] {
            out << operation << "(";
            writeOperand(&old);
            out << ", ";
            writeOperand(value);
            out << ")";
        });
    } else if (const char* op = bitwiseCompoundOperator(word)) {
        writeInOrder({&old, value}, [&] {
            std::string number = "std::any_cast<long long>(std::any(" + expressionText(value) + "))";
            std::string before = "std::any_cast<long long>(" + viewText(&old) + ")";
            out << bitwiseCompoundText(op, before, number);
        });
    } else {
        mapOperator(word);  // reports the unknown word
    }
}

// ---------------------------------------------------------------- written keys

// The text of the generated file's own for a text written as a key
// (`_kv_key_<n>`, one for each text), by which a map is found without a
// text made for each read or write.
std::string Generator::writtenKey(const std::string& text) {
    auto found = writtenKeys.find(text);
    if (found == writtenKeys.end())
        found = writtenKeys.emplace(text, "_kv_key_" + std::to_string(writtenKeys.size() + 1)).first;
    return found->second;
}

// The written keys, declared before the prototypes.
std::string Generator::placeDeclarations() const {
    if (writtenKeys.empty())
        return "";
    std::string text = "// --- KEYS WRITTEN IN THE PROGRAM ---\n";
    for (const auto& [key, name] : writtenKeys)
        text += "static const std::string " + name + "(u8\"" + escape_text_literal(key) + "\");\n";
    return text + "\n";
}
