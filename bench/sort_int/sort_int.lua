-- Fills a table with pseudo-random integers from a linear congruential
-- generator (the same one in every language), sorts it and prints a few of
-- its elements.
local seed = 42
local numbers = {}
for i = 1, 200000 do
  seed = (seed * 1103515245 + 12345) % 2147483648
  numbers[i] = seed
end
table.sort(numbers)
print("sort_int " .. numbers[1] .. " " .. numbers[1000] .. " "
  .. numbers[100000] .. " " .. numbers[#numbers])
