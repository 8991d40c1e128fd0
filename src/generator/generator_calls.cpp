// Calls: text-input methods, lambdas and parenthesised callees, method calls
// on objects, time and list members, the program's own functions, structure
// constructors, the built-in functions and calls through variables.
//
// A call is recognised by the shape of its callee and, for a plain name, by
// the name; the tests run in a fixed order and the first match decides, so a
// program's own function or structure shadows a built-in of the same name.
//
// Emitted text is built from templates. In a template "@0", "@1", "@2" stand
// for the translated arguments, "@F" for the source path (escaped for a C++
// string literal), "@L" for the call's line, "@A" for every argument wrapped
// as "std::any(...)" and joined by ", ", "@T" for "std::any" once per
// argument, "@D", "@Z" and "@W" for the runtime helpers below; a template
// may name further places of its own. All places are filled in one pass, so
// the text put in (which may hold "@" inside a user's text literal) is never
// read again.
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "builtin_table.h"
#include "generator.h"
#include "scoped_value.h"
#include "template_fill.h"

namespace {

// ---------------------------------------------------------------- templates

std::string anyTypes(size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) text += ", ";
        text += "std::any";
    }
    return text;
}

// Runtime helpers that the built-ins go through.
const char* const NUMBER_ARG = "fn_as_decimal";  // @D: an integer or decimal as long double
const char* const TIME_ARG = "fn_time_of";       // @Z: a time value as std::tm*
const char* const NOW = "fn_time_now()";         // @W: the local time now, a new time value

struct CallParts {
    std::vector<std::string> args;     // translated arguments
    std::string file;                  // escaped source path
    int line = 0;
    std::map<char, std::string> named;  // further places of one template ("@O", "@V", ...)
};

std::string joinedArgs(const std::vector<std::string>& args) {
    std::string text;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ", ";
        text += "std::any(" + args[i] + ")";
    }
    return text;
}

// The places of a call template, filled by the shared template filler.
std::string fill(const std::string& form, const CallParts& parts) {
    Places places = {{"F", parts.file}, {"L", std::to_string(parts.line)}, {"A", joinedArgs(parts.args)},
                     {"T", anyTypes(parts.args.size())}, {"D", NUMBER_ARG}, {"Z", TIME_ARG}, {"W", NOW}};
    for (char n = '0'; n <= '9'; ++n) {
        size_t index = static_cast<size_t>(n - '0');
        places[std::string(1, n)] = index < parts.args.size() ? parts.args[index] : "";
    }
    for (const auto& [key, text] : parts.named)
        places.insert({std::string(1, key), text});
    return fillTemplate(form, places);
}

// ---------------------------------------------------------------- tables

// The text-input methods: a call written on any plain name, whatever the
// name holds, reads or writes the state of the text input of that name.
// "@I" is the input's identifier (escaped), the rest as in every template.
struct InputMethod {
    const char* member;
    bool takesArgument;
    const char* form;
};

const InputMethod INPUT_METHODS[] = {
    {"பிழைசெய்தி", true, "g_inputErrors[\"@I\"] = fn_any_to_string(@0)"},
    {"பிழை_அழி", false, "g_inputErrors.erase(\"@I\")"},
    {"கொண்டுள்ளது", true,
     "std::any(g_inputValues[\"@I\"].find(fn_any_to_string(@0)) != std::string::npos)"},
    {"தொடக்கம்", true, "std::any(g_inputValues[\"@I\"].find(fn_any_to_string(@0)) == 0)"},
    {"முடிவு", true,
     "([&]() -> std::any { std::string s = g_inputValues[\"@I\"]; std::string sub = "
     "fn_any_to_string(@0); if (s.length() >= sub.length()) { return std::any(0 == "
     "s.compare(s.length() - sub.length(), sub.length(), sub)); } return std::any(false); })()"},
};

const InputMethod* findInputMethod(const std::string& member) {
    for (const auto& method : INPUT_METHODS)
        if (member == method.member) return &method;
    return nullptr;
}

// The rows of builtins.def with the generator's columns.
const Builtin BUILTINS[] = {
#define TYPE(type) BuiltinType::Always, VarType::type
#define TYPE_UNLESS_STRUCTURE(type) BuiltinType::UnlessStructure, VarType::type
#define TYPE_OF_FIRST_ARGUMENT BuiltinType::OfFirstArgument, VarType::ANY
#define BUILTIN(name, word, token, min, max, count, arguments, type, detail, form, shortForm) \
    {word, min, max, WrongCount::count, BuiltinArguments::arguments, type, detail, form, shortForm},
#include "builtins.def"
#undef BUILTIN
#undef TYPE_OF_FIRST_ARGUMENT
#undef TYPE_UNLESS_STRUCTURE
#undef TYPE
};

// The time members of any value: the value must hold a time at run time.
struct TimeFormatter {
    const char* member;
    const char* function;
};

const TimeFormatter TIME_FORMATTERS[] = {
    {"தேதி", "fn_தேதி"},
    {"நேரம்", "fn_நேரம்"},
    {"முழுவதும்", "fn_முழுவதும்"},
};

// A call through a value: the value must hold a function of the written
// arity (else ஒவெ-332 at the call's line); anything the called function
// itself throws stays the catchable error it is. "@V" is the value, "@C"
// the arguments, each after a comma.
const char* const VALUE_CALL = "(g_current_call_line = @L, fn_call(@V, \"@F\", @L@C))";

// A method call: the object is held for the whole call, so a method closure
// (which does not own its object) always finds it; the method is copied
// alone, so it outlives a call that replaces it. "@O" is the object.
const char* const METHOD_CALL =
    "([&]() -> std::any { g_current_call_line = @L; "
    "std::shared_ptr<_StructBase> _kv_self = fn_object_of(@O); "
    "return fn_method_of<std::function<std::any(@T)>>(_kv_self, \"@M\", \"@F\", @L)(@A); })()";
// The same with arguments read where they are held ("@V", each as it is).
const char* const METHOD_CALL_VIEWED =
    "([&]() -> std::any { g_current_call_line = @L; "
    "std::shared_ptr<_StructBase> _kv_self = fn_object_of(@O); "
    "return fn_method_of<std::function<std::any(@T)>>(_kv_self, \"@M\", \"@F\", @L).viewed(@V); })()";

std::string countDetail(const std::string& name, size_t expected, size_t given) {
    return "'" + name + "' " + std::to_string(expected) + " உள்ளீடுகளை ஏற்கும், ஆனால் " +
           std::to_string(given) + " கொடுக்கப்பட்டுள்ளது.";
}

std::vector<std::string> argumentTexts(Generator& g, const CallExpression* call) {
    std::vector<std::string> args;
    for (const auto& argument : call->arguments) args.push_back(g.expressionText(argument.get()));
    return args;
}

CallParts callParts(Generator& g, const CallExpression* call) { return {{}, g.fileLiteral(), call->line, {}}; }

// The arguments of a call, after what is called when that is a value read
// first (a variable or brackets holding a function, a method's object).
std::vector<const Expression*> operandsOf(const CallExpression* call, const Expression* first = nullptr) {
    std::vector<const Expression*> operands;
    if (first) operands.push_back(first);
    for (const auto& argument : call->arguments) operands.push_back(argument.get());
    return operands;
}

// ---------------------------------------------------------------- the cases

void writeInputMethodCall(Generator& g, const CallExpression* call, const std::string& id,
                          const InputMethod& method) {
    CallParts parts = callParts(g, call);
    if (method.takesArgument) {
        if (call->arguments.size() != 1)
            throw_static_error("ஒவெ-331", "'" + std::string(method.member) + "' 1 argument மட்டுமே ஏற்கும்.");
        parts.args = argumentTexts(g, call);
    }
    parts.named['I'] = escape_cpp_string(id);
    g.out << fill(method.form, parts);
}

// The arguments of a call through a value, each after a comma: a value
// where it is held, which the called function reads there only when it can
// change nothing of its caller's (fn_call).
std::string valueArguments(Generator& g, const CallExpression* call) {
    std::string text;
    for (const auto& argument : call->arguments) text += ", " + g.viewText(argument.get());
    return text;
}

// A call of the function a value holds (a variable, a lambda written where
// it is called, a value in brackets): the value is read, then the
// arguments, in the written order.
void writeValueCall(Generator& g, const CallExpression* call, const Expression* callee) {
    g.writeInOrder(operandsOf(call, callee), [&] {
        CallParts parts = callParts(g, call);
        parts.named['V'] = g.viewText(callee);
        parts.named['C'] = valueArguments(g, call);
        g.out << fill(VALUE_CALL, parts);
    });
}

void writeLambdaCall(Generator& g, const CallExpression* call, const LambdaExpression* lambda) {
    // The function type follows the lambda and the arguments follow the call;
    // two different counts could never be called, so they are reported here.
    if (lambda->params.size() != call->arguments.size())
        g.பிழை("ஒவெ-331", call->line, countDetail("lambda", lambda->params.size(), call->arguments.size()));
    writeValueCall(g, call, lambda);
}

// The variable a place (a variable, an element or member of one) lies in,
// or nullptr; `inMember` tells whether a member holds it.
const VariableAccess* placeIn(const Expression* place, bool& inMember) {
    for (;;) {
        if (auto variable = dynamic_cast<const VariableAccess*>(place)) return variable;
        if (auto index = dynamic_cast<const IndexExpression*>(place))
            place = index->object.get();
        else if (auto get = dynamic_cast<const GetExpression*>(place)) {
            inMember = true;
            place = get->object.get();
        } else if (auto grouping = dynamic_cast<const GroupingExpression*>(place))
            place = grouping->inner.get();
        else
            return nullptr;
    }
}

// The arguments of a method's call given where they are held, when every
// argument is read without effects: each one that is a place no method of
// that name can change while it runs (a member, when none changes any; a
// variable of the caller's own, or one none writes). Empty where the call
// gives values of their own.
std::vector<std::string> viewedArguments(Generator& g, const CallExpression* call, const std::string& method) {
    const FunctionEffects* effects = g.methodEffects(method);
    if (!effects || call->arguments.empty() || g.programHasPages) return {};
    for (const auto& argument : call->arguments)
        if (!g.hasNoEffects(argument.get())) return {};
    std::vector<std::string> args;
    bool any = false;
    for (const auto& argument : call->arguments) {
        bool inMember = false;
        const VariableAccess* root = placeIn(argument.get(), inMember);
        bool self = root && (root->name == "தான்" || root->name == "self");
        bool steady = root && !(inMember && effects->members) &&
                      (root != argument.get() || (!self && g.holdsDynamicValue(root->name))) &&
                      (g.localVars.count(root->name) ? !g.isMutableParameter(root->name)
                                                     : !effects->writes.count(root->name));
        any = any || steady;
        args.push_back(steady ? g.viewText(argument.get()) : g.expressionText(argument.get()));
    }
    return any ? args : std::vector<std::string>{};
}

void writeMemberCall(Generator& g, const CallExpression* call, const GetExpression* get) {
    const std::string& member = get->name.value;
    const Expression* object = get->object.get();
    CallParts parts = callParts(g, call);

    if (g.inferExpressionType(object) == VarType::OBJECT) {
        g.checkPrivateMember(object, member, get->line);
        g.writeInOrder(operandsOf(call, object), [&] {
            std::string objectText = g.expressionText(object);
            std::vector<std::string> viewed = viewedArguments(g, call, member);
            parts.args = viewed.empty() ? argumentTexts(g, call) : viewed;
            parts.named = {{'M', escape_cpp_string(member)}, {'O', objectText}};
            std::string joined;
            for (const std::string& argument : viewed) joined += (joined.empty() ? "" : ", ") + argument;
            parts.named['V'] = joined;
            g.out << fill(viewed.empty() ? METHOD_CALL : METHOD_CALL_VIEWED, parts);
        });
        return;
    }
    auto objectName = dynamic_cast<const VariableAccess*>(object);
    if (objectName && objectName->name == "நேரம்" && member == "வினாடிகள்") {
        if (!call->arguments.empty())
            throw_static_error("ஒவெ-331", "'நேரம்.வினாடிகள்()' arguments எதையும் ஏற்காது.");
        // a decimal of the language (long double), not a C++ double
        g.out << "std::any((long double)std::chrono::duration<double>(std::chrono::system_clock::now()."
                 "time_since_epoch()).count())";
        return;
    }
    for (const auto& formatter : TIME_FORMATTERS) {
        if (member == formatter.member) {
            parts.args = {g.expressionText(object)};
            g.out << fill("std::any(" + std::string(formatter.function) + "(fn_time_arg(@0, \"@F\", @L)))", parts);
            return;
        }
    }
    if (member == "சேர்") {
        if (call->arguments.size() != 1) g.பிழை("ஒவெ-331", call->line, "'.சேர்()' 1 argument மட்டுமே ஏற்கும்.");
        // A variable, element or member appended is copied once, from where
        // it is held, into the list.
        const Expression* item = call->arguments[0].get();
        auto variable = dynamic_cast<const VariableAccess*>(item);
        bool held = variable ? g.holdsDynamicValue(variable->name) && variable->name != "தான்" && variable->name != "self" &&
                                   !g.lastUses.count(variable)
                             : (dynamic_cast<const IndexExpression*>(item) || dynamic_cast<const GetExpression*>(item)) &&
                                   g.hasNoEffects(item);
        g.writeInOrder({item}, [&] {
            parts.named['V'] = g.targetText(object);
            parts.args = {held ? g.viewText(item) : g.valueText(item)};
            g.out << fill(held ? "fn_list_append_copy(@V, @0, \"@F\", @L)" : "fn_list_append(@V, @0, \"@F\", @L)", parts);
        }, {object});
        return;
    }
    throw_static_error("ஒவெ-332", "'" + member + "' என்பது ஒரு function இல்லை.");
}

// One argument of a program function or constructor: a mutable parameter
// takes the variable itself (the local where the name is one, else its
// global entry); every other parameter takes the value.
// Whether every argument but the i-th leaves the variable `name` as it is.
bool othersLeave(const Generator& g, const CallExpression* call, size_t i, const std::string& name) {
    for (size_t other = 0; other < call->arguments.size(); ++other)
        if (other != i && !g.leaves(call->arguments[other].get(), name)) return false;
    return true;
}

// The i-th argument of a call of the program function `function`. A
// parameter the function only reads is given the caller's own variable as
// it is, when nothing else in the call can change it first.
// An element read of a variable of the caller, by keys that change
// nothing: the variable it reads from, or empty.
std::string readFrom(const Expression* argument) {
    if (auto index = dynamic_cast<const IndexExpression*>(argument)) {
        auto object = dynamic_cast<const VariableAccess*>(index->object.get());
        return object ? object->name : readFrom(index->object.get());
    }
    return "";
}

std::string parameterArgument(Generator& g, const CallExpression* call, size_t i, const Param& param,
                              const std::string& function = "") {
    const Expression* argument = call->arguments[i].get();
    auto variable = dynamic_cast<const VariableAccess*>(argument);
    // An argument taken in order is a local of its own, moved in.
    if (!param.isMutable && g.isTaken(argument)) return g.expressionText(argument);
    // The place the statement stores this call's value into is taken out,
    // not copied: nothing looks at it before the store.
    if (!param.isMutable && (argument == g.movedArgument || g.movedItems.count(argument)))
        return g.movedOutText(argument);
    // A parameter the function only reads is given a variable, or an
    // element of one, that nothing can change while it runs, where the
    // caller holds it.
    bool readOnly = !param.isMutable && g.isReadOnlyParam(function, i);
    auto unchanged = [&](const std::string& name) {
        VariableAccess named(name);
        return othersLeave(g, call, i, name) &&
               (g.isOwnVariable(&named) || (g.holdsDynamicValue(name) && g.callLeaves(call, name)));
    };
    if (readOnly && variable && unchanged(variable->name)) return g.expressionText(argument);
    std::string root = readFrom(argument);
    if (readOnly && !root.empty() && g.hasNoEffects(argument) && unchanged(root)) return g.viewText(argument);
    if (!param.isMutable) return g.valueText(argument);
    if (!variable)
        g.பிழை("ஒவெ-331", call->line,
               "'மாற்று' parameter-க்கு ஒரு மாறி (Variable)-ஐ மட்டும் தான் அனுப்ப முடியும்.");
    if (g.localVars.count(variable->name)) return g.localName(variable->name);
    return "fn_global_ref(\"" + escape_cpp_string(variable->name) + "\", \"" + g.fileLiteral() + "\", " +
           std::to_string(call->line) + ")";
}

// The arguments given to the parameters (after the first `skipped`, a
// method's own object) that take values, and those given to மாற்று
// parameters, which are places.
struct GivenArguments {
    std::vector<const Expression*> values;
    std::vector<const Expression*> places;
};

GivenArguments givenArguments(const CallExpression* call, const std::vector<Param>& params, size_t skipped = 0) {
    GivenArguments given;
    for (size_t i = 0; i < call->arguments.size(); ++i) {
        bool place = i + skipped < params.size() && params[i + skipped].isMutable;
        (place ? given.places : given.values).push_back(call->arguments[i].get());
    }
    return given;
}

void writeFunctionCall(Generator& g, const CallExpression* call, const std::string& name,
                       const std::vector<Param>& params) {
    if (call->arguments.size() != params.size())
        g.பிழை("ஒவெ-331", call->line, countDetail(name, params.size(), call->arguments.size()));
    GivenArguments given = givenArguments(call, params);
    g.writeInOrder(given.values, [&] {
        g.out << "(g_current_call_line = " << call->line << ", " << g.functionName(name) << "(";
        for (size_t i = 0; i < params.size(); ++i) {
            if (i > 0) g.out << ", ";
            g.out << parameterArgument(g, call, i, params[i], name);
        }
        g.out << "))";
    }, given.places);
}

// The last method named "துவக்கம்" of S or of its nearest ancestor that has
// one (the last of a name is the one emitted); nullptr when none has.
const FunctionDefinitionStatement* findConstructor(const Generator& g, const std::string& structName,
                                                   std::string& owner) {
    std::string current = structName;
    for (size_t steps = 0; steps <= g.structs.size(); ++steps) {
        auto found = g.structs.find(current);
        if (found == g.structs.end() || !found->second) return nullptr;
        const StructDefinitionStatement* structure = found->second;
        const FunctionDefinitionStatement* constructor = nullptr;
        for (const auto& method : structure->methods)
            if (method->name.value == "துவக்கம்") constructor = method.get();
        if (constructor) {
            owner = current;
            return constructor;
        }
        if (!structure->hasParent) return nullptr;
        current = structure->parent.value;
    }
    return nullptr;
}

// The object made, its members bound and its constructor called.
void writeConstruction(Generator& g, const CallExpression* call, const std::string& structName,
                       const FunctionDefinitionStatement* constructor, const std::string& owner) {
    size_t count = call->arguments.size();
    g.out << "[&]() -> std::any {\n";
    ++g.indentLevel;
    g.indent();
    g.out << "auto temp_obj = std::make_shared<" << g.structTypeName(structName) << ">();\n";
    g.bindPropertiesAndMethods(structName, "temp_obj");
    if (constructor) {
        g.indent();
        g.out << "g_current_call_line = " << call->line << ";\n";
        g.indent();
        g.out << g.methodFunctionName(owner, "துவக்கம்") << "(std::static_pointer_cast<_StructBase>(temp_obj)";
        for (size_t i = 0; i < count; ++i) g.out << ", " << parameterArgument(g, call, i, constructor->params[i + 1]);
        g.out << ");\n";
    }
    g.indent();
    g.out << "return std::any(std::static_pointer_cast<_StructBase>(temp_obj));\n";
    --g.indentLevel;
    g.indent();
    g.out << "}()";
}

void writeConstructorCall(Generator& g, const CallExpression* call, const std::string& structName) {
    std::string owner;
    const FunctionDefinitionStatement* constructor = findConstructor(g, structName, owner);
    size_t count = call->arguments.size();
    if (!constructor && count > 0)
        g.பிழை("ஒவெ-333", call->line, "'" + structName + "' கட்டமைப்பில் 'துவக்கம்()' வரையறுக்கப்படவில்லை.");
    if (constructor && count + 1 != constructor->params.size())
        g.பிழை("ஒவெ-331", call->line, countDetail(structName, constructor->params.size() - 1, count));
    GivenArguments given = constructor ? givenArguments(call, constructor->params, 1) : GivenArguments{};
    g.writeInOrder(given.values, [&] { writeConstruction(g, call, structName, constructor, owner); }, given.places);
}

// `x[a] = x[b]`: one element of a variable's list or map stored over
// another of the same, read where it is held and copied into the target's
// room (fn_store_sibling), its keys worked out in the order the written
// form has them (the read's key, the read, then the target's key). False,
// with nothing written, for any other element write.
bool writeSiblingStore(Generator& g, const CallExpression* call) {
    auto container = dynamic_cast<const VariableAccess*>(call->arguments[0].get());
    auto read = dynamic_cast<const IndexExpression*>(call->arguments[2].get());
    auto readFrom = read ? dynamic_cast<const VariableAccess*>(read->object.get()) : nullptr;
    if (!container || !readFrom || readFrom->name != container->name)
        return false;
    g.out << "fn_store_sibling(" << g.targetText(container) << ", " << g.keyText(read->index.get())
          << ", [&] { return " << g.anyText(call->arguments[1].get()) << "; }, \"" << g.fileLiteral() << "\", "
          << call->line << ")";
    return true;
}

// Whether the built-in's form reads its argument `i` as a text where it is
// held (fn_text_arg), which an element or member read can give.
bool readsAsText(const Builtin& builtin, size_t i) {
    const std::string read = "fn_text_arg(@" + std::to_string(i) + ",";
    return builtin.arguments == BuiltinArguments::Values && std::string(builtin.form).find(read) != std::string::npos &&
           (!builtin.shortForm || std::string(builtin.shortForm).find(read) != std::string::npos);
}

void writeBuiltinCall(Generator& g, const CallExpression* call, const Builtin& builtin) {
    size_t count = call->arguments.size();
    bool unchecked = builtin.wrongCount == WrongCount::Unchecked;
    if (!unchecked && (count < static_cast<size_t>(builtin.minArgs) || count > static_cast<size_t>(builtin.maxArgs))) {
        if (builtin.wrongCount == WrongCount::Fatal) g.பிழை("ஒவெ-331", call->line, builtin.detail);
        throw_static_error("ஒவெ-331", builtin.detail);
    }
    if (builtin.word == std::string(builtin::SET_ELEMENT) && (writeSiblingStore(g, call) || g.writeElementJoin(call)))
        return;
    CallParts parts = callParts(g, call);
    if (builtin.arguments == BuiltinArguments::Ignored) {
        g.out << fill(builtin.form, parts);
        return;
    }
    bool placeFirst = builtin.arguments == BuiltinArguments::PlaceFirst;
    if (builtin.word == std::string(builtin::PUT)) {
        const Expression* target = call->arguments[0].get();
        if (!dynamic_cast<const VariableAccess*>(target) && !dynamic_cast<const IndexExpression*>(target) &&
            !dynamic_cast<const GetExpression*>(target))
            g.பிழை("ஒவெ-313", call->line,
                   "('வை' செயலின் முதல் மதிப்பு ஒரு மாறி, பட்டியல் உறுப்பு அல்லது பொருள் பண்பாக இருக்க வேண்டும்.)");
    }
    bool setElement = builtin.word == std::string(builtin::SET_ELEMENT) || builtin.word == std::string(builtin::PUT);
    ScopedValue<const Expression*> moved(g.movedArgument, nullptr);
    if (builtin.word == std::string(builtin::SET_ELEMENT) && count == 3)
        g.movedArgument = g.argumentStoredOver(call->arguments[0].get(), call->arguments[1].get(),
                                               call->arguments[2].get());
    bool allChangeNothing = true;
    for (const ExprPtr& argument : call->arguments)
        allChangeNothing = allChangeNothing && g.changesNothing(argument.get());
    auto write = [&] {
        // A built-in of one argument reads it through and lets it go before
        // anything else runs, so an element or member is read where it is
        // held; so does an element write its value, stored before anything
        // else runs when its keys change nothing, and an argument read as a
        // text when no argument changes anything.
        for (size_t i = 0; i < count; ++i) {
            const Expression* argument = call->arguments[i].get();
            if (i == 0 && placeFirst)
                parts.args.push_back(g.targetText(argument));
            else if (count == 1 || (setElement && i == 2 && g.changesNothing(call->arguments[0].get()) &&
                                    g.changesNothing(call->arguments[1].get())) ||
                     (readsAsText(builtin, i) && allChangeNothing))
                parts.args.push_back(g.viewText(argument));
            else
                parts.args.push_back(g.expressionText(argument));
        }
        // The key of an element write (@K).
        if (placeFirst && count >= 2) parts.named['K'] = g.keyText(call->arguments[1].get());
        bool shortCall = builtin.shortForm && count == static_cast<size_t>(builtin.minArgs);
        g.out << fill(shortCall ? builtin.shortForm : builtin.form, parts);
    };
    // An element write `a[i] = v` works its value out before the element it
    // goes to, as every assignment does (the C++ assignment it is written as
    // holds that order on every compiler).
    if (builtin.word == std::string(builtin::SET_ELEMENT)) {
        write();
        return;
    }
    std::vector<const Expression*> values = operandsOf(call);
    std::vector<const Expression*> places;
    if (placeFirst && !values.empty()) {
        places.push_back(values.front());
        values.erase(values.begin());
    }
    g.writeInOrder(values, write, places);
}

void writeNamedCall(Generator& g, const CallExpression* call, const VariableAccess* callee) {
    const std::string& name = callee->name;
    // A local (a nested function, a parameter holding a function) is called
    // through its value, even where a program function has the same name:
    // the parser's table also lists nested functions, which have no C++
    // function of their own.
    // Only a definition written as a C++ function is called as one, with its
    // own parameters: a nested function of the same name may have replaced
    // the table's entry, and a nested function has no C++ function at all.
    bool isLocal = g.localVars.count(name) > 0;
    const Builtin* builtin = findBuiltin(name);
    auto emitted = g.emittedFunctionByName.find(name);
    bool isProgramFunction = !isLocal && g.functionSignatures.count(name) && emitted != g.emittedFunctionByName.end();
    if (isProgramFunction) {
        writeFunctionCall(g, call, name, emitted->second->params);
    } else if (g.structNames.count(name)) {
        writeConstructorCall(g, call, name);
    } else if (builtin) {
        writeBuiltinCall(g, call, *builtin);
    } else if (isLocal || g.varTypes.count(name)) {
        writeValueCall(g, call, callee);
    } else {
        throw_static_error("ஒவெ-332", "'" + name + "' என்பது ஒரு function இல்லை.");
    }
}

bool sameParams(const std::vector<Param>& a, const std::vector<Param>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name.value != b[i].name.value || a[i].name.line != b[i].name.line ||
            a[i].isMutable != b[i].isMutable)
            return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- members

const Builtin* findBuiltin(const std::string& word) {
    static const std::unordered_map<std::string, const Builtin*> byWord = [] {
        std::unordered_map<std::string, const Builtin*> made;
        for (const Builtin& builtin : BUILTINS) made.emplace(builtin.word, &builtin);
        return made;
    }();
    auto found = byWord.find(word);
    return found == byWord.end() ? nullptr : found->second;
}

std::string Generator::captured(const std::function<void()>& write) {
    std::stringstream saved;
    saved.imbue(out.getloc());
    out.swap(saved);
    try {
        write();
    } catch (...) {
        out.swap(saved);
        throw;
    }
    std::string text = out.str();
    out.swap(saved);
    return text;
}

std::string Generator::expressionText(const Expression* expression) {
    return captured([&] { visitExpression(expression); });
}

std::string Generator::viewText(const Expression* expression) {
    return captured([&] { writeView(expression); });
}

std::string Generator::targetText(const Expression* target) {
    if (auto index = dynamic_cast<const IndexExpression*>(target))
        return "fn_index_ref(" + targetText(index->object.get()) + ", " + keyText(index->index.get()) + ", \"" +
               fileLiteral() + "\", " + std::to_string(index->line) + ")";
    auto get = dynamic_cast<const GetExpression*>(target);
    if (get && inferExpressionType(get->object.get()) == VarType::OBJECT) return memberReferenceText(get);
    return expressionText(target);
}

void Generator::visitCallExpression(const CallExpression* call) {
    const Expression* callee = call->callee.get();
    auto get = dynamic_cast<const GetExpression*>(callee);
    auto inputName = get ? dynamic_cast<const VariableAccess*>(get->object.get()) : nullptr;
    const InputMethod* inputMethod = inputName ? findInputMethod(get->name.value) : nullptr;

    if (inputMethod) {
        writeInputMethodCall(*this, call, inputName->name, *inputMethod);
    } else if (auto lambda = dynamic_cast<const LambdaExpression*>(callee)) {
        writeLambdaCall(*this, call, lambda);
    } else if (dynamic_cast<const GroupingExpression*>(callee)) {
        writeInOrder(operandsOf(call, callee), [&] {
            out << "fn_call_held(" << viewText(callee) << valueArguments(*this, call) << ")";
        });
    } else if (get) {
        writeMemberCall(*this, call, get);
    } else if (auto name = dynamic_cast<const VariableAccess*>(callee)) {
        writeNamedCall(*this, call, name);
    } else {
        throw_static_error("ஒவெ-399", "Unknown call expression");
    }
}

void Generator::visitSetStatement(const CallExpression* call) {
    writeBuiltinCall(*this, call, *findBuiltin(builtin::SET_ELEMENT));
}

bool Generator::isEmittedFunction(const FunctionDefinitionStatement* function,
                                  const std::vector<const FunctionDefinitionStatement*>& definitions) const {
    // The table holds a parameter list, not a node: the definition whose
    // parameters (names, lines, mutability) equal it is the one kept. The
    // last such one in source order is taken, as a file's own definitions
    // (which replace a module's in the table) stand after its modules'.
    // When none matches (a nested function of the same name replaced the
    // entry), the first definition is emitted.
    if (emittedFunctionByName.empty()) {
        for (const FunctionDefinitionStatement* candidate : definitions) {
            const std::string& name = candidate->name.value;
            auto kept = functionSignatures.find(name);
            bool matches = kept != functionSignatures.end() && sameParams(candidate->params, kept->second);
            auto chosen = emittedFunctionByName.find(name);
            if (chosen == emittedFunctionByName.end())
                emittedFunctionByName[name] = candidate;
            else if (matches)
                chosen->second = candidate;
        }
    }
    auto chosen = emittedFunctionByName.find(function->name.value);
    return chosen != emittedFunctionByName.end() && chosen->second == function;
}
