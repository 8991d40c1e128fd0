// Definitions: functions and methods, structures with their private and
// public groups, abstract structures and enumerations. They fill the
// parser's tables as they are read, so a parent structure or an enumeration
// must be defined before the code that relies on it.
#include "parser.h"

#include <utility>

#include "statement_words.h"

namespace {

bool isSelfParameter(const std::vector<Param>& params) {
    return !params.empty() && (params[0].name.value == "தான்" || params[0].name.value == "self");
}

}  // namespace

// A definition line ends with its NEWLINE, or with the DEDENT or the end of
// input that close a file without a final line feed.
void Parser::endOfDefinitionLine() {
    if (check(TokenType::NEWLINE)) {
        advance();
    } else if (!check(TokenType::DEDENT) && !is_at_end()) {
        பிழை("ஒவெ-202", peek().line);
    }
}

// ( [மாற்று] name, … )
std::vector<Param> Parser::parseParameterList(const Token& name) {
    consume(TokenType::LPAREN, "ஒவெ-203", name.line);
    std::vector<Param> params;
    if (!check(TokenType::RPAREN)) {
        for (;;) {
            skipNewlines();
            bool isMutable = checkKeyword(keyword::MUTABLE);
            if (isMutable) advance();
            if (!isValidVariableName(peek())) பிழை("ஒவெ-232", peek().line);
            params.emplace_back(advance(), isMutable);
            if (!check(TokenType::COMMA)) break;
            advance();
        }
    }
    consume(TokenType::RPAREN, "ஒவெ-204", name.line);
    return params;
}

std::unique_ptr<FunctionDefinitionStatement> Parser::parseFunctionDefinitionStatement(bool isMethod) {
    advance();
    if (!isValidVariableName(peek())) பிழை("ஒவெ-231", peek().line);
    Token name = advance();
    std::vector<Param> params = parseParameterList(name);
    requireColon();
    if (isMethod) {
        if (!isSelfParameter(params)) பிழை("ஒவெ-271", name.line);
    } else {
        functions[name.value] = params;
    }
    ++functionDepth;
    std::unique_ptr<BlockStatement> body = parseBlockStatement();
    --functionDepth;
    return std::make_unique<FunctionDefinitionStatement>(std::move(name), std::move(params), std::move(body), false);
}

// Keeps a field or a method read on a structure-body line; anything else
// is left to the caller, which drops it.
bool Parser::keepMember(StmtPtr& statement, bool isPrivate, std::vector<std::unique_ptr<VarDeclaration>>& fields,
                        std::vector<std::unique_ptr<FunctionDefinitionStatement>>& methods) {
    if (auto field = dynamic_cast<VarDeclaration*>(statement.get())) {
        statement.release();
        field->isPrivate = isPrivate;
        fields.emplace_back(field);
        return true;
    }
    if (auto method = dynamic_cast<FunctionDefinitionStatement*>(statement.get())) {
        statement.release();
        method->isPrivate = isPrivate;
        methods.emplace_back(method);
        return true;
    }
    return false;
}

// One structure-body line read as a statement. A line that is dropped must
// not have defined a structure anywhere inside it (say in the block of a
// dropped conditional): the tables would keep pointing at the freed node.
StmtPtr Parser::parseStructBodyStatement(int& recordedBefore) {
    recordedBefore = definitionsRecorded;
    int line = peek().line;
    StmtPtr statement = parseStatement(true);
    bool member = dynamic_cast<VarDeclaration*>(statement.get()) ||
                  dynamic_cast<FunctionDefinitionStatement*>(statement.get());
    if (statement && !member && definitionsRecorded != recordedBefore) பிழை("ஒவெ-210", line);
    return statement;
}

// A "ரகசிய ( … )" or "பொது ( … )" group, entered on its "(".
void Parser::parseMemberGroup(bool isPrivate, std::vector<std::unique_ptr<VarDeclaration>>& fields,
                              std::vector<std::unique_ptr<FunctionDefinitionStatement>>& methods) {
    int parenLine = advance().line;
    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipNewlines();
        while (check(TokenType::INDENT) || check(TokenType::DEDENT)) advance();
        if (check(TokenType::RPAREN) || is_at_end()) break;
        // "பொது" yields nothing and consumes nothing: the group would stand still.
        if (checkKeyword(keyword::PUBLIC)) பிழை("ஒவெ-210", peek().line);
        int recordedBefore;
        StmtPtr statement = parseStructBodyStatement(recordedBefore);
        keepMember(statement, isPrivate, fields, methods);
        if (check(TokenType::NEWLINE)) advance();
        skipNewlines();
    }
    consume(TokenType::RPAREN, "ஒவெ-204", parenLine);
    skipNewlines();
}

std::unique_ptr<StructDefinitionStatement> Parser::parseStructDefinitionStatement() {
    advance();
    if (!isValidVariableName(peek())) பிழை("ஒவெ-210", peek().line);
    Token name = advance();
    Token parent;
    bool hasParent = false;
    if (check(TokenType::LPAREN)) {
        int parenLine = advance().line;
        if (!check(TokenType::IDENTIFIER)) பிழை("ஒவெ-210", peek().line);
        parent = advance();
        hasParent = true;
        consume(TokenType::RPAREN, "ஒவெ-204", parenLine);
    }
    requireBlockHead(-1);

    std::vector<std::unique_ptr<VarDeclaration>> fields;
    std::vector<std::unique_ptr<FunctionDefinitionStatement>> methods;
    while (!check(TokenType::DEDENT) && !is_at_end()) {
        skipNewlines();
        if (check(TokenType::DEDENT) || is_at_end()) break;
        if (checkKeyword(keyword::FUNCTION)) {
            methods.push_back(parseFunctionDefinitionStatement(true));
            skipNewlines();
            continue;
        }
        // Without "(" these two words have no effect; the line goes on.
        if (check(TokenType::PRIVATE)) {
            advance();
            if (check(TokenType::LPAREN)) {
                parseMemberGroup(true, fields, methods);
                continue;
            }
        }
        if (checkKeyword(keyword::PUBLIC)) {
            advance();
            if (check(TokenType::LPAREN)) {
                parseMemberGroup(false, fields, methods);
                continue;
            }
        }
        const Token* next = tokenAfterCurrent();
        if (check(TokenType::IDENTIFIER) && next && next->type == TokenType::ASSIGN) {
            StmtPtr field = parseFieldLine();
            keepMember(field, false, fields, methods);
            endOfDefinitionLine();
            skipNewlines();
            continue;
        }
        int recordedBefore;
        StmtPtr statement = parseStructBodyStatement(recordedBefore);
        bool kept = keepMember(statement, false, fields, methods);
        if (statement && !kept && !check(TokenType::DEDENT)) consume(TokenType::NEWLINE, "ஒவெ-202");
        skipNewlines();
    }
    if (!check(TokenType::DEDENT)) பிழை("ஒவெ-292", peek().line);
    advance();

    if (hasParent) checkParent(name, parent, methods);
    auto structure = std::make_unique<StructDefinitionStatement>(name, parent, hasParent, std::move(fields),
                                                                 std::move(methods));
    structs[name.value] = structure.get();
    ++definitionsRecorded;
    return structure;
}

// An abstract parent lists methods the structure must have, each with the
// same parameter count; any other parent must be a structure defined before.
void Parser::checkParent(const Token& name, const Token& parent,
                         const std::vector<std::unique_ptr<FunctionDefinitionStatement>>& methods) {
    auto abstractParent = abstractStructs.find(parent.value);
    if (abstractParent == abstractStructs.end()) {
        if (!structs.count(parent.value)) பிழை("ஒவெ-272", name.line);
        return;
    }
    std::map<std::string, const FunctionDefinitionStatement*> byName;  // the last method of a name wins
    for (const auto& method : methods) byName[method->name.value] = method.get();
    for (const AbstractMethod& signature : abstractParent->second->methods) {
        auto method = byName.find(signature.name.value);
        if (method == byName.end() || method->second->params.size() != signature.params.size())
            பிழை("ஒவெ-273", name.line);
    }
}

std::unique_ptr<AbstractStructDefinitionStatement> Parser::parseAbstractStructStatement() {
    advance();
    if (!check(TokenType::IDENTIFIER)) பிழை("ஒவெ-210", peek().line);
    Token name = advance();
    requireBlockHead(-1);

    std::vector<AbstractMethod> signatures;
    while (!check(TokenType::DEDENT) && !is_at_end()) {
        skipNewlines();
        if (check(TokenType::DEDENT) || is_at_end()) break;
        if (!checkKeyword(keyword::FUNCTION)) பிழை("ஒவெ-210", peek().line);
        advance();
        if (!check(TokenType::IDENTIFIER)) பிழை("ஒவெ-231", peek().line);
        Token methodName = advance();
        std::vector<Param> params = parseParameterList(methodName);
        if (!isSelfParameter(params)) பிழை("ஒவெ-271", methodName.line);
        // An optional placeholder body: ": விடு", on this line or indented below.
        bool placeholderIndented = false;
        if (check(TokenType::COLON)) {
            advance();
            skipNewlines();
            if (check(TokenType::INDENT)) {
                advance();
                placeholderIndented = true;
            }
            if (!checkKeyword(keyword::PASS)) பிழை("ஒவெ-210", peek().line);
            advance();
        }
        signatures.emplace_back(std::move(methodName), std::move(params));
        endOfDefinitionLine();
        skipNewlines();
        if (placeholderIndented && check(TokenType::DEDENT)) advance();
    }
    if (!check(TokenType::DEDENT)) பிழை("ஒவெ-292", peek().line);
    advance();

    auto abstract = std::make_unique<AbstractStructDefinitionStatement>(std::move(name), std::move(signatures));
    abstractStructs[abstract->name.value] = abstract.get();
    ++definitionsRecorded;
    return abstract;
}

// வகை name: one member a line, numbered 0, 1, 2 … in written order.
void Parser::parseVagaiStatement() {
    advance();
    if (!check(TokenType::IDENTIFIER)) பிழை("ஒவெ-210", peek().line);
    std::string name = advance().value;
    requireBlockHead(-1);
    std::map<std::string, int>& members = enums[name];
    int number = 0;
    while (!check(TokenType::DEDENT) && !is_at_end()) {
        skipNewlines();
        if (check(TokenType::DEDENT) || is_at_end()) break;
        if (!isValidVariableName(peek())) பிழை("ஒவெ-210", peek().line);
        members[advance().value] = number++;
        endOfDefinitionLine();
        skipNewlines();
    }
    if (!check(TokenType::DEDENT)) பிழை("ஒவெ-292", peek().line);
    advance();
}
