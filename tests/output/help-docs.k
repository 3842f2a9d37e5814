; The built-in help (a running system's word help is the library's fuller
; one; a set-word names a fresh native after the built-in row of the same name).
builtin: make object! [help: native ['word]]
; The core boot declares each native with a description string first and a
; string after some arguments and refinements. Those strings document the
; native; they must never count as arguments.

; help lists only the argument and refinement words, however many strings the
; spec carries between them.
builtin/help copy
; expect: USAGE:
; expect: 	copy value /part range /deep
; expect: DESCRIPTION:
; expect: 	copy is a native value.
builtin/help find
; expect: USAGE:
; expect: 	find series value /part range /only /case /any /with wild /skip size /match /tail /last /reverse
; expect: DESCRIPTION:
; expect: 	find is a native value.
builtin/help foreach
; expect: USAGE:
; expect: 	foreach word data body
; expect: DESCRIPTION:
; expect: 	foreach is a native value.

; the running system's now has no /utc, documented or not
builtin/help now
; expect: USAGE:
; expect: 	now /year /month /day /time /zone /date /weekday /yearday /precise
; expect: DESCRIPTION:
; expect: 	now is a native value.

; The description heads the spec block; an argument's text follows its word.
show-spec: func [spec] [
    foreach item spec [print either string? item [join "    " item] [mold item]]
]
show-spec third :copy
; expect:     Returns a copy of a series from its current position.
; expect: value
; expect: /part
; expect:     Limits the copy to a length or an end position.
; expect: range
; expect: /deep
; expect:     Also copies the series nested inside it.
show-spec third :if
; expect:     Evaluates the block when the condition is true; otherwise returns none.
; expect: condition
; expect: then-block
; expect: /else
; expect: else-block

; every kind of native gets its description: actions, control, host natives
foreach name [add first sort if print read get-env checksum parse] [
    print [name "-" first third get :name]
]
; expect: add - Returns the sum of two values.
; expect: first - Returns the first value of a series.
; expect: sort - Sorts a series in place and returns it.
; expect: if - Evaluates the block when the condition is true; otherwise returns none.
; expect: print - Writes the value as text to the console, followed by a line break.
; expect: read - Reads a file, a directory listing or a URL.
; expect: get-env - Returns the value of an environment variable, or none.
; expect: checksum - Returns a checksum or digest of the data.
; expect: parse - Matches the input against parse rules; returns true when all of it matched.

; Documented refinements still land in the slots their handlers read.
print mold copy/part "abcdef" 3
; expect: "abc"
print mold find/tail "abcabc" "b"
; expect: "cabc"
print mold trim/head "  a  "
; expect: "a  "
print now/year > 2000
; expect: true
