KELVO [
    Title: "Zare Desktop"
    Date: 10-Nov-2026
    Version: 1.36.0
    Name: desktop
    File: %desktop.k
]

; Zare helpers, the network cache, the GUI dialect, requesters and the desktop.

; -- Zare helpers on points and areas -------------------------------------
within?: func [
    "True when the point lies in the area of the given offset and size."
    point [pair!] offset [pair!] size [pair!]
] [
    true? all [
        point/x >= offset/x
        point/y >= offset/y
        point/x < (offset/x + size/x)
        point/y < (offset/y + size/y)
    ]
]
inside?: func ["True when both coordinates of p1 are at most those of p2." p1 [pair!] p2 [pair!]] [
    true? all [p1/x <= p2/x p1/y <= p2/y]
]
outside?: func ["True when both coordinates of p1 are at least those of p2." p1 [pair!] p2 [pair!]] [
    true? all [p1/x >= p2/x p1/y >= p2/y]
]

; Reads and writes an object's field named by a word held in a variable.
field-value: func [obj [object!] fo-name [word!] /local fo-word] [
    either fo-word: in obj fo-name [get/any :fo-word] [none]
]
put-field: func [obj [object!] pf-name [word!] pf-value /local pf-word] [
    if pf-word: in obj pf-name [set/any :pf-word :pf-value]
    :pf-value
]

; The window face that holds a face: the topmost parent below the screen.
find-window: func ["The window face that holds the face." face [object!] /local fw-up] [
    while [
        all [
            object? fw-up: field-value face 'parent-face
            not same? fw-up system/view/screen-face
        ]
    ] [face: fw-up]
    face
]

center-face: func [
    "Centres a face over another face, or over the screen."
    obj [object!] /with wface [object!] /local cf-over
] [
    cf-over: any [wface system/view/screen-face]
    obj/offset: max 0x0 cf-over/size - obj/size / 2
    if wface [obj/offset: obj/offset + cf-over/offset]
    obj
]

; Runs a face's action, or its alt-action, as a click would.
do-face: func ["Runs the action of a face." face value] [
    if any-function? field-value face 'action [face/action face :value]
]
do-face-alt: func ["Runs the alt-action of a face." face value] [
    if any-function? field-value face 'alt-action [face/alt-action face :value]
]

; Empties the text of every field of a pane (or of the pane of a face).
clear-fields: func ["Clears the text of the field faces of a pane." panel /local cl-pane] [
    cl-pane: either object? panel [panel/pane] [panel]
    if not block? cl-pane [exit]
    foreach cl-face cl-pane [
        if all [object? cl-face in cl-face 'flags flag-face? cl-face field string? cl-face/text] [
            clear cl-face/text
            if in cl-face 'line-list [cl-face/line-list: none]
        ]
    ]
]

; Shows a face as a small window of its own, centred on the screen, and
; returns at once; `unview` takes it away.
inform: func ["Shows a face as a window without waiting." panel [object!] /offset where [pair!] /title ttl [string!]] [
    either offset [panel/offset: where] [center-face panel]
    if none? panel/text [panel/text: any [ttl copy "Dialog"]]
    view/new panel
]

span?: func [
    "Smallest offset and largest extent over the faces of a pane."
    pane [block!] /part count [integer!] /local sp-min sp-max
] [
    sp-min: 100000x100000
    sp-max: 0x0
    if part [pane: copy/part pane count]
    foreach sp-face pane [
        if object? sp-face [
            sp-min: min sp-min sp-face/offset
            sp-max: max sp-max sp-face/offset + sp-face/size
        ]
    ]
    reduce [sp-min sp-max]
]

edge-size?: func ["Twice the size of a face's edge." face [object!]] [
    either all [object? face/edge pair? face/edge/size] [2 * face/edge/size] [0x0]
]

; A face's flags block is shared with its style until the first change,
; which gives the face its own copy headed by the word flags.
flag-face?: func ["True when the face has the flag." face [object!] 'flag] [
    true? all [block? face/flags find face/flags flag]
]
flag-face: func ["Sets a flag of the face." face [object!] 'flag] [
    if not all [block? face/flags 'flags = pick face/flags 1] [
        face/flags: head insert either block? face/flags [copy face/flags] [copy []] 'flags
    ]
    if not find face/flags flag [append face/flags flag]
]
deflag-face: func ["Clears a flag of the face." face [object!] 'flag] [
    if flag-face? face :flag [
        if 'flags <> pick face/flags 1 [face/flags: head insert copy face/flags 'flags]
        remove find next face/flags flag
    ]
]

; -- Colours ----------------------------------------------------------------------
black: 0.0.0 coal: 64.64.64 gray: 128.128.128 pewter: 170.170.170 silver: 192.192.192
snow: 240.240.240 white: 255.255.255 blue: 0.0.255 green: 0.255.0 cyan: 0.255.255
red: 255.0.0 yellow: 255.255.0 magenta: 255.0.255 navy: 0.0.128 leaf: 0.128.0
teal: 0.128.128 maroon: 128.0.0 olive: 128.128.0 purple: 128.0.128 orange: 255.150.10
oldrab: 72.72.16 brown: 139.69.19 coffee: 76.26.0 sienna: 160.82.45 crimson: 220.20.60
violet: 72.0.90 brick: 178.34.34 pink: 255.164.200 gold: 255.205.40 tan: 222.184.135
beige: 255.228.196 ivory: 255.255.240 linen: 250.240.230 khaki: 179.179.126
wheat: 245.222.129 aqua: 40.100.130 forest: 0.48.0 water: 80.108.142 papaya: 255.80.37
sky: 164.200.255 mint: 100.136.116 base-color: 200.200.200 yello: 255.240.120

; -- The layout dialect -------------------------------------------------------------
; A style sheet alternates style names and prototype faces. Building a face
; makes the prototype with the facets' `with` block, then applies the facets
; by datatype; the style's `init` block then finishes it (sizes from the text,
; sub-faces). Problems in a layout block are reported on the console and the
; layout goes on with the next item.
system/view/vid: make object! [
    verbose: false
    warn: false
    vid-colors: make object! [
        font: [255.255.255 255.180.75]
        body: [40.100.130 255.180.55]
        button: 44.80.132
        bevel: 110.120.130
        title: 250.215.0
        field: snow
        field-select: yello
        field-font: 0.0.0
    ]
    state-flags: [font para edge]
    vid-words: [
        return at space pad across below origin guide tab tabs indent
        style styles size backcolor backeffect do
    ]
    facet-words: [
        edge font para doc feel effect effects keycode rate colors texts help user-data with
        bold italic underline left center right top middle bottom plain of
        font-size font-name font-color shadow wrap no-wrap as-is frame bevel ibevel
    ]
    vid-face: make face [
        state: false access: none style: none alt-action: none facets: none
        related: none words: none colors: none texts: none images: none file: none
        var: none keycode: none reset: none styles: none init: none multi: none
        blinker: none pane-size: none dirty?: none help: none user-data: none
        size: none color: none flags: []
        edge: make face/edge [size: 0x0]
        font: make face/font [
            style: none color: 255.255.255 align: 'left valign: 'top shadow: 1x1
            colors: [255.255.255 255.180.75]
        ]
        doc: none
    ]
    blank-face: make vid-face [
        edge: none font: none para: none feel: none image: none color: none
        text: none effect: none
    ]
    vid-styles: reduce ['face vid-face 'blank-face blank-face]
]
vid-face: system/view/vid/vid-face
blank-face: system/view/vid/blank-face

get-style: func ["The prototype of a style, or none." name [word!] /styles ss [block!]] [
    select/skip any [ss system/view/vid/vid-styles] name 2
]
set-style: func ["Replaces or appends a style." name [word!] new-face /styles ss [block!] /local gs-at] [
    ss: any [ss system/view/vid/vid-styles]
    either gs-at: find/skip ss name 2 [change next gs-at new-face] [repend ss [name new-face]]
    new-face
]

; Copies a sub-object (font, para or edge) for the face before a facet
; changes it; the state flag records that the copy is the face's own.
vid-own: func [face [object!] field [word!] /local own-obj] [
    if not flag-face? face :field [
        own-obj: field-value face field
        if not object? own-obj [own-obj: field-value system/view/vid/vid-face field]
        put-field face field make own-obj []
        flag-face face :field
    ]
    field-value face field
]

; Gathers the facets from a position of a layout block up to the next
; set-word, keyword or style name. Answers the facets and the position after.
vid-gather: func [vg-at [block!] vg-styles [block!] vg-words /local vg-out vg-item] [
    vg-out: copy []
    while [not tail? vg-at] [
        vg-item: first vg-at
        if set-word? :vg-item [break]
        either word? :vg-item [
            if find system/view/vid/vid-words vg-item [break]
            if find/skip vg-styles vg-item 2 [break]
            either any [
                all [block? vg-words find vg-words vg-item]
                find system/view/vid/facet-words vg-item
            ] [append vg-out vg-item] [
                ; An unset word ends the facets; the main pass reports it.
                if not value? :vg-item [break]
                append/only vg-out get :vg-item
            ]
        ] [
            append/only vg-out either path? :vg-item [do reduce [:vg-item]] [:vg-item]
        ]
        vg-at: next vg-at
    ]
    reduce [vg-out vg-at]
]

vid-font-styles: func [face [object!] fs-word [word!] /local fs-font fs-now] [
    fs-font: vid-own face 'font
    fs-now: fs-font/style
    fs-now: case [block? fs-now [copy fs-now] word? fs-now [reduce [fs-now]] true [copy []]]
    if not find fs-now fs-word [append fs-now fs-word]
    fs-font/style: fs-now
]

; Applies gathered facets to a face by datatype and facet word.
do-facets: func [face [object!] df-facets [block!] /local df-sizes df-texts df-colors df-actions df-files df-images df-val df-fn df-obj] [
    df-sizes: copy [] df-texts: copy [] df-colors: copy [] df-actions: copy []
    df-files: copy [] df-images: copy []
    while [not tail? df-facets] [
        df-val: first df-facets
        df-facets: next df-facets
        switch/default type?/word :df-val [
            pair! [append df-sizes df-val]
            integer! [append df-sizes df-val]
            string! [append df-texts df-val]
            tuple! [append df-colors df-val]
            block! [append/only df-actions df-val]
            file! [append df-files df-val]
            url! [append df-files df-val]
            image! [append df-images df-val]
            char! [face/keycode: df-val]
            logic! [face/data: face/state: df-val]
            decimal! [face/data: df-val]
            time! [face/rate: df-val]
            word! [
                either all [block? face/words df-fn: select face/words df-val] [
                    df-facets: df-fn face df-facets
                ] [
                    df-facets: vid-facet-word face df-val df-facets
                ]
            ]
        ] [print ["Unrecognized parameter:" mold :df-val]]
    ]
    if not empty? df-texts [face/text: first df-texts face/texts: df-texts]
    foreach df-val df-sizes [
        either pair? df-val [face/size: df-val] [
            if none? face/size [face/size: -1x-1]
            face/size/x: df-val
        ]
    ]
    if not empty? df-files [
        face/file: first df-files
        face/image: load face/file
        if 1 < length? df-files [face/colors: df-files]
    ]
    if not empty? df-images [
        face/image: first df-images
        if 1 < length? df-images [face/images: df-images]
    ]
    if not empty? df-colors [
        either flag-face? face text [
            df-obj: vid-own face 'font
            df-obj/color: first df-colors
            if 1 < length? df-colors [face/color: second df-colors]
        ] [face/color: first df-colors]
        if 1 < length? df-colors [face/colors: df-colors]
    ]
    if not empty? df-actions [
        face/action: func [face value] first df-actions
        if 1 < length? df-actions [face/alt-action: func [face value] second df-actions]
    ]
    face
]

; Applies one facet word; answers the facets that remain.
vid-facet-word: func [face [object!] fw-word [word!] fw-rest [block!] /local fw-arg fw-obj] [
    if find [edge font para doc feel effect effects keycode rate colors texts help user-data
        of font-size font-name font-color shadow with] fw-word [
        if tail? fw-rest [print ["Missing argument for" fw-word] return fw-rest]
        fw-arg: first fw-rest
        fw-rest: next fw-rest
    ]
    switch/default fw-word [
        edge [vid-sub-object face 'edge :fw-arg]
        font [vid-sub-object face 'font :fw-arg]
        para [vid-sub-object face 'para :fw-arg]
        doc [vid-sub-object face 'doc :fw-arg]
        ; Feels hold no state of their own, so a feel object is shared as
        ; it is (the host tells the text editor's feel by its identity).
        feel [either object? :fw-arg [face/feel: fw-arg] [vid-sub-object face 'feel :fw-arg]]
        with []
        of [face/related: :fw-arg]
        bold [vid-font-styles face 'bold]
        italic [vid-font-styles face 'italic]
        underline [vid-font-styles face 'underline]
        plain [fw-obj: vid-own face 'font fw-obj/style: none]
        left [fw-obj: vid-own face 'font fw-obj/align: 'left]
        center [fw-obj: vid-own face 'font fw-obj/align: 'center]
        right [fw-obj: vid-own face 'font fw-obj/align: 'right]
        top [fw-obj: vid-own face 'font fw-obj/valign: 'top]
        middle [fw-obj: vid-own face 'font fw-obj/valign: 'middle]
        bottom [fw-obj: vid-own face 'font fw-obj/valign: 'bottom]
        font-size [fw-obj: vid-own face 'font fw-obj/size: :fw-arg]
        font-name [fw-obj: vid-own face 'font fw-obj/name: :fw-arg]
        font-color [fw-obj: vid-own face 'font fw-obj/color: :fw-arg]
        shadow [fw-obj: vid-own face 'font fw-obj/shadow: :fw-arg]
        wrap [fw-obj: vid-own face 'para fw-obj/wrap?: true]
        no-wrap [fw-obj: vid-own face 'para fw-obj/wrap?: false]
        as-is [flag-face face as-is]
        frame [vid-own face 'edge]
        bevel [vid-own face 'edge]
        ibevel [vid-own face 'edge]
    ] [put-field face fw-word :fw-arg]
    fw-rest
]

vid-sub-object: func [face [object!] so-field [word!] so-spec /local so-base] [
    if none? :so-spec [put-field face so-field none exit]
    so-base: field-value face so-field
    if not object? so-base [so-base: field-value system/view/vid/vid-face so-field]
    put-field face so-field either object? so-base [make so-base so-spec] [make object! so-spec]
    if find system/view/vid/state-flags so-field [flag-face face :so-field]
]

; Makes a face of a style from gathered facets, before placement.
vid-make: func [mk-proto [object!] mk-name [word!] mk-facets [block!] mk-styles [block!] /local mk-with mk-face] [
    mk-with: any [select mk-facets 'with copy []]
    mk-face: make mk-proto mk-with
    mk-face/style: mk-name
    mk-face/facets: mk-facets
    mk-face/styles: mk-styles
    if block? mk-face/flags [
        foreach mk-flag system/view/vid/state-flags [
            if find mk-face/flags mk-flag [deflag-face mk-face :mk-flag]
        ]
    ]
    mk-face
]

next-tab: func ["The next tab stop after a position." tabs way where [pair!] /local nt-stop] [
    if pair? tabs [
        nt-stop: where / tabs * tabs + tabs
        return (way * nt-stop) + (where * reverse way)
    ]
    if block? tabs [
        foreach nt-stop tabs [
            if integer? nt-stop [nt-stop: nt-stop * 1x1]
            if (way/x * nt-stop/x + (way/y * nt-stop/y)) >= (way/x * where/x + (way/y * where/y)) [
                return (way * nt-stop) + (where * reverse way)
            ]
        ]
        return where
    ]
    where + (100 * way)
]

stylize: func [
    "Makes a style sheet from new-style: old-style facets definitions."
    specs [block!] /master /styles styls [block!]
    /local sz-sheet sz-name sz-old sz-proto sz-got
] [
    sz-sheet: case [master [system/view/vid/vid-styles] styles [copy styls] true [copy []]]
    while [not tail? specs] [
        either set-word? sz-name: first specs [
            sz-name: to word! sz-name
            sz-old: second specs
            either word? :sz-old [
                sz-proto: any [
                    select/skip sz-sheet sz-old 2
                    select/skip system/view/vid/vid-styles sz-old 2
                ]
                either object? sz-proto [
                    sz-got: vid-gather skip specs 2 sz-sheet sz-proto/words
                    sz-proto: vid-make sz-proto sz-name first sz-got sz-sheet
                    do-facets sz-proto first sz-got
                    set-style/styles sz-name sz-proto sz-sheet
                    specs: second sz-got
                ] [print ["No such style:" sz-old] specs: skip specs 2]
            ] [print ["Invalid style for:" sz-name] specs: skip specs 2]
        ] [print ["Misplaced item:" mold :sz-name] specs: next specs]
    ]
    sz-sheet
]

layout: func [
    "Makes a face whose pane holds the faces a layout block describes."
    specs [block!] /size pane-size [pair!] /offset where [pair!] /parent new
    /origin pos [pair!] /styles list [block!] /keep /tight
    /local ly-pane ly-origin ly-where ly-max ly-space ly-way ly-guide ly-tabs ly-styles
    ly-item ly-var ly-style-name ly-got ly-args ly-face ly-proto ly-return ly-arg ly-sized
] [
    if tight [
        if not offset [where: 0x0 offset: true]
        if not origin [pos: 0x0 origin: true]
    ]
    ly-pane: case [
        object? :new [make new []]
        word? :new [make get-style new []]
        block? :new [make system/view/vid/vid-face new]
        true [make system/view/vid/vid-face [parent: 'panel]]
    ]
    if not parent [ly-pane/offset: either offset [where] [50x50]]
    ly-pane/size: any [all [size pane-size] ly-pane/size]
    ly-pane/pane: copy []
    ly-origin: either origin [pos] [20x20]
    ly-where: ly-max: ly-origin
    ly-space: 8x8 ly-way: 0x1 ly-guide: none ly-tabs: 100x100
    ly-sized: size
    ly-styles: either styles [list] [copy system/view/vid/vid-styles]
    ly-pane/styles: ly-styles
    ; Styles defined in the block are known before their first use.
    ly-item: specs
    while [not tail? ly-item] [
        if all [word? first ly-item find [style styles] first ly-item] [
            either word? ly-arg: pick ly-item 2 [
                either 'style = first ly-item [
                    if not find/skip ly-styles ly-arg 2 [repend ly-styles [ly-arg none]]
                ] [if block? ly-arg: get :ly-arg [insert ly-styles ly-arg]]
            ] [print "Expected a style name"]
        ]
        ly-item: next ly-item
    ]
    ly-return: does [
        ly-where: (ly-max * reverse ly-way) + (ly-way * any [ly-guide ly-origin])
    ]
    ly-var: ly-style-name: none
    while [not tail? specs] [
        ly-item: first specs
        specs: next specs
        case [
            set-word? :ly-item [ly-var: to word! ly-item]
            not word? :ly-item [print ["Misplaced item:" mold :ly-item]]
            find [style styles] ly-item [
                if all [not tail? specs word? first specs] [
                    if 'style = ly-item [ly-style-name: first specs]
                    specs: next specs
                ]
            ]
            find system/view/vid/vid-words ly-item [
                ly-got: vid-gather specs ly-styles none
                ly-args: first ly-got
                specs: second ly-got
                ly-arg: pick ly-args 1
                if all [
                    find [at space pad origin guide indent] ly-item
                    not none? :ly-arg
                    not any [pair? :ly-arg integer? :ly-arg]
                ] [print ["Expected position or size:" mold :ly-arg] ly-arg: none]
                if integer? :ly-arg [
                    if find [space origin tabs] ly-item [ly-arg: ly-arg * 1x1]
                ]
                switch ly-item [
                    return [ly-return]
                    at [if ly-arg [ly-where: ly-arg]]
                    space [if ly-arg [ly-space: ly-arg * 1x1]]
                    pad [
                        if ly-arg [
                            if integer? ly-arg [ly-arg: ly-way * ly-arg]
                            ly-where: ly-where + ly-arg
                            ly-max: ly-max + ly-arg
                        ]
                    ]
                    across [if ly-way <> 1x0 [ly-way: 1x0 ly-return]]
                    below [if ly-way <> 0x1 [ly-return ly-way: 0x1]]
                    origin [
                        if ly-arg [ly-origin: ly-arg]
                        ly-where: ly-max: ly-origin
                    ]
                    guide [
                        either pair? ly-arg [ly-guide: ly-arg ly-return] [ly-guide: ly-where]
                        ly-max: 0x0
                    ]
                    tab [ly-where: next-tab ly-tabs ly-way ly-where]
                    tabs [
                        either any [pair? :ly-arg block? :ly-arg] [ly-tabs: ly-arg] [
                            print ["Invalid args:" ly-item]
                        ]
                    ]
                    indent [
                        case [
                            integer? ly-arg [ly-where/x: ly-where/x + ly-arg]
                            pair? ly-arg [ly-where/x: ly-arg/x]
                        ]
                    ]
                    size [
                        either pair? :ly-arg [ly-pane/size: ly-arg ly-sized: true] [
                            print ["Invalid args:" ly-item]
                        ]
                    ]
                    backcolor [ly-pane/color: :ly-arg]
                    backeffect [ly-pane/effect: :ly-arg]
                    do [either block? :ly-arg [do ly-arg] [print ["Invalid args:" ly-item]]]
                ]
                if ly-var [set :ly-var ly-where ly-var: none]
            ]
            find/skip ly-styles ly-item 2 [
                ly-proto: select/skip ly-styles ly-item 2
                either object? ly-proto [
                    ly-got: vid-gather specs ly-styles ly-proto/words
                    specs: second ly-got
                    ly-face: vid-make ly-proto ly-item first ly-got ly-styles
                    ly-face/pane-size: ly-pane/size
                    if not flag-face? ly-face fixed [ly-face/offset: ly-where]
                    do-facets ly-face first ly-got
                    either ly-style-name [
                        ly-face/style: ly-style-name
                        set-style/styles ly-style-name ly-face ly-styles
                        ly-style-name: none
                    ] [
                        ly-face/parent-face: none
                        ly-face/var: ly-var
                        if block? ly-face/init [do bind copy/deep ly-face/init ly-face]
                        if object? ly-face/parent-face [ly-face: ly-face/parent-face]
                        if ly-var [set :ly-var ly-face ly-var: none]
                        append ly-pane/pane ly-face
                        if not flag-face? ly-face fixed [
                            ly-max: max ly-max ly-face/size + ly-space + ly-where
                            ly-where: ly-way * (ly-face/size + ly-space) + ly-where
                        ]
                        if not keep [
                            ly-face/init: copy []
                            ly-face/words: ly-face/styles: ly-face/facets: none
                        ]
                    ]
                ] [print ["No such style:" ly-item]]
            ]
            true [print ["Unknown word or style:" ly-item]]
        ]
    ]
    if not ly-sized [
        foreach ly-face ly-pane/pane [if flag-face? ly-face drop [ly-face/size: 0x0]]
        ly-pane/size: ly-origin + second span? ly-pane/pane
        foreach ly-face ly-pane/pane [
            if flag-face? ly-face drop [ly-face/size: ly-pane/size]
            ly-face/pane-size: ly-pane/size
        ]
    ]
    ly-pane
]

; -- The master styles ---------------------------------------------------------------
; Text faces size themselves: a negative component is measured from the
; text, within nine tenths of what is left of the pane.
vid-text-size: func [face [object!] /local ts-given ts-room ts-para] [
    if none? face/size [face/size: -1x-1]
    ts-given: face/size
    if any [ts-given/x < 0 ts-given/y < 0] [
        ts-room: max 1x1 (any [face/pane-size system/view/screen-face/size]) * 9 / 10 - face/offset
        face/size: ts-room
        ts-para: either object? face/para [face/para/margin + face/para/origin] [0x0]
        face/size: (size-text face) + (edge-size? face) + ts-para
        if ts-given/x >= 0 [face/size/x: ts-given/x]
        if ts-given/y >= 0 [face/size/y: ts-given/y]
    ]
]

; Text is edited by the host's native entries: the host gives a field or
; area face a native entry when its feel is ctx-text/edit. That feel is the
; standard face feel, so fields built by hand edit like laid-out ones.
ctx-text: make object! [
    edit: face/feel
]

vid-feel: make object! [
    sensor: make face/feel []
    hot: make sensor []
    button: make sensor []
    check: make sensor []
    radio: make sensor []
    toggle: make sensor []
    rotary: make sensor []
    edit: ctx-text/edit
    drag: make sensor []
    slide: make sensor []
    progress: make sensor []
    icon: make sensor []
]

; -- Face data accessors ---------------------------------------------------------------
; Each style reads and writes its value through its `access` object, so a
; script can use get-face and set-face without knowing where a style keeps it.
ctx-access: make object! [
    data: make object! [
        set-face*: func [face value] [face/data: :value]
        get-face*: func [face] [face/data]
        clear-face*: func [face] [face/data: none]
        reset-face*: func [face] [face/data: none]
    ]
    data-state: make data [
        set-face*: func [face value] [face/data: face/state: true? :value]
        get-face*: func [face] [true? face/data]
        clear-face*: func [face] [face/data: face/state: false]
        reset-face*: func [face] [face/data: face/state: false]
    ]
    data-number: make data [
        set-face*: func [face value [number!]] [face/data: min 1 max 0 value]
        clear-face*: func [face] [face/data: 0]
        reset-face*: func [face] [face/data: 0]
    ]
    text: make data [
        set-face*: func [face value] [face/text: either string? :value [value] [form :value]]
        get-face*: func [face] [face/text]
        clear-face*: func [face] [if string? face/text [clear face/text]]
        reset-face*: func [face] [face/text: copy ""]
    ]
    field: make text [
        set-face*: func [face value] [
            face/text: either string? :value [copy value] [form :value]
            face/line-list: none
        ]
    ]
    image: make data [
        set-face*: func [face value] [face/image: :value]
        get-face*: func [face] [face/image]
        clear-face*: func [face] [face/image: none]
        reset-face*: func [face] [face/image: none]
    ]
    ; A panel's value is a block of the values of its named faces.
    panel: make data [
        get-face*: func [face /local pv-out pv-list pv-face] [
            pv-out: copy []
            pv-list: any [face/pane []]
            while [not tail? pv-list] [
                pv-face: first pv-list
                if all [object? pv-face in pv-face 'var word? pv-face/var] [
                    append pv-out to set-word! pv-face/var
                    append/only pv-out get-face pv-face
                ]
                pv-list: next pv-list
            ]
            pv-out
        ]
        set-face*: func [face value /local pv-list pv-face pv-key] [
            pv-list: any [face/pane []]
            while [not tail? pv-list] [
                pv-face: first pv-list
                if all [object? pv-face in pv-face 'var word? pv-face/var] [
                    pv-key: to set-word! pv-face/var
                    if find value pv-key [set-face/no-show pv-face select value pv-key]
                ]
                pv-list: next pv-list
            ]
        ]
        clear-face*: func [face] [foreach pv-face any [face/pane []] [clear-face pv-face]]
        reset-face*: func [face] [foreach pv-face any [face/pane []] [reset-face pv-face]]
    ]
    ; A list keeps its texts in `data` and the picked ones in `picked`.
    list: make data [
        get-face*: func [face] [face/picked]
        set-face*: func [face value] [
            face/picked: either block? :value [copy value] [reduce [:value]]
        ]
        clear-face*: func [face] [face/picked: copy []]
        reset-face*: func [face] [face/picked: copy []]
    ]
]

vid-access: func [face [object!] ac-fn [word!] /local ac-obj] [
    ac-obj: either object? field-value face 'access [face/access] [ctx-access/text]
    field-value ac-obj ac-fn
]
; Faces made without a style keep their value in `text`, as the host's
; accessors have it.
host-get-face: :get-face
host-set-face: :set-face
get-face: func ["The value of a face, as its style keeps it." face /local ga-fn] [
    if not all [object? :face object? field-value face 'access] [return host-get-face :face]
    ga-fn: vid-access face 'get-face*
    ga-fn face
]
set-face: func ["Sets the value of a face and shows it." face value /no-show /local ga-fn] [
    if not all [object? :face object? field-value face 'access] [return host-set-face :face :value]
    ga-fn: vid-access face 'set-face*
    ga-fn face :value
    if all [not no-show object? field-value face 'parent-face] [show face]
    :value
]
clear-face: func ["Clears the value of a face." face [object!] /no-show /local ga-fn] [
    ga-fn: vid-access face 'clear-face*
    ga-fn face
    if all [not no-show object? field-value face 'parent-face] [show face]
    face
]
reset-face: func ["Puts a face back to its starting value." face [object!] /no-show /local ga-fn] [
    ga-fn: vid-access face 'reset-face*
    ga-fn face
    if all [not no-show object? field-value face 'parent-face] [show face]
    face
]

stylize/master [
    image: face feel vid-feel/sensor effect [fit] with [access: ctx-access/image]
        edge [color: 0.0.0 size: 0x0] font [style: 'bold align: 'center valign: 'middle size: 16 shadow: 2x2]
        with [size: none init: [
            if none? size [size: either image? image [image/size] [100x100]]
            if all [image? image size/y < 0] [size/y: size/x * image/size/y / image/size/x]
        ]]
    backdrop: image with [flags: [fixed drop]]
    backtile: backdrop effect [tile-view]
    box: image
    bar: blank-face -1x3 edge [size: 1x1 color: 128.128.128] with [init: [if size/x < 0 [size/x: 200]]]
    sensor: blank-face feel vid-feel/sensor with [init: [if none? size [size: 100x100]]]
    key: sensor 0x0
    base-text: face with [
        flags: [text] color: none access: ctx-access/text
        font: make font [color: 0.0.0 shadow: none]
        edge: none
        init: [
            if all [string? text not flag-face? self as-is] [text: trim/lines copy text]
            vid-text-size self
        ]
    ]
    vtext: base-text font [color: 255.255.255 shadow: 1x1 colors: [255.255.255 255.180.75]]
    text: vtext font [color: 0.0.0 shadow: none]
    body: text
    txt: text
    banner: vtext font [color: 250.215.0 style: 'bold size: 24 align: 'center shadow: 3x3]
    vh1: banner font [color: 255.255.255 size: 20]
    vh2: banner font [size: 16 shadow: 2x2]
    vh3: banner font [style: [bold italic]]
    vh4: banner font [size: 14]
    label: vtext middle bold feel none
    vlab: label 72x24 right
    lbl: text bold middle feel none
    lab: lbl 72x24 right
    title: body font [style: 'bold size: 24 align: 'center]
    h1: body font [style: 'bold size: 20]
    h2: body font [style: 'bold size: 16]
    h3: body font [style: 'bold size: 14]
    h4: body font [style: 'bold size: 12]
    h5: body font [style: [bold italic] size: 12]
    tt: txt font [name: font-fixed]
    code: tt bold
    button: face 100x24 44.80.132 feel vid-feel/button with [access: ctx-access/text]
        font [align: 'center valign: 'middle style: 'bold]
        edge [size: 2x2 color: 110.120.130]
    check: button 240.240.240 16x16 feel vid-feel/check edge [size: 2x2 color: 110.120.130]
        with [flags: [check input] access: ctx-access/data-state]
    check-mark: sensor 16x16 with [flags: [check input] access: ctx-access/data-state]
    radio: sensor 16x16 with [related: 'default flags: [radio input] access: ctx-access/data-state]
    check-line: base-text with [flags: [text check input] access: ctx-access/data-state]
    radio-line: base-text with [flags: [text radio input] related: 'default access: ctx-access/data-state]
    led: check 12x12 with [colors: [0.255.0 255.0.0]]
    arrow: button 240.240.240 20x20 with [
        data: 'right
        words: [up [face/data: 'up args] right [face/data: 'right args]
            down [face/data: 'down args] left [face/data: 'left args]]
    ]
    toggle: button feel vid-feel/toggle with [flags: [toggle input] access: ctx-access/data-state]
    rotary: button feel vid-feel/rotary
    choice: rotary 40.100.130
    drop-down: text 100x24 with [rows: 4]
    icon: face 64x64 feel vid-feel/icon font [size: 11 valign: 'bottom align: 'center]
    field: face 200x24 240.240.240 feel vid-feel/edit
        edge [size: 2x2 color: 110.120.130]
        font [color: 0.0.0 shadow: none] para [wrap?: false]
        with [access: ctx-access/field flags: [field return tabbed on-unfocus input] colors: [240.240.240 255.240.120]
            init: [text: either string? text [copy text] [copy ""]]
            words: [hide [flag-face face hide args]]
        ]
    info: field 180.180.180 with [flags: [field]]
    area: field 400x150 para [wrap?: true] with [flags: [tabbed on-unfocus input]]
    slider: face 100.100.100 16x200 feel vid-feel/slide with [data: 0 access: ctx-access/data-number]
    scroller: slider
    progress: image 100.100.100 200x16 feel vid-feel/progress with [data: 0 access: ctx-access/data-number]
    panel: image with [
        pn-spec: none access: ctx-access/panel
        init: [
            pn-spec: none access: ctx-access/panel
            if block? facets [foreach pn-item facets [if block? :pn-item [pn-spec: pn-item break]]]
            if pn-spec [
                action: none
                pane: layout/tight/styles/parent pn-spec styles 'blank-face
                size: any [all [pair? size size/x >= 0 size] pane/size]
                pane: pane/pane
            ]
        ]
    ]
    list: image 240.240.240
    text-list: txt 200x200 with [picked: copy [] access: ctx-access/list]
    anim: image
    btn: face -1x22 font [color: 0.0.0 size: 11 align: 'center style: none shadow: none]
        feel vid-feel/button with [init: [vid-text-size self]]
    btn-enter: btn "Enter" 255.190.80
    btn-cancel: btn "Cancel" 144.174.240
    btn-help: btn "?" 22x22 190.50.50 font-color 255.255.255 bold with [keycode: 'f1]
    logo-bar: image 24x300
    tog: btn feel vid-feel/toggle with [flags: [toggle input] access: ctx-access/data-state]
]

; -- Requesters -----------------------------------------------------------------------
; A requester is a small laid-out window shown as a popup: `wait []` pumps
; events until its buttons (or Escape, or the window's close box) take it off
; the screen, and the function then answers what the buttons stored. Escape
; and the close box leave the answer at none (false for `confirm`). Without a
; display the window cannot be shown and the answer is none at once.
req-feel: make popface-feel [
    detect: func [face event] [
        if all [event/type = 'key event/key = escape] [hide-popup face return none]
        event
    ]
]

show-popup: func [
    "Shows a face as a dialog window, centred on the screen unless /offset."
    face [object!] /offset xy [pair!] /title ttl [string!]
] [
    face/feel: req-feel
    if title [face/text: ttl]
    if none? face/text [face/text: copy "Request"]
    either offset [face/offset: xy] [center-face face]
    view/new face
    face
]

hide-popup: func ["Takes a dialog window off the screen." face [object!]] [
    unview/only find-window face
]

; Shows the dialog and waits until it is closed.
req-run: func [face [object!] ttl [string!] xy] [
    either pair? xy [show-popup/offset/title face xy ttl] [show-popup/title face ttl]
    req-wait face
]

; Waits until the dialog is closed; a dialog that could not be shown (no
; display) is taken off the screen's pane again.
req-wait: func [face [object!]] [
    wait []
    if find system/view/screen-face/pane face [unview/only face]
]

; Puts the keyboard focus in a field of a shown window.
req-focus: func [face [object!]] [
    system/view/focal-face: face
    show face
]

request: func [
    "Asks a question with buttons: true for yes or OK, false for no, none when cancelled."
    str "The question; a block gives the question then the button texts"
    /offset xy [pair!] "Screen position of the window"
    /ok "Only an OK button"
    /only "Only an OK button"
    /confirm "Yes and no buttons, no cancel"
    /type icon [word!] "alert, info, help or stop: names the window"
    /timeout secs [number! time!] "Answers none when nobody has answered by then"
    /local rq-answer rq-msg rq-labels rq-specs rq-lay rq-ttl rq-yes
] [
    rq-labels: copy []
    either block? :str [
        foreach rq-item reduce str [
            either none? rq-msg [rq-msg: form :rq-item] [append rq-labels form :rq-item]
        ]
    ] [rq-msg: form :str]
    if none? rq-msg [rq-msg: copy ""]
    rq-labels: case [
        any [ok only] [reduce [any [pick rq-labels 1 "OK"]]]
        confirm [reduce [any [pick rq-labels 1 "Yes"] any [pick rq-labels 2 "No"]]]
        true [reduce [any [pick rq-labels 1 "Yes"] any [pick rq-labels 2 "No"] any [pick rq-labels 3 "Cancel"]]]
    ]
    rq-ttl: switch/default icon [alert ["Alert"] info ["Information"] help ["Help"] stop ["Stop"]] [
        either any [ok only] ["Note"] ["Question"]
    ]
    rq-answer: none
    rq-specs: compose [
        across text (rq-msg) return
        rq-yes: button (first rq-labels) #"^M" [rq-answer: true hide-popup face]
    ]
    if 1 < length? rq-labels [
        append rq-specs compose [button (second rq-labels) [rq-answer: false hide-popup face]]
    ]
    if 2 < length? rq-labels [
        append rq-specs compose [button (third rq-labels) [rq-answer: none hide-popup face]]
    ]
    rq-lay: layout rq-specs
    either timeout [
        if time? secs [secs: (secs/hour * 3600) + (secs/minute * 60) + secs/second]
        either pair? xy [show-popup/offset/title rq-lay xy rq-ttl] [show-popup/title rq-lay rq-ttl]
        loop to integer! max 1 secs * 10 [
            if not find system/view/screen-face/pane rq-lay [break]
            wait 0.1
        ]
        if find system/view/screen-face/pane rq-lay [hide-popup rq-lay]
    ] [req-run rq-lay rq-ttl xy]
    rq-answer
]

alert: func ["Shows a message with an OK button; none." str] [request/ok/type str 'alert none]
notify: func ["Shows a note with an OK button; none." str] [request/ok/type str 'info none]

; Without a display the console asks instead.
console-confirm: :confirm
confirm: func [
    "Asks a yes or no question: true for yes, false for no or when cancelled."
    question
    /with choices [string! block!] "The yes text, or a block of the yes and no texts"
    /local cf-labels
] [
    if empty? any [get-env "DISPLAY" ""] [
        return either with [console-confirm/with question choices] [console-confirm question]
    ]
    cf-labels: case [
        not with [["Yes" "No"]]
        string? choices [reduce [choices "No"]]
        true [reduce [form first choices form second choices]]
    ]
    true? request/confirm reduce [form question first cf-labels second cf-labels]
]

flash: func [
    "Shows a message in a window without buttons and answers the window face; unview takes it away."
    val /with face [object!] /offset xy [pair!] /local fl-lay
] [
    fl-lay: either with [face] [layout compose [origin 20x16 text (form val)]]
    fl-lay/text: copy "Working"
    either offset [fl-lay/offset: xy] [center-face fl-lay]
    view/new fl-lay
    wait none
    fl-lay
]

request-text: func [
    "Asks for a line of text: the text, or none when cancelled."
    /title ttl [string!] "The question above the field"
    /default str [string!] "The starting text"
    /offset xy [pair!]
    /local rt-answer rt-field rt-lay
] [
    rt-answer: none
    rt-lay: layout compose [
        text (any [ttl "Enter text:"])
        rt-field: field 300 (any [str ""]) [rt-answer: copy face/text hide-popup face]
        across
        button "OK" [rt-answer: copy rt-field/text hide-popup face]
        button "Cancel" [rt-answer: none hide-popup face]
    ]
    either offset [show-popup/offset/title rt-lay xy "Text"] [show-popup/title rt-lay "Text"]
    req-focus rt-field
    req-wait rt-lay
    rt-answer
]
req-text: :request-text

request-pass: func [
    "Asks for a user name and a password: a block of both, the password alone with /only, or none."
    /user name [string!] "The starting user name"
    /only "Asks for the password only"
    /title ttl [string!]
    /offset xy [pair!]
    /local rp-answer rp-user rp-pass rp-lay rp-done
] [
    rp-answer: none
    rp-done: [
        rp-answer: either only [copy rp-pass/text] [reduce [copy rp-user/text copy rp-pass/text]]
        hide-popup rp-lay
    ]
    rp-lay: compose [text (any [ttl "Log in:"]) across]
    if not only [append rp-lay compose [lab "User:" rp-user: field (any [name ""]) return]]
    append rp-lay [
        lab "Password:" rp-pass: field "" rp-done return
        button "OK" rp-done
        button "Cancel" [rp-answer: none hide-popup face]
    ]
    rp-user: none
    rp-lay: layout rp-lay
    flag-face rp-pass hide
    either offset [show-popup/offset/title rp-lay xy "Password"] [show-popup/title rp-lay "Password"]
    req-focus either any [only not empty? rp-user/text] [rp-pass] [rp-user]
    req-wait rp-lay
    rp-answer
]
req-pass: :request-pass

; An action block of its own for each of several faces: a function binds
; its body's words, paths included, so faces must not share one block.
req-action: func [code [string!]] [load code]

; A pick list: rows of text faces over a dialog; clicking a row that shows an
; item hands the item to the row's `user-data` function. req-fill shows the
; items from a position on (the rows past the end show nothing).
req-row-specs: func [count [integer!] width [integer!] /local rr-out] [
    rr-out: copy [space 0x2]
    loop count [
        append rr-out compose [
            text (as-pair width 20) 0.0.0 240.240.240 "" with [user-data: 'req-row]
                (req-action "[if face/data [face/user-data face/data]]")
        ]
    ]
    append rr-out [space 8x8]
]
req-rows: func [lay [object!] picked [any-function!] /local rr-rows] [
    rr-rows: copy []
    foreach rr-face lay/pane [
        if 'req-row = rr-face/user-data [rr-face/user-data: :picked append rr-rows rr-face]
    ]
    rr-rows
]
req-fill: func [rows [block!] items [block!] top [integer!]] [
    foreach rf-face rows [
        top: top + 1
        rf-face/data: pick items top
        rf-face/text: either none? rf-face/data [copy ""] [form rf-face/data]
        show rf-face
    ]
]

request-list: func [
    "Asks to pick one item of a list: the item, or none when cancelled."
    titl [string!] alist [block!]
    /offset xy [pair!]
    /local rl-answer rl-lay rl-rows rl-top rl-count rl-specs
] [
    rl-answer: none
    rl-top: 0
    rl-count: max 1 min 10 length? alist
    rl-specs: compose [text (titl)]
    append rl-specs req-row-specs rl-count 240
    append rl-specs [across]
    if rl-count < length? alist [
        append rl-specs [
            button "Up" 60 [rl-top: max 0 rl-top - rl-count req-fill rl-rows alist rl-top]
            button "Down" 60 [
                if (rl-top + rl-count) < length? alist [rl-top: rl-top + rl-count]
                req-fill rl-rows alist rl-top
            ]
        ]
    ]
    append rl-specs [button "Cancel" 80 [rl-answer: none hide-popup face]]
    rl-lay: layout rl-specs
    rl-rows: req-rows rl-lay func [item] [rl-answer: item hide-popup rl-lay]
    req-fill rl-rows alist 0
    req-run rl-lay "Choose" xy
    rl-answer
]
req-list: :request-list

request-dir: func [
    "Asks for a directory by walking the folders: the directory, or none when cancelled."
    /title ttl [string!] /dir where [file!] /keep /offset xy [pair!]
    /local rd-answer rd-dir rd-items rd-lay rd-rows rd-label rd-read
] [
    rd-answer: none
    rd-dir: dirize clean-path any [where what-dir]
    rd-read: does [
        rd-items: copy []
        foreach rd-file any [attempt [sort read rd-dir] []] [
            if #"/" = last rd-file [append rd-items rd-file]
        ]
        insert rd-items %../
        rd-label/text: form rd-dir
        show rd-label
        req-fill rd-rows rd-items 0
    ]
    rd-lay: compose [
        text (any [ttl "Choose a folder:"])
        rd-label: text 240x20 ""
    ]
    append rd-lay req-row-specs 10 240
    rd-lay: layout append rd-lay [
        across
        button "Select" [rd-answer: rd-dir hide-popup face]
        button "Cancel" [rd-answer: none hide-popup face]
    ]
    rd-rows: req-rows rd-lay func [item] [rd-dir: dirize clean-path rd-dir/:item rd-read]
    rd-read
    req-run rd-lay "Folder" xy
    rd-answer
]

request-date: func [
    "Asks for a day on a month's calendar: the date, or none when cancelled."
    /date start [date!] "The month shown first"
    /offset xy [pair!]
    /local rd-answer rd-first rd-lay rd-days rd-label rd-show rd-specs rd-pick
] [
    rd-answer: none
    rd-first: any [start now/date]
    rd-first: rd-first - rd-first/day + 1
    rd-specs: [
        across space 2x2
        button "<" 30 [rd-show -1]
        rd-label: text 148x24 center middle ""
        button ">" 30 [rd-show 1]
        return
    ]
    rd-specs: copy rd-specs
    foreach rd-name ["Mo" "Tu" "We" "Th" "Fr" "Sa" "Su"] [append rd-specs compose [text 30x20 center (rd-name)]]
    repeat rd-i 42 [
        if rd-i - 1 // 7 = 0 [append rd-specs 'return]
        append rd-specs compose [
            button 30x24 "" with [user-data: 'req-day] (req-action "[if face/data [face/user-data face/data]]")
        ]
    ]
    append rd-specs [return button "Cancel" 72 [rd-answer: none hide-popup face]]
    rd-lay: layout rd-specs
    rd-days: copy []
    rd-pick: func [day] [rd-answer: day hide-popup rd-lay]
    foreach rd-face rd-lay/pane [
        if 'req-day = rd-face/user-data [rd-face/user-data: :rd-pick append rd-days rd-face]
    ]
    ; Moves the month shown by a number of months and fills the day buttons.
    rd-show: func [months [integer!] /local rs-month rs-year rs-day rs-face] [
        rs-month: rd-first/month + months
        rs-year: rd-first/year
        if rs-month > 12 [rs-month: 1 rs-year: rs-year + 1]
        if rs-month < 1 [rs-month: 12 rs-year: rs-year - 1]
        rd-first: to date! reduce [1 rs-month rs-year]
        rd-label/text: rejoin [pick system/locale/months rs-month " " rs-year]
        show rd-label
        rs-day: rd-first - (rd-first/weekday - 1)
        foreach rs-face rd-days [
            either rs-day/month = rs-month [
                rs-face/data: rs-day
                rs-face/text: form rs-day/day
            ] [
                rs-face/data: none
                rs-face/text: copy ""
            ]
            show rs-face
            rs-day: rs-day + 1
        ]
    ]
    rd-show 0
    req-run rd-lay "Date" xy
    rd-answer
]
req-date: :request-date

request-color: func [
    "Asks for a colour from a palette or its red, green and blue parts: a tuple, or none."
    /color start [tuple!] "The colour shown first"
    /offset xy [pair!]
    /local rc-answer rc-lay rc-r rc-g rc-b rc-show rc-set rc-specs rc-read
] [
    rc-answer: none
    rc-specs: copy [across space 4x4]
    foreach rc-col reduce [
        black gray silver white red orange yellow green
        leaf cyan teal blue navy purple magenta brown
    ] [
        append rc-specs compose [
            box 24x24 (rc-col) edge [size: 1x1 color: 0.0.0] with [user-data: 'req-swatch]
                (req-action "[face/user-data face/color]")
        ]
    ]
    append rc-specs [
        return space 8x8
        lab 40x24 "Red" rc-r: field 44 lab 40x24 "Green" rc-g: field 44 lab 40x24 "Blue" rc-b: field 44
        return
        rc-show: box 80x24 edge [size: 1x1 color: 0.0.0]
        button "OK" 80 [if rc-answer: rc-read [hide-popup face]]
        button "Cancel" 80 [rc-answer: none hide-popup face]
    ]
    rc-lay: layout rc-specs
    rc-set: func [col [tuple!]] [
        rc-r/text: form col/1 rc-g/text: form col/2 rc-b/text: form col/3
        rc-show/color: col
        show reduce [rc-r rc-g rc-b rc-show]
    ]
    ; The colour the fields give, or none while one is not a number 0 to 255.
    rc-read: func [/local rr-parts rr-n] [
        rr-parts: copy []
        foreach rr-f reduce [rc-r rc-g rc-b] [
            if not integer? rr-n: attempt [to integer! trim copy rr-f/text] [return none]
            if any [rr-n < 0 rr-n > 255] [return none]
            append rr-parts rr-n
        ]
        to tuple! rr-parts
    ]
    foreach rc-face rc-lay/pane [if 'req-swatch = rc-face/user-data [rc-face/user-data: :rc-set]]
    rc-set any [start white]
    req-run rc-lay "Colour" xy
    rc-answer
]
req-color: :request-color

; -- The network cache ---------------------------------------------------------------
; Files fetched through the cache are kept under ~/.kelvo/cache/ (HOME read
; at each call), in a folder per host, and read from there until /update.
; A URL's host and path segments become file names made only of letters,
; digits, `-` and `.`; every other byte, `_` included, is written as `_`
; and two hex digits, and a segment of dots alone is escaped whole, so no
; URL can name a place outside the cache folder or two URLs the same file.
thru-folder: func ["The folder of the network cache."] [
    dirize join to-kelvo-file any [get-env "HOME" "."] %/.kelvo/cache
]

thru-name: func [segment [string!] /local tn-out] [
    tn-out: copy ""
    either parse/all segment [some #"."] [
        foreach tn-char segment [append tn-out "_2E"]
    ] [
        foreach tn-char segment [
            either any [
                all [tn-char >= #"a" tn-char <= #"z"]
                all [tn-char >= #"A" tn-char <= #"Z"]
                all [tn-char >= #"0" tn-char <= #"9"]
                tn-char = #"-"
                tn-char = #"."
            ] [append tn-out tn-char] [
                append tn-out join "_" skip to-hex to integer! tn-char 6
            ]
        ]
    ]
    if empty? tn-out [tn-out: copy "_"]
    ; Keep names within what file systems take.
    if 180 < length? tn-out [
        tn-out: join copy/part tn-out 140 join "_" enbase/base checksum/method segment 'md5 16
    ]
    tn-out
]

path-thru: func [
    "The file in the network cache that holds a URL."
    url [url! string! file!] /local pt-text pt-parts pt-path pt-rest
] [
    if file? url [return url]
    pt-text: form url
    if pt-rest: find pt-text "://" [pt-text: skip pt-rest 3]
    if pt-rest: find pt-text #"#" [pt-text: copy/part pt-text pt-rest]
    pt-parts: parse/all pt-text "/"
    if empty? pt-parts [append pt-parts ""]
    pt-path: thru-folder
    forall pt-parts [
        pt-path: join pt-path either tail? next pt-parts [
            either empty? first pt-parts ["_index"] [thru-name first pt-parts]
        ] [join thru-name first pt-parts "/"]
    ]
    pt-path
]

exists-thru?: func ["True when a URL is in the network cache." url [url! string! file!] /check info] [
    true? all [exists? path-thru url not dir? path-thru url]
]

read-net: func ["Reads a URL as binary; none when it cannot be read." url [url! string!] /progress callback] [
    attempt [read/binary to url! url]
]

read-thru: func [
    "Reads a URL through the network cache, fetching it when it is not there (or /update): binary, or none."
    url [url! string! file!]
    /update "Fetches the URL again"
    /progress callback
    /to local-file [file!] "Keeps the data in this file instead"
    /expand /check info
    /local rt-file rt-data
] [
    if file? url [return attempt [read/binary url]]
    rt-file: any [local-file path-thru url]
    if all [not update exists? rt-file not dir? rt-file] [return read/binary rt-file]
    if none? rt-data: read-net url [return none]
    ; A cache that cannot be written (a file where a folder should be, a
    ; full disk) still answers the data.
    attempt [
        if not exists? first split-path rt-file [make-dir/deep first split-path rt-file]
        write/binary rt-file rt-data
    ]
    rt-data
]

load-thru: func [
    "Loads a URL through the network cache: its value, or none when it cannot be read."
    url [url! string! file!] /update /binary "The bytes, not loaded" /to local-file [file!] /all /expand /check info
    /local lt-data
] [
    lt-data: case [
        to [read-thru/to url local-file]
        update [read-thru/update url]
        true [read-thru url]
    ]
    if any [binary none? lt-data] [return lt-data]
    either image-suffix? path-thru url [load path-thru url] [
        either all [load/all as-string lt-data] [load as-string lt-data]
    ]
]
image-suffix?: func [file [file!]] [true? find [%.png %.jpg %.jpeg %.bmp %.gif] suffix? file]

; The user asked for the URL's code to run, as with `do` of a URL.
do-thru: func [
    "Runs a script fetched through the network cache; none when it cannot be read."
    url [url! string! file!] /args arg /update /boot /check info
    /local dt-data
] [
    dt-data: either update [read-thru/update url] [read-thru url]
    if none? dt-data [return none]
    either args [do/args path-thru url arg] [do path-thru url]
]

launch-thru: func ["Starts a script fetched through the network cache." url [url! string!] /update /check info] [
    if none? either update [read-thru/update url] [read-thru url] [return none]
    launch path-thru url
]

request-download: func [
    "Fetches a URL into the cache (or a file) while a note says so; the data, or none."
    url [url! string!] /to local-file [file!] /local rd-note rd-data
] [
    rd-note: flash join "Downloading " url
    rd-data: either to [read-thru/update/to url local-file] [read-thru/update url]
    unview/only rd-note
    rd-data
]

; -- Preferences ----------------------------------------------------------------------
; The user's settings live in ~/.kelvo/prefs.k as a block of set-words and
; values; loading them fills `prefs` and the system fields they stand for.
ctx-prefs: make object! [
    defaults: [user-name: none email: none smtp-host: none bookmarks: []]
    prefs-file: func ["The file that holds the preferences."] [
        join to-kelvo-file any [get-env "HOME" "."] %/.kelvo/prefs.k
    ]
    ; The file is read with `load` and never run; only the preferences below,
    ; each with a value of its own type, are taken from it.
    kinds: reduce [
        'user-name reduce [string!] 'email reduce [email! string!]
        'smtp-host reduce [string!] 'bookmarks reduce [block!]
    ]
    load-prefs: func ["Reads the preferences file into prefs and the system object." /local lp-at lp-key lp-kinds] [
        prefs: make object! copy/deep defaults
        if exists? prefs-file [
            lp-at: attempt [load/all prefs-file]
            if not block? :lp-at [lp-at: copy []]
            while [not tail? lp-at] [
                lp-key: first lp-at
                if all [
                    set-word? :lp-key
                    not tail? next lp-at
                    lp-kinds: select kinds to word! lp-key
                    find lp-kinds type? pick lp-at 2
                ] [put-field prefs to word! lp-key pick lp-at 2]
                lp-at: next lp-at
            ]
        ]
        apply-prefs
        prefs
    ]
    apply-prefs: does [
        if string? prefs/user-name [system/user/name: prefs/user-name]
        if email? prefs/email [system/user/email: prefs/email]
        if string? prefs/email [attempt [system/user/email: to email! prefs/email]]
        if string? prefs/smtp-host [system/schemes/default/host: prefs/smtp-host]
    ]
    save-prefs: func ["Writes prefs to the preferences file." /local sp-dir sp-out sp-words] [
        sp-dir: first split-path prefs-file
        if not exists? sp-dir [make-dir/deep sp-dir]
        sp-out: copy ""
        sp-words: words-of prefs
        while [not tail? sp-words] [
            append sp-out rejoin [
                mold to set-word! first sp-words " " mold field-value prefs first sp-words newline
            ]
            sp-words: next sp-words
        ]
        write prefs-file sp-out
        apply-prefs
        prefs-file
    ]
    edit-prefs: func ["A window to change the preferences." /local ep-lay ep-name ep-mail ep-host] [
        if not object? prefs [load-prefs]
        ep-lay: layout compose [
            across
            lab "Name:" ep-name: field (any [prefs/user-name ""]) return
            lab "Email:" ep-mail: field (form any [prefs/email ""]) return
            lab "SMTP host:" ep-host: field (any [prefs/smtp-host ""]) return
            button "Save" [
                prefs/user-name: copy ep-name/text
                prefs/email: attempt [to email! trim copy ep-mail/text]
                prefs/smtp-host: copy ep-host/text
                save-prefs
                hide-popup face
            ]
            button "Cancel" [hide-popup face]
        ]
        req-run ep-lay "Preferences" none
        prefs
    ]
]
prefs: none
load-prefs: field-value ctx-prefs 'load-prefs
save-prefs: field-value ctx-prefs 'save-prefs
edit-prefs: field-value ctx-prefs 'edit-prefs

; Shows a window that stands alone: the event loop runs until it is closed,
; unless other windows are up already, which keep their own loop going.
view-alone: func [lay [object!] ttl [string!]] [
    lay/text: ttl
    either empty? system/view/screen-face/pane [view lay] [view/new lay]
    lay
]

; -- The text editor -------------------------------------------------------------------
; `editor` opens a window with the text of a file in an area. Control keys:
; ^S saves, ^O opens another file, ^F finds the next place of a text,
; ^Q closes the window.
ctx-edit: make object! [
    file: none
    area: none
    status: none
    lay: none
    last-find: none
    say: func [msg] [status/text: either block? msg [reform msg] [form msg] show status]
    open-file: func [f [file! none!]] [
        if none? f [exit]
        file: f
        area/text: either exists? f [read f] [copy ""]
        area/line-list: none
        lay/text: join "Editor - " form second split-path f
        show lay
        say ["Opened" f]
    ]
    save-file: func [/local sf-to] [
        if none? file [file: request-file/save/only]
        if none? file [exit]
        if error? try [write file area/text] [say ["Cannot save" file] exit]
        say ["Saved" file]
    ]
    find-text: func [/local ft-what ft-at] [
        ft-what: request-text/title/default "Find:" any [last-find ""]
        if any [none? ft-what empty? ft-what] [exit]
        last-find: ft-what
        either ft-at: find area/text ft-what [
            say ["Found at" index? ft-at]
        ] [say ["Not found:" ft-what]]
    ]
    keymap: [
        #"^S" [save-file]
        #"^O" [open-file request-file/only]
        #"^F" [find-text]
        #"^Q" [unview/only lay]
    ]
    feel: make window-feel [
        detect: func [face event /local kd-do] [
            if all [event/type = 'key char? event/key kd-do: select keymap event/key] [
                do kd-do
                return none
            ]
            event
        ]
    ]
]
editor: func [
    "Edits a file (or a new text) in a window."
    what [file! string! none!] /local ed-lay ed-area ed-status
] [
    ed-lay: layout [
        across
        button "Open" 70 [ctx-edit/open-file request-file/only]
        button "Save" 70 [ctx-edit/save-file]
        button "Find" 70 [ctx-edit/find-text]
        button "Close" 70 [unview/only ctx-edit/lay]
        return
        ed-area: area 560x360
        return
        ed-status: text 560x20 ""
    ]
    ctx-edit/lay: ed-lay
    ctx-edit/area: ed-area
    ctx-edit/status: ed-status
    ctx-edit/file: none
    ed-lay/feel: ctx-edit/feel
    case [
        file? what [ctx-edit/open-file what]
        string? what [ed-area/text: copy what]
    ]
    view-alone ed-lay any [ed-lay/text "Editor"]
]

; -- The mail composer ------------------------------------------------------------------
; `emailer` opens a window to write a message and sends it through `send`
; (the SMTP host and the From address are the system's, see edit-prefs).
ctx-emailer: make object! [
    lay: none
    send-message: func [to-text subject body status /local em-to em-err] [
        ; Addresses are separated by commas, semicolons or spaces; a word
        ; without an @ is not one.
        em-to: copy []
        to-text: copy to-text
        foreach em-sep ",;" [replace/all to-text em-sep " "]
        foreach em-addr parse/all to-text " " [
            if find em-addr "@" [append em-to to email! em-addr]
        ]
        if empty? em-to [status/text: "No address to send to" show status return false]
        either error? em-err: try [send/subject em-to body subject] [
            em-err: disarm em-err
            status/text: reform ["Not sent:" em-err/id any [em-err/arg1 ""]]
            show status
            false
        ] [true]
    ]
]
emailer: func [
    "Opens a window to write and send a message."
    /to address [email! string!] /subject subj [string!]
    /local em-lay em-to em-subject em-body em-status
] [
    em-lay: layout compose [
        across
        lab "To:" em-to: field 400 (form any [address ""]) return
        lab "Subject:" em-subject: field 400 (any [subj ""]) return
        em-body: area 480x240 return
        button "Send" [
            if ctx-emailer/send-message em-to/text em-subject/text em-body/text em-status [
                unview/only em-lay
            ]
        ]
        button "Cancel" [unview/only em-lay]
        em-status: text 260x24 ""
    ]
    ctx-emailer/lay: em-lay
    view-alone em-lay "Email"
]

; -- The desktop -------------------------------------------------------------------------
; A window of icons for the tools above, the user's bookmarks (from the
; preferences) and the folders of the working directory.
desktop: func ["Opens the desktop window." /local dt-specs dt-lay dt-dir] [
    if not object? prefs [load-prefs]
    dt-specs: copy [
        across
        h2 "KELVO Desktop" return
        button "Editor" [editor request-file/only]
        button "Email" [emailer]
        button "Preferences" [edit-prefs]
        button "Folders" [if dt-dir: request-dir [change-dir dt-dir]]
        return
    ]
    if all [block? prefs/bookmarks not empty? prefs/bookmarks] [
        append dt-specs [text "Bookmarks:" return]
        foreach dt-url prefs/bookmarks [
            if url? dt-url [
                append dt-specs compose [button 200 (form dt-url) (req-action rejoin ["[browse " mold dt-url "]"]) return]
            ]
        ]
    ]
    dt-lay: layout dt-specs
    view-alone dt-lay "Desktop"
]
