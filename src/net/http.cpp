// The HTTP and HTTPS client behind `read` of web URLs, built on libcurl.
//
// A request follows redirects (also from HTTPS to plain HTTP), identifies
// itself as "KELVO2-clone/1.0", gives up when connecting takes longer than
// the HTTP time-out or when no byte arrives for that long, and returns the
// body exactly as received whatever the status. Only http and https are
// spoken, also after a redirect, so a server cannot send the client to a
// file: or another scheme. Redirect chains are cut at `k_redirect_max`
// hops: a server that redirects to itself would otherwise hold the caller
// forever.
//
// HTTPS checks the server's certificate and host name against the system's
// CA store; CURL_CA_BUNDLE or SSL_CERT_FILE (and SSL_CERT_DIR) name another
// store, as they do for the curl tool, for users behind their own CA.
#include <curl/curl.h>
#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "core/series.h"
#include "core/symbol.h"
#include "net/net.h"
#include "net/socket.h"
#include "text/text.h"

namespace kelvo {

namespace {

constexpr long k_redirect_max = 50;

struct Collector {
    std::string* body;
    bool overflow = false;
};

size_t collect_body(char* data, size_t size, size_t count, void* user) {
    auto* collector = static_cast<Collector*>(user);
    size_t bytes = size * count;
    if (int64_t(collector->body->size() + bytes) > k_net_body_max) {
        collector->overflow = true;
        return 0;
    }
    try {
        collector->body->append(data, bytes);
    } catch (const std::bad_alloc&) {
        collector->overflow = true;
        return 0;
    }
    return bytes;
}

void ensure_curl_initialised() {
    static bool initialised = false;
    if (initialised) return;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    initialised = true;
}

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// URL text as curl takes it: bytes that may not stand in a URL (spaces,
// bytes above 127) are escaped. Control bytes are refused: they could only
// end a request line early or add header lines.
bool request_url(const std::string& url, std::string& out) {
    static const char hex[] = "0123456789ABCDEF";
    out.clear();
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) return false;
        if (c == ' ' || c >= 0x80) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out.size() <= 2048;
}

}  // namespace

HttpResponse http_request(const HttpRequest& request) {
    HttpResponse response;
    std::string url;
    if (!request_url(request.url, url)) return response;
    for (const std::string& header : request.headers)
        if (!text_is_command_safe(header)) return response;
    ensure_curl_initialised();
    CURL* curl = curl_easy_init();
    if (!curl) return response;
    Collector collector{&response.body};
    long timeout_ms = net_http_timeout_ms();
    long stall_seconds = (timeout_ms + 999) / 1000;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "KELVO2-clone/1.0");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, k_redirect_max);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stall_seconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const char* bundle = environment("CURL_CA_BUNDLE");
    if (!bundle) bundle = environment("SSL_CERT_FILE");
    if (bundle) curl_easy_setopt(curl, CURLOPT_CAINFO, bundle);
    if (const char* directory = environment("SSL_CERT_DIR"))
        curl_easy_setopt(curl, CURLOPT_CAPATH, directory);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &collector);
    if (request.head_only) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (request.post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    }
    struct curl_slist* headers = nullptr;
    for (const std::string& header : request.headers)
        headers = curl_slist_append(headers, header.c_str());
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK && !collector.overflow) {
        response.ok = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        response.body.clear();
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

namespace {

bool word_named(const Value& v, const char* name) {
    return (v.type == Type::Word || v.type == Type::LitWord) &&
           strcasecmp(v.word.symbol->name, name) == 0;
}

// The bytes a value sends: a string's or binary's from its position, else
// its formed text.
std::string formed(const Value& v) {
    if (is_text_type(v.type) || v.type == Type::Binary)
        return std::string(reinterpret_cast<const char*>(series_bytes(v.series)) + clamped_index(v),
                           size_t(remaining_length(v)));
    return form_text(v);
}

// "Name: value" lines from a block of set-words and values.
void add_headers(const Value& block, std::vector<std::string>& headers) {
    if (block.type != Type::Block) return;
    Series* s = block.series;
    for (int32_t i = clamped_index(block); i + 1 < s->length; i += 2) {
        const Value& name = series_values(s)[i];
        if (name.type != Type::SetWord && name.type != Type::Word) continue;
        headers.push_back(std::string(name.word.symbol->name) + ": " +
                          formed(series_values(s)[i + 1]));
    }
}

}  // namespace

Value http_read_custom(const char* url, const Value& params) {
    HttpRequest request;
    request.url = url;
    if (params.type == Type::Block) {
        Series* s = params.series;
        for (int32_t i = clamped_index(params); i + 1 < s->length; i++) {
            const Value& key = series_values(s)[i];
            const Value& value = series_values(s)[i + 1];
            if (word_named(key, "post")) {
                request.post = true;
                request.body = formed(value);
                i++;
            } else if (word_named(key, "header")) {
                add_headers(value, request.headers);
                i++;
            }
        }
    }
    HttpResponse response = http_request(request);
    if (!response.ok || response.body.empty()) return none_value();
    return net_text_value(response.body);
}

Value http_get(const char* url) {
    HttpRequest request;
    request.url = url;
    HttpResponse response = http_request(request);
    if (!response.ok || response.body.empty()) return none_value();
    return net_text_value(response.body);
}

}  // namespace kelvo
