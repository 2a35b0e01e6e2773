#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The look of a bitmap font set: size and colours of the game's lettering face.
struct FontStyle {
  double size = 14;            // em size in base units
  std::string fill = "#ffffff";
  std::string stroke;          // outline colour; empty for a plain font
  double strokeWidth = 0;      // outline width in base units
};

/// The canvas of an area thumbnail in base units: small enough to sit between the area select's
/// icon row and its title, with the background's 3:2 shape inside a rounded border.
constexpr double MiniLevelCanvasW = 150, MiniLevelCanvasH = 100;

/// One set of a sheet, as the artists describe it in sheet.json.
struct SetEntry {
  std::string name;
  int frames = 1;
  double canvasW = 0, canvasH = 0;  // base units
  double refX = 0, refY = 0;        // registration point from the canvas's top-left corner
  // The canvas the frame SVGs are drawn on and the point of it that lands on the registration
  // point: the set's own canvas and point unless the set names a "source" of its own.
  double sourceW = 0, sourceH = 0;
  double sourceRefX = 0, sourceRefY = 0;
  std::set<int> empty;              // 1-based frames that are empty one-pixel frames
  std::optional<FontStyle> font;
  std::string generated;            // "minilevel" or empty
  // How many times finer than its sheet's resolution the set is drawn: a picture the game shows
  // enlarged gets pixels enough for that size, while it keeps its size in base units.
  double detail = 1;
  // A copy draws the frames of other sets of the sheet ("Set" for all of a set's frames, "Set-N"
  // for one), which share one canvas and registration point, usually at a finer detail.
  std::vector<std::string> copyOf;
  struct CopiedFrame {
    size_t set;  // index of the source set in the sheet
    int frame;   // 1-based in it
  };
  std::vector<CopiedFrame> copied;  // resolved by SheetManifest::Load

  /// Whether the frame SVGs are drawn on the set's own canvas around its own point.
  bool DrawnOnOwnCanvas() const {
    return sourceW == canvasW && sourceH == canvasH && sourceRefX == refX && sourceRefY == refY;
  }
  /// The source file of a frame: <Set>.svg for a one-frame set, <Set>-<N>.svg otherwise.
  std::string SvgName(int frame) const;
};

/// The contents of a sheet folder's sheet.json: the sets in sheet order.
class SheetManifest {
 public:
  /// Reads and checks the file; throws std::runtime_error naming it when it is missing or malformed.
  static SheetManifest Load(const std::string& path);

  std::vector<SetEntry> sets;

 private:
  /// Gives a copy its frames, canvas and registration point from the sets it names; throws when
  /// one is missing, not drawn in SVG, or on another canvas than the first.
  void ResolveCopy(SetEntry& copy) const;
};
