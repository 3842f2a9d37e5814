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

; exists?: a page that answers 2xx or 3xx exists; a 404, a port where nothing
; listens and a certificate from an unknown CA do not
foreach [page expected] reduce [
    web "/plain" true
    web "/redirect/2" true
    secure "/plain" true
    web "/missing" false
    http://127.0.0.1:1/ false
    to-url rejoin ["https://127.0.0.1:" get-env "HTTPS_UNKNOWN_CA_PORT" "/plain"] false
] [
    if expected <> exists? page [print ["exists? wrong for" page]]
]
print "exists? checked"
; expect: exists? checked

; read/custom: POST data with extra headers, a GET with headers only, both
; over HTTPS too; the body is shaped by /binary and /lines as for read
print read/custom web "/echo" [post "a=1&b=2" header [X-Key: "k1" X-Other: 7]]
; expect: POST X-Key=k1;X-Other=7; a=1&b=2
print read/custom web "/echo" [header [X-Key: "k2"]]
; expect: GET X-Key=k2; 
print read/custom secure "/echo" [post "over tls"]
; expect: POST  over tls
print mold read/custom/binary web "/plain" []
; expect: #{68656C6C6F20776562}
print mold read/custom/lines web "/crlf" [post "x"]
; expect: ["one" "two"]
; a POST follows redirects as a read does
print mold read/custom web "/redirect/1" [post "x"]
; expect: "hello web"
; a header value with a line break sends nothing at all
foreach bad ["k^M^/X-Injected: 1" "k^/" "k^M"] [
    print mold read/custom web "/echo" reduce ['header reduce [to-set-word "X-Key" bad]]
]
; expect: none
; expect: none
; expect: none
