; A server without PASV and MLSD is reached through EPSV and listed with LIST.
; fixture: net/ftp_server.py old-style
anon: func [path] [to-url rejoin ["ftp://127.0.0.1:" get-env "FTP_PORT" path]]
print mold read anon "/hello.txt"
; expect: "hello ftp"
print mold sort read anon "/docs/"
; expect: [%my dir/ %readme.txt]
