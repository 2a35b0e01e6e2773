// zibb_icon: the asset build's icon step. Renders the game's icon SVG into square PNGs:
//
//   zibb_icon SVG PNG SIZE [PNG SIZE]...   one PNG of SIZE × SIZE pixels per pair
//
// The SVG is a square picture; each size is a scale of it. On any failure it prints one line
// naming the file at fault and exits with 1.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Surface.h"
#include "SvgRasterizer.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 3 || args.size() % 2 == 0) {
    std::fputs("usage: zibb_icon SVG PNG SIZE [PNG SIZE]...\n", stderr);
    return 2;
  }
  try {
    const std::string& svg = args[0];
    // The picture's own size, read from a render at scale 1.
    const Surface base = SvgRasterizer::RenderImage(svg, 1.0);
    if (base.Width() != base.Height()) throw std::runtime_error(svg + ": the icon must be square");
    for (size_t i = 1; i + 1 < args.size(); i += 2) {
      const int size = std::stoi(args[i + 1]);
      if (size <= 0) throw std::runtime_error("bad icon size " + args[i + 1]);
      const Surface png = SvgRasterizer::RenderImage(svg, double(size) / base.Width());
      if (png.Width() != size) throw std::runtime_error(svg + ": does not scale to " + args[i + 1] + " pixels");
      std::filesystem::create_directories(std::filesystem::path(args[i]).parent_path());
      png.WritePng(args[i]);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zibb_icon: %s\n", e.what());
    return 1;
  }
  return 0;
}
