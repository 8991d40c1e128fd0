// The parser: tokens of one source file to a Program, by recursive descent.
//
// Every syntax error is final: Parser::பிழை reports it (ErrorHandler::
// அறிக்கை: the boxed report and the end of the process, or the diagnostic
// thrown back to a rebuild). There is no recovery and no partial tree.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ast.h"
#include "token.h"

// The module library folder: an absolute folder ending in "/", searched
// after the path as written when a module is imported. Empty (the default)
// means only the path as written is tried. The driver sets it once at
// start-up.
void setModuleLibraryFolder(const std::string& absoluteFolderEndingInSlash);
const std::string& moduleLibraryFolder();

// True when the token can begin a widget.
bool isWidgetToken(const Token& token);
// True when the token stands for something else too and begins a widget
// within a list only before its "(" (பக்கம், பங்கு).
bool beginsWidgetBeforeParen(const Token& token);
// True when the token may stand as a name.
bool isValidVariableName(const Token& token);

class Parser {
public:
    // Parameter lists of the functions that are not methods, at any depth.
    std::map<std::string, std::vector<Param>> functions;
    // Not owning: the nodes belong to the Program that parse() returns.
    std::map<std::string, StructDefinitionStatement*> structs;
    std::map<std::string, AbstractStructDefinitionStatement*> abstractStructs;

    Parser(const std::vector<Token>& tokens, const std::string& source, const std::string& filename);
    ~Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Called once per parser.
    Program parse();

    // How deep statements and expressions may nest (blocks, brackets,
    // lambdas, prefix operators, imports, member and call chains) before the
    // parse ends in ஒவெ-291. A bracket or a block takes two to three levels,
    // so more than a thousand of either fit.
    static constexpr int kMaxNesting = 4000;
    // How many two-operand operators a chain written flat (a கூட்டு b
    // கூட்டு c ...) may hold, with the chains around it, before the parse
    // ends in ஒவெ-291. A chain is flat text but a tree as deep as it is long.
    static constexpr int kMaxChainLinks = 50000;

private:
    friend struct ParserTestAccess;  // the unit tests reach the cursor directly

    std::set<std::string> importedFiles;  // canonical paths already read, the main file first
    StmtList importedStatements;          // top-level statements of imported modules
    std::vector<Token> tokens;
    std::string source;    // only for the line excerpt of reports
    std::string filename;  // shown in reports
    int current = 0;
    std::map<std::string, std::map<std::string, int>> enums;
    int functionDepth = 0;

    int nestingDepth = 0;         // see kMaxNesting
    int chainLinks = 0;           // see kMaxChainLinks
    int definitionsRecorded = 0;  // grows with every write of structs / abstractStructs

    // The last walk of closingParenOrLineEnd: from `from` to `to`, the first
    // ")", NEWLINE or END_OF_FILE at or after `from`.
    struct ParenScan {
        size_t from = 1;
        size_t to = 0;  // empty until the first walk
    } parenScan;

    // ---- cursor
    Token& peek();
    bool is_at_end();
    Token& advance();
    const Token& previous() const;  // the token advance() returned last
    bool check(TokenType type);
    bool checkKeyword(const std::string& word);
    bool match(const std::vector<std::string>& words);
    Token consume(TokenType type, const std::string& code, int line = -1);
    void skipNewlines();
    bool handleIndentation(int& depth);
    const Token* tokenAfterCurrent() const;  // the next token, or nullptr at the end

    // ---- nesting limit: every recursive rule holds one of these
    class NestingGuard {
    public:
        explicit NestingGuard(Parser& parser);
        ~NestingGuard();
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        Parser& parser;
    };

    // ---- reports
    [[noreturn]] void பிழை(const std::string& code, int line);
    std::string getLineText(int line);

    // ---- statements
    StmtPtr parseStatement(bool structLine);
    std::unique_ptr<BlockStatement> parseBlockStatement();
    StmtPtr parseExpressionStatement(ExprPtr expression);
    StmtPtr parsePrintStatement();
    std::unique_ptr<IfStatement> parseIfStatement();
    StmtPtr parseWhileStatement();
    StmtPtr parseForStatement();
    StmtPtr parseSwitchStatement();
    StmtPtr parseTryCatchStatement();
    StmtPtr parseWaitStatement();
    StmtPtr parseReturnStatement();
    StmtPtr parsePassStatement();
    StmtPtr parseBreakStatement();
    StmtPtr parseContinueStatement();
    StmtPtr parseRefreshStatement();
    StmtPtr parseFieldLine();
    StmtPtr parseDispatchedStatement(bool structLine);
    bool lambdaLineCheckFires();
    bool lineHasClosingBracket();
    void requireColon();
    void requireBlockHead(int line);

    // ---- definitions
    std::vector<Param> parseParameterList(const Token& name);
    std::unique_ptr<FunctionDefinitionStatement> parseFunctionDefinitionStatement(bool isMethod);
    std::unique_ptr<StructDefinitionStatement> parseStructDefinitionStatement();
    void parseMemberGroup(bool isPrivate, std::vector<std::unique_ptr<VarDeclaration>>& fields,
                          std::vector<std::unique_ptr<FunctionDefinitionStatement>>& methods);
    bool keepMember(StmtPtr& statement, bool isPrivate, std::vector<std::unique_ptr<VarDeclaration>>& fields,
                    std::vector<std::unique_ptr<FunctionDefinitionStatement>>& methods);
    StmtPtr parseStructBodyStatement(int& recordedBefore);
    void checkParent(const Token& name, const Token& parent,
                     const std::vector<std::unique_ptr<FunctionDefinitionStatement>>& methods);
    std::unique_ptr<AbstractStructDefinitionStatement> parseAbstractStructStatement();
    void parseVagaiStatement();
    void endOfDefinitionLine();

    // ---- modules
    void parseImportStatement();
    void mergeModule(Parser& module, Program moduleProgram);

    // ---- expressions
    ExprPtr parseExpression();
    ExprPtr parseAssignment();
    ExprPtr parseTernary();
    ExprPtr parseLogicalOr();
    ExprPtr parseLogicalAnd();
    ExprPtr parseBitwiseOr();
    ExprPtr parseBitwiseXor();
    ExprPtr parseBitwiseAnd();
    ExprPtr parseEquality();
    ExprPtr parseComparison();
    ExprPtr parseShift();
    ExprPtr parseTerm();
    ExprPtr parseFactor();
    ExprPtr parseUnary();
    ExprPtr parseCall();
    ExprList parseArguments(int line);
    ExprPtr parseIndexExpression(ExprPtr object, int line);
    ExprPtr parseListLiteral(int line);
    ExprPtr parseMapLiteral(int line);
    std::vector<std::pair<std::string, ExprPtr>> parseMapEntries();  // up to the "}"
    ExprPtr parseLambdaExpression();
    ExprPtr parsePrimary();
    ExprPtr parseLeftAssociative(const std::vector<std::string>& words, ExprPtr (Parser::*operand)(),
                                 bool logical);
    void deepen(int& levels);  // one more level of a left-nested chain
    ExprPtr parseArrowLambda();
    bool arrowLambdaAhead();
    bool arrowAt(size_t position) const;
    size_t closingParenOrLineEnd(size_t from);
    bool widgetCallAhead() const;
    ExprPtr makeAssignment(ExprPtr target, const Token& op, ExprPtr value);
    void skipLayout();

    // ---- web application, widgets and the realtime database
    StmtPtr parseWebApp();
    std::unique_ptr<WidgetNode> parseWidget();
    StmtPtr parseRTDBReadStatement();
    ExprPtr parseRTDBInsertExpression();
    ExprPtr parseRTDBUpdateExpression();
    ExprPtr parseRTDBDeleteExpression();

    // ---- web application blocks (parser_web.cpp)
    StmtPtr parseHeader();
    StmtPtr parseUIBody();
    StmtPtr parseDefinition();
    StmtPtr parseDatabaseManager();
    StmtPtr parseFirebaseConfig();
    void parseScreenClause(ScreenConfig& screen);
    float parseScreenSize();
    // A number token's text (ASCII or Tamil digits) as the float or int a
    // form keeps; a number past that type ends the parse in ஒவெ-305 at
    // `line`.
    float decimalNumber(const std::string& text, int line);
    int wholeNumber(const std::string& text, int line);
    void checkHeaderValue(const std::string& key, const Expression* value, int line);
    std::unique_ptr<AnimationNode> parseAnimation();
    void parseAnimationTargets(AnimationNode& animation);
    ExprPtr parseRTDBHead(int& line);
    std::unique_ptr<MapLiteral> parseRTDBEntries(int line);

    // ---- widgets (parser_widgets.cpp): the entry of each kind, the generic
    // rules and their clauses. An entry is called once the widget word is
    // consumed, with the word's line.
    using KindParser = std::unique_ptr<WidgetNode> (Parser::*)(int line);
    static KindParser kindParser(const Token& word);
    std::unique_ptr<WidgetNode> parseGenericWidget(int line);
    // What the generic widget's clause groups read into.
    struct GenericParts {
        PropertyMap properties;
        StmtList onPress;
        சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::மேல்_இடது;
        TextStyle textStyle;
        std::unique_ptr<AnimationNode> animation;
    };
    struct GenericClause {
        bool hasKind;
        TokenType kind;
        const char* word;         // selects the clause too, or nullptr
        bool keywordToo;          // a keyword of that text counts as the word
        void (Parser::*read)(GenericParts& parts);
        bool breaksAfter;         // line breaks after the clause are passed
    };
    static const GenericClause* genericClause(const Token& token);
    void readTextStyleClause(GenericParts& parts);
    void readButtonStyleClause(GenericParts& parts);
    void readSearchStyleClause(GenericParts& parts);
    void readAlertStyleClause(GenericParts& parts);
    void readAnimationClause(GenericParts& parts);
    void readOnPressClause(GenericParts& parts);
    void readAlignmentClause(GenericParts& parts);
    void readPositionalArgument(PropertyMap& properties, int& positional);
    void parseTextStyleGroup(PropertyMap& properties, TextStyle& style);
    void applyTextStyle(const std::string& key, ExprPtr value, PropertyMap& properties, TextStyle& style);
    void parseButtonStyleGroup(PropertyMap& properties);
    void parseKeyedStyleGroup(PropertyMap& properties, std::initializer_list<TokenType> keyKinds);
    void parseTextButtonStyleGroup(PropertyMap& properties);
    void parseOnPressClause(PropertyMap& properties, StmtList& onPress, bool databaseWordsStartStatements);
    void parseAlignmentClause(சீரமைப்பு_வகை& alignment);
    // the families
    std::unique_ptr<WidgetNode> parseCard(int line);
    std::unique_ptr<WidgetNode> parseListTile(int line);
    std::unique_ptr<WidgetNode> parseAlert(int line);
    std::unique_ptr<WidgetNode> parseColumn(int line);
    std::unique_ptr<WidgetNode> parseRow(int line);
    std::unique_ptr<WidgetNode> parseStack(int line);
    std::unique_ptr<WidgetNode> parseWrap(int line);
    std::unique_ptr<WidgetNode> parseExpanded(int line);
    std::unique_ptr<WidgetNode> parseFlexible(int line);
    std::unique_ptr<WidgetNode> parseSpacer(int line);
    std::unique_ptr<WidgetNode> parsePadding(int line);
    std::unique_ptr<WidgetNode> parseGridView(int line);
    std::unique_ptr<WidgetNode> parseListView(int line);
    std::unique_ptr<WidgetNode> parseContainer(int line);
    std::unique_ptr<WidgetNode> parseSnackBar(int line);
    std::unique_ptr<WidgetNode> parseTextButton(int line);
    std::unique_ptr<WidgetNode> parseColumnFamily(int line, const std::string& word);
    void readAlertArguments(int closeLine, PropertyMap& properties, StmtList& children, சீரமைப்பு_வகை& alignment);
    void readSecondChildList(StmtList& children, bool guarded);
    void readContainerContents(int closeLine, bool boxStyleFirst, PropertyMap& properties, StmtList& children,
                               std::unique_ptr<AnimationNode>& animation);
    void readSnackBarValue(SnackBarNode& node, const std::string& key);
    // shared helpers of the widget lists
    enum class ListOpening { AfterBreaks, AfterBreaksAndIndentation, Directly };
    int openWidgetList(int line, ListOpening opening = ListOpening::AfterBreaks);
    template <typename ReadItem>
    void readItemList(int closeLine, ReadItem readItem);
    bool nextIsColon() const;
    void skipCommaIfAny();
    void readKeyItem(PropertyMap& properties, const std::string& key);
    bool readAnimationItem(std::unique_ptr<AnimationNode>& animation);
    void readChildItem(StmtList& children, int& lastLine, bool guarded);
    // Where a list mixes child widgets with other items, every container
    // asks this one test and reads the child through readChildWidget.
    bool childWidgetAhead() const;
    bool readChildWidget(StmtList& children);
};
