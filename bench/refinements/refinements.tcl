# One proc called plain and with each combination of its two optional
# arguments (an empty default means absent).
proc adjust {x {scale ""} {offset ""}} {
    if {$scale ne ""} { set x [expr {$x * $scale}] }
    if {$offset ne ""} { set x [expr {$x + $offset}] }
    return $x
}

proc main {} {
    set total 0
    for {set i 1} {$i <= 200000} {incr i} {
        set total [expr {$total + [adjust $i] + [adjust $i 2] \
            + [adjust $i "" 1] + [adjust $i 3 -1]}]
    }
    puts "refinements $total"
}
main
