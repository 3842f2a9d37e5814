; launch/as-is splits its text into arguments at white space (still without a
; shell); /quit ends this script at once after the child has started.
write %launch-as-is.tmp {
    ; the arguments after the program's own name, each ended by "|"
    args: copy ""
    seen: false
    foreach char as-string read/binary %/proc/self/cmdline [
        either char = #"^^@" [either seen [append args "|"] [seen: true]] [if seen [append args char]]
    ]
    print args
    delete %launch-as-is.tmp
}
print "before"
launch/as-is/quit "  launch-as-is.tmp   one^-two $(x) "
print "not reached"
; expect: before
; expect: KELVO 2 clone -- 2.7.8.3.1 (dara12-2026-11-10)
; expect: -s|launch-as-is.tmp|one|two|$(x)|
