; Every client against a silent peer, a garbage peer and a peer sending an
; endless line: each call ends with its failure result within the (test)
; time-out, and memory stays bounded.
; fixture: net/hostile_peers.py
; env: K2_NET_TIMEOUT_MS=1000
; limit-as-mb: 1500
foreach kind ["SILENT_PORT" "GARBAGE_PORT" "ENDLESS_PORT"] [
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
