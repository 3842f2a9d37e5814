// Objects and binding: making objects (`make object!`, `construct`, `with`,
// prototypes), looking into objects and functions (`words-of`, `values-of`,
// `body-of`, `spec-of`, `type?`) and binding words to objects (`in`, `bind`).
// `bound?` is registered with the other type tests.
//
// An object! is a Scope made visible as a value; its fields are the scope's
// entries in the order they were added. Objects made here hold a field
// `self` referring to the object; the reflective natives leave out the field
// spelled exactly `self`.
//
// Making an object from a prototype copies the prototype's fields: strings,
// binaries, blocks and parens are copied deeply (so the new object can change
// them without touching the prototype), functions get a new frame and a copy
// of their body re-bound from the prototype to the new object, and every
// other value is shared. The spec is then evaluated with the new object as
// the current scope; the previous scope comes back on every way out.
#include <cstring>

#include "core/walk_tables.h"
#include "natives/native.h"

namespace kelvo {

namespace {

constexpr int k_max_spec_set_words = 512;

Symbol* self_symbol() {
    static Symbol* symbol = intern("self");
    return symbol;
}

Symbol* port_marker_symbol() {
    static Symbol* symbol = intern("__port");
    return symbol;
}

// Reflection skips the field spelled exactly `self`, not `Self` or `SELF`.
bool is_self_field(const Symbol* name) {
    return std::strcmp(name->name, "self") == 0;
}

// Puts the previous current scope back however the evaluation ends.
class CurrentScopeGuard {
   public:
    explicit CurrentScopeGuard(Scope* scope) : m_saved(g_current_scope) { g_current_scope = scope; }
    ~CurrentScopeGuard() { g_current_scope = m_saved; }
    CurrentScopeGuard(const CurrentScopeGuard&) = delete;
    CurrentScopeGuard& operator=(const CurrentScopeGuard&) = delete;

   private:
    Scope* m_saved;
};

// ---- copying a prototype ----------------------------------------------------

// Deep copy of value series. Each series is copied once per copier, so
// shared and cyclic structures keep their shape instead of recursing
// forever. When `from` is set, words bound to it are re-bound to `to`.
//
// The walk keeps its own list of copies still to visit rather than
// recursing, so that however deeply blocks nest the host stack is not at
// risk. Every copy is stored in its parent's cell as soon as it is made, so
// all of them stay reachable from the first one (a local of `copy`) while
// later copies allocate.
class SeriesCopier {
   public:
    SeriesCopier(Scope* from, Scope* to) : m_from(from), m_to(to) {}

    Value copy(const Value& v) {
        if (!has_series(v.type) || v.type == Type::Bitset || !v.series) return v;
        Value result = v;
        // Text and bytes hold no series to follow or share: copied outright,
        // without the bookkeeping of a deep copy.
        if (v.series->kind != SeriesKind::Values) {
            result.series = series_copy(v.series, 0, v.series->length);
            return result;
        }
        result.series = copy_series(v.series);
        while (!m_pending.empty()) visit(m_pending.pop());
        return result;
    }

   private:
    Series* copy_series(Series* s) {
        if (Series** found = m_done.find(s)) return *found;
        Series* fresh = series_copy(s, 0, s->length);
        m_done.insert(s, fresh);
        if (fresh->kind == SeriesKind::Values) m_pending.push(fresh);
        return fresh;
    }

    void visit(Series* fresh) {
        for (int32_t i = 0; i < fresh->length; i++) {
            Value& item = series_values(fresh)[i];
            if (is_value_series_type(item.type) && item.series) {
                item.series = copy_series(item.series);
            } else if (m_from && is_word_type(item.type) && item.word.binding == m_from) {
                item.word.binding = m_to;
            }
        }
    }

    Scope* m_from;
    Scope* m_to;
    PointerMap<Series*, Series*> m_done;
    PointerStack<Series*> m_pending;
};

// A function field of a prototype becomes a new function with its own frame,
// whose body words that referred to the prototype refer to the new object.
Value copy_function(const Value& fn, Scope* prototype, Scope* target) {
    Callable* old = fn.callable;
    if (!old || old->is_native || old->is_routine) return fn;
    SeriesCopier copier(prototype, target);
    // The new frame hangs where the old one did, moved over to the new object
    // when the old one hung under the prototype.
    Scope* outer = old->outer == prototype ? target : old->outer;
    Value copy = make_function(old->spec, copier.copy(old->body), outer);
    if (copy.callable) copy.callable->name = old->name;
    return copy;
}

Value copy_field(const Value& v, Scope* prototype, Scope* target) {
    switch (v.type) {
        case Type::String:
        case Type::Binary:
        case Type::Block:
        case Type::Paren: return SeriesCopier(nullptr, nullptr).copy(v);
        case Type::Function: return copy_function(v, prototype, target);
        default: return v;
    }
}

// An object made from a prototype starts with the prototype's names (shared
// with it until either changes them) and copies of its values; copying a
// field reads no entry of the new object.
Scope* new_object_scope(Scope* parent, Scope* prototype) {
    Scope* scope;
    if (prototype) {
        scope = scope_new_sharing_names(parent, prototype, prototype->count + 8);
        for (int32_t i = 0; i < prototype->count; i++) {
            Value copy = copy_field(prototype->values[i], prototype, scope);
            scope->values[i] = copy;
        }
    } else {
        scope = scope_new(parent, 16);
    }
    scope_set(scope, self_symbol(), object_value(scope));
    return scope;
}

// ---- evaluating a spec --------------------------------------------------------

// The set-words at the top level of a spec block, at most 512.
int collect_set_words(const Value& spec, Symbol** names) {
    int count = 0;
    Series* s = spec.series;
    for (int32_t i = 0; s && i < s->length && count < k_max_spec_set_words; i++)
        if (series_values(s)[i].type == Type::SetWord)
            names[count++] = series_values(s)[i].word.symbol;
    return count;
}

// At a set-word: evaluates the expression after it and stores the value in
// the object. A set-word bound to the object is left to the evaluator, which
// stores through its binding and names a fresh function after the field.
void evaluate_field(Scope* object, const Value& spec, int32_t& position) {
    const Value word = series_values(spec.series)[position];
    if (word.word.binding == object) {
        eval_expr(spec, position);
        return;
    }
    position++;
    Value v = eval_expr(spec, position);
    scope_set(object, word.word.symbol, v);
}

// The spec walk of `make object!`: set-words assign fields, every other
// expression is evaluated for its effect. A `return` or `break` inside the
// spec ends the walk and is left pending for the code around it.
void evaluate_object_spec(Scope* object, const Value& spec) {
    CurrentScopeGuard guard(object);
    int32_t position = 0;
    while (position < spec.series->length && g_pending_exit == ExitNone) {
        if (series_values(spec.series)[position].type == Type::SetWord)
            evaluate_field(object, spec, position);
        else
            eval_expr(spec, position);
    }
}

Value build_object(Scope* parent, Scope* prototype, const Value& spec) {
    Scope* object = new_object_scope(parent, prototype);
    Value result = object_value(object);
    if (spec.type != Type::Block || !spec.series) return result;
    Symbol* names[k_max_spec_set_words];
    int count = collect_set_words(spec, names);
    // With the set-words added first, binding to the names the object holds
    // is the same as binding to "fields or set-words", and uses the scope's
    // index instead of a scan of the name list for every word.
    for (int i = 0; i < count; i++)
        if (!scope_find(object, names[i])) scope_append(object, names[i], none_value());
    bind_block(spec, object, false);
    evaluate_object_spec(object, spec);
    return result;
}

// The spec walk of `with`: set-words evaluate, a plain word takes the next
// value as it stands (a paren is evaluated first), anything else is skipped.
void evaluate_with_spec(Scope* object, const Value& spec) {
    CurrentScopeGuard guard(object);
    Series* s = spec.series;
    int32_t position = 0;
    while (position < s->length && g_pending_exit == ExitNone) {
        const Value item = series_values(s)[position];
        if (item.type == Type::SetWord) {
            evaluate_field(object, spec, position);
        } else if (item.type == Type::Word) {
            position++;
            Value v = none_value();
            if (position < s->length) {
                v = series_values(s)[position++];
                if (v.type == Type::Paren) v = eval_block(v, object);
            }
            scope_set(object, item.word.symbol, v);
        } else {
            position++;
        }
    }
}

// ---- binding ------------------------------------------------------------------

// Binds the blocks, function bodies and nested objects held by an object's
// fields. Each object is entered once, so `self` and other cycles end; the
// objects still to enter wait in a list rather than on the host stack, so
// long chains of nested objects are safe too.
void bind_object_fields(Scope* root, Scope* target) {
    PointerStack<Scope*> pending;
    PointerMap<Scope*, bool> entered;
    pending.push(root);
    entered.insert(root, true);
    while (!pending.empty()) {
        Scope* object = pending.pop();
        for (int32_t i = 0; i < object->count; i++) {
            const Value field = object->values[i];
            if (is_block_type(field.type)) {
                bind_block(field, target, true);
            } else if (field.type == Type::Function && field.callable &&
                       field.callable->body.type == Type::Block) {
                bind_block(field.callable->body, target, true);
            } else if (field.type == Type::Object && field.object &&
                       entered.insert(field.object, true)) {
                pending.push(field.object);
            }
        }
    }
}

Scope* bind_target(const Value& known) {
    if (known.type == Type::Word) return known.word.binding;
    if (known.type == Type::Object) return known.object;
    return nullptr;
}

// ---- reflection ---------------------------------------------------------------

template <typename AppendField>
Value fields_block(const Value& v, AppendField append_field) {
    Value block = make_block();
    if (v.type != Type::Object || !v.object) return block;
    Scope* scope = v.object;
    for (int32_t i = 0; i < scope->count; i++)
        if (!is_self_field(scope->names[i]))
            append_field(block.series, scope->names[i], scope->values[i]);
    return block;
}

// A function's stored spec or body; natives and everything else give a new
// empty block.
Value function_part(const Value& v, Value Callable::*part) {
    if (v.type == Type::Function && v.callable && is_block_type((v.callable->*part).type))
        return v.callable->*part;
    return make_block();
}

// ---- natives ------------------------------------------------------------------

void native_in(Value& result, Value* args, int) {
    const Value& object = args[0];
    const Value& word = args[1];
    if (object.type == Type::Object && object.object && word.type == Type::Word)
        result = word_value(Type::Word, word.word.symbol, object.object);
    else
        result = none_value();
}

void native_bind(Value& result, Value* args, int) {
    const Value& words = args[0];
    result = words;
    Scope* target = bind_target(args[1]);
    if (!target) return;
    if (is_block_type(words.type)) {
        bind_block(words, target, true);
    } else if (words.type == Type::Object && words.object) {
        bind_object_fields(words.object, target);
    }
}

void native_with(Value& result, Value* args, int) {
    const Value& prototype = args[0];
    const Value& spec = args[1];
    if (prototype.type != Type::Object || !prototype.object || spec.type != Type::Block ||
        !spec.series) {
        result = prototype;
        return;
    }
    Scope* object = new_object_scope(g_current_scope, prototype.object);
    result = object_value(object);
    Symbol* names[k_max_spec_set_words];
    int count = collect_set_words(spec, names);
    bind_block_names(spec, object, names, count);
    evaluate_with_spec(object, spec);
}

void native_construct(Value& result, Value* args, int) {
    result = make_object(g_current_scope, args[0]);
}

void native_words_of(Value& result, Value* args, int) {
    if (args[0].type == Type::Function) {
        result = function_part(args[0], &Callable::spec);
        return;
    }
    result = fields_block(args[0], [](Series* out, Symbol* name, const Value&) {
        series_append_value(out, word_value(Type::Word, name));
    });
}

void native_values_of(Value& result, Value* args, int) {
    result = fields_block(
        args[0], [](Series* out, Symbol*, const Value& v) { series_append_value(out, v); });
}

void native_body_of(Value& result, Value* args, int) {
    if (args[0].type == Type::Function) {
        result = function_part(args[0], &Callable::body);
        return;
    }
    result = fields_block(args[0], [](Series* out, Symbol* name, const Value& v) {
        series_append_value(out, word_value(Type::SetWord, name));
        series_append_value(out, v);
    });
}

void native_spec_of(Value& result, Value* args, int) {
    result = function_part(args[0], &Callable::spec);
}

void native_type_of(Value& result, Value* args, int) {
    const Value& v = args[0];
    if (v.type == Type::Object && v.object) {
        const Value* marker = scope_find(v.object, port_marker_symbol());
        if (marker && marker->type == Type::Logic && marker->logic) {
            result = datatype_value(Type::Port);
            return;
        }
    }
    result = datatype_value(v.type);
}

void native_alias(Value& result, Value* args, int) {
    result = args[0];
}

const NativeEntry k_rows[] = {
    {"in", "object word", native_in},         {"bind", "words known-word /copy", native_bind},
    {"with", "prototype spec", native_with},  {"construct", "block /with object", native_construct},
    {"words-of", "value", native_words_of},   {"values-of", "value", native_values_of},
    {"body-of", "value", native_body_of},     {"spec-of", "value", native_spec_of},
    {"type?", "value /word", native_type_of}, {"alias", "word name", native_alias},
};

}  // namespace

Value make_object(Scope* parent, const Value& spec) {
    return build_object(parent, nullptr, spec);
}

Value make_object_from(const Value& prototype, const Value& spec) {
    Scope* source = prototype.type == Type::Object ? prototype.object : nullptr;
    return build_object(g_current_scope, source, spec);
}

KELVO_NATIVE_GROUP(objects, k_rows)

}  // namespace kelvo
