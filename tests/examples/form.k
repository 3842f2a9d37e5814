KELVO [Title: "Form"]
; The form: two fields typed into, a check box and a radio button clicked,
; then Submit prints every value.
; display: xvfb
; driver: form.sh
do %../../examples/form.k
; expect: Name: "Ada"
; expect: Email: "ada@example.org"
; expect: Newsletter: true Agree: false
; expect: Size: medium
; expect: Colour: none
