/*
 * Turns a syntax tree into indented text by walking it recursively, parents before children. Each
 * public function makes a fresh TreePrinter, starts it at a root and returns the text gathered, so
 * nothing carries over between calls. Inside, the statement and expression walkers find a node's
 * kind by trying casts in turn, write its head line and call themselves or each other one level
 * deeper for the children. All output goes through one line writer into one stream, so the order
 * of the calls is the order of the text.
 */
#include "tree_printer.h"

#include <sstream>

namespace {

// Use one object per printed text: the stream only grows and nothing resets it.
class TreePrinter {
public:
    std::string text() const { return out.str(); }

    // The first cast that succeeds decides the branch, so a kind derived from another kind in this
    // chain has to be tested before its base. A new statement kind needs a branch here, or it
    // prints as UnknownStatement without its children.
    void statement(const Statement* s, int depth) {
        // A missing child prints as "none" and so keeps its place among its siblings. Callers that
        // want an absent part to leave no trace, such as the else branch, test for null first.
        if (!s) {
            line(depth, "none", 0);
            return;
        }
        // Widgets leave the chain here, as their head line and child groups need more than one
        // call; the method returns void, so returning its call is allowed.
        if (auto w = dynamic_cast<const WidgetNode*>(s)) return widget(w, depth);
        if (auto n = dynamic_cast<const BlockStatement*>(s)) {
            line(depth, "Block", s->line);
            statements(n->statements, depth + 1);
        } else if (auto n = dynamic_cast<const ExpressionStatement*>(s)) {
            line(depth, "ExprStmt", s->line);
            expression(n->expression.get(), depth + 1);
        } else if (auto n = dynamic_cast<const VarDeclaration*>(s)) {
            // The head grows by what differs from the default, so a plain field prints just its
            // name. The type appears as the enumerator's number, which means that reordering
            // VarType changes the printed text.
            std::string head = "Field " + n->name;
            if (n->isPrivate) head += " private";
            if (n->varType != VarType::NONE) head += " type=" + std::to_string(static_cast<int>(n->varType));
            line(depth, head, s->line);
            // No null test here: a field without an initializer shows a "none" child, unlike a
            // return without a value, which shows nothing.
            expression(n->initializer.get(), depth + 1);
        } else if (auto n = dynamic_cast<const PrintStatement*>(s)) {
            line(depth, "Print", s->line);
            expressions(n->arguments, depth + 1);
        } else if (auto n = dynamic_cast<const IfStatement*>(s)) {
            line(depth, "If", s->line);
            expression(n->condition.get(), depth + 1);
            statement(n->thenBranch.get(), depth + 1);
            // An If with two children has no else. An else-if arrives here as another IfStatement
            // and prints as the third child.
            if (n->elseBranch) statement(n->elseBranch.get(), depth + 1);
        } else if (auto n = dynamic_cast<const WhileStatement*>(s)) {
            line(depth, "While", s->line);
            expression(n->condition.get(), depth + 1);
            statement(n->body.get(), depth + 1);
        } else if (auto n = dynamic_cast<const ForStatement*>(s)) {
            line(depth, "For " + n->variable.value, s->line);
            expression(n->iterable.get(), depth + 1);
            statement(n->body.get(), depth + 1);
        } else if (auto n = dynamic_cast<const SwitchStatement*>(s)) {
            line(depth, "Switch", s->line);
            expression(n->subject.get(), depth + 1);
            // A case has no line of its own in the output, hence the 0. Its value and body go two
            // levels below the Switch, under the Case heading.
            for (const CaseBlock& c : n->cases) {
                line(depth + 1, "Case", 0);
                expression(c.value.get(), depth + 2);
                statement(c.body.get(), depth + 2);
            }
            // Printed after all cases wherever it stood in the source, since the node stores it
            // separately.
            if (n->defaultBlock) {
                line(depth + 1, "Default", 0);
                statement(n->defaultBlock.get(), depth + 2);
            }
        } else if (auto n = dynamic_cast<const TryCatchStatement*>(s)) {
            line(depth, "Try " + n->errorName, s->line);
            statement(n->tryBlock.get(), depth + 1);
            statement(n->catchBlock.get(), depth + 1);
        } else if (auto n = dynamic_cast<const WaitStatement*>(s)) {
            line(depth, "Wait", s->line);
            expression(n->duration.get(), depth + 1);
        } else if (auto n = dynamic_cast<const ReturnStatement*>(s)) {
            line(depth, "Return", s->line);
            if (n->value) expression(n->value.get(), depth + 1);
        } else if (dynamic_cast<const PassStatement*>(s)) {
            line(depth, "Pass", s->line);
        } else if (dynamic_cast<const BreakStatement*>(s)) {
            line(depth, "Break", s->line);
        } else if (dynamic_cast<const ContinueStatement*>(s)) {
            line(depth, "Continue", s->line);
        } else if (dynamic_cast<const SetStateStatement*>(s)) {
            line(depth, "Refresh", s->line);
        } else if (auto n = dynamic_cast<const FunctionDefinitionStatement*>(s)) {
            // The parentheses around the conditional are needed: + binds tighter than ?:, so
            // without them the whole joined text would become the condition.
            line(depth, "Function " + n->name.value + params(n->params) + (n->isPrivate ? " private" : ""), s->line);
            statement(n->body.get(), depth + 1);
        } else if (auto n = dynamic_cast<const StructDefinitionStatement*>(s)) {
            line(depth, "Struct " + n->name.value + (n->hasParent ? " : " + n->parent.value : ""), s->line);
            // Fields come before methods, so a source that mixes the two prints regrouped.
            for (const auto& field : n->fields) statement(field.get(), depth + 1);
            for (const auto& method : n->methods) statement(method.get(), depth + 1);
        } else if (auto n = dynamic_cast<const AbstractStructDefinitionStatement*>(s)) {
            line(depth, "Abstract " + n->name.value, s->line);
            for (const AbstractMethod& m : n->methods) line(depth + 1, "Signature " + m.name.value + params(m.params), 0);
        } else if (auto n = dynamic_cast<const WebAppNode*>(s)) {
            line(depth, "WebApp " + n->name, s->line);
            // The list holds addresses because a braced list of the pointers themselves would copy
            // them. The four parts print in this fixed order whatever the source order, and an
            // absent one gives "none", so a part can be told by its position.
            for (const StmtPtr* part : {&n->databaseManager, &n->header, &n->body, &n->definition})
                statement(part->get(), depth + 1);
        } else if (auto n = dynamic_cast<const LogicBlockNode*>(s)) {
            line(depth, "Logic", s->line);
            statement(n->block.get(), depth + 1);
        } else if (auto n = dynamic_cast<const DatabaseManagerNode*>(s)) {
            line(depth, "Database", s->line);
            statement(n->firebaseConfig.get(), depth + 1);
        } else if (auto n = dynamic_cast<const FirebaseConfigNode*>(s)) {
            line(depth, "Firebase", s->line);
            properties(n->settings, depth + 1);
        } else if (auto n = dynamic_cast<const RTDBReadStatement*>(s)) {
            line(depth, "RTDBRead", s->line);
            expression(n->path.get(), depth + 1);
            // The body's statements follow the path at the same depth, with no Block line between:
            // the first child is the path, the rest are statements.
            statements(n->body, depth + 1);
        } else {
            // An unlisted kind still leaves a line, so a comparison fails visibly instead of the
            // node vanishing.
            line(depth, "UnknownStatement", s->line);
        }
    }

    // Works like the statement walker, including "none" for null. Literals and operators print the
    // text stored in the node, not a computed value, so a number appears as it is held there.
    void expression(const Expression* e, int depth) {
        if (!e) {
            line(depth, "none", 0);
            return;
        }
        if (auto n = dynamic_cast<const NumberLiteral*>(e)) {
            line(depth, "Number " + n->value, e->line);
        } else if (auto n = dynamic_cast<const DoubleLiteral*>(e)) {
            line(depth, "Double " + n->value, e->line);
        } else if (auto n = dynamic_cast<const StringLiteral*>(e)) {
            // The value goes between the quotes as it is, with no escaping: a line break inside it
            // also breaks the printed line.
            line(depth, "String \"" + n->value + "\"", e->line);
        } else if (auto n = dynamic_cast<const CharLiteral*>(e)) {
            line(depth, "Char '" + n->value + "'", e->line);
        } else if (auto n = dynamic_cast<const BooleanLiteral*>(e)) {
            line(depth, "Bool " + n->value, e->line);
        } else if (auto n = dynamic_cast<const PercentageLiteral*>(e)) {
            line(depth, "Percent " + n->value, e->line);
        } else if (auto n = dynamic_cast<const VariableAccess*>(e)) {
            line(depth, "Name " + n->name, e->line);
        } else if (auto n = dynamic_cast<const ColorExpression*>(e)) {
            line(depth, n->isHex ? "Color hex=" + n->hex : "Color name=" + n->colorName, e->line);
        } else if (auto n = dynamic_cast<const ListLiteral*>(e)) {
            line(depth, "List", e->line);
            expressions(n->elements, depth + 1);
        } else if (auto n = dynamic_cast<const MapLiteral*>(e)) {
            line(depth, "Map", e->line);
            // Entries print one by one in the node's order, so a key held twice shows twice.
            for (const auto& [key, value] : n->entries) {
                line(depth + 1, "Entry " + key, 0);
                expression(value.get(), depth + 2);
            }
        } else if (auto n = dynamic_cast<const GroupingExpression*>(e)) {
            // Brackets stay visible as a node, so a grouped expression and a bare one print
            // differently.
            line(depth, "Group", e->line);
            expression(n->inner.get(), depth + 1);
        } else if (auto n = dynamic_cast<const UnaryExpression*>(e)) {
            line(depth, "Unary " + n->op.value, e->line);
            expression(n->operand.get(), depth + 1);
        } else if (auto n = dynamic_cast<const BinaryExpression*>(e)) {
            line(depth, "Binary " + n->op.value, e->line);
            expression(n->left.get(), depth + 1);
            expression(n->right.get(), depth + 1);
        } else if (auto n = dynamic_cast<const LogicalExpression*>(e)) {
            line(depth, "Logical " + n->op.value, e->line);
            expression(n->left.get(), depth + 1);
            expression(n->right.get(), depth + 1);
        } else if (auto n = dynamic_cast<const TernaryExpression*>(e)) {
            line(depth, "Ternary", e->line);
            expression(n->condition.get(), depth + 1);
            expression(n->thenExpr.get(), depth + 1);
            expression(n->elseExpr.get(), depth + 1);
        } else if (auto n = dynamic_cast<const CallExpression*>(e)) {
            line(depth, "Call", e->line);
            // The callee is the first child and the arguments follow at the same depth; a call
            // without arguments has exactly one child.
            expression(n->callee.get(), depth + 1);
            expressions(n->arguments, depth + 1);
        } else if (auto n = dynamic_cast<const GetExpression*>(e)) {
            line(depth, "Get " + n->name.value, e->line);
            expression(n->object.get(), depth + 1);
        } else if (auto n = dynamic_cast<const SetMemberExpression*>(e)) {
            line(depth, "SetMember " + n->name.value, e->line);
            expression(n->object.get(), depth + 1);
            expression(n->value.get(), depth + 1);
        } else if (auto n = dynamic_cast<const IndexExpression*>(e)) {
            line(depth, "Index", e->line);
            expression(n->object.get(), depth + 1);
            expression(n->index.get(), depth + 1);
        } else if (auto n = dynamic_cast<const AssignmentExpression*>(e)) {
            // The operator is part of the head, which tells a plain "=" from a compound form such
            // as கூட்டிசேர்.
            line(depth, "Assign " + n->name + " " + n->op.value, e->line);
            expression(n->value.get(), depth + 1);
        } else if (auto n = dynamic_cast<const LambdaExpression*>(e)) {
            std::string head = "Lambda(";
            // The separator goes before each parameter but the first: x and y give "Lambda(x, y)",
            // no parameters give "Lambda()".
            for (size_t i = 0; i < n->params.size(); ++i) head += (i ? ", " : "") + n->params[i].value;
            line(depth, head + ")", e->line);
            expression(n->body.get(), depth + 1);
        } else if (auto n = dynamic_cast<const RTDBInsertExpression*>(e)) {
            line(depth, "RTDBInsert", e->line);
            expression(n->path.get(), depth + 1);
            expression(n->data.get(), depth + 1);
        } else if (auto n = dynamic_cast<const RTDBUpdateExpression*>(e)) {
            line(depth, "RTDBUpdate", e->line);
            expression(n->path.get(), depth + 1);
            expression(n->data.get(), depth + 1);
        } else if (auto n = dynamic_cast<const RTDBDeleteExpression*>(e)) {
            line(depth, "RTDBDelete", e->line);
            expression(n->path.get(), depth + 1);
        } else if (auto n = dynamic_cast<const WidgetExpression*>(e)) {
            line(depth, "WidgetValue", e->line);
            // Here the walk crosses back from expressions to statements, as a widget used as a
            // value wraps a statement node.
            statement(n->widget.get(), depth + 1);
        } else {
            line(depth, "UnknownExpression", e->line);
        }
    }

private:
    std::ostringstream out;

    void line(int depth, const std::string& text, int sourceLine) {
        out << std::string(static_cast<size_t>(depth) * 2, ' ') << text;
        if (sourceLine != 0) out << " @" << sourceLine;
        out << "\n";
    }

    static std::string params(const std::vector<Param>& list) {
        std::string text = "(";
        // The std::string around the middle part is required, because two character pointers
        // cannot be added. A mutable a and a plain b give "(மாற்று a, b)".
        for (size_t i = 0; i < list.size(); ++i)
            text += (i ? ", " : "") + std::string(list[i].isMutable ? "மாற்று " : "") + list[i].name.value;
        return text + ")";
    }

    // Siblings share one depth, and an empty list prints nothing at all, not "none".
    void statements(const StmtList& list, int depth) {
        for (const StmtPtr& s : list) statement(s.get(), depth);
    }

    void expressions(const ExprList& list, int depth) {
        for (const ExprPtr& e : list) expression(e.get(), depth);
    }

    void properties(const PropertyMap& map, int depth) {
        // The order is the map's own iteration order; nothing is sorted here.
        for (const auto& [key, value] : map) {
            line(depth, "Property " + key, 0);
            expression(value.get(), depth + 1);
        }
    }

    // Kind word, alignment, properties, children, on-press statements.
    void widget(const WidgetNode* w, int depth) {
        std::string head = "Widget " + w->widgetType;
        // The usual alignment is left out to keep the trees short; others print as the
        // enumerator's number.
        if (w->alignment != சீரமைப்பு_வகை::மேல்_இடது)
            head += " align=" + std::to_string(static_cast<int>(w->alignment));
        line(depth, head, w->line);
        properties(w->properties, depth + 1);
        statements(w->children, depth + 1);
        // The heading separates press statements from child widgets, which would otherwise stand
        // side by side at one depth.
        if (!w->onPress.empty()) {
            line(depth + 1, "OnPress", 0);
            statements(w->onPress, depth + 2);
        }
    }
};

}  // namespace

// Top-level statements start at column 0; a program without statements gives an empty text.
std::string printProgram(const Program& program) {
    TreePrinter printer;
    for (const StmtPtr& s : program.statements) printer.statement(s.get(), 0);
    return printer.text();
}

// The depth sets the indentation of the root, and the children count on from it, so the result can
// be placed inside a larger printed tree. A null statement gives a "none" line.
std::string printStatement(const Statement* statement, int depth) {
    TreePrinter printer;
    printer.statement(statement, depth);
    return printer.text();
}

std::string printExpression(const Expression* expression, int depth) {
    TreePrinter printer;
    printer.expression(expression, depth);
    return printer.text();
}
