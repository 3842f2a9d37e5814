// Natives of the output group: console output (print, prin, probe, help)
// and the text builders on top of the molder (mold, form, join, rejoin,
// reform).
//
// Everything written goes to the standard output stream; print, prin and
// probe flush it after every call so that their output interleaves with the
// console prompt and with whatever else the process writes. None of these
// natives raises an error of its own: an error raised while print reduces
// its block passes through before anything is written.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "natives/native.h"

namespace kelvo {

namespace {

void write_out(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The text of a form- or mold-mode string up to its first zero byte.
std::string_view text_of(const char* text) {
    return std::string_view(text, std::strlen(text));
}

// print and prin: a block is reduced first; everything else is formed as it
// is. A string's form is its own bytes, written without a copy.
void write_formed(const Value& value, bool line_end) {
    if (value.type == Type::String && value.series) {
        const char* text = series_text(value.series) + clamped_index(value);
        write_out(text_of(text));
    } else {
        Value shown = value.type == Type::Block ? reduce_block(value) : value;
        write_out(text_of(form_text(shown)));
    }
    if (line_end) write_out("\n");
    std::fflush(stdout);
}

void native_print(Value& result, Value* args, int) {
    write_formed(args[0], true);
    result = none_value();
}

void native_prin(Value& result, Value* args, int) {
    write_formed(args[0], false);
    result = none_value();
}

void native_probe(Value& result, Value* args, int) {
    write_out(text_of(mold_text(args[0])));
    write_out("\n");
    std::fflush(stdout);
    result = args[0];
}

void native_mold(Value& result, Value* args, int) {
    const Value& value = args[0];
    result = mold_value(value, true);
    Series* text = result.series;
    if (has_refinement(args, "only") && is_block_type(value.type) && text->length > 1) {
        series_remove(text, text->length - 1, 1);
        series_remove(text, 0, 1);
    }
}

void native_form(Value& result, Value* args, int) {
    result = mold_value(args[0], false);
}

// The form-mode texts of a block's elements from the head of its series,
// with `separator` between them (none when it is 0).
Value join_formed(const Value& block, char separator) {
    Series* out = series_new(SeriesKind::Text, 32);
    if (block.type == Type::Block && block.series) {
        Series* s = block.series;
        for (int32_t i = 0; i < s->length; i++) {
            if (i > 0 && separator) series_append_byte(out, uint8_t(separator));
            mold_into(out, *series_at(s, i), false);
        }
    }
    return series_value(Type::String, out);
}

void native_join(Value& result, Value* args, int) {
    result = join_formed(args[0], 0);
}
void native_rejoin(Value& result, Value* args, int) {
    result = join_formed(args[0], 0);
}
void native_reform(Value& result, Value* args, int) {
    result = join_formed(args[0], ' ');
}

// "USAGE:" with the native's arguments and refinements as its interface
// spec names them, then the one-line description.
void write_native_help(const char* name, const Callable* c) {
    write_out("USAGE:\n\t");
    write_out(name);
    for (int32_t i = 0; i < c->arg_count; i++) {
        write_out(" ");
        write_out(c->args[i].name->name);
    }
    for (int32_t r = 0; r < c->refinement_count; r++) {
        const RefinementSpec& refinement = c->refinements[r];
        write_out(" /");
        write_out(refinement.name->name);
        for (int32_t a = 0; a < refinement.arg_count; a++) {
            write_out(" ");
            write_out(c->refinement_args[refinement.first_arg + a].name->name);
        }
    }
    write_out("\nDESCRIPTION:\n\t");
    write_out(name);
    write_out(" is a native value.\n");
}

void write_word_help(const Value& word) {
    const char* name = word.word.symbol->name;
    Value* entry =
        scope_find_chain(g_current_scope ? g_current_scope : g_root_scope, word.word.symbol);
    if (!entry) {
        std::printf("%s: undefined\n", name);
        return;
    }
    const Value value = *entry;
    if (value.type == Type::Native && value.callable) {
        write_native_help(name, value.callable);
        return;
    }
    if (value.type == Type::Function) {
        std::printf("%s is a function value.\n", name);
        return;
    }
    const char* type =
        value.type == Type::Datatype ? type_name(int(value.datatype)) : type_name(value.type);
    std::printf("%s is a %s value: ", name, type);
    write_out(text_of(mold_text(value)));
    write_out("\n");
}

void native_help(Value& result, Value* args, int) {
    const Value& subject = args[0];
    result = none_value();
    if (subject.type == Type::None || subject.type == Type::Unset) {
        write_out(
            "KELVO 2 clone -- help\n"
            "  help word        show information about a word\n"
            "  help             this message\n"
            "  Type  help print  to try it.\n");
        return;
    }
    if (subject.type == Type::Word && subject.word.symbol) {
        write_word_help(subject);
        return;
    }
    write_out(text_of(mold_text(subject)));
    write_out("\n");
}

const NativeEntry k_rows[] = {
    {"print", "value", native_print},   {"prin", "value", native_prin},
    {"probe", "value", native_probe},   {"mold", "value /only /all /flat", native_mold},
    {"form", "value", native_form},     {"join", "block", native_join},
    {"rejoin", "block", native_rejoin}, {"reform", "block", native_reform},
    {"help", "'word", native_help},
};

}  // namespace

KELVO_NATIVE_GROUP(output, k_rows)

}  // namespace kelvo
