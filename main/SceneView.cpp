/*
 * Flattens the display tree into lists that can be searched by name. Look empties the lists, then
 * Walk carries position and opacity down the tree and sorts the sprites and pictures it reaches
 * into things_ or glyphs_. ReadTexts runs last, because it needs the complete glyph list to build
 * texts_. The lookups search things_ alone, so font glyphs show up only as texts, and the pointers
 * they return are good until the next Look.
 */
#include "main/SceneView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "assets/GlyphTable.h"
#include "platform/Affine.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

namespace {
/// Below this opacity a thing is as good as gone to the eye.
constexpr double SeenAlpha = 0.02;
/// The bitmap fonts all begin so.
const std::string FontPrefix = "_Tahoma";
/// A gap between glyphs wider than this share of the glyph before it reads as a space.
constexpr double SpaceGapShare = 0.3;
/// Glyphs whose points lie closer than this share of their height in y stand on one line.
constexpr double SameLineShare = 0.5;

/// What a glyph frame of the fonts stands for; "?" for a frame that is no glyph of the game's texts.
char CharOfGlyph(int frame) {
  const char c = GlyphByteOf(frame);
  return c ? c : '?';
}

// The upright rectangle around the four mapped corners. For a turned object it is larger than the
// object: a unit square at 45 degrees gives about 1.41 by 1.41.
Rect Cover(const Affine& m, const Rect& r) {
  double xs[4], ys[4];
  m.Apply(r.x, r.y, xs[0], ys[0]);
  m.Apply(r.x + r.w, r.y, xs[1], ys[1]);
  m.Apply(r.x, r.y + r.h, xs[2], ys[2]);
  m.Apply(r.x + r.w, r.y + r.h, xs[3], ys[3]);
  const double x0 = std::min({xs[0], xs[1], xs[2], xs[3]}), x1 = std::max({xs[0], xs[1], xs[2], xs[3]});
  const double y0 = std::min({ys[0], ys[1], ys[2], ys[3]}), y1 = std::max({ys[0], ys[1], ys[2], ys[3]});
  return Rect{x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// Fifteen digits fit a long long, so stoll cannot overflow. A space, line break, sign or "?" gives
// -1, while "007" gives 7.
long long SceneView::Text::Number() const {
  if (chars.empty() || chars.size() > 15) return -1;
  for (char c : chars) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  }
  return std::stoll(chars);
}

void SceneView::Look(const Display& display) {
  things_.clear();
  glyphs_.clear();
  texts_.clear();
  contentW_ = display.ContentW();
  contentH_ = display.ContentH();
  Walk(display.Stage(), Affine{}, 1);
  ReadTexts();
}

void SceneView::Walk(const DisplayObject& obj, const Affine& parentWorld, double parentAlpha) {
  if (!obj.isVisible || !obj.IsLive()) return;
  const double alpha = parentAlpha * obj.alpha;
  // Opacity multiplies down the tree, and a group that falls below the limit takes its children
  // with it: 0.1 inside 0.1 is 0.01, under 0.02.
  if (alpha < SeenAlpha) return;
  const Affine world = parentWorld * obj.LocalTransform();
  if (const auto* group = dynamic_cast<const Group*>(&obj)) {
    for (int i = 1; i <= group->NumChildren(); ++i) Walk(*group->Child(i), world, alpha);
    return;
  }
  Thing t;
  t.parent = obj.parent();
  world.Apply(obj.xReference, obj.yReference, t.x, t.y);
  t.box = Cover(world, obj.ContentBounds());
  if (const auto* sprite = dynamic_cast<const Sprite*>(&obj)) {
    t.name = &sprite->SetName();
    t.frame = sprite->Frame();
  } else if (const auto* image = dynamic_cast<const Image*>(&obj)) {
    t.name = &image->texture().Path();
    t.picture = true;
  } else {
    return;
  }
  // Both lists share one count, so with 3 things and 2 glyphs stored the next gets 5.
  t.order = static_cast<int>(things_.size() + glyphs_.size());
  if (!t.picture && t.name->compare(0, FontPrefix.size(), FontPrefix) == 0) {
    glyphs_.push_back(t);
  } else {
    things_.push_back(t);
  }
}

void SceneView::ReadTexts() {
  // Glyphs of one text share their group; each group's glyphs read line by line, left to right.
  std::vector<const Thing*> sorted;
  sorted.reserve(glyphs_.size());
  for (const Thing& g : glyphs_) sorted.push_back(&g);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Thing* a, const Thing* b) { return a->order < b->order; });
  // Maps a group to its index in members, which keeps the texts in the order their first glyphs
  // were drawn rather than in pointer order.
  std::map<const Group*, size_t> textOf;
  std::vector<std::vector<const Thing*>> members;
  for (const Thing* g : sorted) {
    auto [it, fresh] = textOf.try_emplace(g->parent, members.size());
    if (fresh) members.emplace_back();
    members[it->second].push_back(g);
  }
  for (auto& line : members) {
    // Lines first (points close in y stand on one line), then left to right within each.
    std::stable_sort(line.begin(), line.end(), [](const Thing* a, const Thing* b) { return a->y < b->y; });
    std::vector<std::pair<int, const Thing*>> placed;
    int row = 0;
    double rowY = line.front()->y;
    for (const Thing* g : line) {
      // Measured from the first glyph of the row, not the previous one. With glyphs 20 high, y 100
      // and 108 share a row, but 112 starts the next (12 > 10). The floor of 1 leaves some
      // tolerance for glyphs without height.
      if (g->y - rowY > std::max(1.0, g->box.h) * SameLineShare) {
        ++row;
        rowY = g->y;
      }
      placed.emplace_back(row, g);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first < b.first : a.second->x < b.second->x;
    });
    // Keeps line[i] and placed[i] on the same glyph, as the loop below reads the row from one and
    // the glyph from the other.
    for (size_t i = 0; i < line.size(); ++i) line[i] = placed[i].second;
    Text text;
    text.parent = line.front()->parent;
    text.font = *line.front()->name;
    double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
    const Thing* before = nullptr;
    int beforeRow = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      const Thing* g = line[i];
      const int gRow = placed[i].first;
      // A new row takes precedence over a gap. After a glyph spanning 10 to 20, one starting at 22
      // follows directly, and one at 24 gets a single space (4 > 3).
      if (before && gRow != beforeRow) {
        text.chars += '\n';
      } else if (before && g->box.x - (before->box.x + before->box.w) > before->box.w * SpaceGapShare) {
        text.chars += ' ';
      }
      beforeRow = gRow;
      text.chars += CharOfGlyph(g->frame);
      x0 = std::min(x0, g->box.x);
      y0 = std::min(y0, g->box.y);
      x1 = std::max(x1, g->box.x + g->box.w);
      y1 = std::max(y1, g->box.y + g->box.h);
      before = g;
    }
    text.box = Rect{x0, y0, x1 - x0, y1 - y0};
    // Counts glyphs only, so chars is longer when spaces or line breaks were added.
    text.glyphs = static_cast<int>(line.size());
    texts_.push_back(std::move(text));
  }
}

const SceneView::Thing* SceneView::Top(const std::string& name, int frame) const {
  for (auto it = things_.rbegin(); it != things_.rend(); ++it) {
    if (!it->picture && *it->name == name && (frame == 0 || it->frame == frame)) return &*it;
  }
  return nullptr;
}

std::vector<const SceneView::Thing*> SceneView::All(const std::string& name, int frame) const {
  std::vector<const Thing*> out;
  for (const Thing& t : things_) {
    if (!t.picture && *t.name == name && (frame == 0 || t.frame == frame)) out.push_back(&t);
  }
  return out;
}

const SceneView::Thing* SceneView::Picture(const std::string& file) const {
  for (auto it = things_.rbegin(); it != things_.rend(); ++it) {
    if (!it->picture) continue;
    const std::string& path = *it->name;
    const size_t slash = path.find_last_of('/');
    // Compares only the start of the name after the last slash, so "bg" also matches "bg2.png".
    if (path.compare(slash == std::string::npos ? 0 : slash + 1, file.size(), file) == 0) return &*it;
  }
  return nullptr;
}

std::vector<std::pair<const SceneView::Thing*, int>> SceneView::Numbered(const std::string& prefix) const {
  std::vector<std::pair<const Thing*, int>> out;
  for (const Thing& t : things_) {
    const std::string& n = *t.name;
    if (t.picture || n.size() <= prefix.size() || n.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string rest = n.substr(prefix.size());
    // Three digits at most keep stoi in range. With prefix "Car", "Car12" gives 12, while "Car12b"
    // and "Car1234" are skipped.
    if (rest.size() > 3 || !std::all_of(rest.begin(), rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      continue;
    out.emplace_back(&t, std::stoi(rest));
  }
  return out;
}
