; run: --do "quit 3"
