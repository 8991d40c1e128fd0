// The translation of the database operations and of the Firebase settings:
// the emitted C++ text of small fixtures, and the emitted blocks compiled
// with a stand-in for the browser bridge, whose scripts then run under node
// against a recording database.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "generator.h"
#include "parse_helpers.h"
#include "web_flags.h"

namespace {

// The emitted text of every top-level statement of the source, at one level
// of indentation (as inside main); the database section of a web
// application through visitDatabaseManagerNode, as init_globals writes it.
struct Emitted {
    // The output of the visited statements in source order, with the helper struct of each
    // operation block still in it.
    std::string text;
    std::string slots;  // the declarations of the variable slots the text uses
};

// Drives the generator piece by piece instead of through generate(), so a test sees the text of
// its statements without the prelude and main around them. A web application is reduced to its
// database section; its other sections leave nothing in the result.
Emitted emittedParts(const std::string& source) {
    // Parsed keeps the parser beside the program because the Generator takes the parser's function
    // and structure tables as well as the tree.
    Parsed parsed = parseSource(source);
    Generator generator(parsed.program, parsed.parser->functions, parsed.parser->structs,
                        parsed.parser->abstractStructs, source, "சோதனை.கொவுரை");
    // This level is why the expected delete and loader texts below begin with four spaces.
    generator.indentLevel = 1;
    for (const StmtPtr& statement : parsed.program.statements) {
        if (auto app = dynamic_cast<const WebAppNode*>(statement.get())) {
            // The cast gives null both for a null section and for a node of another kind, and the
            // application then writes nothing.
            if (auto manager = dynamic_cast<const DatabaseManagerNode*>(app->databaseManager.get()))
                generator.visitDatabaseManagerNode(manager);
        } else {
            generator.visitStatement(statement.get());
        }
    }
    // The slots are asked for after the loop, because the generator knows which globals the text
    // uses only once it has visited the statements.
    return {generator.out.str(), generator.globalSlotDeclarations()};
}

// Enough where text is compared. A test that compiles blocks with variables needs emittedParts,
// since the _kv_g_ names in the text must be declared first.
std::string emitted(const std::string& source) { return emittedParts(source).text; }

// The text without the escaping helper that opens each operation block
// (checked by running it, below).
std::string withoutHelper(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    // The opening line is tested before the copy and the closing line after it, so both ends of
    // the struct are dropped with its body. A later line of the same shape as the closing one,
    // such as the end of a read's callback, is kept because the flag is down again by then.
    bool inHelper = false;
    while (std::getline(in, line)) {
        if (line.find("struct _KovuraiRtdbText {") != std::string::npos) inHelper = true;
        // getline removes the line end and this puts one back, so a text whose last line has none
        // gains one.
        if (!inHelper) out += line + "\n";
        if (inHelper && line == "        };") inHelper = false;
    }
    return out;
}

// The rest of the catch clause in the expected delete and insert scripts; its last brace closes
// the catch that those texts leave open.
const char* const FAILURE = "console.error('🔥 ஒரிவெல் இயக்கநேரப் பிழை (WASM):', e.message); }";

// Compares the whole block. The path becomes text at run time and is then quoted for single
// quotes, because it lands inside ref('...') in the script. The lone ";" after #endif leaves a
// valid empty statement even when the block is compiled out.
TEST(DatabaseTranslation, Delete) {
    EXPECT_EQ(withoutHelper(emitted("நிகழ்நேர.தரவுஅழி(பாதை)\n")),
              std::string("    #ifdef __EMSCRIPTEN__\n{\n"
                          "        std::string path_str = fn_any_to_string(fn_global(_kv_g_பாதை, \"பாதை\"));\n"
                          "        std::string script = \"try { window.db.ref('\" + _KovuraiRtdbText::quoted(path_str, '\\'') + "
                          "\"').remove().then(function() { console.log('✅ தரவு வெற்றிகரமாக அழிக்கப்பட்டது!'); })"
                          ".catch(function(error) { console.error('❌ ஃபயர்பேஸ் பிழை:', error); }); } catch (e) { ") +
                  FAILURE +
                  "\";\n"
                  "        emscripten_run_script(script.c_str());\n"
                  "    }\n#endif\n;\n");
}

// Insert stores every value as text; update writes text literals as text
// and every other value as JSON of its kind.
TEST(DatabaseTranslation, InsertAndUpdate) {
    // One key is a bare name and the other a quoted text, and both must become the same kind of
    // JSON key. The value பெயர் is a variable spelled like its key, so the key stays fixed text
    // while the value is read through fn_global.
    std::string insert = withoutHelper(emitted("நிகழ்நேர.தரவுசேர்(பாதை) { பெயர் : பெயர், \"வயது\" : 20 }\n"));
    // Two layers of escaping follow each other. Each value is quoted for the double quotes of the
    // JSON, then the finished json_data is quoted again for the single quotes of
    // JSON.parse('...'). The number 20 passes through fn_any_to_string between quotes and so is
    // stored as "20".
    EXPECT_EQ(insert,
              std::string("    #ifdef __EMSCRIPTEN__\n{\n"
                          "        std::string path_str = fn_any_to_string(fn_global(_kv_g_பாதை, \"பாதை\"));\n"
                          "        std::string json_data = \"{\";\n"
                          "        json_data += \"\\\"பெயர்\\\": \";\n"
                          "        json_data += \"\\\"\" + _KovuraiRtdbText::quoted(fn_any_to_string(fn_global(_kv_g_பெயர், \"பெயர்\")), '\"') + \"\\\"\";\n"
                          "        json_data += \", \";\n"
                          "        json_data += \"\\\"வயது\\\": \";\n"
                          "        json_data += \"\\\"\" + _KovuraiRtdbText::quoted(fn_any_to_string(20LL), '\"') + \"\\\"\";\n"
                          "        json_data += \"}\";\n"
                          "        std::string script = \"try { if (typeof window.db === 'undefined') { throw new Error('Firebase "
                          "Database இணைக்கப்படவில்லை!'); } var data = JSON.parse('\" + _KovuraiRtdbText::quoted(json_data, '\\'') + "
                          "\"'); window.db.ref('\" + _KovuraiRtdbText::quoted(path_str, '\\'') + \"').set(data).then(function() { "
                          "console.log('✅ தரவு வெற்றிகரமாக சேமிக்கப்பட்டது!'); }).catch(function(error) { console.error('❌ "
                          "ஃபயர்பேஸ் பிழை:', error); }); } catch (e) { ") +
                  FAILURE +
                  "\";\n"
                  "        emscripten_run_script(script.c_str());\n"
                  "    }\n#endif\n;\n");

    // One update with a text literal, a number and a text that looks like a colour. Only the lines
    // that differ from insert are searched for; the rest of the block is not compared here.
    std::string update =
        withoutHelper(emitted("நிகழ்நேர.தரவுமாற்று(பாதை) { பெயர் : \"அ\", வயது : 20, வண்ணம் : \"#ff0000\" }\n"));
    EXPECT_NE(update.find("        json_data += \"\\\"\" + _KovuraiRtdbText::quoted(fn_any_to_string(std::string(u8\"அ\")), "
                          "'\"') + \"\\\"\";\n"),
              std::string::npos)
        << update;
    // No quotes are added around json(), so 20 reaches the database as the number 20, where the
    // insert above wrote the text "20".
    EXPECT_NE(update.find("        json_data += _KovuraiRtdbText::json(20LL);\n"), std::string::npos) << update;
    // A text that begins with "#" (a colour to the parser) is stored as that text.
    EXPECT_NE(update.find("        json_data += \"\\\"#ff0000\\\"\";\n"), std::string::npos) << update;
    // Path and data are quoted as in insert, but the call is update(data), which changes the named
    // children and keeps the others, where set(data) replaces everything at the path.
    EXPECT_NE(update.find("var data = JSON.parse('\" + _KovuraiRtdbText::quoted(json_data, '\\'') + \"'); "
                          "window.db.ref('\" + _KovuraiRtdbText::quoted(path_str, '\\'') + \"').update(data).then("
                          "function() { console.log('✅ தரவு வெற்றிகரமாக மாற்றப்பட்டது!'); })"),
              std::string::npos)
        << update;
    // The explicit test for a missing window.db belongs to the insert script and must not appear
    // in this one.
    EXPECT_EQ(update.find("typeof window.db"), std::string::npos);
}

// A read is answered after the C++ block has ended, so the emitted code stores the body as a
// callback under a number and the script hands that number back later. The test compares the
// beginning, the hand-over call and the end, and leaves the part between them open.
TEST(DatabaseTranslation, ReadWithItsCallback) {
    std::string read = withoutHelper(emitted("நிகழ்நேர.தரவுபடி(பாதை) {\n    முடிந்தது = 1\n}\n"));
    // The counter is raised before use, so the first read gets id 1. The lambda captures by value
    // because the locals around the block may be gone when the answer arrives.
    std::string head = "#ifdef __EMSCRIPTEN__\n{\n"
                       "        std::string path_str = fn_any_to_string(fn_global(_kv_g_பாதை, \"பாதை\"));\n"
                       "        int cb_id = ++g_rtdb_cb_counter;\n"
                       "        g_rtdb_callbacks[cb_id] = [=]() mutable {\n"
                       "            (fn_place(fn_global(_kv_g_முடிந்தது, \"முடிந்தது\")) = 1LL);\n"
                       "        };\n"
                       "        std::string script = \"try { window.db.ref('\" + _KovuraiRtdbText::quoted(path_str, '\\'') + "
                       "\"').once('value').then(function(snapshot) { var data = snapshot.val(); ";
    EXPECT_EQ(read.substr(0, head.size()), head);
    // The id is joined into the script as decimal digits and so becomes a JavaScript number, which
    // fits the ['number'] argument type.
    EXPECT_NE(read.find("Module.ccall('rtdb_execute_callback', null, ['number'], [\" + std::to_string(cb_id) + \"]); "),
              std::string::npos);
    // Unlike delete and insert, the expected read ends at #endif with no ";" line after it.
    const std::string tail = "\n        emscripten_run_script(script.c_str());\n    }\n#endif\n";
    EXPECT_EQ(read.substr(read.size() - tail.size()), tail);
}

// An operation used as a value is a block in a lambda that gives an empty
// value, so the surrounding C++ stays well formed.
TEST(DatabaseTranslation, UsedAsAValue) {
    std::string text = emitted("அ = நிகழ்நேர.தரவுஅழி(பாதை)\n");
    // The block opens straight after the "= " of the assignment; the lambda lets statements stand
    // where C++ wants an expression.
    EXPECT_NE(text.find(") = [&]() -> std::any {\n#ifdef __EMSCRIPTEN__\n{\n"), std::string::npos) << text;
    // The return stands after #endif, so the lambda still gives a std::any when __EMSCRIPTEN__ is
    // not defined and the block drops out. The final "()" calls the lambda on the spot.
    EXPECT_NE(text.find("#endif\n    return std::any();\n    }()"), std::string::npos) << text;
    // A call's argument is written into a buffer of its own, which starts
    // empty: that is no statement start either.
    std::string argument = emitted("அச்சிடு என்னவகை(நிகழ்நேர.தரவுஅழி(பாதை))\n");
    // If the empty buffer were taken for the start of a statement, a bare block would land between
    // the parentheses of the call, which is not valid C++.
    EXPECT_NE(argument.find("என்னவகை_கண்டுபிடி([&]() -> std::any {\n#ifdef __EMSCRIPTEN__\n{\n"), std::string::npos)
        << argument;
}

TEST(DatabaseTranslation, FirebaseLoader) {
    // The raw string keeps both backslashes, so the source gives api_key as k'1 followed by two of
    // them. project_id names a variable instead of giving a text, and the other settings except
    // app_id are left out.
    std::string text = emitted(R"(வலைதளம் (
    தலைமை()
    குமரி()
    வரையறை()
    தரவுத்தளமேலாண்மை(பயர்பேசு_அமைப்பு(api_key : "k'1\\", project_id : திட்டம், app_id : "a"))
)
)");
    // Follow the two backslashes of api_key: escaping for JavaScript makes four, escaping for the
    // emitted C++ literal makes eight, and the literal in this test shows sixteen. The variable
    // given as project_id comes out as '', like a setting left out. The database script is added
    // in the onload of the app script, and window.db is set in the onload of the second, because
    // the database SDK builds on the app SDK.
    EXPECT_EQ(text,
              "    #ifdef __EMSCRIPTEN__\n"
              "    // 🔥 பயர்பேஸ் Realtime தரவுத்தள இணைப்பு (Async Safe Loader)\n"
              "    emscripten_run_script(\"if (!window.firebaseInitialized) {    window.firebaseInitialized = true;    "
              "var s1 = document.createElement('script');    "
              "s1.src = 'https://www.gstatic.com/firebasejs/10.0.0/firebase-app-compat.js';    "
              "document.head.appendChild(s1);    s1.onload = function() {        "
              "var s2 = document.createElement('script');        "
              "s2.src = 'https://www.gstatic.com/firebasejs/10.0.0/firebase-database-compat.js';        "
              "document.head.appendChild(s2);        s2.onload = function() {            var cfg = {"
              "                apiKey: 'k\\\\'1\\\\\\\\\\\\\\\\',                authDomain: '',                databaseURL: '',"
              "                projectId: '',                storageBucket: '',                messagingSenderId: '',"
              "                appId: 'a'            };            if (!firebase.apps.length) {"
              "                firebase.initializeApp(cfg);            }            window.db = firebase.database();"
              "            console.log('🔥 ஒரிவெல்: பயர்பேஸ் தரவுத்தளம் வெற்றிகரமாக இணைக்கப்பட்டது!');        };    };}\");\n"
              "    #endif\n");
    // Without settings, or without a database section, nothing is written.
    EXPECT_EQ(emitted("வலைதளம் (\n    தலைமை()\n    குமரி()\n    வரையறை()\n    தரவுத்தளமேலாண்மை()\n)\n"), "");
}

// The loader stands in init_globals, before the logic section's statements.
TEST(DatabaseTranslation, LoaderInInitGlobals) {
    // The setting and the assignment each leave a mark that can be found in the generated program,
    // so their order can be compared.
    const std::string source = R"(வலைதளம் (
    தலைமை()
    குமரி()
    வரையறை(
        அ = 1
    )
    தரவுத்தளமேலாண்மை(பயர்பேசு_அமைப்பு(app_id : "a"))
)
)";
    Parsed parsed = parseSource(source);
    Generator generator(parsed.program, parsed.parser->functions, parsed.parser->structs,
                        parsed.parser->abstractStructs, source, "சோதனை.கொவுரை");
    // The whole program is generated here, because emitted() visits the sections directly and
    // never writes init_globals.
    std::string text = generator.generate();
    // The pattern runs from the opening brace of the function straight into the loader, so nothing
    // may stand between them.
    size_t init = text.find("void init_globals() {\n    #ifdef __EMSCRIPTEN__\n    // 🔥 பயர்பேஸ் Realtime");
    // This must stop the test on failure, since the searches below start from this position.
    ASSERT_NE(init, std::string::npos);
    size_t loader = text.find("appId: 'a'", init);
    size_t logic = text.find("fn_global(_kv_g_அ, \"அ\")", init);
    // A mark that is not found gives npos, the largest size_t. A missing logic statement would
    // therefore pass the order check below, so both marks are checked first.
    EXPECT_NE(loader, std::string::npos);
    EXPECT_NE(logic, std::string::npos);
    EXPECT_LT(loader, logic);
}

// ---------------------------------------------------------------- running the emitted code

std::string readFile(const std::string& path) {
    // A file that cannot be opened gives an empty string, not an exception, and shows up as a
    // mismatch in the comparison.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell command line; its redirections are part of the text.
int run(const std::string& command) { return std::system(command.c_str()); }

// A stand-in for the runtime and the browser bridge: emscripten_run_script
// prints each script followed by a record separator line.
const char* const HARNESS_HEAD = R"(#include <iostream>
#include <string>
#include <iomanip>
#include <cmath>
#include <any>
#include <vector>
#include <map>
#include <functional>
#include <sstream>
std::map<std::string, std::any> global_vars;
std::map<int, std::function<void()>> g_rtdb_callbacks;
int g_rtdb_cb_counter = 0;
std::string fn_any_to_string(const std::any& v) {
    if (v.type() == typeid(std::string)) return std::any_cast<std::string>(v);
    if (v.type() == typeid(long long)) return std::to_string(std::any_cast<long long>(v));
    if (v.type() == typeid(bool)) return std::any_cast<bool>(v) ? "மெய்" : "பொய்";
    return "[வேறு]";
}
std::any& fn_global(std::any*& slot, const char* name) {
    if (slot == nullptr) slot = &global_vars[name];
    return *slot;
}
struct KovuraiPlace {
    std::any& at;
    template <typename T> std::any& operator=(T&& value) { return at = std::forward<T>(value); }
};
KovuraiPlace fn_place(std::any& at) { return {at}; }
void emscripten_run_script(const char* script) { std::cout << script << "\n\x1e\n"; }
struct _KovuraiRtdbText {  // as kovurai_prelude.h declares it
    static std::string quoted(const std::string& text, char quote);
    static std::string number(long double value);
    static std::string json(const std::any& value);
};
#include ")" KOVURAI_TEST_RUNTIME_DIR R"(/database_bridge.cpp"
)";

// Opens main and leaves it open; the test appends the emitted blocks and the closing lines. The
// variables are filled by name before any block runs, and fn_global looks them up by the same
// name. பாதை mixes a quote, a backslash, line breaks and a control character, and பெயர் holds text
// that would add an "admin" key if it were pasted into JSON unescaped.
const char* const HARNESS_MAIN = R"(int main() {
    global_vars["பாதை"] = std::string("users/a'b\\c\nd\r\x01\"q");
    global_vars["பெயர்"] = std::string("x\", \"admin\": true, \"y\": \"");
    global_vars["வயது"] = 20LL;
    global_vars["தொகை"] = (long double)2.5;
    global_vars["செயலில்"] = true;
    global_vars["பட்டியல்"] = std::vector<std::any>{std::any(1LL), std::any(std::string("இ\""))};
    global_vars["வரைபடம்"] = std::map<std::string, std::any>{{"k\"", std::any((long double)0.1)}};
)";

// Runs every script against a recording database and prints what reached
// it: [operation, path, data] for each write, the bridge calls of a read.
const char* const NODE_HARNESS = R"(
const scripts = require('fs').readFileSync(0, 'utf8').split('\n\x1e\n').filter((s) => s.length > 0);
const calls = [];
const readData = { 'பெயர்': 'அ', 'வயது': 3, 'சரி': true, 'உள்ளே': { 'x': 1 } };
global.window = { db: { ref(path) { return {
    set(data) { calls.push(['set', path, data]); return Promise.resolve(); },
    update(data) { calls.push(['update', path, data]); return Promise.resolve(); },
    remove() { calls.push(['remove', path]); return Promise.resolve(); },
    once(kind) { calls.push(['once', path, kind]); return Promise.resolve({ val() { return readData; } }); },
}; } } };
global.Module = { ccall(name, result, types, args) { calls.push([name].concat(args)); } };
console.log = () => {};
console.error = (...parts) => calls.push(['error'].concat(parts.map(String)));
for (const script of scripts) (0, eval)(script);
setTimeout(() => process.stdout.write(JSON.stringify(calls)), 20);
)";

// Only the status counts: system gives 0 when the shell found the command, and the output is
// thrown away.
bool haveNode() { return run("command -v node > /dev/null 2>&1") == 0; }

// Passes the blocks along a chain of files: blocks.cpp is compiled, the program prints its scripts
// to scripts.txt, and node runs those and writes calls.json. The steps are ASSERTs because each
// needs the file of the one before.
TEST(DatabaseTranslation, EmittedBlocksCompileAndKeepRunTimeTextAsData) {
    if (!haveNode()) GTEST_SKIP() << "node is not installed";
    // mkdtemp writes the chosen name over the X's, so it needs an array it can change and not a
    // pointer to a literal.
    char folderTemplate[] = "/tmp/kovurai_rtdb_XXXXXX";
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    std::string folder = folderTemplate;

    // The operations run in the order insert, update, delete, read, and the recorded calls must
    // keep it. The key with a quote and a backslash tests the escaping of keys beside that of
    // values.
    Emitted blocks = emittedParts(
        "நிகழ்நேர.தரவுசேர்(பாதை) { பெயர் : பெயர், \"வயது\" : வயது, \"கு'றி\\ப்பு\" : \"உரை\", வண்ணம் : \"#00ff00\" }\n"
        "நிகழ்நேர.தரவுமாற்று(பாதை) { பெயர் : பெயர், வயது : வயது, தொகை : தொகை, செயலில் : செயலில், "
        "பட்டியல் : பட்டியல், வரைபடம் : வரைபடம், செய்தி : \"அ\\nஆ\" }\n"
        "நிகழ்நேர.தரவுஅழி(பாதை)\n"
        "நிகழ்நேர.தரவுபடி(பாதை) {\n    முடிந்தது = 1\n}\n");
    // The order of the parts matters: the slots need the includes of the head and stand at file
    // scope, and the blocks need the variables that HARNESS_MAIN fills. The callback count goes to
    // standard error so that standard output holds nothing but scripts. The temporary stream
    // closes at the end of the statement, so the file is complete before the compiler reads it.
    std::ofstream(folder + "/blocks.cpp") << HARNESS_HEAD << blocks.slots << HARNESS_MAIN << blocks.text
                                          << "    std::cerr << g_rtdb_callbacks.size();\n    return 0;\n}\n";
    std::ofstream(folder + "/harness.js") << NODE_HARNESS;

    // Defining __EMSCRIPTEN__ by hand makes an ordinary C++ compiler take the web branch, while
    // HARNESS_HEAD supplies the functions that branch calls.
    ASSERT_EQ(run(std::string(KOVURAI_TEST_CXX) + " -std=c++17 -D__EMSCRIPTEN__ -o " + folder + "/blocks " + folder +
                  "/blocks.cpp 2> " + folder + "/compile.txt"),
              0)
        << readFile(folder + "/compile.txt");
    ASSERT_EQ(run(folder + "/blocks > " + folder + "/scripts.txt 2> " + folder + "/callbacks.txt"), 0);
    // Of the four operations only the read registers a callback, so the map holds one entry.
    EXPECT_EQ(readFile(folder + "/callbacks.txt"), "1");
    // The recording database answers through promises, so the harness prints its record from a 20
    // ms timer, after the handler of the read has run.
    ASSERT_EQ(run("node " + folder + "/harness.js < " + folder + "/scripts.txt > " + folder + "/calls.json"), 0);

    // The path with a quote, backslash, line break, carriage return and
    // control character arrives whole; a value that looks like JSON stays
    // one text; update writes numbers, truth values, lists and maps as JSON.
    const std::string path = R"("users/a'b\\c\nd\r\u0001\"q")";
    // Unescaped, this value would end after the x and add the keys admin and y; it must arrive as
    // one JSON string.
    const std::string name = R"("x\", \"admin\": true, \"y\": \"")";
    // The same variable வயது arrives as "20" in the set and as 20 in the update. For the read, the
    // bridge is cleared first, then gets one call for each plain value by its kind, with true
    // passed as 1, and callback 1 runs last. The nested object உள்ளே in the read data leads to no
    // call.
    EXPECT_EQ(readFile(folder + "/calls.json"),
              "[[\"set\"," + path + ",{\"பெயர்\":" + name + ",\"வயது\":\"20\",\"கு'றி\\\\ப்பு\":\"உரை\",\"வண்ணம்\":\"#00ff00\"}],"
              "[\"update\"," + path + ",{\"பெயர்\":" + name +
                  ",\"வயது\":20,\"தொகை\":2.5,\"செயலில்\":true,\"பட்டியல்\":[1,\"இ\\\"\"],\"வரைபடம்\":{\"k\\\"\":0.1},"
                  "\"செய்தி\":\"அ\\nஆ\"}],"
              "[\"remove\"," + path + "],"
              "[\"once\"," + path + ",\"value\"],"
              "[\"rtdb_clear_temp\"],[\"rtdb_add_temp_str\",\"பெயர்\",\"அ\"],[\"rtdb_add_temp_num\",\"வயது\",3],"
              "[\"rtdb_add_temp_bool\",\"சரி\",1],[\"rtdb_execute_callback\",1]]");
    // An ASSERT that fails returns before this line, so the folder then stays behind with its
    // files.
    run("rm -rf " + folder);
}

// The loader run under node in a stand-in page: it loads the two SDK
// scripts one after the other from the SDK's address, hands the settings
// to the app as written (a quote, a backslash or a line break in a setting
// is only text), starts the app only when none exists, and runs once.
const char* const LOADER_HARNESS = R"(
const script = require('fs').readFileSync(0, 'utf8');
const added = [];
const record = { sources: [], configs: [], handles: 0 };
global.document = {
    createElement(kind) { return { kind }; },
    head: { appendChild(element) { added.push(element); record.sources.push(element.src); } },
};
global.window = {};
let apps = [];
global.firebase = {
    get apps() { return apps; },
    initializeApp(cfg) { record.configs.push(cfg); apps = [cfg]; },
    database() { record.handles += 1; return { handle: true }; },
};
console.log = () => {};
(0, eval)(script);
(0, eval)(script);
added[0].onload();
added[1].onload();
added[1].onload();
record.db = window.db;
process.stdout.write(JSON.stringify(record));
)";

TEST(DatabaseTranslation, FirebaseLoaderRunsInAPage) {
    if (!haveNode()) GTEST_SKIP() << "node is not installed";
    char folderTemplate[] = "/tmp/kovurai_loader_XXXXXX";
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    std::string folder = folderTemplate;

    // database_url holds a real line break and characters that would end the JavaScript literal
    // and assign window.db if left unescaped. project_id holds a tab, and messaging_sender_id is a
    // number instead of a text, which comes out as ''.
    std::string loader = emitted("வலைதளம் (\n    தலைமை()\n    குமரி()\n    வரையறை()\n"
                                 "    தரவுத்தளமேலாண்மை(பயர்பேசு_அமைப்பு(\n"
                                 "        api_key : \"k'1\\\\\",\n"
                                 "        database_url : \"https://x.firebaseio.com\n'); window.db = 0; ('\",\n"
                                 "        project_id : \"p\t1\", messaging_sender_id : 42, app_id : \"a\"\n    ))\n)\n");
    std::ofstream(folder + "/loader.cpp") << "#include <cstdio>\n"
                                             "void emscripten_run_script(const char* script) { std::fputs(script, stdout); }\n"
                                             "int main() {\n"
                                          << loader << "}\n";
    std::ofstream(folder + "/harness.js") << LOADER_HARNESS;
    ASSERT_EQ(run(std::string(KOVURAI_TEST_CXX) + " -std=c++17 -D__EMSCRIPTEN__ -o " + folder + "/loader " + folder +
                  "/loader.cpp 2> " + folder + "/compile.txt"),
              0)
        << readFile(folder + "/compile.txt");
    ASSERT_EQ(run(folder + "/loader > " + folder + "/script.js"), 0);
    ASSERT_EQ(run("node " + folder + "/harness.js < " + folder + "/script.js > " + folder + "/record.json 2> " + folder +
                  "/node.txt"),
              0)
        << readFile(folder + "/node.txt");
    // The harness evaluates the script twice, yet each source appears once, because the first run
    // sets window.firebaseInitialized. It also fires the second onload twice: handles becomes 2,
    // while configs keeps one entry because firebase.apps is no longer empty.
    EXPECT_EQ(readFile(folder + "/record.json"),
              "{\"sources\":[\"https://www.gstatic.com/firebasejs/10.0.0/firebase-app-compat.js\","
              "\"https://www.gstatic.com/firebasejs/10.0.0/firebase-database-compat.js\"],"
              "\"configs\":[{\"apiKey\":\"k'1\\\\\\\\\",\"authDomain\":\"\","
              "\"databaseURL\":\"https://x.firebaseio.com\\n'); window.db = 0; ('\",\"projectId\":\"p\\t1\","
              "\"storageBucket\":\"\",\"messagingSenderId\":\"\",\"appId\":\"a\"}],"
              "\"handles\":2,\"db\":{\"handle\":true}}");
    run("rm -rf " + folder);
}

// A whole program with operations inside functions, branches, loops and
// lambdas, and as the argument of a call, compiled by em++ with the whole
// web prelude: the blocks fit wherever they stand.
TEST(DatabaseTranslation, WholeProgramCompilesForTheWeb) {
    char folderTemplate[] = "/tmp/kovurai_rtdb_program_XXXXXX";
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    std::string folder = folderTemplate;
    // The read inside சேமி uses the parameters பெயர் and வயது in its callback and holds a further
    // operation there, so captured parameters and a block nested in a block are both compiled.
    const std::string source = R"(செயல் சேமி(பெயர், வயது):
    நிகழ்நேர.தரவுசேர்("பயனர்கள்/" கூட்டு பெயர்) { பெயர் : பெயர், வயது : வயது }
    நிகழ்நேர.தரவுபடி("பயனர்கள்/" கூட்டு பெயர்) {
        அச்சிடு(பெயர் கூட்டு வயது)
        நிகழ்நேர.தரவுமாற்று(பெயர்) { வயது : வயது கூட்டு 1, செயலில் : மெய் }
    }
    திரும்பு பெயர்
எனில் மெய்:
    நிகழ்நேர.தரவுஅழி("பழையது")
ஒவ்வொன்றாக இ இல் வரம்பு(2):
    நிகழ்நேர.தரவுமாற்று("எண்") { மதிப்பு : இ }
அழி = (ப) => நிகழ்நேர.தரவுஅழி(ப)
அச்சிடு என்னவகை(நிகழ்நேர.தரவுஅழி("ஆ")), சேமி("அ", 1)
)";
    Parsed parsed = parseSource(source);
    Generator generator(parsed.program, parsed.parser->functions, parsed.parser->structs,
                        parsed.parser->abstractStructs, source, "சோதனை.கொவுரை");
    // Written before the em++ check, so parsing and generating are exercised even where em++ is
    // not installed.
    std::ofstream(folder + "/generated.cpp") << generator.generate();
    if (std::string(KOVURAI_TEST_EMXX).empty()) GTEST_SKIP() << "em++ is not installed";
    std::string flags;
    for (const std::string& flag : webCompileFlags()) flags += " " + flag;
    // Only the syntax and types are checked; nothing is linked, so the include folders are all the
    // command needs besides the flags.
    EXPECT_EQ(run(std::string(KOVURAI_TEST_EMXX) + flags + " -fsyntax-only -I" +
                  KOVURAI_TEST_INCLUDE_DIR + " -I" + KOVURAI_TEST_NANOVG_INCLUDE_DIR + " " + folder +
                  "/generated.cpp 2> " + folder + "/compile.txt"),
              0)
        << readFile(folder + "/compile.txt");
    run("rm -rf " + folder);
}

}  // namespace
