// The boot sequence: the root scope with natives, operator words, datatype
// words and constants; the system object; the boot modules, evaluated in a
// fixed order; and the natives put back over module definitions afterwards.
#include "boot/boot.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/gc.h"
#include "host/host.h"
#include "natives/native.h"
#include "text/value_image.h"
#include "view/view.h"

namespace kelvo {

// One boot module as a name with its text bytes and their byte count; scan_boot_module passes the
// count to the scanner along with the text.
struct EmbeddedModule {
    const char* name;
    const unsigned char* text;
    size_t length;
};
extern const EmbeddedModule k_embedded_modules[];
extern const size_t k_embedded_module_count;

namespace {

// The directory of module images a program's boot-image layer handed over;
// none in programs without that layer, which scan the module texts.
const uint8_t* g_boot_image = nullptr;
size_t g_boot_image_size = 0;

// Linear search for an exact, case-sensitive name match; the first match in table order wins, and
// null means no module has that name.
const EmbeddedModule* find_module(const char* name) {
    for (size_t i = 0; i < k_embedded_module_count; i++)
        if (std::strcmp(k_embedded_modules[i].name, name) == 0) return &k_embedded_modules[i];
    return nullptr;
}

}  // namespace

// Only stores the pointer and size; the bytes are read later by boot_module_image, so they must
// stay valid for as long as modules may be looked up.
void use_boot_image(const uint8_t* data, size_t size) {
    g_boot_image = data;
    g_boot_image_size = size;
}

// Null either when no directory was installed through use_boot_image or when the directory has no
// entry for the name; `size` receives the image length on success.
const uint8_t* boot_module_image(const char* name, size_t& size) {
    if (!g_boot_image) return nullptr;
    return find_in_image_directory(g_boot_image, g_boot_image_size, name, size);
}

namespace {

// A boot module's block: from its image when the program has one.
Value boot_module_block(const char* name) {
    size_t size = 0;
    // An image, when present, takes precedence over the text. Both paths must yield the same
    // block, because boot evaluates whatever comes back.
    if (const uint8_t* image = boot_module_image(name, size))
        return decode_value_image(image, size);
    return scan_boot_module(name);
}

Value word(const char* name) {
    return make_word(Type::Word, name);
}

void set_root(const char* name, const Value& v) {
    scope_set(g_root_scope, intern(name), v);
}

Value* root_get(const char* name) {
    return scope_find(g_root_scope, intern(name));
}

// Builds a 256-bit set in 32 zeroed bytes; each member byte c sets bit c & 7 of byte c >> 3. For
// example, '0' (48) sets bit 0 of byte 6 and 'A' (65) sets bit 1 of byte 8. Duplicate members
// simply set the same bit again.
Value bitset_of(const char* members) {
    Series* s = series_new(SeriesKind::Bytes, 32);
    std::memset(series_bytes(s), 0, 32);
    s->length = 32;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(members); *p; p++)
        series_bytes(s)[*p >> 3] |= uint8_t(1 << (*p & 7));
    return series_value(Type::Bitset, s);
}

void field(Scope* s, const char* name, const Value& v) {
    scope_append(s, intern(name), v);
}

// Scans the text and returns its first value, or none when the scan yields no block or an empty
// one; callers then skip setting the field.
Value first_scanned(const char* text) {
    Value block = scan_text(text);
    if (block.series && block.series->length > 0) return series_values(block.series)[0];
    return none_value();
}

// Reads `system/<a>/<b>` style chains of objects; null when any link is missing.
Value* object_field(const Value& object, const char* name) {
    // A non-object link gives null, so callers can follow a chain such as system/view/screen-face
    // and stop at the first null without checking each type.
    if (object.type != Type::Object) return nullptr;
    return scope_find(object.object, intern(name));
}

// Must run before anything that looks a native up by name. The operator loop below finds each
// native through the root scope filled by the first loop.
void register_natives() {
    for (int i = 0; i < native_count(); i++) {
        Callable* c = make_table_native(i);
        set_root(native_row(i).name, callable_value(Type::Native, c));
    }
    static const char* const operators[][2] = {
        {"+", "add"},
        {"-", "subtract"},
        {"*", "multiply"},
        {"/", "divide"},
        {"**", "power"},
        {"//", "remainder"},
        {"=", "equal?"},
        {"<>", "not-equal?"},
        {"<", "lesser?"},
        {">", "greater?"},
        {"<=", "lesser-or-equal?"},
        {">=", "greater-or-equal?"},
        {"and", "and~"},
        {"or", "or~"},
        {"xor", "xor~"},
    };
    // Each operator word receives a copy of the named native's value after its callable is flagged
    // as an operator. A row missing from the native table, or a name already bound to something
    // else, leaves that operator unset.
    for (const auto& op : operators) {
        Value* native = root_get(op[1]);
        if (!native || native->type != Type::Native) continue;
        native->callable->is_op = true;
        set_root(op[0], *native);
    }
}

void register_datatypes_and_constants() {
    static const struct {
        const char* name;
        Type type;
    } datatype_words[] = {
        {"none!", Type::None},
        {"logic!", Type::Logic},
        {"integer!", Type::Integer},
        {"decimal!", Type::Decimal},
        {"char!", Type::Char},
        {"tuple!", Type::Tuple},
        {"pair!", Type::Pair},
        {"string!", Type::String},
        {"binary!", Type::Binary},
        {"block!", Type::Block},
        {"paren!", Type::Paren},
        {"word!", Type::Word},
        {"set-word!", Type::SetWord},
        {"get-word!", Type::GetWord},
        {"lit-word!", Type::LitWord},
        {"refinement!", Type::Refinement},
        {"path!", Type::Path},
        {"file!", Type::File},
        {"url!", Type::Url},
        {"email!", Type::Email},
        {"issue!", Type::Issue},
        {"tag!", Type::Tag},
        {"object!", Type::Object},
        {"function!", Type::Function},
        {"native!", Type::Native},
        {"datatype!", Type::Datatype},
        {"error!", Type::Error},
        {"time!", Type::Time},
        {"date!", Type::Date},
        {"money!", Type::Money},
        {"image!", Type::Image},
        {"series!", Type::Block},
        {"number!", Type::Integer},
        {"any-type!", Type::None},
        {"bitset!", Type::Bitset},
        {"event!", Type::None},
        {"port!", Type::None},
        {"struct!", Type::Struct},
        {"library!", Type::Library},
        {"any-string!", Type::String},
        {"hash!", Type::Block},
        {"list!", Type::Block},
        {"map!", Type::Block},
        {"symbol!", Type::Word},
        {"typeset!", Type::Block},
        {"lit-path!", Type::LitPath},
        {"set-path!", Type::SetPath},
        {"get-path!", Type::GetPath},
        {"action!", Type::Native},
        {"routine!", Type::Routine},
        {"vector!", Type::Vector},
        {"end!", Type::None},
        {"unset!", Type::Unset},
        {"op!", Type::Op},
        {"date!", Type::Date},
        {"any-block!", Type::Block},
        {"any-function!", Type::Function},
    };
    // Several words map to one Type, for example series!, hash!, list!, map! and typeset! all give
    // Type::Block. The Type is all that is stored for each word.
    for (const auto& d : datatype_words) set_root(d.name, datatype_value(d.type));
    Value datatypes = make_block(48);
    // Appends one datatype per Type id from 0 through Struct inclusive, in id order; 48 is only
    // the initial capacity of the block.
    for (int id = 0; id <= int(Type::Struct); id++)
        series_append_value(datatypes.series, datatype_value(Type(id)));
    set_root("datatypes", datatypes);
    set_root("true", logic_value(true));
    set_root("false", logic_value(false));
    set_root("none", none_value());
    set_root("newline", char_value('\n'));
    set_root("tab", char_value('\t'));
    set_root("crlf", make_string("\r\n"));
    set_root("space", char_value(' '));
    set_root("digit", bitset_of("0123456789"));
    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    set_root("alpha", bitset_of(letters));
    set_root("letter", bitset_of(letters));
    set_root("upper", bitset_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    set_root("lower", bitset_of("abcdefghijklmnopqrstuvwxyz"));
    set_root("hex", bitset_of("0123456789ABCDEFabcdef"));
    set_root("whitespace", bitset_of(" \t\r\n"));
    char punct[64];
    int n = 0;
    // The printable range '!'..'~' holds 94 characters; removing the 62 letters and digits leaves
    // 32, so the 64-byte buffer holds them plus the terminator.
    for (int c = '!'; c <= '~'; c++)
        if (!std::isalnum(c)) punct[n++] = char(c);
    punct[n] = 0;
    set_root("punct", bitset_of(punct));
    set_root("crlf-chars", bitset_of("\r\n"));
}

// A minimal system object that exists while the core module runs. complete_system later overwrites
// version and product and replaces options; standard stays none unless the core module sets it.
void build_preliminary_system() {
    Scope* s = scope_new(nullptr);
    field(s, "version", make_tuple(2, 7, 8, 255));
    field(s, "product", word("core"));
    field(s, "platform", make_tuple(0, 3, 1, 255));
    field(s, "options", none_value());
    field(s, "standard", none_value());
    set_root("system", object_value(s));
}

// Null when system is unbound or has been rebound to a non-object. Every later step that reads
// system checks this and does nothing in that case.
Value* system_object() {
    Value* system = root_get("system");
    return system && system->type == Type::Object ? system : nullptr;
}

// Binds a fresh callable from the native table under the name, replacing whatever a boot module
// defined there. A name with no table row is left untouched.
void reinstall_native(const char* name) {
    int row = native_index_of(name);
    if (row < 0) return;
    set_root(name, callable_value(Type::Native, make_table_native(row)));
}

// Unlike run_module, this sets up no catch point and keeps no copy of the current scope. A
// non-block module value is skipped, and a pending break/return/exit is cleared afterwards so it
// cannot leak into the next module.
void evaluate_module(const char* name) {
    Value block = boot_module_block(name);
    if (block.type != Type::Block) return;
    do_block(block);
    g_pending_exit = ExitNone;
}

// The current scope is saved before evaluation and restored afterwards, whether or not the module
// stopped on an error. An error is reported on stderr with the module name and the error's id and
// details, and boot carries on.
void run_module(const Value& block, const char* name) {
    Scope* scope = g_current_scope;
    try {
        ErrorTrap trap;
        do_block(block);
    } catch (const ScriptError&) {
        // stdout is flushed before writing to stderr so that the module's own printed output
        // appears ahead of the error line.
        const ErrorReport& r = g_error_report;
        std::fflush(stdout);
        std::fprintf(stderr, "** module %s stopped: %s %s %s\n", name, r.id.c_str(),
                     r.detail1.c_str(), r.detail2.c_str());
        print_error_where();
    }
    g_current_scope = scope;
    g_pending_exit = ExitNone;
}

// Runs the core boot module's first four blocks. False when its value is not
// a block: the rest of the boot is then skipped.
bool run_core_boot() {
    // The core block is evaluated once, and its result must itself be a block. Of that result only
    // the first four elements are evaluated in turn, and elements that are not blocks are passed
    // over. With a two-element result, only those two are run.
    Value block = boot_module_block("core");
    if (block.type != Type::Block) return false;
    Value result = do_block(block);
    g_pending_exit = ExitNone;
    if (result.type != Type::Block) return false;
    for (int32_t i = 0; i < 4 && i < result.series->length; i++) {
        Value part = series_values(result.series)[i];
        if (part.type == Type::Block) do_block(part);
        // Cleared after every part so that an exit requested in one part does not cut off the
        // next.
        g_pending_exit = ExitNone;
    }
    return true;
}

// Runs after the core module, so system/standard may already hold a script template, which becomes
// the script's header. system/words is the root scope itself, not a copy.
void complete_system() {
    Value* system = system_object();
    if (!system) return;
    Scope* sys = system->object;
    scope_set(sys, intern("words"), object_value(g_root_scope));

    Scope* script = scope_new(g_root_scope);
    field(script, "path", make_string("./", 2, Type::File));
    field(script, "args", make_block());
    field(script, "title", make_string("Untitled"));
    Value* standard = scope_find(sys, intern("standard"));
    Value* standard_script = standard ? object_field(*standard, "script") : nullptr;
    field(script, "header", standard_script ? *standard_script : none_value());
    field(script, "parent", none_value());
    scope_set(sys, intern("script"), object_value(script));

    Scope* options = scope_new(g_root_scope);
    field(options, "boot", none_value());
    field(options, "home", make_string("./"));
    field(options, "args", make_block());
    field(options, "script", none_value());
    field(options, "quiet", logic_value(false));
    scope_set(sys, intern("options"), object_value(options));

    // Each scanned value is set only when scanning gives something other than none; otherwise the
    // earlier field value stays.
    Value version = first_scanned("2.7.8.3.1");
    if (!is_none(version)) scope_set(sys, intern("version"), version);
    scope_set(sys, intern("core"), make_tuple(2, 7, 8, 255));
    Value build = first_scanned("1-Jan-2011/16:39:07-8:00");
    if (!is_none(build)) scope_set(sys, intern("build"), build);
    scope_set(sys, intern("product"), word("Zare"));
}

void export_standard_templates() {
    Value* system = system_object();
    if (!system) return;
    Value* standard = scope_find(system->object, intern("standard"));
    if (!standard || standard->type != Type::Object) return;
    // Copies each template that system/standard holds into a root word of the same name; names it
    // lacks leave their root words as they were.
    for (const char* name : {"face", "feel", "error", "port", "para", "font", "sound"})
        if (Value* v = scope_find(standard->object, intern(name))) set_root(name, *v);
}

// Builds the face and feel objects in the root and, when system/standard is an object, stores the
// same objects there too, replacing those that export_standard_templates copied.
void build_face_templates() {
    Scope* feel = scope_new(g_root_scope);
    for (const char* name : {"detect", "over", "engage", "redo"}) field(feel, name, none_value());
    Scope* face = scope_new(g_root_scope);
    field(face, "pane", make_block());
    field(face, "feel", object_value(feel));
    field(face, "offset", pair_value(0, 0));
    field(face, "size", pair_value(100, 100));
    field(face, "text", make_string(""));
    field(face, "color", make_tuple(0, 0, 0, 255));
    for (const char* name :
         {"image", "draw", "effect", "font", "para", "edge", "data", "rate", "actors"})
        field(face, name, none_value());
    for (const char* name : {"options", "flags", "state"}) field(face, name, make_block());
    // "edge" is appended a second time here; scope_append is used, unlike scope_set elsewhere.
    for (const char* name : {"edge", "parent", "action", "alt-action"})
        field(face, name, none_value());
    set_root("face", object_value(face));
    set_root("feel", object_value(feel));
    Value* system = system_object();
    if (!system) return;
    Value* standard = scope_find(system->object, intern("standard"));
    if (!standard || standard->type != Type::Object) return;
    scope_set(standard->object, intern("face"), object_value(face));
    scope_set(standard->object, intern("feel"), object_value(feel));
}

void size_screen_face() {
    Value* system = system_object();
    if (!system) return;
    Value* view = object_field(*system, "view");
    if (!view) return;
    Value* screen = object_field(*view, "screen-face");
    if (!screen || screen->type != Type::Object) return;
    int width = 0, height = 0;
    // A failed query counts as 0 by 0. Any dimension below 320 wide or 240 high falls back to 1024
    // or 768 separately, so a 300 by 600 screen becomes 1024 by 600.
    if (!view_screen_size(width, height)) width = height = 0;
    if (width < 320) width = 1024;
    if (height < 240) height = 768;
    scope_set(screen->object, intern("size"), pair_value(width, height));
}

// Everything but the optional extra module. False when the core module
// gives no block: the rest is then skipped. Everything the built-in modules
// make stays reachable, so collecting while they run would find nothing to
// free: collections wait until the end.
bool build_environment() {
    // Held for the whole function; collection resumes only when this object goes out of scope on
    // return.
    CollectionPause pause;
    // Each layer fills its type rows, URL schemes and services first.
    init_layers();
    register_natives();
    register_datatypes_and_constants();
    build_preliminary_system();
    // The order below matters: natives and constants before the core module, because it uses them;
    // templates before the later modules; and native reinstalls after the modules that may
    // redefine those words.
    if (!run_core_boot()) return false;
    for (const char* name : {"forall", "forskip", "round"}) reinstall_native(name);
    complete_system();
    export_standard_templates();
    build_face_templates();
    for (const char* name : {"mezz", "protocols", "graphics", "draw", "view"})
        evaluate_module(name);
    // Setting K2_SKIP_VIEW to any value skips the desktop module and the three reinstalls tied to
    // it.
    if (!std::getenv("K2_SKIP_VIEW")) {
        Value block = boot_module_block("desktop");
        if (block.type == Type::Block) run_module(block, "Zare Desktop");
        for (const char* name : {"alert", "unview", "request-file"}) reinstall_native(name);
    }
    size_screen_face();
    // Reinstalled last so the native versions win over any definitions the modules made; round,
    // forall and forskip are reinstalled a second time for that reason.
    for (const char* name :
         {"round", "forall", "forskip", "exists?", "rename", "delete", "with", "size?", "dir?",
          "make-dir", "clean-path", "split-path", "dirize", "suffix?", "apply"})
        reinstall_native(name);
    return true;
}

}  // namespace

void boot() {
    // A fresh root scope with room for 1024 words; evaluation starts in it, and every set_root
    // during boot writes there.
    g_root_scope = scope_new(nullptr, 1024);
    g_current_scope = g_root_scope;
    // The system's own modules loop freely: the loop limit is a guard for
    // scripts, and a capped style sheet or protocol table would leave the
    // running system half built. The limit is read at the first loop after
    // the built-in modules.
    g_eval.loop_limit_known = true;
    g_eval.loop_limit = 0;
    bool built = build_environment();
    // Cleared again even when building stopped early, so the limit is read afresh later.
    g_eval.loop_limit_known = false;
    if (!built) return;
    // The extra module runs only after a complete build, under run_module's catch point; an empty
    // variable or a file that loads to a non-block is ignored.
    const char* extra = std::getenv("K2_EXTRA_MODULE");
    if (extra && *extra) {
        Value block = load_script_file(extra);
        if (block.type == Type::Block) run_module(block, extra);
    }
}

// Null name or unknown module gives none. Only the core module is scanned directly; any other name
// goes through load_text.
Value scan_boot_module(const char* name) {
    const EmbeddedModule* module = name ? find_module(name) : nullptr;
    if (!module) return none_value();
    const char* text = reinterpret_cast<const char*>(module->text);
    if (std::strcmp(name, "core") == 0) return scan_text(text, module->length);
    return load_text(text, module->length);
}

// Indexes the module table in order; any index past the last module gives null, which ends a
// caller's loop.
const char* boot_module_name(size_t index) {
    return index < k_embedded_module_count ? k_embedded_modules[index].name : nullptr;
}

Value run_top_level(const Value& block, bool* failed) {
    Value result = none_value();
    if (failed) *failed = false;
    // Cleared before evaluating so that an error position recorded by an earlier evaluation is not
    // reported for this block.
    g_eval.located_series = nullptr;
    try {
        ErrorTrap trap;
        result = do_block(block);
    } catch (const ScriptError&) {
        print_script_error();
        print_error_where();
        result = none_value();
        if (failed) *failed = true;
    }
    // Cleared on both the normal and the error path.
    g_pending_exit = ExitNone;
    return result;
}

// Does nothing unless the header is a block and system/script is an object. The header is stored
// first, and the title then defaults to "Untitled" when no usable title: is found.
void record_script_header(const Value& header) {
    if (header.type != Type::Block) return;
    Value* system = system_object();
    if (!system) return;
    Value* script = object_field(*system, "script");
    if (!script || script->type != Type::Object) return;
    scope_set(script->object, intern("header"), header);
    Value title = make_string("Untitled");
    Series* s = header.series;
    Symbol* title_name = intern("title");
    // The last "title:" followed by text wins; one followed by anything else
    // is passed over.
    for (int32_t i = clamped_index(header); i + 1 < s->length; i++) {
        const Value& key = series_values(s)[i];
        if (key.type != Type::SetWord || !same_name(key.word.symbol, title_name)) continue;
        const Value& v = series_values(s)[i + 1];
        if (v.type == Type::String || v.type == Type::File || v.type == Type::Url) title = v;
    }
    scope_set(script->object, intern("title"), title);
}

}  // namespace kelvo
