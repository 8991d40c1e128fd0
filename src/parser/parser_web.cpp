// The user-interface face of the language: web-application blocks, widget
// calls, the animation clause and the realtime-database forms.
//
// Every list in parentheses may span lines: line breaks are skipped and
// indentation tokens pass through Parser::handleIndentation with a depth
// counter of the list's own. A token that fits no entry of a list is
// skipped without a report unless the rule says otherwise; every report
// goes through Parser::பிழை and ends the process.
#include <algorithm>
#include <cfloat>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "parser.h"

namespace {

// ---------------------------------------------------------------- numbers

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The leading ASCII digits (and one "." with more digits) of a number token,
// read in the classic locale whatever the process locale is. Like the
// standard float conversion it reads a prefix, throws invalid_argument when
// there is no digit at the start (Tamil digits, for one) and out_of_range
// when the value does not fit a float.
float decimalNumber(const std::string& text) {
    size_t end = 0;
    while (end < text.size() && isAsciiDigit(text[end])) ++end;
    if (end < text.size() && text[end] == '.') {
        size_t fraction = end + 1;
        while (fraction < text.size() && isAsciiDigit(text[fraction])) ++fraction;
        if (fraction > end + 1 || end > 0) end = fraction;
    }
    std::string digits = text.substr(0, end);
    if (digits.empty() || digits == ".") throw std::invalid_argument("not a decimal number: " + text);
    std::istringstream in(digits);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    if (in.fail() || value > FLT_MAX) throw std::out_of_range("decimal number out of range: " + text);
    return static_cast<float>(value);
}

// The leading ASCII digits of a whole number, base 10, as an int; throws
// invalid_argument without a leading digit and out_of_range past INT_MAX.
int wholeNumber(const std::string& text) {
    if (text.empty() || !isAsciiDigit(text[0])) throw std::invalid_argument("not a whole number: " + text);
    long long value = 0;
    for (size_t i = 0; i < text.size() && isAsciiDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 2147483647LL) throw std::out_of_range("whole number out of range: " + text);
    }
    return static_cast<int>(value);
}

// A node made with its arguments, carrying the given source line.
template <typename Node, typename... Args>
std::unique_ptr<Node> nodeAtLine(int line, Args&&... args) {
    auto node = std::make_unique<Node>(std::forward<Args>(args)...);
    node->line = line;
    return node;
}

// A family node given the property map and the animation read for it.
std::unique_ptr<WidgetNode> withParts(std::unique_ptr<WidgetNode> node, PropertyMap properties,
                                      std::unique_ptr<AnimationNode> animation) {
    node->properties = std::move(properties);
    node->animation = std::move(animation);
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

// Token kinds that may stand as the key of `key : value` in a generic widget.
const std::initializer_list<TokenType> GENERIC_PROPERTY_KINDS = {
    TokenType::IDENTIFIER,       TokenType::TITLE,          TokenType::TEXT,
    TokenType::HEIGHT,           TokenType::WIDTH,          TokenType::HINT,
    TokenType::TAB_SELECTED,     TokenType::BOTTOM_BAR_SELECTED, TokenType::BACKGROUND,
    TokenType::BOX_BACKGROUND,   TokenType::SELECTED_COLOR, TokenType::UNSELECTED_COLOR,
    TokenType::RADIUS,           TokenType::SHADOW,         TokenType::RATIO,
    TokenType::BORDER_WIDTH,     TokenType::BORDER_COLOR,   TokenType::PAGE,
    TokenType::TEXT_COLOR,       TokenType::SEARCH_HINT,    TokenType::SEARCH_ICON,
    TokenType::CLEAR_ICON,       TokenType::FIELD_BACKGROUND, TokenType::FONT_SIZE,
};

// Key kinds of the text-style group; any other key is ஒவெ-252.
const std::initializer_list<TokenType> TEXT_STYLE_KEY_KINDS = {
    TokenType::IDENTIFIER, TokenType::STYLE,  TokenType::NUMBER,
    TokenType::BACKGROUND, TokenType::HEIGHT, TokenType::SOURCE,
    TokenType::WIDTH,      TokenType::RADIUS, TokenType::SHADOW,
};

// Text-style keys that are layout settings: kept as "style_" + key.
const char* const TEXT_STYLE_LAYOUT_KEYS[] = {"அகலம்", "உயரம்", "வளைவு", "பின்னணி", "நிழல்"};

// Key kinds of the keyed style groups.
const std::initializer_list<TokenType> SEARCH_STYLE_KEY_KINDS = {
    TokenType::IDENTIFIER, TokenType::WIDTH,     TokenType::HEIGHT,
    TokenType::FIELD_BACKGROUND, TokenType::FONT_SIZE, TokenType::RADIUS,
};
const std::initializer_list<TokenType> BOXED_STYLE_KEY_KINDS = {  // alert style of a generic widget, card style
    TokenType::IDENTIFIER, TokenType::WIDTH,  TokenType::HEIGHT,
    TokenType::BACKGROUND, TokenType::RADIUS, TokenType::SHADOW,
};
const std::initializer_list<TokenType> ALERT_STYLE_KEY_KINDS = {
    TokenType::IDENTIFIER, TokenType::WIDTH, TokenType::HEIGHT, TokenType::BACKGROUND,
};
const std::initializer_list<TokenType> BOX_STYLE_KEY_KINDS = {
    TokenType::IDENTIFIER, TokenType::WIDTH,  TokenType::HEIGHT, TokenType::BOX_BACKGROUND,
    TokenType::BACKGROUND_IMAGE, TokenType::RADIUS, TokenType::SHADOW,
};

// The button-style group: the token kind, or the identifier word, that
// selects each key (a word of its own, or nullptr).
struct ButtonStyleKey {
    bool byKind;
    TokenType kind;
    const char* word;
    const char* key;
};
const ButtonStyleKey BUTTON_STYLE_KEYS[] = {
    {true, TokenType::BUTTON_BACKGROUND, nullptr, "style_பின்னணி"},
    {true, TokenType::TEXT_COLOR, nullptr, "style_எழுத்து_நிறம்"},
    {true, TokenType::RADIUS, nullptr, "style_வளைவு"},
    {true, TokenType::SHADOW, nullptr, "style_நிழல்"},
    {true, TokenType::WIDTH, "அகலம்", "style_அகலம்"},
    {true, TokenType::HEIGHT, "உயரம்", "style_உயரம்"},
    {false, TokenType::IDENTIFIER, "மேம்படுத்தப்பட்ட_நிறம்", "style_மேம்படுத்தப்பட்ட_நிறம்"},
    {true, TokenType::BORDER_COLOR, "கரை_நிறம்", "style_கரை_நிறம்"},
    {true, TokenType::BORDER_WIDTH, "கரை_அளவு", "style_கரை_அளவு"},
};

const char* buttonStyleKey(const Token& token) {
    for (const ButtonStyleKey& entry : BUTTON_STYLE_KEYS)
        if ((entry.byKind && token.type == entry.kind) || (entry.word && isWord(token, entry.word))) return entry.key;
    return nullptr;
}

// The header's property words and the key each is stored under; "" when the
// token is not a property word.
std::string headerPropertyKey(const Token& token) {
    switch (token.type) {
        case TokenType::BACKGROUND:
        case TokenType::BOX_BACKGROUND: return "பின்னணி";
        case TokenType::BACKGROUND_IMAGE: return "பின்னணிபடம்";
        case TokenType::BACKGROUND_VIDEO: return "பின்னணிகாணொளி";
        case TokenType::PAGE: return "பக்கம்";
        case TokenType::IDENTIFIER: return token.value;
        default: return "";
    }
}

}  // namespace

// ---------------------------------------------------------------- shared list items

// The item loop of a list whose "(" is consumed: line breaks and
// indentation pass, a lone "," is skipped, `readItem` reads one item (and
// consumes at least one token; it gets the list's depth counter), a ","
// after it goes too. The ")" closes the list, ஒவெ-204 at `closeLine` (-1:
// the current token's line) when it is missing, at the end of input too.
template <typename ReadItem>
void Parser::readItemList(int closeLine, ReadItem readItem) {
    int depth = 0;
    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipNewlines();
        handleIndentation(depth);
        if (check(TokenType::RPAREN) || is_at_end()) break;
        if (check(TokenType::COMMA)) {
            advance();
            continue;
        }
        readItem(depth);
        if (check(TokenType::COMMA)) advance();
    }
    consume(TokenType::RPAREN, "ஒவெ-204", closeLine);
}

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
    return decimalNumber(advance().value);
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
            if (check(TokenType::NUMBER))
                animation->duration = decimalNumber(advance().value);
            else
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
        if (check(TokenType::NUMBER))
            animation.numberTargets[property] = decimalNumber(advance().value);
        else if (check(TokenType::STRING) || check(TokenType::IDENTIFIER))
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

// ---------------------------------------------------------------- widgets: the head table

std::unique_ptr<WidgetNode> Parser::parseWidget() {
    NestingGuard guard(*this);
    using FamilyParser = std::unique_ptr<WidgetNode> (Parser::*)(int);
    struct Family {
        std::vector<TokenType> kinds;
        std::vector<const char*> words;  // identifiers that select the row too
        FamilyParser parse;
    };
    static const Family FAMILIES[] = {
        {{TokenType::WIDGET_RESERVED}, {"மடிப்பு"}, &Parser::parseWrap},
        {{TokenType::EXPANDED}, {"விரிவாக்கம்"}, &Parser::parseExpanded},
        {{TokenType::FLEXIBLE, TokenType::SHARE}, {"நெகிழ்வு"}, &Parser::parseFlexible},
        {{TokenType::SPACER}, {"வெற்றிடம்"}, &Parser::parseSpacer},
        {{TokenType::LIST_VIEW}, {"பட்டியல்_காட்சி"}, &Parser::parseListView},
        {{TokenType::GRID_VIEW}, {"கட்டம்_காட்சி"}, &Parser::parseGridView},
        {{TokenType::BOX}, {"பெட்டி"}, &Parser::parseContainer},
        {{TokenType::PADDING}, {"உள்_இவெ", "உள்_இவே"}, &Parser::parsePadding},
        {{TokenType::COLUMN}, {"நெடுவரிசை"}, &Parser::parseColumn},
        {{TokenType::ROW}, {"கிடைவரிசை"}, &Parser::parseRow},
        {{TokenType::STACK}, {"அடுக்கி"}, &Parser::parseStack},
        {{TokenType::TEXT_BUTTON}, {"உரைபொத்தான்"}, &Parser::parseTextButton},
        {{TokenType::SNACK_BAR}, {"அறிவிப்பு_பட்டை"}, &Parser::parseSnackBar},
        {{TokenType::CARD}, {"அட்டை"}, &Parser::parseCard},
        {{TokenType::LIST_TILE}, {"பட்டியல்_உருப்படி"}, &Parser::parseListTile},
        {{TokenType::ALERT}, {"எச்சரிக்கை"}, &Parser::parseAlert},
    };
    const Token& word = peek();
    for (const Family& family : FAMILIES) {
        bool selected = std::find(family.kinds.begin(), family.kinds.end(), word.type) != family.kinds.end();
        for (const char* text : family.words) selected = selected || isWord(word, text);
        if (selected) {
            int line = advance().line;
            return (this->*family.parse)(line);
        }
    }
    return parseGenericWidget();
}

// ---------------------------------------------------------------- widgets: generic rules

std::unique_ptr<WidgetNode> Parser::parseGenericWidget() {
    Token word = advance();
    skipNewlines();
    consume(TokenType::LPAREN, "ஒவெ-203", word.line);

    PropertyMap properties;
    StmtList children;
    StmtList onPress;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::மேல்_இடது;
    TextStyle textStyle;
    std::unique_ptr<AnimationNode> animation;
    int positional = 0;
    int depth = 0;

    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipNewlines();
        handleIndentation(depth);
        if (check(TokenType::RPAREN) || is_at_end()) break;
        if (check(TokenType::COMMA)) {
            advance();
            continue;
        }
        const Token& token = peek();
        if (isWordOrKeyword(token, "உரைபாணி") || token.type == TokenType::STYLE) {
            parseTextStyleGroup(properties, textStyle);
            skipCommaIfAny();
            continue;
        }
        if (token.type == TokenType::BUTTON_STYLE) {
            parseButtonStyleGroup(properties);
            skipCommaIfAny();
            continue;
        }
        if (token.type == TokenType::SEARCH_STYLE || isWord(token, "தேடல்_பாணி")) {
            parseKeyedStyleGroup(properties, SEARCH_STYLE_KEY_KINDS);
            skipCommaIfAny();
            continue;
        }
        if (token.type == TokenType::ALERT_STYLE || isWord(token, "எச்சரிக்கை_பாணி")) {
            parseKeyedStyleGroup(properties, BOXED_STYLE_KEY_KINDS);
            skipCommaIfAny();
            continue;
        }
        if (token.type == TokenType::ANIMATION || isWordOrKeyword(token, "அசைவூட்டம்")) {
            advance();
            animation = parseAnimation();
            skipCommaIfAny();
            continue;
        }
        if (token.type == TokenType::ON_PRESS || isWord(token, "அழுத்தினால்")) {
            parseOnPressClause(properties, onPress, true);
            skipNewlines();
            skipCommaIfAny();
            continue;
        }
        if (isWordOrKeyword(token, "சீரமைப்பு")) {
            parseAlignmentClause(alignment);
            skipCommaIfAny();
            continue;
        }

        if (isOneOf(token.type, GENERIC_PROPERTY_KINDS) && nextIsColon()) {
            readKeyItem(properties, token.value);
            skipNewlines();
            skipCommaIfAny();
        } else if (isWord(token, "அடையாளம்")) {
            readKeyItem(properties, "அடையாளம்");
            skipNewlines();
            skipCommaIfAny();
        } else if (isWidgetToken(token) || isOneOf(token.type, {TokenType::HEADER, TokenType::BODY, TokenType::PAGE})) {
            children.push_back(parseWidget());
        } else {
            readPositionalArgument(properties, positional);
        }
        if (check(TokenType::COMMA)) {
            advance();
            skipNewlines();
            if (check(TokenType::RPAREN)) break;
        }
    }
    consume(TokenType::RPAREN, "ஒவெ-204", word.line);

    auto widget = std::make_unique<WidgetNode>(word.value, std::move(properties), std::move(children), alignment);
    widget->textStyle = textStyle;
    widget->animation = std::move(animation);
    widget->onPress = std::move(onPress);
    widget->line = word.line;
    return widget;
}

// The first positional argument is "உரை", later ones "arg1", "arg2", …. A
// standard exception while the argument is read (a number conversion deep
// inside it) drops the argument and one token, and the list goes on.
void Parser::readPositionalArgument(PropertyMap& properties, int& positional) {
    try {
        ExprPtr value = parseExpression();
        properties[positional == 0 ? "உரை" : "arg" + std::to_string(positional)] = std::move(value);
        ++positional;
    } catch (const std::exception&) {
        if (!is_at_end()) advance();
    }
}

// உரைபாணி( நிறம் : …, அளவு : …, தடிமன் : …, சீரமைப்பு : …, எழுத்துரு : …,
// அடிக்குறிப்பு : …, and the layout keys kept as "style_" + key ).
void Parser::parseTextStyleGroup(PropertyMap& properties, TextStyle& style) {
    int groupLine = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", groupLine);
    int depth = 0;
    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipNewlines();
        handleIndentation(depth);
        if (check(TokenType::RPAREN) || is_at_end()) break;
        if (!isOneOf(peek().type, TEXT_STYLE_KEY_KINDS)) பிழை("ஒவெ-252", peek().line);
        std::string key = advance().value;
        skipNewlines();
        consume(TokenType::COLON, "ஒவெ-202");
        skipNewlines();
        ExprPtr value = parseExpression();
        applyTextStyle(key, std::move(value), properties, style);
        skipCommaIfAny();
        skipNewlines();
        handleIndentation(depth);
    }
    consume(TokenType::RPAREN, "ஒவெ-204", groupLine);
}

// One entry of a text-style group; a value of another kind than the key
// takes leaves the style as it is.
void Parser::applyTextStyle(const std::string& key, ExprPtr value, PropertyMap& properties, TextStyle& style) {
    auto text = dynamic_cast<StringLiteral*>(value.get());
    auto name = dynamic_cast<VariableAccess*>(value.get());
    auto number = dynamic_cast<NumberLiteral*>(value.get());
    if (key == "நிறம்") {
        if (text) style.color = text->value;
        if (name) style.color = name->name;
        if (auto colour = dynamic_cast<ColorExpression*>(value.get()))
            style.color = colour->isHex ? colour->hex : colour->colorName;
    } else if (key == "அளவு") {
        if (number) style.fontSize = decimalNumber(number->value);
        if (auto decimal = dynamic_cast<DoubleLiteral*>(value.get())) style.fontSize = decimalNumber(decimal->value);
    } else if (key == "தடிமன்") {
        if (text) style.fontWeight = (text->value == "தடிமனான" || text->value == "bold") ? "700" : "400";
        if (number) style.fontWeight = number->value;
    } else if (key == "சீரமைப்பு" || key == "உரைசீரமைப்பு") {
        if (text) style.textAlign = text->value;
        if (name) style.textAlign = name->name;
        if (auto get = dynamic_cast<GetExpression*>(value.get())) style.textAlign = get->name.value;
    } else if (key == "எழுத்துரு") {
        if (text) style.fontPath = text->value;
    } else if (key == "அடிக்குறிப்பு") {
        if (auto truth = dynamic_cast<BooleanLiteral*>(value.get())) style.isUnderline = truth->value == "மெய்";
    } else {
        for (const char* layoutKey : TEXT_STYLE_LAYOUT_KEYS)
            if (key == layoutKey) properties["style_" + key] = std::move(value);
    }
}

void Parser::parseButtonStyleGroup(PropertyMap& properties) {
    int groupLine = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", groupLine);
    int depth = 0;
    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipNewlines();
        handleIndentation(depth);
        if (check(TokenType::RPAREN) || is_at_end()) break;
        if (check(TokenType::COMMA)) {
            advance();
            skipNewlines();
            if (check(TokenType::RPAREN)) break;
            continue;
        }
        if (const char* key = buttonStyleKey(peek()))
            readKeyItem(properties, key);
        else
            advance();
        skipCommaIfAny();
    }
    consume(TokenType::RPAREN, "ஒவெ-204", groupLine);
}

void Parser::parseKeyedStyleGroup(PropertyMap& properties, std::initializer_list<TokenType> keyKinds) {
    int groupLine = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", groupLine);
    readItemList(groupLine, [&](int&) {
        if (isOneOf(peek().type, keyKinds) && nextIsColon())
            readKeyItem(properties, "style_" + peek().value);
        else
            advance();
    });
}

// அழுத்தினால் : expression, or அழுத்தினால் ( … ) holding either statements
// (when it starts with a keyword, or with a database word where those count)
// or one expression.
void Parser::parseOnPressClause(PropertyMap& properties, StmtList& onPress, bool databaseWordsStartStatements) {
    advance();
    if (!check(TokenType::LPAREN)) {
        consume(TokenType::COLON, "ஒவெ-202");
        properties["அழுத்தினால்"] = parseExpression();
        return;
    }
    int openLine = advance().line;
    int depth = 0;
    skipNewlines();
    handleIndentation(depth);
    bool statements = check(TokenType::KEYWORD) ||
                      (databaseWordsStartStatements &&
                       isOneOf(peek().type, {TokenType::RTDB_INSERT, TokenType::RTDB_UPDATE, TokenType::RTDB_READ,
                                             TokenType::RTDB_DELETE}));
    if (statements) {
        while (!check(TokenType::RPAREN) && !is_at_end()) {
            skipNewlines();
            handleIndentation(depth);
            if (check(TokenType::RPAREN) || is_at_end()) break;
            StmtPtr statement = parseStatement(false);
            if (statement) onPress.push_back(std::move(statement));
            skipNewlines();
            handleIndentation(depth);
        }
    } else {
        properties["அழுத்தினால்"] = parseExpression();
        skipNewlines();
        handleIndentation(depth);
    }
    consume(TokenType::RPAREN, "ஒவெ-204", openLine);
}

// ---------------------------------------------------------------- card, list tile, alert

std::unique_ptr<WidgetNode> Parser::parseCard(int line) {
    skipNewlines();
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    PropertyMap properties;
    StmtList children;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::மேல்_இடது;
    readItemList(line, [&](int&) {
        const Token& token = peek();
        if (token.type == TokenType::CARD_STYLE || isWord(token, "அட்டை_பாணி"))
            parseKeyedStyleGroup(properties, BOXED_STYLE_KEY_KINDS);
        else if (isWordOrKeyword(token, "சீரமைப்பு"))
            parseAlignmentClause(alignment);
        else if (token.type == TokenType::IDENTIFIER && nextIsColon())
            readKeyItem(properties, token.value);
        else if (isWidgetToken(token) || token.type == TokenType::PAGE)
            children.push_back(parseWidget());
        else
            advance();
    });
    auto card = std::make_unique<WidgetNode>("அட்டை", std::move(properties), std::move(children), alignment);
    card->line = line;
    return card;
}

std::unique_ptr<WidgetNode> Parser::parseListTile(int line) {
    skipNewlines();
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    PropertyMap properties;
    StmtList onPress;
    readItemList(line, [&](int&) {
        const Token& token = peek();
        if (token.type == TokenType::ON_PRESS || isWord(token, "அழுத்தினால்"))
            parseOnPressClause(properties, onPress, false);
        else if (token.type == TokenType::IDENTIFIER && nextIsColon())
            readKeyItem(properties, token.value);
        else
            advance();
    });
    auto tile = std::make_unique<WidgetNode>("பட்டியல்_உருப்படி", std::move(properties), StmtList{},
                                             சீரமைப்பு_வகை::மேல்_இடது);
    tile->onPress = std::move(onPress);
    tile->line = line;
    return tile;
}

// எச்சரிக்கை( … ) with an optional second list ( … ) read into the same
// widget; centred unless an alignment is given.
std::unique_ptr<WidgetNode> Parser::parseAlert(int line) {
    skipNewlines();
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    PropertyMap properties;
    StmtList children;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::மையம்;
    readAlertArguments(line, properties, children, alignment);
    skipNewlines();
    while (check(TokenType::INDENT) || check(TokenType::DEDENT)) advance();
    if (check(TokenType::LPAREN)) {
        int secondLine = advance().line;
        readAlertArguments(secondLine, properties, children, alignment);
    }
    auto alert = std::make_unique<WidgetNode>("எச்சரிக்கை", std::move(properties), std::move(children), alignment);
    alert->line = line;
    return alert;
}

void Parser::readAlertArguments(int closeLine, PropertyMap& properties, StmtList& children,
                                சீரமைப்பு_வகை& alignment) {
    readItemList(closeLine, [&](int&) {
        const Token& token = peek();
        if (isWordOrKeyword(token, "சீரமைப்பு"))
            parseAlignmentClause(alignment);
        else if (token.type == TokenType::ALERT_STYLE || isWord(token, "எச்சரிக்கை_பாணி"))
            parseKeyedStyleGroup(properties, ALERT_STYLE_KEY_KINDS);
        else if (token.type == TokenType::IDENTIFIER && nextIsColon())
            readKeyItem(properties, token.value);
        else if (isWidgetToken(token))
            children.push_back(parseWidget());
        else
            advance();
    });
}

// ---------------------------------------------------------------- layout families

// Column, row, stack and wrap. The token right after "(" picks the form:
// the property form `( properties )( children )`, or the list form
// `( children )`.
std::unique_ptr<WidgetNode> Parser::parseColumnFamily(int line, const std::string& word) {
    skipNewlines();
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    PropertyMap properties;
    StmtList children;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::மேல்_இடது;
    std::unique_ptr<AnimationNode> animation;
    const Token& first = peek();
    bool propertyForm = isWordOrKeyword(first, "சீரமைப்பு") || first.type == TokenType::ANIMATION ||
                        (isOneOf(first.type, {TokenType::IDENTIFIER, TokenType::HEIGHT, TokenType::WIDTH}) &&
                         nextIsColon());
    if (propertyForm) {
        readItemList(line, [&](int&) {
            const Token& token = peek();
            if (isWordOrKeyword(token, "சீரமைப்பு"))
                parseAlignmentClause(alignment);
            else if (readAnimationItem(animation))
                return;
            else if (isOneOf(token.type, {TokenType::IDENTIFIER, TokenType::HEIGHT, TokenType::WIDTH}))
                readKeyItem(properties, token.value);
            else
                advance();
        });
        readSecondChildList(children, true);
    } else {
        int lastLine = line;
        readItemList(line, [&](int&) { readChildItem(children, lastLine, true); });
    }

    std::unique_ptr<WidgetNode> node;
    if (word == "நெடுவரிசை")
        node = std::make_unique<ColumnNode>(std::move(children), alignment);
    else if (word == "கிடைவரிசை")
        node = std::make_unique<RowNode>(std::move(children), alignment);
    else
        node = std::make_unique<WidgetNode>(word, PropertyMap{}, std::move(children), alignment);
    return withParts(std::move(node), std::move(properties), std::move(animation));
}

// After a property list: line breaks and indentation tokens are passed over
// (not counted); a "(" then opens the list of children.
void Parser::readSecondChildList(StmtList& children, bool guarded) {
    skipNewlines();
    while (check(TokenType::INDENT) || check(TokenType::DEDENT)) advance();
    if (!check(TokenType::LPAREN)) return;
    int listLine = advance().line;
    int lastLine = listLine;
    readItemList(listLine, [&](int&) { readChildItem(children, lastLine, guarded); });
}

std::unique_ptr<WidgetNode> Parser::parseColumn(int line) { return parseColumnFamily(line, "நெடுவரிசை"); }
std::unique_ptr<WidgetNode> Parser::parseRow(int line) { return parseColumnFamily(line, "கிடைவரிசை"); }
std::unique_ptr<WidgetNode> Parser::parseStack(int line) { return parseColumnFamily(line, "அடுக்கி"); }
std::unique_ptr<WidgetNode> Parser::parseWrap(int line) { return parseColumnFamily(line, "மடிப்பு"); }

std::unique_ptr<WidgetNode> Parser::parseExpanded(int line) {
    skipNewlines();
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    PropertyMap properties;
    StmtList children;
    std::unique_ptr<AnimationNode> animation;
    readItemList(line, [&](int&) {
        const Token& token = peek();
        if (readAnimationItem(animation)) return;
        if (token.type == TokenType::SHARE)
            readKeyItem(properties, "flex");
        else if (token.type == TokenType::IDENTIFIER && nextIsColon())
            readKeyItem(properties, token.value);
        else if (isWidgetToken(token) || token.type == TokenType::PAGE)
            children.push_back(parseWidget());
        else
            advance();
    });
    return withParts(std::make_unique<ExpandedNode>(std::move(children)), std::move(properties),
                     std::move(animation));
}

std::unique_ptr<WidgetNode> Parser::parseFlexible(int line) {
    skipNewlines();
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    PropertyMap properties;
    StmtList children;
    std::unique_ptr<AnimationNode> animation;
    int flex = 1;
    readItemList(line, [&](int&) {
        const Token& token = peek();
        if (readAnimationItem(animation)) return;
        if (token.type == TokenType::SHARE || token.type == TokenType::RATIO) {
            // The share sets the factor only; it is not kept as a property.
            advance();
            consume(TokenType::COLON, "ஒவெ-202");
            ExprPtr share = parseExpression();
            if (auto number = dynamic_cast<NumberLiteral*>(share.get())) flex = wholeNumber(number->value);
        } else if (token.type == TokenType::IDENTIFIER && nextIsColon()) {
            readKeyItem(properties, token.value);
        } else if (isWidgetToken(token) || token.type == TokenType::PAGE) {
            children.push_back(parseWidget());
        } else {
            advance();
        }
    });
    return withParts(std::make_unique<FlexibleNode>(flex, std::move(children)), std::move(properties),
                     std::move(animation));
}

std::unique_ptr<WidgetNode> Parser::parseSpacer(int) {
    PropertyMap properties;
    std::unique_ptr<AnimationNode> animation;
    if (check(TokenType::LPAREN)) {
        int listLine = advance().line;
        readItemList(listLine, [&](int&) {
            const Token& token = peek();
            if (readAnimationItem(animation)) return;
            if (token.type == TokenType::SHARE)
                readKeyItem(properties, "flex");
            else if (token.type == TokenType::HEIGHT)
                readKeyItem(properties, "உயரம்");
            else if (token.type == TokenType::WIDTH)
                readKeyItem(properties, "அகலம்");
            else if (token.type == TokenType::IDENTIFIER && nextIsColon())
                readKeyItem(properties, token.value);
            else if (isSectionWord(token))
                பிழை("ஒவெ-204", listLine);
            else
                advance();
        });
    }
    auto node = std::make_unique<WidgetNode>("வெற்றிடம்", std::move(properties), StmtList{},
                                             சீரமைப்பு_வகை::மேல்_இடது);
    node->animation = std::move(animation);
    return node;
}

// உள்_இவெ( அளவு : n )( children ). The first list holds the amount alone
// and takes no line break; the children list counts no indentation and
// skips no commas: such tokens start a widget there.
std::unique_ptr<WidgetNode> Parser::parsePadding(int line) {
    auto node = std::make_unique<PaddingNode>();
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    if (peek().value == "அளவு") {
        advance();
        consume(TokenType::COLON, "ஒவெ-202");
        ExprPtr amount = parseExpression();
        if (auto number = dynamic_cast<NumberLiteral*>(amount.get())) node->padding = decimalNumber(number->value);
        node->properties["அளவு"] = std::move(amount);
    }
    consume(TokenType::RPAREN, "ஒவெ-204", line);
    skipNewlines();
    if (check(TokenType::LPAREN)) {
        int listLine = advance().line;
        while (!check(TokenType::RPAREN) && !is_at_end()) {
            skipNewlines();
            std::unique_ptr<WidgetNode> child = parseWidget();
            if (child) node->children.push_back(std::move(child));
            skipNewlines();
        }
        consume(TokenType::RPAREN, "ஒவெ-204", listLine);
    }
    return node;
}

// ---------------------------------------------------------------- containers and collections

std::unique_ptr<WidgetNode> Parser::parseGridView(int line) {
    skipNewlines();
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    PropertyMap properties;
    StmtList cells;
    std::unique_ptr<AnimationNode> animation;
    readItemList(line, [&](int&) {
        const Token& token = peek();
        if (readAnimationItem(animation)) return;
        if (token.type == TokenType::CROSS_AXIS_COUNT || isWord(token, "cols")) {
            readKeyItem(properties, "cols");
        } else if (token.type == TokenType::GAP) {
            advance();
            consume(TokenType::LPAREN, "ஒவெ-203");
            readItemList(-1, [&](int&) {
                if (check(TokenType::HEIGHT))
                    readKeyItem(properties, "v_gap");
                else if (check(TokenType::WIDTH))
                    readKeyItem(properties, "h_gap");
                else
                    advance();
            });
        } else if (token.type == TokenType::WIDTH) {
            readKeyItem(properties, "width");
        } else if (token.type == TokenType::HEIGHT) {
            readKeyItem(properties, "height");
        } else if (token.type == TokenType::IDENTIFIER && nextIsColon()) {
            readKeyItem(properties, token.value);
        } else {
            advance();
        }
    });
    skipNewlines();
    while (check(TokenType::INDENT) || check(TokenType::DEDENT)) advance();
    int cellsLine = peek().line;
    consume(TokenType::LPAREN, "ஒவெ-203", cellsLine);
    int lastLine = cellsLine;
    readItemList(cellsLine, [&](int&) { readChildItem(cells, lastLine, true); });

    return withParts(std::make_unique<GridViewNode>(std::move(cells)), std::move(properties),
                     std::move(animation));
}

// The column family's two forms without an alignment clause or a guard.
std::unique_ptr<WidgetNode> Parser::parseListView(int line) {
    skipNewlines();
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    PropertyMap properties;
    StmtList children;
    std::unique_ptr<AnimationNode> animation;
    auto isKey = [&](const Token& token) {
        return isOneOf(token.type, {TokenType::IDENTIFIER, TokenType::HEIGHT, TokenType::WIDTH});
    };
    if (check(TokenType::ANIMATION) || (isKey(peek()) && nextIsColon())) {
        readItemList(line, [&](int&) {
            if (readAnimationItem(animation)) return;
            if (isKey(peek()))
                readKeyItem(properties, peek().value);
            else
                advance();
        });
        readSecondChildList(children, false);
    } else {
        int lastLine = line;
        readItemList(line, [&](int&) { readChildItem(children, lastLine, false); });
    }
    return withParts(std::make_unique<ListViewNode>(std::move(children)), std::move(properties),
                     std::move(animation));
}

// பெட்டி( contents ), or பெட்டி( சீரமைப்பு : … )( contents ) where the
// contents list may also hold a box-style group.
std::unique_ptr<WidgetNode> Parser::parseContainer(int line) {
    skipNewlines();
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    PropertyMap properties;
    StmtList children;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::மேல்_இடது;
    std::unique_ptr<AnimationNode> animation;
    if (isWordOrKeyword(peek(), "சீரமைப்பு")) {
        parseAlignmentClause(alignment);
        consume(TokenType::RPAREN, "ஒவெ-204", line);
        consume(TokenType::LPAREN, "ஒவெ-203");
        readContainerContents(-1, true, properties, children, animation);
    } else {
        readContainerContents(line, false, properties, children, animation);
    }
    return withParts(std::make_unique<ContainerNode>(std::move(children), alignment), std::move(properties),
                     std::move(animation));
}

void Parser::readContainerContents(int closeLine, bool boxStyleFirst, PropertyMap& properties, StmtList& children,
                                   std::unique_ptr<AnimationNode>& animation) {
    readItemList(closeLine, [&](int&) {
        const Token& token = peek();
        // பெட்டி_பாணி passes isWidgetToken: in the plain form it is a child.
        if (boxStyleFirst && token.type == TokenType::BOX_STYLE) {
            int groupLine = advance().line;
            consume(TokenType::LPAREN, "ஒவெ-203", groupLine);
            readItemList(groupLine, [&](int&) {
                const Token& key = peek();
                if (isOneOf(key.type, BOX_STYLE_KEY_KINDS) && nextIsColon())
                    readKeyItem(properties, key.type == TokenType::BOX_BACKGROUND ? "பின்னணி" : key.value);
                else
                    advance();
            });
        } else if (isWidgetToken(token) || token.type == TokenType::PAGE) {
            children.push_back(parseWidget());
        } else if (token.type == TokenType::RATIO) {
            readKeyItem(properties, "ratio");
        } else if (readAnimationItem(animation)) {
            return;
        } else if (token.type == TokenType::ON_PRESS) {
            advance();
            if (check(TokenType::LPAREN)) {
                int openLine = advance().line;
                skipLayout();
                properties["அழுத்தினால்"] = parseExpression();
                skipLayout();
                consume(TokenType::RPAREN, "ஒவெ-204", openLine);
            } else {
                consume(TokenType::COLON, "ஒவெ-202");
                properties["அழுத்தினால்"] = parseExpression();
            }
        } else if (isOneOf(token.type, {TokenType::IDENTIFIER, TokenType::WIDTH, TokenType::HEIGHT}) &&
                   nextIsColon()) {
            readKeyItem(properties, token.value);
        } else {
            advance();
        }
    });
}

// அறிவிப்பு_பட்டை( செய்தி : text or widget, பின்னணி : colour, key : value … ).
std::unique_ptr<WidgetNode> Parser::parseSnackBar(int line) {
    int depth = 0;
    skipNewlines();
    handleIndentation(depth);
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    auto node = std::make_unique<SnackBarNode>(StmtList{});
    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipNewlines();
        handleIndentation(depth);
        if (check(TokenType::RPAREN) || is_at_end()) break;
        if (check(TokenType::COMMA)) {
            advance();
            continue;
        }
        if (readAnimationItem(node->animation)) {
            // the animation is set
        } else if (isOneOf(peek().type, {TokenType::IDENTIFIER, TokenType::TEXT, TokenType::BACKGROUND})) {
            std::string key = advance().value;
            skipLayout();
            if (check(TokenType::COLON)) {
                advance();
                skipLayout();
                readSnackBarValue(*node, key);
            }
        } else {
            advance();
        }
        skipNewlines();
        handleIndentation(depth);
        skipCommaIfAny();
    }
    consume(TokenType::RPAREN, "ஒவெ-204", line);
    return node;
}

void Parser::readSnackBarValue(SnackBarNode& node, const std::string& key) {
    if (key == "செய்தி" && isWidgetToken(peek())) {
        std::unique_ptr<WidgetNode> message = parseWidget();
        node.content = message.get();
        node.children.push_back(std::move(message));
        return;
    }
    ExprPtr value = parseExpression();
    if (key == "பின்னணி")
        if (auto text = dynamic_cast<StringLiteral*>(value.get())) node.background = text->value;
    node.properties[key] = std::move(value);
}

std::unique_ptr<WidgetNode> Parser::parseTextButton(int line) {
    skipNewlines();
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    PropertyMap properties;
    std::unique_ptr<AnimationNode> animation;
    readItemList(line, [&](int& depth) {
        const Token& token = peek();
        if (readAnimationItem(animation)) return;
        if (token.type == TokenType::ON_PRESS) {
            advance();
            if (check(TokenType::LPAREN)) {
                int openLine = advance().line;
                skipNewlines();
                handleIndentation(depth);
                properties["அழுத்தினால்"] = parseExpression();
                skipNewlines();
                handleIndentation(depth);
                consume(TokenType::RPAREN, "ஒவெ-204", openLine);
            } else {
                consume(TokenType::COLON, "ஒவெ-202");
                properties["அழுத்தினால்"] = parseExpression();
            }
        } else if (token.type == TokenType::TEXT) {
            advance();
            if (check(TokenType::LPAREN)) {
                int openLine = advance().line;
                properties["உரை"] = parseExpression();
                consume(TokenType::RPAREN, "ஒவெ-204", openLine);
            } else if (check(TokenType::STRING)) {
                properties["உரை"] = parseExpression();
            }
        } else if (token.type == TokenType::STYLE || token.type == TokenType::TEXT_BUTTON_STYLE) {
            parseTextButtonStyleGroup(properties);
        } else if (token.type == TokenType::IDENTIFIER && nextIsColon()) {
            readKeyItem(properties, token.value);
        } else if (isSectionWord(token)) {
            பிழை("ஒவெ-204", line);
        } else {
            advance();
        }
    });
    auto node = std::make_unique<WidgetNode>("உரைபொத்தான்", std::move(properties), StmtList{},
                                             சீரமைப்பு_வகை::மேல்_இடது);
    node->animation = std::move(animation);
    return node;
}

// Any word may be a key of the text button's style group; a key without
// ":" is dropped.
void Parser::parseTextButtonStyleGroup(PropertyMap& properties) {
    int groupLine = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", groupLine);
    int depth = 0;
    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipNewlines();
        handleIndentation(depth);
        if (check(TokenType::RPAREN) || is_at_end()) break;
        if (!peek().value.empty()) {
            std::string key = advance().value;
            if (check(TokenType::COLON)) {
                advance();
                properties["style_" + key] = parseExpression();
            }
        } else {
            advance();
        }
        skipNewlines();
        if (check(TokenType::COMMA)) {
            advance();
            skipNewlines();
            handleIndentation(depth);
        }
    }
    consume(TokenType::RPAREN, "ஒவெ-204", groupLine);
}
