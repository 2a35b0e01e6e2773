// zibb_art: the asset build's drawing tool. Each command builds one output family, so the build
// system can run them side by side and redo only what a changed source touches.
//
//   zibb_art sheet SHEETDIR NAME OUTDIR          a sprite sheet in its three resolutions
//   zibb_art image SVG STEM OUTDIR SUFFIX...     a picture; suffixes base, @2_1, @4_2
//   zibb_art background LAYOUT OUTDIR            an area background in base and @2_1
//   zibb_art lanes FILE                          the lane centres of the five backgrounds
//   zibb_art rebleed IN OUT                      a palette PNG with its sprites' edge colours bled
//                                                into their transparent surroundings again
//
// On any failure it prints one line naming the file at fault and exits with 1.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "PaletteImage.h"
#include "SheetBuilder.h"

namespace {

int Usage() {
  std::fputs("usage: zibb_art sheet SHEETDIR NAME OUTDIR | image SVG STEM OUTDIR SUFFIX... | "
             "background LAYOUT OUTDIR | lanes FILE | rebleed IN OUT\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  try {
    const std::string& cmd = args[0];
    if (cmd == "sheet" && args.size() == 4) {
      SheetBuilder::Build(args[1], args[2], args[3]);
    } else if (cmd == "image" && args.size() >= 5) {
      std::vector<std::string> suffixes;
      for (size_t i = 4; i < args.size(); ++i) suffixes.push_back(args[i] == "base" ? "" : args[i]);
      ImageBuilder::Image(args[1], args[2], suffixes, args[3]);
    } else if (cmd == "background" && args.size() == 3) {
      ImageBuilder::Background(std::stoi(args[1]), args[2]);
    } else if (cmd == "lanes" && args.size() == 2) {
      ImageBuilder::Lanes(args[1]);
    } else if (cmd == "rebleed" && args.size() == 3) {
      PaletteImage image = PaletteImage::Read(args[1]);
      image.Rebleed();
      image.Write(args[2]);
    } else {
      return Usage();
    }
  } catch (const std::exception& e) {
    std::string line = e.what();
    for (char& c : line)
      if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "zibb_art: %s\n", line.c_str());
    return 1;
  }
  return 0;
}
