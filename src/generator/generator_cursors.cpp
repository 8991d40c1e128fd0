// Cursors: a function's own variables that only read what they are given.
//
// A program variable that only one function uses, given a value before it
// is read (a function temporary), is a copy of what it is given: `node =
// tree` copies the whole tree, `row = grid[i]` the whole row. Where the
// function never changes the variable but by storing a whole value over it,
// and what it is given is a place nothing changes while the function runs
// (a parameter or a program variable the function and all it calls write in
// no way, an element of one, an element of what the variable already
// reads), the copy could not be told from the place itself: the variable is
// then a KovuraiCursor local to the function, pointed at the place. Any
// other value stored into it is its own, held in the cursor.
#include <functional>
#include <set>
#include <string>

#include "generator.h"

namespace {

bool isVariable(const Expression* e, const std::string& name) {
    auto variable = dynamic_cast<const VariableAccess*>(withoutGrouping(e));
    return variable && variable->name == name;
}

// Whether `test` holds for the expression or any part of it, at any depth;
// true for every kind of expression not known here.
bool anyPart(const Expression* e, const std::function<bool(const Expression*)>& test) {
    if (!e)
        return false;
    if (test(e))
        return true;
    auto any = [&](const ExprList& parts) {
        for (const ExprPtr& part : parts)
            if (anyPart(part.get(), test))
                return true;
        return false;
    };
    if (dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e) ||
        dynamic_cast<const StringLiteral*>(e) || dynamic_cast<const CharLiteral*>(e) ||
        dynamic_cast<const BooleanLiteral*>(e) || dynamic_cast<const VariableAccess*>(e))
        return false;
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return anyPart(grouping->inner.get(), test);
    if (auto unary = dynamic_cast<const UnaryExpression*>(e))
        return anyPart(unary->operand.get(), test);
    if (auto binary = dynamic_cast<const BinaryExpression*>(e))
        return anyPart(binary->left.get(), test) || anyPart(binary->right.get(), test);
    if (auto logical = dynamic_cast<const LogicalExpression*>(e))
        return anyPart(logical->left.get(), test) || anyPart(logical->right.get(), test);
    if (auto ternary = dynamic_cast<const TernaryExpression*>(e))
        return anyPart(ternary->condition.get(), test) || anyPart(ternary->thenExpr.get(), test) ||
               anyPart(ternary->elseExpr.get(), test);
    if (auto call = dynamic_cast<const CallExpression*>(e))
        return anyPart(call->callee.get(), test) || any(call->arguments);
    if (auto index = dynamic_cast<const IndexExpression*>(e))
        return anyPart(index->object.get(), test) || anyPart(index->index.get(), test);
    if (auto get = dynamic_cast<const GetExpression*>(e))
        return anyPart(get->object.get(), test);
    if (auto set = dynamic_cast<const SetMemberExpression*>(e))
        return anyPart(set->object.get(), test) || anyPart(set->value.get(), test);
    if (auto assignment = dynamic_cast<const AssignmentExpression*>(e))
        return anyPart(assignment->value.get(), test);
    if (auto list = dynamic_cast<const ListLiteral*>(e))
        return any(list->elements);
    if (auto map = dynamic_cast<const MapLiteral*>(e)) {
        for (const auto& entry : map->entries)
            if (anyPart(entry.second.get(), test))
                return true;
        return false;
    }
    return true;
}

bool mentions(const Expression* e, const std::string& name) { return mentionsOfName(e, name) > 0; }

// Whether the expression reads a member of the variable, calls a method of
// it (an append among them) or calls it as a function value.
bool usesAsObject(const Expression* e, const std::string& name) {
    return anyPart(e, [&](const Expression* part) {
        if (auto get = dynamic_cast<const GetExpression*>(part))
            return isVariable(get->object.get(), name);
        if (auto set = dynamic_cast<const SetMemberExpression*>(part))
            return isVariable(set->object.get(), name);
        if (auto call = dynamic_cast<const CallExpression*>(part))
            return isVariable(call->callee.get(), name);
        return false;
    });
}

// The variable an element read's chain starts from, or nullptr.
const VariableAccess* chainRoot(const Expression* e) {
    e = withoutGrouping(e);
    while (auto index = dynamic_cast<const IndexExpression*>(e))
        e = withoutGrouping(index->object.get());
    return dynamic_cast<const VariableAccess*>(e);
}

// Whether every key of an element read's chain is read without effects.
bool keysHaveNoEffects(const Generator& g, const Expression* e) {
    e = withoutGrouping(e);
    while (auto index = dynamic_cast<const IndexExpression*>(e)) {
        if (!g.hasNoEffects(index->index.get()))
            return false;
        e = withoutGrouping(index->object.get());
    }
    return true;
}

// The names the function binds for itself inside its body: loop variables,
// caught faults, functions written inside it.
void bindings(const Statement* s, std::set<std::string>& into) {
    auto block = [&](const BlockStatement* b) {
        if (b)
            for (const StmtPtr& statement : b->statements)
                bindings(statement.get(), into);
    };
    if (auto inner = dynamic_cast<const BlockStatement*>(s)) {
        block(inner);
    } else if (auto branch = dynamic_cast<const IfStatement*>(s)) {
        block(branch->thenBranch.get());
        bindings(branch->elseBranch.get(), into);
    } else if (auto loop = dynamic_cast<const WhileStatement*>(s)) {
        block(loop->body.get());
    } else if (auto loop = dynamic_cast<const ForStatement*>(s)) {
        into.insert(loop->variable.value);
        block(loop->body.get());
    } else if (auto choice = dynamic_cast<const SwitchStatement*>(s)) {
        block(choice->defaultBlock.get());
        for (const CaseBlock& branch : choice->cases)
            block(branch.body.get());
    } else if (auto attempt = dynamic_cast<const TryCatchStatement*>(s)) {
        into.insert(attempt->errorName);
        block(attempt->tryBlock.get());
        block(attempt->catchBlock.get());
    } else if (auto nested = dynamic_cast<const FunctionDefinitionStatement*>(s)) {
        into.insert(nested->name.value);
    }
}

// Whether one temporary of a function may be a cursor, and how each
// assignment to it is written.
struct CursorCheck {
    const Generator& g;
    const FunctionDefinitionStatement* function;
    const std::string& name;
    std::set<std::string> bound;
    std::map<const AssignmentExpression*, CursorStore> stores;
    bool ok = true;
    bool pointed = false;  // some assignment points it at a place

    // A place nothing changes while the function runs.
    bool isSteady(const std::string& variable) const {
        if (variable == name || variable == "தான்" || variable == "self" || bound.count(variable) ||
            g.functionSignatures.count(variable) || g.structNames.count(variable))
            return false;
        for (const Param& param : function->params)
            if (param.name.value == variable)
                return !param.isMutable && !g.bodyWrites(function->body.get(), variable);
        auto effects = g.functionEffects.find(function->name.value);
        return effects != g.functionEffects.end() && !effects->second.anything &&
               !effects->second.writes.count(variable) && !g.bodyWrites(function->body.get(), variable);
    }

    // assignment: name = value
    void store(const AssignmentExpression* assignment) {
        if (!(assignment->op.value == "=" || assignment->op.type == TokenType::ASSIGN)) {
            ok = false;
            return;
        }
        const Expression* value = withoutGrouping(assignment->value.get());
        if (g.mayWriteVariable(value, name) || usesAsObject(value, name)) {
            ok = false;
            return;
        }
        CursorStore kind = CursorStore::Own;
        if (auto variable = dynamic_cast<const VariableAccess*>(value)) {
            if (variable->name == name)
                kind = CursorStore::Same;
            else if (isSteady(variable->name))
                kind = CursorStore::Place;
        } else if (const VariableAccess* root = chainRoot(value)) {
            if ((root->name == name || isSteady(root->name)) && keysHaveNoEffects(g, value))
                kind = CursorStore::Element;
        }
        if (kind == CursorStore::Own && mentions(value, name)) {
            ok = false;  // a value worked out of the old one keeps its own forms
            return;
        }
        pointed = pointed || kind == CursorStore::Place || kind == CursorStore::Element;
        stores[assignment] = kind;
    }

    void expression(const Expression* e) {
        if (e && (g.mayWriteVariable(e, name) || usesAsObject(e, name)))
            ok = false;
    }

    void block(const BlockStatement* b) {
        if (b)
            for (const StmtPtr& statement : b->statements)
                visit(statement.get());
    }

    void visit(const Statement* s) {
        if (!ok || !s || dynamic_cast<const PassStatement*>(s) || dynamic_cast<const BreakStatement*>(s) ||
            dynamic_cast<const ContinueStatement*>(s))
            return;
        if (auto statement = dynamic_cast<const ExpressionStatement*>(s)) {
            auto assignment = dynamic_cast<const AssignmentExpression*>(statement->expression.get());
            if (assignment && assignment->name == name)
                store(assignment);
            else
                expression(statement->expression.get());
        } else if (auto inner = dynamic_cast<const BlockStatement*>(s)) {
            block(inner);
        } else if (auto print = dynamic_cast<const PrintStatement*>(s)) {
            for (const ExprPtr& argument : print->arguments)
                expression(argument.get());
        } else if (auto branch = dynamic_cast<const IfStatement*>(s)) {
            expression(branch->condition.get());
            block(branch->thenBranch.get());
            visit(branch->elseBranch.get());
        } else if (auto loop = dynamic_cast<const WhileStatement*>(s)) {
            expression(loop->condition.get());
            block(loop->body.get());
        } else if (auto loop = dynamic_cast<const ForStatement*>(s)) {
            ok = loop->variable.value != name;
            expression(loop->iterable.get());
            block(loop->body.get());
        } else if (auto choice = dynamic_cast<const SwitchStatement*>(s)) {
            expression(choice->subject.get());
            block(choice->defaultBlock.get());
            for (const CaseBlock& branch : choice->cases) {
                expression(branch.value.get());
                block(branch.body.get());
            }
        } else if (auto attempt = dynamic_cast<const TryCatchStatement*>(s)) {
            ok = attempt->errorName != name;
            block(attempt->tryBlock.get());
            block(attempt->catchBlock.get());
        } else if (auto wait = dynamic_cast<const WaitStatement*>(s)) {
            expression(wait->duration.get());
        } else if (auto result = dynamic_cast<const ReturnStatement*>(s)) {
            expression(result->value.get());
        } else if (auto nested = dynamic_cast<const FunctionDefinitionStatement*>(s)) {
            ok = nested->name.value != name;  // its body never mentions the temporary
        } else {
            ok = false;
        }
    }
};

}  // namespace

void Generator::findCursors(const FunctionDefinitionStatement* function) {
    activeCursors.clear();
    cursorStores.clear();
    auto temporaries = givenFirstTemporaries.find(function->name.value);
    if (temporaries == givenFirstTemporaries.end() || !function->body)
        return;
    std::set<std::string> bound;
    for (const StmtPtr& statement : function->body->statements)
        bindings(statement.get(), bound);
    for (const std::string& name : temporaries->second) {
        CursorCheck check{*this, function, name, bound, {}};
        check.block(function->body.get());
        if (!check.ok || !check.pointed)
            continue;
        activeCursors.insert(name);
        cursorStores.insert(check.stores.begin(), check.stores.end());
    }
}

bool Generator::isCursor(const std::string& name) const {
    return activeCursors.count(name) && !localVars.count(name);
}

std::string Generator::cursorName(const std::string& name) const { return "_kv_cur_" + localName(name); }

void Generator::writeCursorDeclarations() {
    for (const std::string& name : activeCursors) {
        indent();
        out << "KovuraiCursor " << cursorName(name) << ";\n";
    }
}

void Generator::writeCursorStore(const AssignmentExpression* assignment) {
    std::string cursor = cursorName(assignment->name);
    const Expression* value = withoutGrouping(assignment->value.get());
    auto kind = cursorStores.find(assignment);
    switch (kind == cursorStores.end() ? CursorStore::Own : kind->second) {
        case CursorStore::Same:
            out << "(void)0";
            break;
        case CursorStore::Place:
            out << "fn_cursor_at(" << cursor << ", " << variableText(static_cast<const VariableAccess*>(value)->name)
                << ")";
            break;
        case CursorStore::Element: {
            auto index = static_cast<const IndexExpression*>(value);
            out << "fn_cursor_element(" << cursor << ", " << viewText(index->object.get()) << ", "
                << keyText(index->index.get()) << ", \"" << fileLiteral() << "\", " << index->line << ")";
            break;
        }
        case CursorStore::Own:
            out << "fn_cursor_own(" << cursor << ", ";
            writeView(value);  // a read where it is held: the store copies it from there
            out << ")";
            break;
    }
}
