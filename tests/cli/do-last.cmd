; run: --do
