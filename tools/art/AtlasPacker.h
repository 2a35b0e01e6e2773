#pragma once
#include <vector>

/// Packs rectangles into atlas pages of at most MaxSide × MaxSide with shelves: tallest first,
/// left to right, a new shelf when a row is full, a new page when a page is full. Every rectangle
/// keeps a border of Extrude pixels (for repeated edge pixels) and a gap of Gap pixels to the next.
class AtlasPacker {
 public:
  static constexpr int MaxSide = 4096;
  static constexpr int Extrude = 1;
  static constexpr int Gap = 1;

  struct Placement {
    int page = 0, x = 0, y = 0;  // top-left of the rectangle's own pixels
  };
  struct Page {
    int w = 1, h = 1;
  };

  /// Places every size; throws std::runtime_error if one is larger than a page.
  void Pack(const std::vector<std::pair<int, int>>& sizes);

  const std::vector<Placement>& Placements() const { return placements_; }
  const std::vector<Page>& Pages() const { return pages_; }

 private:
  std::vector<Placement> placements_;
  std::vector<Page> pages_;
};
