-- Fills a table with the decimal texts of pseudo-random integers from a
-- linear congruential generator (the same one in every language), sorts the
-- texts and prints a few of them.
local seed = 7
local texts = {}
for i = 1, 200000 do
  seed = (seed * 1103515245 + 12345) % 2147483648
  texts[i] = tostring(seed)
end
table.sort(texts)
print("sort_str " .. texts[1] .. " " .. texts[1000] .. " " .. texts[100000]
  .. " " .. texts[#texts])
