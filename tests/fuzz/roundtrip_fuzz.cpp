// Load, save's text, load again: the text `save` writes for what was loaded
// (each value molded, one space between them) must load back as values
// that mold to the same text. Every value the scanner makes from text is
// one the molder promises to write readably, with these known exceptions,
// which are still loaded and molded but not compared:
// - a negative time of less than an hour molds as `-0:30`, and the scanner
//   gives the sign to the hours only, so that text reads back as 0:30; a
//   date whose time of day overflowed to a negative one molds as
//   `1-Jan-2000/-5:00`, which reads back as a date and a word;
// - files, urls, emails, issues and tags are molded with `^` escapes,
//   which the scanner does not read in them, so one holding `^`, a
//   control character or DEL reads back with the escape's bytes;
// - a path writes its elements as bare names, so a get-word or lit-word
//   element (`a/:b`, `a/'b`) reads back as a plain word;
// - an issue made by the construction form (`#[a b]`, `#[FF8000]`) may
//   hold delimiters or six hex digits, and molds as `#a b` or `#FF8000`,
//   which read back as an issue and a word, or as a tuple;
// - a word is written as its bare name, and a name the lit-word or
//   get-word forms let through (`'1.5:` is the set-word `1.5`) may read
//   back as something else (a decimal and a `:`), and the word `$` (or
//   `-$`, `+$`) before a number reads back as money, since money allows
//   white space after `$`;
// - a decimal is molded with 15 significant digits, so one within the
//   last step of that precision below the largest double molds as
//   `1.79769313486232e+308`, which is past it and reads back as infinity;
// - money is molded to the cent, the rest dropped, so an amount between
//   minus one cent and zero molds as `-$0.00`, which reads back as zero;
// - a block or paren whose last element is the word `<` molds as `[... <]`,
//   and `<]` reads back as the start of a tag when a `>` follows anywhere
//   later in the text;
// - saved text that begins with the word `KELVO` and a block is a script
//   with its header (that is how a script file with a header is written),
//   and `load` takes the header off again; a path of one word (`KELVO/`)
//   molds as that word too.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/series.h"
#include "fuzz_support.h"
#include "text/text.h"

using namespace kelvo;

namespace {

bool has_negative_time(const std::string& text) {
    for (size_t at = 0; at + 2 < text.size(); at++) {
        bool token_start = at == 0 || std::strchr(" \t\r\n[](){}\"/", text[at - 1]);
        if (!token_start || text[at] != '-') continue;
        size_t end = at + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) end++;
        if (end > at + 1 && end < text.size() && text[end] == ':') return true;
    }
    return false;
}

bool is_escaped_token(Type type) {
    return type == Type::File || type == Type::Url || type == Type::Email || type == Type::Issue ||
           type == Type::Tag;
}

bool issue_unreadable(const char* bytes, int32_t length) {
    bool hex = length == 6;
    for (int32_t at = 0; at < length; at++) {
        unsigned char c = static_cast<unsigned char>(bytes[at]);
        if (c == 0 || std::strchr(" \t\r\n\"[](){};", c)) return true;
        hex = hex && std::isxdigit(c);
    }
    return hex;
}

bool is_any_word(Type type) {
    return type == Type::Word || type == Type::SetWord || type == Type::GetWord ||
           type == Type::LitWord || type == Type::Refinement;
}

// Whether the word's molded text scans back as one word of the same kind
// and name.
bool word_unreadable(const Value& word) {
    std::string_view text = fuzz::molded(word);
    size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (text.size() > sign && text[sign] == '$') return true;
    Value again = load_text(text.data(), text.size());
    if (again.series->length != 1) return true;
    const Value& read = *series_at(again.series, 0);
    return read.type != word.type || read.word.symbol != word.word.symbol;
}

bool is_path(Type type) {
    return type == Type::Path || type == Type::SetPath || type == Type::GetPath ||
           type == Type::LitPath;
}

// Whether the last element of a block or paren molds with a final `<`,
// which the closing bracket then follows directly: `<]` with a `>`
// anywhere later in the text reads back as the start of a tag.
bool ends_in_less_than(const Value& block) {
    if (block.series->length == 0) return false;
    const Value& last = *series_at(block.series, block.series->length - 1);
    if (!is_any_word(last.type)) return false;
    std::string_view text = fuzz::molded(last);
    return !text.empty() && text.back() == '<';
}

bool outside_promise(const Value& block, int depth = 0) {
    if (depth > 2100) return false;
    for (int32_t i = 0; i < block.series->length; i++) {
        const Value& v = *series_at(block.series, i);
        if (is_any_word(v.type) && word_unreadable(v)) return true;
        if (v.type == Type::Money && v.money < 0 && v.money > -100) return true;
        if (v.type == Type::Decimal && std::isfinite(v.decimal) &&
            !std::isfinite(std::strtod(std::string(fuzz::molded(v)).c_str(), nullptr)))
            return true;
        if (v.type == Type::Issue && v.series &&
            issue_unreadable(series_text(v.series), v.series->length))
            return true;
        if (is_escaped_token(v.type) && v.series) {
            const char* bytes = series_text(v.series);
            for (int32_t at = 0; at < v.series->length; at++) {
                unsigned char c = static_cast<unsigned char>(bytes[at]);
                if (c < 32 || c == 127 || c == '^') return true;
            }
        }
        if (is_path(v.type) && v.series) {
            for (int32_t at = 0; at < v.series->length; at++) {
                Type element = series_at(v.series, at)->type;
                if (element == Type::GetWord || element == Type::LitWord) return true;
            }
        }
        bool nested = v.type == Type::Block || v.type == Type::Paren || is_path(v.type);
        if (nested && v.series && outside_promise(v, depth + 1)) return true;
        if ((v.type == Type::Block || v.type == Type::Paren) && v.series && ends_in_less_than(v))
            return true;
    }
    return false;
}

std::string saved_text(const Value& block) {
    std::string text;
    for (int32_t i = 0; i < block.series->length; i++) {
        if (i) text += ' ';
        text += fuzz::molded(*series_at(block.series, i));
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run_input([&] {
        Value first = load_text(reinterpret_cast<const char*>(data), size);
        std::string text = saved_text(first);
        Value header = none_value();
        std::string again = saved_text(load_text(text.data(), text.size(), &header));
        if (again != text && !has_negative_time(text) && header.type == Type::None &&
            !outside_promise(first))
            fuzz::fuzz_fault("save then load changed the values", text + "\n" + again);
    });
    return 0;
}
