KELVO [
    Title: "Editor"
    Purpose: {The text editor on a file: EDIT_FILE=notes.txt build/kelvo-view examples/edit.k
    (notes.txt when EDIT_FILE is not set). Ctrl-S saves, Ctrl-F finds, Ctrl-Q closes.}
]

file: to-kelvo-file any [get-env "EDIT_FILE" "notes.txt"]
editor file
