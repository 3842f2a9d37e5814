KELVO [
    Title: "Zare and VID"
    Date: 10-Nov-2026
    Version: 1.159.0
    Name: view
    File: %view.k
]

; The system/view object, Zare native specs, window feels and the view function.

view?: true
view-root: %./

; -- Interface specs of the Zare natives --------------------------------------
init-view-system: native ["Makes sure system/view exists with its screen fields."]
show: native ["Shows a face, or each face of a block, in its window." face]
hide: native ["Hides a face (has no effect on the windows)." face /show]
size-text: native ["Width and height of a face's text as laid out." face]
textinfo: native ["Fills a line-info object for one line of a face's text." face line-info line]
offset-to-caret: native ["The face's text positioned at the character nearest a point." face offset]
caret-to-offset: native ["The point of a caret position in a face's text." face offset]
local-request-file: native ["Shows the file dialog a parameter block describes." parms]
read-clipboard: native ["The text on the system clipboard."]
write-clipboard: native ["Puts text on the system clipboard." text]
rgb-to-hsv: native ["Converts an RGB colour to HSV." rgb]
hsv-to-rgb: native ["Converts an HSV colour to RGB." hsv]

; -- Window feels ------------------------------------------------------------------
; A window's detect sees key, resize and close events first. Returning the
; event passes it on: keys go to keycode faces and the focused control, and a
; close takes the window off the screen. Keys for a face that the desktop
; module's text editor edits go to that editor instead.
window-feel: make object! [
    redraw: none
    over: none
    engage: none
    detect: func [face event] [
        either all [event/type = 'key value? 'ctx-text object? get 'ctx-text] [
            ctx-text/route-key event
        ] [event]
    ]
]

; Popups: `wait []` returns when the popup face leaves the screen pane.
popface-feel: make window-feel [
    pop-face: none
    inside?: func [face event] [
        all [
            event/face = face
            within? event/offset 0x0 face/size
        ]
    ]
    process-outside-event: func [event] [event]
    pop-detect: func [face event] [
        either inside? face event [event] [process-outside-event event]
    ]
]
popface-feel-nobtn: make popface-feel []
popface-feel-away: make popface-feel [
    process-outside-event: func [event] [
        if event/type = 'down [unview/only event/window]
        event
    ]
]
popface-feel-win: make popface-feel []
popface-feel-win-nobtn: make popface-feel-win []
popface-feel-win-away: make popface-feel-away []

; -- The view object -------------------------------------------------------------------
system/view: make object! [
    screen-face: make face [
        offset: 0x0
        size: 1024x768
        text: "Screen"
        color: none
        pane: copy []
        feel: none
    ]
    focal-face: none
    caret: none
    highlight-start: none
    highlight-end: none
    title-size: 0x0
    resize-border: 0x0
    no-resize-border: 0x0
    line-info: make object! [
        start: none
        num-chars: none
        offset: none
        size: none
    ]
    ; Events reach feels straight from the host; the port is kept for
    ; scripts that look at it or insert into it.
    event-port: none
    debug: false
    pop-face: none
    pop-list: copy []
    wake-event: func [port /local event] [
        event: none
        if block? port [event: pick port 1]
        if object? event [
            if all [object? event/face object? get in event/face 'feel] [
                do-face-event event
            ]
        ]
        false
    ]
    do-face-event: func [event] [none]
]

; `view` puts a window face on the screen and shows it. The first window
; shown without /new is the main one: view then runs the event loop until
; the windows are closed. A later window without /new takes the place of
; the first one.
view: func [
    "Shows a window face (or a layout block) and, unless /new, waits for events."
    view-face [object! block!]
    /new "Returns at once instead of waiting."
    /offset xy [pair!] "Screen position of the window."
    /options opts "Window options, such as 'resize."
    /title text [string!] "Window title."
    /local vw-screen vw-main
] [
    if block? view-face [view-face: layout view-face]
    vw-screen: system/view/screen-face
    if find vw-screen/pane view-face [return view-face]
    vw-main: false
    either any [new empty? vw-screen/pane] [
        if none? view-face/text [
            view-face/text: any [
                all [string? system/script/title system/script/title]
                copy ""
            ]
        ]
        vw-main: not new
        append vw-screen/pane view-face
    ] [change vw-screen/pane view-face]
    if all [
        in view-face 'feel
        any [(none? view-face/feel) (same? view-face/feel face/feel)]
    ] [view-face/feel: window-feel]
    if offset [view-face/offset: xy]
    if options [
        either in view-face 'options [view-face/options: opts] [view-face: make view-face [options: opts]]
    ]
    if title [view-face/text: text]
    show vw-screen
    if vw-main [do-events]
    view-face
]

do-events: func ["Runs the event loop until the windows are closed."] [wait []]

init-view-system
