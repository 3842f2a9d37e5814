KELVO [Title: "Editor test"]
; The editor on a new file: text typed into its area and Ctrl-S write the
; file; Ctrl-Q closes the window.
; display: xvfb
; driver: edit.sh
file: join get-env "KTMP" "/notes.txt"
set-env "EDIT_FILE" file
do %../../examples/edit.k
print mold read to-kelvo-file file
; expect: "hello editor"
