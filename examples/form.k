KELVO [
    Title: "Form"
    Purpose: "Fields, check boxes, radio buttons and a text list; Submit prints what was entered."
]

view layout [
    style lab text 80x24
    across
    lab "Name:" name: field 240 return
    lab "Email:" email: field 240 return
    lab "Options:" news: check-line 120 "Newsletter" terms: check-line 120 "Agree" return
    lab "Size:" small: radio-line 70 "Small" medium: radio-line 80 "Medium" large: radio-line 70 "Large" return
    lab "Colour:" colour: text-list 240x80 "Red" "Green" "Blue" return
    pad 88
    button "Submit" [
        print ["Name:" mold get-face name]
        print ["Email:" mold get-face email]
        print ["Newsletter:" get-face news "Agree:" get-face terms]
        print ["Size:" any [
            if get-face small ["small"] if get-face medium ["medium"] if get-face large ["large"] "none"
        ]]
        print ["Colour:" any [attempt [first get-face colour] "none"]]
    ]
    button "Clear" [clear-fields face/parent-face]
]
