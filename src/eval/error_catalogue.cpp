// The error catalogue expanded into tables.
#include "eval/error_catalogue.h"

#include <cstring>

namespace kelvo {

namespace {

// Filled from the catalogue file with its raised rows left out. A category row keeps its base
// code; each error row starts at 0 until number_entries gives it one, so the table cannot be
// const.
CatalogueEntry g_entries[] = {
#define KELVO_ERROR_CATEGORY(name, code, title) {#name, nullptr, title, code},
#define KELVO_ERROR(category, id, message) {#category, id, message, 0},
#define KELVO_ERROR_RAISED(raised, category, id, code)
#include "eval/error_catalogue.def"
#undef KELVO_ERROR_CATEGORY
#undef KELVO_ERROR
#undef KELVO_ERROR_RAISED
};

const RaisedError k_raised[] = {
#define KELVO_ERROR_CATEGORY(name, code, title)
#define KELVO_ERROR(category, id, message)
#define KELVO_ERROR_RAISED(raised, category, id, code) {raised, #category, id, code},
#include "eval/error_catalogue.def"
#undef KELVO_ERROR_CATEGORY
#undef KELVO_ERROR
#undef KELVO_ERROR_RAISED
};

constexpr int k_entry_count = int(sizeof(g_entries) / sizeof(g_entries[0]));
constexpr int k_raised_count = int(sizeof(k_raised) / sizeof(k_raised[0]));

// An error's code is its category's base code plus its place in the category.
bool number_entries() {
    // For example, a category with base 300 followed by two errors gives them 300 and 301; the
    // next category line resets the count to its own base.
    int next = 0;
    for (CatalogueEntry& e : g_entries) {
        if (!e.id)
            next = e.code;
        else
            e.code = next++;
    }
    return true;
}

}  // namespace

const CatalogueEntry* error_catalogue(int& count) {
    // The function-local static runs the numbering once, on the first call, before any caller
    // reads a code.
    static const bool numbered = number_entries();
    (void)numbered;
    count = k_entry_count;
    return g_entries;
}

const RaisedError* raised_error(const char* id) {
    // A linear scan by string comparison, where the first matching row wins.
    for (const RaisedError& r : k_raised)
        if (std::strcmp(r.raised, id) == 0) return &r;
    return nullptr;
}

const RaisedError* raised_errors(int& count) {
    count = k_raised_count;
    return k_raised;
}

}  // namespace kelvo
