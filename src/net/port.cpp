// Ports: `open`, `close`, `insert` on a port and `port?`; `wait` on a port is the
// window layer's, which pumps events while a sound plays.
//
// A port is an ordinary object! whose fields hold its settings and its host
// state; `__port` true marks it. Two kinds do real work:
// - the mail port (`__smtp` true) sends each inserted [from recipients
//   message] block over one SMTP connection, opened on the first insert and
//   kept in `__sock` (-1 when there is none) until `close` or a failed send;
//   a port whose `scheme` is smtps speaks TLS from the first byte (port 465
//   unless set; defaults from system/schemes/smtps instead of esmtp), and a
//   server that fails verification is one that cannot be reached;
// - the sound port plays an inserted WAV image or sound object
//   asynchronously; a later insert replaces the sound, `close` stops it.
// Every other spec opens a plain port object that nothing backs.
//
// `__sock` is a field a script can change, so the number in it is only used
// when it names a connection this layer opened: a script cannot make `close`
// or `insert` talk to a file descriptor that is not a mail connection.
#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"
#include "natives/native.h"
#include "net/net.h"
#include "net/socket.h"

namespace kelvo {

namespace {

constexpr int k_recipient_max = 128;

void add_field(Scope* scope, const char* name, const Value& v) {
    scope_append(scope, intern(name), v);
}

Value* field(const Value& object, const char* name) {
    if (object.type != Type::Object) return nullptr;
    return scope_find(object.object, intern(name));
}

Value field_or_none(const Value& object, const char* name) {
    Value* found = field(object, name);
    return found ? *found : none_value();
}

// `system/a/b/...` walked field by field from the global scope; none when
// any link is missing.
Value system_setting(std::initializer_list<const char*> names) {
    Value* system = scope_find(g_root_scope, intern("system"));
    if (!system) return none_value();
    Value current = *system;
    for (const char* name : names) {
        Value* next = field(current, name);
        if (!next) return none_value();
        current = *next;
    }
    return current;
}

bool is_true_field(const Value& object, const char* name) {
    Value* found = field(object, name);
    return found && found->type == Type::Logic && found->logic;
}

// The text of a port setting: any string type from its position, a word's
// spelling, else empty.
std::string setting_text(const Value& v) {
    if (is_text_type(v.type)) return path_text(v);
    if (v.type == Type::Word || v.type == Type::LitWord) return v.word.symbol->name;
    return "";
}

Value text_or_none_value(const Value& v) {
    std::string text = setting_text(v);
    return text.empty() ? none_value() : make_string(text.data(), text.size());
}

bool spelled(const Value& v, const char* name) {
    return (v.type == Type::Word || v.type == Type::LitWord) &&
           strcasecmp(v.word.symbol->name, name) == 0;
}

// The value after the first set-word `name` in the block, or null.
const Value* spec_value(const Value& spec, const char* name) {
    Series* s = spec.series;
    for (int32_t i = clamped_index(spec); i + 1 < s->length; i++) {
        const Value& key = series_values(s)[i];
        if (key.type == Type::SetWord && strcasecmp(key.word.symbol->name, name) == 0)
            return &series_values(s)[i + 1];
    }
    return nullptr;
}

Value present(const Value* v) {
    return v && !is_none(*v) ? *v : none_value();
}

// A mail port's scheme field names TLS.
bool secure_mail(const Value& scheme) {
    return spelled(scheme, "smtps");
}

int default_mail_port(const Value& scheme) {
    return secure_mail(scheme) ? 465 : 25;
}

Value make_mail_port(const Value& spec, const Value& scheme) {
    const char* defaults = secure_mail(scheme) ? "smtps" : "esmtp";
    Value host = present(spec_value(spec, "host"));
    if (is_none(host)) host = system_setting({"schemes", "default", "host"});
    if (is_none(host)) host = system_setting({"network", "smtp"});
    const Value* port_id = spec_value(spec, "port-id");
    Value port = port_id && port_id->type == Type::Integer ? *port_id : none_value();
    if (is_none(port)) {
        Value configured = system_setting({"schemes", defaults, "port-id"});
        port = configured.type == Type::Integer ? configured
                                                : integer_value(default_mail_port(scheme));
    }
    Value user = present(spec_value(spec, "user"));
    if (is_none(user)) user = system_setting({"schemes", defaults, "user"});
    Value pass = present(spec_value(spec, "pass"));
    if (is_none(pass)) pass = system_setting({"schemes", defaults, "pass"});
    Scope* scope = scope_new(g_root_scope, 12);
    add_field(scope, "scheme", make_word(Type::Word, scheme.word.symbol->name));
    add_field(scope, "host", text_or_none_value(host));
    add_field(scope, "port-id", port);
    add_field(scope, "user", text_or_none_value(user));
    add_field(scope, "pass", text_or_none_value(pass));
    add_field(scope, "data", none_value());
    add_field(scope, "state", none_value());
    add_field(scope, "__port", logic_value(true));
    add_field(scope, "__smtp", logic_value(true));
    add_field(scope, "__sock", integer_value(-1));
    return object_value(scope);
}

Value make_sound_port(const Value& url) {
    Scope* scope = scope_new(g_root_scope, 16);
    add_field(scope, "scheme", make_word(Type::Word, "sound"));
    for (const char* name : {"host", "port-id", "user", "pass", "target", "path"})
        add_field(scope, name, none_value());
    add_field(scope, "url", url);
    for (const char* name : {"data", "state", "size", "status"})
        add_field(scope, name, none_value());
    add_field(scope, "__port", logic_value(true));
    add_field(scope, "locals", none_value());
    return object_value(scope);
}

Value make_plain_port() {
    Scope* scope = scope_new(g_root_scope, 4);
    for (const char* name : {"feel", "spec", "state", "data"}) add_field(scope, name, none_value());
    return object_value(scope);
}

void native_open(Value& result, Value* args, int) {
    const Value& spec = args[0];
    if (spec.type == Type::Url && strncasecmp(value_text(spec).c_str(), "sound://", 8) == 0) {
        result = make_sound_port(spec);
        return;
    }
    if (spec.type == Type::Block) {
        const Value* scheme = spec_value(spec, "scheme");
        if (scheme &&
            (spelled(*scheme, "smtp") || spelled(*scheme, "esmtp") || spelled(*scheme, "smtps"))) {
            result = make_mail_port(spec, *scheme);
            return;
        }
    }
    result = make_plain_port();
}

// The mail connection a port holds, or -1 (also when `__sock` names a
// socket this layer did not open for mail).
int mail_socket(const Value& port) {
    Value sock = field_or_none(port, "__sock");
    if (sock.type != Type::Integer || sock.integer < 0 || sock.integer > INT32_MAX) return -1;
    return net_socket_open(int(sock.integer)) ? int(sock.integer) : -1;
}

void set_field(const Value& object, const char* name, const Value& v) {
    scope_set(object.object, intern(name), v);
}

void drop_mail_connection(const Value& port) {
    int socket = mail_socket(port);
    if (socket >= 0) smtp_quit(socket);
    set_field(port, "__sock", integer_value(-1));
}

Value insert_mail(const Value& port, const Value& message) {
    if (message.type != Type::Block || remaining_length(message) < 3)
        raise_error("invalid-arg", "smtp message");
    std::string host = setting_text(field_or_none(port, "host"));
    Value scheme = field_or_none(port, "scheme");
    Value port_id = field_or_none(port, "port-id");
    int number = port_id.type == Type::Integer && port_id.integer > 0 && port_id.integer <= 65535
                     ? int(port_id.integer)
                     : (port_id.type == Type::Integer ? 0 : default_mail_port(scheme));
    int socket = mail_socket(port);
    if (socket < 0) {
        socket = smtp_connect(host, number, setting_text(field_or_none(port, "user")),
                              setting_text(field_or_none(port, "pass")), secure_mail(scheme));
        if (socket < 0) raise_error("cannot-open", host.c_str());
        set_field(port, "__sock", integer_value(socket));
    }
    const Value* items = series_values(message.series) + clamped_index(message);
    std::vector<std::string> recipients;
    const Value& to = items[1];
    if (to.type == Type::Block) {
        Series* s = to.series;
        for (int32_t i = clamped_index(to); i < s->length; i++) {
            const Value& v = series_values(s)[i];
            if (v.type != Type::File && v.type != Type::Url && v.type != Type::Email &&
                v.type != Type::String)
                continue;
            if (int(recipients.size()) == k_recipient_max) break;
            recipients.push_back(path_text(v));
        }
    } else if (to.type == Type::Email || to.type == Type::String) {
        recipients.push_back(path_text(to));
    }
    if (!smtp_send(socket, setting_text(items[0]), recipients, setting_text(items[2]))) {
        drop_mail_connection(port);
        raise_error("cannot-open", host.c_str());
    }
    return message;
}

int integer_field(const Value& object, const char* name, int fallback) {
    Value v = field_or_none(object, name);
    return v.type == Type::Integer ? int(v.integer) : fallback;
}

Value insert_sound(const Value& port, const Value& value) {
    Value sound = value;
    if (value.type == Type::Binary) {
        const uint8_t* bytes = series_bytes(value.series) + clamped_index(value);
        sound = read_wav_sound(bytes, remaining_length(value));
        if (sound.type != Type::Object) return none_value();
    }
    if (sound.type != Type::Object) return port;
    int rate = integer_field(sound, "rate", 0);
    int channels = integer_field(sound, "channels", 1);
    int bits = integer_field(sound, "bits", 16);
    Value data = field_or_none(sound, "data");
    int64_t length = data.type == Type::Binary ? remaining_length(data) : 0;
    int64_t byte_rate = int64_t(channels) * rate * (bits / 8);
    int64_t ms = byte_rate > 0 && length > 0 ? length * 1000 / byte_rate : 0;
    set_field(port, "data", data);
    set_field(port, "state", integer_value(ms));
    if (length > 0)
        sound_play(series_bytes(data.series) + clamped_index(data), length, rate, channels, bits);
    return port;
}

void native_close(Value& result, Value* args, int) {
    const Value& port = args[0];
    result = none_value();
    if (port.type != Type::Object) return;
    if (is_true_field(port, "__smtp")) {
        drop_mail_connection(port);
    } else if (is_true_field(port, "__port")) {
        sound_stop();
        set_field(port, "state", none_value());
    }
}

void native_port_q(Value& result, Value* args, int) {
    result = logic_value(args[0].type == Type::Object && is_true_field(args[0], "__port"));
}

// clang-format off
const NativeEntry k_rows[] = {
    {"open", "spec /binary /string /direct /seek /new /read /write /no-wait /lines /with end-of-line /allow access /mode args /custom params /skip length", native_open},
    {"close", "port", native_close},
    {"port?", "value", native_port_q},
};
// clang-format on

}  // namespace

Value port_insert(const Value& port, const Value& value) {
    if (is_true_field(port, "__smtp")) return insert_mail(port, value);
    if (is_true_field(port, "__port")) return insert_sound(port, value);
    return port;
}

KELVO_NATIVE_GROUP(port, k_rows)

}  // namespace kelvo
