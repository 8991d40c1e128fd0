// Statements: the dispatcher, blocks, the imperative statements and the
// rule that turns an expression into a statement.
//
// No routine here consumes the NEWLINE that ends its line; the block parser
// and the top-level loop skip NEWLINEs between statements.
#include "parser.h"

#include <utility>

#include "statement_words.h"

namespace {

// A statement routine that starts on its keyword.
using StatementRoutine = StmtPtr (Parser::*)();

bool isClosingBracket(TokenType type) {
    return type == TokenType::RPAREN || type == TokenType::RBRACE || type == TokenType::RBRACKET;
}

}  // namespace

StmtPtr Parser::parseStatement(bool structLine) {
    NestingGuard guard(*this);
    return parseDispatchedStatement(structLine);
}

// The first row that fits the current token decides.
StmtPtr Parser::parseDispatchedStatement(bool structLine) {
    Token& token = peek();
    const Token* next = tokenAfterCurrent();

    if (checkKeyword(keyword::ABSTRACT_STRUCTURE) || checkKeyword(keyword::STRUCTURE)) {
        // A structure cannot stand inside another one: it would be dropped
        // with the line while the tables still pointed at it.
        if (structLine) பிழை("ஒவெ-210", token.line);
        if (checkKeyword(keyword::ABSTRACT_STRUCTURE)) return parseAbstractStructStatement();
    }
    if (checkKeyword(keyword::IMPORT)) {
        parseImportStatement();
        return nullptr;
    }
    if (checkKeyword(keyword::PRINT)) return parsePrintStatement();
    if (checkKeyword(keyword::IF)) return parseIfStatement();
    if (check(TokenType::RTDB_READ)) return parseRTDBReadStatement();
    if (check(TokenType::WEB_APP)) return parseWebApp();
    if (check(TokenType::REFRESH)) return parseRefreshStatement();

    static const std::vector<std::pair<std::string, StatementRoutine>> KEYWORD_ROUTINES = {
        {keyword::TRY, &Parser::parseTryCatchStatement},
        {keyword::WHILE, &Parser::parseWhileStatement},
        {keyword::WAIT, &Parser::parseWaitStatement},
        {keyword::SWITCH, &Parser::parseSwitchStatement},
        {keyword::FOR_EACH, &Parser::parseForStatement},
        {keyword::BREAK, &Parser::parseBreakStatement},
        {keyword::CONTINUE, &Parser::parseContinueStatement},
    };
    for (const auto& [word, routine] : KEYWORD_ROUTINES)
        if (checkKeyword(word)) return (this->*routine)();

    if (checkKeyword(keyword::STRUCTURE)) return parseStructDefinitionStatement();
    if (checkKeyword(keyword::PASS)) return parsePassStatement();
    if (checkKeyword(keyword::ENUMERATION) && next && next->type == TokenType::IDENTIFIER) {
        parseVagaiStatement();
        return nullptr;
    }
    if (checkKeyword(keyword::FUNCTION) && !(next && next->type == TokenType::ASSIGN))
        return parseFunctionDefinitionStatement(structLine);
    if (checkKeyword(keyword::RETURN)) return parseReturnStatement();
    if (structLine && checkKeyword(keyword::PUBLIC)) return nullptr;
    if (check(TokenType::DEDENT) || check(TokenType::NEWLINE)) return nullptr;
    if (check(TokenType::INDENT)) பிழை("ஒவெ-111", token.line);
    if (lambdaLineCheckFires()) பிழை("ஒவெ-234", token.line);
    if (!is_at_end() && isClosingBracket(token.type)) பிழை("ஒவெ-209", token.line);
    if (check(TokenType::IDENTIFIER) && next && next->line == token.line &&
        (next->type == TokenType::NUMBER || next->type == TokenType::STRING || next->type == TokenType::LBRACE))
        பிழை("ஒவெ-208", token.line);
    if ((check(TokenType::COMMA) || check(TokenType::NUMBER)) && lineHasClosingBracket())
        பிழை("ஒவெ-209", token.line);
    if (structLine && check(TokenType::IDENTIFIER) && next && next->type == TokenType::ASSIGN)
        return parseFieldLine();

    ExprPtr expression = parseExpression();
    // A structure body holds only fields, methods and groups.
    if (structLine) பிழை("ஒவெ-210", peek().line);
    return parseExpressionStatement(std::move(expression));
}

// The walk of the two line checks: from the current token while tokens stay
// on its line and are not NEWLINE.
namespace {
template <typename Visit>
void walkLine(const std::vector<Token>& tokens, size_t from, Visit visit) {
    int line = tokens[from].line;
    for (size_t at = from; at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        if (token.line != line || token.type == TokenType::NEWLINE) return;
        if (visit(token)) return;
    }
}
}  // namespace

// A "வினை" lambda always has a COLON after its parameters: a statement
// whose first line holds one would open a block the lambda cannot have.
bool Parser::lambdaLineCheckFires() {
    bool passedLambda = false;
    bool fires = false;
    walkLine(tokens, current, [&](const Token& token) {
        if (token.value == keyword::LAMBDA) passedLambda = true;
        if (passedLambda && token.type == TokenType::COLON) fires = true;
        return fires;
    });
    return fires;
}

bool Parser::lineHasClosingBracket() {
    bool found = false;
    walkLine(tokens, current, [&](const Token& token) { return found = token.type == TokenType::RBRACKET; });
    return found;
}

StmtPtr Parser::parseFieldLine() {
    std::string name = advance().value;
    advance();  // "="
    ExprPtr value = parseExpression();
    return std::make_unique<VarDeclaration>(std::move(name), std::move(value), VarType::NONE, false);
}

StmtPtr Parser::parseExpressionStatement(ExprPtr expression) {
    if (dynamic_cast<CallExpression*>(expression.get()))
        return std::make_unique<ExpressionStatement>(std::move(expression));
    if (std::unique_ptr<WidgetNode> widget = takeCarriedWidget(expression.get())) return widget;
    if (dynamic_cast<AssignmentExpression*>(expression.get()) ||
        dynamic_cast<SetMemberExpression*>(expression.get()) ||
        dynamic_cast<RTDBInsertExpression*>(expression.get()) ||
        dynamic_cast<RTDBUpdateExpression*>(expression.get()) ||
        dynamic_cast<RTDBDeleteExpression*>(expression.get()))
        return std::make_unique<ExpressionStatement>(std::move(expression));
    பிழை("ஒவெ-201", peek().line);
}

std::unique_ptr<BlockStatement> Parser::parseBlockStatement() {
    if (!check(TokenType::NEWLINE)) பிழை("ஒவெ-202", peek().line);
    advance();
    skipNewlines();
    if (!check(TokenType::INDENT)) பிழை("ஒவெ-202", peek().line);
    advance();
    auto block = std::make_unique<BlockStatement>();
    while (!check(TokenType::DEDENT) && !is_at_end()) {
        if (StmtPtr statement = parseStatement(false)) block->statements.push_back(std::move(statement));
        if (check(TokenType::DEDENT)) break;
        skipNewlines();
    }
    if (!check(TokenType::DEDENT)) பிழை("ஒவெ-292", peek().line);
    advance();
    return block;
}

void Parser::requireColon() { consume(TokenType::COLON, "ஒவெ-202"); }

// The head of an indented body: COLON, NEWLINE, any more NEWLINEs, INDENT.
// A missing one is reported at `line`, or at the current token's when -1.
void Parser::requireBlockHead(int line) {
    consume(TokenType::COLON, "ஒவெ-202", line);
    consume(TokenType::NEWLINE, "ஒவெ-202", line);
    skipNewlines();
    consume(TokenType::INDENT, "ஒவெ-202", line);
}

StmtPtr Parser::parseRefreshStatement() {
    int line = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    consume(TokenType::RPAREN, "ஒவெ-204", line);
    return std::make_unique<SetStateStatement>();
}

// The parentheses are optional; with them the list may be empty.
StmtPtr Parser::parsePrintStatement() {
    advance();
    bool parenthesised = check(TokenType::LPAREN);
    int parenLine = parenthesised ? advance().line : 0;
    ExprList arguments;
    if (!(parenthesised && check(TokenType::RPAREN))) {
        arguments.push_back(parseExpression());
        while (check(TokenType::COMMA)) {
            advance();
            arguments.push_back(parseExpression());
        }
    }
    if (parenthesised) consume(TokenType::RPAREN, "ஒவெ-204", parenLine);
    return std::make_unique<PrintStatement>(std::move(arguments));
}

// Entered on "எனில்" or, for a chained test, on "இல்லைஎனில்".
std::unique_ptr<IfStatement> Parser::parseIfStatement() {
    NestingGuard guard(*this);  // a chain of tests nests in the tree
    advance();
    if (check(TokenType::COLON) || check(TokenType::NEWLINE)) பிழை("ஒவெ-221", peek().line);
    ExprPtr condition = parseExpression();
    requireColon();
    std::unique_ptr<BlockStatement> thenBranch = parseBlockStatement();
    StmtPtr elseBranch;
    if (checkKeyword(keyword::ELSE_IF)) {
        elseBranch = parseIfStatement();
    } else if (checkKeyword(keyword::ELSE)) {
        advance();
        requireColon();
        elseBranch = parseBlockStatement();
    }
    return std::make_unique<IfStatement>(std::move(condition), std::move(thenBranch), std::move(elseBranch));
}

StmtPtr Parser::parseWhileStatement() {
    advance();
    if (check(TokenType::COLON) || check(TokenType::NEWLINE)) பிழை("ஒவெ-222", peek().line);
    ExprPtr condition = parseExpression();
    requireColon();
    return std::make_unique<WhileStatement>(std::move(condition), parseBlockStatement());
}

// ஒவ்வொன்றாக name இல் iterable :
// The statement keeps its line, where a fault of what it walks is told.
StmtPtr Parser::parseForStatement() {
    const int line = advance().line;
    if (!isValidVariableName(peek())) பிழை("ஒவெ-223", peek().line);
    Token variable = advance();
    if (!checkKeyword(keyword::IN)) பிழை("ஒவெ-223", peek().line);
    advance();
    ExprPtr iterable = parseExpression();
    requireColon();
    auto statement = std::make_unique<ForStatement>(std::move(variable), std::move(iterable), parseBlockStatement());
    statement->line = line;
    return statement;
}

// Cases and the default may come in any order; only one default.
StmtPtr Parser::parseSwitchStatement() {
    int switchLine = advance().line;
    ExprPtr subject = parseExpression();
    requireBlockHead(switchLine);
    std::vector<CaseBlock> cases;
    std::unique_ptr<BlockStatement> defaultBlock;
    while (!check(TokenType::DEDENT) && !is_at_end()) {
        skipNewlines();
        if (checkKeyword(keyword::CASE)) {
            advance();
            ExprPtr value = parseExpression();
            requireColon();
            cases.emplace_back(std::move(value), parseBlockStatement());
        } else if (checkKeyword(keyword::DEFAULT)) {
            advance();
            requireColon();
            if (defaultBlock) பிழை("ஒவெ-225", peek().line);
            defaultBlock = parseBlockStatement();
        } else if (check(TokenType::DEDENT) || is_at_end()) {
            break;
        } else if (check(TokenType::NEWLINE)) {
            advance();
        } else {
            பிழை("ஒவெ-224", peek().line);
        }
    }
    if (!check(TokenType::DEDENT)) பிழை("ஒவெ-292", peek().line);
    advance();
    return std::make_unique<SwitchStatement>(std::move(subject), std::move(cases), std::move(defaultBlock));
}

// முயற்சி: … பிடி (name): … — the name defaults to "பிழை".
StmtPtr Parser::parseTryCatchStatement() {
    advance();
    requireColon();
    std::unique_ptr<BlockStatement> tryBlock = parseBlockStatement();
    if (!checkKeyword(keyword::CATCH)) பிழை("ஒவெ-210", peek().line);
    advance();
    std::string errorName = "பிழை";
    if (check(TokenType::LPAREN)) {
        int parenLine = advance().line;
        if (isValidVariableName(peek())) errorName = advance().value;
        consume(TokenType::RPAREN, "ஒவெ-204", parenLine);
    }
    requireColon();
    std::unique_ptr<BlockStatement> catchBlock = parseBlockStatement();
    return std::make_unique<TryCatchStatement>(std::move(tryBlock), std::move(catchBlock), std::move(errorName));
}

StmtPtr Parser::parseWaitStatement() {
    advance();
    return std::make_unique<WaitStatement>(parseExpression());
}

StmtPtr Parser::parseReturnStatement() {
    int line = advance().line;
    if (functionDepth == 0) பிழை("ஒவெ-233", line);
    ExprPtr value;
    if (!check(TokenType::NEWLINE) && !check(TokenType::DEDENT)) value = parseExpression();
    return std::make_unique<ReturnStatement>(std::move(value));
}

StmtPtr Parser::parsePassStatement() {
    advance();
    return std::make_unique<PassStatement>();
}

StmtPtr Parser::parseBreakStatement() {
    advance();
    return std::make_unique<BreakStatement>();
}

StmtPtr Parser::parseContinueStatement() {
    advance();
    return std::make_unique<ContinueStatement>();
}
