/*
 * Fills the hooks in g.entries through which the frame loop and the cars reach the objects, and
 * translates between item ids and names. The ids that ParsePropList accepts are meant for
 * InstallPropShortcut, whose hook turns them into props. The hooks hold the Game by reference, so
 * it must outlive them.
 */
#include "objects/InstallObjects.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include "frame/Constants.h"
#include "frame/Game.h"
#include "frame/Kinds.h"
#include "objects/Blast.h"
#include "objects/FlashText.h"
#include "objects/ObjectsState.h"
#include "objects/ObjectsTuning.h"
#include "objects/Peff.h"
#include "objects/Prop.h"
#include "traffic/TrafficState.h"

namespace {
std::string Lower(std::string s) {
  // The unsigned char matters: std::tolower is undefined for the negative values a plain char can
  // hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

/// The item id of a name or number, 0 when there is none.
int ItemOf(const std::string& entry) {
  int id = 0;
  const char* end = entry.data() + entry.size();
  // Only an entry that is a number to its last character counts as an id: "3" gives 3, "3x" goes
  // on to the names, and 0 is refused without trying them.
  if (auto [p, ec] = std::from_chars(entry.data(), end, id); ec == std::errc() && p == end) {
    return id >= 1 && id <= NumItems ? id : 0;
  }
  for (int i = 1; i <= NumItems; ++i) {
    if (Lower(KindOf(i).key) == Lower(entry)) return i;
  }
  // The bottle's identifier keeps its old spelling; a player types the word.
  if (Lower(entry) == "molotov") return prop_moletov;
  return 0;
}
}  // namespace

void InstallObjects(Game& g) {
  g.entries.showQueuedCaption = [&g] { ShowQueuedCaption(g); };
  g.entries.clearRound = [&g] {
    // Empties the list of pointers only; the Prop actors are not killed here.
    Objects(g).props.clear();
    Traffic(g).roundHits = 0;
  };
  // The fire burst, and over it the blast's flash, ring and fireball, with its scorch mark.
  g.entries.showExplosion = [&g](double x, double y) {
    ExplosionPeff(g, x, y);
    NewBlast(g, x, y);
  };
}

void InstallPropShortcut(Game& g, std::vector<int> ids) {
  // The hook keeps its own copy of the ids, since it runs again each round. NewProp picks the tray
  // box from the current length of the props list, so the order of ids is the order of boxes.
  g.entries.fillTray = [&g, ids = std::move(ids)] {
    for (int id : ids) NewProp(g, id);
  };
}

bool ParsePropList(const std::string& text, std::vector<int>& ids, std::string& error) {
  ids.clear();
  size_t start = 0;
  while (true) {
    // For "rock,3" the comma is at 4, so the first entry is "rock" and start becomes 5; the next
    // search finds no comma, and "3" is the last entry.
    const size_t comma = text.find(',', start);
    const std::string entry = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const int id = ItemOf(entry);
    if (id == 0) {
      error = "unknown prop '" + entry + "' in --props (names such as rock, balloon, tennisBalls, or ids 1 to " +
              std::to_string(NumItems) + ")";
      return false;
    }
    ids.push_back(id);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Checked after the loop, so an unknown name is reported before an excess; in both failures ids
  // keeps what was read.
  if (static_cast<int>(ids.size()) > TraySize) {
    error = "too many props in --props: " + std::to_string(ids.size()) + " (the tray holds " +
            std::to_string(TraySize) + ")";
    return false;
  }
  return true;
}

const char* PropName(int id) { return id >= 1 && id <= NumItems ? KindOf(id).key : "?"; }
