# A counted loop doing integer multiply, remainder, add and subtract.
# The work sits in a proc so that its variables are compiled locals.
proc main {} {
    set total 0
    for {set i 1} {$i <= 3000000} {incr i} {
        set x [expr {$i * 7 % 13}]
        set total [expr {$total + $x - 3}]
    }
    puts "loop $total"
}
main
