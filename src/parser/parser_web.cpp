// The user-interface face of the language: web-application blocks, the
// animation clause and the realtime-database forms (widget calls are in
// parser_widgets.cpp).
//
// Every list in parentheses may span lines: line breaks are skipped and
// indentation tokens pass through Parser::handleIndentation with a depth
// counter of the list's own. A token that fits no entry of a list is
// skipped without a report unless the rule says otherwise; every report
// goes through Parser::பிழை and ends the process.
#include <algorithm>
#include <utility>
#include <vector>

#include "number_text.h"
#include "parser.h"
#include "property_keys.h"
#include "web_forms.h"

namespace web_forms {

// A node made with its arguments, carrying the given source line.
template <typename Node, typename... Args>
std::unique_ptr<Node> nodeAtLine(int line, Args&&... args) {
    auto node = std::make_unique<Node>(std::forward<Args>(args)...);
    node->line = line;
    return node;
}

// ---------------------------------------------------------------- word tables

bool isWord(const Token& token, const char* word) {
    return token.type == TokenType::IDENTIFIER && token.value == word;
}

bool isWordOrKeyword(const Token& token, const char* word) {
    return (token.type == TokenType::IDENTIFIER || token.type == TokenType::KEYWORD) && token.value == word;
}

bool isOneOf(TokenType type, std::initializer_list<TokenType> kinds) {
    for (TokenType kind : kinds)
        if (type == kind) return true;
    return false;
}

bool isSectionWord(const Token& token) {
    return isOneOf(token.type, {TokenType::HEADER, TokenType::BODY, TokenType::DEFINITION});
}

// The nine alignment words, in the order of their values.
const char* const ALIGNMENT_WORDS[] = {
    "மேல்_இடது", "மேல்_மையம்", "மேல்_வலது", "மைய_இடது", "மையம்",
    "மைய_வலது", "கீழ்_இடது", "கீழ்_மையம்", "கீழ்_வலது",
};

}  // namespace web_forms

namespace {

using namespace web_forms;

// The header's property words and the key each is stored under; "" when the
// token is not a property word.
std::string headerPropertyKey(const Token& token) {
    switch (token.type) {
        case TokenType::BACKGROUND:
        case TokenType::BOX_BACKGROUND: return key::BACKGROUND;
        case TokenType::BACKGROUND_IMAGE: return key::BACKGROUND_IMAGE;
        case TokenType::BACKGROUND_VIDEO: return key::BACKGROUND_VIDEO;
        case TokenType::PAGE: return key::PAGE;
        case TokenType::IDENTIFIER: return token.value;
        default: return "";
    }
}

}  // namespace

// ---------------------------------------------------------------- shared list items

bool Parser::nextIsColon() const {
    const Token* next = tokenAfterCurrent();
    return next && next->type == TokenType::COLON;
}

void Parser::skipCommaIfAny() {
    if (check(TokenType::COMMA)) advance();
}

void Parser::readKeyItem(PropertyMap& properties, const std::string& key) {
    advance();
    consume(TokenType::COLON, "ஒவெ-202");
    properties[key] = parseExpression();
}

bool Parser::readAnimationItem(std::unique_ptr<AnimationNode>& animation) {
    if (!check(TokenType::ANIMATION)) return false;
    advance();
    animation = parseAnimation();
    return true;
}

void Parser::readChildItem(StmtList& children, int& lastLine, bool guarded) {
    if (guarded && isSectionWord(peek())) பிழை("ஒவெ-204", lastLine);
    std::unique_ptr<WidgetNode> child = parseWidget();
    if (!child) return;
    lastLine = child->line;
    children.push_back(std::move(child));
}

// A widget word begins a child widget wherever a list may hold one beside
// other items. A word that stands for something else there too begins one
// only when its "(" follows (past line ends): பக்கம் and the identifier
// widget words may be names of variables, and பங்கு is also the key of a
// flex share.
bool Parser::childWidgetAhead() const {
    const Token& word = tokens[current];
    if (beginsWidgetBeforeParen(word)) return widgetCallAhead();
    if (word.type == TokenType::IDENTIFIER) return isWidgetToken(word) && widgetCallAhead();
    return isWidgetToken(word);
}

// A child widget, read and appended when one begins here; false otherwise,
// with nothing read.
bool Parser::readChildWidget(StmtList& children) {
    if (!childWidgetAhead()) return false;
    children.push_back(parseWidget());
    return true;
}

void Parser::parseAlignmentClause(சீரமைப்பு_வகை& alignment) {
    advance();
    consume(TokenType::COLON, "ஒவெ-202");
    ExprPtr value = parseExpression();
    std::string name;
    if (auto get = dynamic_cast<GetExpression*>(value.get()))
        name = get->name.value;
    else if (auto variable = dynamic_cast<VariableAccess*>(value.get()))
        name = variable->name;
    for (int i = 0; i < 9; ++i)
        if (name == ALIGNMENT_WORDS[i]) alignment = static_cast<சீரமைப்பு_வகை>(i);
}

// ---------------------------------------------------------------- web application

StmtPtr Parser::parseWebApp() {
    NestingGuard guard(*this);
    int blockLine = advance().line;
    std::string name = "MyApp";
    if (check(TokenType::IDENTIFIER)) name = advance().value;
    consume(TokenType::LPAREN, "ஒவெ-203", blockLine);

    StmtPtr database, header, body, definition;
    bool hasHeader = false, hasBody = false, hasDefinition = false;
    readItemList(blockLine, [&](int&) {
        if (isOneOf(peek().type, {TokenType::IDENTIFIER, TokenType::PAGE, TokenType::TITLE}) && nextIsColon()) {
            // An entry of the block itself: read and not kept.
            advance();
            consume(TokenType::COLON, "ஒவெ-202");
            parseExpression();
            return;
        }
        switch (peek().type) {
            case TokenType::DATABASE_MANAGER: database = parseDatabaseManager(); break;
            case TokenType::HEADER: header = parseHeader(); hasHeader = true; break;
            case TokenType::BODY: body = parseUIBody(); hasBody = true; break;
            case TokenType::DEFINITION: definition = parseDefinition(); hasDefinition = true; break;
            default: advance(); break;
        }
    });
    if (!hasHeader || !hasBody || !hasDefinition) பிழை("ஒவெ-401", peek().line);
    return std::make_unique<WebAppNode>(name, std::move(database), std::move(header), std::move(body),
                                        std::move(definition));
}

StmtPtr Parser::parseHeader() {
    int blockLine = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", blockLine);
    PropertyMap properties;
    ScreenConfig screen;
    readItemList(blockLine, [&](int&) {
        if (peek().value == "சுற்றளவு") {
            parseScreenClause(screen);
            return;
        }
        std::string key = headerPropertyKey(peek());
        if (key.empty()) {
            advance();
            return;
        }
        int wordLine = advance().line;
        consume(TokenType::COLON, "ஒவெ-202");
        ExprPtr value = parseExpression();
        checkHeaderValue(key, value.get(), wordLine);
        properties[key] = std::move(value);
    });
    return std::make_unique<HeaderNode>("தலைமை", std::move(properties), StmtList{}, screen);
}

// Background: a text, a colour or a member read; background image and video:
// a text; the page title and icon: a text.
void Parser::checkHeaderValue(const std::string& key, const Expression* value, int line) {
    bool isText = dynamic_cast<const StringLiteral*>(value) != nullptr;
    if (key == "பின்னணி") {
        if (!isText && !dynamic_cast<const ColorExpression*>(value) && !dynamic_cast<const GetExpression*>(value))
            பிழை("ஒவெ-362", line);
    } else if (key == "பின்னணிபடம்" || key == "பின்னணிகாணொளி") {
        if (!isText) பிழை("ஒவெ-303", line);
    } else if (key == "இணைய_தலைப்பு" || key == "சின்னம்") {
        if (!isText) பிழை("ஒவெ-402", line);
    }
}

// சுற்றளவு : அதுவே, or சுற்றளவு : அகலம் : n, உயரம் : n (either part may be
// left out). The words are known by their text, whatever their kind.
void Parser::parseScreenClause(ScreenConfig& screen) {
    advance();
    consume(TokenType::COLON, "ஒவெ-202");
    if (peek().value == "அதுவே") {
        advance();
        screen.autoFit = true;
        return;
    }
    screen.autoFit = false;
    if (peek().value == "அகலம்") screen.width = parseScreenSize();
    skipCommaIfAny();
    if (peek().value == "உயரம்") screen.height = parseScreenSize();
}

float Parser::parseScreenSize() {
    advance();
    consume(TokenType::COLON, "ஒவெ-202");
    if (!check(TokenType::NUMBER)) பிழை("ஒவெ-243", peek().line);
    const Token& size = advance();
    return decimalNumber(size.value, size.line);
}

// ---------------------------------------------------------------- numbers

namespace {

// The report of a number that the form cannot keep: past its type, or (from
// a folded name, never from a number token) no number at all.
const char* numberFault(NumberReading::Outcome outcome) {
    return outcome == NumberReading::Outcome::TooLarge ? "ஒவெ-305" : "ஒவெ-252";
}

}  // namespace

float Parser::decimalNumber(const std::string& text, int line) {
    NumberReading number = readNumber(text, NumberType::Float);
    if (number.outcome != NumberReading::Outcome::Fits) பிழை(numberFault(number.outcome), line);
    return static_cast<float>(number.value);
}

int Parser::wholeNumber(const std::string& text, int line) {
    NumberReading number = readNumber(text, NumberType::Int);
    if (number.outcome != NumberReading::Outcome::Fits) பிழை(numberFault(number.outcome), line);
    return static_cast<int>(number.value);
}

StmtPtr Parser::parseUIBody() {
    int blockLine = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", blockLine);
    skipNewlines();
    while (check(TokenType::INDENT)) advance();
    StmtPtr root;
    if (!check(TokenType::RPAREN)) root = parseWidget();
    skipNewlines();
    while (check(TokenType::DEDENT)) advance();
    consume(TokenType::RPAREN, "ஒவெ-204", blockLine);
    return root;
}

StmtPtr Parser::parseDefinition() {
    int blockLine = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", blockLine);
    auto block = std::make_unique<BlockStatement>();
    int depth = 0;
    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipNewlines();
        handleIndentation(depth);
        if (check(TokenType::RPAREN) || is_at_end()) break;
        StmtPtr statement = parseStatement(false);
        if (statement) block->statements.push_back(std::move(statement));
        if (check(TokenType::NEWLINE)) advance();
        skipNewlines();
    }
    consume(TokenType::RPAREN, "ஒவெ-204", blockLine);
    return std::make_unique<LogicBlockNode>(std::move(block));
}

StmtPtr Parser::parseDatabaseManager() {
    int blockLine = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", blockLine);
    StmtPtr settings;
    readItemList(blockLine, [&](int&) {
        if (check(TokenType::FIREBASE_CONFIG))
            settings = parseFirebaseConfig();
        else
            advance();
    });
    return std::make_unique<DatabaseManagerNode>(std::move(settings));
}

StmtPtr Parser::parseFirebaseConfig() {
    int blockLine = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", blockLine);
    PropertyMap settings;
    readItemList(blockLine, [&](int&) {
        if (check(TokenType::IDENTIFIER))
            readKeyItem(settings, peek().value);
        else
            advance();
    });
    return std::make_unique<FirebaseConfigNode>(std::move(settings));
}

// ---------------------------------------------------------------- animation clause

std::unique_ptr<AnimationNode> Parser::parseAnimation() {
    auto animation = std::make_unique<AnimationNode>();
    int clauseLine = peek().line;
    consume(TokenType::LPAREN, "ஒவெ-203", clauseLine);
    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipLayout();
        if (check(TokenType::RPAREN) || is_at_end()) break;
        Token key = advance();
        skipLayout();
        if (key.value == "நிலைமை") {
            consume(TokenType::COLON, "ஒவெ-202");
            skipLayout();
            if (check(TokenType::STRING) || check(TokenType::IDENTIFIER))
                animation->trigger = advance().value;
            else
                advance();
        } else if (key.value == "காலம்" || key.type == TokenType::DURATION) {
            consume(TokenType::COLON, "ஒவெ-202");
            skipLayout();
            if (check(TokenType::NUMBER)) {
                const Token& duration = advance();
                animation->duration = decimalNumber(duration.value, duration.line);
            } else
                advance();
        } else if (key.value == "வகை" || key.type == TokenType::ANIMATION_KIND) {
            consume(TokenType::COLON, "ஒவெ-202");
            skipLayout();
            if (!check(TokenType::STRING) && !check(TokenType::IDENTIFIER)) பிழை("ஒவெ-262", key.line);
            animation->curve = advance().value;
        } else if (key.value == "இலக்கு" || key.type == TokenType::TARGET) {
            parseAnimationTargets(*animation);
        } else if (check(TokenType::COLON)) {
            // An unknown key: its colon and one token of value go with it.
            advance();
            skipLayout();
            advance();
        } else {
            advance();
        }
        skipLayout();
        skipCommaIfAny();
        skipLayout();
    }
    skipLayout();
    consume(TokenType::RPAREN, "ஒவெ-204", clauseLine);
    return animation;
}

// இலக்கு [:] ( name : value, … ): numbers go to the number targets, strings
// and names to the colour targets, anything else is dropped.
void Parser::parseAnimationTargets(AnimationNode& animation) {
    if (check(TokenType::COLON)) advance();
    skipLayout();
    int targetLine = peek().line;
    consume(TokenType::LPAREN, "ஒவெ-203", targetLine);
    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipLayout();
        if (check(TokenType::RPAREN) || is_at_end()) break;
        std::string property = advance().value;
        skipLayout();
        consume(TokenType::COLON, "ஒவெ-202");
        skipLayout();
        if (check(TokenType::NUMBER)) {
            const Token& target = advance();
            animation.numberTargets[property] = decimalNumber(target.value, target.line);
        } else if (check(TokenType::STRING) || check(TokenType::IDENTIFIER))
            animation.colorTargets[property] = advance().value;
        else
            advance();
        skipLayout();
        skipCommaIfAny();
        skipLayout();
    }
    skipLayout();
    consume(TokenType::RPAREN, "ஒவெ-204", targetLine);
}

// ---------------------------------------------------------------- realtime database

// keyword ( path ): the path expression; `line` receives the keyword's line.
ExprPtr Parser::parseRTDBHead(int& line) {
    line = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    ExprPtr path = parseExpression();
    consume(TokenType::RPAREN, "ஒவெ-204", line);
    return path;
}

// { key : value, … } of insert and update: the entries of a map literal,
// with both braces reported at the current token's line.
std::unique_ptr<MapLiteral> Parser::parseRTDBEntries(int line) {
    skipNewlines();
    consume(TokenType::LBRACE, "ஒவெ-206");
    std::vector<std::pair<std::string, ExprPtr>> entries = parseMapEntries();
    consume(TokenType::RBRACE, "ஒவெ-206");
    return nodeAtLine<MapLiteral>(line, std::move(entries));
}

ExprPtr Parser::parseRTDBInsertExpression() {
    int line = 0;
    ExprPtr path = parseRTDBHead(line);
    return nodeAtLine<RTDBInsertExpression>(line, std::move(path), parseRTDBEntries(line));
}

ExprPtr Parser::parseRTDBUpdateExpression() {
    int line = 0;
    ExprPtr path = parseRTDBHead(line);
    return nodeAtLine<RTDBUpdateExpression>(line, std::move(path), parseRTDBEntries(line));
}

ExprPtr Parser::parseRTDBDeleteExpression() {
    int line = 0;
    ExprPtr path = parseRTDBHead(line);
    return nodeAtLine<RTDBDeleteExpression>(line, std::move(path));
}

StmtPtr Parser::parseRTDBReadStatement() {
    int line = 0;
    ExprPtr path = parseRTDBHead(line);
    skipNewlines();
    consume(TokenType::LBRACE, "ஒவெ-206");
    skipNewlines();
    skipLayout();
    StmtList body;
    while (!check(TokenType::RBRACE) && !is_at_end()) {
        StmtPtr statement = parseStatement(false);
        if (statement) body.push_back(std::move(statement));
        skipLayout();
    }
    consume(TokenType::RBRACE, "ஒவெ-206");
    return nodeAtLine<RTDBReadStatement>(line, std::move(path), std::move(body));
}

