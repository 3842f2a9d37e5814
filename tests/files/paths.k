; Path-text natives: each case is an expression and its molded result.
foreach code [
    [split-path %a/b/c.txt]
    [split-path %c.txt]
    [split-path %a/b/]
    [split-path next %xa/b]
    [split-path "s/t"]
    [split-path 5]
    [dirize %a]
    [dirize %a/]
    [dirize ""]
    [dirize http://host/x]
    [dirize 5]
    [suffix? %a.tar.gz]
    [suffix? %a.b/c]
    [suffix? %noext]
    [suffix? "x.TXT"]
    [suffix? 5]
    [clean-path %/a/./b/../d]
    [clean-path %/xy/../z/]
    [clean-path %/../..]
    [clean-path %//a//b/]
    [clean-path 5]
    [to-local-file %/x/y]
    [to-kelvo-file "c:\x\y"]
    [to-kelvo-file 5]
][
    print [mold code "->" mold do code]
]
; expect: [split-path %a/b/c.txt] -> [%a/b/ %c.txt]
; expect: [split-path %c.txt] -> [%./ %c.txt]
; expect: [split-path %a/b/] -> [%a/b/ %]
; expect: [split-path next %xa/b] -> [%a/ %b]
; expect: [split-path "s/t"] -> [%s/ %t]
; expect: [split-path 5] -> []
; expect: [dirize %a] -> %a/
; expect: [dirize %a/] -> %a/
; expect: [dirize ""] -> "/"
; expect: [dirize http://host/x] -> http://host/x/
; expect: [dirize 5] -> 5
; expect: [suffix? %a.tar.gz] -> %.gz
; expect: [suffix? %a.b/c] -> none
; expect: [suffix? %noext] -> none
; expect: [suffix? "x.TXT"] -> %.TXT
; expect: [suffix? 5] -> none
; expect: [clean-path %/a/./b/../d] -> %/a/d
; expect: [clean-path %/xy/../z/] -> %/z
; expect: [clean-path %/../..] -> %/
; expect: [clean-path %//a//b/] -> %/a/b
; expect: [clean-path 5] -> 5
; expect: [to-local-file %/x/y] -> "/x/y"
; expect: [to-kelvo-file "c:\x\y"] -> %c:/x/y
; expect: [to-kelvo-file 5] -> 5

; a relative path is cleaned against the working directory
print (clean-path %docs/../notes) = append clean-path %. %/notes
; expect: true

; the host path of a file value shows in the "cannot-open" of a missing file:
; relative names go after the base directory, absolute ones pass unchanged
system/script/path: %/no-such-base/
foreach name [%missing.r %sub/missing.r %/abs/missing.r %. % ] [
    e: disarm try [load name]
    print e/arg1
]
; expect: /no-such-base/missing.r
; expect: /no-such-base/sub/missing.r
; expect: /abs/missing.r
; expect: /no-such-base/
; expect: /no-such-base/
; a base that is not a file! falls back to the working directory's "./"
system/script/path: 5
e: disarm try [load %missing.r]
print e/arg1
; expect: ./missing.r
system/script/path: %./
