; The receive time-out at its real length (15 s): a server that stalls in
; the middle of a body gives none once it has been silent that long.
; fixture: net/http_server.py
print mold read to-url rejoin ["http://127.0.0.1:" get-env "HTTP_PORT" "/stall"]
; expect: none
