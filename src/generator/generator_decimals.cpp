// Decimals the whole program hints at. The kinds inferred while a program
// is written follow the stores written before each place, and a function
// or method is written before the top level that calls it: a member, a
// parameter, an element by a written key or a function's result has no
// kind there. So before anything is written, the program is read once for
// every store into each of those places, and into each variable: a place
// some of whose stores are decimals (a decimal written as it is, arithmetic
// over one, a read of another such place) and none a value of another
// kind known (a whole number or a text written as it is, a list, ...) is
// taken to hold decimals. Arithmetic and comparisons over such a place are
// then written in their decimals-first forms. The hint only picks a form:
// each form tells the kinds again where it runs, so a wrong one costs
// time and never changes a result.
#include "generator.h"

#include "builtin_table.h"

namespace {

// What the stores into a place have been seen to be.
struct StoreTally {
    bool decimal = false;
    bool other = false;
};

// The kind an expression is seen to give: a decimal, a value of another
// kind known, or not told.
enum class SeenKind { Decimal, Other, Untold };

bool isArithmetic(const std::string& word) {
    return word == "கூட்டு" || word == "கழி" || word == "பெருக்கு" || word == "வகு" || word == "மீதி";
}

bool isSelfName(const std::string& name) { return name == "தான்" || name == "self"; }

// The kind an expression gives, as the places the hints name tell it:
// arithmetic with a decimal side is a decimal, two sides of other kinds
// known give another kind, anything not read here is untold.
SeenKind kindOfDecimals(const DecimalHints& hints, const Generator& g, const Expression* e) {
    if (!e) return SeenKind::Untold;
    if (dynamic_cast<const DoubleLiteral*>(e)) return SeenKind::Decimal;
    if (dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const StringLiteral*>(e) ||
        dynamic_cast<const CharLiteral*>(e) || dynamic_cast<const BooleanLiteral*>(e) ||
        dynamic_cast<const ListLiteral*>(e) || dynamic_cast<const MapLiteral*>(e) ||
        dynamic_cast<const LambdaExpression*>(e))
        return SeenKind::Other;
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e)) return kindOfDecimals(hints, g, grouping->inner.get());
    if (auto unary = dynamic_cast<const UnaryExpression*>(e))
        return unary->op.type == TokenType::UNARY_MINUS || unary->op.type == TokenType::UNARY_PLUS
                   ? kindOfDecimals(hints, g, unary->operand.get())
                   : SeenKind::Untold;
    if (auto binary = dynamic_cast<const BinaryExpression*>(e)) {
        if (!isArithmetic(binary->op.value)) return SeenKind::Untold;
        SeenKind left = kindOfDecimals(hints, g, binary->left.get());
        SeenKind right = kindOfDecimals(hints, g, binary->right.get());
        if (dynamic_cast<const StringLiteral*>(binary->left.get()) || dynamic_cast<const StringLiteral*>(binary->right.get()))
            return SeenKind::Other;
        if (left == SeenKind::Decimal || right == SeenKind::Decimal) return SeenKind::Decimal;
        return left == SeenKind::Other && right == SeenKind::Other ? SeenKind::Other : SeenKind::Untold;
    }
    if (auto ternary = dynamic_cast<const TernaryExpression*>(e)) return kindOfDecimals(hints, g, ternary->thenExpr.get());
    if (auto variable = dynamic_cast<const VariableAccess*>(e))
        return hints.variables.count(variable->name) ? SeenKind::Decimal : SeenKind::Untold;
    if (auto get = dynamic_cast<const GetExpression*>(e))
        return hints.members.count(get->name.value) ? SeenKind::Decimal : SeenKind::Untold;
    if (auto index = dynamic_cast<const IndexExpression*>(e)) {
        auto key = dynamic_cast<const StringLiteral*>(index->index.get());
        return key && hints.keys.count(key->value) ? SeenKind::Decimal : SeenKind::Untold;
    }
    if (auto call = dynamic_cast<const CallExpression*>(e)) {
        if (auto member = dynamic_cast<const GetExpression*>(call->callee.get()))
            return hints.results.count(methodCalls(member->name.value)) ? SeenKind::Decimal : SeenKind::Untold;
        auto callee = dynamic_cast<const VariableAccess*>(call->callee.get());
        if (!callee) return SeenKind::Untold;
        if (g.functionSignatures.count(callee->name))
            return hints.results.count(callee->name) ? SeenKind::Decimal : SeenKind::Untold;
        const Builtin* builtin = findBuiltin(callee->name);
        if (!builtin || g.structs.count(callee->name)) return SeenKind::Untold;
        if (builtin->typeRule == BuiltinType::OfFirstArgument)
            return call->arguments.empty() ? SeenKind::Untold : kindOfDecimals(hints, g, call->arguments[0].get());
        return builtin->type == VarType::DOUBLE ? SeenKind::Decimal : SeenKind::Untold;
    }
    return SeenKind::Untold;
}

// The places of one kind a program stores into, by name, as the reading
// tallies them.
using Tallies = std::map<std::string, StoreTally>;

// The names of the places whose stores say they hold decimals.
std::set<std::string> decimalPlaces(const Tallies& tallies) {
    std::set<std::string> names;
    for (const auto& [name, tally] : tallies)
        if (tally.decimal && !tally.other) names.insert(name);
    return names;
}

// One reading of the whole program: every store it meets tallied by the
// kind it is seen to give, with the places found to hold decimals so far.
class DecimalReading {
public:
    DecimalReading(const Generator& g, const DecimalHints& known) : g_(g), known_(known) {}

    void readStatements(const StmtList& statements) {
        for (const StmtPtr& statement : statements) readStatement(statement.get());
    }

    DecimalHints found() const {
        return {decimalPlaces(variables_), decimalPlaces(members_), decimalPlaces(keys_), decimalPlaces(results_)};
    }

private:
    const Generator& g_;
    const DecimalHints& known_;
    Tallies variables_, members_, keys_, results_;
    std::string function_;  // whose results a return statement gives, as results are named

    void store(Tallies& tallies, const std::string& name, const Expression* value) {
        SeenKind kind = kindOfDecimals(known_, g_, value);
        if (kind == SeenKind::Decimal) tallies[name].decimal = true;
        if (kind == SeenKind::Other) tallies[name].other = true;
    }

    // The arguments of a call given to a function's parameters (a method's
    // object apart), each a store into the parameter's name.
    void storeArguments(const std::vector<Param>& params, const ExprList& arguments, bool method) {
        size_t first = method && !params.empty() && isSelfName(params[0].name.value) ? 1 : 0;
        for (size_t i = 0; i < arguments.size() && first + i < params.size(); ++i)
            store(variables_, params[first + i].name.value, arguments[i].get());
    }

    void storeMethodArguments(const std::string& method, const ExprList& arguments) {
        for (const auto& [name, structure] : g_.structs) {
            if (!structure) continue;
            for (const auto& each : structure->methods)
                if (each->name.value == method) storeArguments(each->params, arguments, true);
        }
    }

    void readCall(const CallExpression* call) {
        if (auto callee = dynamic_cast<const VariableAccess*>(call->callee.get())) {
            auto signature = g_.functionSignatures.find(callee->name);
            if (signature != g_.functionSignatures.end())
                storeArguments(signature->second, call->arguments, false);
            else if (g_.structs.count(callee->name))
                storeMethodArguments("துவக்கம்", call->arguments);
            else if (callee->name == builtin::SET_ELEMENT && call->arguments.size() == 3)
                if (auto key = dynamic_cast<const StringLiteral*>(call->arguments[1].get()))
                    store(keys_, key->value, call->arguments[2].get());
        } else if (auto member = dynamic_cast<const GetExpression*>(call->callee.get())) {
            storeMethodArguments(member->name.value, call->arguments);
            readExpression(member->object.get());
        } else {
            readExpression(call->callee.get());
        }
        for (const ExprPtr& argument : call->arguments) readExpression(argument.get());
    }

    void readExpression(const Expression* e) {
        if (!e) return;
        if (auto assignment = dynamic_cast<const AssignmentExpression*>(e)) {
            if (compoundOperation(assignment->op.value) == nullptr || kindOfDecimals(known_, g_, assignment->value.get()) == SeenKind::Decimal)
                store(variables_, assignment->name, assignment->value.get());
            readExpression(assignment->value.get());
        } else if (auto set = dynamic_cast<const SetMemberExpression*>(e)) {
            store(members_, set->name.value, set->value.get());
            readExpression(set->object.get());
            readExpression(set->value.get());
        } else if (auto map = dynamic_cast<const MapLiteral*>(e)) {
            for (const auto& [key, value] : map->entries) {
                store(keys_, key, value.get());
                readExpression(value.get());
            }
        } else if (auto call = dynamic_cast<const CallExpression*>(e)) {
            readCall(call);
        } else if (auto list = dynamic_cast<const ListLiteral*>(e)) {
            for (const ExprPtr& element : list->elements) readExpression(element.get());
        } else if (auto grouping = dynamic_cast<const GroupingExpression*>(e)) {
            readExpression(grouping->inner.get());
        } else if (auto unary = dynamic_cast<const UnaryExpression*>(e)) {
            readExpression(unary->operand.get());
        } else if (auto binary = dynamic_cast<const BinaryExpression*>(e)) {
            readExpression(binary->left.get());
            readExpression(binary->right.get());
        } else if (auto logical = dynamic_cast<const LogicalExpression*>(e)) {
            readExpression(logical->left.get());
            readExpression(logical->right.get());
        } else if (auto ternary = dynamic_cast<const TernaryExpression*>(e)) {
            readExpression(ternary->condition.get());
            readExpression(ternary->thenExpr.get());
            readExpression(ternary->elseExpr.get());
        } else if (auto index = dynamic_cast<const IndexExpression*>(e)) {
            readExpression(index->object.get());
            readExpression(index->index.get());
        } else if (auto get = dynamic_cast<const GetExpression*>(e)) {
            readExpression(get->object.get());
        } else if (auto lambda = dynamic_cast<const LambdaExpression*>(e)) {
            readExpression(lambda->body.get());
        }
    }

    void readBlock(const BlockStatement* block) {
        if (block) readStatements(block->statements);
    }

    // A function's body, its return statements giving the results named.
    void readFunction(const FunctionDefinitionStatement* function, const std::string& results) {
        std::string outer = function_;
        function_ = results;
        readBlock(function->body.get());
        function_ = outer;
    }

    void readStatement(const Statement* s) {
        if (auto expression = dynamic_cast<const ExpressionStatement*>(s)) {
            readExpression(expression->expression.get());
        } else if (auto block = dynamic_cast<const BlockStatement*>(s)) {
            readBlock(block);
        } else if (auto print = dynamic_cast<const PrintStatement*>(s)) {
            for (const ExprPtr& argument : print->arguments) readExpression(argument.get());
        } else if (auto branch = dynamic_cast<const IfStatement*>(s)) {
            readExpression(branch->condition.get());
            readBlock(branch->thenBranch.get());
            if (branch->elseBranch) readStatement(branch->elseBranch.get());
        } else if (auto loop = dynamic_cast<const WhileStatement*>(s)) {
            readExpression(loop->condition.get());
            readBlock(loop->body.get());
        } else if (auto loop = dynamic_cast<const ForStatement*>(s)) {
            readExpression(loop->iterable.get());
            readBlock(loop->body.get());
        } else if (auto choice = dynamic_cast<const SwitchStatement*>(s)) {
            readExpression(choice->subject.get());
            for (const CaseBlock& branch : choice->cases) readBlock(branch.body.get());
            readBlock(choice->defaultBlock.get());
        } else if (auto attempt = dynamic_cast<const TryCatchStatement*>(s)) {
            readBlock(attempt->tryBlock.get());
            readBlock(attempt->catchBlock.get());
        } else if (auto result = dynamic_cast<const ReturnStatement*>(s)) {
            if (result->value && !function_.empty()) store(results_, function_, result->value.get());
            readExpression(result->value.get());
        } else if (auto function = dynamic_cast<const FunctionDefinitionStatement*>(s)) {
            readFunction(function, function->name.value);
        } else if (auto structure = dynamic_cast<const StructDefinitionStatement*>(s)) {
            for (const auto& field : structure->fields) store(members_, field->name, field->initializer.get());
            for (const auto& method : structure->methods) readFunction(method.get(), methodCalls(method->name.value));
        }
    }
};

}  // namespace

void Generator::findDecimalHints() {
    // Each reading sees the places the one before found; a place once found
    // stays found (no store of another kind depends on them), so the
    // readings end when one finds nothing new.
    for (int reading = 0; reading < kDecimalReadings; ++reading) {
        DecimalReading next(*this, decimalHints);
        next.readStatements(program.statements);
        DecimalHints found = next.found();
        if (found == decimalHints) return;
        decimalHints = std::move(found);
    }
}

bool Generator::hintsDecimal(const Expression* e) const {
    return kindOfDecimals(decimalHints, *this, e) == SeenKind::Decimal;
}
