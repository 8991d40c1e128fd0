// Structures and objects: the C++ type of each structure, its method
// functions, the filling of a new object's properties (fields and bound
// methods, parent structures first), member reads and member writes.
//
// An object of the generated program is a std::shared_ptr to the emitted
// structure type, carried in a std::any as std::shared_ptr<_StructBase>; all
// of its state lives in _StructBase::properties, so the emitted types add no
// members of their own.
#include <algorithm>
#include <set>
#include <string>

#include "generator.h"
#include "scoped_value.h"
#include "template_fill.h"

namespace {

// Member reads written on a plain name that concern the text input of that
// name, whatever the name holds as a variable. "@I" is the input's
// identifier.
struct InputMember {
    const char* member;
    const char* form;
};

const InputMember INPUT_MEMBERS[] = {
    {"வெறுமை", "g_inputValues[\"@I\"].empty()"},
    {"வெறுமைஇல்லை", "(!g_inputValues[\"@I\"].empty())"},
    {"நீளம்", "std::any((long long)g_inputValues[\"@I\"].length())"},
    {"பெரியஎழுத்து", "fn_பெரியஎ(std::string(g_inputValues[\"@I\"]))"},
    {"சிறியஎழுத்து", "fn_சிறியஎ(std::string(g_inputValues[\"@I\"]))"},
    {"சுத்தம்", "fn_சுத்தம்(std::string(g_inputValues[\"@I\"]))"},
    {"உரைதரவு", "std::any(g_inputValues[\"@I\"])"},
};

// The fields of a time value, as an integer of the language.
struct TimeField {
    const char* member;
    const char* field;
    const char* offset;
};

const TimeField TIME_FIELDS[] = {
    {"ஆண்டு", "tm_year", " + 1900"}, {"மாதம்", "tm_mon", " + 1"}, {"நாள்", "tm_mday", ""},
    {"மணி", "tm_hour", ""},         {"நிமிடம்", "tm_min", ""},    {"வினாடி", "tm_sec", ""},
    {"வாரநாள்", "tm_wday", ""},
};

// The runtime helper that takes a time value out as std::tm*.
const char* const TIME_ARG = "fn_time_of";

std::string replaceInput(const char* form, const std::string& id) {
    return fillTemplate(form, {{"I", escape_cpp_string(id)}});
}

bool isSelf(const Expression* expression) {
    auto variable = dynamic_cast<const VariableAccess*>(expression);
    return variable && (variable->name == "தான்" || variable->name == "self");
}

// The methods written for a structure: the last of each name, in the order
// of their last appearance (two of one name would define one C++ function
// twice).
std::vector<const FunctionDefinitionStatement*> emittedMethods(const StructDefinitionStatement* structure) {
    std::vector<const FunctionDefinitionStatement*> methods;
    std::set<std::string> seen;
    for (auto it = structure->methods.rbegin(); it != structure->methods.rend(); ++it)
        if (seen.insert((*it)->name.value).second) methods.insert(methods.begin(), it->get());
    return methods;
}

void writeMemberComments(Generator& g, const StructDefinitionStatement* structure, bool privateMembers) {
    bool first = true;
    auto label = [&]() {
        if (first) g.out << (privateMembers ? "private:\n" : "public:\n");
        first = false;
    };
    for (const auto& field : structure->fields) {
        if (field->isPrivate != privateMembers) continue;
        label();
        g.indent();
        g.out << "// " << field->name << "\n";
    }
    for (const auto& method : structure->methods) {
        if (method->isPrivate != privateMembers) continue;
        label();
        g.indent();
        g.out << "// " << method->name.value << "()\n";
    }
}

}  // namespace

void Generator::visitStructDefinitionStatement(const StructDefinitionStatement* structure) {
    const std::string& name = structure->name.value;
    // A structure defined twice (in a module and in the file that imports
    // it) is written once: the definition the parser's table keeps.
    auto kept = structs.find(name);
    if (kept != structs.end() && kept->second != structure) return;

    structNames[name] = true;
    std::string base = "_StructBase";
    if (structure->hasParent) {
        const std::string& parent = structure->parent.value;
        if (abstractStructs.count(parent))
            base = "_StructBase";
        else if (structs.count(parent))
            base = structTypeName(parent);
        else
            பிழை("ஒவெ-323", structure->line, "'" + parent + "'");
    }
    const std::string type = structTypeName(name);
    out << "struct " << type << " : public " << base << " {\n";
    writeMemberComments(*this, structure, true);
    writeMemberComments(*this, structure, false);
    out << "};\n";
    out << "using T_" << type << " = std::shared_ptr<" << type << ">;\n";
    varTypes[name] = VarType::OBJECT;
    if (startsAlike(name)) writeShape(name);

    currentStruct = name;
    for (const FunctionDefinitionStatement* method : emittedMethods(structure))
        visitFunctionDefinitionStatement(method);
    currentStruct.clear();
}

// The shape a structure's objects are copied from, while it is made.
static const char* const SHAPE_NAME = "_kv_made";

std::string Generator::shapeName(const std::string& structName) { return "_kv_shape_" + structTypeName(structName); }

// The members every object of a structure starts with, made at its first
// object: one function for each structure whose objects start alike.
void Generator::writeShape(const std::string& structName) {
    ScopedValue<int> level(indentLevel, 1);
    std::set<std::string> given;
    out << "const KovuraiShape& " << shapeName(structName) << "() {\n";
    indent();
    out << "static const KovuraiShape shape = [] {\n";
    ++indentLevel;
    indent();
    out << "KovuraiShape " << SHAPE_NAME << ";\n";
    bindMembers(structName, SHAPE_NAME, given);
    indent();
    out << "return " << SHAPE_NAME << ".finished();\n";
    --indentLevel;
    indent();
    out << "}();\n";
    indent();
    out << "return shape;\n}\n";
}

// A new object's members: copied from the structure's shape when every
// object starts alike, else given one by one.
void Generator::bindPropertiesAndMethods(const std::string& structName, const std::string& objectName) {
    std::set<std::string> given;
    if (!startsAlike(structName)) {
        bindMembers(structName, objectName, given);
        return;
    }
    indent();
    out << "fn_init_shape(*" << objectName << ", " << shapeName(structName) << "());\n";
}

// Whether every new object of the structure starts with the same members:
// each field's value, its parents' too, a constant (or none).
bool Generator::startsAlike(const std::string& structName) const {
    auto found = structs.find(structName);
    if (found == structs.end() || !found->second) return abstractStructs.count(structName) > 0;
    const StructDefinitionStatement* structure = found->second;
    if (structure->hasParent && !startsAlike(structure->parent.value)) return false;
    return std::all_of(structure->fields.begin(), structure->fields.end(),
                       [](const auto& field) { return !field->initializer || isConstant(field->initializer.get()); });
}

// The members of one structure, its parent's first; `given` holds the
// names given so far.
void Generator::bindMembers(const std::string& structName, const std::string& objectName, std::set<std::string>& given) {
    auto found = structs.find(structName);
    if (found == structs.end() || !found->second) {
        if (abstractStructs.count(structName)) return;
        பிழை("ஒவெ-323", 0, "'" + structName + "'");
    }
    const StructDefinitionStatement* structure = found->second;
    if (structure->hasParent) bindMembers(structure->parent.value, objectName, given);

    // The fields in the written order, which their values are worked out
    // in; each method (no value to work out) before the first field whose
    // name sorts after it, so that the members go in in the order their
    // names sort in wherever the fields are written so. A method of a
    // field's name comes after every field, as the member it stands for.
    std::vector<const FunctionDefinitionStatement*> methods = emittedMethods(structure);
    std::set<std::string> fieldNames;
    for (const auto& field : structure->fields) fieldNames.insert(field->name);
    std::stable_sort(methods.begin(), methods.end(), [&](const auto* a, const auto* b) {
        bool aField = fieldNames.count(a->name.value), bField = fieldNames.count(b->name.value);
        return aField != bField ? bField : a->name.value < b->name.value;
    });
    size_t next = 0;
    auto writeMethodsBefore = [&](const std::string* name) {
        for (; next < methods.size(); ++next) {
            const std::string& method = methods[next]->name.value;
            if (name && (fieldNames.count(method) || !(method < *name))) break;
            writeMethodMember(structName, methods[next], objectName, given);
        }
    };
    for (const auto& field : structure->fields) {
        writeMethodsBefore(&field->name);
        indent();
        out << memberGiver(field->name, given) << "(" << objectName << ", \"" << escape_cpp_string(field->name)
            << "\", std::any(" << (field->initializer ? expressionText(field->initializer.get()) : "") << "));\n";
    }
    writeMethodsBefore(nullptr);
}

// The runtime's helper that gives a new object a member of `name`: one
// for a name not given yet, another for a name given again.
const char* Generator::memberGiver(const std::string& name, std::set<std::string>& given) {
    return given.insert(name).second ? "fn_init_member" : "fn_init_member_again";
}

// A new object's method is its site (fn_init_method), bound to the object
// when it is read as a value; a method closure holds its object weakly: an
// object never keeps itself alive, so it is freed when its last holder
// lets go.
void Generator::writeMethodMember(const std::string& structName, const FunctionDefinitionStatement* method,
                                  const std::string& objectName, std::set<std::string>& given) {
    std::string types;
    for (size_t i = 1; i < method->params.size(); ++i) types += ", std::any";
    std::string trampoline = "&fn_method_trampoline<&" + methodFunctionName(structName, method->name.value) + types + ">";
    std::string site = "\"" + fileLiteral() + "\", " + std::to_string(method->name.line);
    std::string closure = trampoline + ", " + site;
    std::string name = escape_cpp_string(method->name.value);
    indent();
    std::string called = "&" + methodFunctionName(structName, method->name.value) + types;
    if (given.insert(method->name.value).second)
        out << "fn_init_method<" << called << ">(" << objectName << ", \"" << name << "\", " << site << ");\n";
    else if (objectName == SHAPE_NAME)
        out << "fn_init_method_again<" << called << ">(" << objectName << ", \"" << name << "\", " << site << ");\n";
    else
        out << "fn_init_member_again(" << objectName << ", \"" << name << "\", fn_method_closure(" << objectName
            << ", " << closure << "));\n";
}

void Generator::checkPrivateMember(const Expression* object, const std::string& member, int line) {
    if (!dynamic_cast<const VariableAccess*>(object) || isSelf(object)) return;
    for (const auto& entry : structs) {
        if (!entry.second) continue;
        for (const auto& field : entry.second->fields)
            if (field->isPrivate && field->name == member) பிழை("ஒவெ-321", line, "'" + member + "'");
    }
}

void Generator::visitGetExpression(const GetExpression* get) { writeMemberRead(get, false); }

// A member read: a copy of the member, or with `view` the member where its
// object holds it (see writeView). The object is looked at only to find
// the member, so it is read where it is held either way.
void Generator::writeMemberRead(const GetExpression* get, bool view) {
    const Expression* object = get->object.get();
    const std::string& member = get->name.value;
    if (auto input = dynamic_cast<const VariableAccess*>(object)) {
        for (const auto& entry : INPUT_MEMBERS) {
            if (member == entry.member) {
                out << replaceInput(entry.form, input->name);
                return;
            }
        }
    }
    VarType type = inferExpressionType(object);
    if (type == VarType::OBJECT) checkPrivateMember(object, member, get->line);
    if (type == VarType::TIME) {
        for (const auto& field : TIME_FIELDS) {
            if (member == field.member) {
                out << "((long long)" << TIME_ARG << "(" << expressionText(object) << ")->" << field.field
                    << field.offset << ")";
                return;
            }
        }
        பிழை("ஒவெ-304", get->line, "நேரப் பொருளில் '" + member + "' என்ற பகுதி இல்லை.");
    }
    if (type != VarType::OBJECT)
        பிழை("ஒவெ-304", get->line, "'.' operator-ஐ இந்தப் பொருளில் பயன்படுத்த முடியாது.");
    out << (view ? "fn_property" : "fn_get_property") << "(fn_object_of(" << viewText(object) << "), \""
        << escape_cpp_string(member) << "\", \"" << fileLiteral() << "\", " << get->line << ")";
}

std::string Generator::memberReferenceText(const GetExpression* get) {
    return memberReferenceText(get->object.get(), get->name.value, get->line);
}

std::string Generator::memberReferenceText(const Expression* object, const std::string& member, int at) {
    checkPrivateMember(object, member, at);
    return "fn_member_place(fn_object_of(" + expressionText(object) + "), \"" + escape_cpp_string(member) +
           "\", \"" + fileLiteral() + "\", " + std::to_string(at) + ")";
}

void Generator::visitSetMemberExpression(const SetMemberExpression* set) { writeMemberWrite(set, true); }

void Generator::writeMemberWrite(const SetMemberExpression* set, bool valueUsed) {
    const Expression* object = set->object.get();
    const std::string& member = set->name.value;
    auto view = dynamic_cast<const VariableAccess*>(object);
    if (view && view->name == "காட்சி_நிலை") {
        out << "(fn_place(" << globalText(member) << ") = " << expressionText(set->value.get()) << ")";
        return;
    }
    VarType type = inferExpressionType(object);
    if (type == VarType::TIME) பிழை("ஒவெ-322", set->line, "");
    if (type != VarType::OBJECT) பிழை("ஒவெ-304", set->line, "இந்த வகைக்குள் பண்புகளை மாற்ற முடியாது");
    checkPrivateMember(object, member, set->line);
    int line = set->line > 0 ? set->line : set->name.line;
    const std::string objectName = view ? view->name : "";
    if (view && !valueUsed && isPartOfMember(objectName, member, set->value.get())) {
        // the element moved out of the member's old value, found as the
        // member is (the same object and name: the same faults)
        out << "fn_take_part(" << memberReferenceText(object, member, line) << ", ";
        writeView(set->value.get());
        out << ")";
        return;
    }
    const Expression* storedOver = nullptr;
    if (view) {
        storedOver = itemStoredOver(objectName, member, set->value.get());
        if (!storedOver)
            storedOver = memberStoredOver(objectName, member, set->value.get());
    }
    ScopedValue<const Expression*> moved(movedArgument, storedOver);
    // The value is worked out before the object it goes to is found, as
    // every assignment has it.
    writeInOrder({set->value.get()}, [&] {
        std::string objectText = expressionText(object);
        // A write whose value nothing reads stores the value without giving
        // it back,
        // stored as an assignment stores it, into the value the member holds.
        std::string value = valueUsed ? anyText(set->value.get()) : expressionText(set->value.get());
        out << (valueUsed ? "fn_set_property(" : "fn_store_property(") << objectText << ", \""
            << escape_cpp_string(member) << "\", " << value << ", \"" << fileLiteral() << "\", " << line << ")";
    }, {object});
}
