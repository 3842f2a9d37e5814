; Reading and writing whole files, in a scratch directory removed at the end.
dir: %read-write-tmp/
make-dir dir
f: (append copy dir %f.txt)

; write gives back its destination; the bytes go out exactly as given
print mold write f "abc"
; expect: %read-write-tmp/f.txt
print mold read f
; expect: "abc"
print size? f
; expect: 3
write/append f "def"
print mold read f
; expect: "abcdef"

; /part reads a prefix; a size past the end, or a negative one, reads all
print mold read/part f 3
; expect: "abc"
print mold read/part f 100
; expect: "abcdef"
print mold read/part f -1
; expect: "abcdef"
print mold read/binary f
; expect: #{616263646566}
print mold read/binary/part f 2
; expect: #{6162}

; write/part cuts strings and binaries; binaries and strings start at their position
write/part f "abcdef" 2
print mold read f
; expect: "ab"
write f next #{010203}
print mold read/binary f
; expect: #{0203}
write f next "xyz"
print mold read f
; expect: "yz"

; other values are molded; /lines forms each element on a line of its own
write f [1 "x"]
print mold read f
; expect: {[1 "x"]}
write/lines f [1 "x" [a b]]
print mold read/binary f
; expect: #{310A780A6120620A}
write/lines f next [1 "x"]
print mold read f
; expect: "x^/"
write/lines f 42
print mold read/binary f
; expect: #{34320A}

; lines end at LF, a CR before it is dropped, an empty last piece is no line
foreach bytes [#{610D0A62} #{610A0A62} #{0D0A} #{610A} #{}] [
    write f bytes
    print mold read/lines f
]
; expect: ["a" "b"]
; expect: ["a" "" "b"]
; expect: [""]
; expect: ["a"]
; expect: []

; the file holds NUL bytes and high bytes unchanged
write f #{00FF0D0A00}
print mold read/binary f
; expect: #{00FF0D0A00}
print length? read f
; expect: 5

; failures are none, never errors
print none? read (append copy dir %missing.txt)
; expect: true
print none? write (append copy dir %no-such-dir/x.txt) "data"
; expect: true
print none? write %/dev/full "data that cannot fit"
; expect: true
print none? write dir "a directory is not a file"
; expect: true
; only ftp: urls can be written; plain web urls give none without a request
print none? write http://127.0.0.1:9/x.txt "data"
; expect: true
print dir? http://127.0.0.1:9/
; expect: false
long: to-file head insert/dup copy "" "a" 5000
print none? read long
; expect: true
print none? write long "x"
; expect: true
print exists? long
; expect: false

; a name the host cannot take whole (a zero byte inside, or longer than the
; host allows) names no file: nothing is read, written or removed through a
; shortened name that would reach another file (the long name below, cut at
; 4095 bytes, would be the kept file's)
kept: append copy dir %keep.txt
write kept "kept"
foreach name reduce [
    join kept "^@"
    join kept "^@.bak"
    join head insert/dup copy "" "./" 2035 join kept ".bak"
] [
    name: to-file name
    print [mold write name "lost" mold read name exists? name mold size? name]
    delete name
    save name "lost"
]
; expect: none none false none
; expect: none none false none
; expect: none none false none
print read kept
; expect: kept
e: disarm try [do to-file join kept "^@"]
print e/id
; expect: cannot-open
delete kept

; the process's own output, named as a file, keeps its order and its text
print "printed before"
print mold write %/dev/stdout "written^/"
print mold write/lines %/dev/stdout ["line one" "line two"]
; expect: printed before
; expect: written
; expect: %/dev/stdout
; expect: line one
; expect: line two
; expect: %/dev/stdout

; special files without a size are read to their end
s: read %/proc/self/status
print [size? %/proc/self/status found? find/match s "Name:" found? find s "nonvoluntary_ctxt_switches:"]
; expect: 0 true true

delete f
delete dir
print exists? dir
; expect: false
