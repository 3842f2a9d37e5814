    ; ---- 3. core function library ----------------------------------------------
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
        net-watch: false
        null: #"^@"
        backspace: bs: #"^H"
        newpage: #"^L"
        slash: #"/"
        backslash: #"\"
        escape: #"^["
        cr: #"^M"
        lf: #"^/"

        ; -- making functions and objects --------------------------------------
        has: func [
            "A function with no arguments and the given local words."
            locals [block!] body [block!]
        ] [
            make function! head insert copy locals /local body
        ]
        context: func ["A new object from a spec block." blk [block!]] [make object! blk]
        function: func [
            "A function with a spec, a block of local words and a body."
            spec [block!] vars [block!] body [block!]
        ] [
            make function! head insert tail copy spec head insert copy vars /local body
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
        found?: func ["True unless the value is none." value] [not none? :value]
        also: func ["Returns the first value, having evaluated both." value1 value2] [:value1]
        quote: func ["The argument, unevaluated." :value] [:value]
        true?: func ["True when the value is neither none nor false." value] [not not :value]
        as-pair: func ["A pair of two numbers." x y] [to pair! reduce [to integer! x to integer! y]]
        component?: func ["True when the word names a loaded component." name [word!]] [false]

        ; -- series ----------------------------------------------------------------
        repend: func [
            "Appends the reduced value."
            series value /only "Insert a block as one value"
        ] [
            either only [append/only series reduce :value] [append series reduce :value]
        ]
        join: func ["Concatenates values." value rest] [
            value: either series? :value [copy value] [form :value]
            repend value :rest
        ]
        rejoin: func ["Reduces and joins a block of values." block [block!] /local result] [
            if empty? block: reduce block [return block]
            result: either series? first block [copy first block] [form first block]
            either any-block? result [append result next block] [
                foreach value next block [append result :value]
            ]
            result
        ]
        ajoin: func ["Reduces and joins a block of values into a string." block [block!]] [
            to string! reduce block
        ]
        reform: func ["Forms the reduced value." value] [form reduce :value]
        remold: func ["Molds the reduced value." value] [mold reduce :value]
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
        swap: func ["Swaps the first values of two series." a b /local x] [
            x: first a
            change a first b
            change b :x
            a
        ]
        offset?: func ["Distance between two positions of a series." series1 series2] [
            (index? series2) - (index? series1)
        ]
        map-each: func [
            "Evaluates the body for each value and collects the results."
            'word data [block!] body [block!] /local out
        ] [
            out: make block! length? data
            foreach :word data [append/only out do body]
            out
        ]
        default: func ["Sets a word to a value when it holds none." 'word value] [
            if none? get :word [set :word :value]
            get :word
        ]
        collect-words: func ["The set-words of a block, as words." block [block!] /local out] [
            out: copy []
            foreach value block [if set-word? :value [append out to word! :value]]
            unique out
        ]
        charset: func ["A bitset of the given characters." chars] [make bitset! chars]

        ; -- errors ------------------------------------------------------------------
        cause-error: func ["Raises an error of the given id." err-type err-id args] [
            throw-error err-type err-id args
        ]
        throw-error: func ["Raises an error value." err-type err-id args] [
            make error! reduce [err-type err-id args]
        ]

        ; -- files and the console -------------------------------------------------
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
        modified?: func ["The modification date of a file (not available: none)." target] [none]
        in-dir: func ["Evaluates a block with another current directory." dir block /local old] [
            old: what-dir
            change-dir dir
            also attempt [do block] change-dir old
        ]
        to-relative-file: func ["A file relative to the current directory." file [file!]] [file]
        echo: func ["Echoing console output to a file is not supported." target] [none]
        input: func ["Reads a line from the console (not available here: none)."] [none]
        ask: func ["Prints a question and reads a line (not available here: none)." question] [
            prin question
            none
        ]
        confirm: func ["Asks a yes/no question (not available here: false)." question] [false]
        more: func ["Prints a file." file [file!]] [print read file]
    ]
