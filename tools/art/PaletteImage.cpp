/*
 * Loads a palette PNG into one index byte per pixel plus packed 0xAARRGGBB entries, recolours the
 * transparent pixels along sprite edges, and saves the result through libpng. Read gives the
 * picture its size, indices and palette, and checks that each index has an entry, which the later
 * lookups rely on. Rebleed works on that state in memory: it lists the edge pixels and their
 * wanted colours, gathers palette slots, clusters the colours into those slots and repoints the
 * pixels. Write changes nothing in the object, so Rebleed has to run before it for the new entries
 * to reach the file.
 */
#include "PaletteImage.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Squared distance from a fractional colour to an entry. Opacity is left out because the centres
// compared here carry none; without a square root the order of distances stays the same.
double Distance(const std::array<double, 3>& a, uint32_t p) {
  const double dr = a[0] - (p >> 16 & 0xff), dg = a[1] - (p >> 8 & 0xff), db = a[2] - (p & 0xff);
  return dr * dr + dg * dg + db * db;
}

/// Squared distance of two entries, opacity counting like a colour component.
double EntryDistance(uint32_t p, uint32_t q) {
  // Opacity sits at shift 24, so opaque and transparent black are 255 * 255 = 65025 apart,
  // although their colours are equal.
  double sum = 0;
  for (int shift : {0, 8, 16, 24}) {
    const double d = double(p >> shift & 0xff) - double(q >> shift & 0xff);
    sum += d * d;
  }
  return sum;
}

}  // namespace

PaletteImage PaletteImage::Read(const std::string& path) {
  File file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw std::runtime_error(path + ": cannot open");
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    throw std::runtime_error(path + ": cannot read PNG (out of memory)");
  }
  PaletteImage img;
  std::vector<png_bytep> rows;
  // libpng reports an error by jumping back here, so its structs have to be freed by hand before
  // the throw, while the file handle closes itself.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw std::runtime_error(path + ": not a readable PNG");
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw std::runtime_error(path + ": not a palette image");
  }
  // Pixels of 1, 2 or 4 bits are unpacked to a byte each, so that a row fills exactly w_ bytes of
  // index_.
  if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
  png_read_update_info(png, info);
  img.w_ = int(png_get_image_width(png, info));
  img.h_ = int(png_get_image_height(png, info));
  img.index_.resize(size_t(img.w_) * size_t(img.h_));
  for (int y = 0; y < img.h_; ++y) rows.push_back(img.index_.data() + size_t(y) * size_t(img.w_));
  png_read_image(png, rows.data());
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  png_bytep alphas = nullptr;
  int alphaCount = 0;
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
  // Both arrays belong to the info struct, so they are copied before it is destroyed. The opacity
  // list may be shorter than the palette; entries past its end are opaque.
  for (int i = 0; i < count; ++i) {
    const uint32_t a = i < alphaCount ? alphas[i] : 255;
    img.palette_.push_back(a << 24 | uint32_t(colours[i].red) << 16 | uint32_t(colours[i].green) << 8 | colours[i].blue);
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  for (uint8_t i : img.index_)
    if (i >= img.palette_.size()) throw std::runtime_error(path + ": a pixel names a colour the palette lacks");
  return img;
}

void PaletteImage::Write(const std::string& path) const {
  File file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error(path + ": cannot write PNG");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error(path + ": cannot write PNG (out of memory)");
  }
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;
  for (uint32_t p : palette_) {
    colours.push_back(png_color{png_byte(p >> 16), png_byte(p >> 8), png_byte(p)});
    alphas.push_back(png_byte(p >> 24));
  }
  // The opacities up to the last entry that is not opaque.
  while (!alphas.empty() && alphas.back() == 255) alphas.pop_back();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error(path + ": cannot write PNG");
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(w_), png_uint_32(h_), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours.data(), int(colours.size()));
  // A fully opaque palette has had its whole opacity list trimmed away and gets no tRNS chunk.
  if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < h_; ++y) png_write_row(png, index_.data() + size_t(y) * size_t(w_));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered data and can still fail, so the result is checked here; release()
  // keeps the handle from being closed a second time.
  if (std::fclose(file.release()) != 0) throw std::runtime_error(path + ": cannot write PNG");
}

void PaletteImage::Rebleed() {
  const auto alpha = [this](size_t i) { return palette_[index_[i]] >> 24; };
  // The transparent pixels next to a visible one, and the colour each should carry.
  std::vector<size_t> edge;
  // Runs parallel to edge: want[j] is the colour for pixel edge[j].
  std::vector<std::array<double, 3>> want;
  const auto findEdges = [&] {
    edge.clear();
    want.clear();
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const size_t i = size_t(y) * size_t(w_) + size_t(x);
        if (alpha(i) != 0) continue;
        double weight = 0, r = 0, g = 0, b = 0;
        for (int ny = std::max(0, y - 1); ny <= std::min(h_ - 1, y + 1); ++ny)
          for (int nx = std::max(0, x - 1); nx <= std::min(w_ - 1, x + 1); ++nx) {
            const uint32_t p = palette_[index_[size_t(ny) * size_t(w_) + size_t(nx)]];
            const double wgt = p >> 24;
            // The pixel itself adds a weight of 0, so it needs no skipping. Neighbours with red
            // 200 at opacity 255 and red 100 at opacity 85 give (51000 + 8500) / 340 = 175.
            weight += wgt;
            r += wgt * (p >> 16 & 0xff);
            g += wgt * (p >> 8 & 0xff);
            b += wgt * (p & 0xff);
          }
        if (weight == 0) continue;
        edge.push_back(i);
        want.push_back({r / weight, g / weight, b / weight});
      }
  };
  findEdges();
  if (edge.empty()) return;

  // Room for the edge colours: free places in the palette, else the visible entries whose pixels
  // show least moved to the nearest entry that stays.
  const size_t needed = std::min<size_t>(EdgeEntries, edge.size());
  std::vector<size_t> slots;
  // With 250 entries and 40 edge pixels, 32 slots are needed: 250 to 255 are free, and the other
  // 26 must come from visible entries.
  for (size_t s = palette_.size(); s < 256 && slots.size() < needed; ++s) slots.push_back(s);
  if (slots.size() < needed) {
    std::vector<size_t> uses(palette_.size());
    for (uint8_t i : index_) ++uses[i];
    std::vector<size_t> visible;
    for (size_t e = 0; e < palette_.size(); ++e)
      if (palette_[e] >> 24) visible.push_back(e);
    // What moving an entry's pixels to its nearest neighbour costs: the fewer pixels and the
    // nearer the neighbour, the less it shows.
    std::vector<double> cost(palette_.size());
    for (size_t e : visible) {
      double nearest = -1;
      for (size_t o = 0; o < palette_.size(); ++o)
        if (o != e && (nearest < 0 || EntryDistance(palette_[e], palette_[o]) < nearest)) nearest = EntryDistance(palette_[e], palette_[o]);
      // An unused entry costs 0 and goes first. The floor of 1 keeps an exact duplicate ranked by
      // its pixel count instead of costing nothing.
      cost[e] = double(uses[e]) * std::max(nearest, 1.0);
    }
    std::stable_sort(visible.begin(), visible.end(), [&](size_t a, size_t b) { return cost[a] < cost[b]; });
    // At least one visible entry is kept, however many slots are still lacking.
    const size_t steal = std::min(needed - slots.size(), visible.size() > 1 ? visible.size() - 1 : 0);
    std::vector<bool> stolen(palette_.size());
    for (size_t k = 0; k < steal; ++k) stolen[visible[k]] = true;
    std::vector<uint8_t> moveTo(palette_.size());
    for (size_t e = 0; e < palette_.size(); ++e) {
      moveTo[e] = uint8_t(e);
      if (!stolen[e]) continue;
      double best = -1;
      for (size_t o = 0; o < palette_.size(); ++o) {
        // Only entries that stay can be targets, so one pass over the indices is enough and no
        // pixel lands on an entry about to be overwritten.
        if (stolen[o]) continue;
        const double d = EntryDistance(palette_[e], palette_[o]);
        if (best < 0 || d < best) {
          best = d;
          moveTo[e] = uint8_t(o);
        }
      }
      slots.push_back(e);
    }
    for (uint8_t& i : index_) i = moveTo[i];
    findEdges();  // the edge colours as the moved pixels now show them
  }
  // Happens when the palette is full and has a single visible entry, which may not be taken.
  if (slots.empty()) return;

  // The edge colours: a few rounds of k-means over the wanted colours, begun from the most common
  // of them (in steps of 8).
  std::map<uint32_t, std::pair<size_t, std::array<double, 3>>> buckets;
  for (const auto& c : want) {
    // The key keeps the top 5 bits of each component: (200, 100, 50) becomes 25, 12 and 6. The
    // sums keep full precision, so a seed is the mean of its bucket.
    auto& [n, sum] = buckets[uint32_t(c[0]) >> 3 << 10 | uint32_t(c[1]) >> 3 << 5 | uint32_t(c[2]) >> 3];
    ++n;
    for (int k = 0; k < 3; ++k) sum[k] += c[k];
  }
  std::vector<std::pair<size_t, std::array<double, 3>>> seeds;
  for (const auto& [key, b] : buckets) seeds.push_back(b);
  std::stable_sort(seeds.begin(), seeds.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<uint32_t> centres;
  // There are never more centres than slots, so each centre k can use slots[k].
  for (size_t k = 0; k < std::min(slots.size(), seeds.size()); ++k) {
    const auto& [n, sum] = seeds[k];
    centres.push_back(uint32_t(sum[0] / n + 0.5) << 16 | uint32_t(sum[1] / n + 0.5) << 8 | uint32_t(sum[2] / n + 0.5));
  }
  std::vector<size_t> nearest(want.size());
  const auto assign = [&] {
    for (size_t j = 0; j < want.size(); ++j) {
      size_t best = 0;
      for (size_t k = 1; k < centres.size(); ++k)
        if (Distance(want[j], centres[k]) < Distance(want[j], centres[best])) best = k;
      nearest[j] = best;
    }
  };
  for (int round = 0; round < 4; ++round) {
    assign();
    std::vector<std::array<double, 4>> sums(centres.size());
    for (size_t j = 0; j < want.size(); ++j) {
      auto& s = sums[nearest[j]];
      for (int k = 0; k < 3; ++k) s[k] += want[j][k];
      s[3] += 1;
    }
    for (size_t k = 0; k < centres.size(); ++k) {
      const auto& s = sums[k];
      // A centre that attracted no colour keeps its value, which also avoids dividing by zero.
      if (s[3] == 0) continue;
      centres[k] = uint32_t(s[0] / s[3] + 0.5) << 16 | uint32_t(s[1] / s[3] + 0.5) << 8 | uint32_t(s[2] / s[3] + 0.5);
    }
  }
  // The last round moved the centres after assigning, so the colours are matched once more to the
  // final ones.
  assign();
  // Free slots come first and in ascending order, so the palette grows without gaps and only as
  // far as the centres need.
  for (size_t k = 0; k < centres.size(); ++k) palette_.resize(std::max(palette_.size(), slots[k] + 1));
  for (size_t k = 0; k < centres.size(); ++k) palette_[slots[k]] = centres[k];  // opacity 0
  // Transparent pixels with no visible neighbour are not in edge and keep their entry.
  for (size_t j = 0; j < edge.size(); ++j) index_[edge[j]] = uint8_t(slots[nearest[j]]);
}
