-- Builds about 1 MB of text, then tokenizes it with Lua patterns, counting
-- the runs of letters and the runs of digits.
local paragraph = "The quick brown fox jumps over 13 lazy dogs, then 42 more; at 7:30 the baker sold 125 loaves and 9 cakes. Rivers run 3000 miles to the sea while 64 birds sing in 2 old trees. Alpha beta gamma delta 1 2 3 epsilon zeta eta theta 456 iota kappa. Numbers like 3.14159 and 2.71828 appear, as do words such as quartz, jigsaw, vexed and whisky. In 1999 a crew of 12 sailed past 8 islands - each one had 100 palms - and wrote 77 letters home. Memory holds 1024 bytes per page, 4096 per block; a disk spins at 7200 turns per minute."
local pieces = {}
for i = 1, 2000 do
  pieces[#pieces + 1] = paragraph .. " " .. i .. "\n"
end
local text = table.concat(pieces)

local words, numbers = 0, 0
for _ in text:gmatch("%a+") do words = words + 1 end
for _ in text:gmatch("%d+") do numbers = numbers + 1 end
print("parse " .. #text .. " " .. words .. " " .. numbers)
