/*
 * Keeps one fixed table of loudness targets and answers two lookups by file name from it. Both
 * walk the groups in order and stop at the first match, so they would agree on a group even if a
 * name were listed twice. Names must match exactly, without the extension.
 */
#include "Levels.h"

#include <algorithm>

const std::vector<LoudnessGroup>& LoudnessGroups() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Rows without a fourth value take the struct's default, impact = false.
  static const std::vector<LoudnessGroup> Groups = {
      // Rewards of a hit, the loudest.
      {"booms", {"boom", "boom2"}, -10, true},
      {"crashes", {"hit1", "hit2", "hit3"}, -11, true},
      {"rock landings", {"bomb1", "bomb2"}, -11, true},
      {"glass", {"glassbreak1", "glassbreak2"}, -11.5, true},
      {"thuds", {"thud1", "thud2"}, -13, true},
      {"tire pops", {"tirepop1", "tirepop2"}, -12, true},
      {"pot", {"pot"}, -12, true},
      {"splash", {"splash"}, -12, true},
      {"cats", {"cat1", "cat2"}, -12},
      {"bounces", {"bounce1", "bounce2"}, -12.5, true},
      {"bumpers", {"pinball1", "pinball2"}, -12.5},
      {"puddle", {"puddle"}, -13, true},
      // Car noises that come often and in numbers.
      {"tires", {"tire1", "tire2", "tire3", "tire4", "tire5", "tire6", "tire7", "tire8"}, -12.5},
      {"flames", {"flame1", "flame2"}, -13},
      {"bubbles", {"bubble", "bubble2"}, -12.5},
      // Signals and the interface.
      {"whistle", {"whistle"}, -11},
      {"purchases", {"buy1", "buy2", "buy3", "buy4", "buy5"}, -13},
      {"coins", {"coin1", "coinreturn"}, -12},
      {"jingles", {"startup", "chime2"}, -12.5},
      {"beeps", {"bip", "bip2"}, -12.5},
      {"clicks", {"clickdown", "clickup"}, -21},
      // The traffic, at full volume under the music at 0.4, stays well beneath it.
      {"ambience", {"ambience1"}, -26},
  };
  return Groups;
}

bool IsImpact(const std::string& file) {
  for (const LoudnessGroup& g : LoudnessGroups()) {
    if (std::find(g.files.begin(), g.files.end(), file) != g.files.end()) return g.impact;
  }
  // A name in no group also ends here, so false does not imply that the file has a target.
  return false;
}

std::optional<double> LoudnessTarget(const std::string& file) {
  for (const LoudnessGroup& g : LoudnessGroups()) {
    for (const std::string& f : g.files) {
      if (f == file) return g.target;
    }
  }
  // Empty rather than 0, which would read as a real level in dB.
  return std::nullopt;
}
