// Statements and function definitions.
#include "generator.h"

#include <algorithm>

#include "builtins.h"
#include "scoped_value.h"

// ---------------------------------------------------------------- dispatch

// How the dispatcher writes a simple statement: the indentation before it
// and the ";\n" after it.
template <typename Node>
static bool visitSimple(Generator& g, const Statement* statement, void (Generator::*visit)(const Node*)) {
    auto node = dynamic_cast<const Node*>(statement);
    if (!node)
        return false;
    g.indent();
    (g.*visit)(node);
    g.out << ";\n";
    return true;
}

// A compound statement writes its own indentation and line ends.
template <typename Node>
static bool visitCompound(Generator& g, const Statement* statement, void (Generator::*visit)(const Node*)) {
    auto node = dynamic_cast<const Node*>(statement);
    if (!node)
        return false;
    (g.*visit)(node);
    return true;
}

void Generator::visitStatement(const Statement* s) {
    if (visitSimple(*this, s, &Generator::visitPrintStatement)) return;
    if (visitCompound(*this, s, &Generator::visitIfStatement)) return;
    if (visitCompound(*this, s, &Generator::visitTryCatchStatement)) return;
    if (visitCompound(*this, s, &Generator::visitWhileStatement)) return;
    if (visitSimple(*this, s, &Generator::visitWaitStatement)) return;
    if (visitCompound(*this, s, &Generator::visitSwitchStatement)) return;
    if (visitCompound(*this, s, &Generator::visitForStatement)) return;
    if (visitSimple(*this, s, &Generator::visitBreakStatement)) return;
    if (visitSimple(*this, s, &Generator::visitContinueStatement)) return;
    if (auto statement = dynamic_cast<const ExpressionStatement*>(s)) {
        // A widget written as a statement is the widget itself.
        if (const WidgetNode* widget = carriedWidget(statement->expression.get())) {
            visitWidgetNode(widget);
            return;
        }
        indent();
        visitExpressionStatement(statement);
        out << ";\n";
        return;
    }
    if (visitSimple(*this, s, &Generator::visitPassStatement)) return;
    if (auto refresh = dynamic_cast<const SetStateStatement*>(s)) {
        indent();
        visitSetStateStatement(refresh);
        return;
    }
    if (dynamic_cast<const AbstractStructDefinitionStatement*>(s)) return;
    if (dynamic_cast<const StructDefinitionStatement*>(s)) return;
    if (auto function = dynamic_cast<const FunctionDefinitionStatement*>(s)) {
        // Outside a function body a definition is written among the
        // file's free functions (see generate), not here.
        if (!currentFunction.empty())
            visitFunctionDefinitionStatement(function);
        return;
    }
    if (visitSimple(*this, s, &Generator::visitReturnStatement)) return;
    if (visitCompound(*this, s, &Generator::visitBlockStatement)) return;
    if (visitCompound(*this, s, &Generator::visitRTDBReadStatement)) return;
    if (visitCompound(*this, s, &Generator::visitWebAppNode)) return;
    if (visitCompound(*this, s, &Generator::visitWidgetNode)) return;
    if (visitCompound(*this, s, &Generator::visitLogicBlockNode)) return;
    throw_static_error("ஒவெ-399", "Unknown statement type in generator");
}

// ---------------------------------------------------------------- functions

void Generator::writeFunctionSignature(const FunctionDefinitionStatement* function) {
    bool isMethod = !currentStruct.empty();
    const std::string& name = function->name.value;
    out << "std::any " << (isMethod ? methodFunctionName(currentStruct, name) : functionName(name)) << "(";
    for (size_t i = 0; i < function->params.size(); ++i) {
        const Param& param = function->params[i];
        if (i > 0)
            out << ", ";
        if (isMethod && i == 0)
            out << "std::shared_ptr<_StructBase> ";
        else if (param.isMutable)
            out << "std::any& ";
        else if (isMethod ? methodOnlyReads(function, i) : isReadOnlyParam(name, i))
            out << "const std::any& ";  // read where the caller holds it, or a temporary
        else
            out << "std::any ";
        out << localName(param.name.value);
    }
    out << ")";
}

// A function met inside a function body: a local std::any holding a
// function value, its parameters taken as functionValueHead takes them,
// its body on lines of its own.
static void writeNestedFunction(Generator& g, const FunctionDefinitionStatement* function) {
    const std::string& name = function->name.value;
    std::vector<std::string> names;
    for (const Param& param : function->params)
        names.push_back(param.name.value);
    std::string head = g.functionValueHead(names, function->body.get());
    while (!head.empty() && head.back() == ' ')
        head.pop_back();
    g.indent();
    g.out << "std::any " << g.localName(name) << " = std::any(" << head << "\n";
    g.indentLevel++;
    g.writeCallTracker();

    ScopedValue<int> notInLoop(g.loopDepth, 0);
    ScopedValue<const FunctionDefinitionStatement*> notTopLevel(g.currentDefinition, nullptr);
    std::string enclosingFunction = g.currentFunction;
    std::map<std::string, bool> enclosingLocals = g.localVars;
    g.currentFunction = name;
    std::map<std::string, bool> enclosingCounters = g.countingLoopVars;
    for (const Param& param : function->params) {
        g.localVars[param.name.value] = true;
        g.countingLoopVars.erase(param.name.value);
    }
    g.visitBlockStatement(function->body.get());
    g.out << "\n";
    g.indent();
    g.out << "return std::any();\n";
    g.indentLevel--;
    g.indent();
    g.out << "}));\n";
    g.currentFunction = enclosingFunction;
    g.localVars = enclosingLocals;
    g.countingLoopVars = enclosingCounters;
    g.localVars[name] = true;
    g.countingLoopVars.erase(name);
}

void Generator::visitFunctionDefinitionStatement(const FunctionDefinitionStatement* function) {
    if (!currentFunction.empty()) {
        writeNestedFunction(*this, function);
        return;
    }
    ScopedValue<int> notInLoop(loopDepth, 0);
    currentFunction = function->name.value;
    localVars.clear();
    countingLoopVars.clear();
    for (const Param& param : function->params)
        localVars[param.name.value] = true;
    writeFunctionSignature(function);
    out << " {\n";
    indentLevel++;
    writeCallTracker();
    activeCursors.clear();
    currentDefinition = currentStruct.empty() ? function : nullptr;
    lastUses.clear();
    if (currentStruct.empty())
        findCursors(function);
    findLastUses(function);
    writeCursorDeclarations();
    visitBlockStatement(function->body.get());
    out << "\n";
    indent();
    out << "return std::any();\n";
    indentLevel--;
    indent();
    out << "}\n\n";
    activeCursors.clear();
    cursorStores.clear();
    lastUses.clear();
    currentDefinition = nullptr;
    currentFunction.clear();
    localVars.clear();
    countingLoopVars.clear();
}

static bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A function whose name promises a kind of result may not return a value of
// a kind that is plainly another.
static void checkReturnKind(Generator& g, const std::string& name, VarType type, int line) {
    auto fail = [&](const std::string& detail) { g.பிழை("ஒவெ-334", line, detail); };
    if (contains(name, "_எண்") || name == "எண்") {
        if (type == VarType::STRING || type == VarType::LIST || type == VarType::MAP || type == VarType::OBJECT)
            fail("'" + name + "' ஒரு 'எண்' (Number)-ஐ அனுப்ப வேண்டும், ஆனால் வேறொன்றை அனுப்பியுள்ளது.");
    } else if (contains(name, "_உரை") || name == "உரை") {
        if (type == VarType::INT || type == VarType::DOUBLE || type == VarType::LIST || type == VarType::MAP)
            fail("'" + name + "' ஒரு 'உரை' (String)-ஐ அனுப்ப வேண்டும், ஆனால் வேறொன்றை அனுப்பியுள்ளது.");
    } else if (contains(name, "_பட்டியல்") || name == "பட்டியல்") {
        if (type != VarType::LIST && type != VarType::ANY)
            fail("'" + name + "' ஒரு 'பட்டியல்' (List)-ஐ அனுப்ப வேண்டும்.");
    }
}

void Generator::visitReturnStatement(const ReturnStatement* statement) {
    if (currentFunction.empty()) {
        // init_globals returns nothing; the console main returns its status.
        out << (inInitGlobals ? "return" : "return 0; // C++ main requires int");
        return;
    }
    if (!statement->value) {
        out << "return std::any()";
        return;
    }
    checkReturnKind(*this, currentFunction, inferExpressionType(statement->value.get()), statement->value->line);
    ScopedValue<const Expression*> moved(movedArgument, argumentReturnedWith(statement->value.get()));
    ScopedValue<std::set<const Expression*>> items(movedItems, itemsReturnedWith(statement->value.get()));
    out << "return " << returnedText(statement->value.get());
}

// ---------------------------------------------------------------- blocks and control flow

void Generator::visitBlockStatement(const BlockStatement* block) {
    if (!block)
        return;
    for (size_t i = 0; i < block->statements.size(); ++i) {
        if (writeSwap(block->statements, i)) {
            i += 2;
            continue;
        }
        if (block->statements[i])
            visitStatement(block->statements[i].get());
    }
}

// Comparisons and logical expressions are C++ truth values already.
static bool isTruthExpression(const Expression* expression) {
    if (dynamic_cast<const LogicalExpression*>(expression))
        return true;
    auto binary = dynamic_cast<const BinaryExpression*>(expression);
    return binary && is_comparison_word(binary->op.value);
}

void Generator::visitCondition(const Expression* condition) {
    // a condition's not is the opposite of its operand's truth, with no
    // truth value made for it
    auto unary = dynamic_cast<const UnaryExpression*>(condition);
    if (unary && unary->op.value == "இல்லை") {
        out << "!";
        visitCondition(unary->operand.get());
        return;
    }
    if (isTruthExpression(condition)) {
        visitExpression(condition);
        return;
    }
    // The runtime's truth test takes a value of any kind, and an element
    // where it is held.
    out << "fn_truth(";
    writeView(condition);
    out << ")";
}

// Writes a nested block one level deeper.
static void writeIndentedBlock(Generator& g, const BlockStatement* block) {
    g.indentLevel++;
    g.visitBlockStatement(block);
    g.indentLevel--;
}

void Generator::visitIfStatement(const IfStatement* statement) {
    indent();
    out << "if (";
    visitCondition(statement->condition.get());
    out << ") {\n";
    writeIndentedBlock(*this, statement->thenBranch.get());
    indent();
    out << "}";
    if (auto chained = dynamic_cast<const IfStatement*>(statement->elseBranch.get())) {
        out << " else ";
        visitIfStatement(chained);
    } else if (auto block = dynamic_cast<const BlockStatement*>(statement->elseBranch.get())) {
        out << " else {\n";
        writeIndentedBlock(*this, block);
        indent();
        out << "}\n";
    } else {
        out << "\n";
    }
}

void Generator::visitWhileStatement(const WhileStatement* statement) {
    ScopedValue<int> inLoop(loopDepth, loopDepth + 1);
    indent();
    out << "while (";
    visitCondition(statement->condition.get());
    out << ") {\n";
    writeIndentedBlock(*this, statement->body.get());
    indent();
    out << "}\n";
}

static bool isRangeCall(const Expression* iterable) {
    auto call = dynamic_cast<const CallExpression*>(iterable);
    auto callee = call ? dynamic_cast<const VariableAccess*>(call->callee.get()) : nullptr;
    return callee && callee->name == builtin::RANGE;
}

static void writeCountingLoop(Generator& g, const ForStatement* statement, const std::string& v) {
    auto call = static_cast<const CallExpression*>(statement->iterable.get());
    g.indent();
    if (call->arguments.size() == 1) {
        g.out << "for (long long " << v << " = 0; " << v << " < fn_index(";
        g.writeView(call->arguments[0].get());
        g.out << "); ++" << v << ") {\n";
    } else if (call->arguments.size() == 2) {
        g.out << "for (long long " << v << " = fn_index(";
        g.writeView(call->arguments[0].get());
        g.out << "); " << v << " < fn_index(";
        g.writeView(call->arguments[1].get());
        g.out << "); ++" << v << ") {\n";
    } else {
        throw_static_error("ஒவெ-331", "'வரம்பு' 1 அல்லது 2 arguments-ஐ மட்டுமே ஏற்கும்.");
    }
    writeIndentedBlock(g, statement->body.get());
}

// A for-each body counts as translated twice, once for each kind of
// container it walks: a constant assigned in it is assigned a second time
// and ends the build (ஒவெ-315) at the first such assignment. The first
// translation is made only where the body assigns a constant, and thrown
// away.
static void checkConstantsOfForEachBody(Generator& g, const BlockStatement* body) {
    for (const std::string& name : g.namesAssigned(body)) {
        if (isConstantName(name)) {
            g.captured([&] { g.visitBlockStatement(body); });
            return;
        }
    }
}

// The variable a container is read from: the container itself, or the
// variable a chain of element and member reads starts from (`adj[u]`,
// `g["x"][0]`, `தான்.log`), each key changing nothing; nullptr for anything
// else. `member`: the chain reads a member of an object, which another
// variable may hold too.
static const VariableAccess* heldIn(const Generator& g, const Expression* container, bool& member,
                                    std::set<std::string>& members) {
    member = false;
    for (;;) {
        if (auto element = dynamic_cast<const IndexExpression*>(container)) {
            if (!g.changesNothing(element->index.get())) return nullptr;
            container = element->object.get();
        } else if (auto get = dynamic_cast<const GetExpression*>(container)) {
            member = true;
            members.insert(get->name.value);
            container = get->object.get();
        } else {
            return dynamic_cast<const VariableAccess*>(container);
        }
    }
}

// Whether an expression is made of written values alone: numbers, texts,
// letters and truth values, and lists and maps of them.
static bool isWrittenValue(const Expression* e) {
    if (auto unary = dynamic_cast<const UnaryExpression*>(e)) return isWrittenValue(unary->operand.get());
    if (auto list = dynamic_cast<const ListLiteral*>(e)) {
        for (const ExprPtr& item : list->elements)
            if (!isWrittenValue(item.get())) return false;
        return true;
    }
    if (auto map = dynamic_cast<const MapLiteral*>(e)) {
        for (const auto& entry : map->entries)
            if (!isWrittenValue(entry.second.get())) return false;
        return true;
    }
    return dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e) ||
           dynamic_cast<const StringLiteral*>(e) || dynamic_cast<const CharLiteral*>(e) ||
           dynamic_cast<const BooleanLiteral*>(e);
}

static bool isWrittenList(const Expression* e) {
    return (dynamic_cast<const ListLiteral*>(e) || dynamic_cast<const MapLiteral*>(e)) && isWrittenValue(e);
}

// A for-each loop walks a copy of its container made when it starts, so a
// call or a literal can be walked, and a body that changes the container
// does not pull it away under the running loop; a variable the loop can
// change in no way, or an element of one, is walked where it is held
// (loopLeaves; for a variable of the function being written, which no other
// code can reach, the body's own writes are all that count; the keys are
// worked out once, as they are for the copy; a member of an object, by a
// body that changes no member of the names it lies in and calls nothing). A list or
// map written out of values alone is made once, the first time the loop
// runs, and walked where it is kept; no code can reach it to change it. Its
// item is a value of the loop's own when the body writes it, else read
// where the loop holds it.
static void writeForEachLoop(Generator& g, const ForStatement* statement, const std::string& v) {
    checkConstantsOfForEachBody(g, statement->body.get());
    const Expression* iterable = statement->iterable.get();
    bool member = false;
    std::set<std::string> members;  // the members it lies in
    const VariableAccess* variable = heldIn(g, iterable, member, members);
    bool inPlace = variable && !member && g.holdsDynamicValue(variable->name) && variable->name != "தான்" &&
                   variable->name != "self" &&
                   (g.isOwnVariable(variable) ? !g.namesAssigned(statement->body.get()).count(variable->name)
                                              : g.loopLeaves(statement->body.get(), variable->name));
    // An object's member may be reached by other names: walked where it is
    // held only by a body that changes no member of those names (through
    // any object) and calls nothing.
    if (variable && member)
        inPlace = !g.namesAssigned(statement->body.get()).count(variable->name) &&
                  g.changesNoMember(statement->body.get(), members);
    const bool takesItem = g.loopWritesItem(statement);
    g.indent();
    std::string walked = inPlace ? (iterable == variable ? g.expressionText(iterable) : g.viewText(iterable))
                         : !takesItem && isWrittenList(iterable)
                             ? "[]() -> const std::any& { static const std::any _kv_kept = " + g.anyText(iterable) +
                                   "; return _kv_kept; }()"
                             : g.anyText(iterable);
    g.out << "for (KovuraiEach _each(" << walked << ", \""
          << g.fileLiteral() << "\", " << statement->line << "); _each.next();) {\n";
    g.indentLevel++;
    g.indent();
    if (takesItem)
        g.out << "std::any " << v << " = _each.take();\n";
    else
        g.out << "const std::any& " << v << " = _each.item();\n";
    g.visitBlockStatement(statement->body.get());
    g.indentLevel--;
}

void Generator::visitForStatement(const ForStatement* statement) {
    ScopedValue<int> inLoop(loopDepth, loopDepth + 1);
    const std::string& name = statement->variable.value;
    bool wasLocal = localVars.count(name) > 0;
    localVars[name] = true;
    std::string v = localName(name);
    bool counting = isRangeCall(statement->iterable.get());
    bool wasCounter = countingLoopVars.count(name) > 0;
    if (counting)
        countingLoopVars[name] = true;
    else
        countingLoopVars.erase(name);
    if (counting)
        writeCountingLoop(*this, statement, v);
    else
        writeForEachLoop(*this, statement, v);
    if (wasCounter)
        countingLoopVars[name] = true;
    else
        countingLoopVars.erase(name);
    if (!wasLocal)
        localVars.erase(name);
    indent();
    out << "}\n";
}

// The subject is compared with each case's value in turn before any body
// runs: where no case's value can change anything, it is read where it is
// held; otherwise it is a copy of its own, the value it had when the
// statement began.
void Generator::visitSwitchStatement(const SwitchStatement* statement) {
    bool steady = std::all_of(statement->cases.begin(), statement->cases.end(),
                              [&](const CaseBlock& branch) { return hasNoEffects(branch.value.get()); });
    indent();
    out << "{\n";
    indentLevel++;
    indent();
    out << (steady ? "const auto& _switch_val = " : "auto _switch_val = ");
    visitExpression(statement->subject.get());
    out << ";\n";
    bool first = true;
    for (const CaseBlock& branch : statement->cases) {
        indent();
        out << (first ? "if (" : "else if (") << "fn_compare(_switch_val, " << operandText(branch.value.get())
            << ", KovuraiCompare::Equal)) {\n";
        visitBlockStatement(branch.body.get());
        indent();
        out << "}\n";
        first = false;
    }
    if (statement->defaultBlock) {
        indent();
        out << (statement->cases.empty() ? "{\n" : "else {\n");
        visitBlockStatement(statement->defaultBlock.get());
        indent();
        out << "}\n";
    }
    indentLevel--;
    indent();
    out << "}\n";
}

void Generator::visitTryCatchStatement(const TryCatchStatement* statement) {
    indent();
    out << "try {\n";
    writeIndentedBlock(*this, statement->tryBlock.get());
    indent();
    out << "} catch (const std::exception& _error) {\n";
    indentLevel++;
    indent();
    out << "fn_place(" << globalText(statement->errorName) << ") = fn_error_text(_error);\n";
    visitBlockStatement(statement->catchBlock.get());
    indentLevel--;
    indent();
    out << "}\n";
}

// ---------------------------------------------------------------- simple statements

void Generator::visitWaitStatement(const WaitStatement* statement) {
    out << "std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long long>(fn_get_double(";
    visitExpression(statement->duration.get());
    out << ") * 1000)))";
}

// Each part is worked out and printed before the next (the comma operator
// runs them in order), so an element is printed where it is held.
void Generator::visitPrintStatement(const PrintStatement* statement) {
    out << "(";
    for (const auto& argument : statement->arguments) {
        out << "fn_print(";
        writeOperand(argument.get());
        out << "), ";
    }
    out << "fn_print_line())";
}

void Generator::visitExpressionStatement(const ExpressionStatement* statement) {
    const Expression* expression = statement->expression.get();
    if (auto assignment = dynamic_cast<const AssignmentExpression*>(expression))
        writeAssignment(assignment, false);
    else if (auto set = dynamic_cast<const SetMemberExpression*>(expression))
        writeMemberWrite(set, false);
    else
        visitExpression(expression);
}

void Generator::visitBreakStatement(const BreakStatement*) { out << "break"; }
void Generator::visitContinueStatement(const ContinueStatement*) { out << "continue"; }
void Generator::visitPassStatement(const PassStatement*) { out << "(void)0"; }
