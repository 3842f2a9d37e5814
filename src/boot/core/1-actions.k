    ; ---- 1. action specs ------------------------------------------------------
    [
        add: action ["Returns the sum of two values." value1 value2]
        subtract: action ["Returns the second value subtracted from the first." value1 value2]
        multiply: action ["Returns the product of two values." value1 value2]
        divide: action ["Returns the first value divided by the second." value1 value2]
        remainder: action ["Returns what is left over when the first value is divided by the second." value1 value2]
        power: action ["Returns the number raised to the exponent." number exponent]
        and~: action ["Returns true when both values are true." value1 value2]
        or~: action ["Returns true when either value is true." value1 value2]
        xor~: action ["Returns true when exactly one of the two values is true." value1 value2]
        same?: action ["Returns true when the values are identical (the same series at the same position)." value1 value2]
        equal?: action ["Returns true when the values are equal." value1 value2]
        strict-equal?: action ["Returns true when the values are equal and of the same datatype." value1 value2]
        not-equal?: action ["Returns true when the values are not equal." value1 value2]
        strict-not-equal?: action ["Returns true when the values are not strictly equal." value1 value2]
        greater?: action ["Returns true when the first value is greater than the second." value1 value2]
        lesser?: action ["Returns true when the first value is less than the second." value1 value2]
        greater-or-equal?: action ["Returns true when the first value is greater than or equal to the second." value1 value2]
        lesser-or-equal?: action ["Returns true when the first value is less than or equal to the second." value1 value2]
        minimum: action ["Returns the lesser of two values." value1 value2]
        maximum: action ["Returns the greater of two values." value1 value2]
        negate: action ["Returns the number with its sign changed." number]
        complement: action ["Returns the bitwise complement of an integer or bitset, or the negation of a logic value." value]
        absolute: action ["Returns the absolute value." value]
        random: action ["Returns a random value up to the given integer, pair or tuple." value /seed "Seeds the generator with the value and returns none." /secure /only]
        odd?: action ["Returns true when the integer is odd." number]
        even?: action ["Returns true when the integer is even." number]
        negative?: action ["Returns true when the number is below zero." number]
        positive?: action ["Returns true when the number is above zero." number]
        zero?: action ["Returns true when the number is zero." number]
        head: action ["Returns the series at its head." series]
        tail: action ["Returns the series at its tail." series]
        head?: action ["Returns true when the series is at its head." series]
        tail?: action ["Returns true when the series is at its tail." series]
        next: action ["Returns the series one position further on." series]
        back: action ["Returns the series one position back." series]
        skip: action ["Returns the series moved forward or back by the offset." series offset]
        at: action ["Returns the series at the given index, counted from the head." series index]
        index?: action ["Returns the current index of the series, 1 at its head." series /xy]
        length?: action ["Returns the number of values from the current position to the tail." series]
        pick: action ["Returns the value at the given index from the current position." series index]
        first: action ["Returns the first value of a series." series]
        second: action ["Returns the second value of a series." series]
        third: action ["Returns the third value of a series." series]
        fourth: action ["Returns the fourth value of a series." series]
        fifth: action ["Returns the fifth value of a series." series]
        sixth: action ["Returns the sixth value of a series." series]
        seventh: action ["Returns the seventh value of a series." series]
        eighth: action ["Returns the eighth value of a series." series]
        ninth: action ["Returns the ninth value of a series." series]
        tenth: action ["Returns the tenth value of a series." series]
        last: action ["Returns the last value of a series." series]
        path: action ["Internal path action; returns the value unchanged." value selector]
        find: action ["Returns the series at the first match of the value, or none." series value /part range /only /case "Compares text with letter case significant." /any "Treats * and ? in the searched text as wildcards." /with "Takes the run and one-character wildcards from this text." wild /skip size /match "Matches only at the current position and returns the series after the match." /tail "Returns the series just past the match." /last "Returns the last match instead of the first." /reverse "Searches backwards from the current position."]
        select: action ["Returns the value that follows the first match of the value, or none." series value /part range /only /case "Compares text with letter case significant." /any /with wild /skip size]
        make: action ["Returns a new value of the given type built from the spec." type spec]
        to: action ["Converts the value to the given datatype." type spec]
        copy: action ["Returns a copy of a series from its current position." value /part "Limits the copy to a length or an end position." range /deep "Also copies the series nested inside it."]
        insert: action ["Inserts a value into a series and returns the series just past the insertion." series value /part range /only "Inserts a block as a single value." /dup "Inserts the value the given number of times." count]
        remove: action ["Removes a value from the series and returns the series at the same position." series /part "Removes up to a length or an end position." range]
        change: action ["Replaces values of the series and returns the series just past the change." series value /part "Replaces up to a length or an end position." range /only "Changes to a block as a single value." /dup "Puts the new value in the given number of times." count]
        poke: action ["Replaces the value at the given index and returns the new value." value index data]
        clear: action ["Removes everything from the current position to the tail." series]
        trim: action ["Returns a copy of the string without its surrounding blank characters." series /head "Removes blanks at the start only." /tail "Removes blanks at the end only." /auto "Removes the first line's indentation from every line." /lines "Joins the lines, each run of blanks becoming one space." /all "Removes every blank character." /with "Removes every blank and these characters too." str]
        sort: action ["Sorts a series in place and returns it." series /case "Orders text with letter case significant." /skip "Treats the series as records of the given size." size /compare "Orders with the given comparison function." comparator /part length /all /reverse "Sorts in descending order."]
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
