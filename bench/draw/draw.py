# 10,000 shapes (outlined 5-point polygons and filled circles) and 100,000
# lines on a 512x512 image with PIL's ImageDraw (which does not anti-alias),
# positions and colours from a linear congruential generator.
from PIL import Image, ImageDraw

seed = 42


def rand(n):
    global seed
    seed = (seed * 1103515245 + 12345) % 2147483648
    return seed % n


def colour():
    return (rand(256), rand(256), rand(256))


image = Image.new("RGB", (512, 512))
draw = ImageDraw.Draw(image)
for _ in range(5000):
    x, y = rand(452), rand(452)
    fill = colour()
    draw.polygon([(x + rand(60), y + rand(60)) for _ in range(5)], fill=fill, outline=(0, 0, 0))
    fill = colour()
    cx, cy, r = rand(512), rand(512), 4 + rand(27)
    draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=fill)
for _ in range(100000):
    pen = colour()
    draw.line([(rand(512), rand(512)), (rand(512), rand(512))], fill=pen)
print("draw", "%dx%d" % image.size, 10000, 100000)
