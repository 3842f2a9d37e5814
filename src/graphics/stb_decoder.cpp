// stb_image's decoder, compiled in a file of its own so that the fuzz build
// can treat the library's code apart from ours (see CMakeLists.txt). The
// image layer calls stbi_info_from_memory, stbi_load_from_memory and
// stbi_image_free.
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "graphics/image.h"

// Formats the system does not read are left out; the allocation hooks
// refuse requests no image within our size limit needs, so a hostile header
// cannot make the decoder reserve gigabytes before it finds the data
// missing.
namespace kelvo {
namespace {
// An RGBA image at the byte limit decoded from 16-bit samples needs twice
// the limit, plus a little for the decoder's own bookkeeping.
constexpr size_t k_decoder_allocation_limit = size_t(k_image_byte_limit) * 2 + (1u << 20);

// Cleared: the JPEG reader decodes a scan with the Huffman tables the scan
// names even when the file never defined them, and uninitialised tables
// sent its symbol lookups far outside their arrays. Cleared tables give a
// wrong symbol or an error instead.
void* decoder_malloc(size_t bytes) {
    return bytes > k_decoder_allocation_limit ? nullptr : std::calloc(1, bytes);
}
void* decoder_realloc(void* old, size_t bytes) {
    return bytes > k_decoder_allocation_limit ? nullptr : std::realloc(old, bytes);
}
// The decoder copies zero bytes into a buffer it has not allocated yet (a
// PNG whose first IDAT chunk is empty); passing a null pointer to memcpy is
// undefined even for no bytes, so such copies are skipped.
void* decoder_memcpy(void* target, const void* source, size_t bytes) {
    return bytes ? std::memcpy(target, source, bytes) : target;
}
}  // namespace
}  // namespace kelvo

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_NO_PIC
#define STBI_NO_PNM
#define STBI_NO_FAILURE_STRINGS
#define STBI_MALLOC(bytes) kelvo::decoder_malloc(bytes)
#define STBI_REALLOC(old, bytes) kelvo::decoder_realloc(old, bytes)
#define STBI_FREE(p) std::free(p)
#define memcpy(target, source, bytes) kelvo::decoder_memcpy(target, source, bytes)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop
#undef memcpy
