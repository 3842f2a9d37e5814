-- A small function made from the same spec and body on every pass, then called.
local total = 0
for i = 1, 200000 do
  local f = function(x) return x + 1 end
  total = total + f(i)
end
print("remake " .. total)
