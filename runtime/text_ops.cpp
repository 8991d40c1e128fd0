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
