#include "assets/Gallery.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetsState.h"
#include "assets/GlyphTable.h"
#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/SpriteSheet.h"
#include "platform/Texture.h"

std::vector<std::string> GallerySheets() {
  std::vector<std::string> names;
  for (const SheetEntry& e : SpriteSheetList) names.emplace_back(e.name);
  std::sort(names.begin(), names.end());
  return names;
}

// The page's pieces: named, not anonymous, because the actor draws a page of them.
namespace gallery {

constexpr const char* LabelFont = "_TahomaBold14";

/// The frame of a label byte in a font set (0: none). Letters, digits and punctuation follow the
/// game's glyph table; the underscore, which no text of the game uses, is frame 88, where the
/// asset build draws one, so that set names read as they are spelled.
constexpr int UnderscoreFrame = 88;
int GlyphFrame(unsigned char c) { return c == '_' ? UnderscoreFrame : GlyphFrameOf(c); }

/// A one-line label in the label font: glyphs spaced by their own widths times `spacing`, a space
/// taking 0.6 of the advance before it, the way the game's own texts are set.
struct Label {
  const SpriteSheet& sheet;
  const SpriteSet& font;
  double spacing;

  double Width(const std::string& text) const {
    double pen = 0, last = 0, right = 0;
    for (unsigned char c : text) {
      if (c == ' ') {
        pen += 0.6 * last;
        continue;
      }
      const int f = GlyphFrame(c);
      if (!f) continue;
      const double w = sheet.FrameOf(font, f).textureRect.w;
      right = std::max(right, pen + w);
      last = w * spacing;
      pen += last;
    }
    return right;
  }
  double Height() const { return sheet.FrameOf(font, 1).textureRect.h; }

  /// Draws the text with its pixels' top-left corner at (x, y) of `parent`.
  void Draw(Game& g, Group* parent, double x, double y, const std::string& text) const {
    const SpriteFrame& first = sheet.FrameOf(font, 1);
    double pen = x - first.colorX, last = 0;
    const double top = y - first.colorY;
    for (unsigned char c : text) {
      if (c == ' ') {
        pen += 0.6 * last;
        continue;
      }
      const int f = GlyphFrame(c);
      if (!f) continue;
      Sprite* s = CreateSprite(g, sheet, font.name, f);
      parent->Insert(s);
      s->x = std::floor(pen);
      s->y = std::floor(top);
      last = sheet.FrameOf(font, f).textureRect.w * spacing;
      pen += last;
    }
  }
};

/// Sets whose frames are the steps of an animation rather than separate pictures.
bool IsAnimation(const SpriteSet& set) {
  const std::string suffix = "Effect";
  const bool effect = set.name.size() > suffix.size() &&
                      set.name.compare(set.name.size() - suffix.size(), suffix.size(), suffix) == 0;
  return set.loopCount == 0 || (effect && set.frameCount > 2);
}

/// One picture of the gallery: a frame, or a whole animation (frame 0).
struct Cell {
  const SpriteSet* set = nullptr;
  int frame = 0;
  Rect bounds;       ///< what it covers in its canvas, in pixels
  double scale = 1;  ///< shrunk to fit the page when larger
  double w = 0, h = 0;
  double x = 0, y = 0;  ///< top-left on the page, once placed
};

/// A set, or the part of one that fits a page, with its name under its pictures.
struct Block {
  std::string label;
  std::vector<Cell> cells;
  double w = 0, h = 0;
  double labelY = 0;  ///< below the pictures, from the block's top
  double x = 0, y = 0;
  int page = 0;
};

Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return Rect{x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

Rect FrameRect(const SpriteFrame& f) { return Rect{f.colorX, f.colorY, f.w, f.h}; }


/// Where a page's pictures go on this device: the margins, the gaps, and the area under the title.
struct PageFrame {
  double margin, cellGap, blockGap, labelGap, lineH;
  double left, top;
  double areaW, areaH;
  double minCell;
};

PageFrame PageFrameOf(const DeviceProfile& p, const Label& label) {
  PageFrame f;
  f.margin = 6 * p.hdmod;
  f.cellGap = 4 * p.hdmod;
  f.blockGap = 12 * p.hdmod;
  f.labelGap = 2 * p.hdmod;
  f.lineH = label.Height();
  f.left = f.margin;
  const double right = p.W - f.margin;
  f.top = f.margin + f.lineH + f.margin;
  const double bottom = p.H - f.margin;
  f.areaW = right - f.left;
  f.areaH = bottom - f.top;
  f.minCell = 3 * p.hdmod;
  return f;
}

/// Every set becomes blocks of cells: its frames in rows as wide as the page, split where a page
/// is full; one cell for an animation, as large as all its frames together.
std::vector<Block> LayOutSets(const SpriteSheet& sheet, const Label& label, const PageFrame& f) {
  std::vector<Block> blocks;
  for (const SpriteSet& set : sheet.Sets()) {
    std::vector<Cell> cells;
    auto addCell = [&](int frame, Rect bounds) {
      Cell c;
      c.set = &set;
      c.frame = frame;
      c.bounds = bounds;
      const double maxH = f.areaH - f.lineH - f.labelGap;
      if (!bounds.Empty()) c.scale = std::min({1.0, f.areaW / bounds.w, maxH / bounds.h});
      c.w = std::max(f.minCell, bounds.w * c.scale);
      c.h = std::max(f.minCell, bounds.h * c.scale);
      cells.push_back(c);
    };
    if (IsAnimation(set)) {
      Rect all;
      for (int n = 1; n <= set.frameCount; ++n) all = Union(all, FrameRect(sheet.FrameOf(set, n)));
      addCell(0, all);
    } else {
      for (int n = 1; n <= set.frameCount; ++n) addCell(n, FrameRect(sheet.FrameOf(set, n)));
    }

    const double labelW = label.Width(set.name);
    Block b;
    b.label = set.name;
    double x = 0, rowY = 0, rowH = 0;
    // Ends the block with its pictures reaching down to `contentBottom` and starts the next one.
    auto closeBlock = [&](double contentBottom) {
      b.labelY = contentBottom + f.labelGap;
      b.h = b.labelY + f.lineH;
      b.w = std::max(b.w, labelW);
      blocks.push_back(std::move(b));
      b = Block{};
      b.label = set.name;
      x = rowY = rowH = 0;
    };
    for (Cell c : cells) {
      if (x > 0 && x + c.w > f.areaW) {  // next row of the block
        rowY += rowH + f.cellGap;
        x = rowH = 0;
      }
      if (!b.cells.empty() && rowY + c.h + f.labelGap + f.lineH > f.areaH) {
        // The page is full: the rest of the set goes on in a block of its own.
        closeBlock(x == 0 ? rowY - f.cellGap : rowY + rowH);
      }
      c.x = x;
      c.y = rowY;
      b.cells.push_back(c);
      x += c.w + f.cellGap;
      rowH = std::max(rowH, c.h);
      b.w = std::max(b.w, x - f.cellGap);
    }
    closeBlock(rowY + rowH);
  }
  return blocks;
}

/// The blocks flow left to right, row under row, page after page; gives the number of pages.
int FlowOntoPages(std::vector<Block>& blocks, const PageFrame& f) {
  int pageNo = 1;
  double x = 0, y = 0, rowH = 0;
  for (Block& b : blocks) {
    if (x > 0 && x + b.w > f.areaW) {
      y += rowH + f.blockGap;
      x = rowH = 0;
    }
    if (y > 0 && y + b.h > f.areaH) {
      ++pageNo;
      x = y = rowH = 0;
    }
    b.page = pageNo;
    b.x = f.left + x;
    b.y = f.top + y;
    x += b.w + f.blockGap;
    rowH = std::max(rowH, b.h);
  }
  return pageNo;
}

}  // namespace gallery

using namespace gallery;

Gallery::Gallery(Game& g, std::unique_ptr<SpriteSheet> sheet, std::unique_ptr<SpriteSheet> labels)
    : g_(g), sheet_(std::move(sheet)), ownLabels_(std::move(labels)) {
  labels_ = ownLabels_ ? ownLabels_.get() : Assets(g).sprites.sf_solids.get();
}

Gallery::~Gallery() = default;

void Gallery::Kill() {
  if (group) group->RemoveSelf();
  group = nullptr;
  playOnce_.clear();
}

void Gallery::Tick() {
  // Play-once animations start again every second; repeating ones never stop.
  if (playOnce_.empty() || nextRestart_ > g_.gtime) return;
  for (Sprite* s : playOnce_) s->Play();
  nextRestart_ = g_.gtime + 1;
}

bool Gallery::Build(int page, std::string& error) {
  const DeviceProfile& p = g_.profile;
  const SpriteSet* fontSet = labels_ ? labels_->FindSet(LabelFont) : nullptr;
  if (!fontSet) {
    error = "the solids sheet with the label font " + std::string(LabelFont) + " is not open";
    return false;
  }
  // Set like the coin counter: 0.8, and 0.05 more on high-resolution devices.
  const Label label{*labels_, *fontSet, p.hd ? 0.85 : 0.8};
  const PageFrame frame = PageFrameOf(p, label);
  std::vector<Block> blocks = LayOutSets(*sheet_, label, frame);
  pageCount_ = FlowOntoPages(blocks, frame);
  if (page < 1 || page > pageCount_) {
    error = "sprite sheet " + sheet_->Name() + " has " + std::to_string(pageCount_) + " gallery page" +
            (pageCount_ == 1 ? "" : "s") + ", not " + std::to_string(page);
    return false;
  }
  DrawPage(page, label, frame, blocks);
  return true;
}

void Gallery::DrawPage(int page, const Label& label, const PageFrame& frame, const std::vector<Block>& blocks) {
  const DeviceProfile& p = g_.profile;
  group = g_.display.NewGroup();
  backdrop_ = Texture::Solid(1, 1, 0x5d6878ff);
  cellTex_ = Texture::Solid(1, 1, 0xffffff24);
  Image* back = g_.display.NewImage(*backdrop_, group);
  back->SetReferenceTopLeft();
  back->x = p.screen.x0;
  back->y = p.screen.y0;
  back->xScale = p.screen.width;
  back->yScale = p.screen.height;

  label.Draw(g_, group, frame.left, frame.margin,
             sheet_->Name() + "  " + std::to_string(page) + "/" + std::to_string(pageCount_));
  for (const Block& b : blocks) {
    if (b.page != page) continue;
    for (const Cell& c : b.cells) {
      // A faint box shows the cell, and so the trimmed size of the picture in it.
      Image* box = g_.display.NewImage(*cellTex_, group);
      box->SetReferenceTopLeft();
      box->x = b.x + c.x;
      box->y = b.y + c.y;
      box->xScale = c.w;
      box->yScale = c.h;

      Sprite* s = CreateSprite(g_, *sheet_, c.set->name, c.frame == 0 ? 1 : c.frame);
      group->Insert(s);
      s->xScale = s->yScale = c.scale;
      // The registration point is placed so that the cell's pixels start at its corner.
      s->x = b.x + c.x + (s->xReference - c.bounds.x) * c.scale;
      s->y = b.y + c.y + (s->yReference - c.bounds.y) * c.scale;
      if (c.frame == 0) {
        s->Play();
        if (c.set->loopCount != 0) playOnce_.push_back(s);
      }
    }
    label.Draw(g_, group, b.x, b.y + b.labelY, b.label);
  }
  nextRestart_ = g_.gtime + 1;
}

bool ShowGallery(Game& g, const std::string& sheet, int page, std::string& error) {
  const std::vector<std::string> names = GallerySheets();
  if (std::find(names.begin(), names.end(), sheet) == names.end()) {
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    error = "unknown sprite sheet '" + sheet + "' (" + list + ")";
    return false;
  }
  std::unique_ptr<SpriteSheet> opened = SpriteSheet::Open(g.dataDir, sheet + g.profile.hdStr, error);
  if (!opened) return false;
  std::unique_ptr<SpriteSheet> labels;
  if (!Assets(g).sprites.sf_solids) {
    labels = SpriteSheet::Open(g.dataDir, "solids" + g.profile.hdStr, error);
    if (!labels) return false;
  }
  Gallery* gallery = NewActor<Gallery>(g, g, std::move(opened), std::move(labels));
  if (!gallery->Build(page, error)) {
    KillActor(g, gallery);
    return false;
  }
  return true;
}
