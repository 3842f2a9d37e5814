-- One function called plain and with each combination of its two optional
-- arguments (trailing arguments left out, or nil, are absent).
local function adjust(x, scale, offset)
  if scale ~= nil then x = x * scale end
  if offset ~= nil then x = x + offset end
  return x
end

local total = 0
for i = 1, 200000 do
  total = total + adjust(i) + adjust(i, 2) + adjust(i, nil, 1)
    + adjust(i, 3, -1)
end
print("refinements " .. total)
