-- Appends one character at a time, then checks the text by counting one of
-- the characters. Lua strings are immutable, so the growing text is kept
-- as a buffer of pieces joined once (the usual Lua idiom; repeated `..`
-- would copy the whole text on every append).
local letters = "abcdefghijklmnopqrstuvwxyz"
local buffer = {}
for i = 1, 1000000 do
  local k = i * 7 % 26 + 1
  buffer[#buffer + 1] = letters:sub(k, k)
end
local s = table.concat(buffer)
local count = 0
for j = 1, #s do
  if s:sub(j, j) == "q" then count = count + 1 end
end
print("strbuild " .. #s .. " " .. count .. " " .. s:sub(500001, 500008))
