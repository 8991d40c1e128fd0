// --- BUILT-IN FUNCTIONS ---
// The built-ins that need more than one line of code. Those that report a
// fault take the source path and line of the call as their last two
// parameters and end the program through kovurai_runtime_error.
#include <random>

// ----- arguments -----------------------------------------------------------
// The arguments of a fixed kind that built-ins and members take. Any other
// kind is the coded type mismatch at the call's line: catchable, and the
// boxed report when nothing catches it. Emitted as
//   fn_பெரியஎ(fn_text_arg(<value>, "<path>", <line>))
std::string fn_text_arg(const std::any& value, std::string_view file, int line) {
    if (value.type() != typeid(std::string)) fn_throw_coded("ஒவெ-303", file, line);
    return std::any_cast<const std::string&>(value);
}

// An integer or a decimal as long double; caught, the error reads as the
// other type mismatches of numbers do.
long double fn_number_arg(const std::any& value, std::string_view file, int line) {
    if (!fn_is_number(value))
        throw KovuraiCodedError("ஒவெ-303", file, line, "பொருந்தாத தரவு வகை (Type Mismatch)!");
    return fn_decimal_of(value);
}

std::tm* fn_time_arg(const std::any& value, std::string_view file, int line) {
    std::tm* time = fn_held_time(value);
    if (time == nullptr) fn_throw_coded("ஒவெ-303", file, line);
    return time;
}

// The entry of a program variable that a mutable parameter takes; a name
// never given a value is the boxed null-access report at the call's line.
std::any& fn_global_ref(const std::string& name, std::string_view file, int line) {
    auto entry = global_vars.find(name);
    if (entry == global_vars.end()) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    return entry->second;
}

// ----- appending -----------------------------------------------------------
// The list member சேர் adds one item at the end of the list a variable,
// element or field holds. A list that is only a value (a literal, a call's
// result) takes the item and is then gone, so nothing lasting changes.
// Anything but a list is the coded type mismatch; running out of memory is
// the boxed out-of-memory report. Emitted as
//   fn_list_append(<place or value>, std::any(<item>), "<path>", <line>)
template <typename Item>
static std::any fn_append_to(std::any& target, Item&& item, std::string_view file, int line) {
    std::vector<std::any>* list = std::any_cast<std::vector<std::any>>(&target);
    if (list == nullptr) fn_throw_coded("ஒவெ-303", file, line);
    try {
        list->push_back(std::forward<Item>(item));
    } catch (const std::bad_alloc&) {
        kovurai_runtime_error("ஒவெ-382", std::string(file), line);
    }
    return std::any();
}

std::any fn_list_append(std::any& target, std::any item, std::string_view file, int line) {
    return fn_append_to(target, std::move(item), file, line);
}

std::any fn_list_append(std::any&& target, std::any item, std::string_view file, int line) {
    std::any value = std::move(target);
    return fn_list_append(value, std::move(item), file, line);
}

// The same with an item read where it is held (a variable, an element, a
// member), copied once into the list; an item that is the list itself, or
// one of its elements, is copied before the list grows.
std::any fn_list_append_copy(std::any& target, const std::any& item, std::string_view file, int line) {
    return fn_append_to(target, item, file, line);
}

std::any fn_list_append_copy(std::any&& target, const std::any& item, std::string_view file, int line) {
    std::any value = std::move(target);
    return fn_list_append_copy(value, item, file, line);
}

// ----- files ---------------------------------------------------------------
// Writing, appending and reading refuse a path that is empty or holds "//",
// "*" or "?". Only regular files are read; a folder is no file.
inline bool fn_is_bad_path(const std::string& path) {
    return path.empty() || path.find("//") != std::string::npos ||
           path.find('*') != std::string::npos || path.find('?') != std::string::npos;
}

inline std::any fn_write_file(const std::string& path, const std::string& content,
                              std::ios::openmode mode, const std::string& file, int line) {
    if (fn_is_bad_path(path)) kovurai_runtime_error("ஒவெ-342", file, line);
    std::ofstream out(path, mode);
    if (!out) kovurai_runtime_error("ஒவெ-343", file, line);
    out << content;
    out.close();
    if (!out) kovurai_runtime_error("ஒவெ-343", file, line);
    return std::any();
}

std::any fn_கோப்பு_எழுது(std::string path, std::string content, std::string file, int line) {
    return fn_write_file(path, content, std::ios::out | std::ios::trunc, file, line);
}

std::any fn_கோப்பு_படி(std::string path, std::string file, int line) {
    if (fn_is_bad_path(path)) kovurai_runtime_error("ஒவெ-342", file, line);
    struct stat info;
    if (stat(path.c_str(), &info) != 0) kovurai_runtime_error("ஒவெ-341", file, line);
    if (!S_ISREG(info.st_mode) || path == "/dev/null") kovurai_runtime_error("ஒவெ-344", file, line);
    std::ifstream in(path);
    if (!in) kovurai_runtime_error("ஒவெ-341", file, line);
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad() || !in.eof()) kovurai_runtime_error("ஒவெ-344", file, line);
    return text;
}

std::any fn_கோப்பு_சேர்(std::string path, std::string content, std::string file, int line) {
    return fn_write_file(path, content, std::ios::out | std::ios::app, file, line);
}

// Deletes a file (never a folder); true when it is gone.
std::any fn_கோப்பு_அழி(std::string path) {
    return fn_is_regular_file(path) && std::remove(path.c_str()) == 0;
}

// True when the path is a regular file that opens for reading.
std::any fn_கோப்பு_உள்ளதா(std::string path) {
    return fn_opens_for_reading(path);
}

// ----- text ----------------------------------------------------------------
// The parts between the occurrences of the delimiter, empty parts kept;
// an empty delimiter gives the whole text as the one part.
std::any fn_பிளவு(std::string s, std::string delim) {
    std::vector<std::any> parts;
    if (delim.empty()) {
        parts.push_back(s);
        return parts;
    }
    std::size_t start = 0;
    std::size_t found;
    while ((found = s.find(delim, start)) != std::string::npos) {
        parts.push_back(s.substr(start, found - start));
        start = found + delim.size();
    }
    parts.push_back(s.substr(start));
    return parts;
}

// Every occurrence replaced, the search going on after each replacement; an
// empty search text leaves the text unchanged.
std::any fn_பதில்(std::string s, std::string find, std::string replace) {
    if (find.empty()) return s;
    std::size_t position = 0;
    while ((position = s.find(find, position)) != std::string::npos) {
        s.replace(position, find.size(), replace);
        position += replace.size();
    }
    return s;
}

// Only the ASCII letters change case; the bytes of Tamil letters stay.
std::any fn_பெரியஎ(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::any fn_சிறியஎ(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::any fn_சுத்தம்(std::string s) {
    const char* const blanks = " \t\n\r\f\v";
    const std::size_t start = s.find_first_not_of(blanks);
    if (start == std::string::npos) return std::string();
    const std::size_t end = s.find_last_not_of(blanks);
    return s.substr(start, end - start + 1);
}

// ----- time ----------------------------------------------------------------
// A new time value holding the local time of this moment. Emitted for the
// clock built-in and for the date and time built-ins without an argument:
//   fn_time_now()   and   std::any(fn_தேதி(fn_time_of(fn_time_now())))
std::any fn_time_now() {
    const std::time_t now = std::time(nullptr);
    _KovuraiTime time = std::make_shared<std::tm>();
    localtime_r(&now, time.get());
    return time;
}

std::string fn_நேரம்_உருவாக்கு(std::tm* t, const char* format) {
    char buffer[80];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, t);
    return std::string(buffer, length);
}

std::string fn_தேதி(std::tm* t) {
    return fn_நேரம்_உருவாக்கு(t, "%d-%m-%Y");
}

std::string fn_நேரம்(std::tm* t) {
    return fn_நேரம்_உருவாக்கு(t, "%H:%M:%S");
}

std::string fn_முழுவதும்(std::tm* t) {
    return fn_நேரம்_உருவாக்கு(t, "%d-%m-%Y %H:%M:%S");
}

// ----- input and length ----------------------------------------------------
// Shows the prompt (none unless given), reads one line (without its line break); the empty text
// at the end of input.
std::any fn_உள்ளீடு(std::string prompt) {
    std::cout << prompt << std::flush;
    std::string line;
    if (!std::getline(std::cin, line)) return std::string();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// The length as an integer like every other integer of the language: bytes
// of a text, 1 for a letter, items of a list or map, characters of a
// number's text form, 0 for anything else.
long long fn_நீளம்(const std::any& val) {
    if (const auto* list = std::any_cast<std::vector<std::any>>(&val)) return static_cast<long long>(list->size());
    if (const auto* text = std::any_cast<std::string>(&val)) return static_cast<long long>(text->size());
    const std::type_info& type = val.type();
    if (type == typeid(std::string)) return static_cast<long long>(std::any_cast<const std::string&>(val).size());
    if (type == typeid(_KovuraiChar) || type == typeid(char)) return 1;
    if (type == typeid(std::vector<std::any>))
        return static_cast<long long>(std::any_cast<const std::vector<std::any>&>(val).size());
    if (type == typeid(std::map<std::string, std::any>))
        return static_cast<long long>(std::any_cast<const std::map<std::string, std::any>&>(val).size());
    if (fn_is_number(val)) return static_cast<long long>(fn_any_to_string(val).size());
    return 0;
}

// ----- elements ------------------------------------------------------------
// An element read: a byte of a text (the empty text outside it), an item of
// a list, a value of a map. The key of fn_element_at is a whole number, read
// as a value holding it reads. The item or value itself is given, not a copy;
// a byte of a text, which no container holds, is made in `made` (in the
// letter it holds already, when it holds one).
const std::any& fn_element_at(const std::any& obj, long long index, std::string_view file, int line,
                              std::any& made) {
    if (const std::vector<std::any>* list = std::any_cast<std::vector<std::any>>(&obj)) {
        if (index < 0 || index >= static_cast<long long>(list->size())) kovurai_runtime_error("ஒவெ-311", std::string(file), line);
        return (*list)[static_cast<std::size_t>(index)];
    }
    return fn_element(obj, std::any(index), file, line, made);
}

// A byte of a text as a letter, or the empty text outside it.
inline const std::any& fn_letter_of(const std::string& text, long long index, std::any& made) {
    if (index < 0 || index >= static_cast<long long>(text.size())) {
        made = std::string();
        return made;
    }
    const char byte = text[static_cast<std::size_t>(index)];
    if (_KovuraiChar* letter = std::any_cast<_KovuraiChar>(&made))
        letter->val.assign(1, byte);
    else
        made = _KovuraiChar{std::string(1, byte)};
    return made;
}

// The text a map is read by: a text, or a letter's (a letter is a text of
// one letter, and a write through it stores under that text); nullptr for
// any other key.
static const std::string* fn_key_text(const std::any& key) {
    if (const std::string* text = std::any_cast<std::string>(&key)) return text;
    if (const _KovuraiChar* letter = std::any_cast<_KovuraiChar>(&key)) return &letter->val;
    return nullptr;
}

const std::any& fn_element(const std::any& obj, const std::any& key, std::string_view file, int line,
                           std::any& made) {
    // Each kind is tried in turn, the most common first: a std::any tells
    // its own kind at once, another only through a call.
    if (std::any_cast<std::vector<std::any>>(&obj) != nullptr) {
        if (fn_is_integer(key)) return fn_element_at(obj, fn_integer_of(key), file, line, made);
    } else if (const std::string* text = std::any_cast<std::string>(&obj)) {
        if (fn_is_integer(key)) return fn_letter_of(*text, fn_integer_of(key), made);
    } else if (const auto* map = std::any_cast<std::map<std::string, std::any>>(&obj)) {
        if (const std::string* name = fn_key_text(key)) {
            auto found = map->find(*name);
            if (found == map->end()) kovurai_runtime_error("ஒவெ-312", std::string(file), line);
            return found->second;
        }
    }
    kovurai_runtime_error("ஒவெ-313", std::string(file), line);
}

// The value of a map at a key written as a text, as fn_element finds it,
// without a value made of the key: the key is copied into a text kept from
// read to read.
const std::any& fn_element_named(const std::any& obj, std::string_view key, std::string_view file, int line) {
    const auto* map = std::any_cast<std::map<std::string, std::any>>(&obj);
    if (map == nullptr) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    thread_local std::string probe;
    probe.assign(key.data(), key.size());
    auto found = map->find(probe);
    if (found == map->end()) kovurai_runtime_error("ஒவெ-312", std::string(file), line);
    return found->second;
}

const std::any* fn_find_element_by(const std::any* obj, const std::any& key) {
    if (obj == nullptr) return nullptr;
    if (std::any_cast<std::vector<std::any>>(obj) != nullptr)
        return fn_is_integer(key) ? fn_find_element(obj, fn_integer_of(key)) : nullptr;
    const auto* map = std::any_cast<std::map<std::string, std::any>>(obj);
    const std::string* name = fn_key_text(key);
    if (map == nullptr || name == nullptr) return nullptr;
    auto found = map->find(*name);
    return found == map->end() ? nullptr : &found->second;
}

std::any fn_எடு(const std::any& obj, const std::any& key, std::string_view file, int line) {
    std::any made;
    return fn_element(obj, key, file, line, made);
}

// Copies into the value the target holds when both are of one kind that
// holds no other values (a text's or a letter's room is kept); anything else
// is copied whole, made before the target lets go of what it held, so a
// value read out of the target itself stays whole.
template <typename Kind>
bool fn_copy_into(std::any& target, const std::any& value) {
    const Kind* from = std::any_cast<Kind>(&value);
    Kind* into = from ? std::any_cast<Kind>(&target) : nullptr;
    if (into == nullptr) return false;
    *into = *from;
    return true;
}

void fn_store_copy(std::any& target, const std::any& value) {
    if (fn_copy_into<long long>(target, value) || fn_copy_into<std::string>(target, value) ||
        fn_copy_into<_KovuraiChar>(target, value) || fn_copy_into<long double>(target, value) ||
        fn_copy_into<bool>(target, value))
        return;
    target = value;
}

// One record copied over another of the same keys, value by value into the
// values the target holds; any other value copied whole.
void fn_store_record(std::any& target, const std::any& value) {
    using Record = std::map<std::string, std::any>;
    Record* into = std::any_cast<Record>(&target);
    const Record* from = into ? std::any_cast<Record>(&value) : nullptr;
    bool sameKeys = from != nullptr && into->size() == from->size() &&
                    std::equal(into->begin(), into->end(), from->begin(),
                               [](const auto& a, const auto& b) { return a.first == b.first; });
    if (!sameKeys) {
        target = value;
        return;
    }
    auto to = into->begin();
    for (auto at = from->begin(); at != from->end(); ++at, ++to) fn_store_copy(to->second, at->second);
}

// A letter of a text, the one kept read that makes a value of its own, is
// made where the target holds a letter; out of the text it is the empty
// text, as fn_element gives.
void fn_store_element_at(std::any& target, const std::any& obj, long long index, std::string_view file, int line) {
    if (const std::string* text = std::any_cast<std::string>(&obj)) {
        fn_letter_of(*text, index, target);
        return;
    }
    std::any made;
    fn_store_copy(target, fn_element_at(obj, index, file, line, made));
}

void fn_store_element(std::any& target, const std::any& obj, const std::any& key, std::string_view file, int line) {
    if (std::any_cast<std::string>(&obj) != nullptr && fn_is_integer(key)) {
        fn_store_element_at(target, obj, fn_integer_of(key), file, line);
        return;
    }
    std::any made;
    fn_store_copy(target, fn_element(obj, key, file, line, made));
}



// The element of a map (created empty when missing; a key that is not a
// text is taken by its text form) or of a list, for writing through. An
// element assignment passes no path and line (the header's defaults).
std::any& fn_index_ref(std::any& obj, const std::any& key, std::string_view file, int line) {
    if (std::vector<std::any>* list = std::any_cast<std::vector<std::any>>(&obj)) {
        const long long index = fn_index(key);
        if (index < 0 || index >= static_cast<long long>(list->size())) kovurai_runtime_error("ஒவெ-311", std::string(file), line);
        return (*list)[static_cast<std::size_t>(index)];
    }
    if (auto* map = std::any_cast<std::map<std::string, std::any>>(&obj)) {
        if (const std::string* name = std::any_cast<std::string>(&key)) {
            auto found = map->find(*name);  // a key that is there is not copied
            return found != map->end() ? found->second : (*map)[*name];
        }
        return (*map)[fn_any_to_string(key)];
    }
    kovurai_runtime_error("ஒவெ-313", std::string(file), line);
}

// The same on a temporary: the element comes back as a copy.
std::any fn_index_ref(std::any&& obj, const std::any& key, std::string_view file, int line) {
    std::any target = std::move(obj);
    return fn_index_ref(target, key, file, line);
}

// Both with a whole number as the key, as a value holding it reads.
std::any& fn_index_ref_at(std::any& obj, long long index, std::string_view file, int line) {
    if (std::vector<std::any>* list = std::any_cast<std::vector<std::any>>(&obj)) {
        if (index < 0 || index >= static_cast<long long>(list->size())) kovurai_runtime_error("ஒவெ-311", std::string(file), line);
        return (*list)[static_cast<std::size_t>(index)];
    }
    return fn_index_ref(obj, std::any(index), file, line);
}

std::any fn_index_ref_at(std::any&& obj, long long index, std::string_view file, int line) {
    std::any target = std::move(obj);
    return fn_index_ref_at(target, index, file, line);
}

// ----- members -------------------------------------------------------------
// The members and the closure lock run on every member read and method
// call, so they take the member name and the path as views: a text is made
// only for a new member or a report.
const std::any& fn_property(const std::shared_ptr<_StructBase>& obj, std::string_view prop, std::string_view file,
                            int line) {
    if (!obj) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    auto found = obj->properties.find(prop);
    if (found == obj->properties.end()) kovurai_runtime_error("ஒவெ-324", std::string(file), line);
    return found->second;
}

std::any fn_get_property(const std::shared_ptr<_StructBase>& obj, std::string_view prop, std::string_view file,
                         int line) {
    return fn_property(obj, prop, file, line);
}

// (fn_object_of, fn_put_property, fn_written_object and fn_method_of with
// the method closures it hands out are inline in the header.)

// A member write whose value nothing reads (a member write statement): the
// value is moved in. Emitted as
//   fn_store_property(<object>, "<member>", std::any(<value>), "<path>", <line>)
void fn_store_property(const std::shared_ptr<_StructBase>& object, std::string_view prop, std::any val,
                       std::string_view file, int line) {
    fn_put_property(object, prop, std::move(val), file, line);
}

void fn_store_property(const std::any& obj, std::string_view prop, std::any val, std::string_view file, int line) {
    fn_put_property(fn_written_object(obj, file, line), prop, std::move(val), file, line);
}

// A member write whose value is read: the value is stored as a copy and
// given back (moved) as the write's value.
std::any fn_set_property(const std::shared_ptr<_StructBase>& object, std::string_view prop, std::any val,
                         std::string_view file, int line) {
    fn_put_property(object, prop, val, file, line);
    return val;
}

std::any fn_set_property(const std::any& obj, std::string_view prop, std::any val, std::string_view file,
                         int line) {
    fn_put_property(fn_written_object(obj, file, line), prop, val, file, line);
    return val;
}

// The object a method closure is bound to. A closure keeps only a weak
// reference, so an object dies with its last holder; calling a method taken
// out of an object that no longer exists is report ஒவெ-313. Called by
// the closure's call (KovuraiMethod, in the header).
std::shared_ptr<_StructBase> fn_lock_object(const std::weak_ptr<_StructBase>& self, std::string_view file, int line) {
    std::shared_ptr<_StructBase> object = self.lock();
    if (!object) kovurai_runtime_error("ஒவெ-313", std::string(file), line);
    return object;
}

// ----- numbers -------------------------------------------------------------
// Ceiling and floor as integers; NaN gives 0 and a value beyond the integer
// range the nearest end of it. Emitted as fn_மேல்எண்(fn_as_decimal(<value>)).
long long fn_மேல்எண்(long double val) {
    return fn_clamp_to_integer(std::ceil(val));
}

long long fn_கீழ்எண்(long double val) {
    return fn_clamp_to_integer(std::floor(val));
}

// A random integer from low to high, both included; the generator is seeded
// once per run. A high bound below the low one is a catchable error, a bound
// that is not an integer the type-mismatch error. Emitted as
//   std::any(fn_சீரற்ற_எண்(std::any(<low>), std::any(<high>)))
long long fn_சீரற்ற_எண்(const std::any& low, const std::any& high) {
    if (!fn_is_integer(low) || !fn_is_integer(high)) fn_throw_type_mismatch();
    const long long from = fn_integer_of(low);
    const long long to = fn_integer_of(high);
    if (to < from) throw std::runtime_error("சீரற்ற எண்ணின் மேல் எல்லை கீழ் எல்லையை விடச் சிறியது!");
    static std::mt19937_64 engine(std::random_device{}() ^
                                  static_cast<unsigned long long>(
                                      std::chrono::steady_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<long long>(from, to)(engine);
}

// ----- removal -------------------------------------------------------------
// Removes the first item equal (==) to the given one from a list.
std::any fn_நீக்கு(std::any& lst_any, const std::any& item, std::string file, int line) {
    if (lst_any.type() != typeid(std::vector<std::any>)) kovurai_runtime_error("ஒவெ-304", file, line);
    std::vector<std::any>& list = std::any_cast<std::vector<std::any>&>(lst_any);
    for (auto position = list.begin(); position != list.end(); ++position) {
        if (fn_compare_any(*position, item, "==")) {
            list.erase(position);
            return std::any();
        }
    }
    kovurai_runtime_error("ஒவெ-314", file, line);
}

std::any fn_நீக்கு(std::any&& lst_any, const std::any& item, std::string file, int line) {
    std::any target = std::move(lst_any);
    return fn_நீக்கு(target, item, file, line);
}

