; Directory listings, the small file-system natives, and the base directory
; that relative names resolve against.
dir: %directories-tmp/
make-dir/deep (append copy dir %sub/deeper/)
write (append copy dir %a.txt) "alpha"
write (append copy dir %b.txt) "bb"

; a listing holds names only, directories marked with a trailing /
print mold sort read dir
; expect: [%a.txt %b.txt %sub/]
print mold read (append copy dir %sub/)
; expect: [%deeper/]
print mold read (append copy dir %sub/deeper/)
; expect: []

; a directory named without its trailing / cannot be read as a file
e: disarm try [read %directories-tmp]
print [e/type e/id]
; expect: access cannot-open
print e/arg1 = to-string clean-path %directories-tmp
; expect: true

; exists?, size?, dir? on a file, a directory and nothing
foreach target [%directories-tmp/a.txt %directories-tmp/sub %directories-tmp/sub/ %directories-tmp/none] [
    print [exists? target integer? size? target dir? target]
]
; expect: true true false
; expect: true true true
; expect: true true true
; expect: false false false
print size? (append copy dir %a.txt)
; expect: 5

; make-dir on an existing directory changes nothing and gives the path
print mold make-dir (append copy dir %sub)
; expect: %directories-tmp/sub
print exists? (append copy dir %sub/deeper/)
; expect: true

; rename resolves both names; a missing source is ignored
rename (append copy dir %a.txt) (append copy dir %c.txt)
print mold sort read dir
; expect: [%b.txt %c.txt %sub/]
print mold rename (append copy dir %missing) (append copy dir %other)
; expect: %directories-tmp/missing

; relative names follow system/script/path, never the working directory
system/script/path: dir
print mold read %c.txt
; expect: "alpha"
print mold sort read %.
; expect: [%b.txt %c.txt %sub/]
write %new.txt "made through the base directory"
system/script/path: %./
print exists? (append copy dir %new.txt)
; expect: true

; delete removes files and empty directories; failures are ignored
foreach name [%new.txt %b.txt %c.txt %sub/deeper/ %sub/ %missing.txt] [delete (append copy dir name)]
delete dir
print exists? dir
; expect: false
