; Image values: making them, paths over their pixels, and the series natives.

; an error's id and its arguments
fails: func [code /local e] [e: disarm try code print [e/id e/arg1 e/arg2 e/arg3]]

; make image! from each kind of spec; sides below 1 become 1
foreach spec [3x2 4 0x5 -2x-7 [2x3] [5] [none] [] "text" 1.5] [
    print [mold spec "->" mold make image! spec]
]
; expect: 3x2 -> make image! [3x2]
; expect: 4 -> make image! [4x4]
; expect: 0x5 -> make image! [1x5]
; expect: -2x-7 -> make image! [1x1]
; expect: [2x3] -> make image! [2x3]
; expect: [5] -> make image! [5x5]
; expect: [none] -> make image! [1x1]
; expect: [] -> make image! [1x1]
; expect: "text" -> make image! [1x1]
; expect: 1.5 -> make image! [1x1]

; a blank image is opaque black; a colour fills every pixel, a third value
; replaces the transparency of every pixel
img: make image! 2x1
print [img/1 img/2]                                   ; expect: 0.0.0.0 0.0.0.0
red: make image! [3x2 255.0.0]
print [length? red red/1 red/6]                       ; expect: 6 255.0.0.0 255.0.0.0
see-through: make image! [3x2 255.0.0 128]
print [see-through/1 see-through/6]                   ; expect: 255.0.0.128 255.0.0.128
print pick make image! [1x1 1.2.3.4] 1                ; expect: 1.2.3.4
print pick make image! [1x1 1.2.3.4 9] 1              ; expect: 1.2.3.9
print pick make image! [1x1 none 9] 1                 ; expect: 0.0.0.0

; make image! of an image is that same image: nothing is copied
same-img: make image! red
same-img/1: 1.1.1
print [same? same-img red red/1]                      ; expect: true 1.1.1.0
print same? red copy red                              ; expect: true

; sizes whose pixels cannot be held are refused, never wrapped
fails [make image! 100000x100000]                     ; expect: invalid-arg image! none none
fails [make image! [9223372036854775807x2]]           ; expect: invalid-arg image! none none
fails [make image! 2x9223372036854775807]             ; expect: invalid-arg image! none none

; paths: size, width, height and pixels counted row by row
img: make image! 3x2
print [img/size img/width img/height]                 ; expect: 3x2 3 2
img/4: 10.20.30
img/6: 1.2.3.4
print [img/4 img/6 pick img 4]                        ; expect: 10.20.30.0 1.2.3.4 10.20.30.0
n: 6
print img/:n                                          ; expect: 1.2.3.4
; the path counts from the first pixel whatever the position
moved: skip img 3
print [moved/1 moved/4]                               ; expect: 0.0.0.0 10.20.30.0
fails [img/0]                                         ; expect: out-of-range out-of-range none none
fails [img/7]                                         ; expect: out-of-range out-of-range none none
fails [img/-1]                                        ; expect: out-of-range out-of-range none none
fails [img/depth]                                     ; expect: no-field no-field depth none
d: 1.5
fails [img/:d]                                        ; expect: invalid-path invalid-path path none
; setting a pixel out of range, or to something not a tuple, changes nothing
img/7: 9.9.9
img/0: 9.9.9
img/5: 77
img/5: "red"
print [img/5 img/6]                                   ; expect: 0.0.0.0 1.2.3.4
; a get-path reads like a path but keeps the image where it cannot select
print mold :img/9                                     ; expect: make image! [3x2]
print :img/4                                          ; expect: 10.20.30.0
; an image inside an object
box: make object! [picture: make image! 2x2]
box/picture/3: 5.6.7
print [box/picture/3 box/picture/size]                ; expect: 5.6.7.0 2x2

; length? is the whole pixel count, whatever the position
print [length? img length? next img length? tail img]   ; expect: 6 6 6
print [index? img index? next img index? tail img]      ; expect: 1 2 7
print [index? skip img 100 index? skip tail img -100 index? at img 3]   ; expect: 7 1 3
print [index? back img index? back tail img]            ; expect: 1 6
print [head? img tail? tail img tail? back tail img empty? img]   ; expect: true true false false
print index? head tail img                              ; expect: 1

; ordinals count from the position, pick from the first pixel
print [first img second img fourth img]               ; expect: 0.0.0.0 0.0.0.0 10.20.30.0
print [first skip img 3 third skip img 3]             ; expect: 10.20.30.0 1.2.3.4
print [pick skip img 3 4 pick tail img 6]             ; expect: 10.20.30.0 1.2.3.4
print mold first tail img                             ; expect: none
print mold second skip img 5                          ; expect: none
print mold last img                                   ; expect: none
print mold tenth make image! 2x5                      ; expect: 0.0.0.0
picks: copy []
foreach n reduce [0 -1 7 true false 2.7] [append picks mold pick img n]
print picks                                           ; expect: none none none 0.0.0.0 0.0.0.0 0.0.0.0

; poke: a tuple (a missing transparency is 0) or an integer grey level,
; counted from the first pixel; anything else, or out of range, gives none
print poke tail img 1 9.8.7.6                         ; expect: 9.8.7.6
print poke img 2 4.5.6                                ; expect: 4.5.6
print poke img 3 300                                  ; expect: 300
print [img/1 img/2 img/3]                             ; expect: 9.8.7.6 4.5.6.0 44.44.44.0
pokes: copy []
foreach [n data] [0 1.2.3 7 1.2.3 1 "red" 1 #"a" 1 none] [append pokes mold poke img n data]
print pokes                                           ; expect: none none none none none
print img/1                                           ; expect: 9.8.7.6

; edits that do not apply to images leave them as they were
foreach code [[clear img] [remove img] [append img 1.2.3] [insert img 1.2.3]
              [change img 1.2.3] [reverse img]] [
    print [mold do code length? img img/1]
]
; expect: make image! [3x2] 6 9.8.7.6
; expect: make image! [3x2] 6 9.8.7.6
; expect: make image! [3x2] 6 9.8.7.6
; expect: make image! [3x2] 6 9.8.7.6
; expect: make image! [3x2] 6 9.8.7.6
; expect: make image! [3x2] 6 9.8.7.6

; type tests and text forms
print [image? img series? img image? 1.2.3 mold type? img]   ; expect: true true false image!
print [mold img form img mold next img]                 ; expect: make image! [3x2] make image! [3x2] make image! [3x2]
print mold reduce [make image! 1]                       ; expect: [make image! [1x1]]
; to image! passes anything but a face through unchanged
print mold to image! 5                                  ; expect: 5
print same? img to image! img                           ; expect: true
