/* The stb single-header libraries the game uses, compiled once. */
#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
