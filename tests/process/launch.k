; launch starts this interpreter on a script with an argument vector and no
; shell: a script name full of shell syntax reaches it as one literal argument.
; The child's banner and lines may come before or after this script's own
; lines, depending on which process finishes first.
; unordered-output
dir: %launch-tmp/
make-dir dir
name: {child.k; touch pwned $(touch pwned2) `touch pwned3` "q" 'r' &}
write append copy dir name {
    ; the arguments after the program's own name, each ended by "|"
    args: copy ""
    seen: false
    foreach char as-string read/binary %/proc/self/cmdline [
        either char = #"^^@" [either seen [append args "|"] [seen: true]] [if seen [append args char]]
    ]
    print args
    print [exists? %pwned exists? %pwned2 exists? %pwned3]
    foreach file read %launch-tmp/ [delete append copy %launch-tmp/ file]
    delete %launch-tmp/
}
print none? launch/install append copy dir name
; expect: true
; the intermediate process is already reaped: no child of ours is left
print mold read %/proc/thread-self/children
; expect: ""
; expect: KELVO 2 clone -- 2.7.8.3.1 (dara12-2026-11-10)
; expect: -i|-s|launch-tmp/child.k; touch pwned $(touch pwned2) `touch pwned3` "q" 'r' &|
; expect: false false false
