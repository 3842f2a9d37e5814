// The error catalogue (error_catalogue.def) as tables: the categories and
// errors of `system/error` in order, and the ids the C++ code raises.
#pragma once

namespace kelvo {

// One line of `system/error`: a category (id null) or an error of the
// category named before it.
struct CatalogueEntry {
    const char* category;
    const char* id;    // null for the category line itself
    const char* text;  // the category's title or the error's message
    int code;          // the category's base code, or the error's code
};

struct RaisedError {
    const char* raised;  // the id as raise_error is given it
    const char* category;
    const char* id;  // the id of the error! value
    int code;
};

// The lines of `system/error` in order; `count` receives their number.
const CatalogueEntry* error_catalogue(int& count);
// The catalogue's row for a raised id, or null when it is not listed.
const RaisedError* raised_error(const char* id);
const RaisedError* raised_errors(int& count);

}  // namespace kelvo
