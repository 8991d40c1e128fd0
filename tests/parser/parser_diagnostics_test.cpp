// Every syntax diagnostic of statements, definitions and expressions: the
// source, the code of the report it ends in and the line the report names.
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "lexer.h"
#include "tree_printer.h"

namespace {

// Every report here is a syntax report.
void expectReports(const std::vector<DiagnosticCase>& cases) { ::expectReports(cases, பிழைவகை::இலக்கண_பிழை); }

TEST(StatementDiagnostics, Table) {
    expectReports({
        {"statement starts with INDENT", "அ = 1\n  ஆ = 2\n", "ஒவெ-111", 2},
        {"bare name", "அ = 1\nஅ\n", "ஒவெ-201", 2},  // the NEWLINE after it
        {"sum as statement", "அ கூட்டு 1\n", "ஒவெ-201", 1},
        {"lambda without colon", "அ = வினை x\n", "ஒவெ-202", 2},
        {"if without colon", "எனில் அ\n    விடு\n", "ஒவெ-202", 1},
        {"body on the header line", "எனில் அ: விடு\n", "ஒவெ-202", 1},
        {"else without colon", "எனில் அ:\n    விடு\nஇல்லை\n    விடு\n", "ஒவெ-202", 3},
        {"while without colon", "சுற்று அ\n", "ஒவெ-202", 1},
        {"block without indent", "சுற்று அ:\nவிடு\n", "ஒவெ-202", 2},
        {"switch head without colon", "தேர்வு அ\n    நிலை 1:\n        விடு\n", "ஒவெ-202", 1},
        {"switch head without block", "\n\nதேர்வு அ:\nவிடு\n", "ஒவெ-202", 3},
        {"case without colon", "தேர்வு அ:\n    நிலை 1\n        விடு\n", "ஒவெ-202", 2},
        {"default without colon", "தேர்வு அ:\n    மற்றவை\n        விடு\n", "ஒவெ-202", 2},
        {"try without colon", "முயற்சி\n    விடு\n", "ஒவெ-202", 1},
        {"catch without colon", "முயற்சி:\n    விடு\nபிடி\n    விடு\n", "ஒவெ-202", 3},
        {"refresh without (", "புதுப்பி\n", "ஒவெ-203", 1},
        {"refresh without )", "புதுப்பி(\n", "ஒவெ-204", 1},
        {"print ( left open", "அச்சிடு(1\nவிடு\n", "ஒவெ-204", 1},
        {"catch ( left open", "முயற்சி:\n    விடு\nபிடி (பி:\n    விடு\n", "ஒவெ-204", 3},
        {"name then number", "அ 5\n", "ஒவெ-208", 1},
        {"name then text", "\nஅ \"உ\"\n", "ஒவெ-208", 2},
        {"name then {", "அ {}\n", "ஒவெ-208", 1},
        {"starts with )", ")\n", "ஒவெ-209", 1},
        {"starts with }", "}\n", "ஒவெ-209", 1},
        {"starts with ]", "]\n", "ஒவெ-209", 1},
        {"number with ] later", "5 ]\n", "ஒவெ-209", 1},
        {"comma with ] later", ", 1]\n", "ஒவெ-209", 1},
        {"try without catch", "முயற்சி:\n    விடு\nவிடு\n", "ஒவெ-210", 3},
        {"if then colon", "எனில்:\n    விடு\n", "ஒவெ-221", 1},
        {"else-if then newline", "எனில் அ:\n    விடு\nஇல்லைஎனில்\n    விடு\n", "ஒவெ-221", 3},
        {"while then colon", "சுற்று:\n", "ஒவெ-222", 1},
        {"for without a name", "ஒவ்வொன்றாக 5 இல் அ:\n", "ஒவெ-223", 1},
        {"for without இல்", "ஒவ்வொன்றாக அ ஆ:\n", "ஒவெ-223", 1},
        {"switch line of another kind", "தேர்வு அ:\n    அச்சிடு 1\n", "ஒவெ-224", 2},
        {"second default", "தேர்வு அ:\n    மற்றவை:\n        விடு\n    மற்றவை:\n        விடு\n", "ஒவெ-225", 4},
        {"return at top level", "\nதிரும்பு 1\n", "ஒவெ-233", 2},
        {"lambda statement line", "அ = வினை x : x\n", "ஒவெ-234", 1},
        {"lambda word in a text", "ச(\"வினை\", அ ? 1 : 2)\n", "ஒவெ-234", 1},
    });
}

// The lexer always closes its blocks; dropping the final DEDENTs from its
// tokens gives an input that ends inside the body.
TEST(StatementDiagnostics, InputEndingInsideABody) {
    // The expected line is one past the last source line: the two-line block gives 3 and the
    // three-line switch gives 4. One code covers the five kinds of body.
    const std::vector<DiagnosticCase> cases = {
        {"block", "சுற்று அ:\n    விடு\n", "ஒவெ-292", 3},
        {"switch", "தேர்வு அ:\n    நிலை 1:\n        விடு\n", "ஒவெ-292", 4},
        {"structure", "கட்டமைப்பு அ:\n    x = 1\n", "ஒவெ-292", 3},
        {"abstract structure", "வடிவமைப்பு அ:\n    செயல் ப(தான்)\n", "ஒவெ-292", 3},
        {"enumeration", "வகை அ:\n    ஒன்று\n", "ஒவெ-292", 3},
    };
    for (const DiagnosticCase& c : cases) {
        std::vector<Token> tokens = Lexer(c.source, "").tokenize();
        // The end token has to go first, since the closing DEDENTs stand before it and the loop
        // below looks only at the last token. That loop ends at the line end of the body's last
        // statement.
        tokens.pop_back();
        while (tokens.back().type == TokenType::DEDENT) tokens.pop_back();
        // This must be read before the new end token is added, because it takes the line of the
        // last token left. For the block case that is 2, so the end is placed on 3.
        int endLine = tokens.back().line + 1;
        // The parser still gets a proper end token; only the DEDENTs that would have closed the
        // body are gone.
        tokens.push_back(Token{TokenType::END_OF_FILE, "", endLine});
        // The parser is built from the edited tokens, not from the source text, so the missing
        // DEDENTs are not put back by a second run of the lexer.
        CodedDiagnostic report = diagnosticOf([&] { Parser(tokens, c.source, "").parse(); });
        EXPECT_EQ(report.code, c.code) << c.name;
        EXPECT_EQ(report.line, c.line) << c.name;
    }
}

TEST(DefinitionDiagnostics, Table) {
    expectReports({
        {"function without (", "செயல் ச:\n    விடு\n", "ஒவெ-203", 1},
        {"parameter list not closed", "செயல் ச(அ\n    விடு\n", "ஒவெ-204", 1},
        {"function without colon", "செயல் ச()\n    விடு\n", "ஒவெ-202", 1},
        {"function without a name", "செயல் 5():\n", "ஒவெ-231", 1},
        {"parameter not a name", "செயல் ச(அ, 5):\n", "ஒவெ-232", 1},
        {"method without தான்", "கட்டமைப்பு க:\n    செயல் ம(x):\n        விடு\n", "ஒவெ-271", 2},
        {"method in a group without தான்", "கட்டமைப்பு க:\n    ரகசிய (\n        செயல் ம():\n            விடு\n    )\n", "ஒவெ-271", 3},
        {"structure without a name", "கட்டமைப்பு 5:\n", "ஒவெ-210", 1},
        {"parent not a name", "கட்டமைப்பு க(5):\n", "ஒவெ-210", 1},
        {"parent not closed", "கட்டமைப்பு க(அ:\n", "ஒவெ-204", 1},
        {"structure head without colon", "கட்டமைப்பு க\n    x = 1\n", "ஒவெ-202", 1},
        {"structure head without block", "கட்டமைப்பு க:\nx = 1\n", "ஒவெ-202", 2},
        {"field line not ended", "கட்டமைப்பு க:\n    x = 1 ஆ\n", "ஒவெ-202", 2},
        {"dropped statement not ended", "கட்டமைப்பு க:\n    அச்சிடு 1 2\n", "ஒவெ-202", 2},
        {"sum on a structure line", "கட்டமைப்பு க:\n    1 கூட்டு 2\n    x = 1\n", "ஒவெ-210", 2},
        {"group not closed", "கட்டமைப்பு க:\n    ரகசிய (\n        x = 1\n", "ஒவெ-204", 2},
        {"parent defined later", "கட்டமைப்பு ஆ(அ):\n    x = 1\nகட்டமைப்பு அ:\n    y = 1\n", "ஒவெ-272", 1},
        {"abstract method missing",
         "வடிவமைப்பு அ:\n    செயல் வரை(தான்)\nகட்டமைப்பு ஆ(அ):\n    x = 1\n", "ஒவெ-273", 3},
        {"abstract method with other count",
         "வடிவமைப்பு அ:\n    செயல் வரை(தான்)\nகட்டமைப்பு ஆ(அ):\n    செயல் வரை(தான், இ):\n        விடு\n", "ஒவெ-273", 3},
        {"abstract without a name", "வடிவமைப்பு 5:\n", "ஒவெ-210", 1},
        {"abstract head without colon", "வடிவமைப்பு அ\n", "ஒவெ-202", 1},
        {"abstract line not a signature", "வடிவமைப்பு அ:\n    x = 1\n", "ஒவெ-210", 2},
        {"abstract signature without a name", "வடிவமைப்பு அ:\n    செயல் வகை(தான்)\n", "ஒவெ-231", 2},
        {"abstract signature without தான்", "வடிவமைப்பு அ:\n    செயல் வ(அ)\n", "ஒவெ-271", 2},
        {"abstract placeholder not விடு", "வடிவமைப்பு அ:\n    செயல் வ(தான்): திரும்பு\n", "ஒவெ-210", 2},
        {"abstract signature not ended", "வடிவமைப்பு அ:\n    செயல் வ(தான்) 5\n", "ஒவெ-202", 2},
        {"enumeration head without colon", "வகை அ\n    ஒன்று\n", "ஒவெ-202", 1},
        {"enumeration members on the head line", "வகை அ: ஒன்று\n", "ஒவெ-202", 1},
        {"enumeration member not a name", "வகை அ:\n    5\n", "ஒவெ-210", 2},
        {"enumeration member line not ended", "வகை அ:\n    ஒன்று இரண்டு\n", "ஒவெ-202", 2},
    });
}

// A structure inside a structure would be dropped with its line while the
// tables kept pointing at it; it is reported instead.
TEST(DefinitionDiagnostics, NoStructureInsideAStructureBody) {
    expectReports({
        {"structure on a body line", "கட்டமைப்பு அ:\n    கட்டமைப்பு ஆ:\n        x = 1\n", "ஒவெ-210", 2},
        {"abstract structure on a body line", "கட்டமைப்பு அ:\n    வடிவமைப்பு ஆ:\n        செயல் ப(தான்)\n", "ஒவெ-210", 2},
        {"structure in a private group", "கட்டமைப்பு அ:\n    ரகசிய (\n        கட்டமைப்பு ஆ:\n            x = 1\n    )\n", "ஒவெ-210", 3},
        {"structure in a dropped block",
         "கட்டமைப்பு அ:\n    எனில் மெய்:\n        கட்டமைப்பு ஆ:\n            x = 1\n    y = 2\n", "ஒவெ-210", 2},
    });
    // Inside a method body it is kept with the method, so it stays.
    Parsed parsed = parseSource("கட்டமைப்பு அ:\n    செயல் ம(தான்):\n        கட்டமைப்பு ஆ:\n            x = 1\n");
    // Both அ and ஆ are in the table, so the check on body lines must not reach into method bodies.
    EXPECT_EQ(parsed.parser->structs.size(), 2u);
}

TEST(DefinitionDiagnostics, PublicWordInsideAGroupIsReported) {
    // The word is refused with or without a field after it, and in a group of either kind. The
    // report names the line of the inner word: 4 in the first row, 3 in the second.
    expectReports({
        {"in a private group", "கட்டமைப்பு அ:\n    ரகசிய (\n        x = 1\n        பொது y = 2\n    )\n", "ஒவெ-210", 4},
        {"in a public group", "கட்டமைப்பு அ:\n    பொது (\n        பொது\n    )\n", "ஒவெ-210", 3},
    });
}

TEST(ExpressionDiagnostics, Table) {
    // The same line break gives different codes depending on what was expected next. After a comma
    // an element is due, so the break gives ஒவெ-201; after an element a list gives ஒவெ-205 and an
    // argument list ஒவெ-204. In the ?: row with காட்சி_நிலை.x, the colon is taken as a write to
    // the member, leaving the ternary without its own. In ((ஆ) => ஆ) the outer bracket looks at
    // the first closing bracket, sees an arrow after it and reads itself as a parameter list,
    // where the inner bracket is not a name. A bracketed name is not a target for assignment
    // either.
    expectReports({
        {"no primary", "அ = :\n", "ஒவெ-201", 1},
        {"database read in an expression", "அ = நிகழ்நேர.தரவுபடி\n", "ஒவெ-201", 1},
        {"list broken after a comma", "அ = [1,\n2]\n", "ஒவெ-201", 1},
        {"arguments broken after a comma", "ச(1,\n2)\n", "ஒவெ-201", 1},
        {"ternary without else", "அ = ஆ ? 1 2\n", "ஒவெ-202", 1},
        {"view-state write inside ?:", "அ = ஆ ? காட்சி_நிலை.x : 0\n", "ஒவெ-202", 1},
        {"map key without colon", "அ = {\"க\" 1}\n", "ஒவெ-202", 1},
        {"arguments not closed", "\nச(1 2)\n", "ஒவெ-204", 2},
        {"arguments broken after an argument", "ச(1\n)\n", "ஒவெ-204", 1},
        {"group not closed", "அ = (1 கூட்டு 2\n", "ஒவெ-204", 1},
        {"lambda parameters not closed", "அச்சிடு வினை (அ : அ\n", "ஒவெ-204", 1},
        {"arrow parameters not closed", "அ = (ஆ\n)\n", "ஒவெ-204", 1},
        {"index not closed", "அ = ஆ[1\n", "ஒவெ-205", 1},
        {"list broken after an element", "அ = [1\n, 2]\n", "ஒவெ-205", 1},
        {"map not closed", "அ = {\"க\" : 1 2}\n", "ஒவெ-206", 1},
        {"list elements without comma", "அ = [1 2]\n", "ஒவெ-207", 1},
        {"member not a name", "அ = ஆ.5\n", "ஒவெ-210", 1},
        {"colour name not a name", "அ = நிறம்.5\n", "ஒவெ-210", 1},
        {"assign to a call", "ச(அ) = 1\n", "ஒவெ-211", 1},
        {"assign to a group", "(அ) = 1\n", "ஒவெ-211", 1},
        {"assign to a literal", "\n5 கூட்டிசேர் 1\n", "ஒவெ-211", 2},
        {"map key a number", "அ = {5 : 1}\n", "ஒவெ-212", 1},
        {"map key a keyword", "அ = {அச்சிடு : 1}\n", "ஒவெ-212", 1},
        {"arrow parameter not a name", "அ = (ஆ, 5) => ஆ\n", "ஒவெ-232", 1},
        {"arrow after the first ) of an outer bracket", "அ = ((ஆ) => ஆ)\n", "ஒவெ-232", 1},
    });
}

}  // namespace
