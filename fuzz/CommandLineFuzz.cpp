// The program's command line: an argument list, NUL-separated when the input holds a NUL (so an
// argument may hold a line break), newline-separated otherwise, after the program's name.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "main/CommandLine.h"

namespace {

// Empty arguments in the middle are kept: "a\n\nb\n" becomes zibb, a, an empty string, b.
std::vector<std::string> Arguments(const std::string& text) {
  const char separator = text.find('\0') != std::string::npos ? '\0' : '\n';
  std::vector<std::string> args{"zibb"};
  size_t start = 0;
  while (start <= text.size()) {
    // With no separator left, find returns npos and min clamps it to the text's size; start then
    // becomes size + 1, which ends the loop.
    const size_t end = std::min(text.find(separator, start), text.size());
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // Empty input also leaves one empty piece, so it comes down to the program's name alone.
  if (args.size() > 1 && args.back().empty()) args.pop_back();  // a final separator ends the list
  return args;
}

void CheckOptions(const CommandLine& o) {
  Expect(FindDeviceModel(o.device) != nullptr, "the device is one of the list");
  // Both sides are zero or both are in range; 0 by 600 fails.
  Expect((o.windowW == 0 && o.windowH == 0) || (o.windowW >= 64 && o.windowH >= 64 && o.windowW <= 16384 &&
                                                o.windowH <= 16384),
         "the window is the desktop's choice or a size from 64 to 16384");
  Expect(o.frames >= -1, "the frame limit is a count or none");
  // With frames at -1 there is no limit, so a replay script has to end the run.
  Expect(!o.headless || o.frames >= 0 || !o.replay.empty(), "a headless run stops");
  Expect(o.area >= 0 && o.area <= 5, "the start-up area is none or 1 to 5");
  Expect(o.galleryPage >= 1, "gallery pages count from 1");
  Expect(!o.wallClock || *o.wallClock >= 0, "the pinned wall clock is after 1970");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args = Arguments(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<char*> argv;
  // These pointers reach into the strings of args, which must not be changed or resized while argv
  // is in use.
  for (std::string& a : args) argv.push_back(a.data());
  // Ends the list as main's argv does; the count passed to Parse leaves it out.
  argv.push_back(nullptr);
  CommandLine options;
  std::string error;
  if (!CommandLine::Parse(static_cast<int>(args.size()), argv.data(), options, error)) {
    Expect(OneLine(error), "a bad command line is named in one line");
    return 0;
  }
  CheckOptions(options);
  return 0;
}
