// The one translation unit that holds the stb implementations the glyph-font builder uses.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>
