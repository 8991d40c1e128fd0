// The program variables that functions and methods use as their own
// temporaries (no other code mentions them, and each user gives one a
// value before reading it), and whether a program catches faults anywhere.
// What a temporary holds when its user returns is read by no code before a
// user gives it a new value: it is handed over, not copied, where it is
// returned or used last (generator_swaps.cpp, generator_cursors.cpp).
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generator.h"

namespace {

// ---------------------------------------------------------------- temporaries

// Every name the code mentions, at any depth (lambdas, functions written
// inside it and the methods of structures included), and whether it
// catches faults; `unknown` set where it holds code of a kind not read
// here, or a structure, whose members are reached by other names. `later`
// holds the names mentioned by lambdas and functions written inside the
// code: they may run after it has returned.
struct Mentions {
    std::set<std::string> names;
    std::set<std::string> later;
    bool unknown = false;
    bool catches = false;  // a statement in it catches faults
    std::map<std::string, int> uses;                             // each name's mentions as a variable
    std::map<std::string, std::vector<std::string>> storedCalls;  // f: the X of each `X = f(...)` statement
    std::set<std::string> bound;  // parameters and loop variables, which may be some code's own
};

// Adds what another part of the code mentions.
void mentionAlso(const Mentions& inner, Mentions& into) {
    for (const auto& [name, count] : inner.uses)
        into.uses[name] += count;
    for (const auto& [callee, targets] : inner.storedCalls)
        into.storedCalls[callee].insert(into.storedCalls[callee].end(), targets.begin(), targets.end());
    into.bound.insert(inner.bound.begin(), inner.bound.end());
}

// What code that may run later mentions, added to what holds it.
void mentionLater(const Mentions& inner, Mentions& into) {
    into.names.insert(inner.names.begin(), inner.names.end());
    into.later.insert(inner.names.begin(), inner.names.end());
    into.unknown = into.unknown || inner.unknown;
    into.catches = into.catches || inner.catches;
    mentionAlso(inner, into);
}

void mention(const Statement* s, Mentions& into);

void mention(const Expression* e, Mentions& into) {
    if (!e || dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e) ||
        dynamic_cast<const StringLiteral*>(e) || dynamic_cast<const CharLiteral*>(e) ||
        dynamic_cast<const BooleanLiteral*>(e) || dynamic_cast<const ColorExpression*>(e))
        return;
    if (auto variable = dynamic_cast<const VariableAccess*>(e)) {
        into.names.insert(variable->name);
        ++into.uses[variable->name];
    } else if (auto assignment = dynamic_cast<const AssignmentExpression*>(e)) {
        into.names.insert(assignment->name);
        if (!(assignment->op.value == "=" || assignment->op.type == TokenType::ASSIGN))
            ++into.uses[assignment->name];  // a compound assignment reads the variable too
        mention(assignment->value.get(), into);
    } else if (auto call = dynamic_cast<const CallExpression*>(e)) {
        mention(call->callee.get(), into);
        for (const ExprPtr& argument : call->arguments)
            mention(argument.get(), into);
    } else if (auto grouping = dynamic_cast<const GroupingExpression*>(e)) {
        mention(grouping->inner.get(), into);
    } else if (auto unary = dynamic_cast<const UnaryExpression*>(e)) {
        mention(unary->operand.get(), into);
    } else if (auto binary = dynamic_cast<const BinaryExpression*>(e)) {
        mention(binary->left.get(), into);
        mention(binary->right.get(), into);
    } else if (auto logical = dynamic_cast<const LogicalExpression*>(e)) {
        mention(logical->left.get(), into);
        mention(logical->right.get(), into);
    } else if (auto ternary = dynamic_cast<const TernaryExpression*>(e)) {
        mention(ternary->condition.get(), into);
        mention(ternary->thenExpr.get(), into);
        mention(ternary->elseExpr.get(), into);
    } else if (auto index = dynamic_cast<const IndexExpression*>(e)) {
        mention(index->object.get(), into);
        mention(index->index.get(), into);
    } else if (auto get = dynamic_cast<const GetExpression*>(e)) {
        mention(get->object.get(), into);
    } else if (auto set = dynamic_cast<const SetMemberExpression*>(e)) {
        mention(set->object.get(), into);
        mention(set->value.get(), into);
    } else if (auto list = dynamic_cast<const ListLiteral*>(e)) {
        for (const ExprPtr& element : list->elements)
            mention(element.get(), into);
    } else if (auto map = dynamic_cast<const MapLiteral*>(e)) {
        for (const auto& entry : map->entries)
            mention(entry.second.get(), into);
    } else if (auto lambda = dynamic_cast<const LambdaExpression*>(e)) {
        Mentions inner;
        for (const Token& param : lambda->params)
            inner.names.insert(param.value);
        for (const Token& param : lambda->params)
            inner.bound.insert(param.value);
        mention(lambda->body.get(), inner);
        mentionLater(inner, into);
    } else {
        into.unknown = true;
    }
}

void mentionBlock(const BlockStatement* block, Mentions& into) {
    if (!block)
        return;
    for (const StmtPtr& statement : block->statements)
        mention(statement.get(), into);
}

void mention(const Statement* s, Mentions& into) {
    if (!s || dynamic_cast<const PassStatement*>(s) || dynamic_cast<const BreakStatement*>(s) ||
        dynamic_cast<const ContinueStatement*>(s))
        return;
    if (auto block = dynamic_cast<const BlockStatement*>(s)) {
        mentionBlock(block, into);
    } else if (auto expression = dynamic_cast<const ExpressionStatement*>(s)) {
        // `X = f(...)`, no argument mentioning X
        auto assignment = dynamic_cast<const AssignmentExpression*>(expression->expression.get());
        auto call = assignment ? dynamic_cast<const CallExpression*>(assignment->value.get()) : nullptr;
        auto callee = call ? dynamic_cast<const VariableAccess*>(call->callee.get()) : nullptr;
        if (callee && (assignment->op.value == "=" || assignment->op.type == TokenType::ASSIGN)) {
            Mentions arguments;
            for (const ExprPtr& argument : call->arguments)
                mention(argument.get(), arguments);
            if (!arguments.names.count(assignment->name))
                into.storedCalls[callee->name].push_back(assignment->name);
        }
        mention(expression->expression.get(), into);
    } else if (auto declaration = dynamic_cast<const VarDeclaration*>(s)) {
        into.names.insert(declaration->name);
        mention(declaration->initializer.get(), into);
    } else if (auto print = dynamic_cast<const PrintStatement*>(s)) {
        for (const ExprPtr& argument : print->arguments)
            mention(argument.get(), into);
    } else if (auto branch = dynamic_cast<const IfStatement*>(s)) {
        mention(branch->condition.get(), into);
        mentionBlock(branch->thenBranch.get(), into);
        mention(branch->elseBranch.get(), into);
    } else if (auto loop = dynamic_cast<const WhileStatement*>(s)) {
        mention(loop->condition.get(), into);
        mentionBlock(loop->body.get(), into);
    } else if (auto loop = dynamic_cast<const ForStatement*>(s)) {
        into.names.insert(loop->variable.value);
        into.bound.insert(loop->variable.value);
        mention(loop->iterable.get(), into);
        mentionBlock(loop->body.get(), into);
    } else if (auto choice = dynamic_cast<const SwitchStatement*>(s)) {
        mention(choice->subject.get(), into);
        mentionBlock(choice->defaultBlock.get(), into);
        for (const CaseBlock& branch : choice->cases) {
            mention(branch.value.get(), into);
            mentionBlock(branch.body.get(), into);
        }
    } else if (auto attempt = dynamic_cast<const TryCatchStatement*>(s)) {
        into.catches = true;
        into.names.insert(attempt->errorName);
        mentionBlock(attempt->tryBlock.get(), into);
        mentionBlock(attempt->catchBlock.get(), into);
    } else if (auto wait = dynamic_cast<const WaitStatement*>(s)) {
        mention(wait->duration.get(), into);
    } else if (auto result = dynamic_cast<const ReturnStatement*>(s)) {
        mention(result->value.get(), into);
    } else if (auto function = dynamic_cast<const FunctionDefinitionStatement*>(s)) {
        into.names.insert(function->name.value);
        Mentions inner;
        for (const Param& param : function->params)
            inner.names.insert(param.name.value);
        for (const Param& param : function->params)
            inner.bound.insert(param.name.value);
        mentionBlock(function->body.get(), inner);
        mentionLater(inner, into);
    } else if (auto structure = dynamic_cast<const StructDefinitionStatement*>(s)) {
        // its methods run wherever an object's are called: code that may
        // run later, whose names are mentioned elsewhere
        for (const auto& field : structure->fields)
            mention(field.get(), into);
        for (const auto& method : structure->methods)
            mention(method.get(), into);
    } else {
        into.unknown = true;
    }
}

// Whether the statement is `X = <value>` with a value that does not
// mention X (X is then given a value before anything reads it).
const AssignmentExpression* freshAssignment(const Statement* statement) {
    auto expression = dynamic_cast<const ExpressionStatement*>(statement);
    auto assignment = expression ? dynamic_cast<const AssignmentExpression*>(expression->expression.get()) : nullptr;
    if (!assignment || !(assignment->op.value == "=" || assignment->op.type == TokenType::ASSIGN))
        return nullptr;
    Mentions value;
    mention(assignment->value.get(), value);
    return !value.unknown && !value.names.count(assignment->name) ? assignment : nullptr;
}

// The names statements give a value before anything reads them: the first
// of the statements that mentions the name assigns it a value that does
// not; or the first is a loop mentioning it only in its body, which gives
// it a value first in the same way, and no statement after the loop
// mentions it (each round gives it anew, and nothing reads it once the
// loop is done). Statements of code not read here end the walk.
std::set<std::string> givenFirst(const StmtList& statements) {
    std::set<std::string> given, seen;
    std::vector<Mentions> found(statements.size());
    size_t known = 0;
    for (; known < statements.size(); ++known) {
        mention(statements[known].get(), found[known]);
        if (found[known].unknown)
            break;
    }
    for (size_t i = 0; i < known; ++i) {
        const Statement* statement = statements[i].get();
        if (const AssignmentExpression* assignment = freshAssignment(statement)) {
            if (!seen.count(assignment->name))
                given.insert(assignment->name);
        } else if (auto loop = dynamic_cast<const ForStatement*>(statement); loop || dynamic_cast<const WhileStatement*>(statement)) {
            Mentions head;  // what the loop mentions outside its body
            const BlockStatement* body = nullptr;
            if (loop) {
                head.names.insert(loop->variable.value);
                mention(loop->iterable.get(), head);
                body = loop->body.get();
            } else {
                auto whileLoop = static_cast<const WhileStatement*>(statement);
                mention(whileLoop->condition.get(), head);
                body = whileLoop->body.get();
            }
            for (const std::string& name : body ? givenFirst(body->statements) : std::set<std::string>{}) {
                bool later = known < statements.size();  // code not read here may mention it
                for (size_t j = i + 1; j < known && !later; ++j)
                    later = found[j].names.count(name) > 0;
                if (!seen.count(name) && !head.names.count(name) && !later)
                    given.insert(name);
            }
        }
        seen.insert(found[i].names.begin(), found[i].names.end());
    }
    return given;
}

// A function or a method, as the temporaries are sought: the key its
// temporaries are found by, the name a call of it counts as (a method's
// call runs the method of its name of any structure), and its definition.
struct TemporaryUser {
    std::string key;
    std::string calledAs;
    const FunctionDefinitionStatement* definition;
};

// The key of a method's temporaries, which no function's name can be.
std::string methodTemporariesKey(const std::string& structure, const std::string& method) {
    return structure + "." + method;
}

}  // namespace

// The program variables that functions and methods use as their own
// temporaries: no other code mentions such a variable, and each function or
// method that does gives it a value before reading it, mentions it in no
// lambda or function written inside it (which may run after it returns),
// and runs none of them (itself included) before it returns. What the
// variable holds when one of them returns is then read by no code before
// one of them gives it a new value; so `திரும்பு <variable>` hands its
// value over instead of copying it.
void Generator::findFunctionTemporaries(const StmtList& statements,
                                        const std::vector<const FunctionDefinitionStatement*>& functions) {
    functionTemporaries.clear();
    givenFirstTemporaries.clear();
    if (programHasPages)
        return;
    std::vector<TemporaryUser> users;
    for (const FunctionDefinitionStatement* function : functions)
        users.push_back({function->name.value, function->name.value, function});
    std::set<const Statement*> userNodes(functions.begin(), functions.end());
    Mentions elsewhere;
    for (const StmtPtr& statement : statements) {
        auto structure = dynamic_cast<const StructDefinitionStatement*>(statement.get());
        if (!structure)
            continue;
        userNodes.insert(statement.get());
        for (const auto& field : structure->fields)
            mention(field.get(), elsewhere);  // its fields are given wherever an object is made
        for (const auto& method : structure->methods)
            users.push_back({methodTemporariesKey(structure->name.value, method->name.value),
                             methodCalls(method->name.value), method.get()});
    }
    // a parameter is a variable of its own, whatever its name
    std::map<const FunctionDefinitionStatement*, Mentions> byUser;
    for (const TemporaryUser& user : users) {
        Mentions& found = byUser[user.definition];
        mentionBlock(user.definition->body.get(), found);
        for (const Param& param : user.definition->params) {
            found.names.erase(param.name.value);
            found.later.erase(param.name.value);
            found.bound.insert(param.name.value);
        }
    }
    for (const StmtPtr& statement : statements)
        if (!userNodes.count(statement.get()))
            mention(statement.get(), elsewhere);
    // the users of each name; any whose code is not all read here might
    // mention every one
    if (elsewhere.unknown)
        return;
    std::map<std::string, std::vector<const TemporaryUser*>> mentionedBy;
    for (const TemporaryUser& user : users) {
        const Mentions& found = byUser[user.definition];
        if (found.unknown)
            return;
        for (const std::string& name : found.names)
            mentionedBy[name].push_back(&user);
    }
    std::map<const TemporaryUser*, std::set<std::string>> given;
    std::map<const TemporaryUser*, const FunctionEffects*> effectsOf;
    for (const TemporaryUser& user : users) {
        auto effects = functionEffects.find(user.calledAs);
        if (effects == functionEffects.end() || effects->second.anything || !user.definition->body)
            continue;
        effectsOf[&user] = &effects->second;
        given[&user] = givenFirst(user.definition->body->statements);
    }
    for (const auto& [variable, mentioning] : mentionedBy) {
        if (elsewhere.names.count(variable))
            continue;
        bool settled = true;
        std::set<std::string> calledAs;
        for (const TemporaryUser* user : mentioning) {
            settled = settled && effectsOf.count(user) && given[user].count(variable) &&
                      !byUser[user->definition].later.count(variable);
            calledAs.insert(user->calledAs);
        }
        // none of them runs one of them before it returns (a method may
        // also run as a function value: `h = o.m`, then `h()`)
        for (const TemporaryUser* user : mentioning)
            if (user->calledAs != user->key)
                calledAs.insert(VALUE_CALLS);
        for (size_t i = 0; settled && i < mentioning.size(); ++i)
            for (const std::string& callee : effectsOf[mentioning[i]]->calls)
                settled = settled && !calledAs.count(callee);
        if (settled)
            for (const TemporaryUser* user : mentioning) {
                functionTemporaries[user->key].insert(variable);
                givenFirstTemporaries[user->key].insert(variable);
            }
    }
    // A function whose every call is a statement `X = f(...)` storing into
    // the program variable X (the arguments not mentioning it) hands X's
    // value over when it returns X: X is given the value at once, so the
    // emptied variable is never read. X must be mentioned by no code that
    // may run later, and be no code's own parameter or loop variable.
    Mentions all = elsewhere;
    for (const auto& [definition, found] : byUser)
        mentionAlso(found, all);
    for (const FunctionDefinitionStatement* function : functions) {
        const Mentions& found = byUser[function];
        const std::vector<std::string>& stored = all.storedCalls[function->name.value];
        if (stored.empty() || all.uses[function->name.value] != static_cast<int>(stored.size()))
            continue;
        const std::string& variable = stored.front();
        if (std::all_of(stored.begin(), stored.end(), [&](const std::string& x) { return x == variable; }) &&
            found.names.count(variable) && !found.later.count(variable) && !all.bound.count(variable))
            functionTemporaries[function->name.value].insert(variable);
    }
}

// The key of the temporaries of the function or method being written.
std::string Generator::temporariesKey() const {
    return currentStruct.empty() ? currentFunction : methodTemporariesKey(currentStruct, currentFunction);
}

bool Generator::isFunctionTemporary(const std::string& name) const {
    if (currentFunction.empty() || localVars.count(name) || isCursor(name))
        return false;
    auto found = functionTemporaries.find(temporariesKey());
    return found != functionTemporaries.end() && found->second.count(name);
}

// Whether any statement of the program, at any depth, catches faults.
bool anyStatementCatches(const StmtList& statements) {
    Mentions found;
    for (const StmtPtr& statement : statements)
        mention(statement.get(), found);
    return found.catches;
}

// How many times the statements, at any depth (functions, methods and
// lambdas written in them included), read each variable; false when they
// hold code of a kind not read here, which may read any.
bool variableReads(const StmtList& statements, std::map<std::string, int>& reads) {
    Mentions found;
    for (const StmtPtr& statement : statements)
        mention(statement.get(), found);
    reads = found.uses;
    return !found.unknown;
}
