// The native table: the fixed order of every native's row, joined from the
// group tables that the natives files publish.
//
// A row's position is its native index; `native_index_of` finds the first row
// of a name. The order is part of the system's interface (the core boot
// module re-declares natives by name, and `bitset?` stands twice). A name
// whose group has no handler yet keeps a row without one, and calling it
// raises "native-not-implemented".
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "eval/native.h"

namespace kelvo {

// Tables that KELVO_NATIVE_GROUP publishes in the natives files as `<group>_natives`; for example,
// function_natives is the k_rows table of function_natives.cpp.
extern const NativeGroup output_natives;
extern const NativeGroup types_natives;
extern const NativeGroup words_natives;
extern const NativeGroup control_natives;
extern const NativeGroup function_natives;
extern const NativeGroup errors_natives;
extern const NativeGroup arith_natives;
extern const NativeGroup series_natives;
extern const NativeGroup search_natives;
extern const NativeGroup parse_natives;
extern const NativeGroup construct_natives;
extern const NativeGroup encode_natives;
extern const NativeGroup objects_natives;
extern const NativeGroup misc_natives;

// The language itself: the natives of the evaluator and of src/natives.
KELVO_LAYER(language, nullptr, &output_natives, &types_natives, &words_natives, &control_natives,
            &function_natives, &errors_natives, &arith_natives, &series_natives, &search_natives,
            &parse_natives, &construct_natives, &encode_natives, &objects_natives, &misc_natives)

// The layers, lowest first. Each publishes its native groups and the
// function that fills its type rows, URL schemes and services; adding a
// layer adds one line here.
extern const Layer language_layer;
// Their place in k_layers below fixes the order of init calls and which group supplies the row
// when two groups serve one name.
extern const Layer host_layer;
extern const Layer boot_layer;
extern const Layer net_layer;
extern const Layer ffi_layer;
extern const Layer graphics_layer;
extern const Layer view_layer;

namespace {

// A name's position here is its native index. "bitset?" stands twice: both rows get the same
// handler, and native_index_of gives the earlier one.
const char* const k_native_order[] = {
    "print",
    "prin",
    "probe",
    "add",
    "subtract",
    "multiply",
    "divide",
    "remainder",
    "power",
    "negate",
    "absolute",
    "minimum",
    "maximum",
    "round",
    "square-root",
    "exp",
    "log-e",
    "log-10",
    "log-2",
    "sine",
    "cosine",
    "tangent",
    "random",
    "random/seed",
    "even?",
    "odd?",
    "zero?",
    "positive?",
    "negative?",
    "equal?",
    "not-equal?",
    "lesser?",
    "greater?",
    "lesser-or-equal?",
    "greater-or-equal?",
    "same?",
    "strict-equal?",
    "strict-not-equal?",
    "not",
    "and~",
    "or~",
    "xor~",
    "first",
    "second",
    "third",
    "fourth",
    "fifth",
    "last",
    "length?",
    "pick",
    "poke",
    "head",
    "tail",
    "next",
    "back",
    "skip",
    "at",
    "index?",
    "head?",
    "tail?",
    "append",
    "insert",
    "remove",
    "clear",
    "copy",
    "reverse",
    "find",
    "select",
    "sort",
    "unique",
    "uppercase",
    "lowercase",
    "empty?",
    "trim",
    "split",
    "join",
    "replace",
    "enbase",
    "debase",
    "to-integer",
    "to-decimal",
    "to-string",
    "to-block",
    "to-binary",
    "to-char",
    "to-logic",
    "to-word",
    "to-lit-word",
    "to-set-word",
    "to-get-word",
    "to-refinement",
    "to-file",
    "to-tuple",
    "to-pair",
    "to-hex",
    "size-text",
    "draw",
    "local-request-file",
    "request-file",
    "to-hash",
    "to-list",
    "to-map",
    "to-typeset",
    "to-path",
    "to-set-path",
    "to-get-path",
    "to-lit-path",
    "to-datatype",
    "to-date",
    "to-time",
    "to-money",
    "to-email",
    "to-url",
    "to-tag",
    "to-issue",
    "to-object",
    "to-paren",
    "to-bitset",
    "type?",
    "integer?",
    "decimal?",
    "number?",
    "string?",
    "block?",
    "word?",
    "object?",
    "function?",
    "none?",
    "logic?",
    "char?",
    "pair?",
    "tuple?",
    "binary?",
    "file?",
    "error?",
    "datatype?",
    "native?",
    "op?",
    "any-string?",
    "any-block?",
    "any-function?",
    "series?",
    "image?",
    "set-word?",
    "get-word?",
    "lit-word?",
    "refinement?",
    "url?",
    "email?",
    "path?",
    "set-path?",
    "get-path?",
    "lit-path?",
    "issue?",
    "tag?",
    "time?",
    "date?",
    "money?",
    "vector?",
    "bitset?",
    "unset?",
    "hash?",
    "list?",
    "symbol?",
    "any-word?",
    "any-path?",
    "event?",
    "port?",
    "value?",
    "any",
    "all",
    "do",
    "if",
    "either",
    "unless",
    "while",
    "until",
    "loop",
    "repeat",
    "foreach",
    "forall",
    "forskip",
    "for",
    "forever",
    "reduce",
    "compose",
    "attempt",
    "try",
    "disarm",
    "comment",
    "quit",
    "halt",
    "func",
    "native",
    "action",
    "op",
    "routine",
    "does",
    "make",
    "get",
    "set",
    "in",
    "bind",
    "load",
    "mold",
    "form",
    "save",
    "read",
    "write",
    "exists?",
    "size?",
    "dir?",
    "make-dir",
    "clean-path",
    "split-path",
    "dirize",
    "suffix?",
    "apply",
    "rename",
    "delete",
    "now",
    "reform",
    "rejoin",
    "throw",
    "error",
    "stats",
    "recycle",
    "wait",
    "view",
    "unview",
    "do-events",
    "get-face",
    "set-face",
    "alert",
    "help",
    "layout",
    "stylize",
    "sixth",
    "seventh",
    "eighth",
    "ninth",
    "tenth",
    "complement",
    "change",
    "as-string",
    "as-binary",
    "unbind",
    "bound?",
    "dehex",
    "union",
    "intersect",
    "difference",
    "exclude",
    "minimum-of",
    "maximum-of",
    "new-line",
    "new-line?",
    "shift",
    "arccosine",
    "arcsine",
    "arctangent",
    "entab",
    "detab",
    "to-local-file",
    "to-kelvo-file",
    "script?",
    "input?",
    "connected?",
    "get-env",
    "set-env",
    "list-env",
    "checksum",
    "break",
    "return",
    "exit",
    "catch",
    "case",
    "switch",
    "else",
    "remove-each",
    "use",
    "unset",
    "charset",
    "bitset?",
    "parse",
    "infix",
    "to",
    "construct",
    "with",
    "compress",
    "decompress",
    "path",
    "alias",
    "secure",
    "protect",
    "unprotect",
    "free",
    "trace",
    "open",
    "close",
    "read-io",
    "write-io",
    "update",
    "query",
    "access-os",
    "browse",
    "launch",
    "run",
    "set-browser-path",
    "do-browser",
    "get-modes",
    "set-modes",
    "create-link",
    "encloak",
    "decloak",
    "collect",
    "keep",
    "init-view-system",
    "show",
    "hide",
    "textinfo",
    "caret-to-offset",
    "offset-to-caret",
    "rgb-to-hsv",
    "hsv-to-rgb",
    "words-of",
    "values-of",
    "body-of",
    "spec-of",
    // Natives of our own beyond the reference table come last, so the rows
    // above keep their numbers.
    "read-clipboard",
    "write-clipboard",
    "as-pair",
};

// Rows 0 to k_fixed_rows - 1 always exist, with or without a handler; rows of added layers start
// at k_fixed_rows.
constexpr int k_fixed_rows = int(sizeof(k_native_order) / sizeof(k_native_order[0]));
// Capacity for add_layer; once 8 layers have been added, further calls return false.
constexpr int k_extra_layer_max = 8;

// Lowest first: init_layers calls them in this order, and each_group visits their groups in this
// order, so an earlier layer's row wins a shared name.
const Layer* const k_layers[] = {
    &language_layer, &host_layer, &boot_layer, &net_layer, &ffi_layer, &graphics_layer, &view_layer,
};
constexpr int k_fixed_layers = int(sizeof(k_layers) / sizeof(k_layers[0]));

// Filled in add order by add_layer, and only while g_rows is still null.
const Layer* g_extra_layers[k_extra_layer_max] = {};
int g_extra_layer_count = 0;

// Null until rows() first builds the table; add_layer tests it to refuse layers once the order is
// fixed. The map's keys view the name strings of k_native_order and of the group rows; they are
// not copies.
std::vector<NativeEntry>* g_rows = nullptr;
// First row of each name, for native_index_of.
std::unordered_map<std::string_view, int>* g_first_row = nullptr;

// Visits every group of every layer, fixed layers then added ones, stopping at the nullptr that
// KELVO_LAYER appends and skipping a layer whose list pointer is null.
template <typename F>
void each_group(F f) {
    for (int i = 0; i < layer_count(); i++)
        for (const NativeGroup* const* group = layer_at(i).groups; group && *group; group++)
            f(**group);
}

// The fixed order first (a name that no group serves keeps a row without a
// handler); then, in layer order, the rows of names the fixed order lacks.
void build_table() {
    // Sized for every row at once: growing them row by row rehashed each
    // map several times at every start.
    size_t count = 0;
    // First pass only counts rows, so the vector and both maps can be reserved once.
    each_group([&](const NativeGroup& group) { count += size_t(group.count); });
    std::unordered_map<std::string_view, const NativeEntry*> by_name;
    by_name.reserve(count);
    // emplace keeps the first entry for a name, so when two groups serve one name, the earlier
    // layer (then the earlier group) supplies the handler; a null or empty name is skipped.
    each_group([&](const NativeGroup& group) {
        for (int i = 0; i < group.count; i++)
            if (group.rows[i].name && group.rows[i].name[0])
                by_name.emplace(group.rows[i].name, &group.rows[i]);
    });
    g_rows = new std::vector<NativeEntry>();
    g_rows->reserve(size_t(k_fixed_rows) + count);
    g_first_row = new std::unordered_map<std::string_view, int>();
    g_first_row->reserve(size_t(k_fixed_rows) + count);
    // Each fixed name takes its own index even when no group serves it; such a row gets "value" as
    // its argument text and a null handler. For the second "bitset?", emplace leaves the first
    // index in g_first_row.
    for (int i = 0; i < k_fixed_rows; i++) {
        auto found = by_name.find(k_native_order[i]);
        g_rows->push_back(found != by_name.end()
                              ? *found->second
                              : NativeEntry{k_native_order[i], "value", nullptr});
        g_first_row->emplace(k_native_order[i], i);
    }
    // Third pass appends, in layer order, rows whose name is neither fixed nor already appended. A
    // name that two groups serve outside the fixed order therefore gets one row, from the earlier
    // group. For example, a test layer's first new name gets index k_fixed_rows.
    each_group([&](const NativeGroup& group) {
        for (int i = 0; i < group.count; i++) {
            const NativeEntry& row = group.rows[i];
            if (!row.name || !row.name[0] || g_first_row->count(row.name)) continue;
            g_first_row->emplace(row.name, int(g_rows->size()));
            g_rows->push_back(row);
        }
    });
}

// Every accessor of the table comes through here, so the table is built on first use and then
// reused; the fixed list and any layers already added are read at that moment.
const std::vector<NativeEntry>& rows() {
    if (!g_rows) build_table();
    return *g_rows;
}

}  // namespace

// Counts the fixed layers plus those added so far; this number can grow until the table is built.
int layer_count() {
    return k_fixed_layers + g_extra_layer_count;
}

// Indices below k_fixed_layers map to the fixed list; the rest map to added layers in the order
// add_layer took them.
const Layer& layer_at(int index) {
    return index < k_fixed_layers ? *k_layers[index] : *g_extra_layers[index - k_fixed_layers];
}

// Refused once the table exists, because its rows would lack the new layer's natives, and refused
// when all k_extra_layer_max slots are taken.
bool add_layer(const Layer* layer) {
    if (g_rows || g_extra_layer_count == k_extra_layer_max) return false;
    g_extra_layers[g_extra_layer_count++] = layer;
    return true;
}

// Does not build the native table. Layers whose init is null are skipped, and added layers run
// after the fixed ones.
void init_layers() {
    for (int i = 0; i < layer_count(); i++)
        if (layer_at(i).init) layer_at(i).init();
}

int native_fixed_count() {
    return k_fixed_rows;
}

int native_count() {
    return int(rows().size());
}

// Builds the table on first call; the row at a fixed index is the same for any set of added
// layers.
const NativeEntry& native_row(int index) {
    return rows()[size_t(index)];
}

// rows() is called only so that g_first_row exists before the lookup. A name with two rows gives
// the index of its first row.
int native_index_of(const char* name) {
    rows();
    auto found = g_first_row->find(name);
    return found == g_first_row->end() ? -1 : found->second;
}

// Changes only the table's copy of the first row of that name; the group's own row is untouched,
// and a later duplicate row such as the second "bitset?" keeps its handler.
bool replace_native_handler(const char* name, NativeHandler handler) {
    int index = native_index_of(name);
    if (index < 0) return false;
    (*g_rows)[size_t(index)].handler = handler;
    return true;
}

}  // namespace kelvo
