// Text joins written back to the variable they read: `t = t இணை x இணை y`
// appends the later parts (joined first) in place instead of copying the
// whole text on every join.

// Appends `text` to the value held in `target`: in place when it holds a
// text already, otherwise the value's text form followed by `text`. A text
// too long for the memory left is the boxed out-of-memory report at the
// join's line, as with every other join.
void fn_append_text(std::any& target, const std::string& text, std::string_view file, int line) {
    try {
        if (std::string* held = std::any_cast<std::string>(&target)) {
            *held += text;
            return;
        }
        target = std::any(fn_any_to_string(target) + text);
    } catch (const std::exception&) {  // std::bad_alloc or std::length_error
        kovurai_runtime_error("ஒவெ-382", std::string(file), line);
    }
}

// Appends the text form of `obj[key]` to the value held in `target`, as
// fn_append_text(target, fn_any_to_string(fn_element(obj, key, ...))) does.
// A letter of a text (one byte, the empty text outside it) is appended from
// where it stands, without a letter or a new text made for it; any other
// element goes through its text form.
void fn_append_element_at(std::any& target, const std::any& obj, long long index, std::string_view file, int line) {
    const std::string* text = std::any_cast<std::string>(&obj);
    if (text == nullptr) {
        const std::string part = fn_any_to_string(fn_element_at(obj, index, file, line));
        fn_append_text(target, part, file, line);
        return;
    }
    if (index < 0 || index >= static_cast<long long>(text->size())) {
        fn_append_text(target, std::string(), file, line);
        return;
    }
    const char byte = (*text)[static_cast<std::size_t>(index)];  // read before target grows: it may be obj
    std::string* held = std::any_cast<std::string>(&target);
    if (held == nullptr) {
        fn_append_text(target, std::string(1, byte), file, line);
        return;
    }
    try {
        held->push_back(byte);
    } catch (const std::exception&) {  // std::bad_alloc or std::length_error
        kovurai_runtime_error("ஒவெ-382", std::string(file), line);
    }
}

void fn_append_element(std::any& target, const std::any& obj, const std::any& key, std::string_view file, int line) {
    if (std::any_cast<std::string>(&obj) != nullptr && fn_is_integer(key)) {
        fn_append_element_at(target, obj, fn_integer_of(key), file, line);
        return;
    }
    const std::string part = fn_any_to_string(fn_element(obj, key, file, line));
    fn_append_text(target, part, file, line);
}
