// Text joins written back to the variable they read: `t = t இணை x` appends
// in place instead of copying the whole text twice.

// Appends `text` to the value held in `target`: in place when it holds a
// text already, otherwise the value's text form followed by `text`.
void fn_append_text(std::any& target, const std::string& text) {
    if (std::string* held = std::any_cast<std::string>(&target)) {
        *held += text;
        return;
    }
    target = std::any(fn_any_to_string(target) + text);
}
