// Scopes: the word/value tables of the root, of objects, of function frames
// and of `use` blocks.
//
// A scope is a flat table of names and value cells with a link to a parent.
// Lookups search one scope from its last entry backwards (a later entry of
// the same name shadows an earlier one), ignoring case, then follow the
// parent chain. Scopes with more than a handful of entries keep a hash index
// keyed by folded symbol, so a lookup in the root scope is O(1) rather than a
// walk of hundreds of names.
//
// The value cells of a scope move when it grows: a `Value*` returned by a
// lookup is valid only until the next append to that scope.
//
// Chain lookups are cached per symbol. The result of searching a chain from
// a given scope changes only when a scope on the way to the one that held the
// name gains or loses entries, moves its cells or changes its parent. Each
// scope carries a version, drawn from one counter when the scope is made and
// again at each such change, so versions are never reused, not even by a
// scope made at a recycled address; a cache entry keeps the versions of the
// scopes it passed and holds while they all still have them. Making or
// changing one scope (an object, a `use` block, a function) leaves the
// entries that never passed it valid. Overwriting a value in place keeps
// cached pointers valid.
#pragma once

#include <cstdint>

#include "core/symbol.h"
#include "core/value.h"

namespace kelvo {

struct ScopeIndexSlot {
    Symbol* key;       // folded name; null when the slot is empty
    int32_t position;  // entry position
};

struct Scope {
    int32_t count;
    int32_t capacity;
    Symbol** names;   // names as spelled when added
    Symbol** folded;  // their folded symbols, searched by lookups
    Value* values;
    Scope* parent;
    // Open-addressing index over folded names, for larger scopes.
    ScopeIndexSlot* index;
    int32_t index_capacity;
    // A function's frame: its entries are the function's arguments,
    // refinements and locals.
    bool function_frame;
    // The names arrays and the index are not the scope's own (shared with
    // other scopes, or none yet): a change of the names first copies them.
    bool names_borrowed;
    // Changes whenever the entries, their storage or the parent change.
    uint64_t version;
};

// Chain lookups cache results found at most this many parents up.
constexpr int32_t k_cached_depth = 3;
static_assert(sizeof(Symbol::cache_versions) / sizeof(uint64_t) == k_cached_depth + 1,
              "a symbol caches one version per scope passed");

// A new scope with room for `capacity` entries.
Scope* scope_new(Scope* parent, int32_t capacity = 16);
// A new scope whose entries are the `count` names of `names` (followed by
// their `count` folded symbols, in pointer-free memory), each with none.
// The arrays may be shared with other scopes: nothing writes them, and the
// scope takes arrays of its own before its names change.
Scope* scope_new_borrowing(Scope* parent, Symbol** names, int32_t count);
// A new scope with room for `capacity` entries whose first entries are the
// names of `from`, in its order, each with none. The two scopes share the
// names arrays and the index until either one's names change: the one that
// changes takes arrays of its own first.
Scope* scope_new_sharing_names(Scope* parent, Scope* from, int32_t capacity);
// Changes a scope's parent (invalidating cached chain lookups).
void scope_reparent(Scope* scope, Scope* parent);
// Position of the last entry named `name` in a scope that has an index.
int32_t indexed_position(const Scope* scope, Symbol* name);
// Position of the last entry named `name` in this scope only, or -1. A
// scope without an index (a function frame, most objects) is searched in
// line: object fields are read and written through it at every path step.
inline int32_t scope_position(const Scope* scope, Symbol* name) {
    if (!scope) return -1;
    if (scope->index) return indexed_position(scope, name);
    Symbol* key = name->folded;
    for (int32_t i = scope->count - 1; i >= 0; i--)
        if (scope->folded[i] == key) return i;
    return -1;
}
inline Value* scope_find(Scope* scope, Symbol* name) {
    int32_t i = scope_position(scope, name);
    return i < 0 ? nullptr : &scope->values[i];
}
Value* scope_find_chain_uncached(Scope* scope, Symbol* name);
Value* scope_find_chain_caching(Scope* scope, Symbol* name);
// The last version handed out to any scope: every change of a scope's
// entries, storage or parent takes a new one.
extern uint64_t g_scope_clock;
inline Value* scope_find_chain(Scope* scope, Symbol* name) {
    if (name->cache_scope == scope && scope) {
        // No scope changed since the entry was last found valid.
        if (name->cache_clock == g_scope_clock) return name->cache_value;
        int32_t depth = name->cache_depth;
        const Scope* s = scope;
        int32_t k = 0;
        for (; k <= depth && s && s->version == name->cache_versions[k]; k++) s = s->parent;
        if (k > depth) {
            name->cache_clock = g_scope_clock;
            return name->cache_value;
        }
    }
    return scope_find_chain_caching(scope, name);
}
Value* scope_append(Scope* scope, Symbol* name, const Value& v);
Value* scope_set(Scope* scope, Symbol* name, const Value& v);
// Drops entries added after `count` (function calls cut their frame back).
void scope_truncate(Scope* scope, int32_t count);

extern Scope* g_root_scope;
extern Scope* g_current_scope;

// Lookup of a word value: its binding's chain, or the current scope's chain.
Value* lookup_word(const Value& word);
// The same in line, for the evaluator's hottest places.
inline Value* lookup_word_inline(const Value& word) {
    return scope_find_chain(word.word.binding ? word.word.binding : g_current_scope,
                            word.word.symbol);
}
// Assignment by a set-word / by `set` (the rules differ on where a new name lands).
void assign_set_word(const Value& word, const Value& v);
void assign_by_set(const Value& word, const Value& v);

void bind_block(const Value& block, Scope* scope, bool force);
void bind_block_names(const Value& block, Scope* scope, Symbol* const* names, int count);
Scope* find_binding(const Value& block);

}  // namespace kelvo
