// Joins: the text of each part where it is held, the parts made one text
// at once, or appended in place to the text a variable or an element holds
// when the join is `t = t இணை a இணை b ...` (or `x[k] = x[k] இணை a ...`) and
// no part can change t (or x and k).

// The text form of a value that holds no text, in `made`: a number, the
// kind joined most after a text, written without asking the value its kind.
static __attribute__((noinline)) std::string_view fn_text_form_part(const std::any& value, std::string& made) {
    if (const long long* integer = fn_held<long long>(value))
        made = std::to_string(*integer);
    else if (const long double* decimal = fn_held<long double>(value))
        made = fn_decimal_text(*decimal);
    else
        made = fn_any_to_string(value);
    return made;
}

std::string_view fn_text_part(const std::any& value, std::string&& made) {
    if (const std::string* text = fn_held<std::string>(value)) return *text;
    if (const _KovuraiChar* letter = fn_exact<_KovuraiChar>(value)) return letter->val;
    return fn_text_form_part(value, made);
}

std::string_view fn_text_part(const KovuraiTemp& value, std::string&& made) {
    switch (value.kind) {
        case KovuraiTemp::Kind::Integer: made = std::to_string(value.integer); return made;
        case KovuraiTemp::Kind::Decimal: made = fn_decimal_text(value.decimal); return made;
        case KovuraiTemp::Kind::Held: return fn_text_part(*value.held, std::move(made));
        case KovuraiTemp::Kind::Letter: return std::string_view(value.letter, 1);
        default: return fn_text_part(value.value, std::move(made));
    }
}

// The parts written one after another from `at`, where there is room for
// them all: a part of a few bytes (a tab, a separator) byte by byte, which
// is quicker than a call, a longer one by memcpy.
static char* fn_copy_parts(char* at, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (part.size() <= 4) {
            for (char byte : part) *at++ = byte;
        } else {
            std::memcpy(at, part.data(), part.size());
            at += part.size();
        }
    }
    return at;
}

// The text is made at its whole size at once and the parts copied into it.
std::string fn_joined(std::initializer_list<std::string_view> parts, std::string_view file, int line) {
    try {
        std::size_t size = 0;
        for (std::string_view part : parts) size += part.size();
        std::string text(size, '\0');
        fn_copy_parts(text.data(), parts);
        return text;
    } catch (const std::exception&) {  // std::bad_alloc or std::length_error
        kovurai_runtime_error("ஒவெ-382", std::string(file), line);
    }
}

std::string fn_joined_after(const KovuraiTemp& first, std::initializer_list<std::string_view> parts,
                            std::string_view file, int line) {
    std::string made;
    std::any text = fn_joined({fn_text_part(first, std::move(made))}, file, line);
    fn_append(text, parts, file, line);
    return std::move(std::any_cast<std::string&>(text));
}

// Whether a part lies in the room of `text`, which may move as it grows.
static bool fn_within(std::string_view part, const std::string& text) {
    std::less<const char*> before;
    const char* room = text.data();
    const char* end = room + text.capacity() + 1;
    return !part.empty() && !before(part.data() + part.size(), room) && before(part.data(), end);
}

// A value that holds no text is first given its text form. The room is
// made before anything is appended, so running out of memory leaves the
// text as it was.
void fn_append(std::any& target, std::initializer_list<std::string_view> parts, std::string_view file, int line) {
    try {
        std::string* held = fn_held<std::string>(target);
        if (held == nullptr) held = fn_exact<std::string>(target);
        if (held == nullptr) {
            target = fn_any_to_string(target) + fn_joined(parts, file, line);
            return;
        }
        std::size_t size = held->size();
        bool inside = false;
        for (std::string_view part : parts) {
            size += part.size();
            inside = inside || fn_within(part, *held);
        }
        if (inside) {
            *held += fn_joined(parts, file, line);
            return;
        }
        // grown as appending one part would grow it, so a text appended to
        // round after round moves a number of times that grows as its log
        if (size > held->capacity()) held->reserve(std::max(size, 2 * held->capacity()));
        for (std::string_view part : parts) held->append(part);
    } catch (const std::exception&) {  // std::bad_alloc or std::length_error
        kovurai_runtime_error("ஒவெ-382", std::string(file), line);
    }
}

// One part appended as the general form appends it, a letter pushed onto
// a text that has to grow for it.
static __attribute__((noinline)) void fn_append_grown(std::any& target, const KovuraiTemp& part,
                                                      std::string_view file, int line) {
    std::string* held = fn_held<std::string>(target);
    if (held == nullptr || part.kind != KovuraiTemp::Kind::Letter) {
        std::string made;
        fn_append(target, {fn_text_part(part, std::move(made))}, file, line);
        return;
    }
    try {
        held->push_back(*part.letter);
    } catch (const std::exception&) {  // std::bad_alloc or std::length_error
        kovurai_runtime_error("ஒவெ-382", std::string(file), line);
    }
}

// A letter pushed where the target holds a text with room for it (it is
// read before it is written, so a letter of the target itself is pushed
// as it was); anything else by fn_append_grown, out of line, so that the
// common case keeps no registers for the rest.
void fn_append(std::any& target, const KovuraiTemp& part, std::string_view file, int line) {
    std::string* held = fn_held<std::string>(target);
    if (held != nullptr && part.kind == KovuraiTemp::Kind::Letter && held->size() < held->capacity())
        held->push_back(*part.letter);
    else
        fn_append_grown(target, part, file, line);
}

// ----- printing --------------------------------------------------------------
// A native program writes its parts straight into the C library's standard
// output, where std::cout writes too (it is kept in step with stdio). On a
// terminal standard output shows each line as it ends; on a pipe or a file
// a line's end flushes it only when the last flush is more than a few
// milliseconds old, so that the first line and every line after a pause
// is seen at once, and a program that prints many lines makes one write
// for many in place of one for each. Everything that leaves the program
// flushes it first: exit, the reports of errors, a read of its input. A web
// build writes every line to the page's console as it ends.
static void fn_write_out(std::string_view text) {
#ifdef __EMSCRIPTEN__
    std::cout << text;
#else
    std::fwrite(text.data(), 1, text.size(), stdout);
#endif
}

void fn_print(const std::any& value) { fn_write_out(fn_text_part(value)); }
void fn_print(const KovuraiTemp& value) { fn_write_out(fn_text_part(value)); }
void fn_print(std::string_view text) { fn_write_out(text); }
void fn_print(long long value) { fn_write_out(fn_text_part(value)); }
void fn_print(long double value) { fn_write_out(fn_text_part(value)); }
void fn_print(bool value) { fn_write_out(fn_text_part(value)); }

void fn_print_line() {
#ifdef __EMSCRIPTEN__
    std::cout << std::endl;
#else
    constexpr long long kFlushEvery = 20'000'000;  // nanoseconds
    static long long flushed = LLONG_MIN / 2;
    std::putc('\n', stdout);
    timespec now;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    const long long at = static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    if (at - flushed < kFlushEvery) return;
    std::fflush(stdout);
    flushed = at;
#endif
}
