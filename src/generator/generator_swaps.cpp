// Swaps and last uses.
//
// Swaps: three statements that exchange two places through a variable,
//
//     t = P
//     P = Q
//     Q = t
//
// where P and Q are variables or elements of variables (a[i], g[r][c]) by
// keys that nothing in the three statements changes. Written as they
// stand, each statement copies a whole value (a record of a list being
// sorted, three times a swap); the two values are exchanged where they are
// held instead, and t is given its value (the old P, now in Q) only where
// some code may read it afterwards. Where either place is not held in a
// list or a map (a letter of a text) the three statements run as written,
// with every fault they report. A program that catches faults keeps the
// three statements: a fault caught between them leaves t as the first
// left it.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "builtin_table.h"
#include "generator.h"

const Expression* withoutGrouping(const Expression* e) {
    while (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        e = grouping->inner.get();
    return e;
}

// How many times the expression mentions the name as a variable, at any
// depth (an assignment's name among them); a great many for a kind of
// expression not read here, which may mention anything.
int mentionsOfName(const Expression* e, const std::string& name) {
    if (!e)
        return 0;
    int count = 0;
    if (auto variable = dynamic_cast<const VariableAccess*>(e))
        return variable->name == name ? 1 : 0;
    if (auto assignment = dynamic_cast<const AssignmentExpression*>(e))
        return (assignment->name == name ? 1 : 0) + mentionsOfName(assignment->value.get(), name);
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e))
        return mentionsOfName(grouping->inner.get(), name);
    if (auto unary = dynamic_cast<const UnaryExpression*>(e))
        return mentionsOfName(unary->operand.get(), name);
    if (auto binary = dynamic_cast<const BinaryExpression*>(e))
        return mentionsOfName(binary->left.get(), name) + mentionsOfName(binary->right.get(), name);
    if (auto logical = dynamic_cast<const LogicalExpression*>(e))
        return mentionsOfName(logical->left.get(), name) + mentionsOfName(logical->right.get(), name);
    if (auto ternary = dynamic_cast<const TernaryExpression*>(e))
        return mentionsOfName(ternary->condition.get(), name) + mentionsOfName(ternary->thenExpr.get(), name) +
               mentionsOfName(ternary->elseExpr.get(), name);
    if (auto call = dynamic_cast<const CallExpression*>(e)) {
        count = mentionsOfName(call->callee.get(), name);
        for (const ExprPtr& argument : call->arguments)
            count += mentionsOfName(argument.get(), name);
        return count;
    }
    if (auto index = dynamic_cast<const IndexExpression*>(e))
        return mentionsOfName(index->object.get(), name) + mentionsOfName(index->index.get(), name);
    if (auto get = dynamic_cast<const GetExpression*>(e))
        return mentionsOfName(get->object.get(), name);
    if (auto set = dynamic_cast<const SetMemberExpression*>(e))
        return mentionsOfName(set->object.get(), name) + mentionsOfName(set->value.get(), name);
    if (auto list = dynamic_cast<const ListLiteral*>(e)) {
        for (const ExprPtr& element : list->elements)
            count += mentionsOfName(element.get(), name);
        return count;
    }
    if (auto map = dynamic_cast<const MapLiteral*>(e)) {
        for (const auto& entry : map->entries)
            count += mentionsOfName(entry.second.get(), name);
        return count;
    }
    if (dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e) ||
        dynamic_cast<const StringLiteral*>(e) || dynamic_cast<const CharLiteral*>(e) ||
        dynamic_cast<const BooleanLiteral*>(e))
        return 0;
    return 1000;  // a kind not read here: it may mention anything
}


namespace {

// Whether two expressions are written alike: the same literals, names and
// operators over parts written alike.
bool sameExpression(const Expression* a, const Expression* b) {
    a = withoutGrouping(a);
    b = withoutGrouping(b);
    if (!a || !b)
        return a == b;
    if (auto x = dynamic_cast<const NumberLiteral*>(a)) {
        auto y = dynamic_cast<const NumberLiteral*>(b);
        return y && x->value == y->value;
    }
    if (auto x = dynamic_cast<const StringLiteral*>(a)) {
        auto y = dynamic_cast<const StringLiteral*>(b);
        return y && x->value == y->value;
    }
    if (auto x = dynamic_cast<const VariableAccess*>(a)) {
        auto y = dynamic_cast<const VariableAccess*>(b);
        return y && x->name == y->name;
    }
    if (auto x = dynamic_cast<const BinaryExpression*>(a)) {
        auto y = dynamic_cast<const BinaryExpression*>(b);
        return y && x->op.value == y->op.value && sameExpression(x->left.get(), y->left.get()) &&
               sameExpression(x->right.get(), y->right.get());
    }
    if (auto x = dynamic_cast<const IndexExpression*>(a)) {
        auto y = dynamic_cast<const IndexExpression*>(b);
        return y && sameExpression(x->object.get(), y->object.get()) && sameExpression(x->index.get(), y->index.get());
    }
    if (auto x = dynamic_cast<const GetExpression*>(a)) {
        auto y = dynamic_cast<const GetExpression*>(b);
        return y && x->name.value == y->name.value && sameExpression(x->object.get(), y->object.get());
    }
    return false;
}

bool mentionsAny(const Expression* e, const std::set<std::string>& names) {
    e = withoutGrouping(e);
    if (auto variable = dynamic_cast<const VariableAccess*>(e))
        return names.count(variable->name) > 0;
    if (auto binary = dynamic_cast<const BinaryExpression*>(e))
        return mentionsAny(binary->left.get(), names) || mentionsAny(binary->right.get(), names);
    if (auto unary = dynamic_cast<const UnaryExpression*>(e))
        return mentionsAny(unary->operand.get(), names);
    if (auto index = dynamic_cast<const IndexExpression*>(e))
        return mentionsAny(index->object.get(), names) || mentionsAny(index->index.get(), names);
    return !dynamic_cast<const NumberLiteral*>(e) && !dynamic_cast<const StringLiteral*>(e);
}

// A store of one statement: the place it writes and the value it stores.
struct Store {
    const Expression* place = nullptr;  // a VariableAccess, or an IndexExpression
    const Expression* value = nullptr;
    VariableAccess named{""};  // the place of an assignment
};

// `x = v` or `a[k] = v` as a statement.
bool storeOf(const Statement* s, Store& store) {
    auto statement = dynamic_cast<const ExpressionStatement*>(s);
    if (!statement)
        return false;
    const Expression* e = statement->expression.get();
    if (auto assignment = dynamic_cast<const AssignmentExpression*>(e)) {
        if (!(assignment->op.value == "=" || assignment->op.type == TokenType::ASSIGN))
            return false;
        store.named.name = assignment->name;
        store.place = &store.named;
        store.value = withoutGrouping(assignment->value.get());
        return true;
    }
    auto call = dynamic_cast<const CallExpression*>(e);
    auto callee = call ? dynamic_cast<const VariableAccess*>(call->callee.get()) : nullptr;
    if (!callee || callee->name != builtin::SET_ELEMENT || call->arguments.size() != 3)
        return false;
    store.place = nullptr;
    store.value = withoutGrouping(call->arguments[2].get());
    return true;
}

// The element write's place, written as the element read it stores to.
bool sameElementPlace(const Statement* s, const Expression* read) {
    auto call = static_cast<const CallExpression*>(static_cast<const ExpressionStatement*>(s)->expression.get());
    auto index = dynamic_cast<const IndexExpression*>(withoutGrouping(read));
    return index && sameExpression(call->arguments[0].get(), index->object.get()) &&
           sameExpression(call->arguments[1].get(), index->index.get());
}

bool writes(const Statement* s, const Store& store, const Expression* place) {
    if (store.place)
        return sameExpression(store.place, place);
    return sameElementPlace(s, place);
}

// The variable a place is, or lies in, and how deep: 0 for the variable,
// or for the member `member` of the variable's object where the place lies
// in one (`o.m[i]`: o, the member m, 1).
const VariableAccess* placeRoot(const Expression* place, int& depth, const GetExpression*& member) {
    depth = 0;
    member = nullptr;
    place = withoutGrouping(place);
    while (auto index = dynamic_cast<const IndexExpression*>(place)) {
        ++depth;
        place = withoutGrouping(index->object.get());
    }
    if (auto get = dynamic_cast<const GetExpression*>(place)) {
        member = get;
        place = withoutGrouping(get->object.get());
    }
    return dynamic_cast<const VariableAccess*>(place);
}

// Whether every key of a place is read without effects and mentions none
// of the names.
bool steadyKeys(const Generator& g, const Expression* place, const std::set<std::string>& names) {
    place = withoutGrouping(place);
    while (auto index = dynamic_cast<const IndexExpression*>(place)) {
        if (!g.hasNoEffects(index->index.get()) || mentionsAny(index->index.get(), names))
            return false;
        place = withoutGrouping(index->object.get());
    }
    return true;
}

// The number of mentions of a name in a statement, at any depth.
int mentionsOf(const Statement* s, const std::string& name);

int mentionsInBlock(const BlockStatement* block, const std::string& name) {
    int count = 0;
    if (block)
        for (const StmtPtr& statement : block->statements)
            count += mentionsOf(statement.get(), name);
    return count;
}

int mentionsOf(const Statement* s, const std::string& name) {
    if (!s || dynamic_cast<const PassStatement*>(s) || dynamic_cast<const BreakStatement*>(s) ||
        dynamic_cast<const ContinueStatement*>(s))
        return 0;
    if (auto block = dynamic_cast<const BlockStatement*>(s))
        return mentionsInBlock(block, name);
    if (auto statement = dynamic_cast<const ExpressionStatement*>(s))
        return mentionsOfName(statement->expression.get(), name);
    if (auto print = dynamic_cast<const PrintStatement*>(s)) {
        int count = 0;
        for (const ExprPtr& argument : print->arguments)
            count += mentionsOfName(argument.get(), name);
        return count;
    }
    if (auto branch = dynamic_cast<const IfStatement*>(s))
        return mentionsOfName(branch->condition.get(), name) + mentionsInBlock(branch->thenBranch.get(), name) +
               mentionsOf(branch->elseBranch.get(), name);
    if (auto loop = dynamic_cast<const WhileStatement*>(s))
        return mentionsOfName(loop->condition.get(), name) + mentionsInBlock(loop->body.get(), name);
    if (auto loop = dynamic_cast<const ForStatement*>(s))
        return (loop->variable.value == name ? 1 : 0) + mentionsOfName(loop->iterable.get(), name) +
               mentionsInBlock(loop->body.get(), name);
    if (auto choice = dynamic_cast<const SwitchStatement*>(s)) {
        int count = mentionsOfName(choice->subject.get(), name) + mentionsInBlock(choice->defaultBlock.get(), name);
        for (const CaseBlock& branch : choice->cases)
            count += mentionsOfName(branch.value.get(), name) + mentionsInBlock(branch.body.get(), name);
        return count;
    }
    if (auto attempt = dynamic_cast<const TryCatchStatement*>(s))
        return (attempt->errorName == name ? 1 : 0) + mentionsInBlock(attempt->tryBlock.get(), name) +
               mentionsInBlock(attempt->catchBlock.get(), name);
    if (auto result = dynamic_cast<const ReturnStatement*>(s))
        return mentionsOfName(result->value.get(), name);
    if (auto wait = dynamic_cast<const WaitStatement*>(s))
        return mentionsOfName(wait->duration.get(), name);
    return 1000;
}

// Whether the statement stores (`x = v`, `a[k] = v`) a value read without
// effects at a place found without effects.
bool storesWithoutEffects(const Generator& g, const Statement* s) {
    Store store;
    if (!storeOf(s, store) || !g.hasNoEffects(store.value))
        return false;
    if (store.place)
        return true;
    auto call = static_cast<const CallExpression*>(static_cast<const ExpressionStatement*>(s)->expression.get());
    return g.hasNoEffects(call->arguments[0].get()) && g.hasNoEffects(call->arguments[1].get());
}

// The variable a swap through it reads in its last statement, when the
// three statements from `at` are `t = P`, a store that mentions no t and
// `Q = t`, each read without effects; empty otherwise.
std::string swapRead(const Generator& g, const StmtList& statements, size_t at) {
    if (at + 2 >= statements.size())
        return "";
    Store held, back;
    const Statement* first = statements[at].get();
    const Statement* third = statements[at + 2].get();
    if (!storeOf(first, held) || !held.place || !storeOf(third, back))
        return "";
    const std::string name = held.named.name;
    auto read = dynamic_cast<const VariableAccess*>(back.value);
    if (!read || read->name != name || mentionsOf(statements[at + 1].get(), name) != 0)
        return "";
    for (size_t i = at; i <= at + 2; ++i)
        if (!storesWithoutEffects(g, statements[i].get()))
            return "";
    return name;
}

// Counts the reads of each variable by the last statement of a swap through
// it, in the statements at any depth (the bodies of functions and methods).
void countSwapReads(const Generator& g, const StmtList& statements, std::map<std::string, int>& reads);

void countSwapReadsIn(const Generator& g, const Statement* s, std::map<std::string, int>& reads) {
    if (auto block = dynamic_cast<const BlockStatement*>(s)) {
        countSwapReads(g, block->statements, reads);
    } else if (auto branch = dynamic_cast<const IfStatement*>(s)) {
        countSwapReadsIn(g, branch->thenBranch.get(), reads);
        countSwapReadsIn(g, branch->elseBranch.get(), reads);
    } else if (auto loop = dynamic_cast<const WhileStatement*>(s)) {
        countSwapReadsIn(g, loop->body.get(), reads);
    } else if (auto loop = dynamic_cast<const ForStatement*>(s)) {
        countSwapReadsIn(g, loop->body.get(), reads);
    } else if (auto choice = dynamic_cast<const SwitchStatement*>(s)) {
        countSwapReadsIn(g, choice->defaultBlock.get(), reads);
        for (const CaseBlock& branch : choice->cases)
            countSwapReadsIn(g, branch.body.get(), reads);
    } else if (auto attempt = dynamic_cast<const TryCatchStatement*>(s)) {
        countSwapReadsIn(g, attempt->tryBlock.get(), reads);
        countSwapReadsIn(g, attempt->catchBlock.get(), reads);
    } else if (auto function = dynamic_cast<const FunctionDefinitionStatement*>(s)) {
        countSwapReadsIn(g, function->body.get(), reads);
    } else if (auto structure = dynamic_cast<const StructDefinitionStatement*>(s)) {
        for (const auto& method : structure->methods)
            countSwapReadsIn(g, method.get(), reads);
    }
}

void countSwapReads(const Generator& g, const StmtList& statements, std::map<std::string, int>& reads) {
    for (size_t at = 0; at < statements.size(); ++at) {
        const std::string name = swapRead(g, statements, at);
        if (!name.empty())
            ++reads[name];
        countSwapReadsIn(g, statements[at].get(), reads);
    }
}

}  // namespace

// Finds the variables that only swaps read: every read of one in the
// program is the last statement of a swap through it, which reads what the
// swap's first statement stored, nothing run between the two.
void Generator::findSwapOnlyNames(const StmtList& statements) {
    swapOnlyNames.clear();
    std::map<std::string, int> reads, swapReads;
    if (!variableReads(statements, reads))
        return;
    countSwapReads(*this, statements, swapReads);
    for (const auto& [name, count] : swapReads)
        if (reads[name] == count)
            swapOnlyNames.insert(name);
}

// Whether the name is a parameter of the function being written that it
// holds as a value of its own (not மாற்று, not only read).
bool Generator::isValueParameter(const std::string& name) const {
    if (!currentDefinition || !currentStruct.empty())
        return false;
    const std::vector<Param>& params = currentDefinition->params;
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name.value == name)
            return !params[i].isMutable && !isReadOnlyParam(currentDefinition->name.value, i);
    return false;
}

// Whether the variable held only for a swap is read by no code afterwards:
// one that only swaps read, or a temporary of the function being written
// that the function mentions nowhere but in the swap's first and last
// statements.
bool Generator::heldOnlyForSwap(const std::string& name) const {
    if (swapOnlyNames.count(name))
        return true;
    return currentDefinition && isFunctionTemporary(name) &&
           mentionsInBlock(currentDefinition->body.get(), name) == 2;
}

bool Generator::writeSwap(const StmtList& statements, size_t at) {
    if (at + 2 >= statements.size() || programHasPages || programCatches)
        return false;
    const Statement* first = statements[at].get();
    const Statement* second = statements[at + 1].get();
    const Statement* third = statements[at + 2].get();
    Store held, over, back;
    if (!storeOf(first, held) || !held.place || !storeOf(second, over) || !storeOf(third, back))
        return false;
    const std::string& name = static_cast<const VariableAccess*>(held.place)->name;
    const Expression* p = held.value;  // t = P
    const Expression* q = over.value;  // P = Q
    auto backValue = dynamic_cast<const VariableAccess*>(back.value);
    if (!writes(second, over, p) || !writes(third, back, q) || !backValue || backValue->name != name ||
        isCursor(name) || (localVars.count(name) && !holdsDynamicValue(name)))
        return false;
    int depthP = 0, depthQ = 0;
    const GetExpression* memberP = nullptr;
    const GetExpression* memberQ = nullptr;
    const VariableAccess* rootP = placeRoot(p, depthP, memberP);
    const VariableAccess* rootQ = placeRoot(q, depthQ, memberQ);
    if (!rootP || !rootQ || rootP->name == name || rootQ->name == name || isCursor(rootP->name) ||
        isCursor(rootQ->name) || (rootP->name == rootQ->name && depthP != depthQ))
        return false;
    if (memberP || memberQ) {
        // elements of one member of one object's variable, as deep (another
        // name may hold the object, so two objects' members could be one)
        if (!memberP || !memberQ || rootP->name != rootQ->name || memberP->name.value != memberQ->name.value ||
            depthP == 0 || inferExpressionType(rootP) != VarType::OBJECT)
            return false;
    } else {
        // the places are variables of their own that hold values (not a
        // loop's item or counter, not a parameter only read, which the
        // caller holds)
        for (const VariableAccess* root : {rootP, rootQ})
            if (root->name == "தான்" || root->name == "self" ||
                (localVars.count(root->name) && !isValueParameter(root->name)))
                return false;
    }
    std::set<std::string> names = {name, rootP->name, rootQ->name};
    if (!steadyKeys(*this, p, names) || !steadyKeys(*this, q, names))
        return false;
    // each place found as the elements it lies in are read, in the written
    // order (their faults first); none where a level is not held in a list
    // or a map
    std::function<std::string(const Expression*)> heldText = [&](const Expression* place) -> std::string {
        place = withoutGrouping(place);
        if (auto index = dynamic_cast<const IndexExpression*>(place))
            return "fn_swap_place(" + heldText(index->object.get()) + ", " + keyText(index->index.get()) + ", \"" +
                   fileLiteral() + "\", " + std::to_string(index->line) + ")";
        if (dynamic_cast<const GetExpression*>(place))
            return "&" + viewText(place);
        return "&" + expressionText(place);
    };
    indent();
    out << "{\n";
    ++indentLevel;
    indent();
    out << "const std::any* _kv_swap_a = " << heldText(p) << ";\n";
    indent();
    out << "const std::any* _kv_swap_b = " << heldText(q) << ";\n";
    indent();
    out << "if (fn_swap_held(_kv_swap_a, _kv_swap_b)) {\n";
    if (!heldOnlyForSwap(name)) {
        ++indentLevel;
        indent();
        out << "fn_place(" << variableText(name) << ") = *_kv_swap_b;\n";
        --indentLevel;
    }
    indent();
    out << "} else {\n";
    ++indentLevel;
    for (const Statement* statement : {first, second, third})
        visitStatement(statement);
    --indentLevel;
    indent();
    out << "}\n";
    --indentLevel;
    indent();
    out << "}\n";
    return true;
}

// ---------------------------------------------------------------- last uses

namespace {

// The variable given to a statement that only appends it to a list
// (`L.சேர்(t)`), or only stores it (`x = t`, `o.m = t`, `a[i] = t`) when
// its value was made afresh as a list or a map (`t = []`, then filled);
// nullptr for any other statement. A store of any other value keeps its
// copy: a number or a record copied over one of its kind goes into the
// target's room, which a move would let go of (and the variable, given its
// next value, would make again); a list or map made afresh is made again
// either way, and its move saves copying every element.
const Expression* storedValue(const Statement* s, const std::string& name, bool appendIsAMethod, bool madeAfresh,
                              bool madeByCall) {
    auto statement = dynamic_cast<const ExpressionStatement*>(s);
    if (!statement)
        return nullptr;
    const Expression* done = statement->expression.get();
    const Expression* value = nullptr;
    if (auto call = dynamic_cast<const CallExpression*>(done)) {
        auto member = dynamic_cast<const GetExpression*>(call->callee.get());
        auto named = dynamic_cast<const VariableAccess*>(call->callee.get());
        if (member && member->name.value == "சேர்" && call->arguments.size() == 1 && !appendIsAMethod)
            value = call->arguments[0].get();
        else if (named && named->name == builtin::SET_ELEMENT && call->arguments.size() == 3 && madeAfresh)
            value = call->arguments[2].get();
    } else if (auto member = dynamic_cast<const SetMemberExpression*>(done); member && madeAfresh) {
        value = member->value.get();
    } else if (auto assignment = dynamic_cast<const AssignmentExpression*>(done)) {
        const bool plain = assignment->op.value == "=" || assignment->op.type == TokenType::ASSIGN;
        // an element of a value made afresh or by a call, given to another
        // variable (`a = pair[1]`): moved out of the value nothing reads again
        auto index = plain ? dynamic_cast<const IndexExpression*>(assignment->value.get()) : nullptr;
        auto root = index ? dynamic_cast<const VariableAccess*>(index->object.get()) : nullptr;
        if (root && root->name == name && (madeAfresh || madeByCall) && assignment->name != name)
            return index;
        if (plain && madeAfresh)
            value = assignment->value.get();
    }
    auto variable = dynamic_cast<const VariableAccess*>(value);
    return variable && variable->name == name ? variable : nullptr;
}

// In the statements, which mention the name somewhere: the block whose
// statements hold every mention (a loop or branch mentioning it only in
// one of its bodies is looked into), the first of them giving it a value
// that does not mention it; then the last one's mention, when it is the
// value a store takes and the only mention there.
const Expression* lastStore(const StmtList& statements, const std::string& name, bool appendIsAMethod) {
    std::vector<size_t> mentioning;
    for (size_t i = 0; i < statements.size(); ++i)
        if (mentionsOf(statements[i].get(), name) > 0)
            mentioning.push_back(i);
    if (mentioning.empty())
        return nullptr;
    if (mentioning.size() == 1) {
        const Statement* only = statements[mentioning[0]].get();
        if (auto loop = dynamic_cast<const ForStatement*>(only)) {
            if (loop->variable.value != name && mentionsOfName(loop->iterable.get(), name) == 0 && loop->body)
                return lastStore(loop->body->statements, name, appendIsAMethod);
            return nullptr;
        }
        if (auto loop = dynamic_cast<const WhileStatement*>(only))
            return mentionsOfName(loop->condition.get(), name) == 0 && loop->body
                       ? lastStore(loop->body->statements, name, appendIsAMethod)
                       : nullptr;
        return nullptr;
    }
    auto first = dynamic_cast<const ExpressionStatement*>(statements[mentioning.front()].get());
    auto given = first ? dynamic_cast<const AssignmentExpression*>(first->expression.get()) : nullptr;
    if (!given || given->name != name || !(given->op.value == "=" || given->op.type == TokenType::ASSIGN) ||
        mentionsOfName(given->value.get(), name) != 0)
        return nullptr;
    const Expression* made = withoutGrouping(given->value.get());
    bool madeAfresh = dynamic_cast<const ListLiteral*>(made) || dynamic_cast<const MapLiteral*>(made);
    bool madeByCall = dynamic_cast<const CallExpression*>(made) != nullptr;
    const Statement* last = statements[mentioning.back()].get();
    return mentionsOf(last, name) == 1 ? storedValue(last, name, appendIsAMethod, madeAfresh, madeByCall) : nullptr;
}

}  // namespace

// The last use of each temporary of the function that no other code
// mentions, where that use appends it to a list: its value is then moved,
// not copied (nothing reads the variable before it is given a value again).
void Generator::findLastUses(const FunctionDefinitionStatement* function) {
    lastUses.clear();
    auto temporaries = givenFirstTemporaries.find(temporariesKey());
    if (temporaries == givenFirstTemporaries.end() || !function->body || programHasPages)
        return;
    bool appendIsAMethod = false;  // `o.சேர்(x)` calls it where o holds an object
    for (const auto& [name, structure] : structs)
        for (const auto& method : structure->methods)
            appendIsAMethod |= method->name.value == "சேர்";
    for (const std::string& name : temporaries->second)
        if (!activeCursors.count(name))
            if (const Expression* use = lastStore(function->body->statements, name, appendIsAMethod))
                lastUses.insert(use);
}
