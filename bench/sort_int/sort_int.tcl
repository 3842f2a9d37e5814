# Fills a list with pseudo-random integers from a linear congruential
# generator (the same one in every language), sorts it and prints a few of
# its elements.
proc main {} {
    set seed 42
    set numbers {}
    for {set i 0} {$i < 200000} {incr i} {
        set seed [expr {($seed * 1103515245 + 12345) % 2147483648}]
        lappend numbers $seed
    }
    set numbers [lsort -integer $numbers]
    puts "sort_int [lindex $numbers 0] [lindex $numbers 999]\
        [lindex $numbers 99999] [lindex $numbers end]"
}
main
