; Each control style becomes its native widget: typing into a field and
; ticking a check box or a radio button reach the faces' text and data (the
; other radio of the window unchecks itself), and a click on the
; push button runs its action, which sees them already copied back.
; display: xvfb
; driver: native-controls.sh
; env: K2_EXTRA_MODULE=fixtures/wait-driver.k
name: make face [style: 'field offset: 10x10 size: 180x26 text: "" color: 255.255.255]
tick: make face [style: 'check offset: 10x50 size: 120x24 text: "Tick me" data: false state: none action: [print ["tick" tick/data]]]
r1: make face [style: 'radio offset: 100x140 size: 90x24 text: "One" data: true]
r2: make face [style: 'radio offset: 100x170 size: 90x24 text: "Two" data: false]
note: make face [style: 'area offset: 10x120 size: 85x60 text: "first line"]
go: make face [style: 'button offset: 10x84 size: 80x28 text: "Go" color: 0.0.200
    font: make object! [name: "arial" size: 12 color: 255.255.255]
    action: [print ["action:" mold name/text tick/data r1/data r2/data]]]
view/new make face [size: 200x200 text: "Controls" color: 240.240.240 pane: reduce [name tick go note r1 r2]]
wait-driver
print mold note/text
; expect: tick true
; expect: action: "hello" true false true
; expect: "first line"
