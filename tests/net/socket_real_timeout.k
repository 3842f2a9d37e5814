; The socket time-out at its real length (12 s): a POP server that never
; greets gives none once it has been silent that long.
; fixture: net/hostile_peers.py
print mold read to-url rejoin ["pop://u:p@127.0.0.1:" get-env "SILENT_PORT"]
; expect: none
