; Every client against a silent peer, a garbage peer, a peer sending an
; endless line and one whose multi-line reply never ends: each call ends with its failure result within the (test)
; time-out, and memory stays bounded.
; fixture: net/hostile_peers.py
; env: K2_NET_TIMEOUT_MS=1000
; limit-as-mb: 1500
foreach kind ["SILENT_PORT" "GARBAGE_PORT" "ENDLESS_PORT" "CONTINUED_PORT"] [
    address: rejoin ["127.0.0.1:" get-env kind]
    at-peer: func [scheme path] [to-url rejoin [scheme "://" address path]]
    mail: open compose [scheme: 'esmtp host: "127.0.0.1" port-id: (to-integer get-env kind)]
    mail-error: disarm try [insert mail [a@example.org b@example.org "x"]]
    print [
        kind
        mold read at-peer "http" "/"
        mold read at-peer "ftp" "/file.txt"
        mold read at-peer "ftp" "/"
        mold write at-peer "ftp" "/file.txt" "data"
        dir? at-peer "ftp" "/dir"
        mold read to-url rejoin ["pop://u:p@" address]
        mold read to-url rejoin ["imap://u:p@" address]
        mail-error/id
    ]
]
; expect: SILENT_PORT none none none none false none none cannot-open
; expect: GARBAGE_PORT none none none none false none none cannot-open
; expect: ENDLESS_PORT none none none none false none none cannot-open
; expect: CONTINUED_PORT none none none none false none none cannot-open

; the TLS schemes against the same peers: the handshake fails or times out
foreach kind ["SILENT_PORT" "GARBAGE_PORT" "ENDLESS_PORT" "CONTINUED_PORT"] [
    address: rejoin ["u:p@127.0.0.1:" get-env kind]
    mail: open compose [scheme: 'smtps host: "127.0.0.1" port-id: (to-integer get-env kind)]
    mail-error: disarm try [insert mail [a@example.org b@example.org "x"]]
    print [
        kind
        mold read to-url rejoin ["ftps://" address "/file.txt"]
        mold read to-url rejoin ["pops://" address]
        mold read to-url rejoin ["imaps://" address]
        mail-error/id
    ]
]
; expect: SILENT_PORT none none none cannot-open
; expect: GARBAGE_PORT none none none cannot-open
; expect: ENDLESS_PORT none none none cannot-open
; expect: CONTINUED_PORT none none none cannot-open

; peers that stall in the middle of a dialogue: a data connection that never
; sends, a POP message that stops after a line (kept: a broken connection
; ends the message with what was read), an IMAP literal that never arrives
stall: func [kind scheme path] [
    to-url rejoin [scheme "://u:p@127.0.0.1:" get-env kind path]
]
print mold read stall "FTP_STALL_PORT" "ftp" "/file.txt"
; expect: none
print mold write stall "FTP_STALL_PORT" "ftp" "/file.txt" "data"
; expect: none
print mold read stall "POP_STALL_PORT" "pop" ""
; expect: ["line one"]
print mold read stall "IMAP_STALL_PORT" "imap" ""
; expect: []
