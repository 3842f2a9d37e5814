; Core boot: action and native specs, core function library, system object.
[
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
    ; ---- 2. native specs ------------------------------------------------------
    [
        alias: native [word name]
        all: native [block]
        any: native [block]
        as-string: native [string]
        as-binary: native [string]
        bind: native [words known-word /copy]
        unbind: native [words]
        bound?: native [word]
        break: native [/return value]
        case: native [block /all]
        catch: native [block /name word]
        checksum: native [data /tcp /secure /hash size /method word /key key-value]
        comment: native [value]
        debase: native [value /base base-value]
        dehex: native [value]
        exclude: native [set1 set2 /case /skip size]
        difference: native [set1 set2 /case /skip size]
        disarm: native [error]
        do: native [value /args arg /next]
        either: native [condition true-block false-block]
        else: native []
        enbase: native [value /base base-value]
        exit: native []
        foreach: native ['word data body]
        remove-each: native ['word data body]
        form: native [value]
        free: native [value]
        get: native ['word]
        get-env: native [var]
        list-env: native []
        halt: native []
        if: native [condition then-block /else else-block]
        in: native [object word]
        intersect: native [set1 set2 /case /skip size]
        load: native [source /header /next /library /markup /all]
        loop: native [count block]
        minimum-of: native [series /skip size /case]
        maximum-of: native [series /skip size /case]
        mold: native [value /only /all /flat]
        new-line: native [block value /all /skip size]
        new-line?: native [block]
        not: native [value]
        now: native [/year /month /day /time /zone /date /weekday /yearday /precise]
        access-os: native [field /set value]
        parse: native [input rules /all /case]
        prin: native [value]
        print: native [value]
        quit: native [value]
        recycle: native []
        reduce: native [value /only words]
        compose: native [value /deep /only]
        construct: native [block /with object]
        repeat: native ['word value body]
        return: native [value]
        reverse: native [value /part range]
        save: native [where value /header header-data /bmp /png /all]
        script?: native [value]
        set: native ['word value]
        set-env: native [var value]
        shift: native [data bits /left /logical /part length]
        switch: native [value cases /default default-case]
        throw: native [value /name word]
        to-hex: native [value]
        trace: native [mode /function /all /value]
        try: native [block]
        type?: native [value /word]
        union: native [set1 set2 /case /skip size]
        unique: native [set /case /skip size]
        unless: native [condition block]
        unprotect: native [value]
        unset: native [word]
        until: native [block]
        use: native [vars body]
        value?: native ['word]
        while: native [cond-block body-block]
        compress: native [data]
        decompress: native [data]
        secure: native [value /none /allow /ask /throw]
        open: native [value]
        close: native [value]
        read: native [source /binary /string /direct /no-wait /lines /part size /with end-of-line /mode args /custom params /skip length]
        read-io: native [port buffer length]
        write-io: native [port buffer length]
        write: native [destination value /binary /string /direct /append /no-wait /lines /part size /with end-of-line /allow access /mode args /custom params]
        update: native [file /only /binary]
        query: native [target /mode]
        wait: native [value]
        input?: native []
        exp: native [power]
        log-10: native [value]
        log-2: native [value]
        log-e: native [value]
        square-root: native [value]
        cosine: native [value /radians]
        sine: native [value /radians]
        tangent: native [value /radians]
        arccosine: native [value /radians]
        arcsine: native [value /radians]
        arctangent: native [value /radians]
        protect: native [value]
        lowercase: native [string /part range]
        uppercase: native [string /part range]
        entab: native [string /size number]
        detab: native [string /size number]
        connected?: native []
        browse: native [value /only]
        launch: native [value /reboot /uninstall /link url /quit /secure-cmd /as-is /install]
        run: native [file /as suffix]
        set-browser-path: native [path]
        stats: native []
        get-modes: native [target modes]
        set-modes: native [target modes]
        to-local-file: native [path]
        to-kelvo-file: native [path]
        encloak: native [value key /with]
        decloak: native [value key /with]
        create-link: native [source dest]
        do-browser: native [code]
    ]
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
