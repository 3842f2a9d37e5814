KELVO [
    Title: "KELVO Mezzanine Extensions"
    Date: 10-Nov-2026
    Version: 1.2.0
    Name: mezz
    File: %mezz.k
]

; Extension functions: object dumps, help, about and usage, source and what,
; text checks, markup builders, CGI decoding, user settings, an XML reader
; and the reflective helpers.
;
; Everything here that describes a value must stay quiet and bounded for any
; value: help never raises, molds only clipped copies and never walks into
; objects, so a huge block or an object that holds itself prints a line.

; The core boot named `KELVO` before the system object was complete.
KELVO: system

; -- type words and predicates -----------------------------------------------
; Typeset names stand for one datatype each, as the built-in ones do.
map!: hash!
map?: :hash?
to-map: :to-hash
get-path!: get-path!
typeset!: block!
any-path!: path!
any-object!: object!
scalar!: integer!
immediate!: integer!
internal!: none!

; The built-in test is still what get-path? holds while this is made.
get-path?: func ["True for a get-path, or a path whose first element is a get-word." value] compose [
    if do (:get-path?) :value [return true]
    found? all [path? :value not empty? value get-word? first value]
]
any-path?: func ["True for any kind of path." value] [
    found? any [path? :value lit-path? :value set-path? :value get-path? :value]
]
to-get-path: func ["A path whose first word is a get-word." value /local text] [
    if any-path? :value [
        ; The elements of a path are read back through its text.
        text: mold :value
        if find ":'" first text [remove text]
        if #":" = last text [remove back tail text]
        return to get-path! text
    ]
    to get-path! :value
]
typeset?: func ["True for a block of datatypes (this system's typesets)." value] [
    found? all [block? :value not empty? value parse value [some datatype!]]
]
; The member types of the typeset names.
typeset-members: [
    series! [string! binary! block! paren! file! url! email! issue! tag! image!]
    any-string! [string! file! url! email! issue! tag!]
    any-block! [block! paren! path! set-path! get-path! lit-path!]
    any-word! [word! set-word! get-word! lit-word! refinement!]
    any-path! [path! set-path! get-path! lit-path!]
    any-function! [function! native! routine!]
    number! [integer! decimal!]
    scalar! [integer! decimal! char! pair! tuple! money! time! date!]
    any-object! [object! port!]
]
to-typeset: func [
    "A block of datatypes from a typeset word, a datatype or a block of them."
    value /local out members
] [
    out: copy []
    foreach item either block? :value [value] [reduce [:value]] [
        either all [word? :item members: select typeset-members item] [
            append out reduce members
        ] [
            if word? :item [item: get/any :item]
            if not datatype? :item [cause-error 'script 'invalid-arg reduce [mold :value]]
            append out :item
        ]
    ]
    unique out
]
any-object?: func ["True for an object or a port." value] [any [object? :value port? :value]]
scalar?: func ["True for a number, char, pair, tuple, money, time or date." value] [
    found? find [integer! decimal! char! pair! tuple! money! time! date!] to word! mold type? :value
]

; -- reflection ---------------------------------------------------------------
reflect: func [
    "A part of a function or object: spec, body, words, values, types or title."
    value "A function or object"
    field [word!] "spec, body, words, values, types or title"
] [
    if any-function? :value [
        return switch/default field [
            spec [copy/deep third :value]
            body [either function? :value [copy/deep second :value] [none]]
            words [copy/deep third :value]
            types [spec-types third :value]
            title [spec-title third :value]
        ] [none]
    ]
    if object? :value [
        return switch/default field [
            words [bind copy next first value value]
            values [copy next second value]
            body [copy third value]
            title [select value 'title]
        ] [none]
    ]
    cause-error 'script 'cannot-use reduce ['reflect mold type? :value]
]
spec-types: func [spec [block!] /local out name types] [
    out: copy []
    parse spec [any [
        /local to end
        | set name [word! | lit-word! | get-word! | refinement!] set types opt block! (
            append/only out either block? types [copy types] [none]
        )
        | skip
    ]]
    out
]
spec-title: func [spec [block!]] [all [string? first spec copy first spec]]
spec-of: func ["A copy of a function's spec." value] [reflect :value 'spec]
body-of: func ["A copy of a function's body, or an object's fields as set-words and values." value] [
    reflect :value 'body
]
words-of: func ["A function's argument words, or an object's field words." value] [
    reflect :value 'words
]
values-of: func ["An object's field values." value] [reflect :value 'values]
types-of: func ["The type blocks of a function's arguments." value] [reflect :value 'types]
title-of: func ["A function's description, or an object's title." value] [reflect :value 'title]

; -- describing values ------------------------------------------------------------
type-name: func ["The name of a value's datatype, without its !." value] [
    form type? :value
]
clip-text: func [text [string!] size [integer!]] [
    if size < length? text [text: append copy/part text size "..."]
    text
]
; A one-line view of any value: objects show their field names, series a
; clipped mold of their first values, functions their description.
summary: func [value /local text] [
    text: case [
        object? :value [mold next first value]
        any-function? :value [any [title-of :value ""]]
        any-block? :value [mold/flat copy/part value 12]
        any-string? :value [mold copy/part value 60]
        image? :value [join "image of " value/size]
        true [mold :value]
    ]
    replace/all clip-text text 60 newline " "
]
pad-text: func [text [string!] size [integer!]] [
    text: copy text
    if size > length? text [insert/dup tail text " " size - length? text]
    text
]
dump-obj: func [
    "A block of lines describing each field of an object."
    obj [object!]
    /match "Only the fields whose names contain this text" pattern [string!]
    /local out name
] [
    out: copy []
    foreach name next first obj [
        if any [not match find form name pattern] [
            append out rejoin [
                "    " pad-text form name 16 " " pad-text type-name select obj name 10 " "
                summary select obj name
            ]
        ]
    ]
    out
]

; The words of the global context that hold a value, bound so that looking
; them up never sees a caller's local words.
global-words: func [/local words] [
    words: bind next first system/words system/words
    remove-each word words [not value? :word]
    words
]

help: func [
    "Prints information about a word, a path or a value; with text, lists the words whose names contain it."
    'word "A word, a path or a value"
    /local value name found
] [
    if unset? :word [
        print {Use HELP or ? to see what a word or value is:
    help print      the usage and description of a function
    help system     the fields of an object
    help integer!   the words holding values of a datatype
    help "find"     the words whose names contain the text
    what            every function with its description
    source func     the definition of a function}
        exit
    ]
    if string? :word [
        found: copy []
        foreach w global-words [if find form w word [append found form w]]
        either empty? found [print ["No words contain" mold word]] [
            print ["Words containing" mold word ":"]
            foreach w sort found [print ["    " w]]
        ]
        exit
    ]
    name: mold :word
    if any-word? :word [word: to word! :word]
    either word? :word [
        ; Words are looked up among the global words, never among help's own.
        word: in system/words word
        if not value? :word [
            print ["No information on" name "(it has no value)"]
            exit
        ]
        value: get :word
    ] [
        either any-path? :word [
            value: do reduce [to get-path! :word]
            ; A quiet read gives none where a selector fails; the plain
            ; path tells whether it did.
            if all [none? :value error? try [do reduce [to path! :word]]] [
                print ["No information on" name "(the path selects nothing)"]
                exit
            ]
        ] [
            value: :word
            name: clip-text mold/flat :word 40
        ]
    ]
    describe name :value
    exit
]
?: :help

describe: func [name [string!] value /local found] [
    if any-function? :value [
        describe-function name :value
        exit
    ]
    if datatype? :value [
        print [name "is a datatype."]
        found: copy []
        foreach w global-words [if value = type? get :w [append found form w]]
        if not empty? found [
            print "Words holding values of this type:"
            print ["    " form sort found]
        ]
        exit
    ]
    if object? :value [
        print [name "is an object with these fields:"]
        foreach line dump-obj value [print line]
        exit
    ]
    print [name "is" either find "aeiou" first type-name :value ["an"] ["a"] type-name :value "of value:" summary :value]
]

describe-function: func [name [string!] value /local spec args refs ref entry item arg] [
    spec: third :value
    args: copy []
    refs: copy []
    ref: entry: none
    foreach item spec [
        if all [refinement? :item item = /local] [break]
        case [
            refinement? :item [
                append/only refs ref: reduce [item none copy []]
                entry: none
            ]
            any [word? :item lit-word? :item get-word? :item] [
                append/only either ref [third ref] [args] entry: reduce [item none none]
            ]
            block? :item [if entry [change/only next entry item]]
            string? :item [
                case [
                    entry [change at entry 3 item]
                    ref [change next ref item]
                ]
            ]
        ]
    ]
    print "USAGE:"
    prin join "    " uppercase copy name
    foreach arg args [prin join " " mold first arg]
    foreach ref refs [
        prin join " " mold first ref
        foreach arg third ref [prin join " " mold first arg]
    ]
    print "^/"
    print "DESCRIPTION:"
    if string? first spec [print join "    " first spec]
    print rejoin [
        "    " uppercase copy name " is " either native? :value ["a native"] ["a function"] " value."
    ]
    if not empty? args [
        print "^/ARGUMENTS:"
        foreach arg args [print-argument arg]
    ]
    if not empty? refs [
        print "^/REFINEMENTS:"
        foreach ref refs [
            print trim/tail reform ["    " mold first ref either second ref [join "-- " second ref] [""]]
            foreach arg third ref [
                prin "    "
                print-argument arg
            ]
        ]
    ]
]
print-argument: func [arg [block!] /local line] [
    line: join "     " mold first arg
    if third arg [append line join " -- " third arg]
    if second arg [append line rejoin [" (Type: " form second arg ")"]]
    print line
]

source: func [
    "Prints the definition of a function (or the molded value of any other word)."
    'word
    /local value
] [
    if not any-word? :word [print mold :word exit]
    word: in system/words to word! :word
    if not value? :word [print [mold :word "has no value"] exit]
    value: get :word
    prin [join form word ":"]
    either native? :value [
        print [" native" mold third :value]
    ] [
        print join " " mold :value
    ]
    exit
]

what: func ["Prints every function word with its description, sorted by name." /local lines word] [
    lines: copy []
    foreach word global-words [
        if any-function? get :word [
            append lines rejoin [pad-text form word 20 " " any [title-of get :word ""]]
        ]
    ]
    foreach line sort lines [print trim/tail line]
    exit
]

about: func ["Prints what this program is."] [
    print [
        "KELVO" system/version "(" system/product ")" newline
        "A console interpreter for the KELVO language, with the Zare windowing layer." newline
        "Type help for help, what for the list of functions, quit to leave."
    ]
    exit
]
usage: func ["Prints the command-line usage."] [
    print {Usage: kelvo-view [options] [script [args]]
  -s file       run the script file
  --do code     evaluate the code and end
  -q, --quiet   no banner
  -v, --version print the version and end
  -h, --help    print this text and end}
    exit
]
upgrade: func ["Checks for a newer version (needs a network; none is used here)."] [
    print "upgrade: no network connection is used here; nothing was checked."
    exit
]

; -- text checks -------------------------------------------------------------------
; A bitset of the bytes in each low-high pair of the block.
byte-set: func [ranges [block!] /local bytes low high i] [
    bytes: make binary! 64
    foreach [low high] ranges [repeat i high - low + 1 [append bytes to char! low + i - 1]]
    make bitset! reduce [bytes]
]
latin1?: func ["True when the text holds no C1 control bytes (128 to 159)." text [any-string! binary!]] [
    not find as-string to binary! text byte-set [128 159]
]
utf-bytes: context [
    ascii: byte-set [0 127]
    tail-byte: byte-set [128 191]
    lead2: byte-set [194 223]
    lead3: byte-set [224 239]
    lead4: byte-set [240 244]
    rule: [any [ascii | lead2 tail-byte | lead3 2 tail-byte | lead4 3 tail-byte]]
]
utf?: func ["True when the text is well-formed UTF-8." text [any-string! binary!]] [
    parse/all/case as-string to binary! text utf-bytes/rule
]

; -- markup ---------------------------------------------------------------------------
build-tag: func [
    "A tag from a block: its name, then attribute words each followed by a value; a final / closes it."
    values [block!] /local out name value
] [
    out: copy ""
    parse values [
        set name [word! | string! | refinement!] (append out form name)
        any [
            '/ end (append out " /")
            | set name word! set value [string! | number! | tuple! | file! | url! | issue! | paren!] (
                if paren! = type? value [value: do value]
                repend out [" " name {="} value {"}]
            )
            | set name word! (repend out [" " name])
            | skip
        ]
    ]
    to tag! out
]
build-markup: func [
    "Text with each <% code %> replaced by what the code gives; an error shows in its place."
    content [string! file! url!]
    /quiet "Leave out errors instead"
    /local out code value start stop
] [
    if not string? content [content: read content]
    out: make string! length? content
    while [start: find content "<%"] [
        append out copy/part content start
        either stop: find start "%>" [
            code: copy/part skip start 2 stop
            content: skip stop 2
            value: try [do load code]
            either error? :value [
                if not quiet [
                    value: disarm value
                    append out rejoin ["***ERROR " value/id " in: " trim code]
                ]
            ] [
                if not unset? get/any 'value [append out form :value]
            ]
        ] [
            append out start
            content: tail content
        ]
    ]
    append out content
]

; -- CGI ---------------------------------------------------------------------------------
decode-cgi: func [
    "A block of set-words and strings from URL-encoded form text; a repeated name holds a block."
    args [any-string!] /local out name value pair here
] [
    out: copy []
    foreach pair parse/all args "&" [
        if not empty? pair [
            either here: find pair "=" [
                name: copy/part pair here
                value: copy next here
            ] [
                name: pair
                value: copy ""
            ]
            name: to set-word! dehex replace/all name "+" " "
            value: dehex replace/all value "+" " "
            either here: find out name [
                either block? second here [append second here value] [
                    change/only next here reduce [second here value]
                ]
            ] [
                append out reduce [name value]
            ]
        ]
    ]
    out
]
read-cgi: func [
    "The form text a CGI request carries: the query string, or the body of a POST."
    /local data size
] [
    if not equal? "POST" get-env "REQUEST_METHOD" [return any [get-env "QUERY_STRING" copy ""]]
    size: any [attempt [to integer! get-env "CONTENT_LENGTH"] 0]
    data: copy ""
    if not object? system/ports/input [system/ports/input: make object! [scheme: 'console]]
    while [size > length? data] [
        if not read-io system/ports/input data size - length? data [break]
    ]
    data
]

; -- user settings ---------------------------------------------------------------------
user-file: does [join dirize to file! any [system/options/home %./] %user.k]
set-user-name: func ["Sets the user's name." name [string!]] [system/user/name: name]
write-user: func [
    "Writes the user's settings (name, email, network host) to a file."
    /to file [file!] "Another file than user.k in the home directory"
] [
    save any [file user-file] reduce [
        'set-user-name any [system/user/name ""]
        to set-path! [system user email] system/user/email
        to set-path! [system network host] system/network/host
    ]
]
save-user: func ["Saves the user's settings to user.k in the home directory."] [write-user]
protect-system: func ["Protects the words of the system."] [
    protect global-words
    exit
]

; -- XML -----------------------------------------------------------------------------------
; parse-xml gives a block [document none content]: every element is a block
; of its name, its attributes (a block of name and value strings, or none)
; and its content (a block of strings and elements, or none). Comments,
; processing instructions and the document type are passed over; CDATA
; becomes text; the five named entities and character references are
; decoded, others kept as written, so no entity can expand into more text.
; Elements nest at most max-depth deep: deeper input gives none, as does
; text that is not markup. Unclosed elements end with the document.
xml-language: context [
    max-depth: 512
    space: charset " ^-^/^M"
    name-char: complement charset {<>/="' ^-^/^M}
    text-char: complement charset "<"
    hex-digits: "0123456789ABCDEF"
    stack: current: none
    ; A rule that matches nothing while reading goes well and fails for
    ; good once the document nests too deep.
    guard: []
    name: attr-name: value: text: attributes: none

    reset: func [root [block!]] [
        stack: copy []
        current: root
        guard: copy []
    ]
    decode: func [text [string!] /local out start stop entity code] [
        if not find text "&" [return text]
        out: make string! length? text
        while [start: find text "&"] [
            append out copy/part text start
            entity: all [stop: find/part start ";" 12 copy/part next start stop]
            code: all [
                entity
                switch/default entity [
                    "lt" [#"<"] "gt" [#">"] "amp" [#"&"] "quot" [#"^""] "apos" [#"'"]
                ] [
                    if #"#" = first entity [
                        code: attempt [
                            either find/match next entity "x" [
                                code: 0
                                foreach c uppercase copy skip entity 2 [
                                    code: code * 16 + (index? find hex-digits c) - 1
                                ]
                                code
                            ] [to integer! next entity]
                        ]
                        all [integer? code code >= 0 code < 256 to char! code]
                    ]
                ]
            ]
            either code [
                append out code
                text: next stop
            ] [
                append out "&"
                text: next start
            ]
        ]
        append out text
    ]
    add-content: func [item] [
        if none? third current [change/only at current 3 copy []]
        append/only third current item
    ]
    open-element: func [/local element] [
        if max-depth <= length? stack [
            guard: [end skip]
            exit
        ]
        element: reduce [name attributes none]
        add-content element
        append/only stack current
        current: element
    ]
    ; An end tag closes the innermost open element of its name and those
    ; opened inside it; an end tag that matches none is passed over.
    close-element: func [closing /local depth n target] [
        depth: length? stack
        target: current
        n: 0
        while [not equal? closing first target] [
            n: n + 1
            if n >= depth [exit]
            target: pick stack depth - n + 1
        ]
        loop n + 1 [
            current: last stack
            remove back tail stack
        ]
    ]
    attribute: [
        copy attr-name some name-char any space "=" any space
        [{"} copy value to {"} skip | "'" copy value to "'" skip | copy value some name-char]
        any space (
            if none? attributes [attributes: copy []]
            append attributes reduce [attr-name decode any [value copy ""]]
        )
        | copy attr-name some name-char any space (
            if none? attributes [attributes: copy []]
            append attributes reduce [attr-name copy ""]
        )
    ]
    element: [
        "<!--" [thru "-->" | to end]
        | "<![CDATA[" copy text [to "]]>" | to end] opt "]]>" (if text [add-content text])
        | "<?" [thru "?>" | to end]
        | "<!" [thru ">" | to end]
        | "</" copy name any name-char any space opt ">" (if name [close-element name])
        | "<" copy name some name-char (attributes: none) any space any attribute
          ["/>" (add-content reduce [name attributes none]) | opt ">" (open-element)]
        | copy text some text-char (if not empty? trim text [add-content decode text])
        | "<" (add-content copy "<")
    ]
    document: [any [guard element]]
]
parse-xml: func [
    "Reads XML text into nested blocks of name, attributes and content; none when it cannot."
    code [string!]
    /local root
] [
    root: reduce ['document none none]
    xml-language/reset root
    if not parse/all code xml-language/document [return none]
    if not find third root block! [return none]
    root
]

; -- checks and version control ----------------------------------------------------------------
assert: func [
    "Raises an assert-failed error when an expression of the block is not true."
    conditions [block!]
] [
    if not all conditions [
        cause-error 'script 'assert-failed reduce [clip-text mold/flat conditions 60]
    ]
    true
]
cvs-date: func [
    "The date of a version-control Date keyword text ($Date: 2004/05/12 18:30:00 $); none when absent."
    text [string!] /local year month day time digits
] [
    digits: charset "0123456789"
    if not parse/all text [
        thru "$Date: " copy year 4 digits "/" copy month 2 digits "/" copy day 2 digits
        any " " copy time to " " to end
    ] [return none]
    attempt [to date! reduce [to integer! year to integer! month to integer! day to time! time]]
]
cvs-version: func [
    "The version of a version-control Revision or Id keyword text ($Revision: 1.23 $); none when absent."
    text [string!] /local version digits
] [
    digits: charset "0123456789."
    if not parse/all text [
        thru "$" ["Revision: " | "Id: " thru " "] copy version some digits to end
    ] [return none]
    to tuple! version
]
do-boot: func ["Runs what queue-boot has queued, then empties the queue." /local items] [
    items: copy boot-list
    free-boot
    foreach item items [do :item]
    exit
]
