// Checks a screenshot: png_check FILE WIDTH HEIGHT MIN_COLOURS MAX_SHARE. Exit 0 when the
// picture has the size, at least MIN_COLOURS distinct colours and no colour covering more than
// MAX_SHARE percent of it: a blank frame is one colour everywhere, a flat-shaded scene already
// has a few.
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT MIN_COLOURS MAX_SHARE\n");
    return 2;
  }
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(argv[1], &w, &h, &channels, 4);
  if (!pixels) {
    std::fprintf(stderr, "%s: not a picture (%s)\n", argv[1], stbi_failure_reason());
    return 1;
  }
  std::unordered_map<unsigned, long> colours;
  const long count = static_cast<long>(w) * h;
  for (long i = 0; i < count; ++i) {
    const unsigned char* p = pixels + 4 * i;
    ++colours[static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]];
  }
  stbi_image_free(pixels);
  long top = 0;
  for (const auto& [colour, n] : colours) top = std::max(top, n);
  const double share = count ? 100.0 * static_cast<double>(top) / static_cast<double>(count) : 100;
  std::printf("%s: %dx%d, %zu colours, the commonest on %.1f%%\n", argv[1], w, h, colours.size(),
              share);
  if (w != std::atoi(argv[2]) || h != std::atoi(argv[3])) {
    std::fprintf(stderr, "expected %sx%s\n", argv[2], argv[3]);
    return 1;
  }
  if (colours.size() < static_cast<size_t>(std::atoi(argv[4])) || share > std::atof(argv[5])) {
    std::fprintf(stderr, "blank: fewer than %s colours or one on more than %s%%\n", argv[4],
                 argv[5]);
    return 1;
  }
  return 0;
}
