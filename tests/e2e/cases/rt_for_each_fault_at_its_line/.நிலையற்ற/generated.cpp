/*
 * Totals the items of a list in one global slot, then prints that total for a literal list, for
 * each inner list of a nested one, and for the plain number 7.
 */
#include "kovurai_prelude.h"

std::string g_currentPage = "home"; // the page shown first
const char* const kovurai_program_file = "முதன்மை.கொவுரை"; // the program's source

// --- VARIABLE SLOTS ---
std::any* _kv_g_கூ = nullptr;

std::any fn_மொத்தம்(const std::any& பட்டியல்);

// The slot restarts at 0 on each call, so 1, 2, 3 gives 6 and a later 1, 2 gives 3, not 9.
std::any fn_மொத்தம்(const std::any& பட்டியல்) {
    CallTracker _tracker("முதன்மை.கொவுரை");
    (fn_place(fn_global(_kv_g_கூ, "கூ")) = 0LL);
    for (KovuraiEach _each(பட்டியல், "முதன்மை.கொவுரை", 5); _each.next();) {
        const std::any& எ = _each.item();
        (fn_place(fn_loop_global(_kv_g_கூ, "கூ")) = fn_add(fn_loop_global(_kv_g_கூ, "கூ"), எ));
    }
    return fn_moved_out(fn_global(_kv_g_கூ, "கூ"));

    return std::any();
}

void init_globals() {
}

int main() {
    (fn_print((g_current_call_line = 8, fn_மொத்தம்(std::vector<std::any>({std::any(1LL), std::any(2LL), std::any(3LL)})))), fn_print_line());
    // The static keeps the nested list alive after the lambda returns, so the reference it hands
    // to the loop stays valid.
    for (KovuraiEach _each([]() -> const std::any& { static const std::any _kv_kept = std::any(fn_list_of({std::any(std::vector<std::any>({std::any(1LL), std::any(2LL)})), std::any(std::vector<std::any>({std::any(3LL)}))})); return _kv_kept; }(), "முதன்மை.கொவுரை", 9); _each.next();) {
        const std::any& இ = _each.item();
        (fn_print((g_current_call_line = 10, fn_மொத்தம்(இ))), fn_print_line());
    }
    (fn_print((g_current_call_line = 11, fn_மொத்தம்(7LL))), fn_print_line());
return 0;
}
