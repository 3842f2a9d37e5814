; A block loaded from a file remembers that file's lines: an error in it
; names the file, not the script that ran it. (The file's "#!" line counts.)
; expect: loaded
; expect-stderr: ** Script error: divide-by-zero  
; expect-stderr: ** Where: ./../fixtures/where-loaded.k:5 in check
; expect-status: 1
code: load %../fixtures/where-loaded.k
print "loaded"
do code
