// --- DATABASE BRIDGE ---
// Web builds only: the escaping the database operations use when they build
// their scripts at run time. `quoted` writes a text as the contents of a
// JavaScript or JSON string closed by `quote` (a backslash before every
// backslash and quote, control characters as escapes); `json` writes a value
// as JSON by its kind.
#include "script_text.h"

#ifdef __EMSCRIPTEN__
std::string _KovuraiRtdbText::quoted(const std::string& text, char quote) {
    return kovurai_script_quoted(text, quote);
}

// The shortest of 15 or 17 significant digits that reads back the same;
// null for a value JSON cannot hold.
std::string _KovuraiRtdbText::number(long double value) {
    if (!std::isfinite(value)) return "null";
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::setprecision(15) << static_cast<double>(value);
    std::istringstream back(text.str());
    back.imbue(std::locale::classic());
    double read = 0;
    back >> read;
    if (read != static_cast<double>(value)) {
        text.str("");
        text << std::setprecision(17) << static_cast<double>(value);
    }
    return text.str();
}

std::string _KovuraiRtdbText::json(const std::any& value) {
    if (!value.has_value()) return "null";
    if (value.type() == typeid(long long)) return std::to_string(std::any_cast<long long>(value));
    if (value.type() == typeid(int)) return std::to_string(std::any_cast<int>(value));
    if (value.type() == typeid(long double)) return number(std::any_cast<long double>(value));
    if (value.type() == typeid(double)) return number(std::any_cast<double>(value));
    if (value.type() == typeid(float)) return number(std::any_cast<float>(value));
    if (value.type() == typeid(bool)) return std::any_cast<bool>(value) ? "true" : "false";
    if (value.type() == typeid(std::vector<std::any>)) {
        std::string out = "[";
        for (const std::any& element : std::any_cast<const std::vector<std::any>&>(value)) {
            if (out.size() > 1) out += ", ";
            out += json(element);
        }
        return out + "]";
    }
    if (value.type() == typeid(std::map<std::string, std::any>)) {
        std::string out = "{";
        for (const auto& entry : std::any_cast<const std::map<std::string, std::any>&>(value)) {
            if (out.size() > 1) out += ", ";
            out += "\"" + quoted(entry.first, '"') + "\": " + json(entry.second);
        }
        return out + "}";
    }
    return "\"" + quoted(fn_any_to_string(value), '"') + "\"";
}
#endif

