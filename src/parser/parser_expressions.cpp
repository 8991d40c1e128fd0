// Expressions: a ladder of recursive-descent levels from assignment down to
// primaries. Every assignment, member write and element write is an
// expression here; the statement level wraps it.
#include "parser.h"

#include <string>
#include <utility>

#include "builtins.h"
#include "statement_words.h"

namespace {

// The two-operand levels, lowest first, with their operator words.
const std::vector<std::string> OR_WORDS = {"அல்லது"};
// Each of these lists is passed to parseLeftAssociative by one level alone, so the list a word
// stands in fixes its precedence; moving a word to another list regroups existing programs.
const std::vector<std::string> AND_WORDS = {"மற்றும்"};
const std::vector<std::string> BIT_OR_WORDS = {"கூட்டுஇருமை"};
const std::vector<std::string> BIT_XOR_WORDS = {"வேறுஇருமை"};
// The bitwise lists rank below equality and comparison, as in C: a பெருக்குஇருமை b சமம் c groups
// as a பெருக்குஇருமை (b சமம் c).
const std::vector<std::string> BIT_AND_WORDS = {"பெருக்குஇருமை"};
const std::vector<std::string> EQUALITY_WORDS = {"சமம்", "சமமில்லை"};
const std::vector<std::string> COMPARISON_WORDS = {"பெரிது", "சிறிது", "பெரிதுசமம்", "சிறிதுசமம்"};
const std::vector<std::string> SHIFT_WORDS = {"இடதுஇருமை", "வலதுஇருமை"};
// "கழி" is also a prefix. After a complete operand this level takes it; where an operand is
// expected, parseUnary does.
const std::vector<std::string> TERM_WORDS = {"கூட்டு", "கழி", "இணை"};
const std::vector<std::string> FACTOR_WORDS = {"பெருக்கு", "வகு", "மீதி"};

// The operator each compound-assignment word combines the old value with.
const std::map<std::string, std::string> COMPOUND_OPERATORS = {
    {"கூட்டிசேர்", "கூட்டு"},    {"ஒன்றுசேர்", "கூட்டு"},   {"கழிசேர்", "கழி"},
    {"ஒன்றுகழி", "கழி"},         {"பெருக்குசேர்", "பெருக்கு"}, {"வகுசேர்", "வகு"},
    {"மீதிசேர்", "மீதி"},        {"பெஇசேர்", "பெருக்குஇருமை"}, {"கூட்டுஇசேர்", "கூட்டுஇருமை"},
    {"வேஇசேர்", "வேறுஇருமை"},   {"இடதுஇசேர்", "இடதுஇருமை"},  {"வலதுஇசேர்", "வலதுஇருமை"},
};

// Token kinds that turn the expression just parsed into a target. parseAssignment parses a right
// side after each of them, INCREMENT and DECREMENT included.
const std::set<TokenType> ASSIGNMENT_TYPES = {
    TokenType::ASSIGN, TokenType::ASSIGN_OP, TokenType::ASSIGN_RESERVED, TokenType::INCREMENT,
    TokenType::DECREMENT,
};

// Kinds that stand as a plain name in expression position (without a line).
const std::set<TokenType> NAME_WORD_TYPES = {
    TokenType::KEYWORD, TokenType::NAVIGATE, TokenType::PAGE, TokenType::DEFINITION,
};

// Kinds besides the widget words that begin a widget when "(" follows.
const std::set<TokenType> WIDGET_LIKE_TYPES = {
    TokenType::HEADER, TokenType::BODY, TokenType::STYLE, TokenType::ON_PRESS, TokenType::WIDTH, TokenType::HEIGHT,
};

// Builds a node and stamps its source line, which the constructors do not take. Arguments travel
// as references, so a std::move at the call site takes effect only inside the Node constructor; a
// caller may therefore move get->object and read get->name in the same call.
template <typename Node, typename... Args>
ExprPtr withLine(int line, Args&&... args) {
    auto node = std::make_unique<Node>(std::forward<Args>(args)...);
    node->line = line;
    return node;
}

// A deep copy of an expression, for the old value of a compound write to
// an element or a member. nullptr when it carries a widget.
ExprPtr cloneExpression(const Expression* e);

// Copies element by element and keeps going after a failure. `ok` is only ever lowered, so one
// flag can gather the results of several calls; cloneExpression then discards the partial copy.
ExprList cloneList(const ExprList& list, bool& ok) {
    ExprList copies;
    for (const ExprPtr& element : list) {
        copies.push_back(cloneExpression(element.get()));
        // A null source gives a null copy without being a failure. Only a real element that comes
        // back null counts as one.
        if (element && !copies.back()) ok = false;
    }
    return copies;
}

// Returns the concrete type because RTDBUpdateExpression holds a MapLiteral, not a general
// expression.
std::unique_ptr<MapLiteral> cloneMap(const MapLiteral& map, bool& ok) {
    std::vector<std::pair<std::string, ExprPtr>> entries;
    for (const auto& [key, value] : map.entries) {
        entries.emplace_back(key, cloneExpression(value.get()));
        if (value && !entries.back().second) ok = false;
    }
    auto copy = std::make_unique<MapLiteral>(std::move(entries));
    // The line is set here because the map inside an RTDBUpdateExpression does not pass through
    // cloneExpression, which stamps the other copies.
    copy->line = map.line;
    return copy;
}

// One test per node kind, recursing through cloneExpression for the children. An expression kind
// without a row falls through to nullptr, and a compound write whose target contains it is then
// refused, so a new kind needs a row here. The copy's own line is left to cloneExpression.
ExprPtr cloneNode(const Expression* e, bool& ok) {
    // Children are cloned inside constructor arguments, where there is no way to return early, so
    // a failure is noted in `ok` and the half-built node is dropped by the caller.
    auto clone = [&ok](const ExprPtr& child) {
        ExprPtr copy = cloneExpression(child.get());
        if (child && !copy) ok = false;
        return copy;
    };
    if (auto n = dynamic_cast<const NumberLiteral*>(e)) return std::make_unique<NumberLiteral>(n->value);
    if (auto n = dynamic_cast<const DoubleLiteral*>(e)) return std::make_unique<DoubleLiteral>(n->value);
    if (auto n = dynamic_cast<const StringLiteral*>(e)) return std::make_unique<StringLiteral>(n->value);
    if (auto n = dynamic_cast<const CharLiteral*>(e)) return std::make_unique<CharLiteral>(n->value);
    if (auto n = dynamic_cast<const BooleanLiteral*>(e)) return std::make_unique<BooleanLiteral>(n->value);
    if (auto n = dynamic_cast<const PercentageLiteral*>(e)) return std::make_unique<PercentageLiteral>(n->value);
    if (auto n = dynamic_cast<const VariableAccess*>(e)) return std::make_unique<VariableAccess>(n->name);
    // The constructor takes a single text plus the flag, so isHex decides which of the two fields
    // is carried over.
    if (auto n = dynamic_cast<const ColorExpression*>(e))
        return std::make_unique<ColorExpression>(n->isHex ? n->hex : n->colorName, n->isHex);
    if (auto n = dynamic_cast<const ListLiteral*>(e)) {
        auto copy = std::make_unique<ListLiteral>();
        copy->elements = cloneList(n->elements, ok);
        return copy;
    }
    if (auto n = dynamic_cast<const MapLiteral*>(e)) return cloneMap(*n, ok);
    if (auto n = dynamic_cast<const GroupingExpression*>(e)) return std::make_unique<GroupingExpression>(clone(n->inner));
    if (auto n = dynamic_cast<const UnaryExpression*>(e))
        return std::make_unique<UnaryExpression>(n->op, clone(n->operand));
    if (auto n = dynamic_cast<const BinaryExpression*>(e))
        return std::make_unique<BinaryExpression>(clone(n->left), n->op, clone(n->right));
    if (auto n = dynamic_cast<const LogicalExpression*>(e))
        return std::make_unique<LogicalExpression>(clone(n->left), n->op, clone(n->right));
    if (auto n = dynamic_cast<const TernaryExpression*>(e))
        return std::make_unique<TernaryExpression>(clone(n->condition), clone(n->thenExpr), clone(n->elseExpr));
    if (auto n = dynamic_cast<const CallExpression*>(e))
        return std::make_unique<CallExpression>(clone(n->callee), cloneList(n->arguments, ok));
    if (auto n = dynamic_cast<const GetExpression*>(e)) return std::make_unique<GetExpression>(clone(n->object), n->name);
    if (auto n = dynamic_cast<const SetMemberExpression*>(e))
        return std::make_unique<SetMemberExpression>(clone(n->object), n->name, clone(n->value));
    if (auto n = dynamic_cast<const IndexExpression*>(e))
        return std::make_unique<IndexExpression>(clone(n->object), clone(n->index));
    if (auto n = dynamic_cast<const AssignmentExpression*>(e))
        return std::make_unique<AssignmentExpression>(n->name, n->op, clone(n->value));
    if (auto n = dynamic_cast<const LambdaExpression*>(e))
        return std::make_unique<LambdaExpression>(n->params, clone(n->body));
    if (auto n = dynamic_cast<const RTDBInsertExpression*>(e))
        return std::make_unique<RTDBInsertExpression>(clone(n->path), clone(n->data));
    // cloneMap takes a reference, so absent data must be tested first and is passed on as null.
    if (auto n = dynamic_cast<const RTDBUpdateExpression*>(e))
        return std::make_unique<RTDBUpdateExpression>(clone(n->path), n->data ? cloneMap(*n->data, ok) : nullptr);
    if (auto n = dynamic_cast<const RTDBDeleteExpression*>(e)) return std::make_unique<RTDBDeleteExpression>(clone(n->path));
    return nullptr;  // a widget cannot be copied
}

// Null means either "nothing to copy" or "could not copy"; callers tell the two apart by looking
// at the source. A failure climbs one level per return: a widget among the arguments of a call in
// an index makes the argument null, then the call, then the whole index expression.
ExprPtr cloneExpression(const Expression* e) {
    if (!e) return nullptr;
    bool ok = true;
    ExprPtr copy = cloneNode(e, ok);
    if (!ok || !copy) return nullptr;
    copy->line = e->line;
    return copy;
}

// Matches exactly one member read on the bare name. For a longer path such as காட்சி_நிலை.a.b the
// object is itself a GetExpression, so the answer is false.
bool isViewStateMember(const Expression* left) {
    auto get = dynamic_cast<const GetExpression*>(left);
    if (!get) return false;
    auto object = dynamic_cast<const VariableAccess*>(get->object.get());
    return object && object->name == "காட்சி_நிலை";
}

}  // namespace

// ---------------------------------------------------------------- assignment level

ExprPtr Parser::parseExpression() { return parseAssignment(); }

// The arrow test must come first: parseTernary would read the parameter as a plain variable or a
// grouping, and an arrow spelt "=" ">" would then be taken for an assignment.
ExprPtr Parser::parseAssignment() {
    NestingGuard guard(*this);
    if (arrowLambdaAhead()) return parseArrowLambda();
    ExprPtr left = parseTernary();

    // காட்சி_நிலை.name : value writes the view state.
    if (check(TokenType::COLON) && isViewStateMember(left.get())) {
        int line = advance().line;
        // isViewStateMember has already established the type, so no second dynamic_cast is needed.
        // `left` still owns the node while its object is moved out below.
        auto get = static_cast<GetExpression*>(left.get());
        ExprPtr value = parseAssignment();
        return withLine<SetMemberExpression>(line, std::move(get->object), get->name, std::move(value));
    }
    // The target was parsed as an ordinary expression, so it may be something that cannot be
    // written to; makeAssignment sorts that out.
    if (!is_at_end() && ASSIGNMENT_TYPES.count(peek().type)) {
        Token op = advance();
        ExprPtr value = parseAssignment();  // a = b = c is a = (b = c)
        return makeAssignment(std::move(left), op, std::move(value));
    }
    return left;
}

// The target decides the node. A compound word on an element or a member
// stores the old value combined with the right side.
ExprPtr Parser::makeAssignment(ExprPtr target, const Token& op, ExprPtr value) {
    // The map is searched by the operator's word, and `compound` may be dereferenced only when
    // isCompound holds. An operator whose word has no row stores the right side unchanged in an
    // element or member.
    auto compound = COMPOUND_OPERATORS.find(op.value);
    bool isCompound = op.type != TokenType::ASSIGN && compound != COMPOUND_OPERATORS.end();
    // Moves `value` into the new node, and the caller assigns the result back to `value`. For a[2]
    // கூட்டிசேர் 5 it gets the copy of a[2] and returns a[2] கூட்டு 5. A null copy means the
    // target holds something that cannot be cloned.
    auto combined = [&](ExprPtr oldValue) -> ExprPtr {
        if (!oldValue) பிழை("ஒவெ-211", op.line);
        Token combine{TokenType::OPERATOR, compound->second, op.line};
        return withLine<BinaryExpression>(op.line, std::move(oldValue), combine, std::move(value));
    };

    if (auto index = dynamic_cast<IndexExpression*>(target.get())) {
        // The copy must be taken before the object and index are moved out below. Afterwards both
        // would be null, and cloning null children counts as success, so a hollow old value would
        // slip through without an error.
        if (isCompound) value = combined(cloneExpression(index));
        ExprList arguments;
        arguments.push_back(std::move(index->object));
        arguments.push_back(std::move(index->index));
        arguments.push_back(std::move(value));
        // An element write becomes a builtin call with the arguments object, index, value: a[2]
        // கூட்டிசேர் 5 turns into SET_ELEMENT(a, 2, a[2] கூட்டு 5). Being a CallExpression, it is
        // accepted by parseExpressionStatement like any other call.
        return withLine<CallExpression>(op.line, std::make_unique<VariableAccess>(builtin::SET_ELEMENT),
                                        std::move(arguments));
    }
    if (auto get = dynamic_cast<GetExpression*>(target.get())) {
        // As with elements, the clone has to precede the move of get->object in the next
        // statement.
        if (isCompound) value = combined(cloneExpression(get));
        return withLine<SetMemberExpression>(op.line, std::move(get->object), get->name, std::move(value));
    }
    // A plain variable gets no combining here: the node keeps the operator token, compound or not,
    // together with the bare right side.
    if (auto variable = dynamic_cast<VariableAccess*>(target.get()))
        return withLine<AssignmentExpression>(op.line, variable->name, op, std::move(value));
    // Everything else is no target: a literal, a call, a grouped name such as (a), or an
    // enumeration member, which parseCall has already folded to a number.
    பிழை("ஒவெ-211", op.line);
}

// An arrow at `position`: "=>", or "=" followed by ">" or "பெரிது".
bool Parser::arrowAt(size_t position) const {
    // Callers pass an index one past a token they have looked at, which can lie beyond the end, so
    // the range is tested before the token is read.
    if (position >= tokens.size()) return false;
    if (tokens[position].value == "=>") return true;
    return tokens[position].type == TokenType::ASSIGN && position + 1 < tokens.size() &&
           (tokens[position + 1].value == ">" || tokens[position + 1].value == "பெரிது");
}

// name => …, or ( … ) => … where the first ")" (before the line ends) is
// followed by an arrow. Consumes nothing.
bool Parser::arrowLambdaAhead() {
    // Tells a parameter list from a grouping before either is parsed, so no backtracking is
    // needed. Parameters are bare names, so brackets need no counting: in (f(a)) the scan stops at
    // the inner ")", whose successor is another ")" and not an arrow.
    size_t at = static_cast<size_t>(current);
    if (isValidVariableName(peek()) && arrowAt(at + 1)) return true;
    if (!check(TokenType::LPAREN)) return false;
    size_t end = closingParenOrLineEnd(at + 1);
    return tokens[end].type == TokenType::RPAREN && arrowAt(end + 1);
}

// The first ")", NEWLINE or END_OF_FILE at or after `from`. Every "(" of a
// line asks, so a line of open brackets would be walked once per bracket;
// but a walk that found its end at `to` answers every start between its own
// and `to` as well, so each token is walked about once.
size_t Parser::closingParenOrLineEnd(size_t from) {
    // With tokens ( ( ( a ) numbered 0 to 4, the first bracket asks from 1, walks to 4 and stores
    // {1, 4}; the next two ask from 2 and 3 and get 4 at once. This holds because no stopping
    // token lies before `to` in that range, and as long as the token list does not change.
    if (parenScan.from <= from && from <= parenScan.to) return parenScan.to;
    size_t scan = from;
    // The bound keeps `scan` on the last token when no stopping token is found, so a start inside
    // the list yields an index that can be read.
    while (scan + 1 < tokens.size()) {
        TokenType type = tokens[scan].type;
        if (type == TokenType::RPAREN || type == TokenType::NEWLINE || type == TokenType::END_OF_FILE) break;
        ++scan;
    }
    parenScan = {from, scan};
    return scan;
}

// Relies on arrowLambdaAhead having just returned true: the bare name and the arrow are taken
// below without being checked again.
ExprPtr Parser::parseArrowLambda() {
    int line = peek().line;
    std::vector<Token> params;
    if (check(TokenType::LPAREN)) {
        int parenLine = advance().line;
        if (!check(TokenType::RPAREN)) {
            for (;;) {
                skipNewlines();
                // A name is required at the start and after each comma, so (a, ) => is an error
                // here, whereas the வினை form treats commas as optional.
                if (!isValidVariableName(peek())) பிழை("ஒவெ-232", peek().line);
                params.push_back(advance());
                if (!check(TokenType::COMMA)) break;
                advance();
            }
        }
        // The look-ahead saw a ")" but not what stands before it. For (a b) => the loop stops
        // after a, and this call reports b.
        consume(TokenType::RPAREN, "ஒவெ-204", parenLine);
    } else {
        params.push_back(advance());
    }
    if (peek().value == "=>") {
        advance();
    } else {
        // The arrow spelt with two tokens needs two steps: "=" and then ">" or "பெரிது".
        advance();
        advance();
    }
    // The body is a full expression and reaches as far right as it can; a => b => c is a => (b =>
    // c).
    ExprPtr body = parseExpression();
    return withLine<LambdaExpression>(line, std::move(params), std::move(body));
}

// ---------------------------------------------------------------- conditional and two-operand levels

// c எனில் a இல்லைஎனில் b, or c ? a : b; the two forms mix.
ExprPtr Parser::parseTernary() {
    NestingGuard guard(*this);
    // The condition comes first in both forms, so it is parsed before it is known whether a
    // conditional follows; without one it is returned as it is.
    ExprPtr condition = parseLogicalOr();
    if (!checkKeyword(keyword::IF) && !check(TokenType::QUESTION)) return condition;
    int line = advance().line;
    ExprPtr thenExpr = parseExpression();
    if (!checkKeyword(keyword::ELSE_IF) && !check(TokenType::COLON)) பிழை("ஒவெ-202", peek().line);
    advance();
    // Recursing here makes chains group to the right: a ? b : c ? d : e is a ? b : (c ? d : e). An
    // "=" after the last part is not taken by it, so c ? a : b = 1 reaches makeAssignment with the
    // whole conditional as target and is refused.
    ExprPtr elseExpr = parseTernary();
    return withLine<TernaryExpression>(line, std::move(condition), std::move(thenExpr), std::move(elseExpr));
}

// For loops that deepen the tree without recursing. The count goes into both the shared
// nestingDepth and the caller's own `levels`, so that parseCall can give back exactly what it
// added.
void Parser::deepen(int& levels) {
    ++levels;
    if (++nestingDepth > kMaxNesting) பிழை("ஒவெ-291", peek().line);
}

// Left-associative: every further operator nests the tree one level deeper,
// which counts towards the chain limit (not the nesting limit: the text is
// flat).
ExprPtr Parser::parseLeftAssociative(const std::vector<std::string>& words, ExprPtr (Parser::*operand)(),
                                     bool logical) {
    // `operand` is the next tighter level. Taking operands from there and looping here makes 10
    // கழி 4 கழி 3 group as (10 கழி 4) கழி 3, which is 3 and not 9.
    ExprPtr left = (this->*operand)();
    int levels = 0;
    while (!is_at_end() && peek().type == TokenType::OPERATOR) {
        // Copied before match moves past it, since the node needs the operator. A word from
        // another level ends the loop and stays in place for an outer level.
        Token op = peek();
        if (!match(words)) break;
        ++levels;
        // chainLinks is shared by all levels, so a chain inside an operand adds to the chains
        // still open around it. Each call subtracts its own links on the way out.
        if (++chainLinks > kMaxChainLinks) பிழை("ஒவெ-291", peek().line);
        ExprPtr right = (this->*operand)();
        if (logical)
            left = withLine<LogicalExpression>(op.line, std::move(left), op, std::move(right));
        else
            left = withLine<BinaryExpression>(op.line, std::move(left), op, std::move(right));
    }
    chainLinks -= levels;
    return left;
}

// `true` selects LogicalExpression nodes; the two logical levels pass it and the others build
// BinaryExpression.
ExprPtr Parser::parseLogicalOr() { return parseLeftAssociative(OR_WORDS, &Parser::parseLogicalAnd, true); }
ExprPtr Parser::parseLogicalAnd() { return parseLeftAssociative(AND_WORDS, &Parser::parseBitwiseOr, true); }
ExprPtr Parser::parseBitwiseOr() { return parseLeftAssociative(BIT_OR_WORDS, &Parser::parseBitwiseXor, false); }
ExprPtr Parser::parseBitwiseXor() { return parseLeftAssociative(BIT_XOR_WORDS, &Parser::parseBitwiseAnd, false); }
ExprPtr Parser::parseBitwiseAnd() { return parseLeftAssociative(BIT_AND_WORDS, &Parser::parseEquality, false); }
ExprPtr Parser::parseEquality() { return parseLeftAssociative(EQUALITY_WORDS, &Parser::parseComparison, false); }
// Comparisons chain like the other levels: a சிறிது b சிறிது c is (a சிறிது b) சிறிது c, not a
// range test.
ExprPtr Parser::parseComparison() { return parseLeftAssociative(COMPARISON_WORDS, &Parser::parseShift, false); }
ExprPtr Parser::parseShift() { return parseLeftAssociative(SHIFT_WORDS, &Parser::parseTerm, false); }
ExprPtr Parser::parseTerm() { return parseLeftAssociative(TERM_WORDS, &Parser::parseFactor, false); }
// The operand is parseUnary, so a prefix binds tighter than any two-operand word: கழி a பெருக்கு b
// is (கழி a) பெருக்கு b.
ExprPtr Parser::parseFactor() { return parseLeftAssociative(FACTOR_WORDS, &Parser::parseUnary, false); }

// ---------------------------------------------------------------- prefix and postfix

// The prefixes: the word of else (the unary "not"), "கழி", and the kinds of
// the bitwise not and the unary plus and minus.
ExprPtr Parser::parseUnary() {
    bool prefix = checkKeyword(keyword::ELSE) || (check(TokenType::OPERATOR) && peek().value == "கழி") ||
                  check(TokenType::BIT_NOT) || check(TokenType::UNARY_PLUS) || check(TokenType::UNARY_MINUS);
    // Without a prefix the operand goes straight to parseCall, and no guard is taken.
    if (!prefix) return parseCall();
    NestingGuard guard(*this);
    Token op = advance();
    // Recursing on itself allows stacked prefixes, the innermost applying first. Calls, members
    // and indexes bind tighter still: கழி a[0] negates the element.
    ExprPtr operand = parseUnary();
    return withLine<UnaryExpression>(op.line, op, std::move(operand));
}

// A primary, then calls, member reads and index operations. An
// enumeration member read is folded to its number.
ExprPtr Parser::parseCall() {
    // Each round wraps the expression so far, so a.b(1)[2] becomes an index of a call of a member
    // read, three levels deep.
    ExprPtr expression = parsePrimary();
    int levels = 0;
    for (;;) {
        if (check(TokenType::LPAREN)) {
            deepen(levels);
            int line = advance().line;
            ExprList arguments = parseArguments(line);
            expression = withLine<CallExpression>(line, std::move(expression), std::move(arguments));
        } else if (check(TokenType::DOT) || check(TokenType::MEMBER_ACCESS)) {
            deepen(levels);
            advance();
            if (!isValidVariableName(peek())) பிழை("ஒவெ-210", peek().line);
            Token name = advance();
            // Folding needs a bare name that is a known enumeration and a known member of it. If
            // either is missing, the ordinary member read below is built.
            if (auto variable = dynamic_cast<VariableAccess*>(expression.get())) {
                auto enumeration = enums.find(variable->name);
                if (enumeration != enums.end()) {
                    auto member = enumeration->second.find(name.value);
                    if (member != enumeration->second.end()) {
                        // NumberLiteral takes text, hence to_string. The assignment destroys the
                        // node `variable` points to, so it must not be used afterwards; `continue`
                        // keeps the number from being wrapped in a member read.
                        expression = std::make_unique<NumberLiteral>(std::to_string(member->second));
                        continue;
                    }
                }
            }
            expression = withLine<GetExpression>(name.line, std::move(expression), name);
        } else if (check(TokenType::LBRACKET)) {
            deepen(levels);
            int line = advance().line;
            expression = parseIndexExpression(std::move(expression), line);
        } else {
            break;
        }
    }
    // The finished chain no longer counts as open nesting, so later siblings start from the same
    // depth as this one did.
    nestingDepth -= levels;
    return expression;
}

// An argument list ends on its line: no NEWLINE is skipped.
ExprList Parser::parseArguments(int line) {
    // The "(" is already consumed, and `line` is its line, where a missing ")" is reported. A
    // comma demands another argument: f(a,) fails in parsePrimary on the ")".
    ExprList arguments;
    if (!check(TokenType::RPAREN)) {
        for (;;) {
            arguments.push_back(parseExpression());
            if (!check(TokenType::COMMA)) break;
            advance();
        }
    }
    consume(TokenType::RPAREN, "ஒவெ-204", line);
    return arguments;
}

ExprPtr Parser::parseIndexExpression(ExprPtr object, int line) {
    // Exactly one index stands between the brackets; a[i][j] comes from two rounds of the loop in
    // parseCall. An empty a[] fails in parsePrimary.
    ExprPtr index = parseExpression();
    consume(TokenType::RBRACKET, "ஒவெ-205", line);
    return withLine<IndexExpression>(line, std::move(object), std::move(index));
}

// ---------------------------------------------------------------- primaries

// A widget word is a widget only when "(" follows, past any line ends.
bool Parser::widgetCallAhead() const {
    // Starts after the widget word and skips nothing but NEWLINE, so an INDENT before the "(" also
    // means "not a widget".
    for (size_t at = static_cast<size_t>(current) + 1; at < tokens.size(); ++at)
        if (tokens[at].type != TokenType::NEWLINE) return tokens[at].type == TokenType::LPAREN;
    return false;
}

ExprPtr Parser::parsePrimary() {
    // A copy, so its value and line remain usable after advance, whatever order call arguments are
    // evaluated in. The special cases come before the general ones: a colour must be recognised
    // before its token would pass as an identifier or a string.
    Token token = peek();
    const Token* next = tokenAfterCurrent();

    if (checkKeyword(keyword::LAMBDA)) {
        ExprPtr lambda = parseLambdaExpression();
        // parseLambdaExpression returns its node without a line, so the line of the lambda word is
        // set here.
        lambda->line = token.line;
        return lambda;
    }
    if (check(TokenType::RTDB_INSERT)) return parseRTDBInsertExpression();
    if (check(TokenType::RTDB_UPDATE)) return parseRTDBUpdateExpression();
    if (check(TokenType::RTDB_DELETE)) return parseRTDBDeleteExpression();
    if ((check(TokenType::BACKGROUND) || check(TokenType::IDENTIFIER)) && token.value == "நிறம்" && next &&
        next->type == TokenType::DOT) {
        advance();
        advance();
        if (!check(TokenType::IDENTIFIER)) பிழை("ஒவெ-210", peek().line);
        return std::make_unique<ColorExpression>(advance().value, false);
    }
    // The "#" stays in the stored text. A string starting with it thus becomes a colour wherever
    // an expression may stand.
    if (check(TokenType::STRING) && !token.value.empty() && token.value[0] == '#') {
        advance();
        return std::make_unique<ColorExpression>(token.value, true);
    }
    if (check(TokenType::BOOLEAN)) return withLine<BooleanLiteral>(advance().line, token.value);
    if (check(TokenType::CHAR)) return withLine<CharLiteral>(advance().line, token.value);
    if (check(TokenType::PERCENTAGE)) return withLine<PercentageLiteral>(advance().line, token.value);
    if (check(TokenType::NUMBER)) {
        advance();
        // The dot in the text decides the node: 3.0 is a DoubleLiteral, 3 a NumberLiteral.
        if (token.value.find('.') != std::string::npos) return withLine<DoubleLiteral>(token.line, token.value);
        return withLine<NumberLiteral>(token.line, token.value);
    }
    if (check(TokenType::STRING)) return withLine<StringLiteral>(advance().line, token.value);
    if (check(TokenType::LBRACKET)) return parseListLiteral(advance().line);
    if (check(TokenType::LBRACE)) return parseMapLiteral(advance().line);
    if (check(TokenType::IDENTIFIER)) return withLine<VariableAccess>(advance().line, token.value);
    if (!is_at_end() && NAME_WORD_TYPES.count(token.type)) {
        advance();
        return std::make_unique<VariableAccess>(token.value);
    }
    if (!is_at_end() && (isWidgetToken(token) || WIDGET_LIKE_TYPES.count(token.type))) {
        // Without a "(" the word is an ordinary name, so programs can still use widget words as
        // variables.
        if (!widgetCallAhead()) {
            advance();
            return std::make_unique<VariableAccess>(token.value);
        }
        // The widget word has not been consumed; parseWidget starts on it.
        return withLine<WidgetExpression>(token.line, parseWidget());
    }
    if (check(TokenType::LPAREN)) {
        int line = advance().line;
        ExprPtr inner = parseExpression();
        consume(TokenType::RPAREN, "ஒவெ-204", line);
        // The grouping is kept as a node of its own, which is why makeAssignment does not see a
        // grouped name as a variable.
        return withLine<GroupingExpression>(line, std::move(inner));
    }
    பிழை("ஒவெ-201", token.line);
}

// [a, b, …] on one line; a comma may end the list.
ExprPtr Parser::parseListLiteral(int line) {
    auto list = std::make_unique<ListLiteral>();
    list->line = line;
    // Tested again after each comma, which is what lets [1, 2,] end cleanly. [1 2] is reported as
    // a missing comma, while a line end after an element is reported as a missing "]" at the
    // opening line.
    while (!check(TokenType::RBRACKET)) {
        list->elements.push_back(parseExpression());
        if (check(TokenType::COMMA)) {
            advance();
        } else if (check(TokenType::NEWLINE) || is_at_end()) {
            பிழை("ஒவெ-205", line);
        } else if (!check(TokenType::RBRACKET)) {
            பிழை("ஒவெ-207", peek().line);
        }
        // For input that ends right after a comma: leaving the loop lets consume report the
        // missing "]" instead of parseExpression failing on the end of input.
        if (is_at_end()) break;
    }
    consume(TokenType::RBRACKET, "ஒவெ-205", line);
    return list;
}

// Also drops INDENT and DEDENT, which skipNewlines is not used for here: entries of a map on their
// own lines may be indented freely.
void Parser::skipLayout() {
    while (check(TokenType::NEWLINE) || check(TokenType::INDENT) || check(TokenType::DEDENT)) advance();
}

// The entries of a map up to (not including) its "}": they may span lines
// and end with a comma; keys are texts or identifiers.
std::vector<std::pair<std::string, ExprPtr>> Parser::parseMapEntries() {
    std::vector<std::pair<std::string, ExprPtr>> entries;
    skipLayout();
    while (!check(TokenType::RBRACE)) {
        skipLayout();
        // Needed besides the loop test: after a trailing comma and a line end, the "}" comes into
        // view only once the layout is skipped.
        if (check(TokenType::RBRACE)) break;
        if (!check(TokenType::STRING) && !check(TokenType::IDENTIFIER)) பிழை("ஒவெ-212", peek().line);
        std::string key = advance().value;
        consume(TokenType::COLON, "ஒவெ-202");
        skipLayout();
        ExprPtr value = parseExpression();
        entries.emplace_back(std::move(key), std::move(value));
        skipLayout();
        // No comma means no further entry. In {a: 1 b: 2} the loop stops before b, and
        // parseMapLiteral then reports a missing "}". Repeated keys are kept in source order.
        if (!check(TokenType::COMMA)) break;
        advance();
    }
    skipLayout();
    return entries;
}

ExprPtr Parser::parseMapLiteral(int line) {
    std::vector<std::pair<std::string, ExprPtr>> entries = parseMapEntries();
    consume(TokenType::RBRACE, "ஒவெ-206", line);
    return withLine<MapLiteral>(line, std::move(entries));
}

// வினை (a, b) : body, வினை a, b : body, வினை : body — commas are optional.
ExprPtr Parser::parseLambdaExpression() {
    // Steps over the lambda word. Unlike the arrow form, nothing was checked ahead, so the closing
    // ")" and the COLON are verified below.
    advance();
    bool parenthesised = check(TokenType::LPAREN);
    int parenLine = parenthesised ? advance().line : 0;
    std::vector<Token> params;
    if (!check(TokenType::RPAREN) && !check(TokenType::COLON)) {
        do {
            skipNewlines();
            if (isValidVariableName(peek())) params.push_back(advance());
            // A comma is stepped over without asking for a name after it, so a, b and a b give the
            // same two parameters. Anything that is not a name ends the loop and is left for the
            // consume calls to report.
            if (check(TokenType::COMMA)) advance();
            skipNewlines();
        } while (isValidVariableName(peek()));
    }
    if (parenthesised) consume(TokenType::RPAREN, "ஒவெ-204", parenLine);
    consume(TokenType::COLON, "ஒவெ-202");
    ExprPtr body = parseExpression();
    return std::make_unique<LambdaExpression>(std::move(params), std::move(body));
}
