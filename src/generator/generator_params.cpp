// Parameters a function only reads, and what running a function may
// change. A list or map given to a parameter is the callee's own copy; when
// the function never changes the parameter and the caller gives it a
// variable of its own (a parameter, a loop's item), which nothing but the
// caller can change and the caller does not while it waits, the callee
// reads the caller's value itself: no copy is made and none could be told
// apart. So does a variable (a global too) given to a function that can
// change it in no way (callLeaves): the variables each function may write
// are gathered from its body and from every program function it calls, and
// theirs, and a function that may run code nothing here can see (a function
// value, a method, a constructor) may write any.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "builtin_table.h"
#include "generator.h"

namespace {

using Signatures = std::map<std::string, std::vector<Param>>;
const Signatures* signatures = nullptr;  // the program's functions, while findReadOnlyParams runs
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

bool mayWriteCall(const CallExpression* call, const std::string& name) {
    const Expression* callee = call->callee.get();
    auto named = dynamic_cast<const VariableAccess*>(callee);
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

// ---------------------------------------------------------------- effects

// A call through a value (a lambda, a function written inside another,
// held in a variable, an element or a parameter) may run any function value
// the program makes: it counts as a call of this one name, which no
// program function can have, whose effects are those of every function
// value's body together.
const std::string VALUE_CALLS = "(function values)";

// A method's call (`o.m(...)`) may run the method of that name of any
// structure: it counts as a call of one name for them all, which no
// program function can have, whose effects are those of every such
// method's body together.
std::string methodCalls(const std::string& method) { return "(method) " + method; }

namespace {

// What running some code may write: variables by name, the program
// functions it calls (whose own effects are added once every function's
// are known), or anything.
struct Gathered {
    std::set<std::string> writes;
    std::set<std::string> reads;
    std::set<std::string> calls;
    bool anything = false;
    bool unread = false;  // it holds code of a kind not read here
    bool members = false;  // it changes what an object's member holds (a write, an append, a removal)
    bool readsMembers = false;  // it reads an object's member, or calls a method
    bool appends = false;  // it appends to something (which may be an object with a method of that name)
    std::set<std::string> memberNames;  // the names of the members it changes
};

// While the function values are sought: each lambda and each function
// written inside another that gathering meets, with the names that are
// locals where it is written and its parameters (a top-level function,
// which a call by its name reaches, is not one of them).
struct ValueBody {
    const Expression* expression = nullptr;
    const BlockStatement* block = nullptr;
    std::set<std::string> locals;  // its parameters among them
    std::set<std::string> params;
};
std::vector<ValueBody>* valueBodies = nullptr;
const std::set<const Statement*>* topLevel = nullptr;

void gather(const Statement* s, Gathered& into);
void gather(const Expression* e, Gathered& into);

void gatherAll(const ExprList& expressions, Gathered& into) {
    for (const ExprPtr& e : expressions)
        gather(e.get(), into);
}

void gatherBlock(const BlockStatement* block, Gathered& into) {
    if (!block)
        return;
    for (const StmtPtr& s : block->statements)
        gather(s.get(), into);
}

// The variable a place (what an element write, an append or a removal
// changes) lies in, or empty.
std::string placeRoot(const Expression* place) {
    if (auto variable = dynamic_cast<const VariableAccess*>(place))
        return variable->name;
    if (auto index = dynamic_cast<const IndexExpression*>(place))
        return placeRoot(index->object.get());
    if (auto get = dynamic_cast<const GetExpression*>(place))
        return placeRoot(get->object.get());
    if (auto grouping = dynamic_cast<const GroupingExpression*>(place))
        return placeRoot(grouping->inner.get());
    return "";
}

// A change of a place that lies in a member: noted with the member's name
// (the member nearest the place: `o.rows[0]` changes what `rows` holds).
void changesMemberAt(const Expression* place, Gathered& into) {
    for (;;) {
        if (auto get = dynamic_cast<const GetExpression*>(place)) {
            into.members = true;
            into.memberNames.insert(get->name.value);
            return;
        }
        if (auto index = dynamic_cast<const IndexExpression*>(place))
            place = index->object.get();
        else if (auto grouping = dynamic_cast<const GroupingExpression*>(place))
            place = grouping->inner.get();
        else
            return;
    }
}

// While gathering: the program's structures, whose names make a call a
// constructor, and the names that stand for values where the code runs
// (parameters, loop items, nested functions), a call of which is a call
// through a value.
const std::map<std::string, bool>* structureNames = nullptr;
std::set<std::string> localNames;

void gatherCall(const CallExpression* call, Gathered& into) {
    gatherAll(call->arguments, into);
    auto named = dynamic_cast<const VariableAccess*>(call->callee.get());
    auto member = dynamic_cast<const GetExpression*>(call->callee.get());
    if (member && member->name.value == "சேர்") {
        gather(member->object.get(), into);
        into.writes.insert(placeRoot(member->object.get()));
        changesMemberAt(member->object.get(), into);
        into.appends = true;
        into.calls.insert(methodCalls("சேர்"));  // where the value is an object with a method of that name
        return;
    }
    if (member) {
        gather(member->object.get(), into);
        into.calls.insert(methodCalls(member->name.value));
        into.readsMembers = true;  // the method is one of the object's members
        return;
    }
    if (!named || localNames.count(named->name)) {
        gather(call->callee.get(), into);  // a value in a local, an element, brackets
        into.calls.insert(VALUE_CALLS);
        return;
    }
    auto signature = signatures->find(named->name);
    if (signature != signatures->end() && !structureNames->count(named->name)) {
        into.calls.insert(named->name);
        for (size_t i = 0; i < call->arguments.size() && i < signature->second.size(); ++i)
            if (signature->second[i].isMutable) {
                into.writes.insert(placeRoot(call->arguments[i].get()));
                changesMemberAt(call->arguments[i].get(), into);
            }
        return;
    }
    if (structureNames->count(named->name)) {
        into.anything = true;  // a constructor
        return;
    }
    const Builtin* builtin = findBuiltin(named->name);
    if (!builtin) {
        gather(call->callee.get(), into);  // a function value in a variable
        into.calls.insert(VALUE_CALLS);
        return;
    }
    if (builtin->arguments == BuiltinArguments::PlaceFirst && !call->arguments.empty()) {
        into.writes.insert(placeRoot(call->arguments[0].get()));
        changesMemberAt(call->arguments[0].get(), into);
    }
}

void gather(const Expression* e, Gathered& into) {
    if (auto variable = dynamic_cast<const VariableAccess*>(e)) {
        if (!localNames.count(variable->name))
            into.reads.insert(variable->name);
        return;
    }
    if (!e || dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e) ||
        dynamic_cast<const StringLiteral*>(e) || dynamic_cast<const CharLiteral*>(e) ||
        dynamic_cast<const BooleanLiteral*>(e) || dynamic_cast<const ColorExpression*>(e))
        return;
    if (auto lambda = dynamic_cast<const LambdaExpression*>(e)) {
        // its body runs where it is called through a value
        if (valueBodies) {
            ValueBody body{lambda->body.get(), nullptr, localNames, {}};
            for (const Token& param : lambda->params)
                body.params.insert(param.value);
            body.locals.insert(body.params.begin(), body.params.end());
            valueBodies->push_back(std::move(body));
        }
        return;
    }
    if (auto assignment = dynamic_cast<const AssignmentExpression*>(e)) {
        into.writes.insert(assignment->name);
        gather(assignment->value.get(), into);
    } else if (auto call = dynamic_cast<const CallExpression*>(e)) {
        gatherCall(call, into);
    } else if (auto grouping = dynamic_cast<const GroupingExpression*>(e)) {
        gather(grouping->inner.get(), into);
    } else if (auto unary = dynamic_cast<const UnaryExpression*>(e)) {
        gather(unary->operand.get(), into);
    } else if (auto binary = dynamic_cast<const BinaryExpression*>(e)) {
        gather(binary->left.get(), into);
        gather(binary->right.get(), into);
    } else if (auto logical = dynamic_cast<const LogicalExpression*>(e)) {
        gather(logical->left.get(), into);
        gather(logical->right.get(), into);
    } else if (auto ternary = dynamic_cast<const TernaryExpression*>(e)) {
        gather(ternary->condition.get(), into);
        gather(ternary->thenExpr.get(), into);
        gather(ternary->elseExpr.get(), into);
    } else if (auto index = dynamic_cast<const IndexExpression*>(e)) {
        gather(index->object.get(), into);
        gather(index->index.get(), into);
    } else if (auto get = dynamic_cast<const GetExpression*>(e)) {
        gather(get->object.get(), into);
        into.readsMembers = true;
    } else if (auto set = dynamic_cast<const SetMemberExpression*>(e)) {
        gather(set->object.get(), into);  // an object's member: no variable's value
        gather(set->value.get(), into);
        into.members = true;
        into.memberNames.insert(set->name.value);
    } else if (auto list = dynamic_cast<const ListLiteral*>(e)) {
        gatherAll(list->elements, into);
    } else if (auto map = dynamic_cast<const MapLiteral*>(e)) {
        for (const auto& entry : map->entries)
            gather(entry.second.get(), into);
    } else {
        into.anything = true;
        into.unread = true;
    }
}

void gather(const Statement* s, Gathered& into) {
    if (!s || dynamic_cast<const PassStatement*>(s) || dynamic_cast<const BreakStatement*>(s) ||
        dynamic_cast<const ContinueStatement*>(s))
        return;
    if (auto block = dynamic_cast<const BlockStatement*>(s)) {
        gatherBlock(block, into);
    } else if (auto expression = dynamic_cast<const ExpressionStatement*>(s)) {
        gather(expression->expression.get(), into);
    } else if (auto declaration = dynamic_cast<const VarDeclaration*>(s)) {
        into.writes.insert(declaration->name);
        gather(declaration->initializer.get(), into);
    } else if (auto print = dynamic_cast<const PrintStatement*>(s)) {
        gatherAll(print->arguments, into);
    } else if (auto branch = dynamic_cast<const IfStatement*>(s)) {
        gather(branch->condition.get(), into);
        gatherBlock(branch->thenBranch.get(), into);
        gather(branch->elseBranch.get(), into);
    } else if (auto loop = dynamic_cast<const WhileStatement*>(s)) {
        gather(loop->condition.get(), into);
        gatherBlock(loop->body.get(), into);
    } else if (auto loop = dynamic_cast<const ForStatement*>(s)) {
        into.writes.insert(loop->variable.value);
        localNames.insert(loop->variable.value);
        gather(loop->iterable.get(), into);
        gatherBlock(loop->body.get(), into);
    } else if (auto choice = dynamic_cast<const SwitchStatement*>(s)) {
        gather(choice->subject.get(), into);
        gatherBlock(choice->defaultBlock.get(), into);
        for (const CaseBlock& branch : choice->cases) {
            gather(branch.value.get(), into);
            gatherBlock(branch.body.get(), into);
        }
    } else if (auto attempt = dynamic_cast<const TryCatchStatement*>(s)) {
        into.writes.insert(attempt->errorName);
        gatherBlock(attempt->tryBlock.get(), into);
        gatherBlock(attempt->catchBlock.get(), into);
    } else if (auto wait = dynamic_cast<const WaitStatement*>(s)) {
        gather(wait->duration.get(), into);
    } else if (auto result = dynamic_cast<const ReturnStatement*>(s)) {
        gather(result->value.get(), into);
    } else if (auto nested = dynamic_cast<const FunctionDefinitionStatement*>(s)) {
        into.writes.insert(nested->name.value);  // a local holding it; its body runs where it is called
        localNames.insert(nested->name.value);
        if (valueBodies && !topLevel->count(nested)) {
            ValueBody body{nullptr, nested->body.get(), localNames, {}};
            for (const Param& param : nested->params)
                body.params.insert(param.name.value);
            body.locals.insert(body.params.begin(), body.params.end());
            valueBodies->push_back(std::move(body));
        }
    } else {
        into.anything = true;
        into.unread = true;
    }
}

// Whether code whose own effects are `gathered` can change the variable
// `name`, with the effects of the functions it calls.
bool mayChange(const std::map<std::string, FunctionEffects>& functions, const Gathered& gathered,
               const std::string& name) {
    if (gathered.anything || gathered.writes.count(name))
        return true;
    for (const std::string& callee : gathered.calls) {
        auto found = functions.find(callee);
        if (found == functions.end() || found->second.anything || found->second.writes.count(name))
            return true;
    }
    return false;
}

// What `gather` finds in code run where the names given are locals.
template <typename Code>
Gathered gathered(const Code* code, const Signatures& functions, const std::map<std::string, bool>& structures,
                  std::set<std::string> locals) {
    signatures = &functions;
    structureNames = &structures;
    localNames = std::move(locals);
    Gathered found;
    if constexpr (std::is_same_v<Code, BlockStatement>)
        gatherBlock(code, found);
    else
        gather(code, found);
    localNames.clear();
    structureNames = nullptr;
    signatures = nullptr;
    return found;
}

std::set<std::string> namesOf(const std::map<std::string, bool>& locals) {
    std::set<std::string> names;
    for (const auto& entry : locals)
        names.insert(entry.first);
    return names;
}

// What a call through a value may write: what the body of every lambda and
// of every function written inside another may, wherever the program makes
// it (a parameter of its own apart), found by gathering the whole program
// and then each body found, whose own bodies are found in their turn; or
// anything, where the program holds code of a kind not read here (a
// structure's methods, a page), which may make others.
Gathered functionValueEffects(const StmtList& program, const std::vector<const FunctionDefinitionStatement*>& functions,
                              const Signatures& signatures, const std::map<std::string, bool>& structures) {
    std::vector<ValueBody> bodies;
    std::set<const Statement*> topLevelFunctions(functions.begin(), functions.end());
    valueBodies = &bodies;
    topLevel = &topLevelFunctions;
    Gathered all;
    auto add = [&all](Gathered found, const std::set<std::string>& params) {
        for (const std::string& param : params)
            found.writes.erase(param);
        all.writes.insert(found.writes.begin(), found.writes.end());
        all.reads.insert(found.reads.begin(), found.reads.end());
        all.calls.insert(found.calls.begin(), found.calls.end());
        all.anything = all.anything || found.anything;
        all.members = all.members || found.members;
        all.readsMembers = all.readsMembers || found.readsMembers;
        all.unread = all.unread || found.unread;
    };
    // what is found here is sought for its function values alone
    for (const StmtPtr& statement : program)
        all.unread = gathered(statement.get(), signatures, structures, {}).unread || all.unread;
    for (const FunctionDefinitionStatement* function : functions) {
        std::set<std::string> params;
        for (const Param& param : function->params)
            params.insert(param.name.value);
        all.unread = gathered(function->body.get(), signatures, structures, params).unread || all.unread;
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        ValueBody body = bodies[i];  // gathering may add to the list
        if (body.expression)
            add(gathered(body.expression, signatures, structures, body.locals), body.params);
        else
            add(gathered(body.block, signatures, structures, body.locals), body.params);
    }
    valueBodies = nullptr;
    topLevel = nullptr;
    all.anything = all.anything || all.unread;
    return all;
}

}  // namespace

// What a call of each method name may change: what the bodies of the
// methods of that name may, in every structure. A name that is also a
// field's (which may hold a function value) or has a மாற்று parameter
// somewhere (which changes the caller's place) may change anything; a call
// of `சேர்` with no method of that name is a list's append alone.
static void gatherMethods(const std::map<std::string, StructDefinitionStatement*>& structs,
                          const Signatures& functionSignatures, const std::map<std::string, bool>& structNames,
                          std::map<std::string, Gathered>& own) {
    own[methodCalls("சேர்")];
    std::set<std::string> fields;
    for (const auto& [name, structure] : structs)
        if (structure)
            for (const auto& field : structure->fields)
                fields.insert(field->name);
    for (const auto& [name, structure] : structs) {
        if (!structure)
            continue;
        for (const auto& method : structure->methods) {
            Gathered& effects = own[methodCalls(method->name.value)];
            std::set<std::string> params;
            for (const Param& param : method->params) {
                params.insert(param.name.value);
                effects.anything = effects.anything || param.isMutable;
            }
            Gathered body = gathered(method->body.get(), functionSignatures, structNames, params);
            for (const std::string& param : params)
                body.writes.erase(param);
            effects.writes.insert(body.writes.begin(), body.writes.end());
            effects.reads.insert(body.reads.begin(), body.reads.end());
            effects.calls.insert(body.calls.begin(), body.calls.end());
            effects.anything = effects.anything || body.anything || fields.count(method->name.value) > 0;
            effects.members = effects.members || body.members;
            effects.readsMembers = true;  // a method reads its object's members
            signatures = &functionSignatures;
        }
    }
}

// Notes, for each program function defined once, which of its parameters
// it only reads (never assigned, written into, appended to or removed from,
// and not passed as மாற்று, which is never a parameter's own value), and
// what running it may write: its own writes and those of every program
// function it calls, gathered until nothing more is added.
void Generator::findReadOnlyParams(const std::vector<const FunctionDefinitionStatement*>& functions) {
    signatures = &functionSignatures;
    std::map<std::string, int> definitions;
    for (const FunctionDefinitionStatement* function : functions)
        ++definitions[function->name.value];
    std::map<std::string, Gathered> own;
    for (const FunctionDefinitionStatement* function : functions) {
        if (definitions[function->name.value] != 1)
            continue;
        std::vector<bool> readOnly;
        std::set<std::string> params;
        for (const Param& param : function->params) {
            readOnly.push_back(!param.isMutable && !mayWriteBlock(function->body.get(), param.name.value));
            params.insert(param.name.value);
        }
        readOnlyParams[function->name.value] = readOnly;
        // a write of its own parameter changes no caller's variable (a
        // மாற்று one is told where it is called, as a write of what it gets)
        Gathered effects = gathered(function->body.get(), functionSignatures, structNames, params);
        for (const std::string& param : params)
            effects.writes.erase(param);
        own[function->name.value] = effects;
        signatures = &functionSignatures;
    }
    own[VALUE_CALLS] = functionValueEffects(program.statements, functions, functionSignatures, structNames);
    gatherMethods(structs, functionSignatures, structNames, own);
    signatures = &functionSignatures;
    for (bool grown = true; grown;) {
        grown = false;
        for (auto& [name, effects] : own) {
            for (const std::string& callee : std::set<std::string>(effects.calls)) {
                auto found = own.find(callee);
                if (found == own.end()) {
                    grown = grown || !effects.anything;
                    effects.anything = true;  // a function defined twice, or in a module of its own
                    continue;
                }
                if (found->second.anything && !effects.anything) {
                    effects.anything = true;
                    grown = true;
                }
                if (found->second.members && !effects.members) {
                    effects.members = true;
                    grown = true;
                }
                if (found->second.readsMembers && !effects.readsMembers) {
                    effects.readsMembers = true;
                    grown = true;
                }
                for (const std::string& written : found->second.writes)
                    grown = effects.writes.insert(written).second || grown;
                for (const std::string& read : found->second.reads)
                    grown = effects.reads.insert(read).second || grown;
                for (const std::string& further : found->second.calls)
                    grown = effects.calls.insert(further).second || grown;
            }
        }
    }
    for (const auto& [name, effects] : own)
        functionEffects[name] = {effects.writes,   effects.reads,   effects.calls,
                                 effects.anything, effects.members, effects.readsMembers};
    signatures = nullptr;
}

// What a call of a method of this name may change, or nullptr where it is
// not known.
const FunctionEffects* Generator::methodEffects(const std::string& method) const {
    auto found = functionEffects.find(methodCalls(method));
    return found == functionEffects.end() || found->second.anything ? nullptr : &found->second;
}

// Whether a method only reads its parameter `index` (the object apart):
// it then takes the argument where the call gives it.
bool Generator::methodOnlyReads(const FunctionDefinitionStatement* method, size_t index) const {
    const Param& param = method->params[index];
    if (index == 0 || param.isMutable)
        return false;
    signatures = &functionSignatures;
    bool writes = mayWriteBlock(method->body.get(), param.name.value);
    signatures = nullptr;
    return !writes;
}

// Whether `e` is a call of a program function that can change no variable
// of its caller named `name`: neither it (nor any function it calls) nor
// its arguments.
bool Generator::callLeaves(const Expression* e, const std::string& name) const {
    auto call = dynamic_cast<const CallExpression*>(e);
    auto callee = call ? dynamic_cast<const VariableAccess*>(call->callee.get()) : nullptr;
    if (!callee || localVars.count(callee->name) || structNames.count(callee->name) ||
        !functionEffects.count(callee->name))
        return false;
    // what the arguments run is gathered with the call
    return !mayChange(functionEffects, gathered(e, functionSignatures, structNames, namesOf(localVars)), name);
}

// Whether `argument` is the place `container` (a variable), or its element
// by `key` when there is one, written the same simple way: the key a
// written number or text, or a variable.
static bool samePlace(const Expression* argument, const Expression* container, const Expression* key) {
    auto variable = dynamic_cast<const VariableAccess*>(container);
    if (!variable)
        return false;
    if (!key) {
        auto named = dynamic_cast<const VariableAccess*>(argument);
        return named && named->name == variable->name;
    }
    auto index = dynamic_cast<const IndexExpression*>(argument);
    if (!index || !samePlace(index->object.get(), container, nullptr))
        return false;
    const Expression* written = index->index.get();
    if (auto number = dynamic_cast<const NumberLiteral*>(key)) {
        auto other = dynamic_cast<const NumberLiteral*>(written);
        return other && other->value == number->value;
    }
    if (auto text = dynamic_cast<const StringLiteral*>(key)) {
        auto other = dynamic_cast<const StringLiteral*>(written);
        return other && other->value == text->value;
    }
    return dynamic_cast<const VariableAccess*>(key) && samePlace(written, key, nullptr);
}

const Expression* Generator::argumentStoredOver(const Expression* container, const Expression* key,
                                                const Expression* value) const {
    const std::vector<Param>* params = nullptr;
    const FunctionEffects* effects = nullptr;
    const CallExpression* call = callForMoves(value, params, effects);
    if (!call || !effects)
        return nullptr;
    const std::string& callee = static_cast<const VariableAccess*>(call->callee.get())->name;
    std::string root = placeRoot(container);
    auto keyVariable = dynamic_cast<const VariableAccess*>(key);
    const FunctionEffects& runs = *effects;
    // A மாற்று parameter is another's variable, which the function may
    // reach by that variable's own name.
    if (root.empty() || isMutableParameter(root) || runs.writes.count(root) || runs.reads.count(root) ||
        (keyVariable && (isMutableParameter(keyVariable->name) || runs.writes.count(keyVariable->name))))
        return nullptr;
    const Expression* moved = nullptr;
    for (size_t i = 0; i < call->arguments.size(); ++i) {
        const Expression* argument = call->arguments[i].get();
        if (!moved && samePlace(argument, container, key) && !(*params)[i].isMutable &&
            !isReadOnlyParam(callee, i)) {
            moved = argument;
            continue;
        }
        if (!besidePlace(argument, root, keyVariable))
            return nullptr;
    }
    return moved;
}

// Whether an argument beside a place taken out neither changes nor reads
// the place's variable or its key, nor does what it calls.
bool Generator::besidePlace(const Expression* argument, const std::string& root,
                            const VariableAccess* keyVariable) const {
    Gathered other = gathered(argument, functionSignatures, structNames, {});
    if (other.anything || other.reads.count(root) || !leaves(argument, root) ||
        (keyVariable && !leaves(argument, keyVariable->name)))
        return false;
    for (const std::string& called : other.calls) {
        auto calledEffects = functionEffects.find(called);
        if (calledEffects == functionEffects.end() || calledEffects->second.anything ||
            calledEffects->second.reads.count(root) || calledEffects->second.writes.count(root))
            return false;
    }
    return true;
}

// Whether running the body of a loop can change the variable `name`
// in no way: the loop may then walk the value it holds where it is held.
bool Generator::loopLeaves(const BlockStatement* body, const std::string& name) const {
    return !mayChange(functionEffects, gathered(body, functionSignatures, structNames, namesOf(localVars)), name);
}

bool Generator::changesNoMember(const BlockStatement* body, const std::set<std::string>& names) const {
    Gathered found = gathered(body, functionSignatures, structNames, namesOf(localVars));
    for (const std::string& name : names)
        if (found.memberNames.count(name))
            return false;
    bool appendIsAMethod = false;  // `o.சேர்(x)` calls it where o holds an object
    for (const auto& [name, structure] : structs)
        for (const auto& method : structure->methods)
            appendIsAMethod |= method->name.value == "சேர்";
    for (const std::string& callee : found.calls) {
        auto effects = functionEffects.find(callee);
        if (effects == functionEffects.end() || effects->second.anything || effects->second.members)
            return false;
    }
    return !found.anything && !(found.appends && appendIsAMethod);
}

bool Generator::changesNoMemberIn(const Expression* e) const {
    Gathered found = gathered(e, functionSignatures, structNames, namesOf(localVars));
    if (found.anything || found.members)
        return false;
    for (const std::string& callee : found.calls) {
        auto effects = functionEffects.find(callee);
        if (effects == functionEffects.end() || effects->second.anything || effects->second.members)
            return false;
    }
    return true;
}

// The variables the body of a loop assigns by name, wherever in it.
std::set<std::string> Generator::namesAssigned(const BlockStatement* body) const {
    return gathered(body, functionSignatures, structNames, {}).writes;
}

// Whether running the body of a lambda or of a function written inside
// another can change no variable but its own parameters, the locals of the
// code around it standing for values it may call.
template <typename Code>
static bool changesOnly(const Generator& g, const Code* body, const std::vector<std::string>& params) {
    std::set<std::string> locals = namesOf(g.localVars);
    locals.insert(params.begin(), params.end());
    Gathered found = gathered(body, g.functionSignatures, g.structNames, locals);
    for (const std::string& param : params)
        found.writes.erase(param);
    if (found.anything || !found.writes.empty())
        return false;
    for (const std::string& callee : found.calls) {
        auto effects = g.functionEffects.find(callee);
        if (effects == g.functionEffects.end() || effects->second.anything || !effects->second.writes.empty())
            return false;
    }
    return true;
}

bool Generator::changesOnlyParams(const Expression* body, const std::vector<std::string>& params) const {
    return changesOnly(*this, body, params);
}

bool Generator::changesOnlyParams(const BlockStatement* body, const std::vector<std::string>& params) const {
    return changesOnly(*this, body, params);
}

// Whether the body writes the variable `name` (a parameter it then makes a
// copy of its own of).
bool Generator::bodyWrites(const Expression* body, const std::string& name) const {
    return mayWriteVariable(body, name);
}

bool Generator::bodyWrites(const BlockStatement* body, const std::string& name) const {
    signatures = &functionSignatures;
    bool writes = mayWriteBlock(body, name);
    signatures = nullptr;
    return writes;
}

// Whether the body of a for-each loop writes the loop's variable.
bool Generator::loopWritesItem(const ForStatement* loop) const {
    return bodyWrites(loop->body.get(), loop->variable.value);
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
