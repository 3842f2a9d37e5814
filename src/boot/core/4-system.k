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
