#pragma once
// How loud each sound file is made, as a phone plays it (see Loudness.h). Variants of one noise
// share a target, so a group's picks sound equally loud; the targets together keep what a player
// hears within a narrow band, with the rewards of a hit (crashes, booms, the rock's landing) at
// the top and the background (flames, bubbles, the traffic ambience) under it.
#include <optional>
#include <string>
#include <vector>

struct LoudnessGroup {
  std::string name;
  std::vector<std::string> files;  ///< without ".mp3"
  double target;                   ///< phone loudness, dB
  /// An impact reaches its target by its own design, never by holding its peaks down: its
  /// attack stands well over its body.
  bool impact = false;
};

/// Every sound file that has a loudness target, in groups.
const std::vector<LoudnessGroup>& LoudnessGroups();
/// True for a file of an impact group.
bool IsImpact(const std::string& file);
/// The target of one file, nothing for a file that keeps its own level (the music).
std::optional<double> LoudnessTarget(const std::string& file);
