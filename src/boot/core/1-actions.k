    ; ---- 1. action specs ------------------------------------------------------
    [
        add: action [value1 value2]
        subtract: action [value1 value2]
        multiply: action [value1 value2]
        divide: action [value1 value2]
        remainder: action [value1 value2]
        power: action [number exponent]
        and~: action [value1 value2]
        or~: action [value1 value2]
        xor~: action [value1 value2]
        same?: action [value]
        equal?: action [value]
        strict-equal?: action [value]
        not-equal?: action [value]
        strict-not-equal?: action [value]
        greater?: action [value1 value2]
        lesser?: action [value1 value2]
        greater-or-equal?: action [value1 value2]
        lesser-or-equal?: action [value1 value2]
        minimum: action [value1 value2]
        maximum: action [value1 value2]
        negate: action [number]
        complement: action [value]
        absolute: action [value]
        random: action [value /seed /secure /only]
        odd?: action [number]
        even?: action [number]
        negative?: action [number]
        positive?: action [number]
        zero?: action [number]
        head: action [value]
        tail: action [value]
        head?: action [value]
        tail?: action [value]
        next: action [value]
        back: action [value]
        skip: action [value]
        at: action [value]
        index?: action [value]
        length?: action [value]
        pick: action [value]
        first: action [value]
        second: action [value]
        third: action [value]
        fourth: action [value]
        fifth: action [value]
        sixth: action [value]
        seventh: action [value]
        eighth: action [value]
        ninth: action [value]
        tenth: action [value]
        last: action [value]
        path: action [value]
        find: action [value]
        select: action [value]
        make: action [type spec]
        to: action [type spec]
        copy: action [value]
        insert: action [value]
        remove: action [value]
        change: action [value]
        poke: action [value]
        clear: action [value]
        trim: action [value]
        sort: action [value]
        infix "+" add
        infix "-" subtract
        infix "*" multiply
        infix "/" divide
        infix "//" remainder
        infix "**" power
        infix "and" and~
        infix "or" or~
        infix "xor" xor~
        infix "=?" same?
        infix "=" equal?
        infix "==" strict-equal?
        infix "<>" not-equal?
        infix "!=" not-equal?
        infix "!==" strict-not-equal?
        infix ">" greater?
        infix "<" lesser?
        infix ">=" greater-or-equal?
        infix "<=" lesser-or-equal?
    ]
