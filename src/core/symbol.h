// Symbols: interned word spellings.
//
// Interning compares spellings exactly, so `Print` and `print` are two
// symbols; but every symbol also points to the symbol of its lower-cased
// spelling (`folded`), and scope lookups compare folded symbols. That makes a
// case-insensitive name comparison one pointer comparison. Symbols live in
// host memory for the whole run and are never freed (they hold no pointers
// into collector memory other than to other symbols).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvo {

struct Scope;
struct Value;

struct Symbol {
    const char* name;  // zero-terminated spelling
    int32_t length;
    uint32_t hash;   // hash of the folded spelling
    Symbol* folded;  // symbol of the lower-case spelling (may be itself)
    // One-entry lookup cache (see scope.h): where a chain search starting at
    // `cache_scope` found this name, `cache_depth` scopes up the chain, and
    // the versions of the scopes from the start to that one when it was
    // found. Valid while each of those scopes keeps its version, and so
    // surely while no scope anywhere took a new version since the entry was
    // last checked (`cache_clock`, the last version handed out then).
    Scope* cache_scope;
    Value* cache_value;
    int32_t cache_depth;
    uint64_t cache_clock;
    uint64_t cache_versions[4];
    // The entry this one replaced, while valid, which holds only as long
    // as no scope has changed since (`second_clock`): a name looked up from
    // two scopes in turn keeps both.
    Scope* second_scope;
    Value* second_value;
    uint64_t second_clock;
};

Symbol* intern(std::string_view name);
inline Symbol* intern(const char* name) {
    return intern(std::string_view(name));
}
inline bool same_name(const Symbol* a, const Symbol* b) {
    return a->folded == b->folded;
}

}  // namespace kelvo
