; read, write, exists? and dir? on ftps: URLs (implicit TLS, data
; connections protected) against a local server whose certificate comes from
; a throwaway CA; servers with an unknown CA, another host name, or that
; will not protect the data are refused as unreachable ones are.
; fixture: net/ftp_server.py tls
; env: K2_NET_TIMEOUT_MS=3000
secure: func [name path] [to-url rejoin ["ftps://kel:s3cret@127.0.0.1:" get-env name path]]
on-disk: func [path] [to-file rejoin [get-env "FTP_ROOT" path]]

; reading: files as text, binary and lines, listings, missing files
print mold read secure "FTPS_PORT" "/hello.txt"
; expect: "hello ftp"
print mold read/binary secure "FTPS_PORT" "/data.bin"
; expect: #{000102FF}
print mold read/lines to-url rejoin ["ftps://localhost:" get-env "FTPS_PORT" "/lines.txt"]
; expect: ["a" "b"]
print mold sort read secure "FTPS_PORT" "/docs/"
; expect: [%my dir/ %readme.txt]
print mold read secure "FTPS_PORT" "/no-such-file"
; expect: none

; writing, and what exists? and dir? find
print url? write secure "FTPS_PORT" "/incoming/tls.txt" "written over ftps"
; expect: true
write/append secure "FTPS_PORT" "/incoming/tls.txt" "!"
print mold read on-disk "/incoming/tls.txt"
; expect: "written over ftps!"
print [exists? secure "FTPS_PORT" "/incoming/tls.txt" dir? secure "FTPS_PORT" "/docs"]
; expect: true true

; a file of many TLS records each way
big: head insert/dup copy #{} #{00FF7F} 100000
write secure "FTPS_PORT" "/incoming/big.bin" big
back: read/binary secure "FTPS_PORT" "/incoming/big.bin"
print [length? read/binary on-disk "/incoming/big.bin" (equal? big back)]
; expect: 300000 true

; refused: nothing is read, written or found
foreach name ["FTPS_UNKNOWN_CA_PORT" "FTPS_WRONG_NAME_PORT" "FTPS_CLEAR_DATA_PORT"] [
    print [
        name mold read secure name "/hello.txt" mold write secure name "/incoming/no.txt" "x"
        exists? secure name "/hello.txt"
    ]
]
; expect: FTPS_UNKNOWN_CA_PORT none none false
; expect: FTPS_WRONG_NAME_PORT none none false
; expect: FTPS_CLEAR_DATA_PORT none none false
print exists? on-disk "/incoming/no.txt"
; expect: false
