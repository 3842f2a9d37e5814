; Failures of the HTTP reader end as none, never as an error.
; fixture: net/http_server.py
; env: K2_NET_TIMEOUT_MS=1000
web: func [path] [to-url rejoin ["http://127.0.0.1:" get-env "HTTP_PORT" path]]

; a port where nothing listens, a name that does not resolve, a scheme
; that is not spoken over HTTP
print mold read http://127.0.0.1:1/
; expect: none
print mold read http://no-such-host.invalid/
; expect: none
print mold read gopher://127.0.0.1/
; expect: none

; CR, LF and NUL in a URL are refused before anything is sent (a NUL would
; otherwise cut the URL to "/plain", a page that exists); exists? and
; read/custom refuse them too
foreach bad ["/plain^M^/X-Injected: 1" "/pl^/ain" "/plain^@/../x"] [
    print mold reduce [read web bad  exists? web bad  read/custom web bad [post "x"]]
]
; expect: [none false none]
; expect: [none false none]
; expect: [none false none]

; a server that stops sending in the middle of the body
print mold read web "/stall"
; expect: none
