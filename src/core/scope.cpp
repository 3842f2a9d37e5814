// Scopes, word lookup and assignment, and block binding.
#include "core/scope.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/gc.h"
#include "core/series.h"
#include "core/walk_tables.h"

namespace kelvo {

Scope* g_root_scope = nullptr;
Scope* g_current_scope = nullptr;
uint64_t g_scope_clock = 0;

namespace {

// A scope's entries, storage or parent changed: lookups cached through it
// no longer hold.
inline void bump_version(Scope* s) {
    s->version = ++g_scope_clock;
}

// Scopes up to this size are searched linearly; larger ones get an index.
constexpr int32_t k_index_threshold = 12;

void index_insert(Scope* s, int32_t position) {
    uint32_t mask = uint32_t(s->index_capacity - 1);
    Symbol* key = s->folded[position];
    uint32_t j = key->hash & mask;
    while (Symbol* k = s->index[j].key) {
        if (k == key) {  // a later entry shadows the earlier one
            s->index[j].position = position;
            return;
        }
        j = (j + 1) & mask;
    }
    s->index[j] = ScopeIndexSlot{key, position};
}

void index_rebuild(Scope* s) {
    int32_t capacity = 32;
    while (capacity < s->count * 2 + 2) capacity *= 2;
    // Symbols live outside collector memory, so the index holds no pointers
    // the collector must follow.
    size_t bytes = sizeof(ScopeIndexSlot) * size_t(capacity);
    s->index = static_cast<ScopeIndexSlot*>(gc_alloc_bytes(bytes));
    std::memset(static_cast<void*>(s->index), 0, bytes);
    s->index_capacity = capacity;
    for (int32_t i = 0; i < s->count; i++) index_insert(s, i);
}

// The names and the folded names of a scope of `capacity` entries, in one
// allocation: folded names start at `capacity`. Symbols live outside
// collector memory, so neither array holds pointers the collector follows.
Symbol** name_arrays(int32_t capacity) {
    return static_cast<Symbol**>(gc_alloc_bytes(2 * sizeof(Symbol*) * size_t(capacity)));
}

}  // namespace

namespace {

void index_added(Scope* s, int32_t first);

// A scope with room for `capacity` entries and no names arrays yet. The
// first cells live in the scope's own allocation, right after it; a scope
// that grows moves them to storage of their own.
Scope* scope_without_names(Scope* parent, int32_t capacity) {
    void* room = gc_alloc(sizeof(Scope) + sizeof(Value) * size_t(capacity));
    Scope* s = new (room) Scope();
    bump_version(s);
    s->capacity = capacity;
    static_assert(sizeof(Scope) % alignof(Value) == 0, "cells follow the scope aligned");
    s->values = reinterpret_cast<Value*>(s + 1);
    s->names_borrowed = true;  // none yet: the first append makes them
    s->parent = parent;
    return s;
}

}  // namespace

Scope* scope_new(Scope* parent, int32_t capacity) {
    if (capacity < 1) capacity = 1;
    Scope* s = scope_without_names(parent, capacity);
    s->names = name_arrays(capacity);
    s->folded = s->names + capacity;
    s->names_borrowed = false;
    return s;
}

Scope* scope_new_borrowing(Scope* parent, Symbol** names, int32_t count) {
    Scope* s = scope_without_names(parent, count > 0 ? count : 1);
    if (count > 0) {
        s->names = names;
        s->folded = names + count;
        s->count = count;
        index_added(s, 0);
    }
    return s;
}

Scope* scope_new_sharing_names(Scope* parent, Scope* from, int32_t capacity) {
    Scope* s = scope_without_names(parent, capacity > from->count ? capacity : from->count);
    if (from->count == 0) return s;
    s->names = from->names;
    s->folded = from->folded;
    s->count = from->count;
    s->index = from->index;
    s->index_capacity = from->index_capacity;
    from->names_borrowed = true;
    if (!s->index) index_added(s, 0);
    return s;
}

int32_t indexed_position(const Scope* s, Symbol* name) {
    Symbol* key = name->folded;
    uint32_t mask = uint32_t(s->index_capacity - 1);
    uint32_t j = key->hash & mask;
    while (Symbol* k = s->index[j].key) {
        if (k == key) return s->index[j].position;
        j = (j + 1) & mask;
    }
    return -1;
}

void scope_reparent(Scope* s, Scope* parent) {
    s->parent = parent;
    bump_version(s);
}

Value* scope_find_chain_uncached(Scope* s, Symbol* name) {
    for (; s; s = s->parent)
        if (Value* v = scope_find(s, name)) return v;
    return nullptr;
}

Value* scope_find_chain_caching(Scope* start, Symbol* name) {
    // A word looked up from two scopes in turn (an operator or a global
    // used both inside a function, from its frame, and outside it) would
    // take the entry from one to the other at every call. The entry it
    // replaced is kept as a second one, checked here, out of line, and only
    // while no scope anywhere has changed since it was last found valid.
    if (name->second_scope == start && name->second_clock == g_scope_clock && start)
        return name->second_value;
    int32_t depth = 0;
    uint64_t versions[k_cached_depth + 1] = {};
    for (Scope* s = start; s; s = s->parent, depth++) {
        if (depth <= k_cached_depth) versions[depth] = s->version;
        if (Value* v = scope_find(s, name)) {
            if (depth <= k_cached_depth) {
                if (name->cache_clock == g_scope_clock) {
                    name->second_scope = name->cache_scope;
                    name->second_value = name->cache_value;
                    name->second_clock = name->cache_clock;
                }
                name->cache_scope = start;
                name->cache_value = v;
                name->cache_depth = depth;
                name->cache_clock = g_scope_clock;
                // All of them (those past the depth are never read): a
                // fixed copy costs less than the library call a loop to
                // the depth becomes.
                for (int32_t k = 0; k <= k_cached_depth; k++) name->cache_versions[k] = versions[k];
            }
            return v;
        }
    }
    return nullptr;
}

namespace {

// Room for `needed` entries, doubling the capacity as often as it takes,
// and names arrays of the scope's own. A shared index is dropped: the
// caller's index_added builds one of the scope's own.
void ensure_entries(Scope* s, int32_t needed) {
    if (needed <= s->capacity && !s->names_borrowed) return;
    if (s->names_borrowed) {
        s->index = nullptr;
        s->index_capacity = 0;
    }
    int32_t capacity = s->capacity;
    while (capacity < needed) capacity *= 2;
    Symbol** names = name_arrays(capacity);
    Symbol** folded = names + capacity;
    std::copy(s->names, s->names + s->count, names);
    std::copy(s->folded, s->folded + s->count, folded);
    s->names = names;
    s->folded = folded;
    s->names_borrowed = false;
    if (capacity != s->capacity) {
        Value* values = gc_array<Value>(size_t(capacity));
        std::copy(s->values, s->values + s->count, values);
        s->values = values;
        s->capacity = capacity;
    }
}

// Brings the index up to date after entries from `first` on were added.
void index_added(Scope* s, int32_t first) {
    if (s->index) {
        if (s->count * 2 + 2 > s->index_capacity)
            index_rebuild(s);
        else
            for (int32_t i = first; i < s->count; i++) index_insert(s, i);
    } else if (s->count > k_index_threshold) {
        index_rebuild(s);
    }
}

}  // namespace

Value* scope_append(Scope* s, Symbol* name, const Value& v) {
    Value copy = v;  // `v` may live in this scope's storage
    ensure_entries(s, s->count + 1);
    bump_version(s);
    int32_t position = s->count++;
    s->names[position] = name;
    s->folded[position] = name->folded;
    s->values[position] = copy;
    index_added(s, position);
    return &s->values[position];
}

Value* scope_set(Scope* s, Symbol* name, const Value& v) {
    if (Value* slot = scope_find(s, name)) {
        *slot = v;
        return slot;
    }
    return scope_append(s, name, v);
}

void scope_truncate(Scope* s, int32_t count) {
    if (count >= s->count) return;
    bump_version(s);
    for (int32_t i = count; i < s->count; i++) clear_value(s->values[i]);
    s->count = count;
    if (s->index) {
        if (count > k_index_threshold)
            index_rebuild(s);
        else
            s->index = nullptr, s->index_capacity = 0;
    }
}

Value* lookup_word(const Value& word) {
    return lookup_word_inline(word);
}

void assign_set_word(const Value& word, const Value& v) {
    if (Scope* binding = word.word.binding) {
        // The cached chain lookup answers the common case: the name is an
        // entry of the scope the word is bound to.
        Value* slot = scope_find_chain(binding, word.word.symbol);
        auto at = reinterpret_cast<uintptr_t>(slot);
        auto from = reinterpret_cast<uintptr_t>(binding->values);
        if (slot && at >= from && at < from + sizeof(Value) * size_t(binding->count)) {
            *slot = v;
            return;
        }
        scope_set(binding, word.word.symbol, v);
        return;
    }
    if (Value* slot = scope_find_chain(g_current_scope, word.word.symbol)) {
        *slot = v;
        return;
    }
    scope_append(g_root_scope, word.word.symbol, v);
}

void assign_by_set(const Value& word, const Value& v) {
    Scope* start = word.word.binding ? word.word.binding : g_current_scope;
    if (Value* slot = scope_find_chain(start, word.word.symbol)) {
        *slot = v;
        return;
    }
    scope_append(word.word.binding ? word.word.binding : g_root_scope, word.word.symbol, v);
}

namespace {

constexpr uint64_t k_nested_block_types =
    uint64_t(1) << int(Type::Block) | uint64_t(1) << int(Type::Paren) |
    uint64_t(1) << int(Type::Path) | uint64_t(1) << int(Type::SetPath) |
    uint64_t(1) << int(Type::GetPath) | uint64_t(1) << int(Type::LitPath);
static_assert(k_type_count <= 64, "one bit per type");

bool is_nested_block(Type t) {
    return (k_nested_block_types >> int(t)) & 1;
}

// The series a walk has met.
class SeenSeries {
   public:
    // True when `s` was not seen before (it is then remembered).
    bool insert(Series* s) { return seen_.insert(s, true); }

   private:
    PointerMap<Series*, bool> seen_;
};

// Visits every series reachable through nested blocks once, so shared and
// cyclic structures cost time in proportion to their size. `visit` returns
// true to stop the walk early.
template <typename Visit>
void walk_series_once(Series* root, Visit visit) {
    if (!root) return;
    PointerStack<Series*> pending;
    pending.push(root);
    SeenSeries seen;
    seen.insert(root);
    while (!pending.empty()) {
        Series* s = pending.pop();
        Value* values = series_values(s);
        for (int32_t i = 0; i < s->length; i++) {
            Value& v = values[i];
            if (is_nested_block(v.type)) {
                if (v.series && seen.insert(v.series)) pending.push(v.series);
            } else if (visit(v)) {
                return;
            }
        }
    }
}

template <typename ShouldBind>
void bind_walk(Series* s, Scope* scope, ShouldBind should_bind) {
    walk_series_once(s, [&](Value& v) {
        if ((v.type == Type::Word || v.type == Type::SetWord || v.type == Type::GetWord) &&
            should_bind(v))
            v.word.binding = scope;
        return false;
    });
}

// The first binding met depth-first, in element order.
Scope* find_walk(Series* s, SeenSeries& seen, int depth) {
    if (!s || depth > 2000) return nullptr;
    Value* values = series_values(s);
    for (int32_t i = 0; i < s->length; i++) {
        const Value& v = values[i];
        switch (v.type) {
            case Type::Word:
            case Type::SetWord:
            case Type::GetWord:
                if (v.word.binding) return v.word.binding;
                break;
            default:
                if (is_nested_block(v.type) && v.series && seen.insert(v.series))
                    if (Scope* found = find_walk(v.series, seen, depth + 1)) return found;
                break;
        }
    }
    return nullptr;
}

}  // namespace

void bind_block(const Value& block, Scope* scope, bool force) {
    if (!is_value_series_type(block.type)) return;
    bind_walk(block.series, scope,
              [&](const Value& w) { return force || scope_position(scope, w.word.symbol) >= 0; });
}

void bind_block_names(const Value& block, Scope* scope, Symbol* const* names, int count) {
    if (!is_value_series_type(block.type)) return;
    bind_walk(block.series, scope, [&](const Value& w) {
        if (w.word.binding == scope || scope_position(scope, w.word.symbol) >= 0) return true;
        for (int i = 0; i < count; i++)
            if (same_name(names[i], w.word.symbol)) return true;
        return false;
    });
}

Scope* find_binding(const Value& block) {
    if (!is_value_series_type(block.type) || !block.series) return nullptr;
    SeenSeries seen;
    seen.insert(block.series);
    return find_walk(block.series, seen, 0);
}

}  // namespace kelvo
