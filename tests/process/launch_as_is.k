; launch/as-is splits its text into arguments at white space (still without a
; shell); /quit ends this script at once after the child has started.
write %launch-as-is-tmp.k {
    args: next find read/binary %/proc/self/cmdline #{00}
    print replace/all to-string args #"^@" #"|"
    delete %launch-as-is-tmp.k
}
print "before"
launch/as-is/quit "  launch-as-is-tmp.k   one^-two $(x) "
print "not reached"
; expect: before
; expect: KELVO 2 clone -- 2.7.8.3.1 (dara12-2026-11-10)
; expect: -s|launch-as-is-tmp.k|one|two|$(x)|
