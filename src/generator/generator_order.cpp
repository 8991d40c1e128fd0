// Operands and arguments in the written order. C++ leaves the order in
// which a function's arguments are evaluated to its compiler (g++ takes
// them from the right, clang, which builds the web road, from the left), and
// every operation of the generated code is a call: `f() இணை g()` would call
// g first on one road and f first on the other. Where that could tell, the
// operands are evaluated one after another into locals of a lambda, in the
// written order, and the operation runs over the locals:
//
//   [&]() { auto _kv_in1 = <f()>; auto _kv_in2 = <g()>; return fn_sub(_kv_in1, _kv_in2); }()
//
// A join needs no locals: its parts are one braced list, which C++ reads
// in the written order on every compiler, a variable among them copied
// (fn_text_part(std::any(<v>))) where a later part could change it.
//
// A lambda called where it stands is inlined by g++ at -O1 (it is called
// once), and its locals are made in place of the temporaries the call
// would have made, so the operation costs what it did. Where no operand
// changes anything (literals, variables, elements, arithmetic over them) or
// the only one that does cannot change what the others read, nothing is
// written beyond the operation itself.
//
// What can tell: an operand that can change something (a call of any
// kind, an assignment inside an expression) beside any operand that is not
// a constant, unless that operand is a variable the acting one leaves as it
// is (a built-in, or a call of a program function that writes no variable
// of that name), or a join of such; an operand that reads anything else (an
// element, arithmetic, which may fail before or after the other acts) is
// taken in its turn.
//
// A place the operation writes into (the list an append adds to, an element
// a built-in changes) is found when the operation runs, after every operand
// is taken: a reference to it found first could be left dangling by a later
// operand that grows its container.
#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "builtin_table.h"
#include "generator.h"

namespace {

// The variable an operand reads and nothing else, or empty.
std::string variableRead(const Expression* e) {
    if (auto variable = dynamic_cast<const VariableAccess*>(e))
        return variable->name;
    if (auto read = dynamic_cast<const WrittenRead*>(e))
        return read->variable;
    return "";
}

bool isJoinOf(const Expression* e) {
    auto binary = dynamic_cast<const BinaryExpression*>(e);
    return binary && binary->op.value == "இணை";
}

// Takes the operands out of the map again when the operation is written
// (or the translation ends in a fault while it is).
struct TakenScope {
    Generator& g;
    std::vector<const Expression*> taken;
    ~TakenScope() {
        for (const Expression* e : taken)
            g.takenOperands.erase(e);
    }
};

}  // namespace

// A value that is the same wherever it is evaluated: a literal (a colour
// too), a value of the generated code's own, a sign or brackets around
// such, a list or map of such.
bool isConstant(const Expression* e) {
    if (dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e) ||
        dynamic_cast<const StringLiteral*>(e) || dynamic_cast<const CharLiteral*>(e) ||
        dynamic_cast<const BooleanLiteral*>(e) || dynamic_cast<const ColorExpression*>(e))
        return true;
    if (auto read = dynamic_cast<const WrittenRead*>(e))
        return read->variable.empty();
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return isConstant(grouping->inner.get());
    if (auto list = dynamic_cast<const ListLiteral*>(e)) {
        for (const ExprPtr& element : list->elements)
            if (!isConstant(element.get()))
                return false;
        return true;
    }
    if (auto map = dynamic_cast<const MapLiteral*>(e)) {
        for (const auto& entry : map->entries)
            if (!isConstant(entry.second.get()))
                return false;
        return true;
    }
    auto unary = dynamic_cast<const UnaryExpression*>(e);
    bool sign = unary && (unary->op.type == TokenType::UNARY_MINUS || unary->op.type == TokenType::UNARY_PLUS);
    return sign && (dynamic_cast<const NumberLiteral*>(unary->operand.get()) ||
                    dynamic_cast<const DoubleLiteral*>(unary->operand.get()));
}

// Whether evaluating `e` changes nothing: what hasNoEffects says, and
// besides a read that the emitter writes itself, a colour, lists, maps and
// choices of such, and operators over them.
bool Generator::changesNothing(const Expression* e) const {
    const Generator& g = *this;
    if (g.hasNoEffects(e) || dynamic_cast<const WrittenRead*>(e) || dynamic_cast<const ColorExpression*>(e))
        return true;
    auto all = [&](std::initializer_list<const Expression*> parts) {
        for (const Expression* part : parts)
            if (!g.changesNothing(part))
                return false;
        return true;
    };
    if (auto list = dynamic_cast<const ListLiteral*>(e)) {
        for (const ExprPtr& element : list->elements)
            if (!g.changesNothing(element.get()))
                return false;
        return true;
    }
    if (auto map = dynamic_cast<const MapLiteral*>(e)) {
        for (const auto& entry : map->entries)
            if (!g.changesNothing(entry.second.get()))
                return false;
        return true;
    }
    if (auto ternary = dynamic_cast<const TernaryExpression*>(e))
        return all({ternary->condition.get(), ternary->thenExpr.get(), ternary->elseExpr.get()});
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return all({grouping->inner.get()});
    if (auto unary = dynamic_cast<const UnaryExpression*>(e))
        return all({unary->operand.get()});
    if (auto binary = dynamic_cast<const BinaryExpression*>(e))
        return all({binary->left.get(), binary->right.get()});
    if (auto logical = dynamic_cast<const LogicalExpression*>(e))
        return all({logical->left.get(), logical->right.get()});
    if (auto index = dynamic_cast<const IndexExpression*>(e))
        return all({index->object.get(), index->index.get()});
    if (auto get = dynamic_cast<const GetExpression*>(e))
        return all({get->object.get()});
    if (const Expression* argument = g.lookedAtByBuiltin(e))
        return all({argument});
    return false;
}

bool Generator::leaves(const Expression* e, const std::string& name) const {
    if (changesNothing(e))
        return true;
    // A local of the function changes only where the expression itself
    // writes it; a மாற்று parameter is another's variable under a name of
    // its own, which any call may change.
    if (localVars.count(name))
        return !isMutableParameter(name) && !mayWriteVariable(e, name);
    if (callLeaves(e, name))
        return true;
    // A built-in is code of the runtime: it writes no variable but the
    // place some are given first.
    auto call = dynamic_cast<const CallExpression*>(e);
    auto callee = call ? dynamic_cast<const VariableAccess*>(call->callee.get()) : nullptr;
    if (callee && findBuiltin(callee->name) && !functionSignatures.count(callee->name) &&
        !structNames.count(callee->name) && !localVars.count(callee->name)) {
        if (mayWriteVariable(call, name))
            return false;
        for (const ExprPtr& argument : call->arguments)
            if (!leaves(argument.get(), name))
                return false;
        return true;
    }
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return leaves(grouping->inner.get(), name);
    if (auto unary = dynamic_cast<const UnaryExpression*>(e))
        return leaves(unary->operand.get(), name);
    if (auto binary = dynamic_cast<const BinaryExpression*>(e))
        return leaves(binary->left.get(), name) && leaves(binary->right.get(), name);
    if (auto logical = dynamic_cast<const LogicalExpression*>(e))
        return leaves(logical->left.get(), name) && leaves(logical->right.get(), name);
    if (auto index = dynamic_cast<const IndexExpression*>(e))
        return leaves(index->object.get(), name) && leaves(index->index.get(), name);
    return false;
}

// Whether `still`, which changes nothing, gives what it gives before or
// after `acting`: a constant, a variable `acting` leaves as it is, or a
// join of such (which, unlike an element read or arithmetic, cannot fail
// either, so no fault of its own is told before or after what `acting`
// does).
static bool unmoved(const Generator& g, const Expression* still, const Expression* acting) {
    if (isConstant(still))
        return true;
    if (auto grouping = dynamic_cast<const GroupingExpression*>(still))
        return unmoved(g, grouping->inner.get(), acting);
    if (isJoinOf(still)) {
        auto join = static_cast<const BinaryExpression*>(still);
        return unmoved(g, join->left.get(), acting) && unmoved(g, join->right.get(), acting);
    }
    std::string name = variableRead(still);
    return !name.empty() && g.leaves(acting, name);
}

// Whether `a` and `b` give what they give in either order.
static bool apart(const Generator& g, const Expression* a, const Expression* b) {
    bool aStill = g.changesNothing(a);
    bool bStill = g.changesNothing(b);
    if (aStill == bStill)
        return aStill;
    return aStill ? unmoved(g, a, b) : unmoved(g, b, a);
}

bool Generator::orderMatters(const std::vector<const Expression*>& operands) const {
    for (size_t i = 0; i < operands.size(); ++i)
        for (size_t j = i + 1; j < operands.size(); ++j)
            if (!apart(*this, operands[i], operands[j]))
                return true;
    return false;
}

bool Generator::isMutableParameter(const std::string& name) const {
    if (currentFunction.empty())
        return false;  // a loop's item at the top level
    const std::vector<Param>* params = nullptr;
    if (currentStruct.empty()) {
        auto signature = functionSignatures.find(currentFunction);
        params = signature == functionSignatures.end() ? nullptr : &signature->second;
    } else {
        auto structure = structs.find(currentStruct);
        if (structure != structs.end() && structure->second)
            for (const auto& method : structure->second->methods)
                if (method->name.value == currentFunction)
                    params = &method->params;
    }
    if (!params)
        return true;  // unknown: taken as another's
    for (const Param& param : *params)
        if (param.name.value == name && param.isMutable)
            return true;
    return false;
}

const std::string* Generator::takenLocal(const Expression* e) const {
    auto found = takenOperands.find(e);
    return found == takenOperands.end() ? nullptr : &found->second;
}

// How many times the name stands in the text as a name of its own.
static size_t timesNamed(const std::string& text, const std::string& name) {
    size_t times = 0;
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        char next = at + name.size() < text.size() ? text[at + name.size()] : ' ';
        if (!std::isalnum(static_cast<unsigned char>(next)) && next != '_')
            ++times;
    }
    return times;
}

// Whether every operand and place changes nothing, so that no order could
// tell: the common case, told without a list made.
static bool allStill(const Generator& g, const std::vector<const Expression*>& operands,
                     const std::vector<const Expression*>& places) {
    for (const std::vector<const Expression*>* list : {&operands, &places})
        for (const Expression* e : *list)
            if (!g.changesNothing(e))
                return false;
    return true;
}

bool Generator::orderTells(const std::vector<const Expression*>& operands,
                           const std::vector<const Expression*>& places) const {
    if (allStill(*this, operands, places))
        return false;
    // A variable written into is a place of its own: nothing moves it.
    std::vector<const Expression*> told = operands;
    for (const Expression* place : places)
        if (!dynamic_cast<const VariableAccess*>(place))
            told.push_back(place);
    return orderMatters(told);
}

// Whether an operand taken in order is a member of a variable's object
// that the operands after it leave where it is: it is then read where the
// object holds it (the object's own, which those operands neither change
// nor let go), not copied first.
static bool heldAcross(const Generator& g, const std::vector<const Expression*>& operands, size_t at) {
    auto get = dynamic_cast<const GetExpression*>(operands[at]);
    auto object = get ? dynamic_cast<const VariableAccess*>(get->object.get()) : nullptr;
    if (!object)
        return false;
    for (size_t later = at + 1; later < operands.size(); ++later)
        if (!g.leaves(operands[later], object->name) || !g.changesNoMemberIn(operands[later]))
            return false;
    return true;
}

// Whether an operand taken in order is a variable of the function's own (a
// parameter, a loop's item; not மாற்று) that the operands after it leave as
// it is: it is then read where the variable holds it (a parameter's list is
// not copied for a call beside it). No code the operation runs can reach
// such a variable; a program variable may be changed by the call itself.
static bool variableAcross(const Generator& g, const std::vector<const Expression*>& operands, size_t at) {
    auto variable = dynamic_cast<const VariableAccess*>(operands[at]);
    if (!variable || !g.localVars.count(variable->name) || !g.holdsDynamicValue(variable->name) ||
        g.isMutableParameter(variable->name))
        return false;
    for (size_t later = at + 1; later < operands.size(); ++later)
        if (!g.leaves(operands[later], variable->name))
            return false;
    return true;
}

void Generator::writeTakenInOrder(const std::vector<const Expression*>& operands, const std::function<void()>& operation) {
    TakenScope scope{*this, {}};
    out << "[&]() { ";
    for (size_t at = 0; at < operands.size(); ++at) {
        const Expression* operand = operands[at];
        if (isConstant(operand))
            continue;
        std::string local = "_kv_in" + std::to_string(++takenLocals);
        std::string view = heldAcross(*this, operands, at) ? viewText(operand) : "";
        if (view.rfind("fn_property(", 0) == 0)
            out << "const std::any& " << local << " = " << view;
        else if (operand == movedArgument || movedItems.count(operand))  // the place a statement stores over
            out << "auto " << local << " = " << movedOutText(operand);
        else if (variableAcross(*this, operands, at))
            out << "const std::any& " << local << " = " << viewText(operand);
        else {
            out << "auto " << local << " = ";
            visitExpression(operand);
        }
        out << "; ";
        takenOperands[operand] = local;
        scope.taken.push_back(operand);
    }
    std::string written = captured(operation);
    // Each local is moved into the operation: written twice, the second
    // would read what the first left behind; not at all, the operand would
    // have been evaluated a second time.
    for (const Expression* operand : scope.taken) {
        size_t times = timesNamed(written, takenOperands[operand]);
        if (times != 1)
            throw_static_error("ஒவெ-399", "an operand taken in order is written " + std::to_string(times) + " times");
    }
    out << "return " << written << "; }()";
}
