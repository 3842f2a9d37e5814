// The symbol table: an open-addressing hash of exact spellings.
#include "core/symbol.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/gc.h"

namespace kelvo {

namespace {

// Open addressing with linear probing: capacity is always a power of two (1024, then doubled), so
// `& (capacity - 1)` wraps a probe, and `intern` keeps the table at most half full.
Symbol** g_table = nullptr;  // host memory; symbols are never freed
size_t g_capacity = 0;
size_t g_count = 0;

// With `fold`, ASCII upper-case letters hash as lower-case, so `Symbol::hash` is the same for
// every spelling of a name; table slots use the unfolded hash of the exact spelling.
uint32_t hash_bytes(std::string_view s, bool fold) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        if (fold && c >= 'A' && c <= 'Z') c = uint8_t(c + 32);
        h = (h ^ c) * 16777619u;
    }
    return h;
}

bool has_upper(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 'A' && c <= 'Z') return true;
    return false;
}

// Reinserts each symbol at the slot of its exact-spelling hash under the new mask; `capacity` must
// be a power of two.
void rehash(size_t capacity) {
    Symbol** fresh = static_cast<Symbol**>(std::calloc(capacity, sizeof(Symbol*)));
    if (!fresh) gc_out_of_memory(capacity * sizeof(Symbol*));
    for (size_t i = 0; i < g_capacity; i++) {
        Symbol* s = g_table[i];
        if (!s) continue;
        size_t j = hash_bytes(std::string_view(s->name, size_t(s->length)), false) & (capacity - 1);
        while (fresh[j]) j = (j + 1) & (capacity - 1);
        fresh[j] = s;
    }
    std::free(g_table);
    g_table = fresh;
    g_capacity = capacity;
}

// Room for a symbol and its spelling, carved from large blocks: symbols are
// never freed, and a start makes thousands of them.
void* symbol_room(size_t bytes) {
    constexpr size_t k_block = 64 * 1024;
    static char* next = nullptr;
    static size_t left = 0;
    // Rounds the request up to Symbol's alignment so the next symbol carved after this one is
    // aligned. When it doesn't fit, the rest of the current block is abandoned; a request over 64
    // KiB gets a block of exactly its own size.
    bytes = (bytes + alignof(Symbol) - 1) & ~(alignof(Symbol) - 1);
    if (bytes > left) {
        size_t block = bytes > k_block ? bytes : k_block;
        next = static_cast<char*>(std::malloc(block));
        if (!next) gc_out_of_memory(block);
        left = block;
    }
    void* room = next;
    next += bytes;
    left -= bytes;
    return room;
}

Symbol* create(std::string_view name) {
    auto* s = static_cast<Symbol*>(symbol_room(sizeof(Symbol) + name.size() + 1));
    char* text = reinterpret_cast<char*>(s + 1);
    std::memcpy(text, name.data(), name.size());
    text[name.size()] = 0;
    s->name = text;
    s->length = int32_t(name.size());
    s->hash = hash_bytes(name, true);
    s->folded = s;
    s->cache_scope = nullptr;
    s->cache_value = nullptr;
    // A null `cache_scope` never matches a live scope, so no lookup uses this empty entry.
    s->cache_depth = -1;
    s->cache_clock = 0;
    s->second_scope = nullptr;
    s->second_value = nullptr;
    s->second_clock = 0;
    return s;
}

}  // namespace

Symbol* intern(std::string_view name) {
    // Grows before probing, so an empty slot always exists and the probe loop ends: the 512th
    // symbol in a 1024-slot table doubles it to 2048.
    if (g_count * 2 >= g_capacity) rehash(g_capacity ? g_capacity * 2 : 1024);
    uint32_t h = hash_bytes(name, false);
    size_t j = h & (g_capacity - 1);
    while (Symbol* s = g_table[j]) {
        if (size_t(s->length) == name.size() && std::memcmp(s->name, name.data(), name.size()) == 0)
            return s;
        j = (j + 1) & (g_capacity - 1);
    }
    Symbol* s = create(name);
    g_table[j] = s;
    g_count++;
    // The new symbol is stored first, so the recursive intern (which may rehash) sees it; the
    // folded spelling has no upper case, so the recursion goes only one level.
    if (has_upper(name)) {
        char buffer[512];
        std::string lower;
        char* folded = buffer;
        // Spellings of 512 bytes or more are folded in a heap string instead of the stack buffer.
        if (name.size() >= sizeof buffer) {
            lower.assign(name);
            folded = lower.data();
        }
        for (size_t i = 0; i < name.size(); i++) {
            char c = name[i];
            folded[i] = (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
        }
        s->folded = intern(std::string_view(folded, name.size()));
    }
    return s;
}

}  // namespace kelvo
