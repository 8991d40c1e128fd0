// The static type guess that chooses typed or dynamic C++.
#include <gtest/gtest.h>

#include <memory>

#include "generator.h"
#include "generator_fixture.h"
#include "lexer.h"
#include "parser.h"

namespace {

// A parsed source kept alive with a generator over it.
struct Parsed {
    // Members are destroyed in reverse order, so the generator goes first, before the parser's
    // tables, the program and the source it was built from.
    std::string source;
    Program program;
    std::unique_ptr<Parser> parser;
    std::unique_ptr<Generator> generator;

    explicit Parsed(std::string text) : source(std::move(text)) {
        // The lexer reads the member, not the parameter, whose text has been moved away by now.
        Lexer lexer(source, "x.கொவுரை");
        std::vector<Token> tokens = lexer.tokenize();
        parser = std::make_unique<Parser>(tokens, source, "x.கொவுரை");
        // Parsing comes before the generator is made, since the generator is given both the
        // resulting program and the parser's tables of functions and structures.
        program = parser->parse();
        generator = std::make_unique<Generator>(program, parser->functions, parser->structs, parser->abstractStructs,
                                                source, "x.கொவுரை");
    }

    // The right-hand side of the last top-level assignment.
    const Expression* lastValue() const {
        // Needs at least one statement, as back() on an empty list is undefined. A last statement
        // of another kind gives null, for which inferExpressionType answers ANY.
        auto statement = dynamic_cast<const ExpressionStatement*>(program.statements.back().get());
        auto assignment = statement ? dynamic_cast<const AssignmentExpression*>(statement->expression.get()) : nullptr;
        return assignment ? assignment->value.get() : nullptr;
    }
};

// Wraps the expression in an assignment so that lastValue can find it. The program is parsed but
// generate() is not run, so no assignment has recorded a type and the answer rests on the
// expression itself.
VarType typeOf(const std::string& expression) {
    Parsed parsed("இ = " + expression + "\n");
    return parsed.generator->inferExpressionType(parsed.lastValue());
}

TEST(Inference, ByExpressionKind) {
    // ANY means the type is not known, as for brackets, which are not looked through. The guess
    // can differ from what the words suggest: comparing two numbers gives the numbers' type, INT
    // or DOUBLE, while comparing two texts gives BOOL. A conditional takes the type of its first
    // branch, and the call முழுவதும் counts as text even on an unknown object.
    const std::pair<const char*, VarType> cases[] = {
        {"5", VarType::INT},
        {"2.5", VarType::DOUBLE},
        {"\"உரை\"", VarType::STRING},
        {"மெய்", VarType::BOOL},
        {"[1, 2]", VarType::LIST},
        {"{\"a\": 1}", VarType::MAP},
        {"(x) => x", VarType::OBJECT},
        {"நீளம்(\"அ\")", VarType::INT},
        {"தனிமதிப்பு(2.5)", VarType::DOUBLE},
        {"தனிமதிப்பு()", VarType::ANY},
        {"பிளவு(\"a b\", \" \")", VarType::LIST},
        {"கோப்பு_உள்ளதா(\"f\")", VarType::BOOL},
        {"இப்போதுநேரம்()", VarType::TIME},
        {"என்_செயல்(1)", VarType::ANY},
        {"நேரம்.வினாடிகள்()", VarType::DOUBLE},
        {"நேரம்.உருவாக்கு()", VarType::TIME},
        {"எதுவோ.முழுவதும்()", VarType::STRING},
        {"1 கூட்டு 2", VarType::INT},
        {"1 கூட்டு 2.5", VarType::DOUBLE},
        {"\"அ\" கூட்டு 1", VarType::STRING},
        {"1 இணை 2", VarType::INT},
        {"1 கழி \"அ\"", VarType::ANY},
        {"1 சமம் 2", VarType::INT},
        {"2.5 பெரிது 1", VarType::DOUBLE},
        {"\"அ\" சமம் \"ஆ\"", VarType::BOOL},
        {"(5)", VarType::ANY},
        {"குறை 5", VarType::ANY},
        {"மெய் மற்றும் பொய்", VarType::ANY},
        {"மெய் ? 1 : \"அ\"", VarType::INT},
        {"[1][0]", VarType::ANY},
        {"'அ'", VarType::ANY},
        {"தெரியாத_பெயர்", VarType::ANY},
    };
    for (const auto& [expression, type] : cases)
        EXPECT_EQ(typeOf(expression), type) << expression;
}

TEST(Inference, NamesTakeTheLastRecordedType) {
    Parsed parsed("இ = 1\n");
    Generator& g = *parsed.generator;
    // Built by hand and not part of the parsed program, so the answers below can depend only on
    // the tables the test changes between them.
    VariableAccess name("அ");
    EXPECT_EQ(g.inferExpressionType(&name), VarType::ANY);
    g.varTypes["அ"] = VarType::DOUBLE;
    EXPECT_EQ(g.inferExpressionType(&name), VarType::DOUBLE);
    // A local (parameter, loop variable) is unknown whatever was recorded.
    g.localVars["அ"] = true;
    // The local entry wins over the DOUBLE recorded above, which is still in the table.
    EXPECT_EQ(g.inferExpressionType(&name), VarType::ANY);
    EXPECT_EQ(g.inferExpressionType(nullptr), VarType::ANY);
}

TEST(Inference, TimeFieldsAreIntegers) {
    Parsed parsed("நே = இப்போதுநேரம்()\nஇ = நே.ஆண்டு\n");
    Generator& g = *parsed.generator;
    // Recorded by hand because generate() is not run here; it stands for what the first assignment
    // would leave behind.
    g.varTypes["நே"] = VarType::TIME;
    EXPECT_EQ(g.inferExpressionType(parsed.lastValue()), VarType::INT);
    // A member that is not a time field stays unknown even on a time value. The same word written
    // as a call is text, as the table of expression kinds shows.
    Parsed other("இ = நே.முழுவதும்\n");
    other.generator->varTypes["நே"] = VarType::TIME;
    EXPECT_EQ(other.generator->inferExpressionType(other.lastValue()), VarType::ANY);
}

TEST(Inference, ConstructorCallsOnceTheStructureIsKnown) {
    Parsed parsed("இ = பிளவு(1)\n");
    Generator& g = *parsed.generator;
    // The same expression is asked before and after the structure is entered, so the guess must
    // look at structNames each time and not keep its first answer.
    EXPECT_EQ(g.inferExpressionType(parsed.lastValue()), VarType::LIST);
    g.structNames["பிளவு"] = true;  // a structure named like the built-in replaces it
    EXPECT_EQ(g.inferExpressionType(parsed.lastValue()), VarType::OBJECT);
    Parsed length("இ = நீளம்(1)\n");
    length.generator->structNames["நீளம்"] = true;  // the built-in test comes first
    EXPECT_EQ(length.generator->inferExpressionType(length.lastValue()), VarType::INT);
}

// Each built-in's call, alone and where a structure has its name: the
// built-ins asked before the structures keep their type.
TEST(Inference, BuiltinsBeforeAndAfterTheStructures) {
    struct Case {
        const char* call;
        // The type while no structure has the call's name.
        VarType alone;
        // The type once structNames holds the name; OBJECT means the call is taken as a
        // constructor.
        VarType besideAStructure;
    };
    // The rows fall into two groups. Down to வரம்பு the type is the same in both columns; from
    // பிளவு on it turns into OBJECT, even where it was ANY before. Moving a built-in across the
    // structure test in the generator moves its row from one group to the other.
    const Case cases[] = {
        {"உள்ளீடு()", VarType::STRING, VarType::STRING},
        {"நீளம்(1)", VarType::INT, VarType::INT},
        {"எடு(1, 2)", VarType::ANY, VarType::ANY},
        {"வர்க்கமூலம்(1)", VarType::DOUBLE, VarType::DOUBLE},
        {"அடுக்கு(1, 2)", VarType::DOUBLE, VarType::DOUBLE},
        {"தனிமதிப்பு(2)", VarType::INT, VarType::INT},
        {"சைன்(1)", VarType::DOUBLE, VarType::DOUBLE},
        {"காஸ்(1)", VarType::DOUBLE, VarType::DOUBLE},
        {"டேன்(1)", VarType::DOUBLE, VarType::DOUBLE},
        {"மடக்கு(1)", VarType::DOUBLE, VarType::DOUBLE},
        {"மேல்எண்(1)", VarType::INT, VarType::INT},
        {"கீழ்எண்(1)", VarType::INT, VarType::INT},
        {"இப்போதுநேரம்()", VarType::TIME, VarType::TIME},
        {"வரம்பு(3)", VarType::ANY, VarType::ANY},
        {"பிளவு(1, 2)", VarType::LIST, VarType::OBJECT},
        {"பதில்(1, 2, 3)", VarType::STRING, VarType::OBJECT},
        {"பெரியஎ(1)", VarType::STRING, VarType::OBJECT},
        {"சிறியஎ(1)", VarType::STRING, VarType::OBJECT},
        {"கோப்பு_படி(1)", VarType::STRING, VarType::OBJECT},
        {"கோப்பு_உள்ளதா(1)", VarType::BOOL, VarType::OBJECT},
        {"கோப்பு_அழி(1)", VarType::BOOL, VarType::OBJECT},
        {"என்னவகை(1)", VarType::ANY, VarType::OBJECT},
        {"தேதி()", VarType::ANY, VarType::OBJECT},
    };
    for (const Case& c : cases) {
        // A fresh parse for each row keeps a structure name entered for one call from affecting
        // the next.
        Parsed parsed(std::string("இ = ") + c.call + "\n");
        Generator& g = *parsed.generator;
        // Must be asked before the name is entered below, or both checks would see the structure.
        EXPECT_EQ(g.inferExpressionType(parsed.lastValue()), c.alone) << c.call;
        auto call = dynamic_cast<const CallExpression*>(parsed.lastValue());
        // The next line reads through this pointer, so a row that did not parse as a call ends the
        // test here.
        ASSERT_NE(call, nullptr) << c.call;
        // The cast is unchecked and holds because each row calls a plain name; a row such as a.b()
        // would need another way to reach the name.
        g.structNames[static_cast<const VariableAccess*>(call->callee.get())->name] = true;
        EXPECT_EQ(g.inferExpressionType(parsed.lastValue()), c.besideAStructure) << c.call;
    }
}

TEST(Inference, AssignmentsRecordTheValueType) {
    Parsed parsed("அ = 2.5\nஆ = அ கூட்டு 1\nஇ = [1]\n");
    // Statements are translated in order, each assignment recording its type for those after it: அ
    // becomes DOUBLE from 2.5, and only then can அ கூட்டு 1 be guessed as DOUBLE for ஆ.
    parsed.generator->generate();
    // The lookup throws for a name that was not recorded, so a missing entry fails the test
    // instead of adding a default one.
    EXPECT_EQ(parsed.generator->varTypes.at("அ"), VarType::DOUBLE);
    EXPECT_EQ(parsed.generator->varTypes.at("ஆ"), VarType::DOUBLE);
    EXPECT_EQ(parsed.generator->varTypes.at("இ"), VarType::LIST);
}

}  // namespace
