KELVO [
    Title: "KELVO Internet Protocols"
    Date: 10-Nov-2026
    Version: 1.71.0
    Name: protocols
    File: %protocols.k
]

; Network utilities and the protocol handler objects of the URL schemes.
;
; The built-in port layer speaks HTTP, HTTPS, FTP, POP and IMAP for `read`
; and `write`, and SMTP for the mail port, and the last four also over TLS
; (ftps, pops, imaps, smtps); the handlers here hold each scheme's defaults
; (its port number above all: the mail port takes its port from
; system/schemes/esmtp, or smtps) and the framework that other protocols
; can be written on. `send` builds a message and hands it to the mail port.
;
; Rules every function here keeps: text that goes into a protocol line or a
; mail header never carries a line break of its own (`net-utils/clean-line`),
; and `net-log` never writes a password or a message body.

net-error: func ["Raises a network protocol error." info [string!]] [
    cause-error 'access 'protocol info
]

net-utils: make object! [
    ; The natives the handlers call, reachable under names no handler
    ; field hides.
    port-open: :open
    port-close: :close
    port-insert: :insert
    port-read: :read

    clean-line: func [
        "The text with every CR, LF and NUL turned into a space."
        text
        /local out
    ] [
        out: copy form text
        parse/all out [any [
            here: [#"^M" | #"^/" | #"^@"] (change here " ") | skip
        ]]
        out
    ]

    confirm: func [
        "The reply when its code is one of the expected ones, else a net-error."
        reply [string! none!] codes [block! integer! string!]
        /local code
    ] [
        if none? reply [net-error "No reply from the server"]
        code: copy/part reply 3
        if not block? codes [codes: reduce [codes]]
        foreach expected codes [
            if code = form expected [return reply]
        ]
        net-error join "Unexpected server reply: " clean-line reply
    ]

    net-log: func [
        "Writes a line of the network trace when net-watch is on. Passwords are masked."
        message
        /local text
    ] [
        if not net-watch [return message]
        text: clean-line either block? message [reform message] [message]
        foreach secret ["PASS " "AUTH " "LOGIN "] [
            if find/match text secret [text: join secret "****"]
        ]
        print join "Net-log: " text
        message
    ]

    net-install: func [
        "Installs a protocol handler under system/schemes with its default port."
        scheme [word!] handler [object!] port-id [integer! none!]
        /local entry
    ] [
        entry: make object! [
            scheme: none
            handler: none
            port-id: none
            passive: none
            cache-size: 5
            user: none
            pass: none
            proxy: make system/schemes/default/proxy []
        ]
        entry/scheme: scheme
        entry/handler: handler
        entry/port-id: port-id
        handler/port-id: port-id
        do reduce [to-set-path reduce ['system 'schemes scheme] entry]
        entry
    ]

    URL-Parser: make object! [
        digits: charset "0123456789"
        parse-url: func [
            {Splits a URL into the port's fields: scheme (a word), user and
            pass (decoded), host, port-id (an integer), path (the directories,
            ending in "/") and target (the last name). Parts the URL lacks are
            none. Returns the port, or none when the URL has no scheme.}
            port [object!] url [url! string!]
            /local text scheme authority rest userinfo at host colon dir
        ] [
            text: form url
            if not scheme: find text "://" [return none]
            port/scheme: to-word copy/part text scheme
            rest: skip scheme 3
            authority: copy/part rest any [find rest "/" tail rest]
            rest: skip rest length? authority
            port/user: none
            port/pass: none
            if at: find/last authority "@" [
                userinfo: copy/part authority at
                authority: next at
                either colon: find userinfo ":" [
                    port/user: dehex copy/part userinfo colon
                    port/pass: dehex next colon
                ] [
                    port/user: dehex userinfo
                ]
            ]
            port/port-id: none
            either #"[" = first join authority " " [
                host: copy/part next authority any [find authority "]" tail authority]
                authority: any [find/tail authority "]" tail authority]
            ] [
                host: copy/part authority any [find authority ":" tail authority]
                authority: skip authority length? host
            ]
            if all [#":" = first join authority " " parse next authority [some digits]] [
                port/port-id: to-integer next authority
            ]
            port/host: either empty? host [none] [host]
            port/path: none
            port/target: none
            if not empty? rest [
                ; the path is kept relative to the server's root: "pub/"
                rest: dehex next rest
                either dir: find/last rest "/" [
                    port/path: copy/part rest next dir
                    if not empty? next dir [port/target: copy next dir]
                ] [
                    if not empty? rest [port/target: copy rest]
                ]
            ]
            port
        ]
    ]

    mail-server: func [
        {The mail port spec for a server: a scheme word (smtp, esmtp or
        smtps) or a URL of one of those schemes, whose host, port, user and
        password are taken; what the URL leaves out comes from the scheme's
        defaults.}
        target [url! word!]
        /local port spec
    ] [
        if word? target [target: to-url join target "://"]
        port: make system/standard/port []
        if any [
            not URL-Parser/parse-url port target
            not find [smtp esmtp smtps] port/scheme
        ] [net-error join "Not a mail server: " clean-line target]
        spec: compose [scheme: (to-lit-word port/scheme)]
        foreach field [host port-id user pass] [
            if select port field [append spec reduce [to-set-word field select port field]]
        ]
        spec
    ]

    export: func [
        "Makes the named net-utils functions global words."
        words [block!]
    ] [
        foreach word words [set :word select net-utils word]
    ]

    ; -- proxies: the requests that open a tunnel to host and port-id -----------

    socks4-request: func [
        "The SOCKS4 CONNECT request for an IPv4 address and port."
        address [tuple!] port-id [integer!] user [string! none!]
        /local request
    ] [
        request: copy #{0401}
        append request to-char to-integer port-id / 256
        append request to-char port-id // 256
        foreach part reduce [address/1 address/2 address/3 address/4] [
            append request to-char part
        ]
        append request any [clean-line any [user ""] ""]
        append request #{00}
    ]

    proxy-request: func [
        "The HTTP CONNECT request that opens a tunnel through a generic proxy."
        host [string!] port-id [integer!] user [string! none!] pass [string! none!]
    ] [
        rejoin [
            "CONNECT " clean-line host ":" port-id " HTTP/1.0^M^/"
            either user [
                rejoin ["Proxy-Authorization: Basic "
                    enbase rejoin [clean-line user ":" clean-line any [pass ""]] "^M^/"]
            ] [""]
            "^M^/"
        ]
    ]

    ; -- dates in protocol headers ------------------------------------------------

    two-digits: func [n] [either n < 10 [join "0" n] [form n]]

    to-idate: func [
        "The date as a mail and web header writes it: Sun, 13 Dec 2026 22:34:06 +0000."
        date [date!]
        /local zone time sign
    ] [
        zone: any [date/zone 0:00]
        time: any [date/time 0:00]
        sign: either zone < 0:00 ["-"] ["+"]
        if zone < 0:00 [zone: negate zone]
        rejoin [
            copy/part pick system/locale/days date/weekday 3 ", "
            two-digits date/day " "
            copy/part pick system/locale/months date/month 3 " "
            date/year " "
            two-digits time/hour ":" two-digits time/minute ":"
            two-digits to-integer time/second " "
            sign two-digits zone/hour two-digits zone/minute
        ]
    ]

    ; -- headers ------------------------------------------------------------------

    mail-text: func [
        "The mail text of a header object and a body: one line per set field."
        headers [object!] body [string!]
        /local out words word value
    ] [
        out: copy ""
        words: words-of headers
        while [not tail? words] [
            word: first words
            value: select headers word
            if all [value word <> 'Content] [
                if block? value [value: join-list value]
                append out rejoin [form word ": " net-utils/clean-line value newline]
            ]
            words: next words
        ]
        rejoin [out newline body]
    ]

    join-list: func ["The values formed and separated by commas." values /local out] [
        out: copy ""
        foreach item values [
            if not empty? out [append out ", "]
            append out form item
        ]
        out
    ]

    parse-header: func [
        {The header fields of a mail message or HTTP response as an object
        (made from `parent` when given); folded lines are joined. Parsing
        stops at the first empty line.}
        parent [object! none!] data [string!]
        /local fields line name value colon lines
    ] [
        fields: copy []
        lines: parse/all data "^/"
        foreach line lines [
            if #"^M" = last join " " line [line: copy/part line (length? line) - 1]
            if empty? line [break]
            either all [not empty? fields find " ^-" first line] [
                value: last fields
                append value join " " trim copy line
            ] [
                if colon: find line ":" [
                    name: copy/part line colon
                    if not empty? name [
                        append fields to-set-word name
                        append fields trim copy next colon
                    ]
                ]
            ]
        ]
        either parent [make parent fields] [construct fields]
    ]
]

Root-Protocol: make object! [
    {The base of every protocol handler: a scheme's handler is made from
    it and changes what it must. Ports open a TCP sub-port on the host and
    port-id and talk through it.}
    scheme: none
    port-id: 0
    port-flags: 0
    open-check: none
    close-check: none
    write-check: none

    init: func ["Fills the port's fields from a URL or a spec block." port spec] [
        if url? spec [net-utils/URL-Parser/parse-url port spec]
        if none? in port 'port-id [return port]
        if none? port/port-id [port/port-id: port-id]
        port
    ]
    open-proto: func [
        "Opens the TCP sub-port and runs the open check."
        port
    ] [
        port/sub-port: net-utils/port-open/lines compose [
            scheme: 'tcp host: (port/host) port-id: (port/port-id)
        ]
        if open-check [net-utils/port-insert port/sub-port open-check]
        port
    ]
    open: func ["Opens the port." port] [open-proto port]
    close: func ["Runs the close check and closes the sub-port." port] [
        if all [close-check port/sub-port] [net-utils/port-insert port/sub-port close-check]
        if port/sub-port [net-utils/port-close port/sub-port]
        none
    ]
    write: func ["Sends data through the sub-port." port data] [
        net-utils/port-insert port/sub-port data
    ]
    read: func ["Reads what the sub-port has." port data] [
        data
    ]
    get-sub-port: func ["The port's TCP sub-port." port] [port/sub-port]
    awake: func ["Called when the port has news; false: nothing handled." port] [false]
    get-modes: func ["The port's modes." port modes] [none]
    set-modes: func ["Changes the port's modes." port modes] [none]
]

; One handler per scheme, installed under its default port. The schemes the
; built-in layer serves read and write through it.
use [built-in-read] [
    built-in-read: func [port] [
        net-utils/port-read to-url rejoin [
            port/scheme "://"
            either port/user [rejoin [port/user either port/pass [":"] [""] any [port/pass ""] "@"]] [""]
            port/host either port/port-id [join ":" port/port-id] [""]
            any [port/path "/"] any [port/target ""]
        ]
    ]
    foreach [name port-id request-kind] [
        finger 79 "user"
        whois 43 "query"
        daytime 13 none
        nntp 119 none
    ] [
        net-utils/net-install name make Root-Protocol [
            scheme: name
            ; the line a query sends: the URL's target, then CR LF
            request: func [port] [
                either port/target [join net-utils/clean-line port/target "^M^/"] ["^M^/"]
            ]
        ] port-id
    ]
    foreach [name port-id] [
        smtp 25
        esmtp 25
        smtps 465
    ] [
        net-utils/net-install name make Root-Protocol [
            scheme: name
            open-check: none
            close-check: "QUIT"
        ] port-id
    ]
    foreach [name port-id] [
        pop 110
        imap 143
        http 80
        ftp 21
        https 443
        pops 995
        imaps 993
        ftps 990
    ] [
        net-utils/net-install name make Root-Protocol [
            scheme: name
            read: func ["Reads the port's URL through the built-in client." port data] [
                built-in-read port
            ]
        ] port-id
    ]
]

send: func [
    "Sends a message to an address or to each address of a block."
    address [email! block!] "The recipient or recipients"
    message "The message text (formed when it is not a string)"
    /only "Send one message to all the addresses"
    /header "Use these header fields" header-obj [object!]
    /attach "Attach a file, or a block of files and [name data] pairs" files [file! block!]
    /subject "The subject line" subj
    /show "Name every recipient in the To field"
    /via "Send through this server instead of the esmtp defaults" target [url! word!]
        "A scheme (smtp, esmtp, smtps: TLS) or a URL such as smtps://user:pass@host:465"
    /local sender text smtp-port addresses boundary headers body line-base64 name data
] [
    addresses: either block? address [copy address] [reduce [address]]
    remove-each item addresses [not any [email? item string? item]]
    if empty? addresses [net-error "No recipient for the message"]
    sender: any [
        all [header-obj select header-obj 'From]
        system/user/email
    ]
    if none? sender [net-error "Email header not set: no From address"]
    text: either string? message [copy message] [form message]
    if none? header-obj [header-obj: system/standard/email]
    headers: make header-obj [
        From: sender
        To: either any [only show] [addresses] [none]
        Date: any [all [in header-obj 'Date header-obj/Date] net-utils/to-idate now]
        Subject: any [subj all [in header-obj 'Subject header-obj/Subject] copy/part text any [find text newline tail text]]
        X-KELVO: any [all [in header-obj 'X-KELVO header-obj/X-KELVO] "KELVO 2 clone"]
    ]
    ; the attachments become a multipart message with a boundary that cannot
    ; occur in base64 text
    if attach [
        if file? files [files: reduce [files]]
        boundary: rejoin ["KELVO-part-" random 1000000000 "-" random 1000000000 "=="]
        headers/MIME-Version: "1.0"
        headers/Content-Type: rejoin [{multipart/mixed; boundary="} boundary {"}]
        body: rejoin [
            "This is a multi-part message in MIME format.^/^/--" boundary "^/"
            "Content-Type: text/plain; charset=us-ascii^/"
            "Content-Transfer-Encoding: 8bit^/^/" text "^/"
        ]
        line-base64: func [data /local encoded out] [
            encoded: enbase data
            out: copy ""
            while [not tail? encoded] [
                append out copy/part encoded 76
                append out newline
                encoded: skip encoded 76
            ]
            out
        ]
        while [not tail? files] [
            do [
                either file? first files [
                    name: form second split-path first files
                    data: read/binary first files
                    if none? data [net-error join "Cannot read attachment " name]
                    files: next files
                ] [
                    name: form first files
                    data: second files
                    files: skip files 2
                ]
                name: net-utils/clean-line name
                append body rejoin [
                    "^/--" boundary "^/"
                    {Content-Type: application/octet-stream; name="} name {"^/}
                    "Content-Transfer-Encoding: base64^/"
                    {Content-Disposition: attachment; filename="} name {"^/^/}
                    line-base64 either binary? data [data] [to-binary form data]
                ]
            ]
        ]
        append body rejoin ["^/--" boundary "--^/"]
        text: body
    ]
    smtp-port: net-utils/port-open either via [net-utils/mail-server target] [[scheme: 'esmtp]]
    either only [
        net-utils/port-insert smtp-port reduce [sender addresses net-utils/mail-text headers text]
    ] [
        foreach addr addresses [
            if not show [headers/To: addr]
            net-utils/port-insert smtp-port reduce [sender reduce [addr] net-utils/mail-text headers text]
        ]
    ]
    net-utils/port-close smtp-port
    none
]

use [host address] [
    if all [
        host: attempt [read dns://]
        address: attempt [read to-url join "dns://" host]
        not find address ":"
    ] [
        system/network/host: host
        address: attempt [load address]
        if tuple? address [system/network/host-address: address]
    ]
]
