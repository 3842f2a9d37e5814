-- A counted loop doing integer multiply, remainder, add and subtract.
local total = 0
for i = 1, 3000000 do
  local x = i * 7 % 13
  total = total + x - 3
end
print("loop " .. total)
