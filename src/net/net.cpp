// The network layer's descriptor and registration: the URL scheme rows, the
// port service, the native groups (port and net), and the values the
// clients hand back.
#include "net/net.h"

#include <cstring>

#include "core/gc.h"
#include "core/series.h"
#include "core/type_ops.h"
#include "natives/native.h"

namespace kelvo {

extern const NativeGroup port_natives;

namespace {

// Text results of web reads: a string!, or with /binary a binary!, or with
// /lines a block of lines. A failed read is none in every form.
Value shaped_body(Value body, bool binary, bool lines) {
    if (body.type != Type::String) return body;
    std::string text(series_text(body.series), size_t(body.series->length));
    if (binary) return net_text_value(text, Type::Binary);
    return lines ? net_split_lines(text) : body;
}

Value read_http(const char* url, bool binary, bool lines) {
    return shaped_body(http_get(url), binary, lines);
}

Value read_http_custom(const char* url, const Value& params, bool binary, bool lines) {
    return shaped_body(http_read_custom(url, params), binary, lines);
}

bool http_exists(const char* url) {
    HttpRequest request;
    request.url = url;
    request.head_only = true;
    HttpResponse response = http_request(request);
    return response.ok && response.status >= 200 && response.status < 400;
}

// The text after "dns://".
const char* dns_name(const char* url) {
    const char* marker = std::strstr(url, "://");
    return marker ? marker + 3 : url;
}

Value read_dns(const char* url, bool, bool) {
    return dns_lookup(dns_name(url));
}

bool dns_exists(const char* url) {
    return dns_lookup(dns_name(url)).type == Type::String;
}

Value read_pop(const char* url, bool, bool) {
    return pop_mailbox(url);
}

Value read_imap(const char* url, bool, bool) {
    return imap_mailbox(url);
}

const SchemeOps k_http_ops = {read_http, nullptr, http_exists, nullptr, read_http_custom};
const SchemeOps k_dns_ops = {read_dns, nullptr, dns_exists, nullptr};
const SchemeOps k_ftp_ops = {ftp_get, ftp_put, ftp_exists, ftp_directory};
const SchemeOps k_pop_ops = {read_pop, nullptr, nullptr, nullptr};
const SchemeOps k_imap_ops = {read_imap, nullptr, nullptr, nullptr};

}  // namespace

Value net_text_value(const std::string& bytes, Type type) {
    if (int64_t(bytes.size()) > k_net_body_max) return none_value();
    auto* data = static_cast<uint8_t*>(gc_try_alloc_bytes(bytes.size() + 1));
    if (!data) return none_value();
    std::memcpy(data, bytes.data(), bytes.size());
    data[bytes.size()] = 0;
    Series* s = gc_new<Series>();
    s->kind = type == Type::Binary ? SeriesKind::Bytes : SeriesKind::Text;
    s->length = int32_t(bytes.size());
    s->capacity = int32_t(bytes.empty() ? 1 : bytes.size());
    s->data = data;
    return series_value(type, s);
}

Value net_split_lines(const std::string& text) {
    Value block = make_block(16);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            series_append_value(block.series,
                                make_string(text.data() + start, text.size() - start));
            break;
        }
        size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
        series_append_value(block.series, make_string(text.data() + start, stop - start));
        start = end + 1;
    }
    return block;
}

namespace {

// The net group has no natives of its own: the layer is reached through the
// scheme rows and the port natives.
const NativeEntry k_rows[] = {
    {"", "", nullptr},
};

// The layer's init: its URL schemes and the insert into its ports.
void register_net_layer() {
    register_scheme("http", &k_http_ops);
    register_scheme("https", &k_http_ops);
    register_scheme("dns", &k_dns_ops);
    register_scheme("ftp", &k_ftp_ops);
    register_scheme("ftps", &k_ftp_ops);
    register_scheme("pop", &k_pop_ops);
    register_scheme("pops", &k_pop_ops);
    register_scheme("imap", &k_imap_ops);
    register_scheme("imaps", &k_imap_ops);
    host_services().port_insert = port_insert;
}

}  // namespace

KELVO_NATIVE_GROUP(net, k_rows)

KELVO_LAYER(net, register_net_layer, &port_natives, &net_natives)

}  // namespace kelvo
