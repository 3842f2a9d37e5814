    ; ---- 3. core function library ----------------------------------------------
    [
        KELVO: system
        q: :quit
        min: :minimum
        max: :maximum
        abs: :absolute
        on: yes: true
        off: no: false
        null: #"^@"
        backspace: bs: #"^H"
        newpage: #"^L"
        slash: #"/"
        backslash: #"\"
        escape: #"^["
        cr: #"^M"
        lf: #"^/"
        zero: 0
        view?: false
        charset: func [chars] [make bitset! chars]
    ]
