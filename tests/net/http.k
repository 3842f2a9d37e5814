; read of http: and https: URLs against a local server with a throwaway CA.
; fixture: net/http_server.py tls
web: func [path] [to-url rejoin ["http://127.0.0.1:" get-env "HTTP_PORT" path]]
secure: func [path] [to-url rejoin ["https://127.0.0.1:" get-env "HTTPS_PORT" path]]

; bodies come back exactly as sent, whatever the status
print mold read web "/plain"
; expect: "hello web"
print mold read web "/missing"
; expect: "no such page"
print mold read web "/redirect/5"
; expect: "hello web"
print mold read web "/chunked"
; expect: "first second third"
print mold read web "/agent"
; expect: "KELVO2-clone/1.0"

; an empty body is none, not ""
print mold read web "/empty"
; expect: none

; a 5 MB body arrives whole
big: read web "/big"
print [length? big copy/part big 16]
; expect: 5125000 0123456789abcdef

; /binary and /lines shape the body; CR LF line ends stay in the plain string
print mold read/binary web "/plain"
; expect: #{68656C6C6F20776562}
print mold read/lines web "/crlf"
; expect: ["one" "two"]
print mold read web "/crlf"
; expect: "one^M^/two^M^/"

; HTTPS with the test CA; a redirect from HTTPS to plain HTTP is followed
print mold read secure "/plain"
; expect: "hello web"
print mold read secure "/to-http"
; expect: "hello web"
; the certificate names the host as well as the address
print mold read to-url rejoin ["https://localhost:" get-env "HTTPS_PORT" "/agent"]
; expect: "KELVO2-clone/1.0"

; a certificate from an unknown CA, or for another host name, is refused
print mold read to-url rejoin ["https://127.0.0.1:" get-env "HTTPS_UNKNOWN_CA_PORT" "/plain"]
; expect: none

; a redirect loop ends (none) instead of holding the caller
print mold read web "/loop"
; expect: none
