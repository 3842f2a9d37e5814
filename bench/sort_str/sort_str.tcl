# Fills a list with the decimal texts of pseudo-random integers from a
# linear congruential generator (the same one in every language), sorts the
# texts and prints a few of them.
proc main {} {
    set seed 7
    set texts {}
    for {set i 0} {$i < 200000} {incr i} {
        set seed [expr {($seed * 1103515245 + 12345) % 2147483648}]
        lappend texts $seed
    }
    set texts [lsort -ascii $texts]
    puts "sort_str [lindex $texts 0] [lindex $texts 999]\
        [lindex $texts 99999] [lindex $texts end]"
}
main
