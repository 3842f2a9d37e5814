-- Reads and writes the fields of one table used as an object.
local counter = {count = 0, total = 0, step = 3, limit = 1000}
for i = 1, 1000000 do
  counter.count = counter.count + 1
  counter.total = counter.total + counter.step
  if counter.total > counter.limit then
    counter.total = counter.total - counter.limit
  end
end
print("object " .. counter.count .. " " .. counter.total)
