// Measures what a round returns in each area, set by set: the program's own player (the skilled
// one) plays rounds headless with the set in its tray at every round start (as --props puts it
// there), aims and drops it, and the game's own repair bills are what the round brought. Over
// several seeds, a set's mean bill against its price is its return. Every set of one kind, and
// every set of two kinds, is measured for each area; the rows go into main/ReturnRows.cpp, which
// the player buys by.
//
//   zibb_returns [--out FILE] [--seeds N] [--rounds N] [--jobs N] [--area A] [--set A:kind,kind,...]
//
// Sets run in child processes side by side (--jobs), each a whole game of its own.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/Constants.h"
#include "frame/Game.h"
#include "frame/Kinds.h"
#include "main/Autoplay.h"
#include "main/CommandLine.h"
#include "main/Program.h"
#include "main/ReturnTable.h"
#include "platform/App.h"
#include "platform/HeadlessBackend.h"
#include "progression/ProgressionState.h"
#include "screens/ScreensTuning.h"

namespace {
struct Settings {
  std::string out;
  int seeds = 6, rounds = 8, jobs = 4;
  int area = 0;  ///< 0: every area
  std::vector<std::pair<int, std::vector<int>>> sets;  ///< explicit sets; none: every candidate
};

struct Measured {
  double bill = 0;  ///< the coins the bills paid, in all
  int rounds = 0;
};

/// One seed of a set: rounds played until `rounds` bills have been confirmed.
Measured PlaySet(int area, const std::vector<int>& kinds, uint64_t seed, int rounds) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("zibb-returns-" + std::to_string(getpid()) + "-" + std::to_string(seed));
  std::filesystem::create_directories(dir);
  CommandLine options;
  options.headless = true;
  options.autoplay = true;
  options.seed = seed;
  options.wallClock = 1700000000;
  options.saveDir = dir.string();
  options.dataDir = ZIBB_DATA_DIR;
  options.area = area;
  std::string error;
  int code = 0;
  Measured m;
  std::unique_ptr<App> app = App::Create(options, DeviceOf(options), std::make_unique<HeadlessBackend>(), error, code);
  if (!app) {
    std::fprintf(stderr, "zibb_returns: %s\n", error.c_str());
    std::exit(1);
  }
  long long first = -1, last = 0;
  const GameWatcher watch = [&](const Game& g, const Autoplay* player) {
    if (first < 0) first = Progression(g).saveData.coins;
    last = Progression(g).saveData.coins;
    m.rounds = player->RoundsConfirmed();
    if (m.rounds >= rounds || g.frames > 3000LL * rounds) app->Stop();
  };
  RunGame(*app, options, kinds, watch);
  m.bill = static_cast<double>(last - first);
  std::filesystem::remove_all(dir);
  return m;
}

std::string Key(int kind) { return KindOf(kind).key; }

/// Every set of one kind and of two kinds (in every share of the boxes) the area offers.
std::vector<std::vector<int>> Candidates(int area) {
  const auto& items = LevelItems[static_cast<size_t>(area - 1)];
  const int boxes = ShopNumChecks[static_cast<size_t>(area - 1)];
  std::vector<std::vector<int>> sets;
  for (int a : items) sets.push_back(std::vector<int>(static_cast<size_t>(boxes), a));
  for (size_t i = 0; i < items.size(); ++i) {
    for (size_t j = i + 1; j < items.size(); ++j) {
      for (int n = 1; n < boxes; ++n) {
        std::vector<int> set(static_cast<size_t>(n), items[i]);
        set.insert(set.end(), static_cast<size_t>(boxes - n), items[j]);
        sets.push_back(set);
      }
    }
  }
  return sets;
}

bool ParseSet(const std::string& text, std::pair<int, std::vector<int>>& set) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  set.first = std::atoi(text.substr(0, colon).c_str());
  std::stringstream names(text.substr(colon + 1));
  std::string name;
  while (std::getline(names, name, ',')) {
    int id = 0;
    for (int k = 1; k <= NumItems; ++k) {
      if (name == KindOf(k).key) id = k;
    }
    if (id == 0) return false;
    set.second.push_back(id);
  }
  return set.first >= 1 && set.first <= NumAreas && !set.second.empty();
}

std::string Row(const RoundReturn& r) {
  std::ostringstream out;
  out << "      {" << r.area << ", {";
  for (size_t i = 0; i < r.kinds.size(); ++i) out << (i ? ", " : "") << r.kinds[i];
  char nums[96];
  std::snprintf(nums, sizeof nums, "}, %.0f, %.1f, %d},", r.spent, r.bill, r.rounds);
  out << nums << "  // ";
  for (int k : r.kinds) {
    if (k) out << Key(k) << " ";
  }
  std::snprintf(nums, sizeof nums, "%.2f", r.Return());
  out << nums;
  return out.str();
}
}  // namespace

int main(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--out") {
      s.out = v;
    } else if (a == "--seeds") {
      s.seeds = std::atoi(v);
    } else if (a == "--rounds") {
      s.rounds = std::atoi(v);
    } else if (a == "--jobs") {
      s.jobs = std::max(1, std::atoi(v));
    } else if (a == "--area") {
      s.area = std::atoi(v);
    } else if (a == "--set") {
      std::pair<int, std::vector<int>> set;
      if (!ParseSet(v, set)) {
        std::fprintf(stderr, "zibb_returns: bad set '%s' (AREA:kind,kind,...)\n", v);
        return 2;
      }
      s.sets.push_back(set);
    } else {
      std::fprintf(stderr, "usage: zibb_returns [--out FILE] [--seeds N] [--rounds N] [--jobs N] [--area A] [--set A:kinds]\n");
      return 2;
    }
    ++i;
  }
  if (s.sets.empty()) {
    for (int area = 1; area <= NumAreas; ++area) {
      if (s.area && area != s.area) continue;
      for (const std::vector<int>& set : Candidates(area)) s.sets.emplace_back(area, set);
    }
  }

  // Each set in a child of its own, at most --jobs at once; a child writes its row to a file.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zibb-returns-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::map<pid_t, size_t> running;
  std::vector<RoundReturn> rows(s.sets.size());
  const Catalogue prices(1);
  auto collect = [&]() {
    int status = 0;
    const pid_t pid = wait(&status);
    if (pid <= 0) return;
    const size_t i = running[pid];
    running.erase(pid);
    std::ifstream in(dir / std::to_string(i));
    RoundReturn& r = rows[i];
    in >> r.bill >> r.rounds;
    std::fprintf(stderr, "%s\n", Row(r).c_str());
  };
  for (size_t i = 0; i < s.sets.size(); ++i) {
    RoundReturn& r = rows[i];
    r.area = s.sets[i].first;
    for (size_t k = 0; k < s.sets[i].second.size() && k < r.kinds.size(); ++k) {
      r.kinds[k] = s.sets[i].second[k];
      r.spent += prices.Item(r.kinds[k]).cost;
    }
    while (static_cast<int>(running.size()) >= s.jobs) collect();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      // The game's own console lines are not the table's.
      std::freopen("/dev/null", "w", stdout);
      double bill = 0;
      int rounds = 0;
      for (int seed = 1; seed <= s.seeds; ++seed) {
        const Measured m = PlaySet(r.area, s.sets[i].second, static_cast<uint64_t>(seed), s.rounds);
        bill += m.bill;
        rounds += m.rounds;
      }
      std::ofstream(dir / std::to_string(i)) << (rounds ? bill / rounds : 0) << " " << rounds << "\n";
      _exit(0);
    }
    running[pid] = i;
  }
  while (!running.empty()) collect();
  std::filesystem::remove_all(dir);

  if (!s.out.empty()) {
    std::ofstream out(s.out);
    out << "// Written by `make returns` (bench/main/MeasureReturns.cpp): for each area, sets of objects with\n"
           "// their price and the mean repair bill of the rounds the skilled player played with them\n"
           "// (" << s.seeds << " seeds, " << s.rounds << " rounds each); the comment gives the kinds and the return.\n"
           "#include \"main/ReturnTable.h\"\n\n"
           "const std::vector<RoundReturn>& ReturnTable::Rows() {\n"
           "  static const std::vector<RoundReturn> rows = {\n";
    for (const RoundReturn& r : rows) out << Row(r) << "\n";
    out << "  };\n  return rows;\n}\n";
  }
  return 0;
}
