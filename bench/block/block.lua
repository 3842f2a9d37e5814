-- Fills a table with appends, reads it back by index, then walks it with
-- ipairs.
local n = 500000
local b = {}
for i = 1, n do
  b[#b + 1] = i * 31 % 1000
end
local picked = 0
for i = 1, n do
  picked = picked + b[i]
end
local walked = 0
for _, x in ipairs(b) do
  walked = walked + x
end
print("block " .. #b .. " " .. picked .. " " .. walked)
