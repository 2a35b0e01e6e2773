#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// An 8-bit palette PNG (one palette index a pixel, a colour and an opacity per entry), as the
/// browser build's palette reduction writes the sprite sheets' pages.
///
/// A palette reduction gives every fully transparent pixel one and the same transparent entry, so
/// the edge colour that the sheet build bleeds into the transparent pixels around each sprite is
/// lost, and filtering blends black into the sprite's edge. `Rebleed` puts it back: it gives the
/// palette a few transparent entries in the sprites' edge colours and points each transparent
/// pixel next to a visible one at the nearest of them.
class PaletteImage {
 public:
  /// Reads a palette PNG of any bit depth; throws std::runtime_error naming the file when it is
  /// missing, damaged or not a palette image.
  static PaletteImage Read(const std::string& path);
  /// Writes it as an 8-bit palette PNG with its opacities; throws std::runtime_error naming the
  /// file on failure.
  void Write(const std::string& path) const;

  /// How many transparent entries in edge colours Rebleed makes at most. When the palette is full,
  /// the least used visible entries make room: their pixels take the nearest entry that stays.
  static constexpr int EdgeEntries = 32;
  /// Gives each fully transparent pixel next to a visible one (of the 8 around it) a transparent
  /// entry of about the colour of its visible neighbours, weighted by their opacity, the way the
  /// sheet build bleeds edges. Visible pixels keep their entries, save for the few moved to make
  /// room.
  void Rebleed();

  int Width() const { return w_; }
  int Height() const { return h_; }
  /// The pixel at (x, y) as 0xAARRGGBB.
  uint32_t Pixel(int x, int y) const { return palette_[index_[size_t(y) * size_t(w_) + size_t(x)]]; }

 private:
  int w_ = 0, h_ = 0;
  std::vector<uint8_t> index_;
  std::vector<uint32_t> palette_;  // 0xAARRGGBB, at most 256
};
