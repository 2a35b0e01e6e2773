#pragma once
#include <filesystem>
#include <fstream>
#include <utility>

/// The width and height a PNG file declares in its header (big-endian words at bytes 16 and 20);
/// {0, 0} when the file is missing or too short.
inline std::pair<int, int> PngSize(const std::filesystem::path& path) {
  unsigned char head[24] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {0, 0};
  auto word = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
  return {word(16), word(20)};
}
