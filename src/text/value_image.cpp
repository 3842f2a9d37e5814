// The image format, all numbers as unsigned LEB128 varints:
//
//   "KVI1"
//   symbol count, then each symbol: length, spelling
//   series count, then each series: kind, loaded flag, length, contents
//   the root cell
//
// A series of values holds its cells; a text or byte series its bytes. A
// series comes after every series its cells refer to, so reading never
// meets an id it has not made yet (which also rules out cycles). A cell is
// its type byte; a 0, or a 1 and the header's other seven bytes (extra,
// flags, index); then a symbol id for words, a series id for series types,
// and the 24 payload bytes for the types that hold no pointers.
#include "text/value_image.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "core/gc.h"
#include "core/raise.h"
#include "core/series.h"
#include "core/symbol.h"

namespace kelvo {

namespace {

constexpr char k_magic[4] = {'K', 'V', 'I', '1'};
constexpr size_t k_header_bytes = 8;
constexpr size_t k_payload_bytes = sizeof(Value) - k_header_bytes;

bool holds_no_pointer(Type t) {
    switch (t) {
        case Type::None:
        case Type::Unset:
        case Type::Logic:
        case Type::Integer:
        case Type::Decimal:
        case Type::Char:
        case Type::Tuple:
        case Type::Pair:
        case Type::Datatype:
        case Type::Time:
        case Type::Date:
        case Type::Money: return true;
        default: return false;
    }
}

// The kind of series each series type keeps its contents in; a cell whose
// series is of another kind (a string cell over cells) would be read wrongly
// everywhere.
SeriesKind series_kind_of(Type t) {
    if (is_value_series_type(t)) return SeriesKind::Values;
    return is_text_type(t) ? SeriesKind::Text : SeriesKind::Bytes;
}

void put_varint(std::string& out, uint64_t n) {
    while (n >= 0x80) {
        out.push_back(char(uint8_t(n) | 0x80));
        n >>= 7;
    }
    out.push_back(char(n));
}

// Reads a varint that ends before `end`; false when it does not.
bool read_varint(const uint8_t*& at, const uint8_t* end, uint64_t& n) {
    n = 0;
    for (int shift = 0; shift < 64 && at < end; shift += 7) {
        uint8_t b = *at++;
        n |= uint64_t(b & 0x7f) << shift;
        if (!(b & 0x80)) return true;
    }
    return false;
}

// True when the payload bytes from `from` on are all zero: what a word or a
// series cell leaves unused, which the image does not keep.
bool zero_from(const Value& v, size_t from) {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&v);
    for (size_t i = from; i < sizeof(Value); i++)
        if (bytes[i]) return false;
    return true;
}

class Encoder {
   public:
    bool encode(const Value& root, std::string& out) {
        std::string cell;
        if (!put_cell(root, cell)) return false;
        out.append(k_magic, sizeof k_magic);
        put_varint(out, m_symbols.size());
        for (const Symbol* s : m_symbols) {
            put_varint(out, uint64_t(s->length));
            out.append(s->name, size_t(s->length));
        }
        put_varint(out, m_series_count);
        out += m_series;
        out += cell;
        return true;
    }

   private:
    uint64_t symbol_id(Symbol* s) {
        auto [it, added] = m_symbol_ids.try_emplace(s, m_symbols.size());
        if (added) m_symbols.push_back(s);
        return it->second;
    }

    // Writes the series (after the ones it refers to) unless written
    // already; false when something in it cannot be kept.
    bool series_id(Series* s, uint64_t& id) {
        if (auto it = m_series_ids.find(s); it != m_series_ids.end()) {
            id = it->second;
            return true;
        }
        if (!s || s->lines || s->length < 0) return false;
        std::string record;
        put_varint(record, uint64_t(s->kind));
        put_varint(record, uint64_t(s->loaded));
        put_varint(record, uint64_t(s->length));
        if (s->kind == SeriesKind::Values) {
            for (int32_t i = 0; i < s->length; i++)
                if (!put_cell(series_values(s)[i], record)) return false;
        } else if (s->kind == SeriesKind::Text || s->kind == SeriesKind::Bytes) {
            record.append(reinterpret_cast<const char*>(series_bytes(s)), size_t(s->length));
        } else {
            return false;
        }
        id = m_series_count++;
        m_series_ids.emplace(s, id);
        m_series += record;
        return true;
    }

    bool put_cell(const Value& v, std::string& out) {
        std::string cell(1, char(v.type));
        const char* header = reinterpret_cast<const char*>(&v);
        bool plain_header =
            std::all_of(header + 1, header + k_header_bytes, [](char c) { return c == 0; });
        cell.push_back(plain_header ? 0 : 1);
        if (!plain_header) cell.append(header + 1, k_header_bytes - 1);
        if (is_word_type(v.type)) {
            if (!v.word.symbol || v.word.binding || !zero_from(v, k_header_bytes + 16))
                return false;
            put_varint(cell, symbol_id(v.word.symbol));
        } else if (has_series(v.type)) {
            uint64_t id = 0;
            if (!zero_from(v, k_header_bytes + 8) || !v.series ||
                v.series->kind != series_kind_of(v.type) || !series_id(v.series, id))
                return false;
            put_varint(cell, id);
        } else if (holds_no_pointer(v.type)) {
            cell.append(header + k_header_bytes, k_payload_bytes);
        } else {
            return false;
        }
        out += cell;
        return true;
    }

    std::unordered_map<Symbol*, uint64_t> m_symbol_ids;
    std::vector<Symbol*> m_symbols;
    std::unordered_map<Series*, uint64_t> m_series_ids;
    uint64_t m_series_count = 0;
    std::string m_series;
};

class Decoder {
   public:
    Decoder(const uint8_t* data, size_t size) : m_at(data), m_end(data + size) {}

    Value decode() {
        if (size_t(m_end - m_at) < sizeof k_magic || std::memcmp(m_at, k_magic, sizeof k_magic))
            bad();
        m_at += sizeof k_magic;
        uint64_t symbols = count();
        m_symbols.reserve(symbols);
        for (uint64_t i = 0; i < symbols; i++) {
            uint64_t length = count();
            const char* name = reinterpret_cast<const char*>(take(length));
            m_symbols.push_back(intern(std::string_view(name, length)));
        }
        // Collector memory, so that the series made so far stay reachable
        // while the later ones are allocated.
        m_series_count = count();
        m_series = gc_array<Series*>(size_t(m_series_count));
        for (m_series_made = 0; m_series_made < m_series_count; m_series_made++)
            m_series[m_series_made] = read_series();
        Value root;
        read_cell(root);
        if (m_at != m_end) bad();
        return root;
    }

   private:
    [[noreturn]] static void bad() { raise_error("invalid", "boot image"); }

    uint64_t varint() {
        // Most numbers of an image (ids, short lengths) take one byte.
        if (m_at < m_end && *m_at < 0x80) return *m_at++;
        uint64_t n = 0;
        if (!read_varint(m_at, m_end, n)) bad();
        return n;
    }
    // A count of things that each take at least one byte of what is left.
    uint64_t count() {
        uint64_t n = varint();
        if (n > uint64_t(m_end - m_at)) bad();
        return n;
    }
    const uint8_t* take(uint64_t bytes) {
        if (bytes > uint64_t(m_end - m_at)) bad();
        const uint8_t* at = m_at;
        m_at += bytes;
        return at;
    }

    // The series of an image are made in chunks of collector memory taken a
    // few at a time: an image holds thousands of small series, and one
    // allocation each was a tenth of a start. A chunk lives as long as any
    // series in it (the collector follows pointers into an allocation).
    Series* new_series(SeriesKind kind, int32_t length) {
        size_t bytes = series_placed_bytes(kind, length);
        if (bytes > k_chunk_bytes / 4) return series_new(kind, length);
        if (bytes > m_chunk_left) {
            m_chunk = static_cast<uint8_t*>(gc_alloc(k_chunk_bytes));
            m_chunk_left = k_chunk_bytes;
        }
        Series* s = series_place(m_chunk, kind, length);
        m_chunk += bytes;
        m_chunk_left -= bytes;
        return s;
    }

    Series* read_series() {
        uint64_t kind = varint();
        uint64_t loaded = varint();
        uint64_t length = count();
        if (length > uint64_t(INT32_MAX - 1) || loaded > 1) bad();
        if (kind == uint64_t(SeriesKind::Values)) {
            Series* s = new_series(SeriesKind::Values, int32_t(length));
            Value* cells = series_values(s);
            for (uint64_t i = 0; i < length; i++) read_cell(cells[i]);
            s->length = int32_t(length);
            s->loaded = int32_t(loaded);
            return s;
        }
        if (kind != uint64_t(SeriesKind::Text) && kind != uint64_t(SeriesKind::Bytes)) bad();
        Series* s = new_series(SeriesKind(kind), int32_t(length));
        series_append_bytes(s, take(length), int64_t(length));
        s->loaded = int32_t(loaded);
        return s;
    }

    void read_cell(Value& v) {
        std::memset(&v, 0, sizeof v);
        uint8_t* bytes = reinterpret_cast<uint8_t*>(&v);
        const uint8_t* head = take(2);
        uint8_t type = head[0];
        uint8_t header = head[1];
        if (type >= k_type_count || header > 1) bad();
        bytes[0] = type;
        if (header) std::memcpy(bytes + 1, take(k_header_bytes - 1), k_header_bytes - 1);
        Type t = Type(type);
        if (is_word_type(t)) {
            uint64_t id = varint();
            if (id >= m_symbols.size()) bad();
            v.word.symbol = m_symbols[id];
        } else if (has_series(t)) {
            uint64_t id = varint();
            if (id >= m_series_made || m_series[id]->kind != series_kind_of(t)) bad();
            v.series = m_series[id];
        } else if (holds_no_pointer(t)) {
            std::memcpy(bytes + k_header_bytes, take(k_payload_bytes), k_payload_bytes);
        } else {
            bad();
        }
    }

    const uint8_t* m_at;
    const uint8_t* m_end;
    std::vector<Symbol*> m_symbols;
    Series** m_series = nullptr;
    uint64_t m_series_count = 0, m_series_made = 0;
    static constexpr size_t k_chunk_bytes = 2032;
    uint8_t* m_chunk = nullptr;
    size_t m_chunk_left = 0;
};

}  // namespace

std::string image_directory(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out;
    put_varint(out, entries.size());
    for (const auto& [name, image] : entries) {
        put_varint(out, name.size());
        out += name;
        put_varint(out, image.size());
        out += image;
    }
    return out;
}

const uint8_t* find_in_image_directory(const uint8_t* data, size_t size, const char* name,
                                       size_t& image_size) {
    const uint8_t* at = data;
    const uint8_t* end = data + size;
    size_t wanted = std::strlen(name);
    uint64_t count = 0;
    if (!read_varint(at, end, count)) return nullptr;
    for (; count > 0; count--) {
        uint64_t length = 0, bytes = 0;
        if (!read_varint(at, end, length) || length > uint64_t(end - at)) return nullptr;
        bool match = length == wanted && std::memcmp(at, name, wanted) == 0;
        at += length;
        if (!read_varint(at, end, bytes) || bytes > uint64_t(end - at)) return nullptr;
        if (match) {
            image_size = size_t(bytes);
            return at;
        }
        at += bytes;
    }
    return nullptr;
}

bool encode_value_image(const Value& v, std::string& out) {
    return Encoder().encode(v, out);
}

Value decode_value_image(const uint8_t* data, size_t size) {
    return Decoder(data, size).decode();
}

}  // namespace kelvo
