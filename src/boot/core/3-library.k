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
