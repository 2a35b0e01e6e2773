#pragma once
#include <string>
#include <vector>

#include "platform/Rect.h"

class Display;
class DisplayObject;
class Group;

/// What a player sees on the screen at one moment: every shown picture of the display tree with
/// its name (a sprite's set, or a full-screen picture's file), the frame it shows, where it stands
/// and what it covers, and the texts the bitmap-font glyphs spell. Read-only: it looks at the
/// display through its public API and changes nothing. The program's own player (Autoplay) reads
/// the game only through it.
class SceneView {
 public:
  struct Thing {
    const Group* parent = nullptr;
    const std::string* name = nullptr;      ///< valid until the display changes
    bool picture = false;                   ///< a full-screen picture; its name is its file's path
    int frame = 0;                          ///< the frame a sprite shows; 0 for a picture
    double x = 0, y = 0;                    ///< where its point lies, content units
    Rect box;                               ///< the screen rectangle it covers, content units
    int order = 0;                          ///< drawing order, 0 at the bottom
    double CentreX() const { return box.x + box.w / 2; }
    double CentreY() const { return box.y + box.h / 2; }
  };
  /// A line or block of bitmap-font text, its glyphs read in line order.
  struct Text {
    const Group* parent = nullptr;
    std::string font;
    std::string chars;  ///< letters, digits and punctuation; a gap wider than a space reads " "
    Rect box;
    int glyphs = 0;
    /// The number the text shows when it holds digits only, or -1.
    long long Number() const;
  };

  /// Looks at the whole display once; forgets the last look.
  void Look(const Display& display);

  const std::vector<Thing>& Things() const { return things_; }
  const std::vector<Text>& Texts() const { return texts_; }
  double ContentW() const { return contentW_; }
  double ContentH() const { return contentH_; }

  /// The topmost shown thing of that name (and frame, unless 0), or null.
  const Thing* Top(const std::string& name, int frame = 0) const;
  /// Every shown thing of that name (and frame, unless 0), bottom first.
  std::vector<const Thing*> All(const std::string& name, int frame = 0) const;
  bool Sees(const std::string& name, int frame = 0) const { return Top(name, frame) != nullptr; }
  /// The topmost shown picture whose file name begins with `file`, or null.
  const Thing* Picture(const std::string& file) const;
  /// Every shown sprite whose set name is `prefix` followed by a number, with that number.
  std::vector<std::pair<const Thing*, int>> Numbered(const std::string& prefix) const;

 private:
  void Walk(const DisplayObject& obj, const struct Affine& parentWorld, double parentAlpha);
  void ReadTexts();
  std::vector<Thing> things_;
  std::vector<Thing> glyphs_;
  std::vector<Text> texts_;
  double contentW_ = 0, contentH_ = 0;
};
