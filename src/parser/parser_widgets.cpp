// Widget calls of the user-interface language: the family table, the
// generic widget with its clause groups, and one reader per family.
//
// Every list in parentheses may span lines: line breaks are skipped and
// indentation tokens pass through Parser::handleIndentation with a depth
// counter of the list's own. A token that fits no entry of a list is
// skipped without a report unless the rule says otherwise; every report
// goes through Parser::பிழை and ends the process.
#include <iterator>
#include <utility>
#include <vector>

#include "number_text.h"
#include "parser.h"
#include "property_keys.h"
#include "web_forms.h"
#include "widget_kinds.h"

namespace {

using namespace web_forms;

// A family node given the property map and the animation read for it.
std::unique_ptr<WidgetNode> withParts(std::unique_ptr<WidgetNode> node, PropertyMap properties,
                                      std::unique_ptr<AnimationNode> animation) {
    // The map is replaced whole, not merged, so a property set on the node before this call is
    // lost. The family readers therefore gather their entries in a local map and hand it over
    // once, after the node has been built.
    node->properties = std::move(properties);
    node->animation = std::move(animation);
    return node;
}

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
const char* const TEXT_STYLE_LAYOUT_KEYS[] = {key::WIDTH, key::HEIGHT, key::RADIUS, key::BACKGROUND, key::SHADOW};

// Key kinds of the keyed style groups.
const std::initializer_list<TokenType> SEARCH_STYLE_KEY_KINDS = {
    TokenType::IDENTIFIER, TokenType::WIDTH,     TokenType::HEIGHT,
    TokenType::FIELD_BACKGROUND, TokenType::FONT_SIZE, TokenType::RADIUS,
};
const std::initializer_list<TokenType> BOXED_STYLE_KEY_KINDS = {  // alert style of a generic widget, card style
    TokenType::IDENTIFIER, TokenType::WIDTH,  TokenType::HEIGHT,
    TokenType::BACKGROUND, TokenType::RADIUS, TokenType::SHADOW,
};
// The lists of parseAlert use this narrower set. A radius or shadow token that the set above would
// keep is passed over here, so the same group can give fewer properties in parseAlert than in a
// generic widget.
const std::initializer_list<TokenType> ALERT_STYLE_KEY_KINDS = {
    TokenType::IDENTIFIER, TokenType::WIDTH, TokenType::HEIGHT, TokenType::BACKGROUND,
};
// Box-style entries are stored without the "style_" prefix of the other keyed groups. A width
// written in the group therefore shares its map key with the same word written directly in the
// contents list, and the later one wins.
const std::initializer_list<TokenType> BOX_STYLE_KEY_KINDS = {
    TokenType::IDENTIFIER, TokenType::WIDTH,  TokenType::HEIGHT, TokenType::BOX_BACKGROUND,
    TokenType::BACKGROUND_IMAGE, TokenType::RADIUS, TokenType::SHADOW,
};

// The button-style group: the token kind, or the identifier word, that
// selects each key (a word of its own, or nullptr).
struct ButtonStyleKey {
    // False for a row chosen by its word alone. Its kind field then holds IDENTIFIER as a filler
    // and must not be compared, or every name in the group would select that row.
    bool byKind;
    TokenType kind;
    // Compared with identifier tokens only; a keyword token of the same text has to match through
    // the kind.
    const char* word;
    // The property key under which the value is stored, whichever of the two spellings was used.
    const char* key;
};
const ButtonStyleKey BUTTON_STYLE_KEYS[] = {
    {true, TokenType::BUTTON_BACKGROUND, nullptr, key::STYLE_BACKGROUND},
    {true, TokenType::TEXT_COLOR, nullptr, key::STYLE_TEXT_COLOUR},
    {true, TokenType::RADIUS, nullptr, key::STYLE_RADIUS},
    {true, TokenType::SHADOW, nullptr, key::STYLE_SHADOW},
    {true, TokenType::WIDTH, "அகலம்", key::STYLE_WIDTH},
    {true, TokenType::HEIGHT, "உயரம்", key::STYLE_HEIGHT},
    {false, TokenType::IDENTIFIER, "மேம்படுத்தப்பட்ட_நிறம்", key::STYLE_HOVER_COLOUR},
    {true, TokenType::BORDER_COLOR, "கரை_நிறம்", key::STYLE_BORDER_COLOUR},
    {true, TokenType::BORDER_WIDTH, "கரை_அளவு", key::STYLE_BORDER_WIDTH},
};

// Rows are tried from the top and the first match wins. A WIDTH token and the identifier "அகலம்"
// both give key::STYLE_WIDTH. On nullptr parseButtonStyleGroup drops the token.
const char* buttonStyleKey(const Token& token) {
    for (const ButtonStyleKey& entry : BUTTON_STYLE_KEYS)
        if ((entry.byKind && token.type == entry.kind) || (entry.word && isWord(token, entry.word))) return entry.key;
    return nullptr;
}

// The kind a widget word selects: one of whose words it carries the token
// kind of, or, as an identifier, the text of (a word that stands for
// something else too counts by its kind only); nullptr for any other word.
const WidgetKind* kindSelectedBy(const Token& word) {
    // The first match in table order wins. An identifier is compared by text and other tokens by
    // kind, in separate branches, so a table word listed with the kind IDENTIFIER cannot catch
    // every name.
    for (const WidgetKind& kind : widgetKinds()) {
        for (const WidgetWord& written : kind.words) {
            if (word.type == TokenType::IDENTIFIER) {
                if (written.text && word.value == written.text && written.start != WidgetStart::BeforeParen)
                    return &kind;
            } else if (word.type == written.token) {
                return &kind;
            }
        }
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- widgets: the head table

// The "(" that opens a family's list after its word; ஒவெ-203 at the word's
// line without it. Gives the indentation depth passed on the way (only
// AfterBreaksAndIndentation counts any).
int Parser::openWidgetList(int line, ListOpening opening) {
    int depth = 0;
    if (opening != ListOpening::Directly)
        skipNewlines();
    if (opening == ListOpening::AfterBreaksAndIndentation)
        handleIndentation(depth);
    // The report names the line of the widget word, because after skipped breaks the current token
    // may stand several lines below the word that lacks its list.
    consume(TokenType::LPAREN, "ஒவெ-203", line);
    return depth;
}

// The entry of each kind, in the order of widget_kinds.def; any other word
// is read by the generic rules.
Parser::KindParser Parser::kindParser(const Token& word) {
    // The macro turns each row of the .def file into the address of its reader, and kind->index
    // picks the entry. A new row therefore needs a Parser method with the KindParser signature,
    // and the indexes must keep following the row order.
    static const KindParser ENTRIES[] = {
#define WIDGET_KIND(name, parser, emitter, size, ...) &Parser::parser,
#include "widget_kinds.def"
#undef WIDGET_KIND
    };
    const WidgetKind* kind = kindSelectedBy(word);
    // An index past the end of the table falls back to the generic reader, just as an unknown word
    // does.
    return kind && kind->index < std::size(ENTRIES) ? ENTRIES[kind->index] : &Parser::parseGenericWidget;
}

// Chooses the reader while the widget word is still the current token, then consumes the word.
// Readers therefore start at the token after it and receive just its line; one that needs the word
// itself has to fetch it with previous() before it advances.
std::unique_ptr<WidgetNode> Parser::parseWidget() {
    // Held until the widget and everything nested in it has been read, since the child lists come
    // back through this method.
    NestingGuard guard(*this);
    KindParser parse = kindParser(peek());
    int line = advance().line;
    return (this->*parse)(line);
}

// ---------------------------------------------------------------- widgets: generic rules

// The clause groups of the generic widget, tried in this order before its
// key : value items: a token kind (or none), a word (or none) and whether a
// keyword of that text counts as the word too.
const Parser::GenericClause* Parser::genericClause(const Token& token) {
    // A row gives the kind, the word, whether a keyword of that text counts, the reader, and
    // whether parseGenericWidget skips line breaks afterwards. The alignment row has no kind of
    // its own: its first flag is false and IDENTIFIER is a filler.
    static const GenericClause CLAUSES[] = {
        {true, TokenType::STYLE, "உரைபாணி", true, &Parser::readTextStyleClause, false},
        {true, TokenType::BUTTON_STYLE, nullptr, false, &Parser::readButtonStyleClause, false},
        {true, TokenType::SEARCH_STYLE, "தேடல்_பாணி", false, &Parser::readSearchStyleClause, false},
        {true, TokenType::ALERT_STYLE, "எச்சரிக்கை_பாணி", false, &Parser::readAlertStyleClause, false},
        {true, TokenType::ANIMATION, "அசைவூட்டம்", true, &Parser::readAnimationClause, false},
        {true, TokenType::ON_PRESS, "அழுத்தினால்", false, &Parser::readOnPressClause, true},
        {false, TokenType::IDENTIFIER, "சீரமைப்பு", true, &Parser::readAlignmentClause, false},
    };
    for (const GenericClause& clause : CLAUSES) {
        // Without the hasKind test the alignment row would match by its filler kind and claim each
        // identifier that reached it.
        bool byKind = clause.hasKind && token.type == clause.kind;
        // The null test comes first because the button-style row has no word to compare.
        bool byWord = clause.word && (clause.keywordToo ? isWordOrKeyword(token, clause.word) : isWord(token, clause.word));
        if (byKind || byWord) return &clause;
    }
    return nullptr;
}

// These small readers give the clauses the single signature that the table needs. On entry the
// clause word is still the current token, and the group method called here consumes it.
void Parser::readTextStyleClause(GenericParts& parts) { parseTextStyleGroup(parts.properties, parts.textStyle); }
void Parser::readButtonStyleClause(GenericParts& parts) { parseButtonStyleGroup(parts.properties); }
void Parser::readSearchStyleClause(GenericParts& parts) { parseKeyedStyleGroup(parts.properties, SEARCH_STYLE_KEY_KINDS); }
void Parser::readAlertStyleClause(GenericParts& parts) { parseKeyedStyleGroup(parts.properties, BOXED_STYLE_KEY_KINDS); }
void Parser::readAlignmentClause(GenericParts& parts) { parseAlignmentClause(parts.alignment); }
// With true, a database word that opens the parentheses starts a list of statements. parseListTile
// passes false, so there the same word is read as an expression.
void Parser::readOnPressClause(GenericParts& parts) { parseOnPressClause(parts.properties, parts.onPress, true); }
void Parser::readAnimationClause(GenericParts& parts) {
    // parseAnimation expects "(" as its current token, unlike the style groups, which consume
    // their own word, so the clause word has to be passed here.
    advance();
    parts.animation = parseAnimation();
}

// Each round of the list tries a clause, then key : value, a child widget, a section word and last
// a positional argument. A name followed by ":" is thus a property even if it is also a widget
// word, and a clause word never ends up as a plain property.
std::unique_ptr<WidgetNode> Parser::parseGenericWidget(int line) {
    // parseWidget hands over the line alone, so the word is taken back from the token just
    // consumed. This must happen before openWidgetList advances, because its text becomes the
    // node's name.
    Token word = previous();
    openWidgetList(line);

    GenericParts parts;
    PropertyMap& properties = parts.properties;
    StmtList children;
    // Lives outside the callback so that the numbering runs on through the whole list, whatever
    // properties and children stand between the arguments.
    int positional = 0;

    readItemList(word.line, [&](int&) {
        const Token& token = peek();
        if (const GenericClause* clause = genericClause(token)) {
            (this->*clause->read)(parts);
            if (clause->breaksAfter) skipNewlines();
        } else if (isOneOf(token.type, GENERIC_PROPERTY_KINDS) && nextIsColon()) {
            readKeyItem(properties, token.value);
            skipNewlines();
        } else if (isWord(token, "அடையாளம்")) {
            readKeyItem(properties, key::ID_TAMIL);
            skipNewlines();
        } else if (readChildWidget(children)) {
            return;
        } else if (isOneOf(token.type, {TokenType::HEADER, TokenType::BODY})) {
            children.push_back(parseWidget());  // a generic widget reads these section words as widgets too
        } else {
            readPositionalArgument(properties, positional);
        }
    });

    // properties is an alias of parts.properties, which is emptied here. The other fields of parts
    // are separate and are handed to the node in the lines below.
    auto widget = std::make_unique<WidgetNode>(word.value, std::move(properties), std::move(children), parts.alignment);
    widget->textStyle = parts.textStyle;
    widget->animation = std::move(parts.animation);
    widget->onPress = std::move(parts.onPress);
    widget->line = word.line;
    return widget;
}

// The first positional argument is "உரை", later ones "arg1", "arg2", …. A
// standard exception while the argument is read (a number conversion deep
// inside it) drops the argument and one token, and the list goes on.
void Parser::readPositionalArgument(PropertyMap& properties, int& positional) {
    try {
        ExprPtr value = parseExpression();
        properties[positional == 0 ? std::string(key::TEXT) : key::POSITIONAL_PREFIX + std::to_string(positional)] = std::move(value);
        // Counted after the store, so an argument that throws uses up no name: if the first one
        // fails, the next one read is still stored as the text.
        ++positional;
    } catch (const std::exception&) {
        // Passing one token keeps the list moving, since the failed read may have consumed nothing
        // and the next round would meet the same token again. At the end of input there is nothing
        // left to pass.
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
        // The loop condition saw the token before the layout was passed. Without this second test,
        // a ")" on a line of its own would be taken for a key and reported as ஒவெ-252.
        if (check(TokenType::RPAREN) || is_at_end()) break;
        if (!isOneOf(peek().type, TEXT_STYLE_KEY_KINDS)) பிழை("ஒவெ-252", peek().line);
        // The token kind merely admits the key; from here on its text decides, because
        // applyTextStyle compares words. The text is copied since several tokens are consumed
        // before it is used.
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
    // The casts look into the expression without owning it, so these pointers hold until value is
    // moved, which only the layout-key branch does. The other branches copy what they need, and
    // the expression is freed on return.
    auto text = dynamic_cast<StringLiteral*>(value.get());
    auto name = dynamic_cast<VariableAccess*>(value.get());
    auto number = dynamic_cast<NumberLiteral*>(value.get());
    if (key == "நிறம்") {
        if (text) style.color = text->value;
        if (name) style.color = name->name;
        if (auto colour = dynamic_cast<ColorExpression*>(value.get()))
            style.color = colour->isHex ? colour->hex : colour->colorName;
    } else if (key == "அளவு") {
        // Whole and decimal literals are separate node classes, so both are tried. Either text
        // goes through decimalNumber, which ends in ஒவெ-305 when the value is too large for a
        // float.
        if (number) style.fontSize = decimalNumber(number->value, number->line);
        if (auto decimal = dynamic_cast<DoubleLiteral*>(value.get()))
            style.fontSize = decimalNumber(decimal->value, decimal->line);
    } else if (key == "தடிமன்") {
        // A text is reduced to two weights: "bold" gives "700" and "light" gives "400", like every
        // other text. A number literal keeps its own digits instead, so 600 gives "600".
        if (text) style.fontWeight = (text->value == "தடிமனான" || text->value == "bold") ? "700" : "400";
        if (number) style.fontWeight = ascii_digits(number->value);
    } else if (key == "சீரமைப்பு" || key == "உரைசீரமைப்பு") {
        if (text) style.textAlign = text->value;
        if (name) style.textAlign = name->name;
        if (auto get = dynamic_cast<GetExpression*>(value.get())) style.textAlign = get->name.value;
    } else if (key == "எழுத்துரு") {
        if (text) style.fontPath = text->value;
    } else if (key == "அடிக்குறிப்பு") {
        // The literal "மெய்" turns the underline on and another boolean literal turns it off. An
        // expression that is not a literal leaves the earlier setting.
        if (auto truth = dynamic_cast<BooleanLiteral*>(value.get())) style.isUnderline = truth->value == "மெய்";
    } else {
        // The loop runs on after a match, so each layout key may be listed only once: a second
        // match would overwrite the stored value with the pointer already emptied by the move. A
        // key found nowhere is dropped with its value.
        for (const char* layoutKey : TEXT_STYLE_LAYOUT_KEYS)
            if (key == layoutKey) properties[key::STYLE_PREFIX + key] = std::move(value);
    }
}

// Entries are stored under the fixed keys of buttonStyleKey, not under the word as written. An
// unlisted entry is dropped one token per round: for x : 5 the name, the colon and the number take
// three rounds.
void Parser::parseButtonStyleGroup(PropertyMap& properties) {
    int groupLine = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", groupLine);
    int depth = 0;
    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipNewlines();
        handleIndentation(depth);
        if (check(TokenType::RPAREN) || is_at_end()) break;
        // The skip at the end of a round takes one comma directly after the item. A comma that
        // leads the list, follows a line break or is doubled arrives here and is passed in a round
        // of its own.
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

// Stores each entry under "style_" plus the word as written, so xyz : 10 is kept as style_xyz. The
// caller's set decides which token kinds count, and a listed word without ":" is passed over
// rather than reported.
void Parser::parseKeyedStyleGroup(PropertyMap& properties, std::initializer_list<TokenType> keyKinds) {
    int groupLine = advance().line;
    consume(TokenType::LPAREN, "ஒவெ-203", groupLine);
    readItemList(groupLine, [&](int&) {
        if (isOneOf(peek().type, keyKinds) && nextIsColon())
            readKeyItem(properties, key::STYLE_PREFIX + peek().value);
        else
            advance();
    });
}

// அழுத்தினால் : expression, or அழுத்தினால் ( … ) holding either statements
// (when it starts with a keyword, or with a database word where those count)
// or one expression.
void Parser::parseOnPressClause(PropertyMap& properties, StmtList& onPress, bool databaseWordsStartStatements) {
    // One call writes to one of two places: a single expression goes into properties under
    // key::ON_PRESS, while statements are appended to onPress. Code that uses the widget has to
    // look at both.
    advance();
    if (!check(TokenType::LPAREN)) {
        consume(TokenType::COLON, "ஒவெ-202");
        properties[key::ON_PRESS] = parseExpression();
        return;
    }
    int openLine = advance().line;
    int depth = 0;
    // Line breaks and indentation must be passed before the test below. Otherwise a list that
    // starts on a new line would show a layout token there and be read as an expression.
    skipNewlines();
    handleIndentation(depth);
    bool statements = check(TokenType::KEYWORD) ||
                      (databaseWordsStartStatements &&
                       isOneOf(peek().type, {TokenType::RTDB_INSERT, TokenType::RTDB_UPDATE, TokenType::RTDB_READ,
                                             TokenType::RTDB_DELETE}));
    // The first token alone settles the form for the whole list. A list that opens with a plain
    // name is read as one expression, and a second item after it fails at the closing ")" with
    // ஒவெ-204.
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
        properties[key::ON_PRESS] = parseExpression();
        skipNewlines();
        handleIndentation(depth);
    }
    consume(TokenType::RPAREN, "ஒவெ-204", openLine);
}

// ---------------------------------------------------------------- card, list tile, alert

std::unique_ptr<WidgetNode> Parser::parseCard(int line) {
    // The "(" has to be consumed before readItemList starts, and readItemList reads the closing
    // ")" itself, so no consume follows it. The line passed to it is the one for a report about
    // the list's end.
    openWidgetList(line);
    PropertyMap properties;
    StmtList children;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::மேல்_இடது;
    readItemList(line, [&](int&) {
        // The style and alignment tests must come before the general name test. Written as an
        // identifier with a colon, சீரமைப்பு would otherwise be stored as a property and the card
        // would keep its top-left alignment.
        const Token& token = peek();
        if (token.type == TokenType::CARD_STYLE || isWord(token, "அட்டை_பாணி"))
            parseKeyedStyleGroup(properties, BOXED_STYLE_KEY_KINDS);
        else if (isWordOrKeyword(token, "சீரமைப்பு"))
            parseAlignmentClause(alignment);
        else if (token.type == TokenType::IDENTIFIER && nextIsColon())
            readKeyItem(properties, token.value);
        else if (!readChildWidget(children))
            advance();
    });
    auto card = std::make_unique<WidgetNode>(kind::CARD, std::move(properties), std::move(children), alignment);
    card->line = line;
    return card;
}

// Its keys are names, and its title, whose word is a keyword of its own.
std::unique_ptr<WidgetNode> Parser::parseListTile(int line) {
    openWidgetList(line);
    PropertyMap properties;
    StmtList onPress;
    readItemList(line, [&](int&) {
        const Token& token = peek();
        if (token.type == TokenType::ON_PRESS || isWord(token, "அழுத்தினால்"))
            parseOnPressClause(properties, onPress, false);
        else if (isOneOf(token.type, {TokenType::IDENTIFIER, TokenType::TITLE}) && nextIsColon())
            readKeyItem(properties, token.value);
        else
            advance();
    });
    auto tile = std::make_unique<WidgetNode>(kind::LIST_TILE, std::move(properties), StmtList{},
                                             சீரமைப்பு_வகை::மேல்_இடது);
    // Filled by the parenthesised statement form only; after அழுத்தினால் : expression this list is
    // empty and the action is in the properties.
    tile->onPress = std::move(onPress);
    tile->line = line;
    return tile;
}

// எச்சரிக்கை( … ) with an optional second list ( … ) read into the same
// widget; centred unless an alignment is given.
std::unique_ptr<WidgetNode> Parser::parseAlert(int line) {
    openWidgetList(line);
    PropertyMap properties;
    StmtList children;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::மையம்;
    // Both lists write to the same targets. A key given again in the second list replaces the
    // first value, a second alignment wins over the first, and the children of both lists stand in
    // reading order.
    readAlertArguments(line, properties, children, alignment);
    skipNewlines();
    while (check(TokenType::INDENT) || check(TokenType::DEDENT)) advance();
    if (check(TokenType::LPAREN)) {
        // The second list reports at the line of its own "(", which may lie below the line of the
        // alert word.
        int secondLine = advance().line;
        readAlertArguments(secondLine, properties, children, alignment);
    }
    auto alert = std::make_unique<WidgetNode>(kind::ALERT, std::move(properties), std::move(children), alignment);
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
        else if (!readChildWidget(children))
            advance();
    });
}

// ---------------------------------------------------------------- layout families

// Column, row, stack and wrap. The token right after "(" picks the form:
// the property form `( properties )( children )`, or the list form
// `( children )`.
std::unique_ptr<WidgetNode> Parser::parseColumnFamily(int line, const std::string& word) {
    openWidgetList(line);
    PropertyMap properties;
    StmtList children;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::மேல்_இடது;
    std::unique_ptr<AnimationNode> animation;
    // This one token decides for the whole call. The colon test is needed because an identifier
    // can also begin a child: உயரம் : 10 opens a property list, while name( … ) opens a list of
    // children.
    const Token& first = peek();
    bool propertyForm = isWordOrKeyword(first, "சீரமைப்பு") || first.type == TokenType::ANIMATION ||
                        (isOneOf(first.type, {TokenType::IDENTIFIER, TokenType::HEIGHT, TokenType::WIDTH}) &&
                         nextIsColon());
    if (propertyForm) {
        // Once this form is chosen, names are read without a look ahead, so a name lacking its ":"
        // is reported as ஒவெ-202 instead of being skipped or read as a child.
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
        // The second list may be absent; the node then keeps its properties and has no children.
        readSecondChildList(children, true);
    } else {
        // readChildItem moves this line on with each child. The guard's ஒவெ-204 for a section word
        // inside the list thus points at the last child read, or at the family word when there was
        // none.
        int lastLine = line;
        readItemList(line, [&](int&) { readChildItem(children, lastLine, true); });
    }

    // Column and row have node classes of their own, while stack and wrap share WidgetNode and are
    // told apart by the name in word. The children are moved in exactly one branch, and the
    // properties are attached afterwards by withParts.
    std::unique_ptr<WidgetNode> node;
    if (word == kind::COLUMN)
        node = std::make_unique<ColumnNode>(std::move(children), alignment);
    else if (word == kind::ROW)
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
    // A call without a child list is accepted and leaves children as it was. The breaks and
    // indentation before this point stay consumed in that case too.
    if (!check(TokenType::LPAREN)) return;
    int listLine = advance().line;
    int lastLine = listLine;
    readItemList(listLine, [&](int&) { readChildItem(children, lastLine, guarded); });
}

// The name handed on serves twice in parseColumnFamily: it selects the node class, and for stack
// and wrap it becomes the name of the node.
std::unique_ptr<WidgetNode> Parser::parseColumn(int line) { return parseColumnFamily(line, kind::COLUMN); }
std::unique_ptr<WidgetNode> Parser::parseRow(int line) { return parseColumnFamily(line, kind::ROW); }
std::unique_ptr<WidgetNode> Parser::parseStack(int line) { return parseColumnFamily(line, kind::STACK); }
std::unique_ptr<WidgetNode> Parser::parseWrap(int line) { return parseColumnFamily(line, kind::WRAP); }

std::unique_ptr<WidgetNode> Parser::parseExpanded(int line) {
    openWidgetList(line);
    PropertyMap properties;
    StmtList children;
    std::unique_ptr<AnimationNode> animation;
    readItemList(line, [&](int&) {
        const Token& token = peek();
        // A child first: பங்கு( … ) is a flexible child, பங்கு : n the share.
        if (readAnimationItem(animation) || readChildWidget(children)) return;
        // The share is kept as an expression under key::FLEX, so a variable is accepted as well as
        // a number. parseFlexible differs: it needs the number at once.
        if (token.type == TokenType::SHARE)
            readKeyItem(properties, key::FLEX);
        else if (token.type == TokenType::IDENTIFIER && nextIsColon())
            readKeyItem(properties, token.value);
        else
            advance();
    });
    return withParts(std::make_unique<ExpandedNode>(std::move(children)), std::move(properties),
                     std::move(animation));
}

std::unique_ptr<WidgetNode> Parser::parseFlexible(int line) {
    openWidgetList(line);
    PropertyMap properties;
    StmtList children;
    std::unique_ptr<AnimationNode> animation;
    // Stays 1 when no share is given and when the share is not a number literal.
    int flex = 1;
    readItemList(line, [&](int&) {
        const Token& token = peek();
        if (readAnimationItem(animation) || readChildWidget(children)) return;  // a child first, as in parseExpanded
        if (token.type == TokenType::SHARE || token.type == TokenType::RATIO) {
            // The share sets the factor only; it is not kept as a property.
            advance();
            consume(TokenType::COLON, "ஒவெ-202");
            ExprPtr share = parseExpression();
            // பங்கு : 3 sets the factor to 3, while for பங்கு : n the expression is read and
            // dropped and the factor stays as it was. A literal too large for an int ends in
            // ஒவெ-305.
            if (auto number = dynamic_cast<NumberLiteral*>(share.get())) flex = wholeNumber(number->value, number->line);
        } else if (token.type == TokenType::IDENTIFIER && nextIsColon()) {
            readKeyItem(properties, token.value);
        } else {
            advance();
        }
    });
    return withParts(std::make_unique<FlexibleNode>(flex, std::move(children)), std::move(properties),
                     std::move(animation));
}

// The line of the word is not needed here, because reports use the line of the "(" instead. The
// list is optional, and a bare word gives a node without properties.
std::unique_ptr<WidgetNode> Parser::parseSpacer(int) {
    PropertyMap properties;
    std::unique_ptr<AnimationNode> animation;
    if (check(TokenType::LPAREN)) {
        int listLine = advance().line;
        readItemList(listLine, [&](int&) {
            const Token& token = peek();
            if (readAnimationItem(animation)) return;
            // Share, height and width are taken without a look ahead, so a lacking ":" after them
            // is reported as ஒவெ-202. An identifier without ":" is passed over in silence.
            if (token.type == TokenType::SHARE)
                readKeyItem(properties, key::FLEX);
            else if (token.type == TokenType::HEIGHT)
                readKeyItem(properties, key::HEIGHT);
            else if (token.type == TokenType::WIDTH)
                readKeyItem(properties, key::WIDTH);
            else if (token.type == TokenType::IDENTIFIER && nextIsColon())
                readKeyItem(properties, token.value);
            else if (isSectionWord(token))
                பிழை("ஒவெ-204", listLine);
            else
                advance();
        });
    }
    auto node = std::make_unique<WidgetNode>(kind::EMPTY_AREA, std::move(properties), StmtList{},
                                             சீரமைப்பு_வகை::மேல்_இடது);
    node->animation = std::move(animation);
    return node;
}

// உள்_இவெ( அளவு : n )( children ). The first list holds the amount alone
// and takes no line break; the children list counts no indentation and
// skips no commas: such tokens start a widget there.
std::unique_ptr<WidgetNode> Parser::parsePadding(int line) {
    auto node = std::make_unique<PaddingNode>();
    openWidgetList(line, ListOpening::Directly);
    // Compared by text, so the key is recognised whatever token kind the word carries. With
    // another word here the ")" demanded below is not found, and the report is ஒவெ-204.
    if (peek().value == "அளவு") {
        advance();
        consume(TokenType::COLON, "ஒவெ-202");
        // The amount is kept twice: அளவு : 8 sets padding to 8 and also stores the expression
        // under key::SIZE. Another kind of expression is stored too but leaves padding at its
        // initial value. The literal must be read before the expression is moved into the map.
        ExprPtr amount = parseExpression();
        if (auto number = dynamic_cast<NumberLiteral*>(amount.get()))
            node->padding = decimalNumber(number->value, number->line);
        node->properties[key::SIZE] = std::move(amount);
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
    openWidgetList(line);
    PropertyMap properties;
    StmtList cells;
    std::unique_ptr<AnimationNode> animation;
    readItemList(line, [&](int&) {
        const Token& token = peek();
        if (readAnimationItem(animation)) return;
        if (token.type == TokenType::CROSS_AXIS_COUNT || isWord(token, "cols")) {
            readKeyItem(properties, key::GRID_COLUMNS);
        } else if (token.type == TokenType::GAP) {
            // The gap is a nested list without a colon. Inside it height and width mean the space
            // between rows and between columns, so they get keys apart from the grid's own height
            // and width, which are read in the outer list.
            advance();
            consume(TokenType::LPAREN, "ஒவெ-203");
            readItemList(-1, [&](int&) {
                if (check(TokenType::HEIGHT))
                    readKeyItem(properties, key::GRID_ROW_GAP);
                else if (check(TokenType::WIDTH))
                    readKeyItem(properties, key::GRID_COLUMN_GAP);
                else
                    advance();
            });
        } else if (token.type == TokenType::WIDTH) {
            readKeyItem(properties, key::GRID_WIDTH);
        } else if (token.type == TokenType::HEIGHT) {
            readKeyItem(properties, key::GRID_HEIGHT);
        } else if (token.type == TokenType::IDENTIFIER && nextIsColon()) {
            readKeyItem(properties, token.value);
        } else {
            advance();
        }
    });
    skipNewlines();
    while (check(TokenType::INDENT) || check(TokenType::DEDENT)) advance();
    // Unlike readSecondChildList, a grid demands its second list. The line is taken after the
    // layout has been passed, so a report about the "(" points at the token found in its place.
    int cellsLine = peek().line;
    consume(TokenType::LPAREN, "ஒவெ-203", cellsLine);
    int lastLine = cellsLine;
    readItemList(cellsLine, [&](int&) { readChildItem(cells, lastLine, true); });

    return withParts(std::make_unique<GridViewNode>(std::move(cells)), std::move(properties),
                     std::move(animation));
}

// The column family's two forms without an alignment clause or a guard.
std::unique_ptr<WidgetNode> Parser::parseListView(int line) {
    openWidgetList(line);
    PropertyMap properties;
    StmtList children;
    std::unique_ptr<AnimationNode> animation;
    auto isKey = [&](const Token& token) {
        return isOneOf(token.type, {TokenType::IDENTIFIER, TokenType::HEIGHT, TokenType::WIDTH});
    };
    // The colon separates a key from an identifier that names a widget. As in the column family,
    // the first token settles the form for the whole call.
    if (check(TokenType::ANIMATION) || (isKey(peek()) && nextIsColon())) {
        readItemList(line, [&](int&) {
            if (readAnimationItem(animation)) return;
            if (isKey(peek()))
                readKeyItem(properties, peek().value);
            else
                advance();
        });
        // With false, a section word among the children is not reported by readChildItem but
        // handed to parseWidget like any other word.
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
    openWidgetList(line);
    PropertyMap properties;
    StmtList children;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::மேல்_இடது;
    std::unique_ptr<AnimationNode> animation;
    if (isWordOrKeyword(peek(), "சீரமைப்பு")) {
        // The first list holds this clause alone: a comma or another entry after the value meets
        // the consume of ")" below and is reported as ஒவெ-204. Further properties belong in the
        // second list.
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
    // A child is tried before the names, since a name followed by "(" may begin a widget. One
    // followed by ":" falls through to the last test and becomes a property.
    readItemList(closeLine, [&](int&) {
        const Token& token = peek();
        // பெட்டி_பாணி begins a widget too: in the plain form it is a child.
        if (boxStyleFirst && token.type == TokenType::BOX_STYLE) {
            int groupLine = advance().line;
            consume(TokenType::LPAREN, "ஒவெ-203", groupLine);
            readItemList(groupLine, [&](int&) {
                const Token& key = peek();
                // A box background is stored under the common background key and not under its own
                // word, so later code has one key to look up. The other kinds keep the word as
                // written.
                if (isOneOf(key.type, BOX_STYLE_KEY_KINDS) && nextIsColon())
                    readKeyItem(properties, key.type == TokenType::BOX_BACKGROUND ? std::string(key::BACKGROUND) : key.value);
                else
                    advance();
            });
        } else if (readChildWidget(children)) {
            return;
        } else if (token.type == TokenType::RATIO) {
            readKeyItem(properties, key::RATIO);
        } else if (readAnimationItem(animation)) {
            return;
        } else if (token.type == TokenType::ON_PRESS) {
            // A container takes one expression in either spelling and stores it as a property.
            // There is no statement form here, unlike in parseOnPressClause, so the node's onPress
            // list is not filled.
            advance();
            if (check(TokenType::LPAREN)) {
                int openLine = advance().line;
                skipLayout();
                properties[key::ON_PRESS] = parseExpression();
                skipLayout();
                consume(TokenType::RPAREN, "ஒவெ-204", openLine);
            } else {
                consume(TokenType::COLON, "ஒவெ-202");
                properties[key::ON_PRESS] = parseExpression();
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
    // Indentation may already have been passed before the "(". The loop goes on with that depth,
    // so the levels opened before and inside the list are kept in one counter.
    int depth = openWidgetList(line, ListOpening::AfterBreaksAndIndentation);
    auto node = std::make_unique<SnackBarNode>(StmtList{});
    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipNewlines();
        handleIndentation(depth);
        if (check(TokenType::RPAREN) || is_at_end()) break;
        // A comma that leads the list or follows another is passed here, and the loop condition is
        // tested again before the next entry.
        if (check(TokenType::COMMA)) {
            advance();
            continue;
        }
        if (readAnimationItem(node->animation)) {
            // the animation is set
        } else if (isOneOf(peek().type, {TokenType::IDENTIFIER, TokenType::TEXT, TokenType::BACKGROUND})) {
            std::string key = advance().value;
            skipLayout();
            // A key without ":" is dropped in silence, and the token after it is looked at afresh
            // as a possible key.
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
    // childWidgetAhead consumes nothing, so a message that is a text or a variable reaches
    // parseExpression below untouched and is stored as an ordinary property.
    if (key == key::MESSAGE && childWidgetAhead()) {
        std::unique_ptr<WidgetNode> message = parseWidget();
        // content only points at the widget, while children owns it. The pointer must be taken
        // before the move and remains valid because the move transfers ownership, not the object;
        // removing the child would leave content dangling.
        node.content = message.get();
        node.children.push_back(std::move(message));
        return;
    }
    ExprPtr value = parseExpression();
    // A background given as a string literal is copied into the node's own field and also kept as
    // a property. Other expressions, such as a variable, appear among the properties alone.
    if (key == key::BACKGROUND)
        if (auto text = dynamic_cast<StringLiteral*>(value.get())) node.background = text->value;
    node.properties[key] = std::move(value);
}

std::unique_ptr<WidgetNode> Parser::parseTextButton(int line) {
    openWidgetList(line);
    PropertyMap properties;
    std::unique_ptr<AnimationNode> animation;
    // The callback uses the list's own depth counter, so indentation passed inside the parentheses
    // of a press clause is counted together with that of the surrounding list.
    readItemList(line, [&](int& depth) {
        const Token& token = peek();
        if (readAnimationItem(animation)) return;
        if (token.type == TokenType::ON_PRESS) {
            advance();
            if (check(TokenType::LPAREN)) {
                int openLine = advance().line;
                skipNewlines();
                handleIndentation(depth);
                properties[key::ON_PRESS] = parseExpression();
                skipNewlines();
                handleIndentation(depth);
                consume(TokenType::RPAREN, "ஒவெ-204", openLine);
            } else {
                consume(TokenType::COLON, "ஒவெ-202");
                properties[key::ON_PRESS] = parseExpression();
            }
        } else if (token.type == TokenType::TEXT) {
            // The text is taken from parentheses or from a string that follows directly. After
            // another token the word has no effect, and the list goes on from that token.
            advance();
            if (check(TokenType::LPAREN)) {
                int openLine = advance().line;
                properties[key::TEXT] = parseExpression();
                consume(TokenType::RPAREN, "ஒவெ-204", openLine);
            } else if (check(TokenType::STRING)) {
                properties[key::TEXT] = parseExpression();
            }
        } else if (token.type == TokenType::STYLE || token.type == TokenType::TEXT_BUTTON_STYLE) {
            parseTextButtonStyleGroup(properties);
        } else if (token.type == TokenType::IDENTIFIER && nextIsColon()) {
            readKeyItem(properties, token.value);
        } else if (isSectionWord(token)) {
            // A section word here means that the button's ")" was left out. Reporting it at the
            // button's line stops the list from running on into the next section.
            பிழை("ஒவெ-204", line);
        } else {
            advance();
        }
    });
    auto node = std::make_unique<WidgetNode>(kind::TEXT_BUTTON, std::move(properties), StmtList{},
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
        // Tokens that carry no text cannot name a key, so they are passed one at a time in the
        // else branch.
        if (!peek().value.empty()) {
            std::string key = advance().value;
            if (check(TokenType::COLON)) {
                advance();
                // Before "::" the name key is looked up among namespaces and types, so the prefix
                // is found although the local variable key hides that name elsewhere in this
                // block.
                properties[key::STYLE_PREFIX + key] = parseExpression();
            }
        } else {
            advance();
        }
        skipNewlines();
        // Line breaks and indentation after the comma are passed at once, so a comma at the end of
        // the last entry still lets the loop condition see the ")" on the next line.
        if (check(TokenType::COMMA)) {
            advance();
            skipNewlines();
            handleIndentation(depth);
        }
    }
    consume(TokenType::RPAREN, "ஒவெ-204", groupLine);
}
