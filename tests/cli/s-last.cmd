; run: -q -s
