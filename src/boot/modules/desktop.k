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
        blinker: none pane-size: none dirty?: none help: none user-data: none look: none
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
                    if block? :df-fn [df-fn: func [face args] df-fn]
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
vid-make: func [mk-proto [object!] mk-name [word!] mk-facets [block!] mk-styles [block!] /local mk-with mk-face mk-at] [
    ; Every `with` block of the facets goes into the one make.
    mk-with: copy []
    mk-at: mk-facets
    while [mk-at: find mk-at 'with] [
        if block? pick mk-at 2 [append mk-with pick mk-at 2]
        mk-at: next mk-at
    ]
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
                        ; A face that ends up without a size is placed (and
                        ; shown) at the size the host gives such faces.
                        if not pair? ly-face/size [ly-face/size: 100x24]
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

; -- Text editing ---------------------------------------------------------------------
; Fields and areas the host shows as native entries are edited by the window
; system: the host gives a field or area face a native entry when its feel is
; ctx-text/edit, which is the standard face feel, so fields built by hand
; edit like laid-out ones. Every other face that edits text (a field with an
; effect, a style derived from field under a new name) gets the `editor`
; feel, whose engine below works on the face's text directly. The engine
; keeps its state in system/view: the focal face, `caret` (a position in the
; focal face's text) and `highlight-start`/`highlight-end` (the selection,
; none when nothing is selected); after every step both lie inside the text.
ctx-text: make object! [
    edit: face/feel

    ; The focal face's text when it got the focus: leaving a face with the
    ; on-unfocus flag runs its action only when the text has changed.
    focus-text: none
    ; The focal face's own effect: while the engine edits a face, the caret
    ; and the selection are drawn by a draw block added to it.
    own-effect: none

    native-entry?: func ["True when the host edits the face in a native entry." face [object!]] [
        true? all [
            find [field area] field-value face 'style
            none? field-value face 'effect
            (same? field-value face 'feel edit)
        ]
    ]

    ; A position of the face's text that lies inside it: a position of
    ; another series, or none, becomes the tail.
    clamp: func [face [object!] pos] [
        if not string? face/text [face/text: either none? face/text [copy ""] [form face/text]]
        either all [string? :pos (same? head pos head face/text)] [
            at face/text min index? pos 1 + length? face/text
        ] [tail face/text]
    ]
    fix: func [face [object!] /local fx-view] [
        fx-view: system/view
        fx-view/caret: clamp face fx-view/caret
        if fx-view/highlight-start [
            fx-view/highlight-start: clamp face fx-view/highlight-start
            fx-view/highlight-end: clamp face any [fx-view/highlight-end fx-view/caret]
        ]
    ]

    hilight-text: func ["Selects part of the face's text." face [object!] begin end] [
        system/view/highlight-start: clamp face begin
        system/view/highlight-end: clamp face end
    ]
    hilight-all: func ["Selects all of the face's text." face [object!]] [
        hilight-text face head face/text tail face/text
        system/view/caret: tail face/text
    ]
    unlight-text: func ["Clears the selection."] [
        system/view/highlight-start: system/view/highlight-end: none
    ]
    ; The selection as [start end] in text order, or none when it is empty.
    selection: func [/local sl-a sl-b] [
        sl-a: system/view/highlight-start sl-b: system/view/highlight-end
        if any [none? sl-a none? sl-b (index? sl-a) = (index? sl-b)] [return none]
        either (index? sl-a) < (index? sl-b) [reduce [sl-a sl-b]] [reduce [sl-b sl-a]]
    ]

    focus: func ["Makes a face the one that takes the keys." face [object!] /local fc-old] [
        fc-old: system/view/focal-face
        if all [object? fc-old (not same? fc-old face)] [unfocus]
        system/view/focal-face: face
        own-effect: field-value face 'effect
        if not string? face/text [face/text: copy ""]
        system/view/caret: tail face/text
        focus-text: copy face/text
        unlight-text
        refresh face
    ]
    unfocus: func ["Takes the keys away from the focal face." /local uf-face] [
        uf-face: system/view/focal-face
        system/view/focal-face: system/view/caret: none
        unlight-text
        if object? uf-face [
            ; Native entries run their own actions; the engine's faces run
            ; theirs when left changed.
            if same? field-value uf-face 'feel editor [
                uf-face/effect: own-effect
                if all [flag-face? uf-face on-unfocus focus-text <> uf-face/text] [do-face uf-face uf-face/text]
            ]
            refresh uf-face
        ]
    ]

    ; Cut and paste go through the system clipboard, whose text is only
    ; ever inserted as text, never loaded or evaluated.
    copy-text: func ["Puts text on the clipboard." text] [write-clipboard form :text]
    copy-selected-text: func ["Puts the selection on the clipboard." face [object!] /local cs-sel] [
        if cs-sel: selection [copy-text copy/part first cs-sel second cs-sel]
        true? cs-sel
    ]
    delete-selected-text: func ["Removes the selection; true when there was one." face [object!] /local ds-sel] [
        if ds-sel: selection [
            system/view/caret: remove/part first ds-sel second ds-sel
            unlight-text
        ]
        true? ds-sel
    ]

    ; Word moves skip the rest of a word and the blanks after it (forward),
    ; or the blanks and then the word before the position (back).
    blanks: rejoin [" " tab newline]
    next-word: func ["Position after the next word." pos [string!]] [
        while [all [not tail? pos not find blanks first pos]] [pos: next pos]
        while [all [not tail? pos find blanks first pos]] [pos: next pos]
        pos
    ]
    back-word: func ["Position at the start of the previous word." pos [string!]] [
        while [all [not head? pos find blanks first back pos]] [pos: back pos]
        while [all [not head? pos not find blanks first back pos]] [pos: back pos]
        pos
    ]
    end-of-line: func ["Position of the end of the line." pos [string!]] [
        any [find pos newline tail pos]
    ]
    beg-of-line: func ["Position of the start of the line." pos [string!] /local bl-at] [
        either bl-at: find/reverse pos newline [next bl-at] [head pos]
    ]

    ; The faces that Tab visits, depth first through the window.
    tab-faces: func [face [object!] /local tf-out tf-todo tf-face tf-depth] [
        tf-out: copy []
        tf-todo: reduce [find-window face 0]
        while [not empty? tf-todo] [
            tf-face: first tf-todo tf-depth: second tf-todo
            remove/part tf-todo 2
            if all [object? :tf-face tf-depth < 12] [
                if flag-face? tf-face tabbed [append tf-out tf-face]
                if block? field-value tf-face 'pane [
                    tf-depth: tf-depth + 1
                    foreach tf-sub reverse copy tf-face/pane [insert tf-todo reduce [:tf-sub tf-depth]]
                ]
            ]
        ]
        tf-out
    ]
    next-field: func ["Focuses the next tabbed face." face [object!] /local nf-list nf-at] [
        nf-list: tab-faces face
        if nf-at: find nf-list face [
            nf-at: either tail? next nf-at [nf-list] [next nf-at]
            if not same? first nf-at face [focus first nf-at]
        ]
    ]
    back-field: func ["Focuses the previous tabbed face." face [object!] /local bf-list bf-at] [
        bf-list: tab-faces face
        if bf-at: find bf-list face [
            bf-at: either head? bf-at [back tail bf-list] [back bf-at]
            if not same? first bf-at face [focus first bf-at]
        ]
    ]

    insert-char: func ["Inserts text at the caret, replacing the selection." face [object!] text] [
        if flag-face? face read-only [exit]
        delete-selected-text face
        text: form :text
        if all [flag-face? face return find text newline] [
            text: replace/all copy text newline " "
        ]
        system/view/caret: insert system/view/caret text
    ]

    ; Moves the caret; with /select the selection runs from where it began.
    move: func ["Moves the caret, extending the selection with /select." face [object!] pos /select] [
        pos: clamp face pos
        either select [
            if none? system/view/highlight-start [system/view/highlight-start: system/view/caret]
            system/view/highlight-end: pos
        ] [unlight-text]
        system/view/caret: pos
    ]
    ; The position one line up (-1) or down (1) in the same column.
    move-y: func ["The caret position a line up or down." pos [string!] lines [integer!] /local my-col my-start my-len] [
        my-start: beg-of-line pos
        my-col: (index? pos) - (index? my-start)
        either lines < 0 [
            if head? my-start [return head pos]
            my-start: beg-of-line back my-start
        ] [
            my-start: find pos newline
            if none? my-start [return tail pos]
            my-start: next my-start
        ]
        my-len: (index? end-of-line my-start) - (index? my-start)
        skip my-start min my-col my-len
    ]

    keymap: [
        #"^H" back-char delete del-char left left right right up up down down
        home home end end page-up up page-down down
        #"^A" select-all #"^C" copy #"^X" cut #"^V" paste #"^M" enter
        #"^I" tab #"^[" escape
    ]

    ; One key for the face being edited. Characters go in as text; other
    ; keys are looked up in the key map.
    edit-text: func ["Edits the focal face's text by one key." face [object!] event /local et-key et-act et-pos] [
        fix face
        et-key: event/key
        et-act: select/skip keymap :et-key 2
        if all [char? :et-key none? et-act] [
            if et-key >= #" " [insert-char face et-key]
            refresh face
            exit
        ]
        et-pos: system/view/caret
        switch et-act [
            back-char [
                if not any [flag-face? face read-only delete-selected-text face head? et-pos] [
                    system/view/caret: remove back et-pos
                ]
            ]
            del-char [
                if not any [flag-face? face read-only delete-selected-text face tail? et-pos] [
                    remove et-pos
                ]
            ]
            left [et-pos: either event/control [back-word et-pos] [back et-pos]]
            right [et-pos: either event/control [next-word et-pos] [next et-pos]]
            up [et-pos: move-y et-pos -1]
            down [et-pos: move-y et-pos 1]
            home [et-pos: either event/control [head et-pos] [beg-of-line et-pos]]
            end [et-pos: either event/control [tail et-pos] [end-of-line et-pos]]
            select-all [hilight-all face]
            copy [copy-selected-text face]
            cut [if copy-selected-text face [if not flag-face? face read-only [delete-selected-text face]]]
            paste [insert-char face read-clipboard]
            enter [
                either flag-face? face return [
                    do-face face face/text
                    focus-text: copy face/text
                    if flag-face? face tabbed [next-field face]
                ] [insert-char face newline]
            ]
            tab [either event/shift [back-field face] [next-field face]]
            escape [unfocus]
        ]
        if find [left right up down home end] et-act [
            either event/shift [move/select face et-pos] [move face et-pos]
        ]
        if same? face system/view/focal-face [fix face]
        refresh face
    ]

    ; Shows the face after an edit, when it is in a window, with the caret
    ; and the selection while it has the focus.
    refresh: func [face [object!]] [
        if not object? field-value face 'parent-face [exit]
        if all [(same? face system/view/focal-face) (same? field-value face 'feel editor)] [
            face/effect: append copy any [own-effect []] marks face
        ]
        show face
    ]
    ; A draw block of the selection (when it lies on one line) and the caret.
    marks: func [face [object!] /local mk-high mk-sel mk-at mk-end mk-out] [
        mk-high: 2 + any [all [object? face/font integer? face/font/size face/font/size] 12]
        mk-out: copy []
        if all [
            mk-sel: selection
            not find copy/part first mk-sel second mk-sel newline
            pair? mk-at: attempt [caret-to-offset face first mk-sel]
            pair? mk-end: attempt [caret-to-offset face second mk-sel]
        ] [
            append mk-out reduce ['pen 255.240.120 'fill-pen 255.240.120 'box mk-at mk-end + (0x1 * mk-high)]
        ]
        if pair? mk-at: attempt [caret-to-offset face system/view/caret] [
            append mk-out reduce ['pen 0.0.0 'line mk-at mk-at + (0x1 * mk-high)]
        ]
        reduce ['draw mk-out]
    ]

    ; Keys reach the engine through the window feel while the focal face is
    ; one it edits; native entries take their keys from the window system.
    route-key: func [event /local rk-face] [
        rk-face: system/view/focal-face
        if not all [object? rk-face (same? field-value rk-face 'feel editor)] [return event]
        edit-text rk-face event
        none
    ]

    editor: make face/feel [
        engage: func [face action event /local en-pos] [
            switch action [
                down [
                    if not same? face system/view/focal-face [focus face]
                    en-pos: attempt [offset-to-caret face event/offset]
                    either event/shift [move/select face en-pos] [move face en-pos]
                    put-field face 'state true
                    refresh face
                ]
                over [
                    if all [field-value face 'state (same? face system/view/focal-face)] [
                        move/select face attempt [offset-to-caret face event/offset]
                        refresh face
                    ]
                ]
                up [put-field face 'state false]
                away [put-field face 'state false]
            ]
        ]
    ]
]

; -- Style feels --------------------------------------------------------------------------
; Feels hold no state: what a face shows follows its own fields (`state`
; while pressed, `data` for its value). `look` puts a face's texts, colours
; and marks in line with those fields; `sync` places its sub-faces (a
; slider's dragger, a progress bar, a text list's lines). Sub-faces pass
; their mouse events on to the face that holds them.
vid-look: func [face [object!] /init "Keeps a button's first text." /local lk-on lk-list lk-mark] [
    lk-on: true? either flag-face? face toggle [face/data] [face/state]
    if all ['button = face/look any [not init flag-face? face toggle]] [
        lk-list: field-value face 'texts
        if all [block? lk-list 1 < length? lk-list] [face/text: pick lk-list either lk-on [2] [1]]
        lk-list: field-value face 'colors
        if all [block? lk-list 1 < length? lk-list tuple? second lk-list] [
            face/color: pick lk-list either lk-on [2] [1]
        ]
    ]
    if all [
        find [button rotary arrow] face/look
        tuple? face/color
        any [none? face/effect find face/effect 'gradient]
    ] [
        face/effect: reduce either lk-on [['gradient face/color - 32 face/color + 32]] [
            ['gradient face/color + 32 face/color - 32]
        ]
        if 'arrow = face/look [
            append face/effect reduce [
                'arrow 0.0.0 'rotate select [up 0 right 90 down 180 left 270] any [face/data 'right]
            ]
        ]
    ]
    lk-on: true? face/data
    switch face/look [
        check [
            face/effect: if lk-on [
                reduce ['draw reduce ['pen 0.0.0 'line-width 2 'line face/size * 3x8 / 16 face/size * 6x12 / 16 face/size * 13x3 / 16]]
            ]
        ]
        radio [
            face/effect: if lk-on [
                reduce ['draw reduce ['pen 0.0.0 'fill-pen 0.0.0 'circle face/size / 2 face/size/x / 4]]
            ]
        ]
        led [if block? face/colors [face/color: pick face/colors either lk-on [1] [2]]]
        line [
            if all [block? face/pane object? lk-mark: first face/pane] [
                lk-mark/data: lk-mark/state: lk-on
                vid-look lk-mark
            ]
        ]
    ]
    face
]
vid-sync: func [face [object!] /local sy-fn] [
    sy-fn: all [object? field-value face 'feel field-value face/feel 'sync]
    if any-function? :sy-fn [sy-fn face]
    if word? field-value face 'look [vid-look face]
    face
]
vid-show: func [face [object!]] [
    vid-sync face
    if object? field-value face 'parent-face [show face]
]
; The face a sub-face belongs to, and the event offset in its coordinates.
vid-owner: func [face [object!] event /local ow-up] [
    ow-up: field-value face 'parent-face
    if object? ow-up [event/offset: event/offset + face/offset]
    ow-up
]
; Radios with the same `related` word in one pane exclude one another.
vid-radio-set: func [face [object!] /local rs-up] [
    rs-up: field-value face 'parent-face
    if all [object? rs-up block? rs-up/pane] [
        foreach rs-face rs-up/pane [
            if all [
                object? rs-face (not same? rs-face face) flag-face? rs-face radio
                rs-face/related = face/related
            ] [rs-face/data: rs-face/state: false vid-show rs-face]
        ]
    ]
    face/data: face/state: true
]

; The offset of a face within its window.
vid-window-at: func [face [object!] /local wo-at wo-up] [
    wo-at: 0x0
    while [all [object? wo-up: field-value face 'parent-face (not same? wo-up system/view/screen-face)]] [
        wo-at: wo-at + face/offset
        face: wo-up
    ]
    wo-at
]

; A list of texts shown in the window below a face; a click on a line
; passes its text to the owner's pick function and takes the list away, and
; so does a second click on the owner. One list is open at a time.
vid-pop: make object! [list: none owner: none on-pick: none]
vid-pop-close: func [/local pc-win] [
    if object? vid-pop/list [
        pc-win: find-window vid-pop/owner
        if block? field-value pc-win 'pane [remove find pc-win/pane vid-pop/list show pc-win]
    ]
    vid-pop/list: vid-pop/owner: none
]
vid-pop-list: func [owner [object!] pl-texts [block!] on-pick [any-function!] /local pl-win pl-list pl-y] [
    if same? owner vid-pop/owner [vid-pop-close exit]
    vid-pop-close
    pl-win: find-window owner
    if not block? field-value pl-win 'pane [exit]
    pl-list: make system/view/vid/vid-face [
        offset: (vid-window-at owner) + (owner/size * 0x1) size: owner/size/x * 1x0
        color: 255.255.255 edge: make edge [size: 1x1 color: 0.0.0] font: none text: none
        pane: copy [] feel: none
    ]
    pl-y: 1
    foreach pl-text pl-texts [
        append pl-list/pane make system/view/vid/vid-face [
            offset: 1x0 + (pl-y * 0x1) size: owner/size/x - 2 * 1x0 + 0x20
            text: form pl-text color: 255.255.255 edge: none
            font: make font [color: 0.0.0 shadow: none align: 'left valign: 'middle]
            data: pl-text feel: vid-feel/pop-line
        ]
        pl-y: pl-y + 20
    ]
    pl-list/size/y: pl-y + 1
    vid-pop/list: pl-list vid-pop/owner: owner vid-pop/on-pick: :on-pick
    append pl-win/pane pl-list
    show pl-win
]

; Slider geometry: the axis (1x0 across, 0x1 down), the track start and
; length along it, and the dragger's length.
vid-track: func [face [object!] /local tr-ax tr-len tr-start tr-drag] [
    tr-ax: either face/size/y > face/size/x [0x1] [1x0]
    tr-len: either tr-ax = 0x1 [face/size/y] [face/size/x]
    tr-start: 0
    if flag-face? face arrows [
        tr-start: either tr-ax = 0x1 [face/size/x] [face/size/y]
        tr-len: max 0 tr-len - (2 * tr-start)
    ]
    tr-drag: max 10 to integer! tr-len * any [face/ratio 0.1]
    tr-drag: min tr-drag tr-len
    reduce [tr-ax tr-start tr-len tr-drag]
]
vid-slide-to: func [face [object!] point [pair!] /local st-tr st-at st-room] [
    st-tr: vid-track face
    st-at: either (first st-tr) = 0x1 [point/y] [point/x]
    st-room: max 1 (third st-tr) - (fourth st-tr)
    face/data: min 1 max 0 (st-at - (second st-tr) - ((fourth st-tr) / 2)) / st-room
    vid-show face
    do-face face face/data
]

vid-feel: make object! [
    ; A sensor runs its action when the button is released over it and its
    ; alt-action on a right click.
    sensor: make face/feel [
        engage: func [face action event] [
            switch action [
                down [face/state: true vid-show face]
                up [if face/state [face/state: false vid-show face do-face face face/data]]
                alt-down [face/state: true]
                alt-up [if face/state [face/state: false vid-show face do-face-alt face face/data]]
                away [if face/state [face/state: false vid-show face]]
            ]
        ]
    ]
    ; Hot text lights up under the pointer.
    hot: make sensor [
        engage: func [face action event /local ht-font] [
            if all [find [over away] action object? ht-font: field-value face 'font block? ht-font/colors] [
                ht-font/color: pick ht-font/colors either action = 'over [2] [1]
                if object? face/parent-face [show face]
            ]
            sensor/engage face action event
        ]
    ]
    hot-area: hot
    button: make sensor []
    btn: button
    icon: button
    ; A sub-face of an icon or a check line hands its events to its owner.
    subicon: make face/feel [
        engage: func [face action event /local si-up] [
            if all [object? si-up: vid-owner face event object? si-up/feel any-function? field-value si-up/feel 'engage] [
                si-up/feel/engage si-up action event
            ]
        ]
    ]
    drag-off: subicon
    check: make sensor [
        engage: func [face action event] [
            switch action [
                down [face/state: true]
                up [
                    if face/state [
                        face/state: false
                        face/data: not true? face/data
                        vid-show face
                        do-face face face/data
                    ]
                ]
                alt-up [do-face-alt face face/data]
                away [face/state: false]
            ]
        ]
    ]
    led: check
    check-radio: make sensor [
        engage: func [face action event] [
            switch action [
                down [face/state: true]
                up [
                    if face/state [
                        either flag-face? face radio [vid-radio-set face] [
                            face/data: face/state: not true? face/data
                        ]
                        face/state: face/data
                        vid-show face
                        do-face face face/data
                    ]
                ]
                away [face/state: true? face/data]
            ]
        ]
    ]
    toggle: make sensor [
        engage: func [face action event] [
            switch action [
                down [face/state: true]
                up [
                    if face/state [
                        face/data: not true? face/data
                        face/state: face/data
                        vid-show face
                        do-face face face/data
                    ]
                ]
                alt-up [do-face-alt face face/data]
                away [face/state: true? face/data]
            ]
        ]
    ]
    tog: toggle
    ; A rotary steps through its texts: forward on a click, back on a right
    ; click. `data` is the index of the text shown.
    rotary: make sensor [
        step: func [face by /local ro-n] [
            if any [not block? face/texts empty? face/texts] [exit]
            ro-n: length? face/texts
            if not integer? face/data [face/data: 1]
            face/data: face/data - 1 + by // ro-n + ro-n // ro-n + 1
            face/text: pick face/texts face/data
            vid-show face
        ]
        engage: func [face action event] [
            switch action [
                down [face/state: true]
                up [if face/state [face/state: false step face 1 do-face face face/text]]
                alt-down [face/state: true]
                alt-up [if face/state [face/state: false step face -1 do-face face face/text]]
                away [face/state: false]
            ]
        ]
    ]
    ; A choice shows its texts in a list over the window and takes the one
    ; clicked.
    choice-iterator: func [face [object!] ci-text] [
        face/data: index? any [find face/texts ci-text face/texts]
        face/text: ci-text
        vid-show face
        do-face face face/text
    ]
    choice: make sensor [
        engage: func [face action event] [
            if all [action = 'up block? face/texts] [vid-pop-list face face/texts :choice-iterator]
        ]
    ]
    drop-pick: func [face picked] [
        face/text: form picked
        if object? face/parent-face [show face]
        do-face face face/text
    ]
    pop-line: make face/feel [
        engage: func [face action event /local pk-owner pk-fn] [
            if action = 'up [
                pk-owner: vid-pop/owner pk-fn: field-value vid-pop 'on-pick
                vid-pop-close
                if object? pk-owner [pk-fn pk-owner face/data]
            ]
        ]
    ]
    dropdown: make sensor [
        engage: func [face action event /local dd-up] [
            dd-up: vid-owner face event
            if all [action = 'up object? dd-up] [
                vid-pop-list dd-up any [dd-up/data dd-up/texts copy []] :drop-pick
            ]
        ]
    ]
    ; Sliders and scrollers: a press on the track or the dragger, and every
    ; move while pressed, sets `data` from the pointer.
    slide: make sensor [
        sync: func [face /local sl-tr sl-drag sl-at] [
            if not all [block? face/pane object? sl-drag: first face/pane] [exit]
            sl-tr: vid-track face
            face/data: min 1 max 0 any [face/data 0]
            sl-at: (second sl-tr) + to integer! face/data * ((third sl-tr) - (fourth sl-tr))
            sl-drag/offset: (first sl-tr) * sl-at
            sl-drag/size: (first sl-tr) * (fourth sl-tr) + ((reverse first sl-tr) * face/size)
        ]
        engage: func [face action event] [
            switch action [
                down [face/state: true vid-slide-to face event/offset]
                over [if face/state [vid-slide-to face event/offset]]
                up [face/state: false]
                away [face/state: false]
            ]
        ]
    ]
    drag: subicon
    scroll-drag: subicon
    move-drag: subicon
    scroll: slide
    ; A scroller's arrow buttons step its data by its `step`.
    scroll-button: make sensor [
        engage: func [face action event /local sb-up] [
            sb-up: field-value face 'parent-face
            if all [action = 'up object? sb-up] [
                sb-up/data: min 1 max 0 (any [sb-up/data 0]) + (face/data * any [sb-up/step 0.1])
                vid-show sb-up
                do-face sb-up sb-up/data
            ]
        ]
    ]
    progress: make face/feel [
        sync: func [face /local pg-bar] [
            if not all [block? face/pane object? pg-bar: first face/pane] [exit]
            face/data: min 1 max 0 any [face/data 0]
            pg-bar/size: either face/size/y > face/size/x [
                face/size * 1x0 + (0x1 * to integer! face/size/y * face/data)
            ] [face/size * 0x1 + (1x0 * to integer! face/size/x * face/data)]
            if face/size/y > face/size/x [pg-bar/offset: face/size * 0x1 - (pg-bar/size * 0x1)]
        ]
    ]
    ; Text lists: a click on a line picks its text (with Control, adds it to
    ; or takes it from the picked ones); the scroller moves the lines.
    text-list: make face/feel [
        sync: func [face /local tl-rows tl-first tl-line tl-n] [
            if not block? face/pane [exit]
            tl-n: length? any [face/data []]
            tl-rows: (length? face/pane) - 1
            tl-first: to integer! (max 0 tl-n - tl-rows) * any [face/pane/1/data 0]
            face/first-line: tl-first
            repeat tl-i tl-rows [
                tl-line: pick face/pane tl-i + 1
                tl-line/data: pick face/data tl-first + tl-i
                tl-line/text: either none? tl-line/data [none] [form tl-line/data]
                tl-line/color: either all [tl-line/data find face/picked tl-line/data] [255.240.120] [none]
            ]
        ]
        pick-line: func [face line event] [
            if none? line/data [exit]
            either event/control [
                either find face/picked line/data [remove find face/picked line/data] [append face/picked line/data]
            ] [face/picked: reduce [line/data]]
            vid-show face
            do-face face line/data
        ]
    ]
    tl-line: make face/feel [
        engage: func [face action event /local tl-up] [
            tl-up: field-value face 'parent-face
            if all [action = 'up object? tl-up] [tl-up/feel/pick-line tl-up face event]
        ]
    ]
    ; A click on a list's row picks it and runs the list's action with the
    ; row's values.
    list-row: make face/feel [
        engage: func [face action event /local lr-list] [
            lr-list: field-value face 'parent-face
            if all [object? lr-list find [up alt-up] action] [
                lr-list/picked: face/data
                if object? lr-list/parent-face [show lr-list]
                either action = 'up [do-face lr-list pick lr-list/data face/data] [
                    do-face-alt lr-list pick lr-list/data face/data
                ]
            ]
        ]
    ]
    ; An animation shows its next image at every tick of its rate.
    anim: make face/feel [
        engage: func [face action event] [
            if all [action = 'time block? face/images not empty? face/images] [
                face/data: (any [face/data 0]) // (length? face/images) + 1
                face/image: pick face/images face/data
                if object? face/parent-face [show face]
            ]
        ]
    ]
    edit: ctx-text/edit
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
    ; Rotaries and choices: the value is the text shown, one of `texts`.
    data-find: make data [
        set-face*: func [face value /local df-at] [
            if df-at: find any [face/texts []] value [face/data: index? df-at face/text: first df-at]
        ]
        get-face*: func [face] [face/text]
        clear-face*: func [face] [face/data: 1 face/text: pick any [face/texts []] 1]
        reset-face*: func [face] [clear-face* face]
    ]
    ; Faces that show one of several values by number, such as an animation.
    data-pick: make data [
        set-face*: func [face value [integer!]] [face/data: value]
        clear-face*: func [face] [face/data: 1]
        reset-face*: func [face] [face/data: 1]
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
    ; A list keeps its texts in `data` and the picked ones in `picked`;
    ; resetting it also scrolls it back to the top.
    list: make data [
        get-face*: func [face] [face/picked]
        set-face*: func [face value] [
            face/picked: either block? :value [copy value] [reduce [:value]]
        ]
        clear-face*: func [face] [face/picked: copy []]
        reset-face*: func [face] [
            face/picked: copy []
            if all [block? face/pane object? first face/pane] [face/pane/1/data: 0]
        ]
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
    vid-sync face
    if all [not no-show object? field-value face 'parent-face] [show face]
    face
]
clear-face: func ["Clears the value of a face." face [object!] /no-show /local ga-fn] [
    ga-fn: vid-access face 'clear-face*
    ga-fn face
    vid-sync face
    if all [not no-show object? field-value face 'parent-face] [show face]
    face
]
reset-face: func ["Puts a face back to its starting value." face [object!] /no-show /local ga-fn] [
    ga-fn: vid-access face 'reset-face*
    ga-fn face
    vid-sync face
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
    sensor: blank-face feel vid-feel/sensor with [access: ctx-access/data init: [if none? size [size: 100x100]]]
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
    button: face 100x24 44.80.132 feel vid-feel/button with [access: ctx-access/text look: 'button]
        font [align: 'center valign: 'middle style: 'bold]
        edge [size: 2x2 color: 110.120.130]
        with [init: [vid-look/init self]]
    check: button 240.240.240 16x16 feel vid-feel/check edge [size: 2x2 color: 110.120.130]
        with [flags: [check input] access: ctx-access/data-state look: 'check]
    check-mark: sensor 16x16 240.240.240 feel vid-feel/check edge [size: 1x1 color: 110.120.130]
        with [flags: [check input] access: ctx-access/data-state look: 'check init: [vid-look self]]
    radio: sensor 16x16 240.240.240 feel vid-feel/check-radio edge [size: 1x1 color: 110.120.130]
        with [related: 'default flags: [radio input] access: ctx-access/data-state look: 'radio init: [vid-look self]]
    ; A check line or radio line is a text with its mark as a sub-face on
    ; the left (on the right when the text is right-aligned).
    check-line: base-text feel vid-feel/check para [origin: 23x2]
        with [flags: [text check input] access: ctx-access/data-state look: 'line mark-style: 'check-mark]
        with [init: [vid-build-line self]]
    radio-line: check-line feel vid-feel/check-radio
        with [flags: [text radio input] related: 'default mark-style: 'radio]
    led: check 12x12 feel vid-feel/led with [colors: [0.255.0 255.0.0] look: 'led effect: none]
    arrow: button 240.240.240 20x20 with [
        data: 'right look: 'arrow
        words: [up [face/data: 'up args] right [face/data: 'right args]
            down [face/data: 'down args] left [face/data: 'left args]]
    ]
    toggle: button feel vid-feel/toggle with [flags: [toggle input] access: ctx-access/data-state]
    rotary: button feel vid-feel/rotary with [
        look: 'rotary access: ctx-access/data-find
        words: [data [face/texts: copy first args next args]]
        init: [
            if string? texts [texts: reduce [texts]]
        if block? texts [data: 1 text: first texts]
            vid-look self
        ]
    ]
    choice: rotary 40.100.130 feel vid-feel/choice font [color: 255.180.55]
    ; A drop-down is a text with an arrow button that opens its list.
    drop-down: text 100x24 edge [size: 2x2 color: 110.120.130] with [
        color: 240.240.240
        rows: 4 access: ctx-access/text
        words: [data [face/data: first args next args]]
        init: [vid-build-drop-down self]
    ]
    icon: face 64x64 feel vid-feel/icon font [size: 11 valign: 'bottom align: 'center]
    field: face 200x24 240.240.240 feel vid-feel/edit
        edge [size: 2x2 color: 110.120.130]
        font [color: 0.0.0 shadow: none] para [wrap?: false]
        with [access: ctx-access/field flags: [field return tabbed on-unfocus input] colors: [240.240.240 255.240.120]
            init: [
                text: either string? text [copy text] [copy ""]
                if not ctx-text/native-entry? self [feel: ctx-text/editor]
            ]
            words: [hide [flag-face face hide args]]
        ]
    info: field 180.180.180 with [flags: [field read-only]]
    area: field 400x150 para [wrap?: true] with [flags: [tabbed on-unfocus input]]
    ; A slider holds its dragger as its first sub-face; a scroller adds an
    ; arrow button at each end that steps `data` by `step`.
    slider: face 100.100.100 16x200 feel vid-feel/slide edge none with [
        data: 0 access: ctx-access/data-number ratio: 0.1 step: 0.1
        init: [vid-build-slider self]
    ]
    scroller: slider with [flags: [arrows] ratio: 0.2]
    progress: image 100.100.100 200x16 feel vid-feel/progress with [
        data: 0 access: ctx-access/data-number effect: none
        init: [
            pane: reduce [vid-sub-face 'blank-face self [color: 0.80.200 offset: 0x0 feel: none]]
            vid-sync self
        ]
    ]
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
    ; A list lays out its block once as a row and shows that row once for
    ; every item of `data` (a block of rows, each a block of values or one
    ; value) through its pane function, from `first-line` on.
    list: image 240.240.240 feel vid-feel/sensor with [
        access: ctx-access/data row: none first-line: 0 picked: none
        words: [data [face/data: first args next args]]
        init: [vid-build-list self]
    ]
    ; A text list shows the texts of `data` one per line from `first-line`,
    ; with a scroller at the right that moves the lines.
    text-list: txt 200x200 feel vid-feel/text-list edge [size: 2x2 color: 110.120.130] with [
        color: 240.240.240
        picked: copy [] access: ctx-access/list first-line: 0
        words: [data [face/data: first args next args]]
        init: [vid-build-text-list self]
    ]
    anim: image feel vid-feel/anim with [access: ctx-access/data-pick]
    btn: face -1x22 font [color: 0.0.0 size: 11 align: 'center style: none shadow: none]
        feel vid-feel/btn with [init: [vid-text-size self] look: 'button access: ctx-access/text]
    btn-enter: btn "Enter" 255.190.80
    btn-cancel: btn "Cancel" 144.174.240
    btn-help: btn "?" 22x22 190.50.50 font-color 255.255.255 bold with [keycode: 'f1]
    logo-bar: image 24x300
    tog: btn feel vid-feel/toggle with [flags: [toggle input] access: ctx-access/data-state]
]

; A sub-face of a style: made from a style of the master sheet with its
; spec, owned by the face that holds it, and finished by the style's init.
vid-sub-face: func [sf-style [word!] owner [object!] sf-spec [block!] /local sf-face] [
    sf-face: make get-style sf-style sf-spec
    sf-face/style: sf-style
    sf-face/parent-face: owner
    sf-face/pane-size: owner/size
    if block? sf-face/init [do bind copy/deep sf-face/init sf-face]
    sf-face/init: copy []
    sf-face
]

; The builders of the styles' sub-faces, run by their init blocks.
vid-build-line: func [face [object!] /local bl-mark] [
    if all [string? face/text not flag-face? face as-is] [face/text: trim/lines copy face/text]
    vid-text-size face
    face/size/y: max face/size/y 18
    bl-mark: vid-sub-face face/mark-style face compose [offset: (0x1 * (face/size/y - 16 / 2)) feel: vid-feel/subicon]
    if 'right = field-value face/font 'align [
        face/para: make face/para [origin: 2x2 margin: 23x2]
        bl-mark/offset/x: face/size/x - 16
    ]
    face/pane: reduce [bl-mark]
    face/state: face/data: true? face/data
    vid-look face
]
vid-build-drop-down: func [face [object!] /local bd-side] [
    if all [none? face/data block? face/texts] [face/data: face/texts]
    if not any [none? face/data block? face/data] [face/data: reduce [face/data]]
    if none? face/text [face/text: copy ""]
    bd-side: face/size/y - 4
    face/pane: reduce [vid-sub-face 'arrow face compose [
        offset: (face/size/x - bd-side - 2 * 1x0 + 0x2) size: (bd-side * 1x1)
        data: 'down feel: vid-feel/dropdown
    ]]
    vid-look face/pane/1
]
vid-build-slider: func [face [object!] /local bs-ax bs-side bs-dir bs-angle] [
    face/pane: reduce [vid-sub-face 'blank-face face [
        color: 200.200.200 edge: make system/view/vid/vid-face/edge [size: 1x1 color: 110.120.130]
        feel: vid-feel/drag
    ]]
    if flag-face? face arrows [
        bs-ax: either face/size/y > face/size/x [0x1] [1x0]
        bs-side: either bs-ax = 0x1 [face/size/x] [face/size/y]
        foreach bs-dir [-1 1] [
            bs-angle: either bs-ax = 0x1 [either bs-dir < 0 [0] [180]] [either bs-dir < 0 [270] [90]]
            append face/pane vid-sub-face 'arrow face compose [
                size: (bs-side * 1x1) data: (bs-dir) feel: vid-feel/scroll-button look: none
                offset: (either bs-dir < 0 [0x0] [face/size - (bs-side * 1x1) * bs-ax])
                effect: (reduce ['gradient 220.220.220 160.160.160 'arrow 0.0.0 'rotate bs-angle])
            ]
        ]
    ]
    vid-sync face
]
vid-build-text-list: func [face [object!] /local bt-height bt-font] [
    if none? face/data [face/data: any [face/texts copy []]]
    if not block? face/data [face/data: reduce [face/data]]
    face/text: none
    face/pane: reduce [vid-sub-face 'scroller face compose [
        offset: (face/size/x - 20 * 1x0) size: (16 * 1x0 + (face/size * 0x1) - 0x4)
        action: func [face value] [vid-show face/parent-face]
    ]]
    bt-font: make system/view/vid/vid-face/font [color: 0.0.0 shadow: none]
    bt-height: 4 + any [all [object? face/font integer? face/font/size face/font/size] 12]
    repeat bt-i max 1 (face/size/y - 4) / bt-height [
        append face/pane vid-sub-face 'blank-face face compose [
            offset: (0x1 * (bt-i - 1 * bt-height)) size: (face/size/x - 24 * 1x0 + (bt-height * 0x1))
            font: (bt-font) para: (make face/para [wrap?: false origin: 2x0])
            feel: vid-feel/tl-line
        ]
    ]
    vid-sync face
]
vid-build-list: func [face [object!] /local bl-blocks bl-at] [
    ; The first block is the row; the blocks after it are the list's
    ; action and alt-action (the block of the `data` word is its data).
    bl-blocks: copy []
    bl-at: any [face/facets []]
    while [not tail? bl-at] [
        either 'data = first bl-at [bl-at: next bl-at] [
            if block? first bl-at [append/only bl-blocks first bl-at]
        ]
        if not tail? bl-at [bl-at: next bl-at]
    ]
    face/action: face/alt-action: none
    if 1 < length? bl-blocks [face/action: func [face value] second bl-blocks]
    if 2 < length? bl-blocks [face/alt-action: func [face value] third bl-blocks]
    face/row: layout/tight/styles/parent any [pick bl-blocks 1 [text 100]] face/styles 'blank-face
    face/row/parent-face: face
    face/row/feel: vid-feel/list-row
    foreach bl-sub face/row/pane [bl-sub/parent-face: face/row bl-sub/feel: vid-feel/subicon]
    if not block? face/data [face/data: either none? face/data [copy []] [reduce [face/data]]]
    if not pair? face/size [face/size: 100x100]
    face/row/size/x: face/size/x
    face/pane: :vid-list-pane
]
; The pane function of a list: a row number gives the row face filled with
; that row's values, a point the number of the row under it.
vid-list-pane: func [face id /local lp-row lp-n lp-values lp-face] [
    lp-row: face/row
    if pair? id [
        lp-n: 1 + to integer! id/y / max 1 lp-row/size/y
        return either lp-n + face/first-line <= length? face/data [lp-n] [none]
    ]
    if not integer? id [return none]
    lp-n: id + face/first-line
    if any [id < 1 lp-n > length? face/data (id - 1 * lp-row/size/y) >= face/size/y] [return none]
    lp-values: pick face/data lp-n
    if not block? :lp-values [lp-values: reduce [:lp-values]]
    repeat lp-i length? lp-row/pane [
        lp-face: pick lp-row/pane lp-i
        lp-face/text: either lp-i <= length? lp-values [form pick lp-values lp-i] [none]
    ]
    lp-row/data: lp-n
    lp-row/offset: 0x1 * (id - 1 * lp-row/size/y)
    lp-row/color: either lp-n = face/picked [255.240.120] [none]
    lp-row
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
