KELVO [title: "Object field reads and writes"]

; Reads and writes the fields of one object through paths.
counter: make object! [count: 0 total: 0 step: 3 limit: 1000]
repeat i 1000000 [
    counter/count: counter/count + 1
    counter/total: counter/total + counter/step
    if counter/total > counter/limit [counter/total: counter/total - counter/limit]
]
print ["object" counter/count counter/total]
