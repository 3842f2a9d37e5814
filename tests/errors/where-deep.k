; An error that reaches the top level stops the script with status 1; after
; the error line comes the line of the script it happened on, with the
; innermost function that was running.
; expect: start
; expect: total 6
; expect-stderr: ** Script error: divide-by-zero  
; expect-stderr: ** Where: where-deep.k:35 in scale
; expect-status: 1

numbers: [1 2 3]

sum: func [block /local total] [
    total: 0
    foreach n block [total: total + n]
    total
]

; errors caught on the way do not change where the last one happened
attempt [1 / 0]

print "start"

report: func [block] [
    print ["total" sum block]
    print ["average" average block]
]

average: func [block /local count] [
    count: length? block
    scale block count
]

scale: func [block count] [
    divisor: count - length? block
    (sum block) / divisor
]

summary: func [block] [report block]

summary numbers
print "not reached"
