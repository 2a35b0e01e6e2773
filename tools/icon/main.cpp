// zibb_icon: the asset build's icon step. Renders the game's icon SVG into square PNGs:
//
//   zibb_icon SVG PNG SIZE [PNG SIZE]...   one PNG of SIZE × SIZE pixels per pair
//
// The SVG is a square picture; each size is a scale of it. A size written with an "m" after it
// ("512m") makes a maskable icon for the web app: the picture at four fifths of the size in the
// middle of a square of the page's background colour, so that a launcher's mask of any shape
// cuts only into that colour. On any failure it prints one line
// naming the file at fault and exits with 1.
#include <cairo.h>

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
      const std::string& spec = args[i + 1];
      const bool maskable = !spec.empty() && spec.back() == 'm';
      const int size = std::stoi(maskable ? spec.substr(0, spec.size() - 1) : spec);
      if (size <= 0) throw std::runtime_error("bad icon size " + spec);
      std::filesystem::create_directories(std::filesystem::path(args[i]).parent_path());
      if (maskable) {
        // The safe zone of a maskable icon is the middle circle of four fifths of its size.
        const int inner = size * 4 / 5;
        const Surface picture = SvgRasterizer::RenderImage(svg, double(inner) / base.Width());
        Surface png(size, size);
        cairo_t* cr = cairo_create(png.Get());
        cairo_set_source_rgb(cr, 0x1d / 255.0, 0x3b / 255.0, 0x55 / 255.0);  // the page's #1d3b55
        cairo_paint(cr);
        cairo_set_source_surface(cr, picture.Get(), (size - picture.Width()) / 2, (size - picture.Height()) / 2);
        cairo_paint(cr);
        cairo_destroy(cr);
        png.WritePng(args[i]);
        continue;
      }
      const Surface png = SvgRasterizer::RenderImage(svg, double(size) / base.Width());
      if (png.Width() != size) throw std::runtime_error(svg + ": does not scale to " + spec + " pixels");
      png.WritePng(args[i]);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zibb_icon: %s\n", e.what());
    return 1;
  }
  return 0;
}
