#include "assets/Gallery.h"

#include <algorithm>
#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/SpriteSheet.h"
#include "platform/Texture.h"

const char* const GallerySheets[8] = {"alphas", "buttons", "hands", "narrative", "props", "select", "solids", "text"};

namespace {

constexpr const char* LabelFont = "_TahomaBold14";

/// The frame of a label byte in a font set (0: none). Letters, digits and punctuation follow the
/// game's glyph table; the underscore, which no text of the game uses, is frame 88, where the
/// asset build draws one, so that set names read as they are spelled.
int GlyphFrame(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 27;
  if (c == '0') return 53;
  if (c >= '1' && c <= '9') return c - '1' + 54;
  switch (c) {
    case '!': return 63;
    case '@': return 64;
    case '#': return 65;
    case '$': return 66;
    case '%': return 67;
    case '(': return 71;
    case ')': return 72;
    case '<': return 73;
    case '>': return 74;
    case '?': return 75;
    case '"': return 76;
    case '/': return 77;
    case '~': return 78;
    case '.': return 79;
    case ',': return 80;
    case ':': return 81;
    case '+': return 83;
    case '-': return 84;
    case '=': return 85;
    case '_': return 88;
    default: return 0;
  }
}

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

Rect FrameRect(const SpriteFrame& f) { return Rect{f.colorX, f.colorY, f.textureRect.w, f.textureRect.h}; }

}  // namespace

Gallery::Gallery(Game& g, std::unique_ptr<SpriteSheet> sheet, std::unique_ptr<SpriteSheet> labels)
    : g_(g), sheet_(std::move(sheet)), ownLabels_(std::move(labels)) {
  labels_ = ownLabels_ ? ownLabels_.get() : g.sprites.sf_solids.get();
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
  const double margin = 6 * p.hdmod, cellGap = 4 * p.hdmod, blockGap = 12 * p.hdmod;
  const double labelGap = 2 * p.hdmod, lineH = label.Height();
  const double left = margin, right = p.W - margin;
  const double top = margin + lineH + margin, bottom = p.H - margin;
  const double areaW = right - left, areaH = bottom - top;
  const double minCell = 3 * p.hdmod;

  // Every set becomes blocks of cells: its frames in rows as wide as the page, split where a page
  // is full; one cell for an animation, as large as all its frames together.
  std::vector<Block> blocks;
  for (const SpriteSet& set : sheet_->Sets()) {
    std::vector<Cell> cells;
    auto addCell = [&](int frame, Rect bounds) {
      Cell c;
      c.set = &set;
      c.frame = frame;
      c.bounds = bounds;
      const double maxH = areaH - lineH - labelGap;
      if (!bounds.Empty()) c.scale = std::min({1.0, areaW / bounds.w, maxH / bounds.h});
      c.w = std::max(minCell, bounds.w * c.scale);
      c.h = std::max(minCell, bounds.h * c.scale);
      cells.push_back(c);
    };
    if (IsAnimation(set)) {
      Rect all;
      for (int n = 1; n <= set.frameCount; ++n) all = Union(all, FrameRect(sheet_->FrameOf(set, n)));
      addCell(0, all);
    } else {
      for (int n = 1; n <= set.frameCount; ++n) addCell(n, FrameRect(sheet_->FrameOf(set, n)));
    }

    const double labelW = label.Width(set.name);
    Block b;
    b.label = set.name;
    double x = 0, rowY = 0, rowH = 0;
    // Ends the block with its pictures reaching down to `contentBottom` and starts the next one.
    auto closeBlock = [&](double contentBottom) {
      b.labelY = contentBottom + labelGap;
      b.h = b.labelY + lineH;
      b.w = std::max(b.w, labelW);
      blocks.push_back(std::move(b));
      b = Block{};
      b.label = set.name;
      x = rowY = rowH = 0;
    };
    for (Cell c : cells) {
      if (x > 0 && x + c.w > areaW) {  // next row of the block
        rowY += rowH + cellGap;
        x = rowH = 0;
      }
      if (!b.cells.empty() && rowY + c.h + labelGap + lineH > areaH) {
        // The page is full: the rest of the set goes on in a block of its own.
        closeBlock(x == 0 ? rowY - cellGap : rowY + rowH);
      }
      c.x = x;
      c.y = rowY;
      b.cells.push_back(c);
      x += c.w + cellGap;
      rowH = std::max(rowH, c.h);
      b.w = std::max(b.w, x - cellGap);
    }
    closeBlock(rowY + rowH);
  }

  // The blocks flow left to right, row under row, page after page.
  int pageNo = 1;
  double x = 0, y = 0, rowH = 0;
  for (Block& b : blocks) {
    if (x > 0 && x + b.w > areaW) {
      y += rowH + blockGap;
      x = rowH = 0;
    }
    if (y > 0 && y + b.h > areaH) {
      ++pageNo;
      x = y = rowH = 0;
    }
    b.page = pageNo;
    b.x = left + x;
    b.y = top + y;
    x += b.w + blockGap;
    rowH = std::max(rowH, b.h);
  }
  pageCount_ = pageNo;
  if (page < 1 || page > pageCount_) {
    error = "sprite sheet " + sheet_->Name() + " has " + std::to_string(pageCount_) + " gallery page" +
            (pageCount_ == 1 ? "" : "s") + ", not " + std::to_string(page);
    return false;
  }

  group = g_.display.NewGroup();
  backdrop_ = Texture::Solid(1, 1, 0x5d6878ff);
  cellTex_ = Texture::Solid(1, 1, 0xffffff24);
  Image* back = g_.display.NewImage(*backdrop_, group);
  back->SetReferenceTopLeft();
  back->x = p.screen.x0;
  back->y = p.screen.y0;
  back->xScale = p.screen.width;
  back->yScale = p.screen.height;

  label.Draw(g_, group, left, margin,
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
  return true;
}

bool ShowGallery(Game& g, const std::string& sheet, int page, std::string& error) {
  if (std::find(std::begin(GallerySheets), std::end(GallerySheets), sheet) == std::end(GallerySheets)) {
    error = "unknown sprite sheet '" + sheet + "' (alphas, buttons, hands, narrative, props, select, solids, text)";
    return false;
  }
  std::unique_ptr<SpriteSheet> opened = SpriteSheet::Open(g.dataDir, sheet + g.profile.hdStr, error);
  if (!opened) return false;
  std::unique_ptr<SpriteSheet> labels;
  if (!g.sprites.sf_solids) {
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
