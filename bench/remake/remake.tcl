# A small function made from the same spec and body on every pass, then called.
# The work sits in a proc so that its variables are compiled locals.
proc main {} {
    set total 0
    for {set i 1} {$i <= 200000} {incr i} {
        proc f {x} {return [expr {$x + 1}]}
        set total [expr {$total + [f $i]}]
    }
    puts "remake $total"
}
main
