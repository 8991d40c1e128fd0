/*
 * Scans the form once from left to right, copying plain characters and replacing each place by its
 * map entry.
 */
#include "template_fill.h"

std::string fillTemplate(const std::string& form, const Places& places) {
    std::string text;
    text.reserve(form.size());
    size_t i = 0;
    while (i < form.size()) {
        if (form[i] != '@' || i + 1 == form.size()) {
            text += form[i++];
            continue;
        }
        // "@x" names the place "x"; "@{name}" the place "name".
        size_t keyStart = i + 1;
        size_t next = i + 2;
        // An unclosed brace makes "{" itself the key: "@{ab" looks up "{", then copies "ab".
        size_t close = form[i + 1] == '{' ? form.find('}', i + 2) : std::string::npos;
        if (close != std::string::npos) {
            keyStart = i + 2;
            next = close + 1;
        }
        size_t keyEnd = close != std::string::npos ? close : next;
        auto place = places.find(form.substr(keyStart, keyEnd - keyStart));
        // `next` is already past any closing brace, so an unknown "@{ab}" is copied whole.
        if (place == places.end())
            text.append(form, i, next - i);
        else
            text += place->second;
        i = next;
    }
    return text;
}
