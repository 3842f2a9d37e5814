KELVO [
    Title: "Calculator"
    Purpose: "A four-function calculator: click the keys; each = also prints the result."
]

acc: none       ; the value before the pending operation
op: none        ; the pending operation: a word, or none
entry: ""       ; the number being typed
fresh: true     ; the next digit starts a new number

show-display: func [value] [
    display/text: form value
    show display
]

digit: func [key [string!]] [
    if fresh [entry: copy "" fresh: false]
    if all [key = "." find entry "."] [exit]
    append entry key
    show-display entry
]

; Applies the pending operation to the accumulator and the entry.
compute: func [/local b] [
    b: any [attempt [load entry] 0]
    acc: either all [op acc] [
        switch op [
            add [acc + b]
            subtract [acc - b]
            multiply [acc * b]
            divide [either zero? b [none] [acc / b]]
        ]
    ] [b]
]

operate: func [next-op [word!]] [
    compute
    op: next-op
    fresh: true
    entry: form any [acc "0"]
    show-display either acc [acc] ["Error"]
]

equals: does [
    compute
    op: none
    fresh: true
    either acc [
        show-display acc
        print ["=" acc]
        entry: form acc
    ] [
        show-display "Error"
        print "= Error"
        entry: copy "0"
    ]
]

clear-all: does [acc: op: none entry: copy "0" fresh: true show-display "0"]

view layout [
    backcolor 220.220.220
    space 4x4
    display: info 212x30 "0" right
    across
    button 50x40 "7" [digit "7"] button 50x40 "8" [digit "8"] button 50x40 "9" [digit "9"] button 50x40 "/" [operate 'divide] return
    button 50x40 "4" [digit "4"] button 50x40 "5" [digit "5"] button 50x40 "6" [digit "6"] button 50x40 "*" [operate 'multiply] return
    button 50x40 "1" [digit "1"] button 50x40 "2" [digit "2"] button 50x40 "3" [digit "3"] button 50x40 "-" [operate 'subtract] return
    button 50x40 "0" [digit "0"] button 50x40 "C" [clear-all] button 50x40 "=" [equals] button 50x40 "+" [operate 'add]
]
