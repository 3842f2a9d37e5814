; run: -q
