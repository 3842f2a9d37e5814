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
// a given scope changes only when some scope gains or loses entries or a new
// scope is made (a recycled address must not match an old cache entry), so
// every such change bumps `g_scope_epoch`, which invalidates every cache
// entry at once. Overwriting a value in place keeps cached pointers valid.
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
};

extern uint64_t g_scope_epoch;

Scope* scope_new(Scope* parent, int32_t capacity = 16);
// Changes a scope's parent (invalidating cached chain lookups).
void scope_reparent(Scope* scope, Scope* parent);
Value* scope_find(Scope* scope, Symbol* name);
Value* scope_find_chain_uncached(Scope* scope, Symbol* name);
inline Value* scope_find_chain(Scope* scope, Symbol* name) {
    if (name->cache_scope == scope && name->cache_epoch == g_scope_epoch && scope)
        return name->cache_value;
    Value* found = scope_find_chain_uncached(scope, name);
    if (found) {
        name->cache_scope = scope;
        name->cache_value = found;
        name->cache_epoch = g_scope_epoch;
    }
    return found;
}
// Position of the last entry named `name` in this scope only, or -1.
int32_t scope_position(Scope* scope, Symbol* name);
Value* scope_append(Scope* scope, Symbol* name, const Value& v);
Value* scope_set(Scope* scope, Symbol* name, const Value& v);
// Drops entries added after `count` (function calls cut their frame back).
void scope_truncate(Scope* scope, int32_t count);

extern Scope* g_root_scope;
extern Scope* g_current_scope;

// Lookup of a word value: its binding's chain, or the current scope's chain.
Value* lookup_word(const Value& word);
// Assignment by a set-word / by `set` (the rules differ on where a new name lands).
void assign_set_word(const Value& word, const Value& v);
void assign_by_set(const Value& word, const Value& v);

void bind_block(const Value& block, Scope* scope, bool force);
void bind_block_names(const Value& block, Scope* scope, Symbol* const* names, int count);
Scope* find_binding(const Value& block);

}  // namespace kelvo
