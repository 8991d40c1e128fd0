// Values taken out of their places instead of copied, where the statement
// that reads them lets the place go: parts of a variable a call is stored
// over, a parameter or temporary a function returns, the place a literal
// is stored over, a member a call is stored over. Each is told only where
// nothing can look at the emptied place before the statement ends.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "generator.h"

// The call `value` is of a program function whose parameters match its
// arguments, where a value may be taken out of its place for a call (no
// statement of the program catches faults, the program has no page); with
// what running it may change, or nullptr where that is not known.
const CallExpression* Generator::callForMoves(const Expression* value, const std::vector<Param>*& params,
                                             const FunctionEffects*& effects) const {
    auto call = dynamic_cast<const CallExpression*>(value);
    auto callee = call ? dynamic_cast<const VariableAccess*>(call->callee.get()) : nullptr;
    if (!callee || programCatches || programHasPages || localVars.count(callee->name) ||
        structNames.count(callee->name))
        return nullptr;
    auto signature = functionSignatures.find(callee->name);
    if (signature == functionSignatures.end() || signature->second.size() != call->arguments.size())
        return nullptr;
    auto found = functionEffects.find(callee->name);
    params = &signature->second;
    effects = found == functionEffects.end() || found->second.anything ? nullptr : &found->second;
    return call;
}

// The arguments of `value`, a call of a program function, that are
// elements of the variable the statement stores the call's value into, by
// keys written as numbers or texts, each its own (`hands = play(hands[0],
// hands[1])`): taken out of the old value, which the store lets go of,
// where nothing can look at the variable while the call runs (as for
// argumentStoredOver).
std::set<const Expression*> Generator::partsStoredOver(const std::string& name, const Expression* value) const {
    std::set<const Expression*> moved;
    const std::vector<Param>* params = nullptr;
    const FunctionEffects* effects = nullptr;
    const CallExpression* call = callForMoves(value, params, effects);
    if (!call || !effects || effects->writes.count(name) || effects->reads.count(name) || isMutableParameter(name) ||
        isCursor(name))
        return moved;
    const std::string& callee = static_cast<const VariableAccess*>(call->callee.get())->name;
    std::set<std::string> keys;
    for (size_t i = 0; i < call->arguments.size(); ++i) {
        const Expression* argument = call->arguments[i].get();
        auto index = dynamic_cast<const IndexExpression*>(argument);
        auto root = index ? dynamic_cast<const VariableAccess*>(index->object.get()) : nullptr;
        auto number = index ? dynamic_cast<const NumberLiteral*>(index->index.get()) : nullptr;
        auto text = index ? dynamic_cast<const StringLiteral*>(index->index.get()) : nullptr;
        std::string key = number ? "n" + number->value : text ? "t" + text->value : "";
        if (root && root->name == name && !key.empty() && keys.insert(key).second &&
            !(*params)[i].isMutable && !isReadOnlyParam(callee, i))
            moved.insert(argument);
        else if (!besidePlace(argument, name, nullptr))
            return {};
    }
    return moved;
}

// The argument of a program function's call returned at once (`திரும்பு
// f(n கழி 1, acc)`) that is a parameter the function being written holds as
// a value of its own, mentioned nowhere else in the call: the parameter goes
// with the return, so it is moved into the call instead of copied. Not
// where a statement of the program catches faults (a fault in the call
// could leave the parameter to code of the function that catches it).
const Expression* Generator::argumentReturnedWith(const Expression* value) const {
    const std::vector<Param>* params = nullptr;
    const FunctionEffects* effects = nullptr;
    const CallExpression* call = callForMoves(value, params, effects);
    if (!call)
        return nullptr;
    for (size_t i = 0; i < call->arguments.size(); ++i) {
        auto variable = dynamic_cast<const VariableAccess*>(call->arguments[i].get());
        if (variable && !(*params)[i].isMutable && isValueParameter(variable->name) &&
            mentionsOfName(call, variable->name) == 1)
            return variable;
    }
    return nullptr;
}

// The items of a list or map literal, in the written order; none for any
// other expression.
static std::vector<const Expression*> literalItems(const Expression* value) {
    std::vector<const Expression*> items;
    if (auto list = dynamic_cast<const ListLiteral*>(value))
        for (const ExprPtr& element : list->elements)
            items.push_back(element.get());
    else if (auto map = dynamic_cast<const MapLiteral*>(value))
        for (const auto& entry : map->entries)
            items.push_back(entry.second.get());
    return items;
}

// The items of a list or map literal a function returns (`திரும்பு [taken,
// rest]`) that are its own values: a parameter it holds as a value of its
// own, or a temporary no other code mentions, each mentioned once in the
// literal. What they hold goes with the return, so each is moved into the
// literal instead of copied. Not where a statement of the program catches
// faults (a fault in a later item could leave the emptied value to code
// that catches it).
std::set<const Expression*> Generator::itemsReturnedWith(const Expression* value) const {
    const std::vector<const Expression*> items = literalItems(value);
    std::set<const Expression*> moved;
    if (programCatches || programHasPages || currentFunction.empty())
        return moved;
    auto temporaries = givenFirstTemporaries.find(temporariesKey());
    for (const Expression* item : items) {
        auto variable = dynamic_cast<const VariableAccess*>(item);
        if (!variable || mentionsOfName(value, variable->name) != 1 || isCursor(variable->name))
            continue;
        bool own = isValueParameter(variable->name) ||
                   (!localVars.count(variable->name) && temporaries != givenFirstTemporaries.end() &&
                    temporaries->second.count(variable->name));
        if (own)
            moved.insert(item);
    }
    return moved;
}

// Whether the expression reads nothing but written values and variables
// other than `name`, and runs nothing: no call, member or element read.
static bool readsOnlyOtherVariables(const Expression* e, const std::string& name) {
    if (dynamic_cast<const BooleanLiteral*>(e))
        return true;
    std::vector<std::string> names;
    return keyVariables(e, names) && std::find(names.begin(), names.end(), name) == names.end();
}

// Whether the item is the place a statement stores into: the variable
// named (`member` empty), or that member of the object the variable holds
// (`தான்.head`).
static bool isStoredPlace(const Expression* item, const std::string& variable, const std::string& member) {
    if (member.empty()) {
        auto named = dynamic_cast<const VariableAccess*>(item);
        return named && named->name == variable;
    }
    auto get = dynamic_cast<const GetExpression*>(item);
    auto object = get ? dynamic_cast<const VariableAccess*>(get->object.get()) : nullptr;
    return object && object->name == variable && get->name.value == member;
}

// The item of a list or map literal that is the place the statement stores
// the literal into (`top = {"value": v, "next": top}`, `xs = [x, xs]`,
// `தான்.head = {"value": v, "next": தான்.head}`): its old value, which the
// store lets go of, is moved into the new one instead of copied. Every
// other item reads only other variables and written values, so nothing
// can look at the emptied place before the store, and no fault can stop
// the statement between the two.
const Expression* Generator::itemStoredOver(const std::string& variable, const std::string& member,
                                            const Expression* value) const {
    if (programCatches || programHasPages ||
        (member.empty() && (isMutableParameter(variable) || isCursor(variable))))
        return nullptr;
    const std::vector<const Expression*> items = literalItems(value);
    const Expression* moved = nullptr;
    for (const Expression* item : items) {
        if (!moved && isStoredPlace(item, variable, member))
            moved = item;
        else if (!readsOnlyOtherVariables(item, member.empty() ? variable : ""))
            return nullptr;
    }
    return moved;
}

// The argument of `value`, a call of a program function, that is the
// member the statement stores the call's value into (`தான்.items =
// with(தான்.items, v)`, the object in a variable): taken out of the object
// instead of copied, where nothing can look at the member while the call
// runs: the function (and what it calls) reads and changes no member and
// does not write the object's variable, and every other argument reads
// only variables and written values.
const Expression* Generator::memberStoredOver(const std::string& variable, const std::string& member,
                                              const Expression* value) const {
    const std::vector<Param>* params = nullptr;
    const FunctionEffects* effects = nullptr;
    const CallExpression* call = callForMoves(value, params, effects);
    if (!call || !effects || effects->members || effects->readsMembers || effects->writes.count(variable) ||
        isMutableParameter(variable))
        return nullptr;
    const std::string& callee = static_cast<const VariableAccess*>(call->callee.get())->name;
    const Expression* moved = nullptr;
    for (size_t i = 0; i < call->arguments.size(); ++i) {
        const Expression* argument = call->arguments[i].get();
        if (!moved && isStoredPlace(argument, variable, member) && !(*params)[i].isMutable &&
            !isReadOnlyParam(callee, i))
            moved = argument;
        else if (!readsOnlyOtherVariables(argument, ""))
            return nullptr;
    }
    return moved;
}

// Whether a member's new value is an element of its old one
// (`தான்.head = தான்.head["next"]`), by keys that read only variables and
// written values: the element is then moved out of the old value, which
// goes with the store.
bool Generator::isPartOfMember(const std::string& variable, const std::string& member, const Expression* value) const {
    auto index = dynamic_cast<const IndexExpression*>(value);
    if (!index || programCatches || programHasPages)
        return false;
    for (;;) {
        if (!readsOnlyOtherVariables(index->index.get(), ""))
            return false;
        auto inner = dynamic_cast<const IndexExpression*>(index->object.get());
        if (!inner)
            break;
        index = inner;
    }
    return isStoredPlace(index->object.get(), variable, member);
}
