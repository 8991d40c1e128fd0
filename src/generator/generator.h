// The logic code generator: turns one parsed Program into one C++17 text
// headed by the runtime prelude.
//
// One class, `Generator`, holds the state of a build and every translating
// method. Its members are defined in several sources:
//   generator.cpp             construction, shared routines, type inference,
//                             assembly of the whole output file
//   generator_statements.cpp  statements and function definitions
//   generator_expressions.cpp expressions
//   generator_calls.cpp       calls and built-in functions
//   generator_order.cpp       operands and arguments taken in the written
//                             order
//   generator_assignments.cpp assignments and joins
//   generator_params.cpp      parameters only read, what a function may
//                             change
//   generator_temporaries.cpp the variables functions and methods use as
//                             their own temporaries
//   generator_moves.cpp       values taken out of places a statement lets go
//   generator_cursors.cpp     temporaries that only read what they are given
//   generator_swaps.cpp       three statements that swap two places
//   generator_structs.cpp     structures, member reads and writes
//   generator_database.cpp    realtime-database statements and expressions
//   widgets/                  the widget code generator: page frame,
//                             colours and sizes, the emitter core and one
//                             source per widget family (internal header
//                             widgets/widgets.h)
#pragma once

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ast.h"
#include "number_text.h"

// A colour of four channels from 0 to 1: red, green, blue, alpha.
struct KovuraiColor {
    float r;
    float g;
    float b;
    float a;
};

// The named colours of the user-interface language, looked up by exact name.
extern const std::map<std::string, KovuraiColor> kovurai_colors;

// Throws std::runtime_error with the catalogue text of `code` (and the detail
// in parentheses when it is not empty). The driver catches it.
[[noreturn]] void throw_static_error(const std::string& code, const std::string& detail);

// A fault of the program found where no Generator is at hand (the size
// translation and the compile-time widget metrics are free functions):
// thrown there, and reported by Generator::generate through பிழை with its
// catalogue code at its line.
struct GenerationFault {
    std::string code;
    int line;
};

// A float as emitted code can hold it: an infinite value (a sum of sizes past
// the float range) as the largest float of its sign, NaN as 0.
float finite_float(float value);

// A float as the text of a C++ float literal: fixed, three decimals, "f".
std::string to_fstr(float value);

// Text made safe to stand between the double quotes of a C++ string literal:
// backslash, double quote and every control byte are escaped. Used for paths,
// map keys, page names, window titles and letter literals.
std::string escape_cpp_string(const std::string& text);

// A text literal of the language written between C++ double quotes: its
// backslash escapes keep their C++ meaning, but a raw line break becomes an
// escape and a backslash that starts no valid escape (or that would swallow
// the closing quote) stands for itself.
std::string escape_text_literal(const std::string& text);

// The expression inside any brackets around it.
const Expression* withoutGrouping(const Expression* e);

// How many times the expression mentions the name as a variable, at any
// depth; a great many for a kind of expression the count does not read.
int mentionsOfName(const Expression* e, const std::string& name);

// The variables a key or a value reads, when it is a literal, a variable or
// arithmetic over such; false for anything else (generator_assignments.cpp).
bool keyVariables(const Expression* key, std::vector<std::string>& names);

// Whether the expression reads an element or a member, which a view can
// read where its container holds it (Generator::writeView).
bool isHeldRead(const Expression* expression);

// Whether a chain of two-operand operators is long enough to be written one
// link per statement (see writeLongChain).
bool isLongChain(const BinaryExpression* binary);

// Whether an expression's C++ is a value on its way (the runtime's
// KovuraiTemp): arithmetic, and a sign before anything but a literal.
bool isTempValue(const Expression* expression);

// The parts of a chain of joins down its left side, left to right.
std::vector<const Expression*> joinParts(const Expression* expression);

// The runtime operation ("fn_add" ...) of a compound-assignment word, or
// nullptr for the bitwise words.
const char* compoundOperation(const std::string& word);

// Whether the name is a constant's, which may be assigned once.
bool isConstantName(const std::string& name);
// A value that is the same wherever it is evaluated (generator_order.cpp).
bool isConstant(const Expression* e);

// True for the six comparison words ("சமம்", "சமமில்லை", "பெரிது", "சிறிது",
// "பெரிதுசமம்", "சிறிதுசமம்").
bool is_comparison_word(const std::string& word);

// The runtime's name of the operator of a comparison word, as emitted
// comparisons pass it: "KovuraiCompare::Less" for "சிறிது".
std::string comparison_kind(const std::string& word);

// What running a program function may change: the variables it (or any
// program function it calls) may write, or anything, when it may run code
// the analysis cannot see (a function value, a method, a constructor).
// Whether any of the statements, at any depth, catches faults.
bool anyStatementCatches(const StmtList& statements);
// How many times the statements, at any depth, read each variable; false
// where they hold code the count does not read (generator_temporaries.cpp).
bool variableReads(const StmtList& statements, std::map<std::string, int>& reads);

// The names a call through a value and a call of a method count as, among
// the program functions a function may run (generator_params.cpp).
extern const std::string VALUE_CALLS;
std::string methodCalls(const std::string& method);

struct FunctionEffects {
    std::set<std::string> writes;
    std::set<std::string> reads;  // the variables it reads by name, its own parameters apart
    std::set<std::string> calls;  // the program functions it may run, at any depth
    bool anything = false;
    bool members = false;  // it may change what an object's member holds
    bool readsMembers = false;  // it may read an object's member
};

// A value an emitter reads that the program's tree holds no node for: its
// C++ text, and the variable it reads (empty for a value of the generated
// code's own, such as a long chain's value so far, which nothing else can
// change). It stands among the operands of an operation like any other.
class WrittenRead : public Expression {
public:
    std::string text;
    std::string variable;
    explicit WrittenRead(std::string text, std::string variable = "")
        : text(std::move(text)), variable(std::move(variable)) {}
};

// The places the whole program's stores say hold decimals
// (generator_decimals.cpp): variables and parameters by name, members by
// name, elements by a key written as a text, the results of functions by
// name and of methods as methodCalls names them.
struct DecimalHints {
    std::set<std::string> variables, members, keys, results;
    bool operator==(const DecimalHints& other) const {
        return variables == other.variables && members == other.members && keys == other.keys &&
               results == other.results;
    }
};

// How a store into a cursor (generator_cursors.cpp) is written: the
// variable over itself, pointed at a steady variable, at an element, or
// given a value of its own.
enum class CursorStore { Same, Place, Element, Own };

class Generator {
public:
    // ----- state of one build -------------------------------------------
    const Program& program;
    std::stringstream out;
    std::map<std::string, VarType> varTypes;
    std::map<std::string, bool> structNames;
    std::map<std::string, StructDefinitionStatement*> structs;
    std::map<std::string, AbstractStructDefinitionStatement*> abstractStructs;
    std::string currentStruct;
    std::map<std::string, std::vector<Param>> functionSignatures;
    std::string currentFunction;
    std::string source;
    std::string filename;
    std::map<std::string, bool> localVars;
    // The inferred types of the links of a long operator chain while it is
    // written (see writeLongChain); inference reads them first.
    std::map<const Expression*, VarType> chainTypes;
    int indentLevel = 0;
    // True while the body of init_globals is written (a function that returns
    // nothing, so a return statement there is a plain "return").
    bool inInitGlobals = false;
    // Raised by the widget code generator while it writes widget code: only
    // there does a text literal beginning with "#" stand for a colour.
    int widgetCodeDepth = 0;
    // Node numbers of widget nodes (widgets/page.cpp, nodeNumber).
    std::map<const WidgetNode*, unsigned long long> nodeNumbers;
    // The locals among localVars that are counters of a counting loop (C++
    // long long, not std::any): an assignment to one stores a whole number.
    std::map<std::string, bool> countingLoopVars;
    // The top-level variables named so far, each with the C++ name of its
    // slot (a std::any* bound to its entry of global_vars on first use);
    // generate declares the slots before the prototypes.
    std::map<std::string, std::string> globalSlots;
    // The declarations of those slots, written by generate before the
    // prototypes.
    std::string globalSlotDeclarations() const;

    Generator(const Program& program,
              const std::map<std::string, std::vector<Param>>& functionSignatures,
              const std::map<std::string, StructDefinitionStatement*>& structs,
              const std::map<std::string, AbstractStructDefinitionStatement*>& abstractStructs,
              const std::string& source,
              const std::string& filename);
    ~Generator();

    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    // ----- the whole file (generator.cpp) ---------------------------------
    // The file; a GenerationFault thrown while it is written is reported
    // here.
    std::string generate();

    // ----- shared routines (generator.cpp) --------------------------------
    // Reports a fault of the program at the line through
    // ErrorHandler::அறிக்கை, the detail said after the catalogue's message.
    [[noreturn]] void பிழை(const std::string& code, int line, const std::string& detail);
    std::string getLineText(int n);
    std::string mapOperator(const std::string& word);
    void indent();
    VarType inferExpressionType(const Expression* expression);

    // The source path escaped for a C++ string literal (without the quotes).
    std::string fileLiteral() const;
    // Writes the call-depth guard line that opens every emitted function body
    // (indentation, "CallTracker _tracker(\"<path>\");", line break).
    void writeCallTracker();
    // The C++ name of a user's local (parameter, loop variable, lambda
    // parameter, nested function). A name that could clash with a C++
    // keyword, the prelude or the emitted code's own locals gets the
    // reserved prefix "_u_"; every other name is written unchanged.
    std::string localName(const std::string& name) const;
    // The C++ type of a structure.
    std::string structTypeName(const std::string& name) const;
    // The C++ name of a top-level function: "fn_" + name, or "fn__u_" + name
    // when that would clash with a prelude function or a method function.
    std::string functionName(const std::string& name) const;
    // The C++ name of a method function: "fn_" + structure + "_" + method.
    std::string methodFunctionName(const std::string& structName, const std::string& method) const;

    // ----- statements and functions (generator_statements.cpp) -----------
    void visitStatement(const Statement* statement);
    void visitFunctionDefinitionStatement(const FunctionDefinitionStatement* function);
    void visitReturnStatement(const ReturnStatement* statement);
    void visitBlockStatement(const BlockStatement* block);
    void visitIfStatement(const IfStatement* statement);
    void visitWhileStatement(const WhileStatement* statement);
    void visitForStatement(const ForStatement* statement);
    void visitSwitchStatement(const SwitchStatement* statement);
    void visitTryCatchStatement(const TryCatchStatement* statement);
    void visitWaitStatement(const WaitStatement* statement);
    void visitPrintStatement(const PrintStatement* statement);
    void visitExpressionStatement(const ExpressionStatement* statement);
    void visitBreakStatement(const BreakStatement* statement);
    void visitContinueStatement(const ContinueStatement* statement);
    void visitPassStatement(const PassStatement* statement);
    // The condition of an if, a while or a conditional expression: a
    // comparison or logical expression as it translates, any other value
    // through the runtime's truth test.
    void visitCondition(const Expression* condition);
    // Writes "std::any <C++ name>(<parameters>)" of a top-level function or
    // method (no body); shared by the prototypes and the definitions.
    void writeFunctionSignature(const FunctionDefinitionStatement* function);

    // ----- expressions (generator_expressions.cpp) ------------------------
    void visitExpression(const Expression* expression);
    void visitNumberLiteral(const NumberLiteral* literal);
    void visitDoubleLiteral(const DoubleLiteral* literal);
    void visitStringLiteral(const StringLiteral* literal);
    void visitCharLiteral(const CharLiteral* literal);
    void visitBooleanLiteral(const BooleanLiteral* literal);
    void visitVariableAccess(const VariableAccess* access);
    void visitAssignmentExpression(const AssignmentExpression* assignment);
    // An assignment; its value, when used, is the variable itself
    // (generator_assignments.cpp, with the joins).
    void writeAssignment(const AssignmentExpression* assignment, bool valueUsed);
    void writeAssignedValue(const AssignmentExpression* assignment, const std::string& target);
    void writeCounterValue(const AssignmentExpression* assignment, const std::string& target);
    void writeJoin(const BinaryExpression* join);
    void writeJoinParts(const std::vector<const Expression*>& parts, size_t first);
    bool partMayMove(const std::vector<const Expression*>& parts, size_t at) const;
    bool writeAppendInPlace(const std::string& name, const std::string& target, const Expression* value);
    bool writeElementJoin(const CallExpression* write);
    // The texts of the generated file's own for the texts written as keys
    // (_kv_key_<n>), by text; declared before the prototypes.
    std::map<std::string, std::string> writtenKeys;
    std::string writtenKey(const std::string& text);
    std::string placeDeclarations() const;
    void visitBinaryExpression(const BinaryExpression* binary);
    void checkBinaryOperands(const BinaryExpression* binary);
    void writeBinaryExpression(const BinaryExpression* binary);
    bool decimalsLikely(const BinaryExpression* binary);
    // ----- decimals the whole program hints at (generator_decimals.cpp) ----
    // Read before anything is written; whether an expression of a kind not
    // inferred reads a place they name (or is arithmetic over one).
    DecimalHints decimalHints;
    static constexpr int kDecimalReadings = 8;
    void findDecimalHints();
    bool hintsDecimal(const Expression* e) const;
    void writeLongChain(const BinaryExpression* top);
    // An operand of a runtime operation: a text written as it is as a view
    // of its bytes, an element where it is held, anything else as it
    // translates.
    void writeOperand(const Expression* expression);
    std::string operandText(const Expression* expression);
    void writeOperation(const char* function, const Expression* a, const Expression* b, const std::string& rest = "");
    // An expression as a value of its own: where a std::any is given
    // (valueText: an argument, an item appended), or as one (anyText).
    std::string valueText(const Expression* expression);
    std::string anyText(const Expression* expression);
    // What a function returns: a value on its way kept, anything else as
    // it translates.
    std::string returnedText(const Expression* expression);
    std::map<std::string, std::vector<bool>> readOnlyParams;  // by function: each parameter it only reads
    // by function defined once: what running it may change
    std::map<std::string, FunctionEffects> functionEffects;
    void findReadOnlyParams(const std::vector<const FunctionDefinitionStatement*>& functions);
    bool isReadOnlyParam(const std::string& function, size_t index) const;
    bool methodOnlyReads(const FunctionDefinitionStatement* method, size_t index) const;
    const FunctionEffects* methodEffects(const std::string& method) const;
    bool isOwnVariable(const Expression* expression) const;
    // Whether `call` is a call of a program function that can change no
    // variable of its caller named `name`.
    bool callLeaves(const Expression* call, const std::string& name) const;
    // The argument of `value`, a call, that is the place the statement
    // stores the call's value into (the variable `container`, or its
    // element by `key`: `x = f(x)`, `a[i] = f(a[i])`), when nothing can look
    // at that place while the call runs: it is then taken out of its place
    // (movedArgument) instead of copied.
    const Expression* argumentStoredOver(const Expression* container, const Expression* key,
                                         const Expression* value) const;
    // The same for an item of a list or map literal stored over the
    // variable or member it names (`top = {"value": v, "next": top}`); and
    // whether a member is given an element of its own value.
    const CallExpression* callForMoves(const Expression* value, const std::vector<Param>*& params,
                                       const FunctionEffects*& effects) const;
    bool besidePlace(const Expression* argument, const std::string& root, const VariableAccess* keyVariable) const;
    std::set<const Expression*> partsStoredOver(const std::string& name, const Expression* value) const;
    // The same for a parameter given to a call the function returns.
    const Expression* argumentReturnedWith(const Expression* value) const;
    const Expression* itemStoredOver(const std::string& variable, const std::string& member,
                                     const Expression* value) const;
    bool isPartOfMember(const std::string& variable, const std::string& member, const Expression* value) const;
    const Expression* memberStoredOver(const std::string& variable, const std::string& member,
                                       const Expression* value) const;
    // The place a moved argument or item is taken out of: its variable, or
    // the member where the object holds it.
    std::string movedOutText(const Expression* e);
    const Expression* movedArgument = nullptr;
    // The items of a list or map literal a function returns that are its
    // own values, mentioned nowhere else in it: moved into the literal.
    std::set<const Expression*> itemsReturnedWith(const Expression* value) const;
    std::set<const Expression*> movedItems;
    // by function (a method by temporariesKey's key): the program variables
    // only it uses, given a value before they are read (its temporaries),
    // whose value it returns without a copy
    std::map<std::string, std::set<std::string>> functionTemporaries;
    void findFunctionTemporaries(const StmtList& statements,
                                 const std::vector<const FunctionDefinitionStatement*>& functions);
    bool isFunctionTemporary(const std::string& name) const;
    std::string temporariesKey() const;
    // by the same key: its temporaries that no other code mentions at all
    std::map<std::string, std::set<std::string>> givenFirstTemporaries;

    // ----- cursors (generator_cursors.cpp) --------------------------------
    // The temporaries of the function being written that only read what
    // they are given, each a KovuraiCursor of the function's own, and how
    // each assignment to one is written.
    std::set<std::string> activeCursors;
    std::map<const AssignmentExpression*, CursorStore> cursorStores;
    void findCursors(const FunctionDefinitionStatement* function);
    bool isCursor(const std::string& name) const;
    std::string cursorName(const std::string& name) const;
    void writeCursorDeclarations();
    void writeCursorStore(const AssignmentExpression* assignment);

    // ----- swaps (generator_swaps.cpp) ------------------------------------
    // The top-level function being written (nullptr elsewhere, and in a
    // function written inside another).
    const FunctionDefinitionStatement* currentDefinition = nullptr;
    // Writes the statements from `at` on when the three there swap two
    // places through a variable; false, with nothing written, otherwise.
    bool writeSwap(const StmtList& statements, size_t at);
    bool heldOnlyForSwap(const std::string& name) const;
    // The variables the program reads nowhere but in the last statement of
    // a swap through them, each of its three statements read without
    // effects: what a swap leaves in one is read by no code.
    std::set<std::string> swapOnlyNames;
    void findSwapOnlyNames(const StmtList& statements);
    // The reads of temporaries that are their last use, each a store of
    // the value elsewhere: moved out of the variable (generator_swaps.cpp).
    std::set<const Expression*> lastUses;
    void findLastUses(const FunctionDefinitionStatement* function);
    bool isValueParameter(const std::string& name) const;
    bool programCatches = false;  // a statement somewhere catches faults
    bool programHasPages = false;  // the program has a web application block
    // Whether running a loop's body can change the variable `name` in no
    // way, and whether a for-each loop's body writes its variable.
    bool loopLeaves(const BlockStatement* body, const std::string& name) const;
    bool loopWritesItem(const ForStatement* loop) const;
    std::set<std::string> namesAssigned(const BlockStatement* body) const;
    // Whether running the body changes no object's member and calls
    // nothing that could: no member write, no append, element write or
    // removal in a member, no call of a function, a method or a value.
    bool changesNoMember(const BlockStatement* body, const std::set<std::string>& names) const;
    // Whether evaluating the expression changes no object's member, nor
    // does anything it calls.
    bool changesNoMemberIn(const Expression* e) const;
    // Whether the body of a lambda or of a function written inside another
    // can change no variable but its own parameters (it is then a function
    // value that takes each argument where it is given), and whether it
    // writes a variable.
    bool changesOnlyParams(const Expression* body, const std::vector<std::string>& params) const;
    bool changesOnlyParams(const BlockStatement* body, const std::vector<std::string>& params) const;
    bool bodyWrites(const Expression* body, const std::string& name) const;
    bool bodyWrites(const BlockStatement* body, const std::string& name) const;
    int loopDepth = 0;            // loops around the code being written, in its function
    void visitLogicalExpression(const LogicalExpression* logical);
    void visitUnaryExpression(const UnaryExpression* unary);
    void visitGroupingExpression(const GroupingExpression* grouping);
    void visitTernaryExpression(const TernaryExpression* ternary);
    void visitListLiteral(const ListLiteral* list);
    void visitMapLiteral(const MapLiteral* map);
    void visitIndexExpression(const IndexExpression* index);
    void writeView(const Expression* expression);
    // The key of an element read or write (a text written as it is by its
    // written key, anything else as an operand).
    std::string keyText(const Expression* key);
    std::string viewText(const Expression* expression);
    void visitLambdaExpression(const LambdaExpression* lambda);
    // The head of a function written inside another, as a function value:
    // up to the brace its body opens with (and the copies of its own of
    // the parameters it writes).
    std::string functionValueHead(const std::vector<std::string>& names, const BlockStatement* body);
    // The C++ text of a variable as a stored value: the local's name or its
    // entry of global_vars (no check of தான்/self).
    std::string variableText(const std::string& name);
    // The entry of global_vars of a top-level variable, through its slot:
    // "fn_global(<slot>, \"<name>\")".
    std::string globalText(const std::string& name);
    // Whether the variable's C++ text is a std::any (a global entry, or a
    // local other than a loop counter and the object of a method).
    bool holdsDynamicValue(const std::string& name) const;
    bool hasNoEffects(const Expression* expression) const;
    const Expression* lookedAtByBuiltin(const Expression* expression) const;

    // ----- operands in the written order (generator_order.cpp) -----------
    // Writes an operation over its operands (and the places it writes
    // into), each evaluated once and left to right. When the order they are
    // evaluated in could tell (orderMatters), every operand but a constant
    // is first evaluated into a local of a lambda, in the written order, and
    // `operation` writes the operation in the lambda, where a taken operand
    // is written as its local; otherwise `operation` alone is written.
    template <typename Operation>
    void writeInOrder(const std::vector<const Expression*>& operands, const Operation& operation,
                      const std::vector<const Expression*>& places = {}) {
        if (orderTells(operands, places))
            writeTakenInOrder(operands, operation);
        else
            operation();
    }
    bool orderTells(const std::vector<const Expression*>& operands, const std::vector<const Expression*>& places) const;
    void writeTakenInOrder(const std::vector<const Expression*>& operands, const std::function<void()>& operation);
    bool orderMatters(const std::vector<const Expression*>& operands) const;
    // Whether evaluating `expression` leaves the variable `name` as it is,
    // and whether it changes nothing at all.
    bool leaves(const Expression* expression, const std::string& name) const;
    bool changesNothing(const Expression* expression) const;
    // Whether `name` is a மாற்று parameter of the function being written.
    bool isMutableParameter(const std::string& name) const;
    // Whether evaluating `expression` may itself write the variable `name`
    // (an assignment, an element write or append, a மாற்று argument); the
    // program's functions it calls are not looked into.
    bool mayWriteVariable(const Expression* expression, const std::string& name) const;
    // The local a taken operand was evaluated into, or nullptr for any
    // other expression.
    const std::string* takenLocal(const Expression* expression) const;
    bool isTaken(const Expression* expression) const { return takenOperands.count(expression) > 0; }
    std::map<const Expression*, std::string> takenOperands;  // by operand: its local
    size_t takenLocals = 0;  // the locals named so far (_kv_in1, _kv_in2 ...)

    // ----- structures and objects (generator_structs.cpp) -----------------
    void visitStructDefinitionStatement(const StructDefinitionStatement* structure);
    void bindPropertiesAndMethods(const std::string& structName, const std::string& objectName);
    void bindMembers(const std::string& structName, const std::string& objectName, std::set<std::string>& given);
    bool startsAlike(const std::string& structName) const;
    std::string shapeName(const std::string& structName);
    void writeShape(const std::string& structName);
    static const char* memberGiver(const std::string& name, std::set<std::string>& given);
    void writeMethodMember(const std::string& structName, const FunctionDefinitionStatement* method,
                           const std::string& objectName, std::set<std::string>& given);
    void visitGetExpression(const GetExpression* get);
    void writeMemberRead(const GetExpression* get, bool view);
    void visitSetMemberExpression(const SetMemberExpression* set);
    // A member write; when its value is not used (a statement) the value is
    // stored without being given back.
    void writeMemberWrite(const SetMemberExpression* set, bool valueUsed);
    // An assignable place (std::any&) for the member read `get` of an
    // object, reporting ஒவெ-324 when the object lacks the member.
    std::string memberReferenceText(const GetExpression* get);
    std::string memberReferenceText(const Expression* object, const std::string& member, int line);
    // Ends the build with ஒவெ-321 when `member` is read or written through
    // a variable other than தான்/self and some structure declares a private
    // field of that name.
    void checkPrivateMember(const Expression* object, const std::string& member, int line);

    // ----- calls and built-in functions (generator_calls.cpp) -------------
    void visitCallExpression(const CallExpression* call);
    // An element write a[i] = v (the call the parser builds for it).
    void visitSetStatement(const CallExpression* call);
    // The text one expression translates to, without writing it to `out`.
    std::string expressionText(const Expression* expression);
    // What `write` appends to the output, taken aside as a text.
    std::string captured(const std::function<void()>& write);
    // The text of an assignable place (std::any&) for a write target: a
    // variable, an element chain down to a variable, or an object's member;
    // any other expression as it translates.
    std::string targetText(const Expression* target);
    // Whether `function` is the definition emitted (prototype and body) for
    // its name among `definitions`, every top-level definition in source
    // order: a name defined twice (a module's function and the importer's)
    // is emitted once, as the definition whose parameters the parser's
    // table keeps.
    bool isEmittedFunction(const FunctionDefinitionStatement* function,
                           const std::vector<const FunctionDefinitionStatement*>& definitions) const;
    // The answer of isEmittedFunction for every name, worked out once.
    mutable std::map<std::string, const FunctionDefinitionStatement*> emittedFunctionByName;

    // ----- realtime database (generator_database.cpp) ---------------------
    void visitRTDBInsertExpression(const RTDBInsertExpression* insert);
    void visitRTDBUpdateExpression(const RTDBUpdateExpression* update);
    void visitRTDBDeleteExpression(const RTDBDeleteExpression* remove);
    void visitRTDBReadStatement(const RTDBReadStatement* read);
    void visitDatabaseManagerNode(const DatabaseManagerNode* manager);
    void visitFirebaseConfigNode(const FirebaseConfigNode* config);

    // ----- pages and widgets (widgets/) -----------------------------------
    void generateWebBoilerplate(const ScreenConfig& screen);
    void visitWebAppNode(const WebAppNode* app);
    void visitWidgetNode(const WidgetNode* widget);
    void generateUI(const Statement* statement);
    void generateWidgetCode(const WidgetNode* widget, std::string originX, std::string originY);
    // A widget written where a value is expected.
    void visitWidgetValue(const WidgetNode* widget);
    void visitLogicBlockNode(const LogicBlockNode* logic);
    void visitSetStateStatement(const SetStateStatement* statement);
    void visitColorExpression(const ColorExpression* color);
    KovuraiColor parseKovuraiColor(std::string text, bool isHex);
    void genTextWidget(const WidgetNode* widget);
    void genButtonWidget(const WidgetNode* widget);
    void genColumnWidget(const WidgetNode* widget);

private:
    // ----- file assembly (generator.cpp) ----------------------------------
    std::string generateFile();
    void writePreludeHead();
    void writePrototypes();
    void writeStructures();
    void writeFunctions();
    void writeInitGlobals();
    void writeConsoleMain();
    void writeWebTail();
    std::string startPage() const;
    bool hasWebApp() const;
};
