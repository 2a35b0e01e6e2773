/*
 * Turns sizes into page positions in one greedy pass: the total area sets a shared page width, a
 * sorted index list sets the order, and a cursor fills shelves, then pages. Results stay in input
 * order.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

void AtlasPacker::Pack(const std::vector<std::pair<int, int>>& sizes) {
  constexpr int Border = Extrude * 2 + Gap;
  placements_.assign(sizes.size(), {});
  pages_.clear();
  if (sizes.empty()) {
    pages_.push_back({});
    return;
  }
  double area = 0;
  int widest = 0;
  for (const auto& [w, h] : sizes) {
    // Throwing here leaves pages_ empty.
    if (w + Border > MaxSide || h + Border > MaxSide)
      throw std::runtime_error("a frame of " + std::to_string(w) + "x" + std::to_string(h) +
                               " does not fit an atlas page");
    area += double(w + Border) * double(h + Border);
    widest = std::max(widest, w + Border);
  }
  // A roughly square page; shelves waste a little, hence the margin.
  const int pageW = std::clamp(int(std::ceil(std::sqrt(area * 1.15))), widest, MaxSide);

  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return sizes[a].second != sizes[b].second ? sizes[a].second > sizes[b].second : sizes[a].first > sizes[b].first;
  });

  int page = 0, shelfY = 0, shelfH = 0, x = 0, usedW = 0;
  pages_.push_back({});
  for (size_t i : order) {
    const int cw = sizes[i].first + Border, ch = sizes[i].second + Border;
    if (x + cw > pageW) {  // next shelf
      shelfY += shelfH;
      x = 0;
      shelfH = 0;
    }
    if (shelfY + ch > MaxSide) {  // next page
      // Heights never rise, so a page overflows only as a shelf starts, when shelfY already covers
      // all its finished shelves.
      pages_[size_t(page)] = {usedW, shelfY};
      ++page;
      pages_.push_back({});
      shelfY = 0;
      x = 0;
      shelfH = 0;
      usedW = 0;
    }
    placements_[i] = {page, x + Extrude, shelfY + Extrude};
    x += cw;
    usedW = std::max(usedW, x);
    shelfH = std::max(shelfH, ch);
  }
  pages_[size_t(page)] = {std::max(1, usedW), std::max(1, shelfY + shelfH)};
}
