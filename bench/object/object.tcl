# Reads and writes the fields of one record, kept as a Tcl array (the
# language's named-field aggregate).
proc main {} {
    array set counter {count 0 total 0 step 3 limit 1000}
    for {set i 1} {$i <= 1000000} {incr i} {
        set counter(count) [expr {$counter(count) + 1}]
        set counter(total) [expr {$counter(total) + $counter(step)}]
        if {$counter(total) > $counter(limit)} {
            set counter(total) [expr {$counter(total) - $counter(limit)}]
        }
    }
    puts "object $counter(count) $counter(total)"
}
main
