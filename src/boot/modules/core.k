; Core boot: action and native specs, core function library, system object.
[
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
    ; ---- 2. native specs ------------------------------------------------------
    [
        alias: native ["Returns the word unchanged; aliases are not supported." word name]
        all: native ["Returns the last value when every expression of the block is true, else none." block]
        any: native ["Returns the first true value of the block's expressions, or none." block]
        as-string: native ["Returns the same series seen as a string, from its head." string]
        as-binary: native ["Returns the same series seen as a binary, from its head." string]
        bind: native ["Binds the words of a block to the object (or the context of a known word)." words known-word /copy]
        unbind: native ["Returns its argument unchanged." words]
        bound?: native ["Returns true." word]
        break: native ["Stops the innermost loop." /return value]
        case: native ["Evaluates the block that follows the first true condition." block /all "Evaluates the blocks of every true condition."]
        catch: native ["Evaluates the block and returns the value thrown inside it, if any." block /name word]
        checksum: native ["Returns a checksum or digest of the data." data /tcp "Returns the 16-bit checksum used by TCP/IP." /secure "Returns the SHA-1 digest." /hash "Returns a hash of the text (letter case ignored), below the given size." size /method "Uses the named digest: md5 or sha1." word /key "Returns the keyed digest (HMAC) made with this key." key-value]
        comment: native ["Ignores its argument and returns none." value]
        debase: native ["Decodes base-64 text (or another base) into a binary." value /base "Decodes from base 2, 16 or 64." base-value]
        dehex: native ["Returns the text with its %xx escapes turned into characters." value]
        exclude: native ["Returns the values of the first set that are not in the second." set1 set2 /case /skip size]
        difference: native ["Returns the values found in only one of the two sets." set1 set2 /case /skip size]
        disarm: native ["Returns an error value as an object of its fields." error]
        do: native ["Evaluates a block, a script text or a script file." value /args arg /next]
        either: native ["Evaluates the first block when the condition is true, else the second." condition true-block false-block]
        else: native ["Takes no arguments and returns none."]
        enbase: native ["Encodes a string or binary as base-64 text (or another base)." value /base "Encodes in base 2, 16 or 64." base-value]
        exit: native ["Leaves the running function without a result."]
        foreach: native ["Evaluates the body for each value of the series, set to the word or words." 'word data body]
        remove-each: native ["Removes the values of the series for which the body is true." 'word data body]
        form: native ["Returns the value as human-readable text." value]
        free: native ["Unloads an external library." value]
        get: native ["Returns the value of the word, or none when it has none." 'word]
        get-env: native ["Returns the value of an environment variable, or none." var]
        list-env: native ["Returns an empty block."]
        halt: native ["Stops the interpreter."]
        if: native ["Evaluates the block when the condition is true; otherwise returns none." condition then-block /else else-block]
        in: native ["Returns the word bound to the object." object word]
        intersect: native ["Returns the values of the first set that are also in the second." set1 set2 /case /skip size]
        load: native ["Loads a value or block of values from text, a file, a URL or bytes." source /header /next /library "Opens an external library by its file name." /markup /all]
        loop: native ["Evaluates the block the given number of times." count block]
        minimum-of: native ["Returns a block of the smallest value in the series and its position." series /skip size /case]
        maximum-of: native ["Returns a block of the largest value in the series and its position." series /skip size /case]
        mold: native ["Returns the value as source text that loads back." value /only "Leaves out the outer brackets of a block." /all /flat]
        new-line: native ["Returns the block unchanged; line break markers are not kept." block value /all /skip size]
        new-line?: native ["Returns false; line break markers are not kept." block]
        not: native ["Returns the logic opposite of the value's truth." value]
        now: native ["Returns the current local date and time." /year "Returns the year only." /month "Returns the month only, 1 to 12." /day "Returns the day of the month only." /time "Returns the time of day only." /zone "Returns the time zone offset only." /date "Returns the date without its time." /weekday "Returns the day of the week, 1 for Monday to 7 for Sunday." /yearday "Returns the day of the year, 1 for the first of January." /precise]
        access-os: native ["Returns none; operating system settings are not available." field /set value]
        parse: native ["Matches the input against parse rules; returns true when all of it matched." input rules /all "Keeps white space significant; with a text rule, splits the input at that delimiter." /case "Compares text with letter case significant."]
        prin: native ["Writes the value as text to the console, without a line break." value]
        print: native ["Writes the value as text to the console, followed by a line break." value]
        quit: native ["Stops the interpreter." value]
        recycle: native ["Does nothing; memory is reclaimed automatically."]
        reduce: native ["Returns a new block of the results of evaluating each expression of the block." value /only words]
        compose: native ["Returns a copy of the block with each paren replaced by its result." value /deep /only]
        construct: native ["Makes an object from the block of field settings." block /with object]
        repeat: native ["Evaluates the body with the word counting from 1 to the given number." 'word value body]
        return: native ["Leaves the running function with the value as its result." value]
        reverse: native ["Reverses the order of the series' values, in place." value /part "Reverses only up to a length or an end position." range]
        save: native ["Writes a value to a file as source text, or an image as PNG." where value /header header-data /bmp /png "Writes the image as PNG whatever the file name." /all]
        script?: native ["Returns true." value]
        set: native ["Sets the word, or a block of words, to the value and returns the value." 'word value]
        set-env: native ["Sets an environment variable." var value]
        shift: native ["Shifts an integer's bits left, or right when the count is negative." data bits "Places to shift; a negative count shifts right." /left /logical /part length]
        switch: native ["Evaluates the block that follows the value matching the given value." value cases /default "Evaluates this case when no value matches." default-case]
        throw: native ["Sends the value to the innermost enclosing catch." value /name word]
        to-hex: native ["Returns the value as an issue of eight hexadecimal digits." value]
        trace: native ["Returns none; tracing is not supported." mode /function /all /value]
        try: native ["Evaluates the block; returns an error value when it raises an error." block]
        type?: native ["Returns the datatype of the value." value /word]
        union: native ["Returns the values found in either set, without duplicates." set1 set2 /case /skip size]
        unique: native ["Returns a new block of the values with duplicates removed." set /case /skip size]
        unless: native ["Evaluates the block when the condition is false; otherwise returns none." condition block]
        unprotect: native ["Returns the value unchanged; words are not write-protected." value]
        unset: native ["Removes the value of the word." word]
        until: native ["Evaluates the block until its value is true." block]
        use: native ["Evaluates the body with the given words as new local words." vars body]
        value?: native ["Returns true when the word has a value." 'word]
        while: native ["Evaluates the body for as long as the condition block is true." cond-block body-block]
        compress: native ["Compresses a string or binary into a binary." data]
        decompress: native ["Restores data made by compress." data]
        secure: native ["Returns the value unchanged; security levels are not enforced." value /none /allow /ask /throw]
        open: native ["Opens a port." spec /binary /string /direct /seek /new /read /write /no-wait /lines /with end-of-line /allow access /mode args /custom params /skip length]
        close: native ["Closes a port." port]
        read: native ["Reads a file, a directory listing or a URL." source /binary "Reads the data as a binary instead of text." /string /direct /no-wait /lines "Returns a block of the text's lines." /part "Reads at most this many bytes." size /with end-of-line /mode args /custom params /skip length]
        read-io: native ["Reads a line of standard input from the console port into the buffer." port buffer length]
        write-io: native ["Returns none; direct port output is not supported." port buffer length]
        write: native ["Writes a value to a file, replacing its contents." destination value /binary /string /direct /append "Adds to the end of the file instead." /no-wait /lines "Writes each value of a block as one line." /part "Writes at most this many bytes." size /with end-of-line /allow access /mode args /custom params]
        update: native ["Returns none." file /only /binary]
        query: native ["Returns the size, modification date and type of a file or directory, or none." target /mode]
        wait: native ["Waits for the given time or port while keeping windows responsive." value /all]
        input?: native ["Returns false; no console input is waiting."]
        exp: native ["Returns e raised to the given power." power]
        log-10: native ["Returns the base-10 logarithm." value]
        log-2: native ["Returns the base-2 logarithm." value]
        log-e: native ["Returns the natural logarithm." value]
        square-root: native ["Returns the square root." value]
        cosine: native ["Returns the cosine of an angle given in degrees." value /radians]
        sine: native ["Returns the sine of an angle given in degrees." value /radians]
        tangent: native ["Returns the tangent of an angle given in degrees." value /radians]
        arccosine: native ["Returns the arc cosine, in degrees." value /radians]
        arcsine: native ["Returns the arc sine, in degrees." value /radians]
        arctangent: native ["Returns the arc tangent, in degrees." value /radians]
        protect: native ["Returns the value unchanged; words are not write-protected." value]
        lowercase: native ["Returns the string with its letters in lower case." string /part range]
        uppercase: native ["Returns the string with its letters in upper case." string /part range]
        entab: native ["Returns the string unchanged; tabs are not converted." string /size number]
        detab: native ["Returns the string unchanged; tabs are not converted." string /size number]
        connected?: native ["Returns false."]
        browse: native ["Returns none; the browser is not started." value /only]
        launch: native ["Starts another interpreter process running the given script." value /reboot /uninstall "Starts the interpreter with its uninstall option." /link url /quit "Quits this interpreter after starting the other." /secure-cmd /as-is "Passes the argument text without quoting it." /install "Starts the interpreter with its install option."]
        run: native ["Opens a file or URL with the program the system associates with it." file /as suffix]
        set-browser-path: native ["Returns none." path]
        stats: native ["Returns none; no statistics are kept."]
        get-modes: native ["Returns none." target modes]
        set-modes: native ["Returns none." target modes]
        to-local-file: native ["Returns the path in the operating system's form." path]
        to-kelvo-file: native ["Returns an operating system path as a file value." path]
        encloak: native ["Returns the value unchanged; cloaking is not supported." value key /with]
        decloak: native ["Returns the value unchanged; cloaking is not supported." value key /with]
        create-link: native ["Returns none; links are not created." source dest]
        do-browser: native ["Returns none." code]
    ]
    ; ---- 3. core function library ----------------------------------------------
    ;
    ; Words that must run the caller's code exactly where the caller stands
    ; (func, does, for, forever, collect, attempt) and the words the boot puts
    ; back as natives afterwards are declared here as natives with their
    ; documented specs; everything else is written out below. A word that
    ; evaluates a block it was given sees that block's unbound words through
    ; its own frame, so such helpers keep their locals few.
    [
        KELVO: system
        q: :quit
        min: :minimum
        max: :maximum
        abs: :absolute
        empty?: :tail?
        on: yes: true
        off: no: false
        zero: 0
        view?: false
        ; Editions this build is not.
        licensed?: server?: embedded?: false
        net-watch: false
        null: #"^@"
        backspace: bs: #"^H"
        tab: #"^-"
        newline: #"^/"
        newpage: #"^L"
        slash: #"/"
        backslash: #"\"
        escape: #"^["
        cr: #"^M"
        lf: #"^/"
        crlf: "^M^/"

        ; -- making functions and objects --------------------------------------
        func: native [
            "Defines a function from a spec block and a body block."
            spec [block!] "Arguments, refinements and local words, with their types and descriptions"
            body [block!] "The code the function runs"
        ]
        does: native ["Defines a function with no arguments." body [block!]]
        ; A function made inside one of these definitions would take the
        ; definition's own frame as its outer scope when its words are all
        ; unbound (a script's top level). Binding the new spec's words to
        ; the global words makes the global context its outer scope, as it
        ; is for func at the top level; the arguments are named so that
        ; they rarely meet the new function's own words in the other case.
        function: func [
            "A function with a spec, a block of local words and a body."
            spec-block [block!] local-vars [block!] body-block [block!]
        ] [
            make function!
                bind head insert tail copy spec-block head insert copy local-vars /local system/words
                body-block
        ]
        has: func [
            "A function with no arguments and the given local words."
            local-vars [block!] body-block [block!]
        ] [
            make function! bind head insert copy local-vars /local system/words body-block
        ]
        funct: func [
            "A function whose body's set-words (at any depth) become its local words."
            spec-block [block!] body-block [block!] /local found-words
        ] [
            found-words: exclude collect-words/deep body-block collect-words/spec spec-block
            spec-block: copy spec-block
            if not empty? found-words [
                if not find spec-block /local [append spec-block /local]
                append spec-block found-words
            ]
            make function! bind spec-block system/words body-block
        ]
        ; Functions are not closures here: a closure is an ordinary function.
        closure: func [
            "Defines a function (this system has no separate closure type)."
            spec-block [block!] body-block [block!]
        ] [
            make function! bind copy spec-block system/words body-block
        ]
        closure!: function!
        closure?: func ["True for a closure (an ordinary function here)." value] [function? :value]
        to-function: func [
            "A function from a function or a block holding a spec block and a body block."
            value
        ] [
            if any-function? :value [return :value]
            if all [block? :value block? first value block? second value] [
                return make function! bind copy first value system/words second value
            ]
            cause-error 'script 'invalid-arg reduce [:value]
        ]
        to-closure: :to-function
        ; The object's parent scope is this definition's frame, whose one
        ; word is named so that the object's words rarely meet it.
        context: func ["A new object from a spec block." object-spec [block!]] [
            make object! object-spec
        ]
        bind?: func [
            "The object a word's value is found in: the global words, or none."
            'word
        ] [
            if all [any-word? :word value? :word] [system/words]
        ]

        ; -- errors ------------------------------------------------------------------
        ; The native `error` raises the error its block names; the global word
        ; `error` later becomes the error template, so the native is kept here.
        cause-error: func [
            "Raises an error of the given category and id with up to two arguments."
            err-type [word!] "Category, such as script or access"
            err-id [word!] "Error id, such as invalid-arg"
            args "An argument or a block of arguments"
        ] compose [
            args: either block? :args [copy args] [reduce [:args]]
            do (:error) head insert args err-id
        ]
        throw-error: func [
            "Raises an error of the given category and id (as cause-error)."
            err-type [word!] err-id [word!] args
        ] [
            cause-error err-type err-id :args
        ]
        throw-on-error: func [
            "Evaluates the block; an error it raises or returns is thrown instead."
            guarded [block!] /local guarded-result
        ] [
            if error? guarded-result: try guarded [throw :guarded-result]
            :guarded-result
        ]
        attempt: native [
            "Evaluates the block; none when it raises an error or returns one, else its value."
            value
        ]

        ; -- values --------------------------------------------------------------
        probe: func ["Prints the molded value and returns it." value] [
            print mold :value
            :value
        ]
        sign?: func ["1, 0 or -1 by the sign of the number." number] [
            either positive? number [1] [either negative? number [-1] [0]]
        ]
        mod: func ["Remainder that takes the sign of the divisor." a b /local r] [
            r: a // b
            either all [(r <> 0) ((r < 0) <> (b < 0))] [r + b] [r]
        ]
        modulo: func ["Like mod, with values very close to the divisor taken as zero." a b /local r] [
            r: mod a b
            either (abs r - b) < (abs b * 1e-15) [r - r] [r]
        ]
        round: native [
            "Rounds a number (half away from zero unless a refinement says otherwise)."
            n /even /down /half-down /floor /ceiling /half-ceiling /to scale
        ]
        found?: func ["True unless the value is none." value] [not none? :value]
        also: func ["Returns the first value, having evaluated both." value1 value2] [:value1]
        quote: func ["The argument, unevaluated." :value] [:value]
        true?: func ["True when the value is neither none nor false." value] [not not :value]
        ; (to integer! x) * 1x0 + (to integer! y) * 0x1, worked out natively:
        ; drawing code calls it for every point it builds.
        as-pair: native ["A pair of two numbers." x y]
        component?: func ["True when the word names a loaded component." name [word!]] [false]
        default: func ["Sets a word to a value when it holds none." 'word value] [
            if none? get :word [set :word :value]
            get :word
        ]

        ; -- start-up ----------------------------------------------------------------
        ; Scripts and files queued to run at the end of start-up (do-boot).
        boot-list: []
        queue-boot: func ["Queues a script, file or block for do-boot." item] [
            append/only boot-list :item
        ]
        free-boot: func ["Empties the boot queue."] [clear boot-list exit]
        usage: func ["Prints the command-line usage."] [
            print {Usage: kelvo-view [options] [script]
  -s file   run script
  -q        quiet
  --do code run code}
        ]
        about: func ["Prints what this program is."] [
            print ["KELVO" system/version "-- a console interpreter with the Zare windowing layer"]
        ]
        set-net: func [
            "Sets the network settings from a block: email, smtp host, pop host, proxy host, proxy port, proxy type."
            settings [block!] /local proxy
        ] [
            system/user/email: pick settings 1
            if pick settings 2 [system/network/host: form pick settings 2]
            proxy: system/schemes/default/proxy
            proxy/host: pick settings 4
            proxy/port-id: pick settings 5
            proxy/type: pick settings 6
            settings
        ]

        ; -- series ----------------------------------------------------------------
        append: native [
            "Inserts a value at the tail of a series and returns the series at its head."
            series [series! port!] value /only "Inserts a block as one value"
        ]
        ; The words that reduce a caller's block name their arguments so
        ; that they rarely meet the caller's own words (see above).
        repend: func [
            "Appends the reduced value."
            series more /only "Insert a block as one value"
        ] [
            either only [append/only series reduce :more] [append series reduce :more]
        ]
        join: func [
            "Concatenates values: a copy of the first (or its text) with the second appended."
            base "The base value"
            more "A value, or a block of values to reduce"
        ] [
            base: either series? :base [copy base] [form :base]
            append base either block? :more [reduce more] [:more]
        ]
        rejoin: func [
            "Reduces a block and appends its values to a copy of the first."
            items [block!] /local joined
        ] [
            if empty? items: reduce items [return items]
            joined: first items
            joined: either series? :joined [copy joined] [form :joined]
            append joined next items
        ]
        ajoin: func ["Reduces and joins a block of values into a string." items [block!]] [
            to string! reduce items
        ]
        reform: func ["Forms the reduced value." items] [form reduce :items]
        remold: func ["Molds the reduced value." items] [mold reduce :items]
        charset: func ["A bitset of the given characters." chars] [make bitset! chars]
        array: func [
            "A block of the given size, every slot holding none or the initial value."
            size [integer! block!] /initial value /local block rest
        ] [
            if block? size [
                rest: next size
                size: first size
                if not tail? rest [
                    block: make block! size
                    loop size [append/only block array/initial rest :value]
                    return block
                ]
            ]
            block: make block! size
            loop size [append/only block either series? :value [copy value] [:value]]
            block
        ]
        replace: func [
            {Replaces the first occurrence of a value in a series (every one with /all).
Returns the series at its head.}
            target [series!] "The series to change"
            search "The value to find: a block finds that sequence, a bitset any of its characters"
            replacement "The new value; a function is called with the series at the match"
            /all "Replaces every occurrence"
            /case "Compares text case-sensitively"
            /tail "Returns the series just after the last replacement"
            /local view pattern size hit new value done text?
        ] [
            if not series? target [return target]
            view: target
            pattern: :search
            new: :replacement
            text?: any-string? target
            ; A binary is searched and changed through a string view of its bytes.
            if binary? target [
                view: at as-string target index? target
                text?: true
                case: true
                if binary? :pattern [pattern: as-string pattern]
                if integer? :pattern [pattern: to char! pattern]
                if binary? :new [new: as-string new]
                if integer? :new [new: to char! new]
            ]
            if system/words/all [
                text?
                not any [any-string? :pattern char? :pattern bitset? :pattern]
            ] [pattern: form :pattern]
            size: system/words/case [
                bitset? :pattern [1]
                text? [length? form :pattern]
                block? :pattern [length? pattern]
                true [1]
            ]
            ; An empty search matches everywhere and replaces nothing.
            if size = 0 [return either tail [target] [head target]]
            done: none
            while [
                hit: either case [find/case view :pattern] [find view :pattern]
            ] [
                value: either any-function? :replacement [apply :replacement reduce [hit]] [:new]
                if system/words/all [text? any-function? :replacement binary? :value] [
                    value: as-string value
                ]
                view: done: change/part hit :value size
                if not all [break]
            ]
            either tail [any [done target]] [head target]
        ]
        move: func [
            "Moves values within a series by an offset (or /to an index); returns the series."
            source [series!] "The position of the values to move"
            offset [integer!] "How far to move them (or the index to move them to)"
            /part length [integer!] "How many values (default 1)"
            /to "The offset is an index counted from the head"
            /local values
        ] [
            length: any [length 1]
            values: copy/part source length
            remove/part source length
            either to [
                insert at head source offset values
            ] [
                insert skip source offset values
            ]
            source
        ]
        swap: func ["Swaps the first values of two series." a b /local x] [
            x: first a
            change a first b
            change/only b :x
            a
        ]
        alter: func [
            "Removes the value from the series when it is there, else appends it; true when appended."
            series [series!] value /local found
        ] [
            either found: find series :value [remove found false] [append series :value true]
        ]
        extract: func [
            "Every width-th value of a series."
            series width [integer!] /index pos /local out
        ] [
            out: copy/part series 0
            pos: any [pos 1]
            while [not tail? series] [
                if pos <= length? series [append/only out pick series pos]
                series: skip series width
            ]
            out
        ]
        first+: func ["The first value of the series a word holds; the word moves on." 'word /local value] [
            value: pick get :word 1
            set :word next get :word
            :value
        ]
        last?: func ["True when the series has one value left." series] [1 = length? series]
        take: func ["Removes and returns the first value (or with /last the last)." series /last /local value] [
            either last [
                value: system/words/last series
                remove back tail series
            ] [
                value: first series
                remove series
            ]
            :value
        ]
        offset?: func ["Distance between two positions of a series." series1 series2] [
            (index? series2) - (index? series1)
        ]
        map-each: func [
            "Evaluates the body for each value and collects the results."
            'word series [block!] map-body [block!] /local mapped
        ] [
            mapped: make block! length? series
            foreach :word series [append/only mapped do map-body]
            mapped
        ]
        collect: native [
            "Evaluates the block, gathering what keep is given; returns the gathered block."
            body [block!]
            /into "Inserts into this series instead, and returns it after the inserts"
            output [series!]
            /only
        ]
        collect-words: func [
            "The words of a block's set-words, each once."
            block [block!]
            /deep "Also those of nested blocks"
            /spec "The argument, refinement and local words of a function spec"
            /local out walk
        ] [
            out: copy []
            if spec [
                foreach value block [
                    if any [word? :value lit-word? :value get-word? :value refinement? :value] [
                        append out to word! :value
                    ]
                ]
                return unique out
            ]
            walk: func [blk] [
                foreach value blk [
                    if set-word? :value [append out to word! :value]
                    if all [deep block? :value] [walk value]
                ]
            ]
            walk block
            unique out
        ]
        resolve: func [
            "Sets the target object's fields from the source object's fields of the same names."
            target [object!] source [object!]
            /only "Only these fields" fields [block!]
            /local names name
        ] [
            names: any [fields next first source]
            foreach name names [
                if all [find next first target name find next first source name] [
                    target/:name: select source name
                ]
            ]
            target
        ]
        dispatch: func [
            "Waits on the ports of a block of port and handler pairs, runs the handler of the one that wakes; none when none does."
            port-block [block!] /local ports handlers woken
        ] [
            port-block: reduce port-block
            ports: extract port-block 2
            handlers: extract/index port-block 2 2
            if empty? ports [return none]
            if not woken: wait ports [return none]
            do pick handlers index? find ports woken
        ]

        ; -- loops -----------------------------------------------------------------
        forall: native ["Evaluates the body for every position of the series a word holds." 'word body [block!]]
        forskip: native ["Evaluates the body at every skip-num-th position of the series a word holds." 'word skip-num [integer!] body [block!]]
        for: native [
            "Counts from start to end by bump, evaluating the body each time."
            'word "Set to each value"
            start [number! money! time! date! char! series!]
            end [number! money! time! date! char! series!] "Of the same datatype as start"
            bump "The step; its sign chooses counting up or down"
            body [block!]
        ]
        forever: native ["Evaluates the block until break, return or an error ends it." body [block!]]
        apply: native ["Calls the function with the values of the block as its arguments." func block /only]

        ; -- files -------------------------------------------------------------------
        info?: func [
            "An object with a file's size, modification date and type (file or directory); none when it does not exist."
            target [file! url!]
        ] [
            query target
        ]
        exists?: func ["True when the file or directory exists." target [file! url!]] [
            found? query target
        ]
        size?: func ["The size of a file in bytes; none when it does not exist." target [file! url!] /local info] [
            all [info: query target info/size]
        ]
        modified?: func ["The modification date of a file or directory; none when it does not exist." target [file! url!] /local info] [
            all [info: query target info/date]
        ]
        dir?: func ["True when the target is a directory." target [file! url!] /local info] [
            found? all [info: query target 'directory = info/type]
        ]
        rename: native ["Renames a file." old new]
        delete: native ["Deletes a file or an empty directory." target]
        make-dir: native ["Makes a directory (with /deep, any missing parents too)." path /deep]
        clean-path: native ["The absolute form of a path, without . and .. parts." target]
        split-path: native ["A block of the directory and the file name of a path." target]
        dirize: native ["The path with a final slash." path]
        suffix?: native ["The suffix of a file name from its last dot, or none." path]
        what-dir: func ["The current directory."] [system/script/path]
        change-dir: func ["Changes the current directory." dir [file!]] [
            system/script/path: dirize clean-path dir
        ]
        cd: :change-dir
        pwd: :what-dir
        list-dir: func ["Prints the names in a directory." /local names] [
            names: read what-dir
            foreach name names [print name]
            exit
        ]
        ls: :list-dir
        rm: :delete
        undirize: func ["A file without its final slash." path [file!]] [
            path: copy path
            if #"/" = last path [remove back tail path]
            path
        ]
        delete-dir: func ["Deletes a directory and all it holds." dir [file!]] [
            dir: dirize dir
            foreach name read dir [
                either dir? dir/:name [delete-dir dir/:name] [delete dir/:name]
            ]
            delete dir
        ]
        in-dir: func ["Evaluates a block with another current directory." dir dir-body /local old-dir] [
            old-dir: what-dir
            change-dir dir
            also attempt [do dir-body] change-dir old-dir
        ]
        to-relative-file: func [
            "A file relative to the current directory when it lies inside it."
            file [file! string!] /local here
        ] [
            here: dirize clean-path what-dir
            file: clean-path to file! file
            either find/match file here [to file! copy skip file length? here] [file]
        ]
        more: func ["Prints a file." file [file!]] [print read file]

        ; -- the console -------------------------------------------------------------
        ; Echoing wraps the output words so that they also append to the file;
        ; `echo none` puts the natives back.
        echo: func [
            "Copies console output to a file (appending); none stops it."
            target [file! none! logic!] /local saved
        ] [
            saved: []
            if empty? saved [append saved reduce [:print :prin :probe]]
            print: first saved
            prin: second saved
            probe: third saved
            if not file? target [exit]
            write/append target ""
            ; The wrappers reduce their caller's blocks: their own words are
            ; named apart and bound so that the global context is their outer
            ; scope, not this function's frame.
            print: func bind ["Writes the value as text and a line end (echoed)." echo-value /local echo-text] system/words compose [
                echo-text: form either block? :echo-value [reduce echo-value] [:echo-value]
                do (first saved) echo-text
                write/append (target) append echo-text newline
                exit
            ]
            prin: func bind ["Writes the value as text (echoed)." echo-value /local echo-text] system/words compose [
                echo-text: form either block? :echo-value [reduce echo-value] [:echo-value]
                do (second saved) echo-text
                write/append (target) echo-text
                exit
            ]
            probe: func bind ["Prints the molded value and returns it (echoed)." echo-value] system/words compose [
                do (first saved) mold :echo-value
                write/append (target) append mold :echo-value newline
                :echo-value
            ]
            target
        ]
        input: func [
            "Reads a line from standard input, without its line end; none at the end of input."
            /local line
        ] [
            if not object? system/ports/input [
                system/ports/input: make object! [scheme: 'console]
            ]
            line: copy ""
            while [not find line newline] [
                if not read-io system/ports/input line 8191 [
                    return either empty? line [none] [line]
                ]
            ]
            take/last line
            if #"^M" = last line [take/last line]
            line
        ]
        ask: func [
            "Prints a question and reads a line of answer; none at the end of input."
            question
        ] [
            prin either block? :question [reform question] [question]
            input
        ]
        confirm: func [
            "Asks until the answer is yes or no (or one of /with's two answers); none at the end of input."
            question
            /with choices [string! block!] "The yes answer, or a block of the yes and the no answers"
            /local answer yes no
        ] [
            yes: ["y" "yes"]
            no: ["n" "no"]
            if with [
                either string? choices [yes: reduce [choices]] [
                    yes: reduce [first choices]
                    no: reduce [second choices]
                ]
            ]
            forever [
                if none? answer: ask question [return none]
                answer: trim answer
                if find yes answer [return true]
                if find no answer [return false]
            ]
        ]
    ]
    ; ---- 4. the system object -------------------------------------------------
    [
        System: make object! [
            version: 0.0.0
            build: 1
            product: none
            core: 0.0.0
            components: []
            words: none
            options: make object! [
                home: none
                script: none
                path: none
                boot: none
                args: none
                do-arg: none
                link-url: none
                server: none
                quiet: false
                trace: false
                help: false
                install: false
                boot-flags: 0
                binary-base: 16
                cgi: none
            ]
            user: make object! [name: none email: none home: none words: none]
            script: make object! [title: none header: none parent: none path: none args: none words: none]
            console: make object! [
                history: none
                keys: none
                prompt: ">> "
                result: "== "
                escape: "(escape)"
                busy: "|/-\"
                tab-size: 4
                break: true
                lookup: none
            ]
            ports: make object! [input: none output: none echo: none system: none serial: none wait-list: []]
            network: make object! [host: "" host-address: 0.0.0.0]
            schemes: make object! []
            ; ---- errors: written by tools/gen-core-specs.py from the error catalogue
            error: make object! [
                comment: "Must be kept in the same order as the C-code"
                throw: make object! [
                    code: 0
                    type: "Throw Error"
                    no-loop: "Nothing to loop"
                    no-function: "Nothing to return from"
                    no-catch: ["No catch for throw:" :arg1]
                ]
                note: make object! [
                    code: 100
                    type: "Note"
                    no-load: ["Cannot load:" :arg1]
                    exited: ["Exit" :arg1]
                ]
                syntax: make object! [
                    code: 200
                    type: "Syntax Error"
                    invalid: ["Invalid" :arg1 "--" :arg2]
                    missing: ["Missing" :arg2 "at" :arg1]
                    header: "Invalid script header"
                ]
                script: make object! [
                    code: 300
                    type: "Script Error"
                    no-value: [:arg1 "has no value"]
                    need-value: [:arg1 "needs a value"]
                    no-arg: [:arg1 "is missing its" :arg2 "argument"]
                    expect-arg: [:arg1 "expected" :arg2 "argument of type:" :arg3]
                    expect-set: ["Expected one of:" :arg1 "- not:" :arg2]
                    invalid-arg: ["Invalid argument:" :arg1]
                    invalid-op: ["Invalid operator:" :arg1]
                    no-op-arg: [:arg1 "operator is missing an argument"]
                    no-return: "Block did not return a value"
                    not-defined: [:arg1 "word has no context"]
                    no-refine: [:arg1 "has no refinement called" :arg2]
                    invalid-path: ["Invalid path value:" :arg1]
                    cannot-use: ["Cannot use" :arg1 "on" :arg2 "value"]
                    already-used: ["Alias word is already in use:" :arg1]
                    out-of-range: ["Value out of range:" :arg1]
                    past-end: "Out of range or past end"
                    no-memory: "Not enough memory"
                    block-lines: "Block lines not allowed"
                    invalid-part: ["Invalid /part count:" :arg1]
                    wrong-denom: [:arg1 "not same denomination as" :arg2]
                    else-gone: "ELSE is obsolete. Use the EITHER function."
                    bad-press: ["Invalid compressed data - problem:" :arg1]
                    bad-prompt: ["Error in prompt string:" :arg1]
                    bad-port-action: ["Cannot use" :arg1 "on this type port"]
                    needs: ["Script needs:" :arg1]
                    locked-word: ["Word" :arg1 "is protected, cannot modify"]
                    too-many-refines: "Too many refinements"
                    dup-vars: ["Duplicate function value:" :arg1]
                    feature-na: "Feature not available in this version"
                    bad-bad: [:arg1 "error:" :arg2]
                    limit-hit: ["Internal limit reached:" :arg1]
                    call-fail: ["External call failed:" :arg1]
                    face-error: ["Invalid graphics face object"]
                    face-reused: ["Face object reused (in more than one pane):" :arg1]
                    bad-refine: ["Incompatible or invalid refinement:" :arg1]
                    permission: ["Permission denied for" :arg1]
                ]
                math: make object! [
                    code: 400
                    type: "Math Error"
                    zero-divide: "Attempt to divide by zero"
                    overflow: "Math or number overflow"
                    positive: "Positive number required"
                ]
                access: make object! [
                    code: 500
                    type: "Access Error"
                    cannot-open: ["Cannot open" :arg1]
                    not-open: ["Port" :arg1 "not open"]
                    already-open: ["Port" :arg1 "already open"]
                    already-closed: ["Port" :arg1 "already closed"]
                    read-error: ["Error reading:" :arg1]
                    invalid-spec: ["Invalid port spec:" :arg1]
                    socket-open: ["Error opening socket" :arg1]
                    no-connect: ["Cannot connect to" :arg1]
                    no-delete: ["Cannot delete" :arg1]
                    no-rename: ["Cannot rename" :arg1]
                    no-make-dir: ["Cannot make directory" :arg1]
                    protocol: ["Protocol error" :arg1]
                    timeout: "Network timeout"
                    new-level: ["Security level set to" :arg1]
                    security: ["Security violation:" :arg1]
                    invalid-path: ["Bad file path:" :arg1]
                    bad-image: "Bad image data"
                    would-block: ["Operation on port" :arg1 "would block"]
                    serial-timeout: "Serial port timeout"
                    write-error: ["Error writing:" :arg1]
                    not-open-lib: ["Library not open:" :arg1]
                ]
                command: make object! [
                    code: 600
                    type: "Command Error"
                    fmt-too-short: "Format string is too short"
                    fmt-no-struct-size: ["Missing size spec for struct at arg#" :arg1]
                    fmt-no-struct-align: ["Missing alignment spec for struct at arg#" :arg1]
                    fmt-bad-word: ["Bad word in format string at arg#" :arg1]
                    fmt-type-mismatch: ["Type mismatch in format string at arg#" :arg1]
                    fmt-size-mismatch: ["Size mismatch in format string at arg#" :arg1]
                    dll-arg-count: "Number of arguments exceeds 25"
                    empty-command: "Command is empty"
                    db-not-open: "Database is not open"
                    db-too-many: "Too many open databases"
                    cant-free: ["Cannot free" :arg1]
                    nothing-to-free: "Nothing to free"
                    ssl-error: ["SSL Error:" :arg1]
                ]
                resv700: none
                user: make object! [
                    code: 800
                    type: "User Error"
                    message: [arg1]
                ]
                internal: make object! [
                    code: 900
                    type: "Internal Error"
                    bad-path: ["Bad path:" arg1]
                    not-here: [arg1 "not supported on your system"]
                    stack-overflow: "Stack overflow"
                    globals-full: "No more global variable space"
                    bad-internal: "Bad internal error"
                ]
            ]
            ; ---- end of errors
            standard: make object! [
                script: make object! [
                    Title: "Untitled"
                    Date: none Name: none Version: none File: none Home: none Author: none
                    Owner: none Rights: none Needs: none Tabs: none Usage: none Purpose: none
                    Comment: none History: none Language: none Type: none Content: none
                ]
                port: make object! [
                    scheme: none host: none port-id: none user: none pass: none target: none
                    path: none proxy: none access: none allow: none buffer-size: none
                    limit: none handler: none status: none size: none date: none url: none
                    sub-port: none locals: none state: none timeout: none local-ip: none
                    local-service: none remote-service: none last-remote-service: none
                    direction: none key: none strength: none algorithm: none
                    block-chaining: none init-vector: none padding: none async-modes: none
                    remote-ip: none local-port: none remote-port: none backlog: none
                    device: none speed: none data-bits: none parity: none stop-bits: none
                    rts-cts: true user-data: none awake: none
                ]
                port-flags: make object! [direct: none pass-thru: none open-append: none open-new: none]
                email: make object! [
                    To: none CC: none BCC: none From: none Reply-To: none Date: none
                    Subject: none Return-Path: none Organization: none Message-Id: none
                    Comment: none X-KELVO: none MIME-Version: none Content-Type: none
                    Content: none
                ]
                face: make object! []
                sound: make object! []
                error: make object! [
                    code: 0 type: none id: none arg1: none arg2: none arg3: none near: none where: none
                ]
                port-state: make object! [inBuffer: none outBuffer: none flags: none misc: none tail: none num: none]
                compress: make object! [level: none]
                checksum: make object! [method: none key: none]
                net-interface: make object! [name: none addr: none netmask: none broadcast: none dest-addr: none flags: none]
                shell: make object! [id: none exit-code: none]
                crypt: make object! [key: none direction: none strength: none algorithm: none]
                crypt-dh: make object! [p: none g: none priv-key: none pub-key: none key-length: none]
                crypt-dsa: make object! [p: none q: none g: none priv-key: none pub-key: none]
                crypt-dsa-sig: make object! [r: none s: none]
                crypt-rsa: make object! [n: none e: none d: none p: none q: none]
            ]
            view: none
            stats: none
            locale: make object! [
                months: ["January" "February" "March" "April" "May" "June" "July" "August"
                         "September" "October" "November" "December"]
                days: ["Monday" "Tuesday" "Wednesday" "Thursday" "Friday" "Saturday" "Sunday"]
            ]
        ]
        system/schemes/default: make object! [
            proxy: make object! [host: none port-id: none user: none pass: none type: none bypass: []]
            timeout: 30
        ]
        System
    ]
]
