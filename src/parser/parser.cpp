// The parser core: construction, the token cursor, the syntax report, the
// token classes, the top-level loop and module import. The grammar lives in
// parser_statements.cpp, parser_definitions.cpp and parser_expressions.cpp;
// the web application and widget forms in parser_web.cpp.
#include "parser.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>

#include "error_handler.h"
#include "lexer.h"
#include "source_reader.h"
#include "widget_kinds.h"

namespace {

std::string& libraryFolderSetting() {
    static std::string folder;
    return folder;
}

// The token kinds and the identifier texts that begin a widget, from the
// widget kinds' table (widget_kinds.def).
struct WidgetStarts {
    std::set<TokenType> kinds;        // wherever a widget may stand
    std::set<std::string> names;      // identifiers of these texts too
    std::set<TokenType> beforeParen;  // within a list, only before their "("
};

const WidgetStarts& widgetStarts() {
    static const WidgetStarts starts = [] {
        WidgetStarts made;
        for (const WidgetKind& kind : widgetKinds()) {
            for (const WidgetWord& word : kind.words) {
                if (word.start == WidgetStart::Kind || word.start == WidgetStart::KindOrName)
                    made.kinds.insert(word.token);
                if (word.start == WidgetStart::KindOrName || word.start == WidgetStart::Name)
                    made.names.insert(word.text);
                if (word.start == WidgetStart::BeforeParen)
                    made.beforeParen.insert(word.token);
            }
        }
        return made;
    }();
    return starts;
}

// Kinds besides the widget words that may stand as a name.
const std::set<TokenType> NAME_TOKEN_TYPES = {
    TokenType::IDENTIFIER, TokenType::KEYWORD,  TokenType::PAGE,       TokenType::WIDTH,
    TokenType::HEIGHT,     TokenType::STYLE,    TokenType::ON_PRESS,   TokenType::BACKGROUND,
};

// Importing the bare word "வலைதளம்" means this package.
const std::string WEB_PACKAGE_WORD = "வலைதளம்";
const std::string WEB_PACKAGE_PATH = "தொகுப்புகள்/வலைதளம்/வலைதளம்.கொவுரை";
// The library folder is itself this folder, so the built-in package path is
// joined to it without the prefix. Any other path is joined as written.
const std::string LIBRARY_PREFIX = "தொகுப்புகள்/";

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Where a module may be: the path as written, then the library folder.
std::vector<std::string> modulePlaces(const std::string& path) {
    std::vector<std::string> places{path};
    const std::string& library = moduleLibraryFolder();
    if (!library.empty())
        places.push_back(library + (path == WEB_PACKAGE_PATH ? path.substr(LIBRARY_PREFIX.size()) : path));
    return places;
}

// One key per file, however it was spelled.
std::string fileKey(const std::string& path) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::canonical(path, error);
    return error ? path : canonical.string();
}

}  // namespace

void setModuleLibraryFolder(const std::string& absoluteFolderEndingInSlash) {
    libraryFolderSetting() = absoluteFolderEndingInSlash;
}

const std::string& moduleLibraryFolder() { return libraryFolderSetting(); }

bool isWidgetToken(const Token& token) {
    if (widgetStarts().kinds.count(token.type)) return true;
    return token.type == TokenType::IDENTIFIER && widgetStarts().names.count(token.value) > 0;
}

bool beginsWidgetBeforeParen(const Token& token) { return widgetStarts().beforeParen.count(token.type) > 0; }

bool isValidVariableName(const Token& token) {
    return NAME_TOKEN_TYPES.count(token.type) > 0 || isWidgetToken(token);
}

// ---------------------------------------------------------------- construction

Parser::Parser(const std::vector<Token>& tokens, const std::string& source, const std::string& filename)
    : tokens(tokens), source(source), filename(filename) {
    // The cursor relies on a final END_OF_FILE; a list without one gets one.
    if (this->tokens.empty() || this->tokens.back().type != TokenType::END_OF_FILE) {
        int lastLine = this->tokens.empty() ? 1 : this->tokens.back().line;
        this->tokens.push_back(Token{TokenType::END_OF_FILE, "", lastLine});
    }
    // The file being compiled counts as imported, so a module that imports
    // it back does not bring its statements in a second time.
    if (!filename.empty()) importedFiles.insert(fileKey(filename));
}

Parser::~Parser() = default;

// ---------------------------------------------------------------- cursor

Token& Parser::peek() { return tokens[current]; }

bool Parser::is_at_end() { return peek().type == TokenType::END_OF_FILE; }

Token& Parser::advance() {
    if (!is_at_end()) {
        ++current;
        return tokens[current - 1];
    }
    return current > 0 ? tokens[current - 1] : tokens[current];
}

const Token& Parser::previous() const { return current > 0 ? tokens[current - 1] : tokens[current]; }

bool Parser::check(TokenType type) { return !is_at_end() && peek().type == type; }

bool Parser::checkKeyword(const std::string& word) {
    return !is_at_end() && peek().type == TokenType::KEYWORD && peek().value == word;
}

bool Parser::match(const std::vector<std::string>& words) {
    if (is_at_end() || peek().type != TokenType::OPERATOR) return false;
    for (const std::string& word : words) {
        if (peek().value == word) {
            advance();
            return true;
        }
    }
    return false;
}

Token Parser::consume(TokenType type, const std::string& code, int line) {
    if (check(type)) return advance();
    பிழை(code, line == -1 ? peek().line : line);
}

void Parser::skipNewlines() {
    while (check(TokenType::NEWLINE)) advance();
}

bool Parser::handleIndentation(int& depth) {
    while (check(TokenType::INDENT) || check(TokenType::DEDENT)) {
        if (check(TokenType::INDENT)) {
            ++depth;
        } else if (--depth < 0) {
            int line = peek().line;
            பிழை("ஒவெ-204", line < 2 ? line : line - 1);
        }
        advance();
    }
    return true;
}

const Token* Parser::tokenAfterCurrent() const {
    size_t next = static_cast<size_t>(current) + 1;
    return next < tokens.size() ? &tokens[next] : nullptr;
}

// ---------------------------------------------------------------- nesting limit

Parser::NestingGuard::NestingGuard(Parser& parser) : parser(parser) {
    if (++parser.nestingDepth > kMaxNesting) parser.பிழை("ஒவெ-291", parser.peek().line);
}

Parser::NestingGuard::~NestingGuard() { --parser.nestingDepth; }

// ---------------------------------------------------------------- reports

void Parser::பிழை(const std::string& code, int line) {
    ErrorHandler::அறிக்கை({பிழைவகை::இலக்கண_பிழை, code, line, filename, "", getLineText(line)});
}

std::string Parser::getLineText(int line) {
    if (source.empty()) return "(சோர்ஸ் கோடு கிடைக்கவில்லை)";
    if (line < 1) return "";
    size_t start = 0;
    for (int number = 1; number < line; ++number) {
        size_t end = source.find('\n', start);
        if (end == std::string::npos) return "";
        start = end + 1;
    }
    size_t end = source.find('\n', start);
    return source.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// ---------------------------------------------------------------- the top-level loop

Program Parser::parse() {
    Program program;
    skipNewlines();
    int passes = 0;
    while (!is_at_end()) {
        if (passes++ > 100000) பிழை("ஒவெ-291", peek().line);
        StmtPtr statement = parseStatement(false);
        if (statement) {
            program.statements.push_back(std::move(statement));
        } else if (check(TokenType::NEWLINE) || check(TokenType::DEDENT)) {
            advance();
        }
        skipNewlines();
    }
    if (!importedStatements.empty()) {
        StmtList own = std::move(program.statements);
        program.statements = std::move(importedStatements);
        importedStatements.clear();
        for (StmtPtr& statement : own) program.statements.push_back(std::move(statement));
    }
    return program;
}

// ---------------------------------------------------------------- module import

void Parser::parseImportStatement() {
    NestingGuard guard(*this);  // every module level counts towards the limit
    int importLine = advance().line;
    if (!check(TokenType::STRING)) பிழை("ஒவெ-281", peek().line);
    std::string path = advance().value;
    if (path == WEB_PACKAGE_WORD) path = WEB_PACKAGE_PATH;
    if (!endsWith(path, ".kovurai") && !endsWith(path, ".கொவுரை")) path += ".கொவுரை";

    // Only a regular file is a module; readSourceFile passes over anything else.
    std::optional<std::string> text;
    std::string found;
    for (const std::string& place : modulePlaces(path)) {
        text = readSourceFile(place);
        if (text) {
            found = place;
            break;
        }
    }
    if (!text) பிழை("ஒவெ-281", importLine);

    // Marked before it is read, so an import cycle stops here.
    if (!importedFiles.insert(fileKey(found)).second) return;

    std::vector<Token> moduleTokens = Lexer(*text, found).tokenize();
    // With the module's own text and path, a syntax error inside it names
    // the file and shows its line, as a lexical one does.
    Parser module(moduleTokens, *text, found);
    module.importedFiles = importedFiles;
    module.nestingDepth = nestingDepth;
    Program moduleProgram = module.parse();
    mergeModule(module, std::move(moduleProgram));
}

// Tables: a name this parser already holds keeps its own entry. The
// module's statements go to the end of the imported statements, and the
// structure nodes the tables point at move with them.
void Parser::mergeModule(Parser& module, Program moduleProgram) {
    functions.insert(module.functions.begin(), module.functions.end());
    structs.insert(module.structs.begin(), module.structs.end());
    abstractStructs.insert(module.abstractStructs.begin(), module.abstractStructs.end());
    enums.insert(module.enums.begin(), module.enums.end());
    for (StmtPtr& statement : moduleProgram.statements) importedStatements.push_back(std::move(statement));
    importedFiles = module.importedFiles;
}
