#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Rect.h"

class Texture;

/// One frame of a sheet: where its pixels lie in a page image and where they sit in its canvas.
struct SpriteFrame {
  std::string name;          ///< set name, a hyphen and the frame's number in its set ("_Solids-3")
  int page = 0;              ///< index of the page image that holds the pixels
  Rect textureRect;          ///< the frame's pixels in the page image
  double sourceW = 0, sourceH = 0;  ///< the untrimmed canvas
  double colorX = 0, colorY = 0;    ///< top-left corner of the pixels inside the canvas
  /// The size the pixels cover in the canvas: the texture rectangle's, or finer by the set's detail.
  double w = 0, h = 0;
  bool trimmed = false;      ///< transparent margins were cut away
};

/// A named set of consecutive frames with its registration point and its animation sequence.
struct SpriteSet {
  std::string name;
  int frameCount = 0;
  int firstFrame = 1;               ///< 1-based index of the set's first frame in the sheet's list
  double xReference = 0, yReference = 0;  ///< registration point's offset from the canvas centre
  double sourceW = 0, sourceH = 0;  ///< canvas of the first frame
  Rect unscaledSpriteRect;          ///< first frame's pixels in its canvas, base resolution
  double durationMs = 0;            ///< one pass of the sequence: frameCount / 30 * 500 ms
  int loopCount = 1;                ///< 1 plays once and stays on the last frame; 0 repeats for ever
  /// How many texture pixels make one pixel of the sheet's resolution: more than 1 for a set drawn
  /// finer for showing enlarged. Every size and place of the set and its frames is in the sheet's
  /// pixels.
  double detail = 1;
};

/// A sprite sheet of one resolution: its description and page images, loaded once and shared by
/// every sprite made from it.
class SpriteSheet {
 public:
  ~SpriteSheet();
  SpriteSheet(const SpriteSheet&) = delete;
  SpriteSheet& operator=(const SpriteSheet&) = delete;

  /// The largest description Open reads; the game's own are a few KiB.
  static constexpr size_t MaxDescriptionBytes = size_t{16} << 20;

  /// Opens "<dataDir>/<name>.json" (name is the sheet name with its resolution suffix, e.g.
  /// "solids@2_1") and its page images. On a missing or damaged description (not a regular file,
  /// larger than MaxDescriptionBytes, not JSON, nested deeper than JSON is read) or image returns
  /// null and puts one line naming the file into error.
  static std::unique_ptr<SpriteSheet> Open(const std::string& dataDir, const std::string& name, std::string& error);

  const std::string& Name() const { return name_; }
  /// The set of that name, or null.
  const SpriteSet* FindSet(const std::string& set) const;
  /// The sets in sheet order.
  const std::vector<SpriteSet>& Sets() const { return sets_; }
  /// Every frame of the sheet: the frames of the sets, set after set.
  const std::vector<SpriteFrame>& Frames() const { return frames_; }
  /// Frame n (1-based within the set) of a set.
  const SpriteFrame& FrameOf(const SpriteSet& set, int n) const { return frames_[set.firstFrame - 1 + n - 1]; }
  const Texture& Page(int i) const { return *pages_[i]; }

 private:
  SpriteSheet() = default;
  std::string name_;
  std::vector<SpriteSet> sets_;
  std::map<std::string, size_t> setIndex_;
  std::vector<SpriteFrame> frames_;
  std::vector<std::unique_ptr<Texture>> pages_;
};
