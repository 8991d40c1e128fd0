// Realtime-database operations and the Firebase loader of web applications.
//
// Each operation builds a short JavaScript text at run time and hands it to
// the page through emscripten_run_script; everything written here stands
// between "#ifdef __EMSCRIPTEN__" and "#endif", so a console build of the
// same program compiles the operations to nothing.
//
// Run-time text (the path, the values) never becomes script code: the
// prelude's _KovuraiRtdbText escapes a text for the JavaScript or JSON
// string it stands in, and update values go through its JSON encoder.
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "generator.h"
#include "script_text.h"

namespace {

// ---------------------------------------------------------------- compile-time escaping

// A text as a C++ string literal, quotes included.
std::string cppLiteral(const std::string& text) { return "\"" + escape_cpp_string(text) + "\""; }

// ---------------------------------------------------------------- script texts

const char* const FAILURE_TEXT = "🔥 ஒரிவெல் இயக்கநேரப் பிழை (WASM):";

// The C++ expression of a write's script: `checkHandle` adds the test for a
// missing database handle, `withData` parses json_data, `call` is the call
// on the path's reference and `done` the success text. The path and the
// JSON text are joined in escaped at run time.
std::string writeScript(bool checkHandle, bool withData, const std::string& call, const std::string& done) {
    std::string script = "\"try { ";
    if (checkHandle)
        script += "if (typeof window.db === 'undefined') { throw new Error('Firebase Database இணைக்கப்படவில்லை!'); } ";
    if (withData) script += "var data = JSON.parse('\" + _KovuraiRtdbText::quoted(json_data, '\\'') + \"'); ";
    script += "window.db.ref('\" + _KovuraiRtdbText::quoted(path_str, '\\'') + \"')." + call +
              ".then(function() { console.log('" + done +
              "'); }).catch(function(error) { console.error('❌ ஃபயர்பேஸ் பிழை:', error); }); } catch (e) { "
              "console.error('" + FAILURE_TEXT + "', e.message); }\"";
    return script;
}

// The C++ expression of a read's script: the top-level text, number and
// truth-value fields of the data go to the runtime, then the read's
// callback runs by its number.
std::string readScript() {
    return std::string("\"try { window.db.ref('\" + _KovuraiRtdbText::quoted(path_str, '\\'') + \"')"
                       ".once('value').then(function(snapshot) { var data = snapshot.val(); "
                       "Module.ccall('rtdb_clear_temp', null, [], []); "
                       "if (data && typeof data === 'object') { Object.keys(data).forEach(function(k) { "
                       "var v = data[k]; "
                       "if (typeof v === 'string') { Module.ccall('rtdb_add_temp_str', null, ['string', 'string'], [k, v]); } "
                       "else if (typeof v === 'number') { Module.ccall('rtdb_add_temp_num', null, ['string', 'number'], [k, v]); } "
                       "else if (typeof v === 'boolean') { Module.ccall('rtdb_add_temp_bool', null, ['string', 'number'], [k, v ? 1 : 0]); } "
                       "}); } "
                       "Module.ccall('rtdb_execute_callback', null, ['number'], [\" + std::to_string(cb_id) + \"]); "
                       "}).catch(function(error) { console.error('") +
           FAILURE_TEXT + "', error.message); }); } catch (e) { console.error('" + FAILURE_TEXT + "', e.message); }\"";
}

// ---------------------------------------------------------------- the Firebase loader

struct FirebaseField {
    const char* field;
    const char* setting;
};

const FirebaseField FIREBASE_FIELDS[] = {
    {"apiKey", "api_key"},
    {"authDomain", "auth_domain"},
    {"databaseURL", "database_url"},
    {"projectId", "project_id"},
    {"storageBucket", "storage_bucket"},
    {"messagingSenderId", "messaging_sender_id"},
    {"appId", "app_id"},
};

const char* const SDK_ADDRESS = "https://www.gstatic.com/firebasejs/10.0.0/";

// ---------------------------------------------------------------- operation frame

// True when the output stands at the start of a statement (only blanks
// since the last line break), where an operation block may be written. An
// empty output is a fresh buffer that the text of an operand is being
// written into (a call's argument, say), so it is no statement start.
bool atStatementStart(Generator& g) {
    std::string text = g.out.str();
    if (text.empty()) return false;
    size_t lineStart = text.find_last_of('\n');
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    return text.find_first_not_of(' ', lineStart) == std::string::npos;
}

// Writes the frame of one operation around `writeOwnLines`. A write used
// as a value inside a larger expression is wrapped in a lambda that runs
// the block and gives an empty value, so the C++ stays well formed; a read
// is a statement and always stands as one.
template <typename WriteOwnLines>
void writeDatabaseOperation(Generator& g, const Expression* path, bool isStatement,
                            WriteOwnLines writeOwnLines) {
    std::stringstream& out = g.out;
    bool asValue = !isStatement && !atStatementStart(g);
    if (asValue) out << "[&]() -> std::any {\n";
    out << "#ifdef __EMSCRIPTEN__\n{\n";
    ++g.indentLevel;
    g.indent();
    out << "std::string path_str = fn_any_to_string(";
    g.visitExpression(path);
    out << ");\n";
    writeOwnLines();
    g.indent();
    out << "emscripten_run_script(script.c_str());\n";
    --g.indentLevel;
    g.indent();
    out << "}\n#endif\n";
    if (asValue) {
        g.indent();
        out << "return std::any();\n";
        g.indent();
        out << "}()";
    }
}

// json_data = "{" + "\"key\": " + value + ", " + … + "}". With
// `everyValueQuoted` every value is its text form between double quotes;
// otherwise only text literals are, and other values are JSON of their kind.
void writeJsonData(Generator& g, const MapLiteral* data, bool everyValueQuoted) {
    std::stringstream& out = g.out;
    g.indent();
    out << "std::string json_data = \"{\";\n";
    bool first = true;
    static const std::vector<std::pair<std::string, ExprPtr>> NO_ENTRIES;
    for (const auto& entry : data ? data->entries : NO_ENTRIES) {
        if (!first) {
            g.indent();
            out << "json_data += \", \";\n";
        }
        first = false;
        g.indent();
        out << "json_data += " << cppLiteral("\"" + kovurai_script_quoted(entry.first, '"') + "\": ") << ";\n";
        g.indent();
        // A text that begins with "#" is read as a colour; here it is the text.
        auto colour = dynamic_cast<const ColorExpression*>(entry.second.get());
        if (colour && colour->isHex) {
            out << "json_data += " << cppLiteral("\"" + kovurai_script_quoted(colour->hex, '"') + "\"") << ";\n";
            continue;
        }
        bool quoted = everyValueQuoted || dynamic_cast<const StringLiteral*>(entry.second.get());
        if (quoted) {
            out << "json_data += \"\\\"\" + _KovuraiRtdbText::quoted(fn_any_to_string(";
            g.visitExpression(entry.second.get());
            out << "), '\"') + \"\\\"\";\n";
        } else {
            out << "json_data += _KovuraiRtdbText::json(";
            g.visitExpression(entry.second.get());
            out << ");\n";
        }
    }
    g.indent();
    out << "json_data += \"}\";\n";
}

}  // namespace

// ---------------------------------------------------------------- the four operations

void Generator::visitRTDBInsertExpression(const RTDBInsertExpression* insert) {
    writeDatabaseOperation(*this, insert->path.get(), false, [&] {
        writeJsonData(*this, dynamic_cast<const MapLiteral*>(insert->data.get()), true);
        indent();
        out << "std::string script = "
            << writeScript(true, true, "set(data)", "✅ தரவு வெற்றிகரமாக சேமிக்கப்பட்டது!") << ";\n";
    });
}

void Generator::visitRTDBUpdateExpression(const RTDBUpdateExpression* update) {
    writeDatabaseOperation(*this, update->path.get(), false, [&] {
        writeJsonData(*this, update->data.get(), false);
        indent();
        out << "std::string script = "
            << writeScript(false, true, "update(data)", "✅ தரவு வெற்றிகரமாக மாற்றப்பட்டது!") << ";\n";
    });
}

void Generator::visitRTDBDeleteExpression(const RTDBDeleteExpression* remove) {
    writeDatabaseOperation(*this, remove->path.get(), false, [&] {
        indent();
        out << "std::string script = "
            << writeScript(false, false, "remove()", "✅ தரவு வெற்றிகரமாக அழிக்கப்பட்டது!") << ";\n";
    });
}

void Generator::visitRTDBReadStatement(const RTDBReadStatement* read) {
    writeDatabaseOperation(*this, read->path.get(), true, [&] {
        indent();
        out << "int cb_id = ++g_rtdb_cb_counter;\n";
        indent();
        out << "g_rtdb_callbacks[cb_id] = [=]() mutable {\n";
        ++indentLevel;
        for (const auto& statement : read->body) visitStatement(statement.get());
        --indentLevel;
        indent();
        out << "};\n";
        indent();
        out << "std::string script = " << readScript() << ";\n";
    });
}

// ---------------------------------------------------------------- the database section

void Generator::visitDatabaseManagerNode(const DatabaseManagerNode* manager) {
    if (auto config = dynamic_cast<const FirebaseConfigNode*>(manager->firebaseConfig.get()))
        visitFirebaseConfigNode(config);
}

// The loader: runs once per page, loads the two SDK scripts one after the
// other, starts the Firebase app unless one exists and keeps the database
// handle in window.db. Each setting is text only inside its JavaScript
// string.
void Generator::visitFirebaseConfigNode(const FirebaseConfigNode* config) {
    std::string loader = "if (!window.firebaseInitialized) {"
                         "    window.firebaseInitialized = true;"
                         "    var s1 = document.createElement('script');";
    loader += std::string("    s1.src = '") + SDK_ADDRESS + "firebase-app-compat.js';";
    loader += "    document.head.appendChild(s1);"
              "    s1.onload = function() {"
              "        var s2 = document.createElement('script');";
    loader += std::string("        s2.src = '") + SDK_ADDRESS + "firebase-database-compat.js';";
    loader += "        document.head.appendChild(s2);"
              "        s2.onload = function() {"
              "            var cfg = {";
    const size_t fieldCount = sizeof(FIREBASE_FIELDS) / sizeof(FIREBASE_FIELDS[0]);
    for (size_t i = 0; i < fieldCount; ++i) {
        std::string value;
        auto found = config->settings.find(FIREBASE_FIELDS[i].setting);
        if (found != config->settings.end())
            if (auto text = dynamic_cast<const StringLiteral*>(found->second.get())) value = text->value;
        loader += std::string("                ") + FIREBASE_FIELDS[i].field + ": '" +
                  kovurai_script_quoted(value, '\'') + (i + 1 < fieldCount ? "'," : "'");
    }
    loader += "            };"
              "            if (!firebase.apps.length) {"
              "                firebase.initializeApp(cfg);"
              "            }"
              "            window.db = firebase.database();"
              "            console.log('🔥 ஒரிவெல்: பயர்பேஸ் தரவுத்தளம் வெற்றிகரமாக இணைக்கப்பட்டது!');"
              "        };"
              "    };"
              "}";
    out << "    #ifdef __EMSCRIPTEN__\n";
    out << "    // 🔥 பயர்பேஸ் Realtime தரவுத்தள இணைப்பு (Async Safe Loader)\n";
    out << "    emscripten_run_script(" << cppLiteral(loader) << ");\n";
    out << "    #endif\n";
}
