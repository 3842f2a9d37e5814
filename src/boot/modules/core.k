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
        bound?: native [words]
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
