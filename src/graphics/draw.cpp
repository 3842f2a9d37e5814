// The draw dialect's rasterizer.
//
// Two kinds of pixel write exist. Setting a pixel makes it the colour,
// opaque. Blending coverage c (clamped to 1) of a colour makes each colour
// byte round((1 - c) * old + c * new) and the transparency byte
// round((1 - c) * old T), rounding half away from zero. Both only touch
// pixels inside the image and, while clipping is on, inside the inclusive
// clip rectangle: every routine below first cuts its work to that visible
// rectangle, so no loop runs over pixels that cannot be written.
//
// Aliased lines walk Bresenham's line in closed form (the point at step t is
// computed directly), so a line whose ends lie far outside the image starts
// at its first visible step. Thick aliased lines are drawn row by row: the
// squares stamped along the line cover one contiguous run per row, found by
// binary search on the monotone step sequence.
//
// Filled polygons and anti-aliased strokes accumulate coverage in a mask of
// doubles over the shape's bounding box (padded for strokes) cut to the
// visible rectangle. Each polygon is sampled on 32 sub-scanlines per pixel
// row with the non-zero winding rule; a span adds its exact horizontal
// overlap with each cell divided by 32. Crossings left of the mask only add
// to the winding, crossings right of it are dropped, and cells that a span
// covers fully are counted in a difference array and added once per row, so
// a row costs its crossings plus its width. Very large masks are processed
// in bands of rows, the shape's polygons being emitted again for each band.
//
// Most polygons drawn are monotone in y (a stroke's quadrilaterals, the round
// caps, the ellipses, every convex shape): they cross each sub-scanline
// exactly twice, so they take a path without edge lists or sorting that
// walks their two runs of edges down the rows. It computes the same
// crossings and adds to the cells in the same order as the general path, so
// the pixels are the same to the last bit; only the work differs. Polygons
// that change vertical direction a few more times (up to k_chain_limit: a
// star, a dented outline) are split into such runs, chains of edges walked
// the same way, whose crossings each sub-scanline sorts.
//
// A span adds at most two parts to the cells it touches (its cut first and
// last cells) and counts the cells between as full. Between two runs the
// spans of a row are worked out two at a time, without a branch on where a
// span falls: a part a span lacks is added as 0, which leaves a cell as it
// was, and a full count added and taken away at the same cell cancels.
#include "graphics/draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__linux__) && defined(__SSE2__)
#include <immintrin.h>
#endif

#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"

namespace kelvo {

namespace {

// The rasterizer's hot loops are also built for processors with AVX2 and
// picked at load time where one is present: the same operations on the
// same doubles in another encoding (three operands, wider vectors), so the
// same results. Fused multiply-add, which rounds once where two operations
// round twice, is not enabled with it.
#if defined(__x86_64__) && defined(__linux__)
#define KELVO_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define KELVO_WIDE_VECTORS
#endif

// The loops that add a row's spans four at a time are written for AVX2 and
// taken where the processor has it (k_avx2); they make the same operations
// on the same doubles as the loops two at a time beside them, lane by lane.
#if defined(__x86_64__) && defined(__linux__) && defined(__SSE2__)
#define KELVO_AVX2_PATHS 1
#define KELVO_AVX2 __attribute__((target("avx2")))
const bool k_avx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#else
#define KELVO_AVX2_PATHS 0
#endif

// Coordinates and lengths are kept inside these bounds so that integer
// differences and products of two of them (in 128 bits) never overflow and
// doubles stay finite; anything beyond is far outside any image.
constexpr int64_t k_coord_limit = int64_t(1) << 60;
constexpr double k_real_limit = 1e150;
constexpr int k_stack_depth = 32;
constexpr int k_dash_slots = 8;
constexpr int k_sub_scanlines = 32;
// Line extents below this keep every product of the line walk in 64 bits.
constexpr int64_t k_small_extent = int64_t(1) << 30;
// Polygons with at most this many edges skip the active edge list.
constexpr size_t k_small_polygon = 8;
// The offset of each sub-scanline's y within its row, (j + 0.5) / 32; the
// same doubles the expression gives at run time, looked up instead of
// converted and scaled on every crossing.
// Three more follow the row's last, so that four offsets may be read from
// any sub-scanline of a row (the extra lanes' results are not used).
struct SubScanlineOffsets {
    double at[k_sub_scanlines + 3];
    constexpr SubScanlineOffsets() : at() {
        for (int j = 0; j < k_sub_scanlines + 3; ++j) at[j] = (j + 0.5) / k_sub_scanlines;
    }
};
constexpr SubScanlineOffsets k_sub_offsets;
// Polygons with at most this many points are tried as monotone ones: the
// round caps, the ellipses (at most 720 points) and most drawn shapes.
constexpr int k_monotone_limit = 720;
// Polygons changing vertical direction at most this many times are walked
// as chains of edges (see add_chains).
constexpr int k_chain_limit = 8;
// Cells in one band of a coverage mask.
constexpr int64_t k_band_cells = int64_t(1) << 22;
// Dash pieces one stroke may cut inside the mask; a pattern finer than that
// over a long visible path leaves the rest of the path undrawn rather than
// running for minutes.
constexpr int64_t k_dash_piece_limit = int64_t(1) << 18;
constexpr double k_pi = 3.14159265358979323846;

int64_t clamp_coord(int64_t v) {
    return std::clamp(v, -k_coord_limit, k_coord_limit);
}
// A decimal truncated toward zero, NaN as 0, clamped to the coordinate range.
int64_t truncate_real(double d) {
    if (std::isnan(d)) return 0;
    if (d >= double(k_coord_limit)) return k_coord_limit;
    if (d <= -double(k_coord_limit)) return -k_coord_limit;
    return int64_t(d);
}
int64_t round_real(double d) {
    return truncate_real(std::round(d));
}
double clamp_real(double d) {
    if (std::isnan(d)) return d;
    return std::clamp(d, -k_real_limit, k_real_limit);
}

bool is_number(const Value& v) {
    return v.type == Type::Integer || v.type == Type::Decimal;
}
double number_of(const Value& v) {
    return v.type == Type::Integer ? double(v.integer) : v.decimal;
}
// An integer, or a decimal truncated.
int64_t integer_of(const Value& v) {
    return v.type == Type::Integer ? clamp_coord(v.integer) : truncate_real(v.decimal);
}

#if !defined(__SSE2__)
// A value in 0..255 rounded half away from zero, without a library call:
// the fraction is exact, so a value a hair below one half stays below.
inline uint8_t round_byte(double v) {
    int whole = int(v);
    return uint8_t(whole + (v - whole >= 0.5));
}
#endif

struct Rgb {
    uint8_t r = 255, g = 255, b = 255;
};
Rgb rgb_of(const Value& v) {
    if (v.type != Type::Tuple) return {0, 0, 0};
    return {v.tuple[0], v.tuple[1], v.tuple[2]};
}

// The four bytes of an opaque pixel of colour c, as one word to store.
inline uint32_t pixel_word(Rgb c) {
    uint8_t bytes[k_pixel_bytes] = {c.r, c.g, c.b, 0};
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Blends coverage 0 < c < 1 of a colour into pixels. With SSE2 the four
// bytes are worked out two by two, by the same operations on the same
// doubles as the bytes one by one (the transparency byte's colour term is
// c * 0, which adds nothing), so the pixels are the same.
class PixelBlend {
   public:
#if defined(__SSE2__)
    explicit PixelBlend(Rgb colour)
        : m_colour_rg(_mm_set_pd(double(colour.g), double(colour.r))),
          m_colour_bt(_mm_set_pd(0.0, double(colour.b))) {}
#else
    explicit PixelBlend(Rgb colour) : m_colour(colour) {}
#endif

    void blend(uint8_t* p, double c) const {
        double rest = 1 - c;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128d half = _mm_set1_pd(0.5);
        uint32_t word;
        std::memcpy(&word, p, sizeof word);
        __m128i bytes =
            _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(word)), zero), zero);
        __m128d rg = _mm_cvtepi32_pd(bytes);
        __m128d bt = _mm_cvtepi32_pd(_mm_shuffle_epi32(bytes, 0xEE));
        __m128d c2 = _mm_set1_pd(c), rest2 = _mm_set1_pd(rest);
        rg = _mm_add_pd(_mm_mul_pd(rest2, rg), _mm_mul_pd(c2, m_colour_rg));
        bt = _mm_add_pd(_mm_mul_pd(rest2, bt), _mm_mul_pd(c2, m_colour_bt));
        __m128i out = _mm_unpacklo_epi64(round_pair(rg, half), round_pair(bt, half));
        out = _mm_packus_epi16(_mm_packs_epi32(out, out), zero);
        word = uint32_t(_mm_cvtsi128_si32(out));
        std::memcpy(p, &word, sizeof word);
#else
        p[0] = round_byte(rest * p[0] + c * m_colour.r);
        p[1] = round_byte(rest * p[1] + c * m_colour.g);
        p[2] = round_byte(rest * p[2] + c * m_colour.b);
        p[3] = round_byte(rest * p[3]);
#endif
    }

   private:
#if defined(__SSE2__)
    // round_byte of both doubles, as two 32-bit integers in the low half:
    // the truncation, plus one where the fraction is at least one half.
    static __m128i round_pair(__m128d v, __m128d half) {
        __m128i whole = _mm_cvttpd_epi32(v);
        __m128d fraction = _mm_sub_pd(v, _mm_cvtepi32_pd(whole));
        __m128i up = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmpge_pd(fraction, half)), 0x08);
        return _mm_sub_epi32(whole, up);
    }
    __m128d m_colour_rg, m_colour_bt;
#else
    Rgb m_colour;
#endif
};

// ---- the pixel canvas -------------------------------------------------------

struct ClipState {
    bool on = false;
    int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The image and the rectangle of pixels that may be written: columns
// [x0, x1) and rows [y0, y1), the image cut to the clip.
struct Canvas {
    ImageBuffer* image;
    int64_t x0, y0, x1, y1;

    Canvas(ImageBuffer* target, const ClipState& clip) : image(target) {
        x0 = 0, y0 = 0, x1 = image->width, y1 = image->height;
        if (clip.on) {
            x0 = std::max(x0, clip.x1), y0 = std::max(y0, clip.y1);
            x1 = std::min(x1, clip.x2 + 1), y1 = std::min(y1, clip.y2 + 1);
        }
    }
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    uint8_t* at(int64_t x, int64_t y) const {
        return image->pixels + (size_t(y) * size_t(image->width) + size_t(x)) * k_pixel_bytes;
    }
    void set(int64_t x, int64_t y, Rgb c) const {
        if (x < x0 || x >= x1 || y < y0 || y >= y1) return;
        uint8_t* p = at(x, y);
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 0;
    }
    // Pixels from `from` to `to` inclusive on row y.
    void span(int64_t from, int64_t to, int64_t y, Rgb c) const {
        if (y < y0 || y >= y1) return;
        from = std::max(from, x0), to = std::min(to, x1 - 1);
        for (int64_t x = from; x <= to; ++x) {
            uint8_t* p = at(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 0;
        }
    }
    void fill(Rgb c) const {
        for (int64_t y = y0; y < y1; ++y) span(x0, x1 - 1, y, c);
    }
};

// ---- aliased drawing ----------------------------------------------------------

// Bresenham's line from P to Q with the error term dx - dy, stepping x when
// 2e > -dy and y when 2e < dx. Along the major axis the step count t moves
// one pixel each step; the minor axis has moved floor((2 minor t + major -
// 1) / (2 major)) pixels after t steps, which is the count the error term
// produces.
struct BresenhamLine {
    int64_t px, py, dx, dy, sx, sy, steps;

    BresenhamLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
        px = x0, py = y0;
        dx = x1 > x0 ? x1 - x0 : x0 - x1;
        dy = y1 > y0 ? y1 - y0 : y0 - y1;
        sx = x0 < x1 ? 1 : -1;
        sy = y0 < y1 ? 1 : -1;
        steps = std::max(dx, dy);
    }
    int64_t minor_at(int64_t t) const {
        int64_t major = std::max(dx, dy), minor = std::min(dx, dy);
        if (major == 0) return 0;
        // Lines within the image's reach fit 64-bit arithmetic (t <= major),
        // which divides much faster than 128-bit.
        if (major < k_small_extent) return (2 * minor * t + major - 1) / (2 * major);
        __int128 n = __int128(2) * minor * t + major - 1;
        return int64_t(n / (__int128(2) * major));
    }
    // Pixels moved along x and along y after t steps.
    int64_t x_moves(int64_t t) const { return dx >= dy ? t : minor_at(t); }
    int64_t y_moves(int64_t t) const { return dx >= dy ? minor_at(t) : t; }
    int64_t x_at(int64_t t) const { return px + sx * x_moves(t); }
    int64_t y_at(int64_t t) const { return py + sy * y_moves(t); }
};

// The steps [first, last] at which a line's squares of half-side k may reach
// the canvas, from the major axis alone. False when none can.
bool visible_steps(const BresenhamLine& line, const Canvas& canvas, int64_t k, int64_t& first,
                   int64_t& last) {
    bool x_major = line.dx >= line.dy;
    int64_t start = x_major ? line.px : line.py;
    int64_t sign = x_major ? line.sx : line.sy;
    int64_t low = (x_major ? canvas.x0 : canvas.y0) - k;
    int64_t high = (x_major ? canvas.x1 : canvas.y1) - 1 + k;
    // start + sign * t within [low, high]
    int64_t a = sign > 0 ? low - start : start - high;
    int64_t b = sign > 0 ? high - start : start - low;
    first = std::max<int64_t>(a, 0);
    last = std::min(b, line.steps);
    return first <= last;
}

// The first step t in [low, high] at which `moves(t)` is at least `value`;
// high + 1 when there is none (`moves` never decreases along a line).
template <typename Moves>
int64_t first_step_where(int64_t low, int64_t high, int64_t value, Moves moves) {
    int64_t end = high + 1;
    while (low < end) {
        int64_t mid = low + (end - low) / 2;
        if (moves(mid) >= value)
            end = mid;
        else
            low = mid + 1;
    }
    return low;
}

// The first step in [low, high] whose y_moves is at least `value`.
int64_t first_step_reaching(const BresenhamLine& line, int64_t low, int64_t high, int64_t value) {
    return first_step_where(low, high, value, [&](int64_t t) { return line.y_moves(t); });
}

// The first step in [low, high] at which the minor axis has moved at least
// `value` pixels.
int64_t first_minor_reaching(const BresenhamLine& line, int64_t low, int64_t high, int64_t value) {
    return first_step_where(low, high, value, [&](int64_t t) { return line.minor_at(t); });
}

// A thick aliased segment: at every point of Bresenham's line from P to Q a
// (2k + 1) x (2k + 1) square centred on it is set.
void thick_segment(const Canvas& canvas, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t k,
                   Rgb colour) {
    if (canvas.empty()) return;
    BresenhamLine line(x0, y0, x1, y1);
    int64_t first, last;
    if (!visible_steps(line, canvas, k, first, last)) return;
    if (k == 0) {
        // The minor axis moves monotonically too: cut the steps to those
        // whose pixel lies inside the canvas, then write without tests.
        bool x_major = line.dx >= line.dy;
        int64_t start = x_major ? line.py : line.px, sign = x_major ? line.sy : line.sx;
        int64_t low = x_major ? canvas.y0 : canvas.x0,
                high = x_major ? canvas.y1 - 1 : canvas.x1 - 1;
        // Minor moves m keep the pixel inside when start + sign m is in [low, high].
        int64_t m_first = sign > 0 ? low - start : start - high;
        int64_t m_last = sign > 0 ? high - start : start - low;
        // A line with both ends inside the canvas is visible at every step.
        bool ends_inside = std::min(x0, x1) >= canvas.x0 && std::max(x0, x1) < canvas.x1 &&
                           std::min(y0, y1) >= canvas.y0 && std::max(y0, y1) < canvas.y1;
        if (!ends_inside) {
            first = first_minor_reaching(line, first, last, m_first);
            last = first_minor_reaching(line, first, last, m_last + 1) - 1;
            if (first > last) return;
        }
        // The steps are walked as two halves side by side: a line sets each
        // pixel once, so the order of the stores does not matter, and the
        // two error terms make two short chains of dependent operations
        // instead of one long one. The minor axis's step is a selection,
        // not a branch, as its pattern over a line of any slope foils
        // prediction.
        int64_t count = last - first + 1, half = count / 2;
        int64_t dx = line.dx, dy = line.dy;
        // From a step t on, the error term runs as usual: it is dx (1 +
        // moves along y) - dy (1 + moves along x) at any step.
        auto error_at = [&](int64_t t) {
            return int64_t(__int128(dx) * (1 + line.y_moves(t)) -
                           __int128(dy) * (1 + line.x_moves(t)));
        };
        int64_t error1 = error_at(first), error2 = error_at(first + half);
        uint8_t* p1 = canvas.at(line.x_at(first), line.y_at(first));
        uint8_t* p2 = canvas.at(line.x_at(first + half), line.y_at(first + half));
        ptrdiff_t step_x = line.sx * ptrdiff_t(k_pixel_bytes);
        ptrdiff_t step_y = line.sy * ptrdiff_t(canvas.image->width) * ptrdiff_t(k_pixel_bytes);
        // The major axis's test always passes on a step that is followed by
        // another (the error stays within reach of it), so only the minor
        // axis's test is made. A pixel is one four-byte store.
        uint32_t pixel = pixel_word(colour);
        const int64_t both = dx - dy;  // the error's change when both axes move
        const ptrdiff_t step_xy = step_x + step_y;
        auto x_step = [&](uint8_t*& p, int64_t& error) {
            std::memcpy(p, &pixel, sizeof pixel);
            bool minor = 2 * error < dx;  // y moves too
            error = minor ? error + both : error - dy;
            p += minor ? step_xy : step_x;
        };
        auto y_step = [&](uint8_t*& p, int64_t& error) {
            std::memcpy(p, &pixel, sizeof pixel);
            bool minor = 2 * error > -dy;  // x moves too
            error = minor ? error + both : error + dx;
            p += minor ? step_xy : step_y;
        };
        if (x_major) {
            for (int64_t i = 0; i < half; ++i) x_step(p1, error1), x_step(p2, error2);
            if (count % 2) x_step(p2, error2);
        } else {
            for (int64_t i = 0; i < half; ++i) y_step(p1, error1), y_step(p2, error2);
            if (count % 2) y_step(p2, error2);
        }
        return;
    }
    // Both coordinates move monotonically with t, so the squares touching a
    // row come from one run of steps and cover one run of pixels.
    int64_t top = std::max(canvas.y0, std::min(y0, y1) - k);
    int64_t bottom = std::min(canvas.y1 - 1, std::max(y0, y1) + k);
    for (int64_t row = top; row <= bottom; ++row) {
        // Steps whose y lies within k of the row, as counts of y moves.
        int64_t near = line.sy > 0 ? row - k - line.py : line.py - row - k;
        int64_t far = line.sy > 0 ? row + k - line.py : line.py - row + k;
        int64_t t1 = first_step_reaching(line, first, last, near);
        int64_t t2 = first_step_reaching(line, first, last, far + 1) - 1;
        if (t1 > t2) continue;
        int64_t xa = line.x_at(t1), xb = line.x_at(t2);
        canvas.span(std::min(xa, xb) - k, std::max(xa, xb) + k, row, colour);
    }
}

// num / den rounded half away from zero (den != 0).
int64_t divide_rounded(__int128 num, __int128 den) {
    if (den < 0) num = -num, den = -den;
    __int128 magnitude = num < 0 ? -num : num;
    __int128 q = (2 * magnitude + den) / (2 * den);
    return int64_t(num < 0 ? -q : q);
}

struct IntPoint {
    int64_t x, y;
};

// Fills the quadrilateral row by row: crossings of each row with the edges
// (half-open in y, rounded half away from zero), sorted, pixels set from
// each odd crossing to the next even one inclusive.
void fill_quad_aliased(const Canvas& canvas, const IntPoint (&corners)[4], Rgb colour) {
    int64_t top = corners[0].y, bottom = corners[0].y;
    for (const IntPoint& p : corners) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    top = std::max(top, canvas.y0), bottom = std::min(bottom, canvas.y1 - 1);
    for (int64_t y = top; y <= bottom; ++y) {
        int64_t crossings[4];
        int count = 0;
        for (int i = 0; i < 4; ++i) {
            const IntPoint& a = corners[i];
            const IntPoint& b = corners[(i + 1) % 4];
            if (y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
            crossings[count++] =
                a.x + divide_rounded(__int128(b.x - a.x) * (y - a.y), __int128(b.y - a.y));
        }
        for (int i = 1; i < count; ++i)  // at most four: an insertion sort
            for (int j = i; j > 0 && crossings[j - 1] > crossings[j]; --j)
                std::swap(crossings[j - 1], crossings[j]);
        for (int i = 0; i + 1 < count; i += 2)
            canvas.span(crossings[i], crossings[i + 1], y, colour);
    }
}

// ---- coverage rasterizer ------------------------------------------------------

struct Point {
    double x, y;
};

struct CellBox {
    int64_t x0, y0, x1, y1;  // cells [x0, x1) x [y0, y1)
};

class CoverageMask {
   public:
    // Every cell is zero between shapes (finish clears what a shape
    // touched), so starting a band only sizes the storage.
    void begin(const CellBox& band) {
        m_box = band;
        m_width = band.x1 - band.x0;
        int64_t rows = band.y1 - band.y0;
        // Spare cells past the last row: a span ending on the mask's right
        // end adds its 0 to the first (see RowSpans::add), and RowSpans's
        // pass over the full counts four at a time may run three cells
        // past a row's end, adding 0 (past the difference array's counts,
        // which are all 0 there).
        if (m_cells.size() < size_t(m_width * rows + k_spare_cells))
            m_cells.resize(size_t(m_width * rows + k_spare_cells), 0.0);
        if (m_full.size() < size_t(m_width + k_spare_cells))
            m_full.resize(size_t(m_width + k_spare_cells), 0);
        m_row_low.assign(size_t(rows), m_width);
        m_row_high.assign(size_t(rows), 0);
    }

    static constexpr int64_t k_spare_cells = 4;

    // The index after i around a polygon of `count` points, without a
    // division.
    static int next_index(int i, int count) { return i + 1 == count ? 0 : i + 1; }

    // True when a shape inside the given bounds can add nothing to the
    // mask, so its polygons need not be built at all.
    bool misses(double min_x, double min_y, double max_x, double max_y) const {
        return !(max_x > double(m_box.x0) && min_x < double(m_box.x1) && max_y > double(m_box.y0) &&
                 min_y < double(m_box.y1));
    }
    const CellBox& box() const { return m_box; }

    void add_polygon(const Point* points, int count) {
        if (count < 3) return;
        double min_x = points[0].x, max_x = min_x, min_y = points[0].y, max_y = min_y;
        for (int i = 0; i < count; ++i) {
            if (std::isnan(points[i].x) || std::isnan(points[i].y)) return;
            min_x = std::min(min_x, points[i].x), max_x = std::max(max_x, points[i].x);
            min_y = std::min(min_y, points[i].y), max_y = std::max(max_y, points[i].y);
        }
        if (max_x <= double(m_box.x0) || min_x >= double(m_box.x1) || max_y <= double(m_box.y0) ||
            min_y >= double(m_box.y1))
            return;
        int64_t first_row =
            std::max(m_box.y0, int64_t(std::floor(std::max(min_y, -1.0 + m_box.y0))));
        int64_t end_row = std::min(m_box.y1, int64_t(std::ceil(std::min(max_y, 1.0 + m_box.y1))));
        if (first_row >= end_row) return;
        // Half a pixel inside the mask's sides, every crossing (a few units
        // in the last place from its edge) lies inside them too.
        bool inside = min_x >= double(m_box.x0) + 0.5 && max_x <= double(m_box.x1) - 0.5;
        if (add_monotone(points, count, first_row, end_row, inside)) return;
        m_left_origin = first_row;
        m_left_used = false;
        m_edges.clear();
        for (int i = 0; i < count; ++i) {
            const Point& a = points[i];
            const Point& b = points[next_index(i, count)];
            if (a.y == b.y) continue;
            if (std::min(a.x, b.x) >= double(m_box.x1)) continue;  // crosses only past the mask
            double top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
            int direction = a.y < b.y ? 1 : -1;
            if (std::max(a.x, b.x) < double(m_box.x0)) {
                add_left_winding(top, bottom, direction, end_row);
                continue;
            }
            m_edges.push_back({a, b, top, bottom, direction});
        }
        if (m_left_used) {
            int32_t running = 0;
            for (int32_t& w : m_left) running += w, w = running;
        }
        if (m_edges.empty() && !m_left_used) return;
        if (m_edges.size() <= k_small_polygon) {
            add_small(end_row);
            return;
        }
        m_active.clear();
        std::sort(m_edges.begin(), m_edges.end(),
                  [](const Edge& p, const Edge& q) { return p.top < q.top; });
        size_t next = 0;
        for (int64_t row = first_row; row < end_row; ++row) {
            while (next < m_edges.size() && m_edges[next].top < double(row + 1))
                m_active.push_back(&m_edges[next++]);
            m_active.erase(
                std::remove_if(m_active.begin(), m_active.end(),
                               [row](const Edge* e) { return e->bottom <= double(row); }),
                m_active.end());
            if (m_active.empty() && !m_left_used) continue;
            add_row(row);
        }
    }

    // Blends every covered cell into the canvas (when `blend` is set) and
    // clears the cells again; only the touched run of each row is visited.
    // The mask lies inside the canvas, so no cell needs the bounds test; a
    // cell covered fully takes the colour outright, which is what blending
    // with coverage 1 gives.
    KELVO_WIDE_VECTORS void finish(const Canvas& canvas, Rgb colour, bool blend) {
        for (int64_t r = 0; r < m_box.y1 - m_box.y0; ++r) {
            double* cells = m_cells.data() + size_t(r * m_width);
            int64_t low = m_row_low[size_t(r)], high = m_row_high[size_t(r)];
            if (low >= high) continue;
            if (blend) {
                uint8_t* p = canvas.at(m_box.x0 + low, m_box.y0 + r);
#if KELVO_AVX2_PATHS
                if (k_avx2) {
                    blend_row_wide(cells, low, high, p, colour);
                    continue;
                }
#endif
                PixelBlend blender(colour);
                uint32_t full = pixel_word(colour);
                for (int64_t m = low; m < high; ++m, p += k_pixel_bytes) {
                    double c = cells[m];
                    cells[m] = 0;
                    if (c >= 1)
                        std::memcpy(p, &full, sizeof full);
                    else if (c > 0)
                        blender.blend(p, c);
                }
            } else {
                std::fill(cells + low, cells + high, 0.0);
            }
        }
    }

   private:
#if KELVO_AVX2_PATHS
    // finish's blending of one row's cells [low, high) into the pixels from
    // p on, each pixel's four bytes as one vector of four doubles: the
    // operations PixelBlend makes on them two by two.
    KELVO_AVX2 static void blend_row_wide(double* cells, int64_t low, int64_t high, uint8_t* p,
                                          Rgb colour) {
        const __m256d colours =
            _mm256_setr_pd(double(colour.r), double(colour.g), double(colour.b), 0.0);
        const __m256d one = _mm256_set1_pd(1.0), half = _mm256_set1_pd(0.5);
        uint32_t full = pixel_word(colour);
        for (int64_t m = low; m < high; ++m, p += k_pixel_bytes) {
            double c = cells[m];
            cells[m] = 0;
            if (c >= 1) {
                std::memcpy(p, &full, sizeof full);
            } else if (c > 0) {
                uint32_t word;
                std::memcpy(&word, p, sizeof word);
                __m256d old = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(int(word))));
                __m256d v = _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(1 - c), old),
                                          _mm256_mul_pd(_mm256_set1_pd(c), colours));
                // Rounded half away from zero (v >= 0): the truncation, plus
                // one where the fraction is at least one half.
                __m128i whole = _mm256_cvttpd_epi32(v);
                __m256d whole_d = _mm256_cvtepi32_pd(whole);
                __m256d up =
                    _mm256_and_pd(_mm256_cmp_pd(_mm256_sub_pd(v, whole_d), half, _CMP_GE_OQ), one);
                __m128i rounded = _mm256_cvttpd_epi32(_mm256_add_pd(whole_d, up));
                __m128i bytes = _mm_packus_epi16(_mm_packus_epi32(rounded, rounded), rounded);
                word = uint32_t(_mm_cvtsi128_si32(bytes));
                std::memcpy(p, &word, sizeof word);
            }
        }
    }
#endif
    struct Edge {
        Point a, b;
        double top, bottom;
        int direction;
    };
    struct Crossing {
        double x;
        int direction;
    };

    // The y of sub-scanline `s` counted from the first row of the polygon;
    // the same expression add_row samples at.
    double sample_y(int64_t s) const {
        uint64_t u = uint64_t(s);  // s >= 0
        return double(m_left_origin + int64_t(u / k_sub_scanlines)) +
               k_sub_offsets.at[u % k_sub_scanlines];
    }
    // The first sub-scanline at or below y (within 0..limit).
    int64_t first_sample_from(double y, int64_t limit) const {
        double guess = (y - double(m_left_origin)) * k_sub_scanlines - 0.5;
        // The ceiling of the guess cut to [-2, limit + 2] (NaN taken as -2),
        // without a call.
        double cut = guess > -2.0 ? std::min(guess, double(limit) + 2) : -2.0;
        int64_t whole = int64_t(cut);
        int64_t s = std::clamp<int64_t>(whole + (double(whole) < cut), 0, limit);
        while (s > 0 && sample_y(s - 1) >= y) --s;
        while (s < limit && sample_y(s) < y) ++s;
        return s;
    }
    // An edge wholly left of the mask crosses no cell; it only adds its
    // direction to the winding of the sub-scanlines it spans, kept as a
    // difference array over them (made prefix sums once all edges are in).
    void add_left_winding(double top, double bottom, int direction, int64_t end_row) {
        int64_t limit = (end_row - m_left_origin) * k_sub_scanlines;
        if (!m_left_used) {
            m_left.assign(size_t(limit + 1), 0);
            m_left_used = true;
        }
        int64_t from = first_sample_from(top, limit), to = first_sample_from(bottom, limit);
        if (from >= to) return;
        m_left[size_t(from)] += direction;
        m_left[size_t(to)] -= direction;
    }

    // The y of sub-scanline j of a row, the one expression every test of
    // an edge against a sub-scanline uses.
    static double sub_scanline_y(int64_t row, int j) {
        return double(row) + (j + 0.5) / k_sub_scanlines;
    }
    // The first sub-scanline (0..32) of the row whose y is at least `y`.
    static int first_sub_scanline(int64_t row, double y) {
        double guess = (y - double(row)) * k_sub_scanlines - 0.5;
        // The ceiling of a guess strictly between 0 and 32, without a call.
        int whole = guess > 0 && guess < k_sub_scanlines ? int(guess) : 0;
        int j = guess <= 0                 ? 0
                : guess >= k_sub_scanlines ? k_sub_scanlines
                                           : whole + (double(whole) < guess);
        while (j > 0 && sub_scanline_y(row, j - 1) >= y) --j;
        while (j < k_sub_scanlines && sub_scanline_y(row, j) < y) ++j;
        return j;
    }

    // Adds a polygon of few edges (a shape that is not monotone in y: a
    // star, a bow tie, a dented outline): every edge stays active, and each
    // sub-scanline tests them all, keeping its crossings in a small sorted
    // array. Each edge's sub-scanlines are found once, counted from the
    // polygon's first row; the crossings, their order and the spans are
    // those of add_row.
    void add_small(int64_t end_row) {
        struct SmallEdge {
            double ax, ay, dx, dy;
            int64_t from, to;  // sub-scanlines [from, to) counted from m_left_origin
            int direction;
        };
        int64_t limit = (end_row - m_left_origin) * k_sub_scanlines;
        SmallEdge edges[k_small_polygon];
        int count = 0;
        int64_t low = m_left_used ? 0 : limit, high = m_left_used ? limit : 0;
        for (const Edge& e : m_edges) {
            int64_t from = first_sample_from(e.top, limit), to = first_sample_from(e.bottom, limit);
            if (from >= to) continue;
            edges[count++] = {e.a.x, e.a.y, e.b.x - e.a.x, e.b.y - e.a.y, from, to, e.direction};
            low = std::min(low, from), high = std::max(high, to);
        }
        double left = double(m_box.x0), right = double(m_box.x1);
        for (int64_t base = low - low % k_sub_scanlines; base < high; base += k_sub_scanlines) {
            int64_t row = m_left_origin + base / k_sub_scanlines;
            double row_y = double(row);
            int from = int(std::max<int64_t>(low - base, 0));
            int end = int(std::min<int64_t>(high - base, k_sub_scanlines));
            RowSpans spans(*this, row);
            for (int j = from; j < end; ++j) {
                int64_t s = base + j;
                double y = row_y + k_sub_offsets.at[j];
                int w = m_left_used ? m_left[size_t(s)] : 0;
                Crossing crossings[k_small_polygon];
                int n = 0;
                for (int i = 0; i < count; ++i) {
                    const SmallEdge& e = edges[i];
                    if (s < e.from || s >= e.to) continue;
                    double x = e.ax + (y - e.ay) / e.dy * e.dx;
                    if (x < left) {
                        w += e.direction;  // only the winding reaches the mask
                    } else if (x < right) {
                        insert_crossing(crossings, n, x, e.direction);
                    }
                }
                add_wound(spans, w, left, right, crossings, crossings + n);
            }
            spans.finish();
        }
    }

    // Adds one pixel row of the polygon. Each active edge crosses the
    // sub-scanlines from the first at or below its top to the first at or
    // below its bottom (yA <= y < yB or yB <= y < yA); its crossings go to
    // per-sub-scanline buckets, which are then sorted and walked.
    void add_row(int64_t row) {
        int start[k_sub_scanlines + 1] = {};
        int end[k_sub_scanlines];
        int winding[k_sub_scanlines];
        m_ranges.resize(m_active.size());
        for (size_t i = 0; i < m_active.size(); ++i) {
            const Edge* e = m_active[i];
            int from = first_sub_scanline(row, e->top), to = first_sub_scanline(row, e->bottom);
            m_ranges[i] = {from, to};
            for (int j = from; j < to; ++j) ++start[j + 1];
        }
        for (int j = 0; j < k_sub_scanlines; ++j) {
            start[j + 1] += start[j];
            end[j] = start[j];
            winding[j] =
                m_left_used ? m_left[size_t((row - m_left_origin) * k_sub_scanlines + j)] : 0;
        }
        m_crossings.resize(size_t(start[k_sub_scanlines]));
        for (size_t i = 0; i < m_active.size(); ++i) {
            const Point& a = m_active[i]->a;
            const Point& b = m_active[i]->b;
            int direction = m_active[i]->direction;
            for (int j = m_ranges[i].from; j < m_ranges[i].to; ++j) {
                double y = sub_scanline_y(row, j);
                double x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
                if (x < double(m_box.x0))
                    winding[j] += direction;  // only the winding reaches the mask
                else if (x < double(m_box.x1))
                    m_crossings[size_t(end[j]++)] = {x, direction};
            }
        }
        RowSpans spans(*this, row);
        for (int j = 0; j < k_sub_scanlines; ++j) {
            Crossing* first = m_crossings.data() + start[j];
            Crossing* last = m_crossings.data() + end[j];
            sort_crossings(first, last);
            add_wound(spans, winding[j], double(m_box.x0), double(m_box.x1), first, last);
        }
        spans.finish();
    }

    // A polygon whose vertices' y goes down one run of edges and back up
    // the other (every convex polygon: a stroke's quadrilaterals, the caps,
    // the ellipses) crosses each sub-scanline within its height exactly
    // twice, once in each direction, so the winding is non-zero exactly
    // between the two crossings. Such a polygon skips the edge lists and
    // the sorting: each sub-scanline finds its two edges by walking the two
    // runs downwards and adds the one span between their crossings, cut to
    // the mask. The crossings, the cells' additions and their order are
    // those of the general path. False (nothing done) for other polygons.
    KELVO_WIDE_VECTORS bool add_monotone(const Point* points, int count, int64_t first_row,
                                         int64_t end_row, bool inside) {
        if (count > k_monotone_limit) return false;
        // The first non-horizontal edge after a change of vertical
        // direction starts a run; a monotone polygon has exactly two runs.
        int sign_changes = 0, last_sign = 0, first_sign = 0;
        int down_start = -1, up_start = -1;
        for (int i = 0; i < count; ++i) {
            double ay = points[i].y, by = points[next_index(i, count)].y;
            if (ay == by) continue;
            int sign = ay < by ? 1 : -1;
            if (first_sign == 0) first_sign = sign;
            if (sign != last_sign) {
                if (last_sign != 0) ++sign_changes;
                (sign > 0 ? down_start : up_start) = i;
            }
            last_sign = sign;
        }
        if (first_sign == 0) return true;  // flat: crosses no sub-scanline
        if (last_sign != first_sign) ++sign_changes;
        if (sign_changes != 2) {
            if (sign_changes > k_chain_limit) return false;
            add_chains(points, count, down_start, first_row, end_row, inside);
            return true;
        }
        // The runs as edge lists in the order y grows: the down run forwards
        // from its start, the up run backwards from the end of its stretch.
        double left = double(m_box.x0), right = double(m_box.x1);
        if (m_down.size() < size_t(count)) m_down.resize(size_t(count)), m_up.resize(size_t(count));
        int down_count = 0, up_count = 0;
        for (int k = 0, i = down_start; k < count; ++k, i = next_index(i, count)) {
            const Point& a = points[i];
            const Point& b = points[next_index(i, count)];
            if (a.y == b.y) continue;
            if (a.y > b.y) break;
            m_down[size_t(down_count++)] = run_edge(a, b, b.y, left, right);
        }
        for (int k = 0, i = up_start; k < count; ++k, i = next_index(i, count)) {
            const Point& a = points[i];
            const Point& b = points[next_index(i, count)];
            if (a.y == b.y) continue;
            if (a.y < b.y) break;
            m_up[size_t(up_count++)] = run_edge(a, b, a.y, left, right);
        }
        std::reverse(m_up.begin(), m_up.begin() + up_count);
        // Sub-scanlines are counted from the first row; each edge's last one
        // is found once, not on every row it crosses.
        m_left_origin = first_row;
        int64_t limit = (end_row - first_row) * k_sub_scanlines;
        for (int k = 0; k < down_count; ++k)
            m_down[size_t(k)].stop = first_sample_from(m_down[size_t(k)].lower, limit);
        for (int k = 0; k < up_count; ++k)
            m_up[size_t(k)].stop = first_sample_from(m_up[size_t(k)].lower, limit);
        int64_t top = first_sample_from(m_down[0].ay, limit);
        int64_t bottom = m_down[size_t(down_count - 1)].stop;
        const RunEdge* down = m_down.data();
        const RunEdge* up = m_up.data();
        for (int64_t base = top - top % k_sub_scanlines; base < bottom; base += k_sub_scanlines) {
            int64_t row = first_row + base / k_sub_scanlines;
            int from = int(std::max<int64_t>(top - base, 0));
            int end = int(std::min<int64_t>(bottom - base, k_sub_scanlines));
            // The crossings of the row's sub-scanlines with each run first,
            // then the spans between them.
            RowSpans spans(*this, row);
#if KELVO_AVX2_PATHS
            if (inside && k_avx2) {
                // Each run's crossings with the row four at a time, then
                // the spans between them four at a time.
                if (from < end) {
                    alignas(32) double xs1[k_sub_scanlines + 4], xs2[k_sub_scanlines + 4];
                    down = run_crossings_wide(down, base, double(row), from, end, xs1);
                    up = run_crossings_wide(up, base, double(row), from, end, xs2);
                    spans.add_between_padded(xs1, xs2, from, end);
                    spans.finish();
                }
                continue;
            }
#endif
            if (inside) {
                // No edge lies beside the mask: the crossings go straight
                // into the spans, over the stretches of the row where both
                // runs stay on one edge.
                for (int j = from; j < end;) {
                    int down_stop = int(std::clamp<int64_t>(down->stop - base, 0, end));
                    int up_stop = int(std::clamp<int64_t>(up->stop - base, 0, end));
                    if (down_stop <= j) {
                        ++down;
                    } else if (up_stop <= j) {
                        ++up;
                    } else {
                        int stop = std::min(down_stop, up_stop);
                        spans.add_between_edges(*down, *up, double(row), j, stop);
                        j = stop;
                    }
                }
            } else {
                double xs1[k_sub_scanlines], xs2[k_sub_scanlines];
                down = run_crossings(down, base, double(row), from, end, left, right, xs1);
                up = run_crossings(up, base, double(row), from, end, left, right, xs2);
                add_between(spans, xs1, xs2, from, end, false);
            }
            spans.finish();
        }
        return true;
    }

    class RowSpans;
    // Adds the spans between the crossings xs1[j] and xs2[j] of two runs
    // for j in [from, end), cut to the mask unless `inside` says that
    // would change nothing.
    void add_between(RowSpans& spans, const double* xs1, const double* xs2, int from, int end,
                     bool inside) {
        if (inside) {
            spans.add_between(xs1, xs2, from, end);
            return;
        }
        double left = double(m_box.x0), right = double(m_box.x1);
        for (int j = from; j < end; ++j) {
            double x1 = std::min(xs1[j], xs2[j]), x2 = std::max(xs1[j], xs2[j]);
            spans.add(std::max(x1, left), std::min(x2, right));
        }
    }

    // A polygon whose vertical direction changes more than twice (a star, a
    // dented outline) but at most k_chain_limit times. Its outline splits at
    // the changes into chains, runs of edges going one way in y, each
    // walked down the rows like a monotone polygon's runs: their crossings
    // with the sub-scanlines of a row are worked out together, then each
    // sub-scanline takes the crossings of the chains that cross it, sorted,
    // with the non-zero winding. The crossings, their sorting and the spans
    // between them are those of add_small and add_row (crossings equal in x
    // may come in another order, but the span between two of them is
    // empty, and so skipped, whatever the order), so the cells get the same
    // additions in the same order.
    KELVO_WIDE_VECTORS void add_chains(const Point* points, int count, int start, int64_t first_row,
                                       int64_t end_row, bool inside) {
        struct Chain {
            const RunEdge* edge;  // the edge the walk has reached
            int64_t from, to;     // sub-scanlines [from, to) counted from first_row
            int direction;
        };
        double left = double(m_box.x0), right = double(m_box.x1);
        if (m_down.size() < size_t(count)) m_down.resize(size_t(count)), m_up.resize(size_t(count));
        m_left_origin = first_row;
        int64_t limit = (end_row - first_row) * k_sub_scanlines;
        Chain chains[k_chain_limit];
        int chain_count = 0, edge_count = 0, chain_first = 0, sign = 0;
        double top_y = 0;  // the least y of the chain being gathered
        // Closes the chain of edges [chain_first, edge_count): an upward one
        // is put in the order y grows; its crossings then come from the
        // edges tiling it from its top down, as for a monotone polygon's.
        auto close_chain = [&] {
            if (edge_count == chain_first) return;
            RunEdge* first = m_down.data() + chain_first;
            RunEdge* last = m_down.data() + edge_count;
            if (sign < 0) std::reverse(first, last);
            for (RunEdge* e = first; e < last; ++e) e->stop = first_sample_from(e->lower, limit);
            chains[chain_count++] = {first, first_sample_from(top_y, limit), (last - 1)->stop,
                                     sign};
            chain_first = edge_count;
        };
        // `start` begins a run, so the walk from it ends where a run ends.
        for (int k = 0, i = start; k < count; ++k, i = next_index(i, count)) {
            const Point& a = points[i];
            const Point& b = points[next_index(i, count)];
            if (a.y == b.y) continue;
            int edge_sign = a.y < b.y ? 1 : -1;
            if (edge_sign != sign) close_chain(), sign = edge_sign, top_y = std::min(a.y, b.y);
            top_y = std::min(top_y, std::min(a.y, b.y));
            m_down[size_t(edge_count++)] = run_edge(a, b, sign > 0 ? b.y : a.y, left, right);
        }
        close_chain();
        int64_t top = limit, bottom = 0;
        for (int c = 0; c < chain_count; ++c)
            top = std::min(top, chains[c].from), bottom = std::max(bottom, chains[c].to);
        for (int64_t base = top - top % k_sub_scanlines; base < bottom; base += k_sub_scanlines) {
            int64_t row = first_row + base / k_sub_scanlines;
            // Each chain's crossings with the row, over the sub-scanlines
            // [from, to) of the row that it crosses.
            double xs[k_chain_limit][k_sub_scanlines];
            int from[k_chain_limit], to[k_chain_limit], active[k_chain_limit];
            int active_count = 0;
            for (int c = 0; c < chain_count; ++c) {
                Chain& chain = chains[c];
                int f = int(std::clamp<int64_t>(chain.from - base, 0, k_sub_scanlines));
                int t = int(std::clamp<int64_t>(chain.to - base, 0, k_sub_scanlines));
                if (f >= t) continue;
                chain.edge = run_crossings(chain.edge, base, double(row), f, t, left, right, xs[c]);
                from[c] = f, to[c] = t, active[active_count++] = c;
            }
            int row_from = int(std::max<int64_t>(top - base, 0));
            int row_end = int(std::min<int64_t>(bottom - base, k_sub_scanlines));
            RowSpans spans(*this, row);
            bool whole_row = true;
            for (int k = 0; k < active_count; ++k)
                whole_row = whole_row && from[active[k]] == row_from && to[active[k]] == row_end;
            if (whole_row && active_count == 2) {
                // Two chains crossing a sub-scanline cross it in opposite
                // directions (a closed outline goes down as often as up), so
                // only between them is the winding non-zero, as in a
                // monotone polygon.
                add_between(spans, xs[active[0]], xs[active[1]], row_from, row_end, inside);
                spans.finish();
                continue;
            }
            if (whole_row) {
                // Every chain crosses every sub-scanline of the row: their
                // order in x changes little from one sub-scanline to the
                // next, so the order of the last one is sorted again. The
                // spans are gathered in the order they come and added
                // together, as add_between adds them (an empty span adds
                // nothing there either).
                double starts[k_sub_scanlines * (k_chain_limit + 1)];
                double ends[k_sub_scanlines * (k_chain_limit + 1)];
                int span_count = 0;
                if (active_count == 4 && inside) {
                    // Four chains (a five-pointed star, most shapes of five
                    // points) with every crossing inside the mask: each
                    // sub-scanline's four crossings are sorted by a network
                    // of five exchanges, without branches, and the spans
                    // between them are stored whether or not the winding
                    // there is zero, the count moving on only where it is
                    // not. Which of two equal crossings comes first only
                    // decides whether an empty span lies between them.
                    span_count = four_chain_spans(xs, active, chains, row_from, row_end, right,
                                                  starts, ends);
                    spans.add_between(starts, ends, 0, span_count);
                    spans.finish();
                    continue;
                }
                for (int j = row_from; j < row_end; ++j) {
                    for (int k = 1; k < active_count; ++k) {
                        int c = active[k];
                        double x = xs[c][j];
                        int m = k;
                        for (; m > 0 && xs[active[m - 1]][j] > x; --m) active[m] = active[m - 1];
                        active[m] = c;
                    }
                    // Crossings left of the mask come first and only add
                    // to the winding; those right of it are dropped.
                    int w = 0;
                    double at = left;
                    for (int k = 0; k < active_count; ++k) {
                        int c = active[k];
                        double x = xs[c][j];
                        if (x < left) {
                            w += chains[c].direction;
                            continue;
                        }
                        if (!(x < right)) break;
                        if (w != 0) starts[span_count] = at, ends[span_count++] = x;
                        w += chains[c].direction;
                        at = x;
                    }
                    if (w != 0) starts[span_count] = at, ends[span_count++] = right;
                }
                spans.add_between(starts, ends, 0, span_count);
                spans.finish();
                continue;
            }
            for (int j = row_from; j < row_end; ++j) {
                Crossing crossings[k_chain_limit];
                int n = 0, w = 0;
                for (int k = 0; k < active_count; ++k) {
                    int c = active[k];
                    if (j < from[c] || j >= to[c]) continue;
                    double x = xs[c][j];
                    if (x < left) {
                        w += chains[c].direction;  // only the winding reaches the mask
                    } else if (x < right) {
                        insert_crossing(crossings, n, x, chains[c].direction);
                    }
                }
                add_wound(spans, w, left, right, crossings, crossings + n);
            }
            spans.finish();
        }
    }

    // The spans of add_chains's rows crossed by four chains, all inside
    // the mask, gathered into starts and ends; returns their count.
    template <typename Chain>
    static int four_chain_spans(const double (*xs)[k_sub_scanlines], const int* active,
                                const Chain* chains, int from, int end, double right,
                                double* starts, double* ends) {
        const double* x[4];
        int d[4];
        for (int k = 0; k < 4; ++k) x[k] = xs[active[k]], d[k] = chains[active[k]].direction;
        int n = 0;
        for (int j = from; j < end; ++j) {
            double v[4] = {x[0][j], x[1][j], x[2][j], x[3][j]};
            int e[4] = {d[0], d[1], d[2], d[3]};
            auto exchange = [&](int p, int q) {
                bool swap = v[q] < v[p];
                double low = swap ? v[q] : v[p], high = swap ? v[p] : v[q];
                int dl = swap ? e[q] : e[p], dh = swap ? e[p] : e[q];
                v[p] = low, v[q] = high, e[p] = dl, e[q] = dh;
            };
            exchange(0, 1), exchange(2, 3), exchange(0, 2), exchange(1, 3), exchange(1, 2);
            int w = e[0];
            starts[n] = v[0], ends[n] = v[1], n += w != 0;
            w += e[1];
            starts[n] = v[1], ends[n] = v[2], n += w != 0;
            w += e[2];
            starts[n] = v[2], ends[n] = v[3], n += w != 0;
            w += e[3];
            starts[n] = v[3], ends[n] = right, n += w != 0;
        }
        return n;
    }

    // An edge of a monotone polygon from A to B: what its crossings need,
    // the lower end's y, and whether it lies wholly left (-1) or right (1)
    // of the mask.
    struct RunEdge {
        double ax, ay, dx, dy, lower;
        int64_t stop;  // the first sub-scanline at or below `lower`
        int side;
    };
    // Each run's edges tile the height half-open: the edge a sub-scanline
    // crosses is the first whose lower end is below it. Fills xs[from, end)
    // with the run's crossings on the sub-scanlines of the row at `row_y`
    // (whose first sub-scanline is `base`); returns the edge the last one
    // crossed. The crossing is the general path's expression, except that,
    // as there, an edge wholly left of the mask counts as crossing left of
    // it and one wholly right as crossing right of it, whatever the
    // rounding of the crossing.
    static const RunEdge* run_crossings(const RunEdge* edge, int64_t base, double row_y, int from,
                                        int end, double left, double right, double* xs) {
        int j = from;
        for (;;) {
            int stop = int(std::clamp<int64_t>(edge->stop - base, 0, end));
            if (edge->side != 0) {
                double x = edge->side < 0 ? left - 1 : right;
                for (; j < stop; ++j) xs[j] = x;
            } else {
                double ax = edge->ax, ay = edge->ay, dx = edge->dx, dy = edge->dy;
                for (; j < stop; ++j) xs[j] = ax + ((row_y + k_sub_offsets.at[j]) - ay) / dy * dx;
            }
            if (j >= end) return edge;
            ++edge;
        }
    }
#if KELVO_AVX2_PATHS
    // run_crossings for a run no edge of which lies beside the mask, four
    // sub-scanlines at a time. An edge's last group may write up to three
    // crossings past its stretch: the next edge's writes replace them, or
    // they lie past `end` (xs has room for three more).
    KELVO_AVX2 static const RunEdge* run_crossings_wide(const RunEdge* edge, int64_t base,
                                                        double row_y, int from, int end,
                                                        double* xs) {
        const __m256d row = _mm256_set1_pd(row_y);
        int j = from;
        for (;;) {
            int stop = int(std::clamp<int64_t>(edge->stop - base, 0, end));
            if (j < stop) {
                const __m256d ax = _mm256_set1_pd(edge->ax), ay = _mm256_set1_pd(edge->ay),
                              dx = _mm256_set1_pd(edge->dx), dy = _mm256_set1_pd(edge->dy);
                for (int k = j; k < stop; k += 4) {
                    __m256d y = _mm256_add_pd(row, _mm256_loadu_pd(k_sub_offsets.at + k));
                    _mm256_storeu_pd(
                        xs + k,
                        _mm256_add_pd(ax,
                                      _mm256_mul_pd(_mm256_div_pd(_mm256_sub_pd(y, ay), dy), dx)));
                }
                j = stop;
            }
            if (j >= end) return edge;
            ++edge;
        }
    }
#endif
    static RunEdge run_edge(const Point& a, const Point& b, double lower, double left,
                            double right) {
        int side = (a.x < left && b.x < left) ? -1 : (a.x >= right && b.x >= right) ? 1 : 0;
        return {a.x, a.y, b.x - a.x, b.y - a.y, lower, 0, side};
    }

    // Puts a crossing among the sorted crossings[0, n), after those of the
    // same x (ties keep the order their edges came in).
    static void insert_crossing(Crossing* crossings, int& n, double x, int direction) {
        int k = n++;
        for (; k > 0 && crossings[k - 1].x > x; --k) crossings[k] = crossings[k - 1];
        crossings[k] = {x, direction};
    }

    // Adds one sub-scanline's spans where the winding is not zero: from
    // `left` with winding `w`, through the sorted crossings, to `right`.
    // `first` is null when there are none (an empty vector's data).
    template <typename Spans>
    static void add_wound(Spans& spans, int w, double left, double right, const Crossing* first,
                          const Crossing* last) {
        double at = left;
        for (const Crossing* c = first; c < last; ++c) {
            if (w != 0) spans.add(at, c->x);
            w += c->direction;
            at = c->x;
        }
        if (w != 0) spans.add(at, right);
    }

    // `first` is null when there are no crossings (an empty vector's data).
    static void sort_crossings(Crossing* first, Crossing* last) {
        if (last - first < 2) return;
        if (last - first > 16) {
            std::sort(first, last, [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
            return;
        }
        for (Crossing* i = first + 1; i < last; ++i) {
            Crossing c = *i;
            Crossing* j = i;
            for (; j > first && (j - 1)->x > c.x; --j) *j = *(j - 1);
            *j = c;
        }
    }

    // The spans of one row of one polygon being added. Each span [a, b)
    // (absolute x, inside the mask) gives each cell its overlap with the
    // span over 32; cells the span covers fully are counted in the
    // difference array `m_full` (cell indexes relative to the mask) and
    // added once the row's spans are in (`finish`). The row's touched run
    // is worked out at the end from the least start and the greatest end
    // of its spans, kept as doubles (truncation keeps their order).
    class RowSpans {
       public:
        RowSpans(CoverageMask& mask, int64_t row)
            : m_mask(mask),
              m_row(size_t(row - mask.m_box.y0)),
              m_cells(mask.m_cells.data() + m_row * size_t(mask.m_width)),
              m_full(mask.m_full.data()),
              m_x0(mask.m_box.x0) {}

        // `ordered` when b >= a is known (an empty span then adds 0 to
        // one cell, which leaves it as it was).
        template <bool ordered = false>
        void add(double a, double b) {
            if (!ordered && !(b > a)) return;
            m_low = std::min(m_low, a);
            m_high = std::max(m_high, b);
            // Both ends lie inside the mask, at x >= 0: truncation is floor.
            int64_t ma = int64_t(a), mb = int64_t(b);
            int64_t ra = ma - m_x0, rb = mb - m_x0;
            if (ma == mb) {  // inside one cell
                m_cells[ra] += (b - a) / k_sub_scanlines;
                return;
            }
            // The first cell gets its cut part, unless the span starts on
            // its left edge: it is then covered fully. Cells up to rb - 1
            // are covered fully; the last cell gets what the span cuts of
            // it, 0 when the span ends on its left edge, which may be the
            // mask's right end (the cell past the row, which adding 0
            // leaves as it was; the mask keeps a spare cell after its last
            // row for it). Coordinates inside the mask are far below 2^53,
            // so double(ma) + 1 is double(ma + 1).
            double fa = double(ma);
            if (a > fa) {
                m_cells[ra] += ((fa + 1) - a) / k_sub_scanlines;
                ++ra;
            }
            m_cells[rb] += (b - double(mb)) / k_sub_scanlines;
            if (ra < rb) {  // cells covered fully (a thin span has none)
                m_full[ra] += 1;
                m_full[rb] -= 1;
            }
        }

        // Adds the spans between xs1[j] and xs2[j] (in either order, both
        // inside the mask) for j from `from` to `end`: what add<true> adds
        // for each in turn, in the same order, with the sums of two spans
        // worked out side by side and no branch on where a span falls.
        // Each span adds two parts: the first to its first cell and the
        // last to its last cell. Within one cell the first part is the
        // whole span and the last is 0; a span starting on its first cell's
        // left edge has a first part of 0, and counts that cell as covered
        // fully. Adding 0 leaves a cell as it was (cells are never -0), and
        // adding a full count at some cell and taking it away at the same
        // cell leaves the difference array as it was, so these stand in
        // for the additions that add<true> skips.
        void add_between(const double* xs1, const double* xs2, int from, int end) {
#if KELVO_AVX2_PATHS
            if (k_avx2) return add_between_wide(xs1, xs2, from, end);
#endif
            add_between_narrow(xs1, xs2, from, end);
        }
        void add_between_narrow(const double* xs1, const double* xs2, int from, int end) {
            int j = from;
#if defined(__SSE2__) && defined(__x86_64__)
            __m128d low = _mm_set1_pd(m_low), high = _mm_set1_pd(m_high);
            for (; j + 2 <= end; j += 2)
                add_two(_mm_loadu_pd(xs1 + j), _mm_loadu_pd(xs2 + j), low, high);
            merge_ends(low, high);
#endif
            for (; j < end; ++j) add_one(xs1[j], xs2[j]);
        }

        // The same for the sub-scanlines [from, end) of the row at `row_y`
        // between the crossings of edges p and q, each crossing computed as
        // run_crossings does, and added as it is made.
        void add_between_edges(const RunEdge& p, const RunEdge& q, double row_y, int from,
                               int end) {
            int j = from;
#if defined(__SSE2__) && defined(__x86_64__)
            __m128d low = _mm_set1_pd(m_low), high = _mm_set1_pd(m_high);
            const __m128d row = _mm_set1_pd(row_y);
            const __m128d pax = _mm_set1_pd(p.ax), pay = _mm_set1_pd(p.ay), pdx = _mm_set1_pd(p.dx),
                          pdy = _mm_set1_pd(p.dy);
            const __m128d qax = _mm_set1_pd(q.ax), qay = _mm_set1_pd(q.ay), qdx = _mm_set1_pd(q.dx),
                          qdy = _mm_set1_pd(q.dy);
            for (; j + 2 <= end; j += 2) {
                __m128d y = _mm_add_pd(row, _mm_loadu_pd(k_sub_offsets.at + j));
                __m128d xp = _mm_add_pd(pax, _mm_mul_pd(_mm_div_pd(_mm_sub_pd(y, pay), pdy), pdx));
                __m128d xq = _mm_add_pd(qax, _mm_mul_pd(_mm_div_pd(_mm_sub_pd(y, qay), qdy), qdx));
                add_two(xp, xq, low, high);
            }
            merge_ends(low, high);
#endif
            for (; j < end; ++j) {
                double y = row_y + k_sub_offsets.at[j];
                add_one(p.ax + (y - p.ay) / p.dy * p.dx, q.ax + (y - q.ay) / q.dy * q.dx);
            }
        }

#if KELVO_AVX2_PATHS
        // add_between_wide for [from, end) (from < end) with xs1 and xs2
        // written up to three past `end`: those places become empty spans
        // at the first span's start, which add 0 to a cell it touches.
        // Kept out of line, so that add_four is built into its loop.
        KELVO_AVX2 __attribute__((noinline)) void add_between_padded(double* xs1, double* xs2,
                                                                     int from, int end) {
            double start = xs1[from];
            for (int k = end; k < end + 3; ++k) xs1[k] = start, xs2[k] = start;
            __m256d low = _mm256_set1_pd(m_low), high = _mm256_set1_pd(m_high);
            for (int j = from; j < end; j += 4)
                add_four(_mm256_loadu_pd(xs1 + j), _mm256_loadu_pd(xs2 + j), low, high);
            merge_ends(low, high);
        }
#endif
        // Adds the fully covered cells counted in the difference array to
        // the row, clears the array and records the run of cells touched.
        // Every count lies in the touched run (or at its end), so the pass
        // over it clears them all.
        void finish() {
            if (!(m_high > m_low)) return;  // no span
            int64_t low = int64_t(m_low) - m_x0, high = int64_t(m_high) - m_x0;
            int64_t& row_low = m_mask.m_row_low[m_row];
            int64_t& row_high = m_mask.m_row_high[m_row];
            row_low = std::min(row_low, low);
            row_high = std::max(row_high, std::min(high + 1, m_mask.m_width));
            int32_t count = 0;
            int64_t m = low;
#if KELVO_AVX2_PATHS
            if (k_avx2) m = add_full_wide(low, high, count);
#endif
            for (; m <= high; ++m) {
                count += m_full[m];
                m_full[m] = 0;
                if (count) m_cells[m] += double(count) / k_sub_scanlines;
            }
        }

       private:
        // One span between crossings p and q (in either order, both inside
        // the mask), as add_between describes.
        void add_one(double p, double q) {
            double a = std::min(p, q), b = std::max(p, q);
            m_low = std::min(m_low, a), m_high = std::max(m_high, b);
            int64_t ma = int64_t(a), mb = int64_t(b);
            double fa = double(ma);
            bool single = ma == mb, cut = a > fa;
            int64_t first_at = ma - m_x0, last_at = mb - m_x0;
            m_cells[first_at] += single ? (b - a) / k_sub_scanlines
                                 : cut  ? ((fa + 1) - a) / k_sub_scanlines
                                        : 0.0;
            m_cells[last_at] += single ? 0.0 : (b - double(mb)) / k_sub_scanlines;
            m_full[first_at + (cut && !single)] += 1;
            m_full[last_at] -= 1;
        }
#if defined(__SSE2__) && defined(__x86_64__)
        // Two spans side by side, the low halves' first; `low` and `high`
        // gather the least start and the greatest end.
        void add_two(__m128d p, __m128d q, __m128d& low, __m128d& high) {
            const __m128d one = _mm_set1_pd(1.0), scale = _mm_set1_pd(1.0 / k_sub_scanlines);
            __m128d a = _mm_min_pd(p, q), b = _mm_max_pd(p, q);
            low = _mm_min_pd(low, a), high = _mm_max_pd(high, b);
            // Ends inside the mask lie in [0, 2^31): truncation is floor.
            __m128i ma = _mm_cvttpd_epi32(a), mb = _mm_cvttpd_epi32(b);
            __m128d fa = _mm_cvtepi32_pd(ma), fb = _mm_cvtepi32_pd(mb);
            __m128d single = _mm_cmpeq_pd(fa, fb), cut = _mm_cmpgt_pd(a, fa);
            // The first part ends at b within one cell and at the first
            // cell's right edge otherwise (fa + 1 <= b then): the lesser of
            // the two, which is 0 wide for a span starting on that edge of
            // a cell it leaves. The last part starts at its cell's left
            // edge, or at b within one cell (0 wide). Dividing by 32 and
            // multiplying by 1/32 round the same exact quotient.
            __m128d first_end = _mm_min_pd(b, _mm_add_pd(fa, one));
            __m128d firsts =
                _mm_and_pd(_mm_or_pd(single, cut), _mm_mul_pd(_mm_sub_pd(first_end, a), scale));
            __m128d lasts = _mm_mul_pd(_mm_sub_pd(b, _mm_max_pd(fb, first_end)), scale);
            // A span over more than one cell whose first part is cut counts
            // its full cells from the next one; -1 or 0.
            __m128i next = _mm_shuffle_epi32(_mm_castpd_si128(_mm_andnot_pd(single, cut)), 0x08);
            const __m128i x0 = _mm_set1_epi32(int32_t(m_x0));
            __m128i ra = _mm_sub_epi32(ma, x0), rb = _mm_sub_epi32(mb, x0);
            // Both spans' cell indexes, the first span's in the low half.
            uint64_t first_at = uint64_t(_mm_cvtsi128_si64(ra));
            uint64_t last_at = uint64_t(_mm_cvtsi128_si64(rb));
            uint64_t full_from = uint64_t(_mm_cvtsi128_si64(_mm_sub_epi32(ra, next)));
            m_cells[uint32_t(first_at)] += _mm_cvtsd_f64(firsts);
            m_cells[uint32_t(last_at)] += _mm_cvtsd_f64(lasts);
            m_full[uint32_t(full_from)] += 1;
            m_full[uint32_t(last_at)] -= 1;
            m_cells[first_at >> 32] += _mm_cvtsd_f64(_mm_unpackhi_pd(firsts, firsts));
            m_cells[last_at >> 32] += _mm_cvtsd_f64(_mm_unpackhi_pd(lasts, lasts));
            m_full[full_from >> 32] += 1;
            m_full[last_at >> 32] -= 1;
        }
        void merge_ends(__m128d low, __m128d high) {
            double lows[2], highs[2];
            _mm_storeu_pd(lows, low), _mm_storeu_pd(highs, high);
            m_low = std::min(m_low, std::min(lows[0], lows[1]));
            m_high = std::max(m_high, std::max(highs[0], highs[1]));
        }
#endif
#if KELVO_AVX2_PATHS
        // add_between four spans at a time, the rest two at a time and one
        // by one.
        KELVO_AVX2 void add_between_wide(const double* xs1, const double* xs2, int from, int end) {
            int j = from;
            __m256d low = _mm256_set1_pd(m_low), high = _mm256_set1_pd(m_high);
            for (; j + 4 <= end; j += 4)
                add_four(_mm256_loadu_pd(xs1 + j), _mm256_loadu_pd(xs2 + j), low, high);
            merge_ends(low, high);
            add_between_narrow(xs1, xs2, j, end);
        }
        // add_two for four spans, the lowest lane's first.
        KELVO_AVX2 void add_four(__m256d p, __m256d q, __m256d& low, __m256d& high) {
            const __m256d one = _mm256_set1_pd(1.0), scale = _mm256_set1_pd(1.0 / k_sub_scanlines);
            __m256d a = _mm256_min_pd(p, q), b = _mm256_max_pd(p, q);
            low = _mm256_min_pd(low, a), high = _mm256_max_pd(high, b);
            __m128i ma = _mm256_cvttpd_epi32(a), mb = _mm256_cvttpd_epi32(b);
            __m256d fa = _mm256_cvtepi32_pd(ma), fb = _mm256_cvtepi32_pd(mb);
            __m256d single = _mm256_cmp_pd(fa, fb, _CMP_EQ_OQ);
            __m256d cut = _mm256_cmp_pd(a, fa, _CMP_GT_OQ);
            __m256d first_end = _mm256_min_pd(b, _mm256_add_pd(fa, one));
            __m256d firsts = _mm256_and_pd(_mm256_or_pd(single, cut),
                                           _mm256_mul_pd(_mm256_sub_pd(first_end, a), scale));
            __m256d lasts = _mm256_mul_pd(_mm256_sub_pd(b, _mm256_max_pd(fb, first_end)), scale);
            // -1 or 0 per span, one 32-bit lane each.
            __m128i next = _mm256_castsi256_si128(
                _mm256_permutevar8x32_epi32(_mm256_castpd_si256(_mm256_andnot_pd(single, cut)),
                                            _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7)));
            const __m128i x0 = _mm_set1_epi32(int32_t(m_x0));
            __m128i ra = _mm_sub_epi32(ma, x0), rb = _mm_sub_epi32(mb, x0);
            // Most often (along a steep edge) the four spans start in one
            // cell and end in one cell: each of the two cells then takes
            // its four parts in order, summed in a register rather than
            // through memory. Spans within one cell have last parts of 0,
            // which leave the cell as it was.
            __m128i same = _mm_and_si128(_mm_cmpeq_epi32(ra, _mm_shuffle_epi32(ra, 0)),
                                         _mm_cmpeq_epi32(rb, _mm_shuffle_epi32(rb, 0)));
            if (_mm_movemask_epi8(same) == 0xFFFF) {
                uint32_t first_at = uint32_t(_mm_cvtsi128_si32(ra));
                uint32_t last_at = uint32_t(_mm_cvtsi128_si32(rb));
                m_cells[first_at] = add_in_order(m_cells[first_at], firsts);
                if (last_at != first_at) m_cells[last_at] = add_in_order(m_cells[last_at], lasts);
                // The spans whose full cells start at the next cell.
                int32_t moved =
                    __builtin_popcount(unsigned(_mm_movemask_ps(_mm_castsi128_ps(next))));
                m_full[first_at] += 4 - moved;
                m_full[first_at + 1] += moved;
                m_full[last_at] -= 4;
                return;
            }
            alignas(32) double first_parts[4], last_parts[4];
            alignas(16) uint32_t first_at[4], last_at[4], full_from[4];
            _mm256_store_pd(first_parts, firsts);
            _mm256_store_pd(last_parts, lasts);
            _mm_store_si128(reinterpret_cast<__m128i*>(first_at), ra);
            _mm_store_si128(reinterpret_cast<__m128i*>(last_at), rb);
            _mm_store_si128(reinterpret_cast<__m128i*>(full_from), _mm_sub_epi32(ra, next));
            for (int k = 0; k < 4; ++k) {
                m_cells[first_at[k]] += first_parts[k];
                m_cells[last_at[k]] += last_parts[k];
                m_full[full_from[k]] += 1;
                m_full[last_at[k]] -= 1;
            }
        }
        // finish's pass over the cells [low, high] four at a time: the
        // counts' running sums side by side, each added to its cell divided
        // by 32 (a cell with a sum of 0 adds 0, which leaves it as it was;
        // the last group may reach up to three cells past `high`, where
        // the counts are 0 and the mask has spare cells). Returns the cell
        // after the last group, with `count` the running sum there (0).
        KELVO_AVX2 int64_t add_full_wide(int64_t low, int64_t high, int32_t& count) {
            const __m128i zero = _mm_setzero_si128();
            const __m256d scale = _mm256_set1_pd(1.0 / k_sub_scanlines);
            __m128i carry = zero;
            int64_t m = low;
            for (; m <= high; m += 4) {
                __m128i* full = reinterpret_cast<__m128i*>(m_full + m);
                __m128i sums = _mm_loadu_si128(full);
                _mm_storeu_si128(full, zero);
                sums = _mm_add_epi32(sums, _mm_slli_si128(sums, 4));
                sums = _mm_add_epi32(sums, _mm_slli_si128(sums, 8));
                sums = _mm_add_epi32(sums, carry);
                carry = _mm_shuffle_epi32(sums, 0xFF);
                __m256d cells = _mm256_loadu_pd(m_cells + m);
                _mm256_storeu_pd(
                    m_cells + m,
                    _mm256_add_pd(cells, _mm256_mul_pd(_mm256_cvtepi32_pd(sums), scale)));
            }
            count = _mm_cvtsi128_si32(carry);
            return m;
        }
        // ((c + v0) + v1) + v2) + v3 for the lanes v0..v3 of v.
        KELVO_AVX2 static double add_in_order(double c, __m256d v) {
            __m128d low = _mm256_castpd256_pd128(v), high = _mm256_extractf128_pd(v, 1);
            c += _mm_cvtsd_f64(low);
            c += _mm_cvtsd_f64(_mm_unpackhi_pd(low, low));
            c += _mm_cvtsd_f64(high);
            return c + _mm_cvtsd_f64(_mm_unpackhi_pd(high, high));
        }
        KELVO_AVX2 void merge_ends(__m256d low, __m256d high) {
            merge_ends(_mm_min_pd(_mm256_castpd256_pd128(low), _mm256_extractf128_pd(low, 1)),
                       _mm_max_pd(_mm256_castpd256_pd128(high), _mm256_extractf128_pd(high, 1)));
        }
#endif

        CoverageMask& m_mask;
        size_t m_row;
        double* m_cells;
        int32_t* m_full;
        int64_t m_x0;
        double m_low = INFINITY, m_high = -INFINITY;
    };

    CellBox m_box{};
    int64_t m_width = 0;
    std::vector<double> m_cells;
    // The run [low, high) of cells each row of the band has touched.
    std::vector<int64_t> m_row_low, m_row_high;
    std::vector<int32_t> m_full;
    // Winding from edges left of the mask, per sub-scanline of the polygon
    // being added, counted from row m_left_origin.
    std::vector<int32_t> m_left;
    int64_t m_left_origin = 0;
    bool m_left_used = false;
    std::vector<Edge> m_edges;
    std::vector<const Edge*> m_active;
    std::vector<Crossing> m_crossings;
    struct SubScanlines {
        int from, to;
    };
    std::vector<SubScanlines> m_ranges;
    // The two runs of a monotone polygon, their edges in the order y grows;
    // on the heap, as a draw block may run deep in the evaluator's stack.
    std::vector<RunEdge> m_down, m_up;
};

struct Bounds {
    double min_x, min_y, max_x, max_y;
};

Bounds bounds_of(const std::vector<Point>& points) {
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        b.min_x = std::min(b.min_x, p.x), b.max_x = std::max(b.max_x, p.x);
        b.min_y = std::min(b.min_y, p.y), b.max_y = std::max(b.max_y, p.y);
    }
    return b;
}

// Rasterizes a shape: `emit(masks)` adds the shape's polygons to masks[0]
// (and masks[1] for the gaps of a dashed stroke); then masks[1] is blended
// in colours[1] when `second` is set and masks[0] in colours[0] when `first`
// is. The masks cover the bounds grown by `pad`, cut to the canvas, band by
// band.
template <class Emit>
void rasterize(const Canvas& canvas, CoverageMask* masks, Bounds bounds, double pad, bool first,
               Rgb first_colour, bool second, Rgb second_colour, Emit&& emit) {
    if (canvas.empty() || (!first && !second)) return;
    double values[4] = {bounds.min_x - pad, bounds.min_y - pad, bounds.max_x + pad,
                        bounds.max_y + pad};
    for (double v : values)
        if (std::isnan(v)) return;
    CellBox box{std::max(canvas.x0, truncate_real(std::floor(values[0]))),
                std::max(canvas.y0, truncate_real(std::floor(values[1]))),
                std::min(canvas.x1, truncate_real(std::ceil(values[2]))),
                std::min(canvas.y1, truncate_real(std::ceil(values[3])))};
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    int64_t band_rows = std::max<int64_t>(1, k_band_cells / (box.x1 - box.x0));
    for (int64_t top = box.y0; top < box.y1; top += band_rows) {
        CellBox band{box.x0, top, box.x1, std::min(box.y1, top + band_rows)};
        masks[0].begin(band);
        if (second) masks[1].begin(band);
        emit(masks);
        if (second) masks[1].finish(canvas, second_colour, true);
        masks[0].finish(canvas, first_colour, first);
    }
}

// ---- strokes ------------------------------------------------------------------

enum class Cap { Butt, Round, Square };

constexpr int k_round_points = 48;

// The unit circle at the round caps' points, worked out once: a long round
// capped path would otherwise spend most of its time in sine and cosine.
struct UnitCircle {
    double cos[k_round_points], sin[k_round_points];
    UnitCircle() {
        for (int i = 0; i < k_round_points; ++i) {
            double angle = 2 * k_pi * i / k_round_points;
            cos[i] = std::cos(angle), sin[i] = std::sin(angle);
        }
    }
};

// The cosines (x) and sines (y) of the angles 2 pi i / n of an ellipse's n
// points, for the counts that ellipses up to 64 pixels across take, each
// table worked out once: a drawing of many small circles would otherwise
// spend much of its time in sine and cosine. Null for larger counts.
constexpr int64_t k_cached_unit_points = 128;

const Point* unit_points(int64_t n) {
    if (n < 1 || n > k_cached_unit_points) return nullptr;
    static std::vector<Point> tables[k_cached_unit_points + 1];
    std::vector<Point>& table = tables[n];
    if (table.empty()) {
        table.resize(size_t(n));
        for (int64_t i = 0; i < n; ++i) {
            double angle = 2 * k_pi * double(i) / double(n);
            table[size_t(i)] = {std::cos(angle), std::sin(angle)};
        }
    }
    return table.data();
}

void add_regular_polygon(CoverageMask& mask, Point centre, double radius) {
    double r = std::fabs(radius);
    if (mask.misses(centre.x - r, centre.y - r, centre.x + r, centre.y + r)) return;
    static const UnitCircle unit;
    Point points[k_round_points];
    for (int i = 0; i < k_round_points; ++i)
        points[i] = {centre.x + radius * unit.cos[i], centre.y + radius * unit.sin[i]};
    mask.add_polygon(points, k_round_points);
}

// One stroked segment from A to B, width w, with its cap.
void add_segment(CoverageMask& mask, Point a, Point b, double w, Cap cap) {
    if (w < 0.01) return;
    // Every polygon of the segment lies within half the width (a square
    // cap's corner within half the diagonal) of the segment's own box.
    double reach = w * 0.75;
    if (mask.misses(std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach,
                    std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach))
        return;
    double dx = b.x - a.x, dy = b.y - a.y;
    double length = std::hypot(dx, dy);
    double half = w / 2;
    if (length < 1e-9) {
        if (cap == Cap::Round) {
            add_regular_polygon(mask, a, half);
        } else {
            Point square[4] = {{a.x - half, a.y - half},
                               {a.x + half, a.y - half},
                               {a.x + half, a.y + half},
                               {a.x - half, a.y + half}};
            mask.add_polygon(square, 4);
        }
        return;
    }
    double ux = dx / length, uy = dy / length;
    double nx = -uy * half, ny = ux * half;
    if (cap == Cap::Square) {
        a = {a.x - ux * half, a.y - uy * half};
        b = {b.x + ux * half, b.y + uy * half};
    }
    Point quad[4] = {
        {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    mask.add_polygon(quad, 4);
    if (cap == Cap::Round) {
        add_regular_polygon(mask, a, half);
        add_regular_polygon(mask, b, half);
    }
}

struct StrokeStyle {
    double width;
    Cap cap;
    bool pen_on;
    Rgb pen;
    bool dashed;  // dash lengths given and the gap colour on
    Rgb gap;
    const double* dashes;
    int dash_count;
};

// Where the walk along a dashed path stands: the dash length in use, what
// of it is left, and whether it is a dash or a gap.
struct DashPhase {
    int slot = 0;
    bool in_dash = true;
    double remaining = 0;
};

// Moves the phase along `distance` without cutting pieces: whole passes
// through the list at once, then length by length. Used over the stretches
// of a path that cannot reach the mask.
void advance_dash_phase(DashPhase& phase, double distance, const StrokeStyle& style) {
    if (!(distance > 0)) return;
    auto next = [&] {
        phase.slot = (phase.slot + 1) % style.dash_count;
        phase.in_dash = !phase.in_dash;
        phase.remaining = style.dashes[phase.slot];
    };
    if (distance >= phase.remaining) {
        distance -= phase.remaining;
        next();
        double pass = 0;
        for (int i = 0; i < style.dash_count; ++i) pass += style.dashes[i];
        if (!std::isfinite(distance)) return;
        if (pass > 0 && distance >= pass) {
            double passes = std::floor(distance / pass);
            distance = std::max(distance - passes * pass, 0.0);
            // Each pass flips the state once per length.
            if (style.dash_count % 2 == 1 && std::fmod(passes, 2.0) == 1.0)
                phase.in_dash = !phase.in_dash;
        }
        for (int steps = 0; distance >= phase.remaining && steps <= 2 * k_dash_slots; ++steps) {
            distance -= phase.remaining;
            next();
        }
    }
    phase.remaining -= distance;
    if (phase.remaining <= 1e-9) next();
}

// The part [from, to] of the segment A->B (as lengths from A) that lies
// inside `box` grown by `pad`; false when none does.
bool visible_stretch(Point a, Point b, double length, const CellBox& box, double pad, double& from,
                     double& to) {
    double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    double low[2] = {double(box.x0) - pad, double(box.y0) - pad};
    double high[2] = {double(box.x1) + pad, double(box.y1) + pad};
    double start[2] = {a.x, a.y}, step[2] = {ux, uy};
    from = 0, to = length;
    for (int k = 0; k < 2; ++k) {
        if (step[k] == 0) {
            if (start[k] < low[k] || start[k] > high[k]) return false;
            continue;
        }
        double t1 = (low[k] - start[k]) / step[k], t2 = (high[k] - start[k]) / step[k];
        if (t1 > t2) std::swap(t1, t2);
        from = std::max(from, t1), to = std::min(to, t2);
    }
    return from <= to;
}

// Cuts the path into dash and gap pieces, each added with a butt cap to
// masks[0] (dashes) or masks[1] (gaps). Stretches of the path that cannot
// reach the mask only move the dash phase along.
void add_dashed_path(CoverageMask* masks, const std::vector<Point>& points, bool closed,
                     const StrokeStyle& style) {
    size_t n = points.size();
    size_t segments = closed ? n : n - 1;
    DashPhase phase;
    phase.remaining = style.dashes[0];
    int64_t pieces = 0;
    double pad = style.width + 1;
    for (size_t i = 0; i < segments; ++i) {
        Point a = points[i], b = points[(i + 1) % n];
        double length = std::hypot(b.x - a.x, b.y - a.y);
        if (!(length >= 1e-9)) continue;
        double visible_from = 0, visible_to = 0;
        if (!visible_stretch(a, b, length, masks[0].box(), pad, visible_from, visible_to)) {
            advance_dash_phase(phase, length, style);
            continue;
        }
        advance_dash_phase(phase, visible_from, style);
        double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
        double done = visible_from;
        while (done < visible_to) {
            if (++pieces > k_dash_piece_limit) return;
            double piece = std::min(phase.remaining, length - done);
            Point from{a.x + ux * done, a.y + uy * done};
            Point to{a.x + ux * (done + piece), a.y + uy * (done + piece)};
            add_segment(masks[phase.in_dash ? 0 : 1], from, to, style.width, Cap::Butt);
            done += piece;
            phase.remaining -= piece;
            if (phase.remaining <= 1e-9) {
                phase.slot = (phase.slot + 1) % style.dash_count;
                phase.remaining = style.dashes[phase.slot];
                phase.in_dash = !phase.in_dash;
            }
        }
        advance_dash_phase(phase, length - done, style);
    }
}

void stroke_path(const Canvas& canvas, CoverageMask* masks, const std::vector<Point>& points,
                 bool closed, const StrokeStyle& style) {
    if (points.empty()) return;
    if (!style.pen_on && !style.dashed) return;
    double pad = 0.75 * style.width + 1;
    Bounds bounds = bounds_of(points);
    if (style.dashed) {
        rasterize(canvas, masks, bounds, pad, style.pen_on, style.pen, true, style.gap,
                  [&](CoverageMask* m) { add_dashed_path(m, points, closed, style); });
        return;
    }
    rasterize(canvas, masks, bounds, pad, true, style.pen, false, style.gap, [&](CoverageMask* m) {
        size_t n = points.size();
        if (n == 1) {
            add_segment(m[0], points[0], points[0], style.width, style.cap);
            return;
        }
        for (size_t i = 1; i < n; ++i)
            add_segment(m[0], points[i - 1], points[i], style.width, style.cap);
        if (closed) add_segment(m[0], points[n - 1], points[0], style.width, style.cap);
    });
}

void fill_polygon(const Canvas& canvas, CoverageMask* masks, const std::vector<Point>& points,
                  Rgb colour) {
    if (points.size() < 3) return;
    rasterize(canvas, masks, bounds_of(points), 0, true, colour, false, colour,
              [&](CoverageMask* m) { m[0].add_polygon(points.data(), int(points.size())); });
}

// ---- the 8x8 bitmap font ------------------------------------------------------

// Glyphs for the codes 32 to 126, eight rows each, top row first, the most
// significant bit the leftmost column; glyphs use the left six columns.
#include "graphics/font8x8.inc"

const uint8_t k_blank_glyph[8] = {0, 0, 0, 0, 0, 0, 0, 0};

// Text in the bitmap font: each set bit a scale x scale block; a line feed
// goes down 9 x scale pixels and back to x, every other byte advances
// 6 x scale pixels. Glyphs wholly outside the canvas are passed over.
void draw_text(const Canvas& canvas, int64_t x, int64_t y, int scale, Rgb colour, const char* text,
               int64_t length) {
    int64_t pen_x = x, pen_y = y;
    int64_t step = 6 * int64_t(scale);
    for (int64_t i = 0; i < length; ++i) {
        uint8_t byte = uint8_t(text[i]);
        if (byte == '\n') {
            pen_x = x, pen_y += 9 * int64_t(scale);
            continue;
        }
        int64_t left = pen_x, top = pen_y;
        pen_x += step;
        if (left >= canvas.x1 || left + 8 * scale <= canvas.x0 || top >= canvas.y1 ||
            top + 8 * scale <= canvas.y0)
            continue;
        const uint8_t* rows = bitmap_glyph(byte);
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column) {
                if (!(rows[row] & (0x80 >> column))) continue;
                for (int by = 0; by < scale; ++by)
                    canvas.span(left + column * scale, left + column * scale + scale - 1,
                                top + row * scale + by, colour);
            }
    }
}

// ---- the drawing state and the command reader ---------------------------------

struct Transform {
    int64_t tx = 0, ty = 0;
    int64_t sx = 1, sy = 1;
    int64_t rotation = 0;
    ClipState clip;
};

struct DrawState {
    Transform transform;
    Transform stack[k_stack_depth];
    int depth = 0;
    bool anti_alias = true;
    Cap cap = Cap::Butt;
    bool pen_on = true;
    bool gap_on = false;
    Rgb pen;
    Rgb gap;
    Rgb fill;
    bool fill_on = false;
    double dashes[k_dash_slots] = {};
    int dash_count = 0;
    int64_t line_width = 1;
    int64_t font_size = 12;
    double cos_a = 1, sin_a = 0;

    void rotation_changed() {
        double a = double(transform.rotation) * k_pi / 180;
        cos_a = std::cos(a), sin_a = std::sin(a);
    }
    double real_x(double x, double y) const {
        return cos_a * (x * double(transform.sx)) - sin_a * (y * double(transform.sy)) +
               double(transform.tx);
    }
    double real_y(double x, double y) const {
        return sin_a * (x * double(transform.sx)) + cos_a * (y * double(transform.sy)) +
               double(transform.ty);
    }
    // The integer form: rounded half away from zero.
    IntPoint integer_point(double x, double y) const {
        return {round_real(real_x(x, y)), round_real(real_y(x, y))};
    }
    // The integer form of an integer point. Without rotation or scaling,
    // and with every figure below 2^52, the sums are exact and already
    // whole, which is what rounding the doubles gives.
    IntPoint integer_point(IntPoint p) const {
        constexpr int64_t exact = int64_t(1) << 52;
        auto small = [](int64_t v) { return v > -exact && v < exact; };
        if (cos_a == 1 && sin_a == 0 && transform.sx == 1 && transform.sy == 1 && small(p.x) &&
            small(p.y) && small(transform.tx) && small(transform.ty))
            return {p.x + transform.tx, p.y + transform.ty};
        return integer_point(double(p.x), double(p.y));
    }
    // The exact form: an integer point lands on the centre of its pixel.
    Point exact_point(double x, double y) const {
        return {clamp_real(real_x(x, y) + 0.5), clamp_real(real_y(x, y) + 0.5)};
    }
    StrokeStyle stroke_style() const {
        return {double(line_width),       cap, pen_on, pen,
                gap_on && dash_count > 0, gap, dashes, dash_count};
    }
};

struct Symbols {
    Symbol* pen;
    Symbol* fill_pen;
    Symbol* line_width;
    Symbol* color;
    Symbol* flood;
    Symbol* emboss;
    Symbol* line;
    Symbol* box;
    Symbol* polygon;
    Symbol* circle;
    Symbol* ellipse;
    Symbol* triangle;
    Symbol* curve;
    Symbol* spline;
    Symbol* arc;
    Symbol* image;
    Symbol* gradient;
    Symbol* text;
    Symbol* font;
    Symbol* translate;
    Symbol* scale;
    Symbol* rotate;
    Symbol* skew;
    Symbol* clip;
    Symbol* push;
    Symbol* pop;
    Symbol* reset;
    Symbol* anti_alias;
    Symbol* line_cap;
    Symbol* line_join;
    Symbol* line_pattern;
    // words read as values
    Symbol* none;
    Symbol* off;
    Symbol* false_;
    Symbol* round;
    Symbol* square;
    Symbol* projecting;
    Symbol* closed;
    Symbol* size;
    Symbol* text_options[6];
};

const Symbols& symbols() {
    static Symbols s = [] {
        auto f = [](const char* name) { return intern(name)->folded; };
        Symbols t{};
        t.pen = f("pen"), t.fill_pen = f("fill-pen"), t.line_width = f("line-width");
        t.color = f("color"), t.flood = f("flood"), t.emboss = f("emboss"), t.line = f("line");
        t.box = f("box"), t.polygon = f("polygon"), t.circle = f("circle"),
        t.ellipse = f("ellipse");
        t.triangle = f("triangle"), t.curve = f("curve"), t.spline = f("spline"), t.arc = f("arc");
        t.image = f("image"), t.gradient = f("gradient"), t.text = f("text"), t.font = f("font");
        t.translate = f("translate"), t.scale = f("scale"), t.rotate = f("rotate");
        t.skew = f("skew"), t.clip = f("clip"), t.push = f("push"), t.pop = f("pop");
        t.reset = f("reset"), t.anti_alias = f("anti-alias"), t.line_cap = f("line-cap");
        t.line_join = f("line-join"), t.line_pattern = f("line-pattern");
        t.none = f("none"), t.off = f("off"), t.false_ = f("false"), t.round = f("round");
        t.square = f("square"), t.projecting = f("projecting"), t.closed = f("closed");
        t.size = f("size");
        const char* options[6] = {"center", "right", "middle", "top", "bottom", "left"};
        for (int i = 0; i < 6; ++i) t.text_options[i] = f(options[i]);
        return t;
    }();
    return s;
}

bool is_word(const Value& v, Symbol* folded) {
    return v.type == Type::Word && v.word.symbol->folded == folded;
}

class Drawer {
   public:
    Drawer(ImageBuffer* image, const Value& block) : m_image(image) {
        Series* s = block.series;
        int32_t start = std::clamp<int32_t>(block.index, 0, s->length);
        m_at = series_values(s) + start;
        m_end = series_values(s) + s->length;
    }

    void run() {
        while (m_at < m_end) {
            const Value& v = *m_at++;
            if (v.type == Type::Word) command(v.word.symbol->folded);
        }
    }

   private:
    const Symbols& sym = symbols();

    // ---- reading values ----
    bool more() const { return m_at < m_end; }
    const Value* peek() const { return more() ? m_at : nullptr; }
    bool next_is(Type t) const { return more() && m_at->type == t; }
    bool take_pair(IntPoint& p) {
        if (!next_is(Type::Pair)) return false;
        p = {clamp_coord(m_at->pair.x), clamp_coord(m_at->pair.y)};
        ++m_at;
        return true;
    }
    std::vector<IntPoint> take_pairs() {
        std::vector<IntPoint> points;
        IntPoint p;
        while (take_pair(p)) points.push_back(p);
        return points;
    }
    bool take_word(Symbol* folded) {
        if (!more() || !is_word(*m_at, folded)) return false;
        ++m_at;
        return true;
    }
    void skip_one() {
        if (more()) ++m_at;
    }
    bool next_is_none() const {
        return more() && (m_at->type == Type::None || is_word(*m_at, sym.none));
    }
    // A number taken whatever follows: a non-number (taken too) counts as 0.
    double take_any_number() {
        if (!more()) return 0;
        const Value& v = *m_at++;
        return is_number(v) ? clamp_real(number_of(v)) : 0;
    }

    Canvas canvas() const { return Canvas(m_image, m_state.transform.clip); }
    std::vector<Point> exact_points(const std::vector<IntPoint>& points) const {
        std::vector<Point> out;
        out.reserve(points.size());
        for (const IntPoint& p : points)
            out.push_back(m_state.exact_point(double(p.x), double(p.y)));
        return out;
    }
    std::vector<Point> exact_points(const std::vector<Point>& points) const {
        std::vector<Point> out;
        out.reserve(points.size());
        for (const Point& p : points) out.push_back(m_state.exact_point(p.x, p.y));
        return out;
    }
    int64_t thickness() const { return std::max<int64_t>(m_state.line_width, 1) / 2; }

    // ---- commands ----
    void command(Symbol* w) {
        if (w == sym.pen) return pen();
        if (w == sym.fill_pen) return fill_pen();
        if (w == sym.line_width) return line_width();
        if (w == sym.color) return color();
        if (w == sym.flood) return canvas().fill(m_state.fill_on ? m_state.fill : m_state.pen);
        if (w == sym.emboss) return emboss_filter(m_image);
        if (w == sym.line) return line();
        if (w == sym.box) return box();
        if (w == sym.polygon) return polygon(take_pairs());
        if (w == sym.circle || w == sym.ellipse) return ellipse();
        if (w == sym.triangle) return triangle();
        if (w == sym.curve) return curve(false);
        if (w == sym.spline) return curve(true);
        if (w == sym.arc) return arc();
        if (w == sym.image) return image();
        if (w == sym.gradient) return gradient();
        if (w == sym.text) return text();
        if (w == sym.font) return font();
        if (w == sym.translate) return translate();
        if (w == sym.scale) return scale();
        if (w == sym.rotate) return rotate();
        if (w == sym.skew) return skip_one();
        if (w == sym.clip) return clip();
        if (w == sym.push) return push();
        if (w == sym.pop) return pop();
        if (w == sym.reset) return reset();
        if (w == sym.anti_alias) return anti_alias();
        if (w == sym.line_cap) return line_cap();
        if (w == sym.line_join) return next_is(Type::Word) ? skip_one() : void();
        if (w == sym.line_pattern) return line_pattern();
    }

    void pen() {
        if (!more()) return;
        const Value& first = *m_at;
        if (first.type == Type::Tuple) {
            m_state.pen = rgb_of(first), m_state.pen_on = true;
        } else if (next_is_none()) {
            m_state.pen = Rgb{}, m_state.pen_on = false;
        } else {
            m_state.pen = {0, 0, 0}, m_state.pen_on = true;
        }
        ++m_at;
        m_state.gap_on = false;
        if (next_is(Type::Tuple)) {
            m_state.gap = rgb_of(*m_at++), m_state.gap_on = true;
        } else if (next_is_none()) {
            ++m_at;
        }
    }

    void fill_pen() {
        if (!more()) return;
        m_state.fill = rgb_of(*m_at++);
        m_state.fill_on = true;
    }

    void line_width() {
        m_state.line_width = 1;
        if (!more()) return;
        const Value& v = *m_at++;
        if (is_number(v)) m_state.line_width = integer_of(v);
    }

    void color() {
        if (!more()) return;
        canvas().fill(rgb_of(*m_at++));
    }

    void line() {
        // The points go to a buffer kept from line to line: a drawing of
        // many lines would otherwise allocate for each.
        std::vector<IntPoint>& points = m_line_points;
        points.clear();
        for (IntPoint p; take_pair(p);) points.push_back(p);
        if (points.empty()) return;
        if (!m_state.anti_alias) {
            Canvas c = canvas();
            for (size_t i = 1; i < points.size(); ++i) {
                IntPoint a = m_state.integer_point(points[i - 1]);
                IntPoint b = m_state.integer_point(points[i]);
                thick_segment(c, a.x, a.y, b.x, b.y, thickness(), m_state.pen);
            }
            return;
        }
        stroke_path(canvas(), m_masks, exact_points(points), false, m_state.stroke_style());
    }

    void box() {
        IntPoint p1{0, 0}, p2{0, 0};
        take_pair(p1);
        take_pair(p2);
        IntPoint corners[4] = {
            m_state.integer_point(double(p1.x), double(p1.y)),
            m_state.integer_point(double(p2.x), double(p1.y)),
            m_state.integer_point(double(p2.x), double(p2.y)),
            m_state.integer_point(double(p1.x), double(p2.y)),
        };
        Canvas c = canvas();
        if (m_state.fill_on) fill_quad_aliased(c, corners, m_state.fill);
        for (int i = 0; i < 4; ++i) {
            const IntPoint& a = corners[i];
            const IntPoint& b = corners[(i + 1) % 4];
            thick_segment(c, a.x, a.y, b.x, b.y, thickness(), m_state.pen);
        }
    }

    void polygon(const std::vector<IntPoint>& points) {
        if (points.size() < 3) return;
        std::vector<Point> exact = exact_points(points);
        Canvas c = canvas();
        if (m_state.fill_on) fill_polygon(c, m_masks, exact, m_state.fill);
        stroke_path(c, m_masks, exact, true, m_state.stroke_style());
    }

    void triangle() {
        std::vector<IntPoint> points;
        IntPoint p;
        while (points.size() < 3 && take_pair(p)) points.push_back(p);
        if (points.size() == 3) polygon(points);
    }

    void ellipse() {
        IntPoint centre{0, 0};
        take_pair(centre);
        double rx = 0, ry = 0;
        if (more()) {
            const Value& v = *m_at++;
            if (v.type == Type::Pair) {
                rx = double(clamp_coord(v.pair.x)), ry = double(clamp_coord(v.pair.y));
            } else if (is_number(v)) {
                rx = ry = clamp_real(number_of(v));
            }
        }
        if (m_state.anti_alias)
            ellipse_smooth(centre, rx, ry);
        else
            ellipse_aliased(centre, rx, ry);
    }

    // h = trunc(r * sqrt(1 - d^2 / radius^2)), 0 when radius < 1.
    static int64_t half_chord(int64_t r, int64_t radius, int64_t d) {
        if (radius < 1) return 0;
        double q = double(d) / double(radius);
        return truncate_real(double(r) * std::sqrt(std::max(0.0, 1 - q * q)));
    }

    void ellipse_aliased(IntPoint centre, double rx, double ry) {
        IntPoint c = m_state.integer_point(double(centre.x), double(centre.y));
        int64_t rx2 = truncate_real(double(std::llabs(m_state.transform.sx)) * rx);
        int64_t ry2 = truncate_real(double(std::llabs(m_state.transform.sy)) * ry);
        Canvas cv = canvas();
        if (cv.empty()) return;
        // Rows and columns are cut to the canvas first: the loops cost the
        // visible part of the ellipse only.
        int64_t dy_from = std::max(-ry2, cv.y0 - c.y), dy_to = std::min(ry2, cv.y1 - 1 - c.y);
        if (m_state.fill_on)
            for (int64_t dy = dy_from; dy <= dy_to; ++dy) {
                int64_t h = half_chord(rx2, ry2, dy);
                cv.span(c.x - h, c.x + h, c.y + dy, m_state.fill);
            }
        for (int64_t dy = dy_from; dy <= dy_to; ++dy) {
            int64_t h = half_chord(rx2, ry2, dy);
            cv.set(c.x - h, c.y + dy, m_state.pen);
            cv.set(c.x + h, c.y + dy, m_state.pen);
        }
        // Per column, so that the flat top and bottom of the outline have no
        // gaps between the rows' end pixels.
        int64_t dx_from = std::max(-rx2, cv.x0 - c.x), dx_to = std::min(rx2, cv.x1 - 1 - c.x);
        for (int64_t dx = dx_from; dx <= dx_to; ++dx) {
            int64_t v = half_chord(ry2, rx2, dx);
            cv.set(c.x + dx, c.y - v, m_state.pen);
            cv.set(c.x + dx, c.y + v, m_state.pen);
        }
    }

    void ellipse_smooth(IntPoint centre, double rx, double ry) {
        Point c = m_state.exact_point(double(centre.x), double(centre.y));
        double rx2 = clamp_real(std::fabs(double(m_state.transform.sx) * rx));
        double ry2 = clamp_real(std::fabs(double(m_state.transform.sy) * ry));
        if (std::isnan(rx2) || std::isnan(ry2)) return;
        int64_t n = std::clamp<int64_t>(truncate_real(2 * std::max(rx2, ry2)), 32, 720);
        std::vector<Point> points(static_cast<size_t>(n));
        if (const Point* unit = unit_points(n)) {
            for (int64_t i = 0; i < n; ++i)
                points[size_t(i)] = {c.x + rx2 * unit[i].x, c.y + ry2 * unit[i].y};
        } else {
            for (int64_t i = 0; i < n; ++i) {
                double angle = 2 * k_pi * double(i) / double(n);
                points[size_t(i)] = {c.x + rx2 * std::cos(angle), c.y + ry2 * std::sin(angle)};
            }
        }
        Rgb colour = m_state.fill_on ? m_state.fill : m_state.pen;
        Canvas cv = canvas();
        if (m_state.fill_on) fill_polygon(cv, m_masks, points, colour);
        StrokeStyle style = m_state.stroke_style();
        style.pen = colour;
        style.dashed = false;
        stroke_path(cv, m_masks, points, true, style);
    }

    void curve(bool spline) {
        bool closed = take_word(sym.closed);
        if (next_is(Type::Integer)) ++m_at;
        std::vector<IntPoint> given = take_pairs();
        if (given.size() < 2) return;
        std::vector<Point> p = exact_points(given);
        std::vector<Point> path;
        size_t n = p.size();
        auto at = [&](int64_t i) {
            return p[size_t(((i % int64_t(n)) + int64_t(n)) % int64_t(n))];
        };
        if (!spline && !closed && (n == 3 || n == 4)) {
            for (int i = 0; i <= 24; ++i) {
                double t = i / 24.0, s = 1 - t;
                if (n == 3)
                    path.push_back({s * s * p[0].x + 2 * s * t * p[1].x + t * t * p[2].x,
                                    s * s * p[0].y + 2 * s * t * p[1].y + t * t * p[2].y});
                else
                    path.push_back({s * s * s * p[0].x + 3 * s * s * t * p[1].x +
                                        3 * s * t * t * p[2].x + t * t * t * p[3].x,
                                    s * s * s * p[0].y + 3 * s * s * t * p[1].y +
                                        3 * s * t * t * p[2].y + t * t * t * p[3].y});
            }
        } else if (spline) {
            auto mid = [](Point a, Point b) { return Point{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
            for (size_t i = 0; i < n; ++i) {
                Point start = (!closed && i == 0) ? p[0] : mid(at(int64_t(i) - 1), p[i]);
                Point end = (!closed && i == n - 1) ? p[n - 1] : mid(p[i], at(int64_t(i) + 1));
                for (int k = 0; k < 24; ++k) {
                    double t = k / 24.0, s = 1 - t;
                    path.push_back({s * s * start.x + 2 * s * t * p[i].x + t * t * end.x,
                                    s * s * start.y + 2 * s * t * p[i].y + t * t * end.y});
                }
            }
            path.push_back(closed ? path.front() : p[n - 1]);
        } else {
            size_t pieces = closed ? n : n - 1;
            for (size_t i = 0; i < pieces; ++i) {
                Point p1 = p[i], p2 = at(int64_t(i) + 1), p0, p3;
                if (closed || i > 0)
                    p0 = at(int64_t(i) - 1);
                else
                    p0 = {p1.x - (p2.x - p1.x), p1.y - (p2.y - p1.y)};
                if (closed || i + 2 < n)
                    p3 = at(int64_t(i) + 2);
                else
                    p3 = {p2.x + (p2.x - p1.x), p2.y + (p2.y - p1.y)};
                for (int k = 0; k < 24; ++k) {
                    double t = k / 24.0, t2 = t * t, t3 = t2 * t;
                    auto f = [&](double a0, double a1, double a2, double a3) {
                        return 0.5 *
                               (2 * a1 + (a2 - a0) * t + (2 * a0 - 5 * a1 + 4 * a2 - a3) * t2 +
                                (3 * a1 - a0 - 3 * a2 + a3) * t3);
                    };
                    path.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
                }
            }
            path.push_back(closed ? p[0] : p[n - 1]);
        }
        Canvas cv = canvas();
        if (closed && m_state.fill_on) fill_polygon(cv, m_masks, path, m_state.fill);
        stroke_path(cv, m_masks, path, false, m_state.stroke_style());
    }

    void arc() {
        IntPoint centre{0, 0};
        double rx = 0, ry = 0, begin = 0, sweep = 0;
        bool closed = false;
        if (take_pair(centre)) {
            if (more()) {
                const Value& v = *m_at++;
                if (v.type == Type::Pair)
                    rx = double(clamp_coord(v.pair.x)), ry = double(clamp_coord(v.pair.y));
                else if (is_number(v))
                    rx = ry = clamp_real(number_of(v));
            }
            begin = take_any_number();
            sweep = take_any_number();
            closed = take_word(sym.closed);
        }
        int64_t n = std::clamp<int64_t>(truncate_real(std::fabs(sweep) / 2), 8, 720);
        std::vector<Point> points;
        for (int64_t i = 0; i <= n; ++i) {
            double angle = (begin + sweep * double(i) / double(n)) * k_pi / 180;
            points.push_back(m_state.exact_point(double(centre.x) + rx * std::cos(angle),
                                                 double(centre.y) + ry * std::sin(angle)));
        }
        if (closed) points.push_back(m_state.exact_point(double(centre.x), double(centre.y)));
        Canvas cv = canvas();
        if (m_state.fill_on) fill_polygon(cv, m_masks, points, m_state.fill);
        stroke_path(cv, m_masks, points, closed, m_state.stroke_style());
    }

    void image() {
        if (!next_is(Type::Image)) return;
        const Value& source_value = *m_at++;
        IntPoint position{0, 0};
        IntPoint size{0, 0};
        bool sized = false;
        take_pair(position);
        if (take_pair(size)) sized = true;
        ImageBuffer* source = image_buffer(source_value);
        if (!source) return;
        IntPoint corner = m_state.integer_point(double(position.x), double(position.y));
        int64_t width =
            sized && size.x != 0
                ? size.x
                : truncate_real(double(source->width) * std::fabs(double(m_state.transform.sx)));
        int64_t height =
            sized && size.y != 0
                ? size.y
                : truncate_real(double(source->height) * std::fabs(double(m_state.transform.sy)));
        if (width < 1) width = source->width;
        if (height < 1) height = source->height;
        Canvas cv = canvas();
        int64_t i0 = std::max<int64_t>(0, cv.x0 - corner.x), i1 = std::min(width, cv.x1 - corner.x);
        int64_t j0 = std::max<int64_t>(0, cv.y0 - corner.y),
                j1 = std::min(height, cv.y1 - corner.y);
        for (int64_t j = j0; j < j1; ++j) {
            int64_t sy = int64_t(__int128(source->height) * j / height);
            for (int64_t i = i0; i < i1; ++i) {
                int64_t sx = int64_t(__int128(source->width) * i / width);
                const uint8_t* s =
                    source->pixels +
                    (size_t(sy) * size_t(source->width) + size_t(sx)) * k_pixel_bytes;
                cv.set(corner.x + i, corner.y + j, {s[0], s[1], s[2]});
            }
        }
    }

    void gradient() {
        IntPoint ignored;
        take_pair(ignored);
        Rgb first = m_state.pen, second = m_state.fill;
        if (more()) first = rgb_of(*m_at++);
        if (more()) second = rgb_of(*m_at++);
        Canvas cv = canvas();
        int64_t height = m_image->height;
        for (int64_t y = cv.y0; y < cv.y1; ++y) {
            int u = height > 1 ? int(y * 255 / (height - 1)) : 0;
            auto mix = [u](uint8_t a, uint8_t b) { return uint8_t((a * (255 - u) + b * u) / 255); };
            cv.span(cv.x0, cv.x1 - 1, y,
                    {mix(first.r, second.r), mix(first.g, second.g), mix(first.b, second.b)});
        }
    }

    void text() {
        while (more() && m_at->type == Type::Word) {
            bool option = false;
            for (Symbol* s : sym.text_options) option = option || m_at->word.symbol->folded == s;
            if (!option) break;
            ++m_at;
        }
        IntPoint position{0, 0};
        take_pair(position);
        if (!next_is(Type::String)) return;
        const Value& string = *m_at++;
        if (next_is(Type::Block)) ++m_at;
        int64_t k = m_state.font_size <= 4 ? 1 : (m_state.font_size + 4) / 9;
        int64_t scale = std::clamp<int64_t>(
            round_real(double(k) * std::fabs(double(m_state.transform.sx))), 1, 8);
        IntPoint corner = m_state.integer_point(double(position.x), double(position.y));
        Rgb colour = m_state.fill_on ? m_state.fill : m_state.pen;
        Series* s = string.series;
        int32_t start = std::clamp<int32_t>(string.index, 0, s->length);
        draw_text(canvas(), corner.x, corner.y, int(scale), colour, series_text(s) + start,
                  s->length - start);
    }

    void font() {
        if (!more()) return;
        const Value& v = *m_at++;
        if (v.type == Type::Integer) {
            m_state.font_size = v.integer;
        } else if (v.type == Type::Block) {
            Series* s = v.series;
            for (int32_t i = std::max(v.index, 0); i + 1 < s->length; ++i) {
                const Value& w = series_values(s)[i];
                const Value& n = series_values(s)[i + 1];
                if (w.type == Type::SetWord && w.word.symbol->folded == sym.size &&
                    n.type == Type::Integer) {
                    m_state.font_size = n.integer;
                    break;
                }
            }
        } else if (v.type == Type::Word) {
            Value* bound = lookup_word(v);
            if (!bound || bound->type != Type::Object) return;
            Value* size = scope_find(bound->object, intern("size"));
            if (size && size->type == Type::Integer) m_state.font_size = size->integer;
        }
        m_state.font_size = std::clamp<int64_t>(m_state.font_size, -k_coord_limit, k_coord_limit);
    }

    void translate() {
        IntPoint p;
        if (take_pair(p)) m_state.transform.tx = p.x, m_state.transform.ty = p.y;
    }

    void scale() {
        Transform& t = m_state.transform;
        IntPoint p;
        if (take_pair(p)) {
            t.sx = p.x, t.sy = p.y;
        } else if (more() && is_number(*m_at)) {
            t.sx = t.sy = integer_of(*m_at++);
        } else {
            t.sx = t.sy = 1;
        }
    }

    void rotate() {
        m_state.transform.rotation = (more() && is_number(*m_at)) ? integer_of(*m_at++) % 360 : 0;
        m_state.rotation_changed();
    }

    void clip() {
        ClipState& c = m_state.transform.clip;
        IntPoint p, size;
        if (take_pair(p)) {
            c.x1 = p.x, c.y1 = p.y;
            if (take_pair(size)) c.x2 = p.x + size.x, c.y2 = p.y + size.y;
        }
        c.on = true;
    }

    void push() {
        if (m_state.depth < k_stack_depth) m_state.stack[m_state.depth++] = m_state.transform;
    }
    void pop() {
        if (m_state.depth == 0) return;
        m_state.transform = m_state.stack[--m_state.depth];
        m_state.rotation_changed();
    }
    void reset() {
        m_state.transform = Transform{};
        m_state.depth = 0;
        m_state.anti_alias = true;
        m_state.cap = Cap::Butt;
        m_state.rotation_changed();
    }

    void anti_alias() {
        if (next_is(Type::Logic)) {
            m_state.anti_alias = m_at++->logic != 0;
        } else if (next_is(Type::Word)) {
            Symbol* w = m_at++->word.symbol->folded;
            m_state.anti_alias = !(w == sym.off || w == sym.false_ || w == sym.none);
        }
    }

    void line_cap() {
        if (!next_is(Type::Word)) return;
        Symbol* w = m_at++->word.symbol->folded;
        m_state.cap = w == sym.round                             ? Cap::Round
                      : (w == sym.square || w == sym.projecting) ? Cap::Square
                                                                 : Cap::Butt;
    }

    void line_pattern() {
        m_state.dash_count = 0;
        if (next_is_none()) {
            ++m_at;
            return;
        }
        while (m_state.dash_count < k_dash_slots && more() && is_number(*m_at)) {
            double d = number_of(*m_at++);
            if (std::isnan(d) || d < 0) d = 0;
            d = std::min(d, k_real_limit);
            m_state.dashes[m_state.dash_count++] = d > 0 ? d : 1e-6;
        }
    }

    ImageBuffer* m_image;
    const Value* m_at;
    const Value* m_end;
    DrawState m_state;
    CoverageMask m_masks[2];
    std::vector<IntPoint> m_line_points;
};

}  // namespace

const uint8_t* bitmap_glyph(uint8_t byte) {
    if (byte < 32 || byte > 126) return k_blank_glyph;
    return k_font8x8[byte - 32];
}

void draw_bitmap_text(ImageBuffer* image, int64_t x, int64_t y, int scale, const uint8_t rgb[3],
                      const char* text, int64_t length) {
    if (!image || !image->pixels) return;
    draw_text(Canvas(image, ClipState{}), x, y, std::clamp(scale, 1, 8),
              Rgb{rgb[0], rgb[1], rgb[2]}, text, length);
}

void emboss_filter(ImageBuffer* image) {
    if (!image || !image->pixels) return;
    int64_t w = image->width, h = image->height;
    size_t row_bytes = size_t(w) * k_pixel_bytes;
    // The filter reads the colours as they were before it: the rows above
    // and at y are kept as copies (the one above is already overwritten in
    // the image), the row below is still untouched.
    std::vector<uint8_t> above(image->pixels, image->pixels + row_bytes), current(row_bytes);
    static const int kernel[3][3] = {{-1, -1, 0}, {-1, 0, 1}, {0, 1, 1}};
    for (int64_t y = 0; y < h; ++y) {
        uint8_t* row = image->pixels + size_t(y) * row_bytes;
        std::memcpy(current.data(), row, row_bytes);
        const uint8_t* rows[3] = {above.data(), current.data(),
                                  y + 1 < h ? row + row_bytes : current.data()};
        for (int64_t x = 0; x < w; ++x) {
            int sums[3] = {127, 127, 127};
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int k = kernel[dy][dx + 1];
                    if (!k) continue;
                    int64_t sx = std::clamp<int64_t>(x + dx, 0, w - 1);
                    const uint8_t* s = rows[dy] + size_t(sx) * k_pixel_bytes;
                    for (int c = 0; c < 3; ++c) sums[c] += k * s[c];
                }
            uint8_t* p = row + size_t(x) * k_pixel_bytes;
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::clamp(sums[c], 0, 255));
        }
        std::swap(above, current);
    }
}

void draw_block(ImageBuffer* image, const Value& commands) {
    if (!image || !image->pixels || image->width < 1 || image->height < 1) return;
    if (!is_block_type(commands.type) || !commands.series) return;
    Drawer(image, commands).run();
}

void draw_block(const Value& image, const Value& commands) {
    if (image.type != Type::Image) return;
    draw_block(image_buffer(image), commands);
}

}  // namespace kelvo
