; A PASV reply naming another machine (192.0.2.7) is not followed: the data
; connection goes to the server the client logged in to.
; fixture: net/ftp_server.py foreign-pasv
print mold read to-url rejoin ["ftp://127.0.0.1:" get-env "FTP_PORT" "/hello.txt"]
; expect: "hello ftp"
