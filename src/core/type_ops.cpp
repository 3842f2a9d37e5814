// The registered type rows and URL schemes (see type_ops.h).
#include "core/type_ops.h"

#include <strings.h>

#include <cstring>

namespace kelvo {

namespace {

// Indexed by `int(Type)`; a null slot means no layer registered a row.
const TypeOps* g_type_rows[k_type_count] = {};

struct SchemeEntry {
    const char* name;
    const SchemeOps* ops;
};
constexpr int k_scheme_max = 32;
SchemeEntry g_schemes[k_scheme_max] = {};
int g_scheme_count = 0;

HostServices g_services;

}  // namespace

void register_type_ops(Type t, const TypeOps* ops) {
    int id = int(t);
    if (id >= 0 && id < k_type_count) g_type_rows[id] = ops;
}

const TypeOps* type_ops(Type t) {
    int id = int(t);
    return id >= 0 && id < k_type_count ? g_type_rows[id] : nullptr;
}

Value decode_content(const uint8_t* bytes, int64_t length) {
    // Rows are tried in type-id order; a row declines by returning a value of any other type, such
    // as none.
    for (int id = 0; id < k_type_count; id++) {
        const TypeOps* ops = g_type_rows[id];
        if (!ops || !ops->decode) continue;
        Value v = ops->decode(bytes, length);
        if (int(v.type) == id) return v;
    }
    return none_value();
}

void register_scheme(const char* name, const SchemeOps* ops) {
    // Registering a name again, in any case, replaces its ops; past 32 schemes a new name is
    // dropped. Only the name pointer is stored, so it must outlive the table.
    for (int i = 0; i < g_scheme_count; i++)
        if (strcasecmp(g_schemes[i].name, name) == 0) {
            g_schemes[i].ops = ops;
            return;
        }
    if (g_scheme_count < k_scheme_max) g_schemes[g_scheme_count++] = {name, ops};
}

const SchemeOps* scheme_ops(const char* name, int64_t length) {
    for (int i = 0; i < g_scheme_count; i++)
        if (int64_t(std::strlen(g_schemes[i].name)) == length &&
            strncasecmp(g_schemes[i].name, name, size_t(length)) == 0)
            return g_schemes[i].ops;
    return nullptr;
}

const SchemeOps* url_scheme_ops(const char* url, int64_t length) {
    const void* colon = std::memchr(url, ':', size_t(length));
    if (!colon || colon == url) return nullptr;
    return scheme_ops(url, static_cast<const char*>(colon) - url);
}

HostServices& host_services() {
    return g_services;
}

}  // namespace kelvo
