// The type-test natives: `integer?`, `series?`, `any-word?` and the rest.
//
// Each takes one evaluated value and answers a logic! from its type id alone
// (`op?` also looks at the callable's op flag). The typeset-like tests
// (`any-string?`, `series?` ...) name fixed groups of ids; `hash?` and
// `list?` are block tests because hashes and lists are blocks here.
// `event?` is always false and `bound?` always true.
#include "natives/native.h"

namespace kelvo {

namespace {

// Exact comparison of type ids. No id stands for a group here, so the group tests below either
// join ids with || or call the is_*_type helpers.
bool is_type(const Value& v, Type t) {
    return v.type == t;
}

// Expands to a handler with the common native signature. The argument count is unnamed and never
// read, and args[0] is read unconditionally. `test` is an expression over the local `v`; it is
// evaluated once and wrapped by logic_value. A test that needs no argument still mentions v
// through a void cast, as the last two uses do, so the local is never left unused.
#define KELVO_TYPE_TEST(handler, test)              \
    void handler(Value& result, Value* args, int) { \
        const Value& v = args[0];                   \
        result = logic_value(test);                 \
    }

// number? joins Integer and Decimal, so 1 and 1.5 both give true while a Money value gives false.
// function? accepts both Function and Native while native? accepts only Native, so a native
// answers true to both. op? checks that callable is non-null before reading is_op, so a Native
// value without a callable gives false.
KELVO_TYPE_TEST(native_none_q, is_type(v, Type::None))
KELVO_TYPE_TEST(native_unset_q, is_type(v, Type::Unset))
KELVO_TYPE_TEST(native_logic_q, is_type(v, Type::Logic))
KELVO_TYPE_TEST(native_integer_q, is_type(v, Type::Integer))
KELVO_TYPE_TEST(native_decimal_q, is_type(v, Type::Decimal))
KELVO_TYPE_TEST(native_number_q, is_type(v, Type::Integer) || is_type(v, Type::Decimal))
KELVO_TYPE_TEST(native_char_q, is_type(v, Type::Char))
KELVO_TYPE_TEST(native_tuple_q, is_type(v, Type::Tuple))
KELVO_TYPE_TEST(native_pair_q, is_type(v, Type::Pair))
KELVO_TYPE_TEST(native_string_q, is_type(v, Type::String))
KELVO_TYPE_TEST(native_binary_q, is_type(v, Type::Binary))
KELVO_TYPE_TEST(native_block_q, is_type(v, Type::Block))
KELVO_TYPE_TEST(native_word_q, is_type(v, Type::Word))
KELVO_TYPE_TEST(native_set_word_q, is_type(v, Type::SetWord))
KELVO_TYPE_TEST(native_get_word_q, is_type(v, Type::GetWord))
KELVO_TYPE_TEST(native_lit_word_q, is_type(v, Type::LitWord))
KELVO_TYPE_TEST(native_refinement_q, is_type(v, Type::Refinement))
KELVO_TYPE_TEST(native_any_word_q, is_word_type(v.type))
KELVO_TYPE_TEST(native_path_q, is_type(v, Type::Path))
KELVO_TYPE_TEST(native_set_path_q, is_type(v, Type::SetPath))
KELVO_TYPE_TEST(native_get_path_q, is_type(v, Type::GetPath))
KELVO_TYPE_TEST(native_lit_path_q, is_type(v, Type::LitPath))
KELVO_TYPE_TEST(native_any_path_q, is_path_type(v.type))
KELVO_TYPE_TEST(native_file_q, is_type(v, Type::File))
KELVO_TYPE_TEST(native_url_q, is_type(v, Type::Url))
KELVO_TYPE_TEST(native_email_q, is_type(v, Type::Email))
KELVO_TYPE_TEST(native_issue_q, is_type(v, Type::Issue))
KELVO_TYPE_TEST(native_tag_q, is_type(v, Type::Tag))
KELVO_TYPE_TEST(native_any_string_q, is_text_type(v.type))
KELVO_TYPE_TEST(native_any_block_q, is_block_type(v.type))
KELVO_TYPE_TEST(native_series_q, is_series_type(v.type))
KELVO_TYPE_TEST(native_object_q, is_type(v, Type::Object))
KELVO_TYPE_TEST(native_function_q, is_type(v, Type::Function) || is_type(v, Type::Native))
KELVO_TYPE_TEST(native_native_q, is_type(v, Type::Native))
KELVO_TYPE_TEST(native_op_q, is_type(v, Type::Native) && v.callable && v.callable->is_op)
KELVO_TYPE_TEST(native_any_function_q, is_function_type(v.type))
KELVO_TYPE_TEST(native_datatype_q, is_type(v, Type::Datatype))
KELVO_TYPE_TEST(native_error_q, is_type(v, Type::Error))
KELVO_TYPE_TEST(native_time_q, is_type(v, Type::Time))
KELVO_TYPE_TEST(native_date_q, is_type(v, Type::Date))
KELVO_TYPE_TEST(native_money_q, is_type(v, Type::Money))
KELVO_TYPE_TEST(native_image_q, is_type(v, Type::Image))
KELVO_TYPE_TEST(native_vector_q, is_type(v, Type::Vector))
KELVO_TYPE_TEST(native_bitset_q, is_type(v, Type::Bitset))
KELVO_TYPE_TEST(native_event_q, ((void)v, false))
KELVO_TYPE_TEST(native_bound_q, ((void)v, true))

#undef KELVO_TYPE_TEST

const NativeEntry k_rows[] = {
    {"integer?", "value", native_integer_q},
    {"decimal?", "value", native_decimal_q},
    {"number?", "value", native_number_q},
    {"string?", "value", native_string_q},
    {"block?", "value", native_block_q},
    {"word?", "value", native_word_q},
    {"object?", "value", native_object_q},
    {"function?", "value", native_function_q},
    {"none?", "value", native_none_q},
    {"logic?", "value", native_logic_q},
    {"char?", "value", native_char_q},
    {"pair?", "value", native_pair_q},
    {"tuple?", "value", native_tuple_q},
    {"binary?", "value", native_binary_q},
    {"file?", "value", native_file_q},
    {"error?", "value", native_error_q},
    {"datatype?", "value", native_datatype_q},
    {"native?", "value", native_native_q},
    {"op?", "value", native_op_q},
    {"any-string?", "value", native_any_string_q},
    {"any-block?", "value", native_any_block_q},
    {"any-function?", "value", native_any_function_q},
    {"series?", "value", native_series_q},
    {"image?", "value", native_image_q},
    {"set-word?", "value", native_set_word_q},
    {"get-word?", "value", native_get_word_q},
    {"lit-word?", "value", native_lit_word_q},
    {"refinement?", "value", native_refinement_q},
    {"url?", "value", native_url_q},
    {"email?", "value", native_email_q},
    {"path?", "value", native_path_q},
    {"set-path?", "value", native_set_path_q},
    {"get-path?", "value", native_get_path_q},
    {"lit-path?", "value", native_lit_path_q},
    {"issue?", "value", native_issue_q},
    {"tag?", "value", native_tag_q},
    {"time?", "value", native_time_q},
    {"date?", "value", native_date_q},
    {"money?", "value", native_money_q},
    {"vector?", "value", native_vector_q},
    {"bitset?", "value", native_bitset_q},
    {"unset?", "value", native_unset_q},
    {"hash?", "value", native_block_q},
    {"list?", "value", native_block_q},
    {"symbol?", "value", native_word_q},
    {"any-word?", "value", native_any_word_q},
    {"any-path?", "value", native_any_path_q},
    {"event?", "value", native_event_q},
    {"bound?", "word", native_bound_q},
};

}  // namespace

// Registers every row under the group name types. One handler may serve several names: hash? and
// list? run the block? handler, and symbol? runs word?. A Block value therefore answers true to
// block?, hash? and list? alike. bound? declares its argument as word, not value as the others do,
// yet its handler never reads it.
KELVO_NATIVE_GROUP(types, k_rows)

}  // namespace kelvo
