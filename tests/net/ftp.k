; read, write and dir? on ftp: URLs against a local server.
; fixture: net/ftp_server.py
anon: func [path] [to-url rejoin ["ftp://127.0.0.1:" get-env "FTP_PORT" path]]
user: func [path] [to-url rejoin ["ftp://kel:s3cret@127.0.0.1:" get-env "FTP_PORT" path]]
on-disk: func [path] [to-file rejoin [get-env "FTP_ROOT" path]]

; files, as text, binary and lines (anonymous login)
print mold read anon "/hello.txt"
; expect: "hello ftp"
print mold read/binary anon "/data.bin"
; expect: #{000102FF}
print mold read/lines anon "/lines.txt"
; expect: ["a" "b"]

; listings: directories end in "/", names keep their spaces
print mold sort read anon "/"
; expect: [%data.bin %docs/ %hello.txt %incoming/ %lines.txt]
print mold sort read user "/docs/"
; expect: [%my dir/ %readme.txt]
; a directory named without the trailing "/" is listed too
print mold sort read anon "/docs"
; expect: [%my dir/ %readme.txt]
; a missing file
print mold read anon "/no-such-file"
; expect: none

; writing needs a user with the right to; the bytes land on the server's disk
print url? write user "/incoming/new.txt" "written over ftp"
; expect: true
print mold read on-disk "/incoming/new.txt"
; expect: "written over ftp"
write/append user "/incoming/new.txt" #{0A6D6F7265}
print mold read on-disk "/incoming/new.txt"
; expect: "written over ftp^/more"
print mold write anon "/incoming/refused.txt" "x"
; expect: none
print exists? on-disk "/incoming/refused.txt"
; expect: false

; dir?: the root without connecting, directories and files by asking
print [dir? anon "/" dir? anon "/docs" dir? anon "/docs/my%20dir" dir? anon "/hello.txt"]
; expect: true true true false

; exists?: files and directories on the server exist, missing paths do not
found: copy []
foreach path ["/hello.txt" "/docs/" "/docs/my%20dir" "/no-such-file" "/docs/no-such-dir/"] [
    append found exists? anon path
]
print mold found
; expect: [true true true false false]

; a NUL byte in the path would cut it short: refused before connecting, so
; nothing is written and nothing is found
print mold write user "/incoming/cut.txt^@/../hello.txt" "x"
; expect: none
print exists? on-disk "/incoming/cut.txt"
; expect: false
print mold reduce [read anon "/hello.txt^@x" exists? anon "/hello.txt^@x" dir? anon "/docs/^@x"]
; expect: [none false false]
