// The sound tool: synthesizes the game's sound files and encodes them as MP3.
//   zibb_sound OUTDIR NAME...   writes OUTDIR/NAME.mp3 for each name ("all" for every file)
//   zibb_sound --list           prints the names
//   zibb_sound --report [NAME...] renders the sounds and prints their length, peak, loudness as a
//                               phone plays it, and the share of their energy above 200 Hz
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "Levels.h"
#include "Loudness.h"
#include "Mp3Encoder.h"
#include "Recipes.h"

namespace {

const Recipe* Find(const std::string& name) {
  for (const Recipe& r : AllRecipes()) {
    if (r.name == name) return &r;
  }
  return nullptr;
}

double Db(double v) { return v > 0 ? 20 * std::log10(v) : -120; }

int Report(const std::vector<std::string>& names) {
  std::printf("| file | length s | peak dBFS | phone dB | target dB | unlimited dB | 800 Hz dB | peak over 400 ms dB |"
              " above 200 Hz |\n|---|---|---|---|---|---|---|---|---|\n");
  for (const Recipe& r : AllRecipes()) {
    if (!names.empty() && std::find(names.begin(), names.end(), r.name) == names.end()) continue;
    const Samples s = Synthesize(r);
    // How loud the sound would be with its peak at the ceiling and nothing held down.
    Samples raw = r.make();
    Normalize(raw, CeilingDb);
    const std::optional<double> target = LoudnessTarget(r.name);
    std::printf("| %s.mp3 | %.3f | %.1f | %.1f | %s | %.1f | %.1f | %.1f | %.2f |\n", r.name.c_str(),
                double(s.size()) / SampleRate, Db(Peak(s)), PhoneLoudness(s),
                target ? std::to_string(*target).substr(0, 5).c_str() : "-", PhoneLoudness(raw),
                SmallSpeakerLoudness(s), PeakOverBody(s), ShareAbove(s, 200));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const Recipe& r : AllRecipes()) std::printf("%s\n", r.name.c_str());
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "--report") == 0) return Report({argv + 2, argv + argc});
  if (argc < 3) {
    std::fprintf(stderr, "usage: zibb_sound OUTDIR NAME... | --list | --report\n");
    return 2;
  }
  const std::string dir = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string name = argv[i];
    std::vector<const Recipe*> todo;
    if (name == "all") {
      for (const Recipe& r : AllRecipes()) todo.push_back(&r);
    } else if (const Recipe* r = Find(name)) {
      todo.push_back(r);
    } else {
      std::fprintf(stderr, "zibb_sound: no sound named %s\n", name.c_str());
      return 1;
    }
    for (const Recipe* r : todo) {
      std::string error;
      if (!Mp3Encoder::Write(dir + "/" + r->name + ".mp3", Synthesize(*r), r->kbps, error)) {
        std::fprintf(stderr, "zibb_sound: %s: %s\n", r->name.c_str(), error.c_str());
        return 1;
      }
    }
  }
  return 0;
}
