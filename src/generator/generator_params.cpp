// Parameters a function only reads. A list or map given to a parameter is
// the callee's own copy; when the function never changes the parameter and
// the caller gives it a variable of its own (a parameter, a loop's item),
// which nothing but the caller can change and the caller does not while it
// waits, the callee reads the caller's value itself: no copy is made and
// none could be told apart. So does a variable (a global too) given to a
// function that can change it in no way (callLeaves).
#include <map>
#include <string>
#include <vector>

#include "builtin_table.h"
#include "generator.h"

namespace {

using Signatures = std::map<std::string, std::vector<Param>>;
const Signatures* signatures = nullptr;  // the program's functions, while findReadOnlyParams runs
// While set, a call of anything but a built-in that only looks at its
// argument counts as a write: it may run the program's code.
bool callsMayWrite = false;
// While set too, a call of any built-in is taken as what it is, code of the
// runtime that runs none of the program's: it writes only the place it
// changes (its first argument, told below). The program's structures,
// whose names make a call a constructor.
const std::map<std::string, bool>* runtimeBuiltinsBeside = nullptr;

bool mayWrite(const Statement* s, const std::string& name);
bool mayWrite(const Expression* e, const std::string& name);

bool mayWriteAny(const ExprList& expressions, const std::string& name) {
    for (const ExprPtr& e : expressions)
        if (mayWrite(e.get(), name))
            return true;
    return false;
}

bool mayWriteBlock(const BlockStatement* block, const std::string& name) {
    if (!block)
        return false;
    for (const StmtPtr& s : block->statements)
        if (mayWrite(s.get(), name))
            return true;
    return false;
}

// Whether a place (what an element write, an append or a removal changes)
// is the variable or lies inside it.
bool isWithin(const Expression* place, const std::string& name) {
    if (auto variable = dynamic_cast<const VariableAccess*>(place))
        return variable->name == name;
    if (auto index = dynamic_cast<const IndexExpression*>(place))
        return isWithin(index->object.get(), name);
    if (auto get = dynamic_cast<const GetExpression*>(place))
        return isWithin(get->object.get(), name);
    if (auto grouping = dynamic_cast<const GroupingExpression*>(place))
        return isWithin(grouping->inner.get(), name);
    return false;
}

// The built-ins that change their first argument in place.
bool changesFirstArgument(const std::string& name) {
    const Builtin* builtin = findBuiltin(name);
    return builtin && builtin->arguments == BuiltinArguments::PlaceFirst;
}

// Whether the call gives the variable itself to a மாற்று parameter.
bool passesToMutable(const CallExpression* call, const VariableAccess* callee, const std::string& name) {
    auto signature = callee ? signatures->find(callee->name) : signatures->end();
    if (signature == signatures->end())
        return false;
    for (size_t i = 0; i < call->arguments.size() && i < signature->second.size(); ++i) {
        auto argument = dynamic_cast<const VariableAccess*>(call->arguments[i].get());
        if (signature->second[i].isMutable && argument && argument->name == name)
            return true;
    }
    return false;
}

// A call of a built-in that only looks at its one argument, where no
// function of the program takes the name.
bool onlyLooks(const VariableAccess* callee) {
    const Builtin* builtin = callee ? findBuiltin(callee->name) : nullptr;
    return builtin && builtin->arguments == BuiltinArguments::LookedAt && !signatures->count(callee->name);
}

// A call of a built-in, where no function or structure of the program
// takes the name.
bool runtimeBuiltin(const VariableAccess* callee) {
    return callee && findBuiltin(callee->name) && !signatures->count(callee->name) &&
           !runtimeBuiltinsBeside->count(callee->name);
}

bool mayWriteCall(const CallExpression* call, const std::string& name) {
    const Expression* callee = call->callee.get();
    auto named = dynamic_cast<const VariableAccess*>(callee);
    if (callsMayWrite && !onlyLooks(named) && !(runtimeBuiltinsBeside && runtimeBuiltin(named)))
        return true;
    if (named && changesFirstArgument(named->name) && !call->arguments.empty() &&
        isWithin(call->arguments[0].get(), name))
        return true;
    if (passesToMutable(call, named, name))
        return true;
    auto member = dynamic_cast<const GetExpression*>(callee);
    if (member && member->name.value == "சேர்" && isWithin(member->object.get(), name))
        return true;
    return mayWrite(callee, name) || mayWriteAny(call->arguments, name);
}

// Whether evaluating `e` may change the variable `name`; true for every
// kind of expression not known here.
bool mayWrite(const Expression* e, const std::string& name) {
    if (!e || dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e) ||
        dynamic_cast<const StringLiteral*>(e) || dynamic_cast<const CharLiteral*>(e) ||
        dynamic_cast<const BooleanLiteral*>(e) || dynamic_cast<const VariableAccess*>(e) ||
        dynamic_cast<const ColorExpression*>(e))
        return false;
    if (auto assignment = dynamic_cast<const AssignmentExpression*>(e))
        return assignment->name == name || mayWrite(assignment->value.get(), name);
    if (auto call = dynamic_cast<const CallExpression*>(e))
        return mayWriteCall(call, name);
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return mayWrite(grouping->inner.get(), name);
    if (auto unary = dynamic_cast<const UnaryExpression*>(e))
        return mayWrite(unary->operand.get(), name);
    if (auto binary = dynamic_cast<const BinaryExpression*>(e))
        return mayWrite(binary->left.get(), name) || mayWrite(binary->right.get(), name);
    if (auto logical = dynamic_cast<const LogicalExpression*>(e))
        return mayWrite(logical->left.get(), name) || mayWrite(logical->right.get(), name);
    if (auto ternary = dynamic_cast<const TernaryExpression*>(e))
        return mayWrite(ternary->condition.get(), name) || mayWrite(ternary->thenExpr.get(), name) ||
               mayWrite(ternary->elseExpr.get(), name);
    if (auto index = dynamic_cast<const IndexExpression*>(e))
        return mayWrite(index->object.get(), name) || mayWrite(index->index.get(), name);
    if (auto get = dynamic_cast<const GetExpression*>(e))
        return mayWrite(get->object.get(), name);
    if (auto set = dynamic_cast<const SetMemberExpression*>(e))
        return mayWrite(set->object.get(), name) || mayWrite(set->value.get(), name);
    if (auto list = dynamic_cast<const ListLiteral*>(e))
        return mayWriteAny(list->elements, name);
    if (auto map = dynamic_cast<const MapLiteral*>(e)) {
        for (const auto& entry : map->entries)
            if (mayWrite(entry.second.get(), name))
                return true;
        return false;
    }
    if (auto lambda = dynamic_cast<const LambdaExpression*>(e)) {
        for (const Token& param : lambda->params)
            if (param.value == name)
                return true;
        return mayWrite(lambda->body.get(), name);
    }
    return true;
}

// Whether running `s` may change the variable `name`; true for every kind
// of statement not known here.
bool mayWrite(const Statement* s, const std::string& name) {
    if (!s || dynamic_cast<const PassStatement*>(s) || dynamic_cast<const BreakStatement*>(s) ||
        dynamic_cast<const ContinueStatement*>(s))
        return false;
    if (auto block = dynamic_cast<const BlockStatement*>(s))
        return mayWriteBlock(block, name);
    if (auto expression = dynamic_cast<const ExpressionStatement*>(s))
        return mayWrite(expression->expression.get(), name);
    if (auto declaration = dynamic_cast<const VarDeclaration*>(s))
        return declaration->name == name || mayWrite(declaration->initializer.get(), name);
    if (auto print = dynamic_cast<const PrintStatement*>(s))
        return mayWriteAny(print->arguments, name);
    if (auto branch = dynamic_cast<const IfStatement*>(s))
        return mayWrite(branch->condition.get(), name) || mayWriteBlock(branch->thenBranch.get(), name) ||
               mayWrite(branch->elseBranch.get(), name);
    if (auto loop = dynamic_cast<const WhileStatement*>(s))
        return mayWrite(loop->condition.get(), name) || mayWriteBlock(loop->body.get(), name);
    if (auto loop = dynamic_cast<const ForStatement*>(s))
        return loop->variable.value == name || mayWrite(loop->iterable.get(), name) ||
               mayWriteBlock(loop->body.get(), name);
    if (auto choice = dynamic_cast<const SwitchStatement*>(s)) {
        if (mayWrite(choice->subject.get(), name) || mayWriteBlock(choice->defaultBlock.get(), name))
            return true;
        for (const CaseBlock& branch : choice->cases)
            if (mayWrite(branch.value.get(), name) || mayWriteBlock(branch.body.get(), name))
                return true;
        return false;
    }
    if (auto attempt = dynamic_cast<const TryCatchStatement*>(s))
        return attempt->errorName == name || mayWriteBlock(attempt->tryBlock.get(), name) ||
               mayWriteBlock(attempt->catchBlock.get(), name);
    if (auto wait = dynamic_cast<const WaitStatement*>(s))
        return mayWrite(wait->duration.get(), name);
    if (auto result = dynamic_cast<const ReturnStatement*>(s))
        return mayWrite(result->value.get(), name);
    if (auto nested = dynamic_cast<const FunctionDefinitionStatement*>(s)) {
        for (const Param& param : nested->params)
            if (param.name.value == name)
                return true;
        return mayWriteBlock(nested->body.get(), name);
    }
    return true;
}

}  // namespace

// Notes, for each program function defined once, which of its parameters
// it only reads (never assigned, written into, appended to or removed from,
// and not passed as மாற்று, which is never a parameter's own value).
void Generator::findReadOnlyParams(const std::vector<const FunctionDefinitionStatement*>& functions) {
    signatures = &functionSignatures;
    std::map<std::string, int> definitions;
    for (const FunctionDefinitionStatement* function : functions)
        ++definitions[function->name.value];
    for (const FunctionDefinitionStatement* function : functions) {
        if (definitions[function->name.value] != 1)
            continue;
        std::vector<bool> readOnly;
        bool anyMutable = false;
        for (const Param& param : function->params) {
            readOnly.push_back(!param.isMutable && !mayWriteBlock(function->body.get(), param.name.value));
            anyMutable = anyMutable || param.isMutable || findBuiltin(param.name.value);
        }
        readOnlyParams[function->name.value] = readOnly;
        if (!anyMutable)
            callersLeft[function->name.value] = function->body.get();
    }
    signatures = nullptr;
}

// Whether `e` is a call of a program function that can change no variable
// of its caller named `name`: defined once, with no மாற்று parameter, its
// body calling nothing but the built-ins that only look (so none of the
// program's other code runs) and writing no variable of that name, its
// arguments changing nothing.
bool Generator::callLeaves(const Expression* e, const std::string& name, bool builtinsRunNoCode) const {
    auto call = dynamic_cast<const CallExpression*>(e);
    auto callee = call ? dynamic_cast<const VariableAccess*>(call->callee.get()) : nullptr;
    if (!callee || localVars.count(callee->name) || structNames.count(callee->name))
        return false;
    auto found = callersLeft.find(callee->name);
    if (found == callersLeft.end())
        return false;
    for (const ExprPtr& argument : call->arguments)
        if (!hasNoEffects(argument.get()))
            return false;
    signatures = &functionSignatures;
    callsMayWrite = true;
    runtimeBuiltinsBeside = builtinsRunNoCode ? &structNames : nullptr;
    bool writes = mayWriteBlock(found->second, name);
    runtimeBuiltinsBeside = nullptr;
    callsMayWrite = false;
    signatures = nullptr;
    return !writes;
}

bool Generator::mayWriteVariable(const Expression* e, const std::string& name) const {
    signatures = &functionSignatures;
    bool writes = mayWrite(e, name);
    signatures = nullptr;
    return writes;
}

bool Generator::isReadOnlyParam(const std::string& function, size_t index) const {
    auto found = readOnlyParams.find(function);
    return found != readOnlyParams.end() && index < found->second.size() && found->second[index];
}

// Whether `e` is a variable of the function being written that nothing but
// it can change: a parameter given by value (not மாற்று, which is another's
// variable), a loop's item; not a top-level variable.
bool Generator::isOwnVariable(const Expression* e) const {
    auto variable = dynamic_cast<const VariableAccess*>(e);
    if (!variable || currentFunction.empty() || !currentStruct.empty() || !localVars.count(variable->name) ||
        !holdsDynamicValue(variable->name))
        return false;
    auto signature = functionSignatures.find(currentFunction);
    if (signature == functionSignatures.end())
        return false;
    for (const Param& param : signature->second)
        if (param.name.value == variable->name && param.isMutable)
            return false;
    return true;
}
