// The syntax tree: what the parser hands to the generators and the driver.
//
// Every node is a plain data holder with public fields. There are two roots,
// Statement and Expression; their only virtual operation is the destructor.
// Readers tell kinds apart with dynamic_cast in a fixed order (a widget
// subclass before WidgetNode). Every child node, list of nodes and map of
// nodes is owned by its parent (std::unique_ptr); nodes cannot be copied.
// The only non-owning pointers into the tree are SnackBarNode::content and
// the parser's structure tables.
//
// Lines: statements keep line 0 except RTDBReadStatement and the widgets the
// generic widget routine builds; expressions carry the line of one of their
// tokens (ColorExpression, folded enumeration members and names made from
// words that are not identifiers keep 0).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "token.h"
#include "widget_kinds.h"

// Static value kinds. The parser writes only NONE; the generator's type
// inference gives the others.
enum class VarType : int {
    NONE = 0,
    INT = 1,
    DOUBLE = 2,
    STRING = 3,
    BOOL = 4,
    ANY = 5,     // settled only at run time
    TIME = 6,
    LIST = 7,
    OBJECT = 8,  // structure instance, function value or structure name
    MAP = 9,
};

// The nine alignments of a widget, row by row; the comment is the property
// word that selects each.
enum class சீரமைப்பு_வகை : int {
    மேல்_இடது = 0,   // "மேல்_இடது"
    மேல்_மையம் = 1,  // "மேல்_மையம்"
    மேல்_வலது = 2,   // "மேல்_வலது"
    மைய_இடது = 3,    // "மைய_இடது"
    மையம் = 4,       // "மையம்"
    மைய_வலது = 5,    // "மைய_வலது"
    கீழ்_இடது = 6,   // "கீழ்_இடது"
    கீழ்_மையம் = 7,  // "கீழ்_மையம்"
    கீழ்_வலது = 8,   // "கீழ்_வலது"
};

// ---------------------------------------------------------------- roots

class Statement {
public:
    int line = 0;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    virtual ~Statement() = default;
};

class Expression {
public:
    int line = 0;
    Expression() = default;
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;
    virtual ~Expression() = default;
};

using StmtPtr = std::unique_ptr<Statement>;
using ExprPtr = std::unique_ptr<Expression>;
using StmtList = std::vector<StmtPtr>;
using ExprList = std::vector<ExprPtr>;
using PropertyMap = std::map<std::string, ExprPtr>;  // ordered by UTF-8 bytes

// The parse result: the top-level statements, those of imported modules first.
struct Program {
    StmtList statements;
    Program() = default;
    Program(Program&&) = default;
    Program& operator=(Program&&) = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
};

// ---------------------------------------------------------------- expressions

class NumberLiteral : public Expression {
public:
    std::string value;  // the integer as written, or a folded enumeration member
    explicit NumberLiteral(std::string value) : value(std::move(value)) {}
};

class DoubleLiteral : public Expression {
public:
    std::string value;  // as written, holds a "."
    explicit DoubleLiteral(std::string value) : value(std::move(value)) {}
};

class StringLiteral : public Expression {
public:
    std::string value;
    explicit StringLiteral(std::string value) : value(std::move(value)) {}
};

class CharLiteral : public Expression {
public:
    std::string value;
    explicit CharLiteral(std::string value) : value(std::move(value)) {}
};

class BooleanLiteral : public Expression {
public:
    std::string value;  // "மெய்" or "பொய்"
    explicit BooleanLiteral(std::string value) : value(std::move(value)) {}
};

class PercentageLiteral : public Expression {
public:
    std::string value;  // the lexeme, "%" included
    explicit PercentageLiteral(std::string value) : value(std::move(value)) {}
};

class VariableAccess : public Expression {
public:
    std::string name;
    explicit VariableAccess(std::string name) : name(std::move(name)) {}
};

// A colour: a text that begins with "#" (isHex) or a name written நிறம்.name.
class ColorExpression : public Expression {
public:
    std::string hex;
    std::string colorName;
    bool isHex = false;
    ColorExpression(std::string text, bool isHex) : isHex(isHex) {
        if (isHex)
            hex = std::move(text);
        else
            colorName = std::move(text);
    }
};

class ListLiteral : public Expression {
public:
    ExprList elements;
    ListLiteral() = default;
};

class MapLiteral : public Expression {
public:
    std::vector<std::pair<std::string, ExprPtr>> entries;  // written order, duplicates kept
    explicit MapLiteral(std::vector<std::pair<std::string, ExprPtr>> entries)
        : entries(std::move(entries)) {}
};

class GroupingExpression : public Expression {
public:
    ExprPtr inner;
    explicit GroupingExpression(ExprPtr inner) : inner(std::move(inner)) {}
};

class UnaryExpression : public Expression {
public:
    Token op;
    ExprPtr operand;
    UnaryExpression(Token op, ExprPtr operand) : op(std::move(op)), operand(std::move(operand)) {}
};

class BinaryExpression : public Expression {
public:
    ExprPtr left;
    Token op;
    ExprPtr right;
    BinaryExpression(ExprPtr left, Token op, ExprPtr right)
        : left(std::move(left)), op(std::move(op)), right(std::move(right)) {}
};

class LogicalExpression : public Expression {
public:
    ExprPtr left;
    Token op;
    ExprPtr right;
    LogicalExpression(ExprPtr left, Token op, ExprPtr right)
        : left(std::move(left)), op(std::move(op)), right(std::move(right)) {}
};

class TernaryExpression : public Expression {
public:
    ExprPtr condition;
    ExprPtr thenExpr;
    ExprPtr elseExpr;
    TernaryExpression(ExprPtr condition, ExprPtr thenExpr, ExprPtr elseExpr)
        : condition(std::move(condition)), thenExpr(std::move(thenExpr)), elseExpr(std::move(elseExpr)) {}
};

class CallExpression : public Expression {
public:
    ExprPtr callee;
    ExprList arguments;
    CallExpression(ExprPtr callee, ExprList arguments)
        : callee(std::move(callee)), arguments(std::move(arguments)) {}
};

class GetExpression : public Expression {
public:
    ExprPtr object;
    Token name;
    GetExpression(ExprPtr object, Token name) : object(std::move(object)), name(std::move(name)) {}
};

class SetMemberExpression : public Expression {
public:
    ExprPtr object;
    Token name;
    ExprPtr value;
    SetMemberExpression(ExprPtr object, Token name, ExprPtr value)
        : object(std::move(object)), name(std::move(name)), value(std::move(value)) {}
};

class IndexExpression : public Expression {
public:
    ExprPtr object;
    ExprPtr index;
    IndexExpression(ExprPtr object, ExprPtr index) : object(std::move(object)), index(std::move(index)) {}
};

class AssignmentExpression : public Expression {
public:
    std::string name;
    Token op;  // the "=" token or the compound-assignment word
    ExprPtr value;
    AssignmentExpression(std::string name, Token op, ExprPtr value)
        : name(std::move(name)), op(std::move(op)), value(std::move(value)) {}
};

class LambdaExpression : public Expression {
public:
    std::vector<Token> params;
    ExprPtr body;
    LambdaExpression(std::vector<Token> params, ExprPtr body)
        : params(std::move(params)), body(std::move(body)) {}
};

// Realtime-database operations written as expressions.
class RTDBInsertExpression : public Expression {
public:
    ExprPtr path;
    ExprPtr data;
    RTDBInsertExpression(ExprPtr path, ExprPtr data) : path(std::move(path)), data(std::move(data)) {}
};

class RTDBUpdateExpression : public Expression {
public:
    ExprPtr path;
    std::unique_ptr<MapLiteral> data;
    RTDBUpdateExpression(ExprPtr path, std::unique_ptr<MapLiteral> data)
        : path(std::move(path)), data(std::move(data)) {}
};

class RTDBDeleteExpression : public Expression {
public:
    ExprPtr path;
    explicit RTDBDeleteExpression(ExprPtr path) : path(std::move(path)) {}
};

// ---------------------------------------------------------------- statements

class BlockStatement : public Statement {
public:
    StmtList statements;
    BlockStatement() = default;
};

class ExpressionStatement : public Statement {
public:
    ExprPtr expression;
    explicit ExpressionStatement(ExprPtr expression) : expression(std::move(expression)) {}
};

// Only a structure's field lines become VarDeclarations.
class VarDeclaration : public Statement {
public:
    std::string name;
    ExprPtr initializer;
    VarType varType = VarType::NONE;
    bool isPrivate = false;
    VarDeclaration(std::string name, ExprPtr initializer, VarType varType, bool isPrivate)
        : name(std::move(name)), initializer(std::move(initializer)), varType(varType), isPrivate(isPrivate) {}
};

class PrintStatement : public Statement {
public:
    ExprList arguments;
    explicit PrintStatement(ExprList arguments) : arguments(std::move(arguments)) {}
};

class IfStatement : public Statement {
public:
    ExprPtr condition;
    std::unique_ptr<BlockStatement> thenBranch;
    StmtPtr elseBranch;  // none, an IfStatement (இல்லைஎனில்) or a BlockStatement (இல்லை)
    IfStatement(ExprPtr condition, std::unique_ptr<BlockStatement> thenBranch, StmtPtr elseBranch)
        : condition(std::move(condition)), thenBranch(std::move(thenBranch)), elseBranch(std::move(elseBranch)) {}
};

class WhileStatement : public Statement {
public:
    ExprPtr condition;
    std::unique_ptr<BlockStatement> body;
    WhileStatement(ExprPtr condition, std::unique_ptr<BlockStatement> body)
        : condition(std::move(condition)), body(std::move(body)) {}
};

class ForStatement : public Statement {
public:
    Token variable;
    ExprPtr iterable;
    std::unique_ptr<BlockStatement> body;
    ForStatement(Token variable, ExprPtr iterable, std::unique_ptr<BlockStatement> body)
        : variable(std::move(variable)), iterable(std::move(iterable)), body(std::move(body)) {}
};

struct CaseBlock {
    ExprPtr value;
    std::unique_ptr<BlockStatement> body;
    CaseBlock(ExprPtr value, std::unique_ptr<BlockStatement> body)
        : value(std::move(value)), body(std::move(body)) {}
    CaseBlock(CaseBlock&&) = default;
    CaseBlock& operator=(CaseBlock&&) = default;
};

class SwitchStatement : public Statement {
public:
    ExprPtr subject;
    std::vector<CaseBlock> cases;
    std::unique_ptr<BlockStatement> defaultBlock;  // may be none
    SwitchStatement(ExprPtr subject, std::vector<CaseBlock> cases, std::unique_ptr<BlockStatement> defaultBlock)
        : subject(std::move(subject)), cases(std::move(cases)), defaultBlock(std::move(defaultBlock)) {}
};

class TryCatchStatement : public Statement {
public:
    std::unique_ptr<BlockStatement> tryBlock;
    std::unique_ptr<BlockStatement> catchBlock;
    std::string errorName;  // "பிழை" unless written
    TryCatchStatement(std::unique_ptr<BlockStatement> tryBlock, std::unique_ptr<BlockStatement> catchBlock,
                      std::string errorName)
        : tryBlock(std::move(tryBlock)), catchBlock(std::move(catchBlock)), errorName(std::move(errorName)) {}
};

class WaitStatement : public Statement {
public:
    ExprPtr duration;  // seconds
    explicit WaitStatement(ExprPtr duration) : duration(std::move(duration)) {}
};

class ReturnStatement : public Statement {
public:
    ExprPtr value;  // may be none
    explicit ReturnStatement(ExprPtr value) : value(std::move(value)) {}
};

class PassStatement : public Statement {};
class BreakStatement : public Statement {};
class ContinueStatement : public Statement {};
class SetStateStatement : public Statement {};  // புதுப்பி()

struct Param {
    Token name;
    bool isMutable = false;  // written with "மாற்று"
    Param(Token name, bool isMutable) : name(std::move(name)), isMutable(isMutable) {}
};

class FunctionDefinitionStatement : public Statement {
public:
    Token name;
    std::vector<Param> params;
    std::unique_ptr<BlockStatement> body;
    bool isPrivate = false;
    FunctionDefinitionStatement(Token name, std::vector<Param> params, std::unique_ptr<BlockStatement> body,
                                bool isPrivate)
        : name(std::move(name)), params(std::move(params)), body(std::move(body)), isPrivate(isPrivate) {}
};

class StructDefinitionStatement : public Statement {
public:
    Token name;
    Token parent;  // meaningful only when hasParent
    bool hasParent = false;
    std::vector<std::unique_ptr<VarDeclaration>> fields;
    std::vector<std::unique_ptr<FunctionDefinitionStatement>> methods;
    StructDefinitionStatement(Token name, Token parent, bool hasParent,
                              std::vector<std::unique_ptr<VarDeclaration>> fields,
                              std::vector<std::unique_ptr<FunctionDefinitionStatement>> methods)
        : name(std::move(name)), parent(std::move(parent)), hasParent(hasParent),
          fields(std::move(fields)), methods(std::move(methods)) {}
};

struct AbstractMethod {
    Token name;
    std::vector<Param> params;
    AbstractMethod(Token name, std::vector<Param> params) : name(std::move(name)), params(std::move(params)) {}
};

class AbstractStructDefinitionStatement : public Statement {
public:
    Token name;
    std::vector<AbstractMethod> methods;
    AbstractStructDefinitionStatement(Token name, std::vector<AbstractMethod> methods)
        : name(std::move(name)), methods(std::move(methods)) {}
};

// ---------------------------------------------------------------- web application

class WebAppNode : public Statement {
public:
    std::string name;         // "MyApp" when none is written; the page title
    StmtPtr databaseManager;  // a DatabaseManagerNode, or none
    StmtPtr header;           // a HeaderNode (possibly none)
    StmtPtr body;             // the root widget, none when the body is empty
    StmtPtr definition;       // a LogicBlockNode (possibly none)
    WebAppNode(std::string name, StmtPtr databaseManager, StmtPtr header, StmtPtr body, StmtPtr definition)
        : name(std::move(name)), databaseManager(std::move(databaseManager)), header(std::move(header)),
          body(std::move(body)), definition(std::move(definition)) {}
};

class LogicBlockNode : public Statement {
public:
    std::unique_ptr<BlockStatement> block;
    explicit LogicBlockNode(std::unique_ptr<BlockStatement> block) : block(std::move(block)) {}
};

class DatabaseManagerNode : public Statement {
public:
    StmtPtr firebaseConfig;  // a FirebaseConfigNode, or none
    explicit DatabaseManagerNode(StmtPtr firebaseConfig) : firebaseConfig(std::move(firebaseConfig)) {}
};

class FirebaseConfigNode : public Statement {
public:
    PropertyMap settings;
    explicit FirebaseConfigNode(PropertyMap settings) : settings(std::move(settings)) {}
};

class RTDBReadStatement : public Statement {
public:
    ExprPtr path;
    StmtList body;  // run with the read result
    RTDBReadStatement(ExprPtr path, StmtList body) : path(std::move(path)), body(std::move(body)) {}
};

// ---------------------------------------------------------------- widgets

struct TextStyle {
    std::string color = "#000000";
    float fontSize = 16.0f;
    std::string fontWeight = "normal";  // the parser writes "700" or "400"
    std::string textAlign = "left";
    std::string fontPath;
    bool isUnderline = false;
};

struct ScreenConfig {
    bool autoFit = true;  // the drawing area follows the browser window
    float width = 0;
    float height = 0;
};

struct AnimationNode {
    float duration = 0;                         // from "காலம்"
    std::string curve = "linear";               // from "வகை"
    std::map<std::string, float> numberTargets;
    std::string trigger;                        // from "நிலைமை"
    std::map<std::string, std::string> colorTargets;
};

class WidgetNode : public Statement {
public:
    std::string widgetType;  // the widget word as written, or fixed by a subclass
    PropertyMap properties;
    StmtList children;       // child widgets in written order
    StmtList onPress;        // statements of an "அழுத்தினால்" block
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::மேல்_இடது;
    TextStyle textStyle;
    std::unique_ptr<AnimationNode> animation;  // may be none
    WidgetNode(std::string widgetType, PropertyMap properties, StmtList children, சீரமைப்பு_வகை alignment)
        : widgetType(std::move(widgetType)), properties(std::move(properties)),
          children(std::move(children)), alignment(alignment) {}
};

class ColumnNode : public WidgetNode {
public:
    ColumnNode(StmtList children, சீரமைப்பு_வகை alignment)
        : WidgetNode(kind::COLUMN, {}, std::move(children), alignment) {}
};

class RowNode : public WidgetNode {
public:
    RowNode(StmtList children, சீரமைப்பு_வகை alignment)
        : WidgetNode(kind::ROW, {}, std::move(children), alignment) {}
};

class ContainerNode : public WidgetNode {
public:
    ContainerNode(StmtList children, சீரமைப்பு_வகை alignment)
        : WidgetNode(kind::BOX, {}, std::move(children), alignment) {}
};

class ExpandedNode : public WidgetNode {
public:
    explicit ExpandedNode(StmtList children)
        : WidgetNode(kind::EXPANDED, {}, std::move(children), சீரமைப்பு_வகை::மேல்_இடது) {}
};

class GridViewNode : public WidgetNode {
public:
    explicit GridViewNode(StmtList children)
        : WidgetNode(kind::GRID_VIEW, {}, std::move(children), சீரமைப்பு_வகை::மேல்_இடது) {}
};

class ListViewNode : public WidgetNode {
public:
    explicit ListViewNode(StmtList children)
        : WidgetNode(kind::LIST_VIEW, {}, std::move(children), சீரமைப்பு_வகை::மேல்_இடது) {}
};

class FlexibleNode : public WidgetNode {
public:
    int flex;
    FlexibleNode(int flex, StmtList children)
        : WidgetNode(kind::FLEXIBLE, {}, std::move(children), சீரமைப்பு_வகை::மேல்_இடது), flex(flex) {}
};

// Both written forms of the padding word make this node; its word is "உள்_இவே".
class PaddingNode : public WidgetNode {
public:
    float padding = 0;
    PaddingNode() : WidgetNode(kind::PADDING, {}, {}, சீரமைப்பு_வகை::மேல்_இடது) {}
};

class SnackBarNode : public WidgetNode {
public:
    WidgetNode* content = nullptr;     // not owning: one of this node's own children
    std::string background = "#333333";
    int durationMs = 3000;             // from an integer literal given for "காலம்"
    explicit SnackBarNode(StmtList children)
        : WidgetNode(kind::SNACK_BAR, {}, std::move(children), சீரமைப்பு_வகை::மேல்_இடது) {}
};

class HeaderNode : public WidgetNode {
public:
    ScreenConfig screen;
    HeaderNode(std::string word, PropertyMap properties, StmtList children, ScreenConfig screen)
        : WidgetNode(std::move(word), std::move(properties), std::move(children), சீரமைப்பு_வகை::மேல்_இடது),
          screen(screen) {}
};

// ---------------------------------------------------------------- a widget as a value

// A widget written where an expression is expected (a property value, a
// leading or trailing widget) is carried by this one expression class, which
// owns the widget. Line: the widget word's line.
class WidgetExpression : public Expression {
public:
    std::unique_ptr<WidgetNode> widget;
    explicit WidgetExpression(std::unique_ptr<WidgetNode> widget) : widget(std::move(widget)) {}
};

// The widget an expression carries, or nullptr for an ordinary expression.
inline WidgetNode* carriedWidget(const Expression* expression) {
    auto carrier = dynamic_cast<const WidgetExpression*>(expression);
    return carrier ? carrier->widget.get() : nullptr;
}

// Takes the carried widget out whole (nullptr for an ordinary expression,
// which is left untouched).
inline std::unique_ptr<WidgetNode> takeCarriedWidget(Expression* expression) {
    auto carrier = dynamic_cast<WidgetExpression*>(expression);
    return carrier ? std::move(carrier->widget) : nullptr;
}
