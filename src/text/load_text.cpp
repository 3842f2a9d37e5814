// Script text to blocks.
//
// Script text is bytes with no character-set conversion and no line-ending
// translation, ending at its first zero byte. A script may start with a
// header: the word KELVO (any letter case) followed by a block. The loader
// takes the header off and never evaluates it.
#include <cstring>

#include "core/series.h"
#include "core/symbol.h"
#include "text/text.h"

namespace kelvo {

namespace {

// The header word is recognised by its folded symbol.
bool is_header_word(const Value& v) {
    static Symbol* const kelvo_word = intern("kelvo");
    return v.type == Type::Word && same_name(v.word.symbol, kelvo_word);
}

}  // namespace

Value load_text(const char* text, size_t length, Value* header, const char* source,
                int32_t first_line) {
    const void* zero = std::memchr(text, 0, length);
    if (zero) length = size_t(static_cast<const char*>(zero) - text);
    Value block = scan_text(text, length, source, first_line);
    Series* s = block.series;
    s->loaded = 1;
    block.index = 0;
    Value* values = series_values(s);
    bool has_header = s->length >= 2 && is_header_word(values[0]) && values[1].type == Type::Block;
    if (header) *header = has_header ? values[1] : none_value();
    if (has_header) series_remove(s, 0, 2);
    return block;
}

}  // namespace kelvo
