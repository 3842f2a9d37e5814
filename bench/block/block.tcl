# Fills a list with lappend, reads it back by index with lindex, then walks
# it with foreach.
proc main {} {
    set n 500000
    set b {}
    for {set i 1} {$i <= $n} {incr i} {
        lappend b [expr {$i * 31 % 1000}]
    }
    set picked 0
    for {set i 0} {$i < $n} {incr i} {
        set picked [expr {$picked + [lindex $b $i]}]
    }
    set walked 0
    foreach x $b {
        set walked [expr {$walked + $x}]
    }
    puts "block [llength $b] $picked $walked"
}
main
