# Appends one character at a time to a growing string, then checks it by
# counting one of the characters.
proc main {} {
    set letters "abcdefghijklmnopqrstuvwxyz"
    set s ""
    for {set i 1} {$i <= 1000000} {incr i} {
        append s [string index $letters [expr {$i * 7 % 26}]]
    }
    set count 0
    foreach c [split $s ""] {
        if {$c eq "q"} { incr count }
    }
    puts "strbuild [string length $s] $count [string range $s 500000 500007]"
}
main
