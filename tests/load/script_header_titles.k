KELVO [
    title: "first"
    Title: "second"
    title: some-word
    author: "someone"
    title:
]
; The last title: followed by text wins; one followed by anything else is
; passed over, and a title: at the very end has no value to take.
print mold system/script/title
; expect: "second"
print length? system/script/header
; expect: 9
