// The page of a web build: see web_page.h.
#include "web_page.h"

#include <cstdint>
#include <filesystem>
#include <optional>

#include "command_line.h"
#include "web_files.h"

namespace fs = std::filesystem;

namespace {

const char* const kDefaultTitle = "ஒரிவெல் தளம்";
// A page without an icon of its own names an empty one: the browser then
// asks the server for none (neither a file nor /favicon.ico), so no failed
// request is logged in the page's console.
const char* const kDefaultIcon = "data:,";
const char* const kDefaultBackground = "#ffffff";
const char* const kScriptTag = "<script async type=\"text/javascript\" src=\"index.js\"></script>";
const std::uintmax_t kIconLimit = 1024 * 1024;
// How often the open page asks the preview server for its version: a build
// reaches the page at most this long after it is in place.
const int kVersionPollMs = 500;

struct IconType {
    const char* suffix;
    const char* mediaType;
};
const IconType kIconTypes[] = {{".svg", "image/svg+xml"}, {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}};

// A text without `from` stays as it is, so a template may leave a placeholder out.
void replaceFirst(std::string& text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again and the loop ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Without a "</body>" nothing is inserted. Of two inserts the later one stands behind the earlier,
// since each goes directly before the tag.
void insertBeforeBody(std::string& text, const std::string& insert) {
    size_t at = text.find("</body>");
    if (at != std::string::npos) text.insert(at, insert);
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A colour word: ASCII letters, or letters and marks of the Tamil block.
bool isColourWord(const std::string& text) {
    if (text.empty()) return false;
    // The index moves by a whole character: one byte for an ASCII letter, three for a Tamil one.
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            ++i;
            continue;
        }
        // U+0B80 to U+0BFF: E0 AE 80..BF and E0 AF 80..BF.
        if (c == 0xE0 && i + 2 < text.size()) {
            unsigned char second = static_cast<unsigned char>(text[i + 1]);
            unsigned char third = static_cast<unsigned char>(text[i + 2]);
            if ((second == 0xAE || second == 0xAF) && third >= 0x80 && third <= 0xBF) {
                i += 3;
                continue;
            }
        }
        // A digit, a blank, punctuation or a cut-off Tamil character refuses the whole word; the
        // page takes the value unescaped, so nothing but letters and marks may pass.
        return false;
    }
    return true;
}

}  // namespace

std::string extractHeaderProperty(const Program& program, std::string key) {
    for (const auto& statement : program.statements) {
        auto app = dynamic_cast<const WebAppNode*>(statement.get());
        if (!app || !app->header) continue;
        auto header = dynamic_cast<const WidgetNode*>(app->header.get());
        if (!header) continue;
        auto found = header->properties.find(key);
        // An application without the key does not end the search; neither does a value that is
        // neither a text literal nor a colour. An empty text literal does end it, with "".
        if (found == header->properties.end()) continue;
        if (auto text = dynamic_cast<const StringLiteral*>(found->second.get())) return text->value;
        if (auto colour = dynamic_cast<const ColorExpression*>(found->second.get()))
            return colour->isHex ? colour->hex : colour->colorName;
    }
    return "";
}

// Three bytes form a 24-bit block that is written as four 6-bit digits. The single byte 0x4D gives
// the block 0x4D0000, whose first digits are 19 and 16, so the result is "TQ==".
std::string base64_encode_logo(const std::vector<unsigned char>& bytes) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        unsigned block = bytes[i] << 16;
        if (i + 1 < bytes.size()) block |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) block |= bytes[i + 2];
        text += alphabet[(block >> 18) & 63];
        text += alphabet[(block >> 12) & 63];
        // A last group of one or two bytes is filled up with "=", so the length stays a multiple
        // of four.
        text += i + 1 < bytes.size() ? alphabet[(block >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? alphabet[block & 63] : '=';
    }
    return text;
}

std::string escapeHtml(const std::string& text) {
    std::string escaped;
    // One pass over the input: the "&" of a reference just written is not escaped again.
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        case '{': escaped += "&#123;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string backgroundColour(const std::string& property) {
    if (!property.empty() && property[0] == '#') {
        // The "#" is not counted: "#1234" has 4 digits and passes, "#12345" has 5 and gives the
        // default.
        size_t digits = property.size() - 1;
        bool hex = digits == 3 || digits == 4 || digits == 6 || digits == 8;
        for (size_t i = 1; hex && i < property.size(); ++i) hex = isHexDigit(property[i]);
        return hex ? property : kDefaultBackground;
    }
    // An empty property ends here and gives the default, since isColourWord refuses an empty text.
    return isColourWord(property) ? property : kDefaultBackground;
}

std::string iconReplacement(const std::string& iconPath, const std::string& projectFolder) {
    // placeOf follows symbolic links, so a link inside the project that leads out of it gives the
    // empty icon.
    if (iconPath.empty() || placeOf(projectFolder, iconPath) != Place::inside) return kDefaultIcon;
    std::error_code error;
    const fs::path file = fs::path(projectFolder) / iconPath;
    // The order matters: the size is asked only of a regular file, and `error` is read after both
    // calls, so a failed size query gives the empty icon as well.
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > kIconLimit || error) return kDefaultIcon;
    std::optional<std::string> content = readWholeFile(file.string());
    if (!content) return kDefaultIcon;
    // A suffix that kIconTypes lacks keeps this type, whatever the file holds.
    std::string mediaType = "image/png";
    for (const IconType& type : kIconTypes)
        if (hasEnding(iconPath, type.suffix)) mediaType = type.mediaType;
    return "data:" + mediaType + ";base64," +
           base64_encode_logo(std::vector<unsigned char>(content->begin(), content->end()));
}

// The page carries its own version: filled with 4, it reloads at an answer of 5 and stays at 4 or
// less. An answer that is no number compares false, and a failed request is swallowed, so the
// polling goes on.
std::string liveReloadScript(int version) {
    return "\n        <script>\n            let currentVersion = " + std::to_string(version) +
           ";\n            setInterval(() => {\n                fetch('/version').then(res => res.text()).then(text => {\n"
           "                    let newVer = parseInt(text);\n                    if (newVer > currentVersion) {\n"
           "                        location.reload();\n                    }\n                }).catch(e => {});\n"
           "            }, " + std::to_string(kVersionPollMs) + ");\n        </script>\n            ";
}

// `icon` and `background` go in as they are, so callers pass them through iconReplacement and
// backgroundColour first; only the title is escaped here.
std::string fillPageTemplate(const std::string& page, const std::string& title, const std::string& icon,
                             const std::string& background, int version) {
    std::string text = page;
    // The title goes in first and the later searches run over it; its escaped "{" keeps them from
    // matching inside it.
    replaceFirst(text, "{{{ இணைய_தலைப்பு }}}", escapeHtml(title.empty() ? kDefaultTitle : title));
    replaceFirst(text, "{{{ சின்னம் }}}", icon);
    replaceAll(text, "{{{ பின்னணி_நிறம் }}}", background);
    if (text.find("{{{ SCRIPT }}}") != std::string::npos)
        replaceFirst(text, "{{{ SCRIPT }}}", kScriptTag);
    else
        insertBeforeBody(text, std::string(kScriptTag) + "\n");
    // This comes after the script tag is placed, so that a tag put before "</body>" stands ahead
    // of the live-reload script.
    insertBeforeBody(text, liveReloadScript(version));
    return text;
}
