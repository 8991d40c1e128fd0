// Expressions: literals, variables, assignments, operators, lists, maps,
// lambdas. An operation is one call of the runtime's helper for it
// (fn_add, fn_compare, fn_element ...) on its operands as the C++ holds
// them, which decides their kinds; the kinds inferred here serve the
// checks made before the program is built.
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
static const size_t CHAIN_BLOCK = 16;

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

    // The links go in blocks of CHAIN_BLOCK, each its own function that is
    // never inlined: the optimizer's work on one function grows faster
    // than its length, and a chain of ten thousand links in one body takes
    // minutes to compile.
    out << "[&]() { std::any _kv_chain = " << anyText(first) << "; ";
    for (size_t i = spine.size(); i-- > 0;) {
        size_t done = spine.size() - 1 - i;
        if (i > 0 && done % CHAIN_BLOCK == 0)
            out << "[&]() __attribute__((noinline)) { ";
        ChainLink link(spine[i]);
        chainTypes[&link.standIn] = soFar;
        out << (i == 0 ? "return " : "fn_place(_kv_chain) = ");
        writeBinaryExpression(&link.node);
        out << (i == 0 ? "; }()" : "; ");
        if (i > 0 && (done % CHAIN_BLOCK == CHAIN_BLOCK - 1 || i == 1))
            out << "}(); ";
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
    if (isCursor(name))
        return "(*" + cursorName(name) + ".at)";
    return globalText(name);
}

void Generator::visitVariableAccess(const VariableAccess* access) {
    if ((access->name == "தான்" || access->name == "self") && currentStruct.empty())
        பிழை("ஒவெ-325", access->line, "");
    if (lastUses.count(access) && !localVars.count(access->name))
        out << "fn_moved_out(" << variableText(access->name) << ")";
    else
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

// The runtime operation of each arithmetic word, and its form where an
// operand is known to be a decimal.
struct ArithmeticOperation {
    const char* helper;
    const char* decimalsFirst;
};
static const ArithmeticOperation* arithmeticOf(const std::string& word) {
    static const std::map<std::string, ArithmeticOperation> OPERATIONS = {
        {"கூட்டு", {"fn_add", "fn_decimals_first<KovuraiAdd>"}},
        {"கழி", {"fn_sub", "fn_decimals_first<KovuraiSub>"}},
        {"பெருக்கு", {"fn_mul", "fn_decimals_first<KovuraiMul>"}},
        {"வகு", {"fn_div", "fn_decimals_first<KovuraiDiv>"}},
        {"மீதி", {"fn_mod", "fn_decimals_first<KovuraiMod>"}},
    };
    auto found = OPERATIONS.find(word);
    return found == OPERATIONS.end() ? nullptr : &found->second;
}

static const char* arithmeticOperation(const std::string& word) {
    const ArithmeticOperation* operation = arithmeticOf(word);
    return operation ? operation->helper : nullptr;
}

static bool isNumberLiteral(const Expression* e) {
    return dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e);
}

static const UnaryExpression* signOf(const Expression* e) {
    auto unary = dynamic_cast<const UnaryExpression*>(e);
    bool sign = unary && (unary->op.type == TokenType::UNARY_MINUS || unary->op.type == TokenType::UNARY_PLUS ||
                          unary->op.value == "கழி");
    return sign ? unary : nullptr;
}

bool isTempValue(const Expression* e) {
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return isTempValue(grouping->inner.get());
    if (auto binary = dynamic_cast<const BinaryExpression*>(e))
        return arithmeticOperation(binary->op.value) != nullptr;
    const UnaryExpression* sign = signOf(e);
    return sign && !isNumberLiteral(sign->operand.get());
}

bool Generator::holdsDynamicValue(const std::string& name) const {
    if (!localVars.count(name))
        return true;  // an entry of global_vars
    return !countingLoopVars.count(name) && !(name == "தான்" || name == "self");
}

// An operand of an operation, which reads it before anything else runs
// (writeInOrder takes into locals of their own the operands whose order
// could tell): a text or letter written in the program as a view of its
// bytes, an element or member where it is held, anything else as it
// translates, the operations taking numbers and truth values as the C++
// holds them.
void Generator::writeOperand(const Expression* e) {
    if (!takenLocal(e)) {
        if (auto text = dynamic_cast<const StringLiteral*>(e)) {
            out << "u8\"" << escape_text_literal(text->value) << "\"_kv";
            return;
        }
        if (auto letter = dynamic_cast<const CharLiteral*>(e)) {
            out << "u8\"" << escape_cpp_string(letter->value) << "\"_kv";
            return;
        }
    }
    writeView(e);
}

// What a function returns, made a std::any where it is returned (a
// variable of the function's own is moved out, any other copied).
std::string Generator::returnedText(const Expression* e) {
    auto variable = dynamic_cast<const VariableAccess*>(e);
    if (variable && isCursor(variable->name)) return "fn_cursor_given(" + cursorName(variable->name) + ")";
    if (variable && isFunctionTemporary(variable->name)) return "fn_moved_out(" + expressionText(e) + ")";
    return isTempValue(e) ? "fn_value(" + expressionText(e) + ")" : expressionText(e);
}

std::string Generator::movedOutText(const Expression* e) {
    auto member = dynamic_cast<const GetExpression*>(e);
    std::string place = member ? memberReferenceText(member) : viewText(e);
    // an element read is a value on its way, taken out of where it is held
    return "fn_moved_out(" + place + ")";
}

// An expression as a std::any of its own (the place a statement stores
// over moved out of it).
std::string Generator::anyText(const Expression* e) {
    if (e == movedArgument || movedItems.count(e)) return movedOutText(e);
    return (isTempValue(e) ? "fn_value(" : "std::any(") + expressionText(e) + ")";
}

std::string Generator::operandText(const Expression* e) {
    return captured([&] { writeOperand(e); });
}

// An expression as a value of its own (an argument, an item of a list, a
// branch of a choice): a variable copied, a value on its way kept; any
// other expression is one as it translates.
std::string Generator::valueText(const Expression* e) {
    std::string text = expressionText(e);
    if (isTaken(e) || !(isTempValue(e) || dynamic_cast<const VariableAccess*>(e)))
        return text;
    auto variable = dynamic_cast<const VariableAccess*>(e);
    if (variable && !holdsDynamicValue(variable->name))
        return "std::any(" + text + ")";  // a loop's counter, an object's self
    return (variable ? "std::any(" : "fn_value(") + text + ")";
}

// Writes "function(A, B" + rest + ")" over the two operands, taken in the
// written order where that could tell.
void Generator::writeOperation(const char* function, const Expression* a, const Expression* b, const std::string& rest) {
    writeInOrder({a, b}, [&] {
        out << function << "(";
        writeOperand(a);
        out << ", ";
        writeOperand(b);
        out << rest << ")";
    });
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

// Whether arithmetic or a comparison is over values of which the stores
// before it (or, for a kind they do not tell, the whole program's) make
// one a decimal, and neither is a number the C++ holds as itself (which the
// helper already tells inline).
bool Generator::decimalsLikely(const BinaryExpression* binary) {
    auto heldAsNumber = [&](const Expression* e) {
        const UnaryExpression* sign = signOf(e);
        if (isNumberLiteral(sign ? sign->operand.get() : e)) return true;
        auto variable = dynamic_cast<const VariableAccess*>(e);
        return variable && !holdsDynamicValue(variable->name);
    };
    if (heldAsNumber(binary->left.get()) || heldAsNumber(binary->right.get())) return false;
    // a kind not inferred is what the whole program's stores hint at
    auto decimal = [&](const Expression* e) {
        VarType type = inferExpressionType(e);
        return type == VarType::DOUBLE || (type == VarType::ANY && hintsDecimal(e));
    };
    return decimal(binary->left.get()) || decimal(binary->right.get());
}

// One call of the runtime's helper for the operator: fn_add and the other
// arithmetic, fn_compare with the comparison's kind, fn_joined for a join
// (of every part of a chain of joins at once); the bitwise words as C++.
void Generator::writeBinaryExpression(const BinaryExpression* binary) {
    const std::string& word = binary->op.value;
    if (word == "இணை") {
        writeJoin(binary);
        return;
    }
    checkBinaryOperands(binary);
    if (const ArithmeticOperation* operation = arithmeticOf(word))
        writeOperation(decimalsLikely(binary) ? operation->decimalsFirst : operation->helper, binary->left.get(),
                       binary->right.get());
    else if (is_comparison_word(word))
        writeOperation(decimalsLikely(binary) ? "fn_compare_decimals_first" : "fn_compare", binary->left.get(),
                       binary->right.get(), ", " + comparison_kind(word));
    else
        writeBitwise(*this, binary, inferExpressionType(binary->left.get()), inferExpressionType(binary->right.get()));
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
        writeOperand(operand);
        out << after;
    };
    if (op.value == "இல்லை") {
        wrapped("fn_not(", ")");
        return;
    }
    if (op.value == "எதிர்இருமை" || op.type == TokenType::BIT_NOT) {
        out << "std::any(~std::any_cast<long long>(std::any(" << expressionText(operand) << ")))";
        return;
    }
    const UnaryExpression* sign = signOf(unary);
    if (!sign) {
        out << mapOperator(op.value) << "(" << expressionText(operand) << ")";
        return;
    }
    bool plus = op.type == TokenType::UNARY_PLUS;
    if (isNumberLiteral(operand))
        wrapped(plus ? "+(" : "-(", ")");
    else if (plus)
        wrapped("fn_sub(", ", 0LL)");  // a number stays itself, text is an error
    else
        wrapped("fn_neg(", ")");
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
    out << " ? " << anyText(ternary->thenExpr.get()) << " : " << anyText(ternary->elseExpr.get()) << ")";
}

// ---------------------------------------------------------------- lists, maps, indexing, lambdas

// Past this many elements a list or map literal is built one element per
// statement inside a lambda: a braced list of std::any values costs the C++
// compiler time and memory that grow much faster than the list. The
// statements run in the written order, as the braced list's elements do.
static const size_t LONG_LITERAL = 64;

static void writeLongListLiteral(Generator& g, const ListLiteral* list) {
    g.out << "[&]() { std::vector<std::any> _kv_list; _kv_list.reserve(" << list->elements.size() << "); ";
    for (const ExprPtr& element : list->elements)
        g.out << "_kv_list.push_back(" << g.anyText(element.get()) << "); ";
    g.out << "return _kv_list; }()";
}

// The first entry of a key is kept, as the braced form keeps it.
static void writeLongMapLiteral(Generator& g, const MapLiteral* map) {
    g.out << "[&]() { std::map<std::string, std::any> _kv_map; ";
    for (const auto& [key, value] : map->entries)
        g.out << "_kv_map.emplace(\"" << escape_text_literal(key) << "\", " << g.anyText(value.get()) << "); ";
    g.out << "return _kv_map; }()";
}

// Whether an item of a literal is copied out of a braced list for nothing
// more than a copy of a word: a whole number or a truth value written as it
// is. A literal of such items is written as a braced list; one with any
// other item moves its items into place, a nested list or map not copied.
static bool copiesAsAWord(const Expression* item) {
    if (auto unary = dynamic_cast<const UnaryExpression*>(item)) item = unary->operand.get();
    return dynamic_cast<const NumberLiteral*>(item) || dynamic_cast<const BooleanLiteral*>(item);
}

template <typename Items, typename Item>
static bool allCopyAsWords(const Items& items, Item item) {
    for (const auto& each : items)
        if (!copiesAsAWord(item(each))) return false;
    return true;
}

void Generator::visitListLiteral(const ListLiteral* list) {
    if (list->elements.size() > LONG_LITERAL) {
        writeLongListLiteral(*this, list);
        return;
    }
    const bool braced = allCopyAsWords(list->elements, [](const ExprPtr& e) { return e.get(); });
    out << (braced ? "std::vector<std::any>({" : "fn_list_of({");
    for (size_t i = 0; i < list->elements.size(); ++i)
        out << (i > 0 ? ", " : "") << anyText(list->elements[i].get());
    out << "})";
}

void Generator::visitMapLiteral(const MapLiteral* map) {
    if (map->entries.size() > LONG_LITERAL) {
        writeLongMapLiteral(*this, map);
        return;
    }
    const bool braced = allCopyAsWords(map->entries, [](const auto& entry) { return entry.second.get(); });
    out << (braced ? "std::map<std::string, std::any>({" : "fn_map_of({");
    for (size_t i = 0; i < map->entries.size(); ++i) {
        // A key is a text literal (or a plain word), so it is written as one.
        const std::string key = "\"" + escape_text_literal(map->entries[i].first) + "\"";
        const std::string value = anyText(map->entries[i].second.get());
        out << (i > 0 ? ", " : "") << (braced ? "{" + key + ", " + value + "}" : key + ", " + value);
    }
    out << "})";
}

// An element read: the element where its container holds it, or, kept,
// copied out of it. The container itself is read where it is held (a row of
// a grid is not copied to read one of its items) unless the key can change
// what holds it.
static void writeElementRead(Generator& g, const IndexExpression* index, bool view) {
    // Taken in order, the container and the key are locals of their own,
    // and the element is given back as a copy: they are gone after it.
    if (g.orderTells({index->object.get(), index->index.get()}, {}))
        view = false;
    g.writeInOrder({index->object.get(), index->index.get()}, [&] {
        g.out << (view ? "fn_element(" : "fn_value(fn_element(");
        if (g.hasNoEffects(index->index.get()))
            g.writeView(index->object.get());
        else
            g.visitExpression(index->object.get());
        g.out << ", " << g.keyText(index->index.get()) << ", \"" << g.fileLiteral() << "\", " << index->line
              << (view ? ")" : "))");
    });
}

// The key of an element read or write: a text written as it is by the
// generated file's own text for it, anything else as an operand (a whole
// number as the C++ holds it, a value where it is held).
std::string Generator::keyText(const Expression* key) {
    auto text = dynamic_cast<const StringLiteral*>(key);
    if (text && !isTaken(key))
        return writtenKey(text->value);
    return operandText(key);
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

// The parameters of a function value: where its body can change nothing
// but them, each taken where the caller gives it (a parameter the body
// writes is first made a copy of its own), else each a value of its own.
// Writes "(<parameters>) -> std::any { " and the copies; a function value
// of its own may change what it captured (`changesCaptures`), where it is
// mutable.
template <typename Body>
static void writeValueParameters(Generator& g, const std::vector<std::string>& names, const Body* body, bool shared,
                                 bool changesCaptures = false) {
    std::string copies;
    g.out << "(";
    for (size_t i = 0; i < names.size(); ++i) {
        g.out << (i > 0 ? ", " : "");
        std::string name = g.localName(names[i]);
        if (!shared) {
            g.out << "std::any " << name;
        } else if (g.bodyWrites(body, names[i])) {
            g.out << "const std::any& _kv_arg" << i;
            copies += "std::any " + name + " = _kv_arg" + std::to_string(i) + "; ";
        } else {
            g.out << "const std::any& " << name;
        }
    }
    g.out << ") " << (!shared && changesCaptures ? "mutable " : "") << "-> std::any { " << copies;
}

// The head of a function value of `count` parameters: a KovuraiLambda
// (fn_lambda) where its body is shared, else a std::function of its own.
static std::string valueHead(size_t count, bool shared) {
    std::string types;
    for (size_t i = 0; i < count; ++i)
        types += (i > 0 ? ", std::any" : "std::any");
    return shared ? "fn_lambda<" + types + ">([=]" : "std::function<std::any(" + types + ")>([=]";
}

// A lambda's body counts toward the call depth like any function body.
void Generator::visitLambdaExpression(const LambdaExpression* lambda) {
    std::vector<std::string> names;
    for (const Token& param : lambda->params)
        names.push_back(param.value);
    bool shared = changesOnlyParams(lambda->body.get(), names);
    out << valueHead(names.size(), shared);
    writeValueParameters(*this, names, lambda->body.get(), shared);
    out << "CallTracker _tracker(\"" << fileLiteral() << "\"); ";
    ScopedValue<int> notInLoop(loopDepth, 0);
    std::map<std::string, bool> enclosingLocals = localVars;
    std::map<std::string, bool> enclosingCounters = countingLoopVars;
    for (const Token& param : lambda->params) {
        localVars[param.value] = true;
        countingLoopVars.erase(param.value);
    }
    out << "return " << returnedText(lambda->body.get()) << "; ";
    localVars = enclosingLocals;
    countingLoopVars = enclosingCounters;
    out << "})";
}

std::string Generator::functionValueHead(const std::vector<std::string>& names, const BlockStatement* body) {
    bool shared = changesOnlyParams(body, names);
    return captured([&] {
        out << valueHead(names.size(), shared);
        writeValueParameters(*this, names, body, shared, true);
    });
}
