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
        same?: action [value1 value2]
        equal?: action [value1 value2]
        strict-equal?: action [value1 value2]
        not-equal?: action [value1 value2]
        strict-not-equal?: action [value1 value2]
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
        head: action [series]
        tail: action [series]
        head?: action [series]
        tail?: action [series]
        next: action [series]
        back: action [series]
        skip: action [series offset]
        at: action [series index]
        index?: action [series /xy]
        length?: action [series]
        pick: action [series index]
        first: action [series]
        second: action [series]
        third: action [series]
        fourth: action [series]
        fifth: action [series]
        sixth: action [series]
        seventh: action [series]
        eighth: action [series]
        ninth: action [series]
        tenth: action [series]
        last: action [series]
        path: action [value selector]
        find: action [series value /part range /only /case /any /with wild /skip size /match /tail /last /reverse]
        select: action [series value /part range /only /case /any /with wild /skip size]
        make: action [type spec]
        to: action [type spec]
        copy: action [value /part range /deep]
        insert: action [series value /part range /only /dup count]
        remove: action [series /part range]
        change: action [series value /part range /only /dup count]
        poke: action [value index data]
        clear: action [series]
        trim: action [series /head /tail /auto /lines /all /with str]
        sort: action [series /case /skip size /compare comparator /part length /all /reverse]
        infix "+" 'add
        infix "-" 'subtract
        infix "*" 'multiply
        infix "/" 'divide
        infix "//" 'remainder
        infix "**" 'power
        infix "and" 'and~
        infix "or" 'or~
        infix "xor" 'xor~
        infix "=?" 'same?
        infix "=" 'equal?
        infix "==" 'strict-equal?
        infix "<>" 'not-equal?
        infix "!=" 'not-equal?
        infix "!==" 'strict-not-equal?
        infix ">" 'greater?
        infix "<" 'lesser?
        infix ">=" 'greater-or-equal?
        infix "<=" 'lesser-or-equal?
    ]
