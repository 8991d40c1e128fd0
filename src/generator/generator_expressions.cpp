// Expressions: literals, variables, assignments, operators, lists, maps,
// lambdas. Where the C++ type of both operands is known for certain, typed
// C++ is written; everywhere else the runtime's dynamic operations.
#include "generator.h"

#include <set>

#include "builtin_table.h"
#include "cpp_names.h"
#include "scoped_value.h"

// ---------------------------------------------------------------- dispatch

template <typename Node>
static bool visitAs(Generator& g, const Expression* e, void (Generator::*visit)(const Node*)) {
    auto node = dynamic_cast<const Node*>(e);
    if (!node)
        return false;
    (g.*visit)(node);
    return true;
}

// ---------------------------------------------------------------- long operator chains

// A chain written flat (a கூட்டு b கூட்டு c ...) is a tree as deep as the
// chain is long, and C++ calls nested that deep cost the C++ compiler time
// that grows with the square of the depth. Past LONG_CHAIN links a chain is
// therefore written as one statement per link inside a lambda: the value so
// far, "_kv_chain", stands in for the left operand of each link. Each link
// is written, and its operands typed and checked, as in the nested form;
// the links run from the innermost out, left to right as written.
static const size_t LONG_CHAIN = 64;

// The two-operand operators down the left side of `e`, the outermost first;
// at most `limit` of them.
static std::vector<const BinaryExpression*> leftSpine(const Expression* e, size_t limit) {
    std::vector<const BinaryExpression*> spine;
    while (spine.size() < limit) {
        auto link = dynamic_cast<const BinaryExpression*>(e);
        if (!link)
            break;
        spine.push_back(link);
        e = link->left.get();
    }
    return spine;
}

bool isLongChain(const BinaryExpression* binary) {
    return leftSpine(binary, LONG_CHAIN + 1).size() > LONG_CHAIN;
}

// One link with the stand-in on its left and the right operand borrowed
// from the tree; the borrowed operand goes back before the link is gone.
struct ChainLink {
    WrittenRead standIn{"_kv_chain"};  // the value so far
    BinaryExpression node;
    explicit ChainLink(const BinaryExpression* link)
        : node(ExprPtr(&standIn), link->op, ExprPtr(const_cast<Expression*>(link->right.get()))) {
        node.line = link->line;
    }
    ~ChainLink() {
        node.left.release();
        node.right.release();
    }
    ChainLink(const ChainLink&) = delete;
    ChainLink& operator=(const ChainLink&) = delete;
};

void Generator::writeLongChain(const BinaryExpression* top) {
    std::vector<const BinaryExpression*> spine = leftSpine(top, static_cast<size_t>(-1));
    const Expression* first = spine.back()->left.get();
    // As in the nested form, every operand is typed and tested before
    // anything is written (a right operand may assign and so change what
    // later inference sees): the types from the innermost link out, each
    // link from the one below it, then the tests from the outermost in.
    VarType soFar = inferExpressionType(first);
    for (auto link = spine.rbegin(); link != spine.rend(); ++link) {
        chainTypes[(*link)->right.get()] = inferExpressionType((*link)->right.get());
        chainTypes[*link] = inferExpressionType(*link);
    }
    for (const BinaryExpression* link : spine)
        checkBinaryOperands(link);

    out << "[&]() { std::any _kv_chain = std::any(";
    visitExpression(first);
    out << "); ";
    for (size_t i = spine.size(); i-- > 0;) {
        ChainLink link(spine[i]);
        chainTypes[&link.standIn] = soFar;
        out << (i == 0 ? "return " : "_kv_chain = std::any(");
        writeBinaryExpression(&link.node);
        out << (i == 0 ? "; }()" : "); ");
        chainTypes.erase(&link.standIn);
        soFar = chainTypes[spine[i]];
    }
    for (const BinaryExpression* link : spine) {
        chainTypes.erase(link->right.get());
        chainTypes.erase(link);
    }
}

void Generator::visitExpression(const Expression* e) {
    if (const std::string* local = takenLocal(e)) {
        out << "std::move(" << *local << ")";
        return;
    }
    if (auto read = dynamic_cast<const WrittenRead*>(e)) {
        out << read->text;
        return;
    }
    if (visitAs(*this, e, &Generator::visitNumberLiteral)) return;
    if (visitAs(*this, e, &Generator::visitDoubleLiteral)) return;
    if (visitAs(*this, e, &Generator::visitStringLiteral)) return;
    if (visitAs(*this, e, &Generator::visitCharLiteral)) return;
    if (visitAs(*this, e, &Generator::visitAssignmentExpression)) return;
    if (visitAs(*this, e, &Generator::visitSetMemberExpression)) return;
    if (visitAs(*this, e, &Generator::visitVariableAccess)) return;
    if (visitAs(*this, e, &Generator::visitBooleanLiteral)) return;
    if (visitAs(*this, e, &Generator::visitTernaryExpression)) return;
    if (visitAs(*this, e, &Generator::visitGetExpression)) return;
    if (visitAs(*this, e, &Generator::visitListLiteral)) return;
    if (visitAs(*this, e, &Generator::visitMapLiteral)) return;
    if (visitAs(*this, e, &Generator::visitIndexExpression)) return;
    if (auto color = dynamic_cast<const ColorExpression*>(e)) {
        // Outside widget code a text that begins with "#" is just text.
        if (color->isHex && widgetCodeDepth == 0)
            out << "std::string(u8\"" << escape_cpp_string(color->hex) << "\")";
        else
            visitColorExpression(color);
        return;
    }
    if (visitAs(*this, e, &Generator::visitLambdaExpression)) return;
    if (visitAs(*this, e, &Generator::visitCallExpression)) return;
    if (visitAs(*this, e, &Generator::visitBinaryExpression)) return;
    if (visitAs(*this, e, &Generator::visitLogicalExpression)) return;
    if (visitAs(*this, e, &Generator::visitUnaryExpression)) return;
    if (visitAs(*this, e, &Generator::visitGroupingExpression)) return;
    if (visitAs(*this, e, &Generator::visitRTDBInsertExpression)) return;
    if (visitAs(*this, e, &Generator::visitRTDBUpdateExpression)) return;
    if (visitAs(*this, e, &Generator::visitRTDBDeleteExpression)) return;
    if (const WidgetNode* widget = carriedWidget(e)) {
        visitWidgetValue(widget);
        return;
    }
    // A percentage is the size of a widget; as a value it means nothing.
    if (auto percentage = dynamic_cast<const PercentageLiteral*>(e))
        பிழை("ஒவெ-252", percentage->line, "");
    throw_static_error("ஒவெ-399", "Unknown expression type in generator");
}

// ---------------------------------------------------------------- literals

void Generator::visitNumberLiteral(const NumberLiteral* literal) {
    std::string digits = integer_digits(literal->value);
    if (digits.empty()) {
        out << ascii_digits(literal->value) << "LL";
        return;
    }
    // Above the largest signed 64-bit integer no value of the program can
    // hold it.
    if (readNumber(literal->value, NumberType::Integer).outcome == NumberReading::Outcome::TooLarge)
        பிழை("ஒவெ-305", literal->line, "");
    out << digits << "LL";
}

void Generator::visitDoubleLiteral(const DoubleLiteral* literal) { out << ascii_digits(literal->value) << "L"; }

void Generator::visitStringLiteral(const StringLiteral* literal) {
    out << "std::string(u8\"" << escape_text_literal(literal->value) << "\")";
}

void Generator::visitCharLiteral(const CharLiteral* literal) {
    out << "_KovuraiChar{std::string(u8\"" << escape_cpp_string(literal->value) << "\")}";
}

void Generator::visitBooleanLiteral(const BooleanLiteral* literal) {
    out << (literal->value == "மெய்" ? "true" : "false");
}

// ---------------------------------------------------------------- variables

// A name that stands in C++ as it is (cppNameText leaves it alone) is part
// of its slot's C++ name; any other name has a numbered slot.
static bool isPlainName(const std::string& name) { return !name.empty() && cppNameText(name) == name; }

std::string Generator::globalText(const std::string& name) {
    auto slot = globalSlots.find(name);
    if (slot == globalSlots.end()) {
        std::string cppName = isPlainName(name) ? "_kv_g_" + name : "_kv_g" + std::to_string(globalSlots.size());
        slot = globalSlots.emplace(name, cppName).first;
    }
    // In a loop the slot's test is inlined (fn_loop_global); elsewhere one call.
    return (loopDepth > 0 ? "fn_loop_global(" : "fn_global(") + slot->second + ", \"" + escape_cpp_string(name) + "\")";
}

std::string Generator::variableText(const std::string& name) {
    if (localVars.count(name))
        return localName(name);
    return globalText(name);
}

void Generator::visitVariableAccess(const VariableAccess* access) {
    if ((access->name == "தான்" || access->name == "self") && currentStruct.empty())
        பிழை("ஒவெ-325", access->line, "");
    out << variableText(access->name);
}

// Whether evaluating the expression leaves every variable as it is and runs
// none of the program's code: literals, variables, lambdas, the built-ins
// that only look at a value (its length, its kind's name), and operators,
// elements and members over such.
bool Generator::hasNoEffects(const Expression* e) const {
    if (isTaken(e))
        return true;  // evaluated into a local already (writeInOrder)
    if (dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e) ||
        dynamic_cast<const StringLiteral*>(e) || dynamic_cast<const CharLiteral*>(e) ||
        dynamic_cast<const BooleanLiteral*>(e) || dynamic_cast<const VariableAccess*>(e) ||
        dynamic_cast<const LambdaExpression*>(e))
        return true;
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return hasNoEffects(grouping->inner.get());
    if (auto unary = dynamic_cast<const UnaryExpression*>(e))
        return hasNoEffects(unary->operand.get());
    if (auto binary = dynamic_cast<const BinaryExpression*>(e))
        return hasNoEffects(binary->left.get()) && hasNoEffects(binary->right.get());
    if (auto logical = dynamic_cast<const LogicalExpression*>(e))
        return hasNoEffects(logical->left.get()) && hasNoEffects(logical->right.get());
    if (auto index = dynamic_cast<const IndexExpression*>(e))
        return hasNoEffects(index->object.get()) && hasNoEffects(index->index.get());
    if (auto get = dynamic_cast<const GetExpression*>(e))
        return hasNoEffects(get->object.get());
    if (const Expression* argument = lookedAtByBuiltin(e))
        return hasNoEffects(argument);
    return false;
}

// The argument of a call of a built-in that only looks at its one argument
// (builtins.def's LookedAt: நீளம், என்னவகை), where no function or value of
// the program takes the name; nullptr for anything else.
const Expression* Generator::lookedAtByBuiltin(const Expression* e) const {
    auto call = dynamic_cast<const CallExpression*>(e);
    auto callee = call ? dynamic_cast<const VariableAccess*>(call->callee.get()) : nullptr;
    const Builtin* builtin = callee ? findBuiltin(callee->name) : nullptr;
    if (!builtin || call->arguments.size() != 1 || builtin->arguments != BuiltinArguments::LookedAt)
        return nullptr;
    const std::string& name = callee->name;
    if (functionSignatures.count(name) || structNames.count(name) || localVars.count(name))
        return nullptr;
    return call->arguments[0].get();
}

static bool isConstantName(const std::string& name) {
    return name == "மாறிலி" || name.compare(0, std::string("மாறிலி_").size(), "மாறிலி_") == 0;
}

// The runtime operation that combines the old value with the new one for
// each compound-assignment word, or nullptr for the bitwise words.
const char* compoundOperation(const std::string& word) {
    static const std::map<std::string, const char*> DYNAMIC = {
        {"ஒன்றுசேர்", "fn_add_any"}, {"கூட்டிசேர்", "fn_add_any"}, {"ஒன்றுகழி", "fn_sub_any"},
        {"கழிசேர்", "fn_sub_any"},   {"பெருக்குசேர்", "fn_mul_any"}, {"வகுசேர்", "fn_div_any"},
        {"மீதிசேர்", "fn_mod_any"},
    };
    auto found = DYNAMIC.find(word);
    return found == DYNAMIC.end() ? nullptr : found->second;
}

static const char* bitwiseCompoundOperator(const std::string& word) {
    static const std::map<std::string, const char*> BITWISE = {
        {"பெஇசேர்", " & "}, {"கூட்டுஇசேர்", " | "}, {"வேஇசேர்", " ^ "}, {"இடதுஇசேர்", " << "}, {"வலதுஇசேர்", " >> "},
    };
    auto found = BITWISE.find(word);
    return found == BITWISE.end() ? nullptr : found->second;
}

// The integer that a bitwise compound word makes of the old and the new
// value (both long long texts). A shift counts modulo 64 and shifts the bits
// as unsigned, so no count and no value makes it undefined.
static std::string bitwiseCompoundText(const std::string& op, const std::string& old, const std::string& value) {
    if (op == " << ")
        return "static_cast<long long>(static_cast<unsigned long long>(" + old + ") << (" + value + " & 63))";
    if (op == " >> ")
        return old + " >> (" + value + " & 63)";
    return old + op + value;
}

// The parts after the first of `name = name இணை a இணை b ...` when the join
// can append them in place: the first part is the target itself and no
// later part can change it (each is a literal, a variable, an element ...),
// so the parts' text, read before anything is appended, is what the join
// would have added. Empty otherwise. A lone part that reads the target is
// joined as it is written.
static std::vector<const Expression*> inPlaceJoinParts(const Generator& g, const std::string& name,
                                                       const Expression* value) {
    if (name == "தான்" || name == "self")
        return {};
    std::vector<const Expression*> parts;
    const Expression* first = value;
    while (auto join = dynamic_cast<const BinaryExpression*>(first)) {
        if (join->op.value != "இணை" || !g.hasNoEffects(join->right.get()))
            return {};
        parts.insert(parts.begin(), join->right.get());
        first = join->left.get();
    }
    auto target = dynamic_cast<const VariableAccess*>(first);
    if (!target || target->name != name || parts.empty())
        return {};
    auto lone = parts.size() == 1 ? dynamic_cast<const VariableAccess*>(parts[0]) : nullptr;
    if (lone && (lone->name == name || lone->name == "தான்" || lone->name == "self"))
        return {};
    return parts;
}

// The text form of a value, a std::string: a text written as it is goes as
// it is; anything else through fn_any_to_string, which reads an element
// where it is held.
void Generator::writeTextOf(const Expression* e) {
    if (dynamic_cast<const StringLiteral*>(e)) {
        visitExpression(e);
        return;
    }
    out << "fn_any_to_string(";
    writeView(e);
    out << ")";
}

// A join in a loop whose parts (the whole chain of joins down its left
// side) change nothing: they are taken where they are held and made one
// text at once. False, with nothing written, when a part runs code.
bool Generator::writeJoinInLoop(const BinaryExpression* join, const std::string& head) {
    std::vector<const Expression*> parts;
    const Expression* first = join;
    while (auto link = dynamic_cast<const BinaryExpression*>(first)) {
        if (link->op.value != "இணை")
            break;
        parts.insert(parts.begin(), link->right.get());
        first = link->left.get();
    }
    parts.insert(parts.begin(), first);
    for (const Expression* part : parts)
        if (!hasNoEffects(part))
            return false;
    out << head << "{";
    for (size_t i = 0; i < parts.size(); ++i) {
        out << (i > 0 ? ", " : "");
        if (auto text = dynamic_cast<const StringLiteral*>(parts[i])) {
            out << "std::string_view(u8\"" << escape_text_literal(text->value) << "\")";
        } else {
            out << "fn_text_part(";
            writeView(parts[i]);
            out << ")";
        }
    }
    out << "}, \"" << fileLiteral() << "\", " << join->line << ")";
    return true;
}

// The text of the parts after the first, joined.
static void writeJoinedParts(Generator& g, const std::vector<const Expression*>& parts, int line) {
    for (size_t i = 1; i < parts.size(); ++i)
        g.out << "fn_join_text(";
    for (size_t i = 0; i < parts.size(); ++i) {
        g.writeTextOf(parts[i]);
        if (i > 0)
            g.out << ", \"" << g.fileLiteral() << "\", " << line << ")";
        if (i + 1 < parts.size())
            g.out << ", ";
    }
}

// `t = t இணை c[i]`: the element appended from where it is held, a letter of
// a text without a letter or a new text made for it (a fault of the read or
// of the join is told at the read's line). False, with nothing written, for
// any other parts.
static bool writeAppendedElement(Generator& g, const std::string& target,
                                 const std::vector<const Expression*>& parts) {
    auto index = parts.size() == 1 ? dynamic_cast<const IndexExpression*>(parts[0]) : nullptr;
    if (!index)
        return false;
    KeyText key = g.keyText(index->index.get(), index->object.get());
    g.out << (key.whole ? "(fn_append_element_at(" : "(fn_append_element(") << target << ", ";
    g.writeView(index->object.get());
    g.out << ", " << key.text << ", \"" << g.fileLiteral() << "\", " << index->line << ")";
    return true;
}

void Generator::visitAssignmentExpression(const AssignmentExpression* assignment) {
    writeAssignment(assignment, true);
}

void Generator::writeAssignment(const AssignmentExpression* assignment, bool valueUsed) {
    const std::string& name = assignment->name;
    if (isConstantName(name) && varTypes.count(name))
        பிழை("ஒவெ-315", assignment->line, "");
    std::string target = (!currentFunction.empty() && localVars.count(name)) ? localName(name) : globalText(name);
    // The value of an assignment is the variable itself, read again after it.
    std::string value = valueUsed ? ", " + target + ")" : ")";
    VarType valueType = inferExpressionType(assignment->value.get());
    varTypes[name] = valueType;

    const std::string& word = assignment->op.value;
    bool plain = word == "=" || assignment->op.type == TokenType::ASSIGN;
    std::vector<const Expression*> appended = plain && variableText(name) == target
                                                  ? inPlaceJoinParts(*this, name, assignment->value.get())
                                                  : std::vector<const Expression*>();
    if (!appended.empty() && !countingLoopVars.count(name)) {
        if (writeAppendedElement(*this, target, appended)) {
            out << value;
            return;
        }
        out << "(fn_append_text(" << target << ", ";
        writeJoinedParts(*this, appended, assignment->line);
        out << ", \"" << fileLiteral() << "\", " << assignment->line << ")" << value;
        return;
    }
    bool toCounter = !currentFunction.empty() && countingLoopVars.count(name) && localVars.count(name);
    // Arithmetic stored into a variable that holds a dynamic value is
    // worked out on numbers when it can be, beside the dynamic form.
    bool dynamicTarget = target != localName(name) || holdsDynamicValue(name);
    const std::string numberWord = plain ? "=" : word;
    bool numbers = !toCounter && dynamicTarget && isNumberAssignment(numberWord, assignment->value.get());
    if (numbers) {
        std::string assigned = captured([&] {
            ScopedValue<bool> fallback(numberFallback, true);
            writeAssignedValue(assignment, target, toCounter, valueType);
        });
        writeNumberAssignment(target, numberWord, assignment->value.get(), target + " = " + assigned, value);
        return;
    }
    if (plain && !toCounter && dynamicTarget && loopDepth > 0 && writeStoreInPlace(assignment->value.get(), target, value))
        return;
    // In a loop a join (a std::string) is moved into the text the variable
    // holds, so no dynamic value is made for it.
    auto join = dynamic_cast<const BinaryExpression*>(assignment->value.get());
    if (plain && !toCounter && dynamicTarget && loopDepth > 0 && join && join->op.value == "இணை" &&
        !isLongChain(join)) {
        // made in the room of the text the variable holds, when its parts
        // change nothing
        checkBinaryOperands(join);
        bool atOnce = false;
        std::string joined = captured([&] { atOnce = writeJoinInLoop(join, "fn_store_joined(" + target + ", "); });
        if (atOnce) {
            out << "(" << joined << value;
            return;
        }
        out << "(fn_store_text(" << target << ", ";
        visitExpression(join);
        out << ")" << value;
        return;
    }
    out << "(" << target << " = ";
    writeAssignedValue(assignment, target, toCounter, valueType);
    out << value;
}

// In a loop, an element read or another variable's value stored into a
// variable goes into the value the variable holds when it holds one of the
// same kind (a letter of a text made in the letter it holds), instead of a
// new value for each round: fn_store_element_at, fn_store_element and
// fn_store_copy, then `after`, which closes the assignment. False, with
// nothing written, for any other value, and for a read whose keys run
// code.
bool Generator::writeStoreInPlace(const Expression* value, const std::string& target, const std::string& after) {
    auto variable = dynamic_cast<const VariableAccess*>(value);
    if (variable && holdsDynamicValue(variable->name) && variable->name != "தான்" && variable->name != "self") {
        out << "(fn_store_copy(" << target << ", " << variableText(variable->name) << ")" << after;
        return true;
    }
    auto index = dynamic_cast<const IndexExpression*>(value);
    if (!index || !hasNoEffects(index))
        return false;
    KeyText key = keyText(index->index.get(), index->object.get());
    out << "(" << (key.whole ? "fn_store_element_at(" : "fn_store_element(") << target << ", ";
    writeView(index->object.get());
    out << ", " << key.text << ", \"" << fileLiteral() << "\", " << index->line << ")" << after;
    return true;
}

// The value an assignment stores, as the dynamic operations write it.
// `valueType` is the value's type as it was inferred before the assignment.
void Generator::writeAssignedValue(const AssignmentExpression* assignment, const std::string& target, bool toCounter,
                                   VarType valueType) {
    const std::string& name = assignment->name;
    const std::string& word = assignment->op.value;
    const Expression* value = assignment->value.get();
    bool plain = word == "=" || assignment->op.type == TokenType::ASSIGN;
    if (plain && !toCounter) {
        bool asItIs = valueType == VarType::OBJECT || valueType == VarType::LIST || valueType == VarType::MAP ||
                      valueType == VarType::TIME || dynamic_cast<const LambdaExpression*>(value);
        out << (asItIs ? "" : "std::any(");
        visitExpression(value);
        out << (asItIs ? "" : ")");
        return;
    }
    // A compound word reads the variable before its value is worked out:
    // the old value is the first operand of the operation.
    WrittenRead old(target, name);
    auto oldText = [&](const std::string& form) { return isTaken(&old) ? viewText(&old) : form; };
    if (toCounter) {
        // A loop counter holds a whole number: the new value (combined
        // with the old one for a compound word) is stored as one.
        const char* operation = compoundOperation(word);
        const char* bitwise = bitwiseCompoundOperator(word);
        auto write = [&] {
            if (bitwise) {
                std::string number = "fn_index(std::any(" + expressionText(value) + "))";
                out << bitwiseCompoundText(bitwise, oldText(target), number);
                return;
            }
            out << "fn_index(";
            if (operation)
                out << operation << "(std::any(" << oldText(target) << "), ";
            out << "std::any(";
            visitExpression(value);
            out << (operation ? "))" : ")") << ")";
        };
        if (operation || bitwise)
            writeInOrder({&old, value}, write);
        else
            write();
    } else if (const char* operation = compoundOperation(word)) {
        // Any mix of integers and decimals; a zero divisor is the catchable
        // division error. The variable is read in place when the value
        // cannot change it first.
        bool inPlace = hasNoEffects(value) && holdsDynamicValue(name);
        writeInOrder({&old, value}, [&] {
            out << operation << "(" << oldText(inPlace ? target : "std::any(" + target + ")") << ", std::any(";
            visitExpression(value);
            out << "))";
        });
    } else if (const char* op = bitwiseCompoundOperator(word)) {
        writeInOrder({&old, value}, [&] {
            std::string number = "std::any_cast<long long>(std::any(" + expressionText(value) + "))";
            std::string before = "std::any_cast<long long>(" + oldText(target) + ")";
            out << "std::any(" << bitwiseCompoundText(op, before, number) << ")";
        });
    } else {
        mapOperator(word);  // reports the unknown word
    }
}

// ---------------------------------------------------------------- operators

static bool isArithmeticWord(const std::string& word) {
    return word == "கூட்டு" || word == "கழி" || word == "பெருக்கு" || word == "வகு" || word == "மீதி";
}

static bool isBitwiseWord(const std::string& word) {
    return word == "பெருக்குஇருமை" || word == "கூட்டுஇருமை" || word == "வேறுஇருமை" || word == "இடதுஇருமை" ||
           word == "வலதுஇருமை";
}

static bool isContainer(VarType type) { return type == VarType::LIST || type == VarType::MAP || type == VarType::OBJECT; }
static bool isNumber(VarType type) { return type == VarType::INT || type == VarType::DOUBLE; }

static bool isZeroLiteral(const Expression* e) {
    if (auto number = dynamic_cast<const NumberLiteral*>(e))
        return ascii_digits(number->value) == "0";
    if (auto decimal = dynamic_cast<const DoubleLiteral*>(e)) {
        std::string value = ascii_digits(decimal->value);
        return value == "0.0" || value == "0.";
    }
    return false;
}

// The three arithmetic words that write the runtime's checked operations:
// for two integers, for other numbers, and for values of unknown kind.
struct ArithmeticForm {
    const char* integer;  // long long, long long -> long long
    const char* decimal;  // a C++ operator, or a function of two long doubles
    bool decimalIsFunction;
    const char* dynamic;  // std::any, std::any -> std::any
};

static const ArithmeticForm* arithmeticForm(const std::string& word) {
    static const std::map<std::string, ArithmeticForm> FORMS = {
        {"கழி", {"fn_int_sub", " - ", false, "fn_sub_any"}},
        {"பெருக்கு", {"fn_int_mul", " * ", false, "fn_mul_any"}},
        {"மீதி", {"fn_int_mod", "fn_dec_mod", true, "fn_mod_any"}},
    };
    auto found = FORMS.find(word);
    return found == FORMS.end() ? nullptr : &found->second;
}

// The kind of number that an expression's C++ text certainly is (a literal,
// or typed arithmetic over such), or NONE when the text is a dynamic value.
VarType certainNumberKind(const Expression* e) {
    if (dynamic_cast<const NumberLiteral*>(e))
        return VarType::INT;
    if (dynamic_cast<const DoubleLiteral*>(e))
        return VarType::DOUBLE;
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return certainNumberKind(grouping->inner.get());
    if (auto unary = dynamic_cast<const UnaryExpression*>(e)) {
        bool sign = unary->op.type == TokenType::UNARY_MINUS || unary->op.type == TokenType::UNARY_PLUS ||
                    unary->op.value == "கழி";
        return sign ? certainNumberKind(unary->operand.get()) : VarType::NONE;
    }
    if (auto binary = dynamic_cast<const BinaryExpression*>(e)) {
        if (!arithmeticForm(binary->op.value) || isLongChain(binary))
            return VarType::NONE;  // a long chain's value is dynamic
        VarType left = certainNumberKind(binary->left.get());
        VarType right = certainNumberKind(binary->right.get());
        if (left == VarType::NONE || right == VarType::NONE)
            return VarType::NONE;
        return (left == VarType::INT && right == VarType::INT) ? VarType::INT : VarType::DOUBLE;
    }
    return VarType::NONE;
}

bool Generator::holdsDynamicValue(const std::string& name) const {
    if (!localVars.count(name))
        return true;  // an entry of global_vars
    return !countingLoopVars.count(name) && !(name == "தான்" || name == "self");
}

// An operand of a runtime operation (which takes its operands as constant
// references). A variable that holds a std::any, or an element or member
// read where it is held, is passed as it is, not copied, when the other
// operand can change no variable before the operation reads it (a variable
// also when the other is a call that cannot change it); anything else is
// made a std::any.
static void writeOperand(Generator& g, const Expression* operand, const Expression* other) {
    if (g.isTaken(operand) || (isHeldRead(operand) && g.hasNoEffects(other))) {
        g.writeView(operand);
        return;
    }
    auto variable = dynamic_cast<const VariableAccess*>(operand);
    bool asItIs = variable && g.holdsDynamicValue(variable->name) &&
                  (g.hasNoEffects(other) || g.callLeaves(other, variable->name));
    g.out << (asItIs ? "" : "std::any(");
    g.visitExpression(operand);
    g.out << (asItIs ? "" : ")");
}

// Writes "fn(A, B" + rest + ")", each operand as writeOperand writes it.
static void writeDynamicCall(Generator& g, const char* function, const Expression* a, const Expression* b,
                             const std::string& rest = "") {
    g.writeInOrder({a, b}, [&] {
        g.out << function << "(";
        writeOperand(g, a, b);
        g.out << ", ";
        writeOperand(g, b, a);
        g.out << rest << ")";
    });
}

// A comparison. With a text written as it is on one side (either: no
// order holds between texts, and equality goes both ways), the text is
// compared where it stands, without a dynamic value made of it.
static void writeComparison(Generator& g, const BinaryExpression* binary) {
    const Expression* left = binary->left.get();
    const Expression* right = binary->right.get();
    std::string kind = comparison_kind(binary->op.value);
    auto text = dynamic_cast<const StringLiteral*>(right);
    const Expression* other = left;
    if (!text) {
        text = dynamic_cast<const StringLiteral*>(left);
        other = right;
    }
    if (!text || dynamic_cast<const StringLiteral*>(other)) {
        writeDynamicCall(g, "fn_compare_any", left, right, ", " + kind);
        return;
    }
    // in a loop the comparison is inlined where it stands
    g.out << (g.loopDepth > 0 ? "fn_loop_compare_text(" : "fn_compare_text(");
    writeOperand(g, other, text);
    g.out << ", u8\"" << escape_text_literal(text->value) << "\", " << kind << ")";
}

static void writeArithmetic(Generator& g, const ArithmeticForm& form, const BinaryExpression* binary) {
    VarType left = certainNumberKind(binary->left.get());
    VarType right = certainNumberKind(binary->right.get());
    if (left == VarType::NONE || right == VarType::NONE) {
        writeDynamicCall(g, form.dynamic, binary->left.get(), binary->right.get());
        return;
    }
    bool integers = left == VarType::INT && right == VarType::INT;
    if (integers || form.decimalIsFunction) {
        g.out << (integers ? form.integer : form.decimal) << "(";
        g.visitExpression(binary->left.get());
        g.out << ", ";
        g.visitExpression(binary->right.get());
        g.out << ")";
        return;
    }
    g.out << "(static_cast<long double>(";
    g.visitExpression(binary->left.get());
    g.out << ")" << form.decimal;
    g.visitExpression(binary->right.get());
    g.out << ")";
}

static bool isPlainLiteral(const Expression* e) {
    return dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e) ||
           dynamic_cast<const StringLiteral*>(e) || dynamic_cast<const BooleanLiteral*>(e);
}

// The bitwise words: each operand cast to the kind the inference names. A
// shift of an integer counts modulo 64 and shifts the bits as unsigned, so
// no count and no value makes it undefined.
static void writeBitwise(Generator& g, const BinaryExpression* binary, VarType left, VarType right) {
    std::string kind = (left == VarType::BOOL || right == VarType::BOOL)       ? "bool"
                       : (left == VarType::DOUBLE || right == VarType::DOUBLE) ? "long double"
                                                                               : "long long";
    std::string op = g.mapOperator(binary->op.value);
    auto operand = [&](const Expression* e) {
        if (isPlainLiteral(e)) {
            g.visitExpression(e);
            return;
        }
        g.out << "std::any_cast<" << kind << ">(std::any(";
        g.visitExpression(e);
        g.out << "))";
    };
    bool shift = op == "<<" || op == ">>";
    g.writeInOrder({binary->left.get(), binary->right.get()}, [&] {
        if (shift && kind == "long long") {
            g.out << (op == "<<" ? "static_cast<long long>(static_cast<unsigned long long>(" : "((");
            operand(binary->left.get());
            g.out << ") " << op << " (";
            operand(binary->right.get());
            g.out << " & 63))";
            return;
        }
        g.out << "(";
        operand(binary->left.get());
        g.out << " " << op << " ";
        operand(binary->right.get());
        g.out << ")";
    });
}

void Generator::visitBinaryExpression(const BinaryExpression* binary) {
    if (isLongChain(binary)) {
        writeLongChain(binary);
        return;
    }
    writeBinaryExpression(binary);
}

void Generator::checkBinaryOperands(const BinaryExpression* binary) {
    const std::string& word = binary->op.value;
    VarType left = inferExpressionType(binary->left.get());
    VarType right = inferExpressionType(binary->right.get());
    if (isArithmeticWord(word) && (isContainer(left) || isContainer(right)))
        பிழை("ஒவெ-304", binary->line, "");
    if (word == "வகு" && isZeroLiteral(binary->right.get()))
        பிழை("ஒவெ-301", binary->line, "");
    if (isArithmeticWord(word) &&
        ((left == VarType::STRING && isNumber(right)) || (right == VarType::STRING && isNumber(left))))
        பிழை("ஒவெ-303", binary->line, "");
    // Bits belong to whole numbers and truth values. A decimal side, or a
    // text written as it is, makes C++ that could never be built; a
    // variable holding a text is cast when the program runs, where the
    // program may catch the mismatch.
    auto isText = [](const Expression* e) { return dynamic_cast<const StringLiteral*>(e) != nullptr; };
    if (isBitwiseWord(word) && (left == VarType::DOUBLE || right == VarType::DOUBLE || isText(binary->left.get()) ||
                                isText(binary->right.get())))
        பிழை("ஒவெ-304", binary->line, "");
}

void Generator::writeBinaryExpression(const BinaryExpression* binary) {
    checkBinaryOperands(binary);
    if (!writeNumberExpression(binary))
        writeDynamicBinary(binary);
}

void Generator::writeDynamicBinary(const BinaryExpression* binary) {
    const std::string& word = binary->op.value;
    VarType left = inferExpressionType(binary->left.get());
    VarType right = inferExpressionType(binary->right.get());

    if (word == "இணை" && loopDepth > 0 && writeJoinInLoop(binary)) {
        // written at once
    } else if (word == "இணை") {
        // A join that runs out of memory is the boxed report at its line.
        writeInOrder({binary->left.get(), binary->right.get()}, [&] {
            out << "fn_join_text(";
            writeTextOf(binary->left.get());
            out << ", ";
            writeTextOf(binary->right.get());
            out << ", \"" << fileLiteral() << "\", " << binary->line << ")";
        });
    } else if (word == "கூட்டு") {
        writeDynamicCall(*this, "fn_add_any", binary->left.get(), binary->right.get());
    } else if (word == "வகு") {
        writeDynamicCall(*this, "fn_div_any", binary->left.get(), binary->right.get());
    } else if (is_comparison_word(word)) {
        writeComparison(*this, binary);
    } else if (const ArithmeticForm* form = arithmeticForm(word)) {
        writeArithmetic(*this, *form, binary);
    } else {
        writeBitwise(*this, binary, left, right);
    }
}

void Generator::visitLogicalExpression(const LogicalExpression* logical) {
    // Each side is a truth value, as a condition is.
    out << "(";
    visitCondition(logical->left.get());
    out << " " << mapOperator(logical->op.value) << " ";
    visitCondition(logical->right.get());
    out << ")";
}

void Generator::visitUnaryExpression(const UnaryExpression* unary) {
    const Token& op = unary->op;
    const Expression* operand = unary->operand.get();
    auto wrapped = [&](const std::string& before, const std::string& after) {
        out << before;
        visitExpression(operand);
        out << after;
    };
    if (op.value == "இல்லை") {
        wrapped("fn_logic_not(", ")");
        return;
    }
    if (op.value == "எதிர்இருமை" || op.type == TokenType::BIT_NOT) {
        wrapped("std::any(~std::any_cast<long long>(std::any(", ")))");
        return;
    }
    bool minus = op.type == TokenType::UNARY_MINUS || op.value == "கழி";
    bool plus = op.type == TokenType::UNARY_PLUS;
    if (!minus && !plus) {
        wrapped(mapOperator(op.value) + "(", ")");
        return;
    }
    VarType kind = certainNumberKind(operand);
    bool literal = dynamic_cast<const NumberLiteral*>(operand) || dynamic_cast<const DoubleLiteral*>(operand);
    if (plus) {
        if (kind != VarType::NONE)
            wrapped("+(", ")");
        else
            wrapped("fn_sub_any(std::any(", "), std::any(0LL))");  // a number stays itself, text is an error
        return;
    }
    if (literal || kind == VarType::DOUBLE)
        wrapped("-(", ")");
    else if (kind == VarType::INT)
        wrapped("fn_int_neg(", ")");
    else
        wrapped("fn_neg_any(std::any(", "))");
}

void Generator::visitGroupingExpression(const GroupingExpression* grouping) {
    out << "(";
    visitExpression(grouping->inner.get());
    out << ")";
}

// The branches are dynamic values, so a number and a text may be chosen
// between.
void Generator::visitTernaryExpression(const TernaryExpression* ternary) {
    out << "(";
    visitCondition(ternary->condition.get());
    out << " ? std::any(";
    visitExpression(ternary->thenExpr.get());
    out << ") : std::any(";
    visitExpression(ternary->elseExpr.get());
    out << "))";
}

// ---------------------------------------------------------------- lists, maps, indexing, lambdas

// Past this many elements a list or map literal is built one element per
// statement inside a lambda: a braced list of std::any values costs the C++
// compiler time and memory that grow much faster than the list. The
// statements run in the written order, as the braced list's elements do.
static const size_t LONG_LITERAL = 64;

static void writeLongListLiteral(Generator& g, const ListLiteral* list) {
    g.out << "[&]() { std::vector<std::any> _kv_list; _kv_list.reserve(" << list->elements.size() << "); ";
    for (const ExprPtr& element : list->elements) {
        g.out << "_kv_list.push_back(std::any(";
        g.visitExpression(element.get());
        g.out << ")); ";
    }
    g.out << "return _kv_list; }()";
}

// The first entry of a key is kept, as the braced form keeps it.
static void writeLongMapLiteral(Generator& g, const MapLiteral* map) {
    g.out << "[&]() { std::map<std::string, std::any> _kv_map; ";
    for (const auto& [key, value] : map->entries) {
        g.out << "_kv_map.emplace(\"" << escape_text_literal(key) << "\", std::any(";
        g.visitExpression(value.get());
        g.out << ")); ";
    }
    g.out << "return _kv_map; }()";
}

void Generator::visitListLiteral(const ListLiteral* list) {
    if (list->elements.size() > LONG_LITERAL) {
        writeLongListLiteral(*this, list);
        return;
    }
    out << "std::vector<std::any>({";
    for (size_t i = 0; i < list->elements.size(); ++i) {
        out << (i > 0 ? ", " : "") << "std::any(";
        visitExpression(list->elements[i].get());
        out << ")";
    }
    out << "})";
}

void Generator::visitMapLiteral(const MapLiteral* map) {
    if (map->entries.size() > LONG_LITERAL) {
        writeLongMapLiteral(*this, map);
        return;
    }
    out << "std::map<std::string, std::any>({";
    for (size_t i = 0; i < map->entries.size(); ++i) {
        // A key is a text literal (or a plain word), so it is written as one.
        out << (i > 0 ? ", " : "") << "{\"" << escape_text_literal(map->entries[i].first) << "\", std::any(";
        visitExpression(map->entries[i].second.get());
        out << ")}";
    }
    out << "})";
}

// An element read copies the element out of its container; the container
// itself is read where it is held (a row of a grid is not copied to read
// one of its items) unless the index can change what holds it.
static void writeElementRead(Generator& g, const IndexExpression* index, bool view) {
    // a value of a map found by a text written as it is, without a value made of the key
    if (auto text = dynamic_cast<const StringLiteral*>(index->index.get())) {
        g.out << (view ? "fn_element_named(" : "std::any(fn_element_named(");
        g.writeView(index->object.get());
        g.out << ", u8\"" << escape_text_literal(text->value) << "\", \"" << g.fileLiteral() << "\", " << index->line
              << (view ? ")" : "))");
        return;
    }
    // Taken in order, the container and the key are locals of their own,
    // and the element read is given back as a copy.
    g.writeInOrder({index->object.get(), index->index.get()}, [&] {
        KeyText key = g.keyText(index->index.get(), index->object.get());
        // A kept read copies the element out; the typed key's read gives a view.
        const char* function = key.whole ? "fn_element_at(" : view ? "fn_element(" : "fn_எடு(";
        g.out << (key.whole && !view ? "std::any(" : "") << function;
        if (g.hasNoEffects(index->index.get()))
            g.writeView(index->object.get());
        else
            g.visitExpression(index->object.get());
        g.out << ", " << key.text << ", \"" << g.fileLiteral() << "\", " << index->line;
        // In a loop a letter of a text is made in this read's own place, which
        // keeps its letter from round to round.
        if ((key.whole || view) && g.loopDepth > 0)
            g.out << ", " << g.letterPlace();
        g.out << ")" << (key.whole && !view ? ")" : "");
    });
}

// Whether an expression's value is certainly a whole number that C++ can
// hold as one: integer literals, loop counters, lengths, and arithmetic
// over them.
bool Generator::isCertainInteger(const Expression* e) const {
    if (dynamic_cast<const NumberLiteral*>(e))
        return true;
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return isCertainInteger(grouping->inner.get());
    if (auto unary = dynamic_cast<const UnaryExpression*>(e)) {
        bool sign = unary->op.type == TokenType::UNARY_MINUS || unary->op.type == TokenType::UNARY_PLUS ||
                    unary->op.value == "கழி";
        return sign && isCertainInteger(unary->operand.get());
    }
    if (auto binary = dynamic_cast<const BinaryExpression*>(e))
        return isArithmeticWord(binary->op.value) && !isLongChain(binary) && isCertainInteger(binary->left.get()) &&
               isCertainInteger(binary->right.get());
    auto variable = dynamic_cast<const VariableAccess*>(e);
    return (variable && localVars.count(variable->name) && countingLoopVars.count(variable->name)) ||
           lengthArgument(e);
}

// The key of an element of `container` read or written: a certain whole
// number as a long long (the typed steps work it out; `whole` is set); a
// variable that holds a dynamic value as it is, when nothing evaluated
// beside it (the container) can change it; anything else made a std::any.
KeyText Generator::keyText(const Expression* key, const Expression* container) {
    if (isTaken(key)) {
        // a loop's counter stays a long long in its local
        auto variable = dynamic_cast<const VariableAccess*>(key);
        bool counter = variable && localVars.count(variable->name) && countingLoopVars.count(variable->name);
        return {expressionText(key), counter};
    }
    if (certainNumberKind(key) == VarType::INT)
        return {expressionText(key), true};
    if (isCertainInteger(key)) {
        auto variable = dynamic_cast<const VariableAccess*>(key);
        return {variable ? localName(variable->name) : captured([&] { writeNumber(key, {}); }), true};
    }
    auto variable = dynamic_cast<const VariableAccess*>(key);
    if (variable && holdsDynamicValue(variable->name) && hasNoEffects(container))
        return {variableText(variable->name), false};
    return {"std::any(" + expressionText(key) + ")", false};
}

void Generator::visitIndexExpression(const IndexExpression* index) { writeElementRead(*this, index, false); }

bool isHeldRead(const Expression* e) {
    return dynamic_cast<const IndexExpression*>(e) || dynamic_cast<const GetExpression*>(e);
}

// An element or member read whose value is looked at and let go before
// anything else of the program runs (the caller makes sure of that): the
// value where its container holds it, not a copy. Anything else is written
// as it always is.
void Generator::writeView(const Expression* e) {
    if (const std::string* local = takenLocal(e))
        out << *local;
    else if (auto index = dynamic_cast<const IndexExpression*>(e))
        writeElementRead(*this, index, true);
    else if (auto get = dynamic_cast<const GetExpression*>(e))
        writeMemberRead(get, true);
    else
        visitExpression(e);
}

// A lambda's body counts toward the call depth like any function body.
void Generator::visitLambdaExpression(const LambdaExpression* lambda) {
    out << "std::function<std::any(";
    for (size_t i = 0; i < lambda->params.size(); ++i)
        out << (i > 0 ? ", " : "") << "std::any";
    out << ")>([=](";
    for (size_t i = 0; i < lambda->params.size(); ++i)
        out << (i > 0 ? ", " : "") << "std::any " << localName(lambda->params[i].value);
    out << ") { CallTracker _tracker(\"" << fileLiteral() << "\"); ";
    ScopedValue<int> notInLoop(loopDepth, 0);
    std::map<std::string, bool> enclosingLocals = localVars;
    std::map<std::string, bool> enclosingCounters = countingLoopVars;
    for (const Token& param : lambda->params) {
        localVars[param.value] = true;
        countingLoopVars.erase(param.value);
    }
    out << "return std::any(";
    visitExpression(lambda->body.get());
    out << "); ";
    localVars = enclosingLocals;
    countingLoopVars = enclosingCounters;
    out << "})";
}
