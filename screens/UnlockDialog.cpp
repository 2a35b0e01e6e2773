#include "screens/UnlockDialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "objects/Peff.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "progression/ProgressionTuning.h"
#include "screens/ScreensTuning.h"
#include "widgets/Button.h"
#include "widgets/Clipboard.h"
#include "widgets/Picture.h"
#include "widgets/UICharText.h"

namespace {
/// A burst of rainbow stars over a rectangle of the dialog (centre and half sizes in the group).
/// They twinkle on the clipboard's paper, behind the pictures and the lettering, so that the
/// heading, the name and the description stay readable through them.
void StarBurst(UnlockDialog& d, double x, double y, double hw, double hh) {
  Peff* stars = DefaultPeff(d.g, x, y, hw, hh, UnlockStarSpeed * d.g.profile.hdmod, PeffRainbowStarFrames,
                            d.group, UnlockStarLife, UnlockStarCount);
  d.group->Insert(d.group->IndexOf(d.clipboard) + 1, stars->group);
  d.burst = stars;
  // A ring of stars of its own circles the unlock for as long as the dialog shows, set in a fixed
  // pattern of the rainbow's frames, just above the burst.
  const double hdmod = d.g.profile.hdmod;
  d.ringX = x;
  d.ringY = y;
  d.ringW = hw + UnlockRingPadX * hdmod;
  d.ringH = hh + UnlockRingPadY * hdmod;
  for (int i = 0; i < UnlockRingStars; ++i) {
    Sprite* star = CreateSolid(d.g, PeffRainbowStarFrames[static_cast<size_t>(i) % PeffRainbowStarFrames.size()]);
    d.group->Insert(d.group->IndexOf(stars->group) + 1, star);
    d.ring.push_back(star);
  }
}

/// The middle of what an object shows, in its parent's coordinates, and its half sizes.
void MiddleOf(const DisplayObject& o, double& x, double& y, double& hw, double& hh) {
  const Rect b = o.ContentBounds();
  o.LocalTransform().Apply(b.x + b.w / 2, b.y + b.h / 2, x, y);
  hw = b.w * o.xScale / 2;
  hh = b.h * o.yScale / 2;
}

/// The turning sunburst behind what is unlocked, on the clipboard's paper under the stars (made
/// after them, it goes beneath them).
void Sunburst(UnlockDialog& d, double x, double y, double scale) {
  d.sunburst = CreateText(d.g, 1, "_Sunburst");
  d.group->Insert(d.group->IndexOf(d.clipboard) + 1, d.sunburst);
  d.sunburst->x = x;
  d.sunburst->y = y;
  d.sunburst->xScale = d.sunburst->yScale = scale;
}

void ShowArea(UnlockDialog& d, int area) {
  Game& g = d.g;
  const double hdmod = g.profile.hdmod;
  d.level = CreateSelect(g, LevelRemap[static_cast<size_t>(area - 1)], "_MiniLevel");
  d.group->Insert(d.level);
  PlaceCentre(*d.level, 0, UnlockThumbnailY * hdmod);
  d.levelText = CreateSelect(g, area, "_LevelText");
  d.group->Insert(d.levelText);
  PlaceCentre(*d.levelText, 0, UnlockAreaTitleY * hdmod);
  double x, y, hw, hh;
  MiddleOf(*d.level, x, y, hw, hh);
  StarBurst(d, x, y, hw, hh);
  Sunburst(d, x, y, UnlockAreaSunburstScale);
}

void ShowItem(UnlockDialog& d, int id) {
  Game& g = d.g;
  const double hdmod = g.profile.hdmod;
  d.propType = &g.catalogue.Item(id);
  // The tile and the item are shown enlarged, from copies drawn finer for that size.
  d.bot = CreateSolid(g, 1, "_UnlockTile");
  d.group->Insert(d.bot);
  PlaceCentre(*d.bot, 0, UnlockTileY * hdmod);
  d.bot->xScale = d.bot->yScale = UnlockTileScale;
  PlaceCentre(*d.bot, 0, UnlockTileY * hdmod);
  d.prop = CreateProp(g, "_Prop" + std::to_string(d.propType->index) + "Large");
  d.group->Insert(d.prop);
  d.prop->xScale = d.prop->yScale = UnlockItemScale;
  PlaceCentre(*d.prop, 0, UnlockTileY * hdmod);
  d.propY = d.prop->y;
  d.name = NewUICharText(g, UnlockTextLeft * hdmod, UnlockNameTop * hdmod, "_TahomaBold18Blue", UnlockNameSpacing);
  d.group->Insert(d.name->group);
  d.name->SetText(d.propType->name);
  d.desc = NewUICharText(g, UnlockTextLeft * hdmod, UnlockDescTop * hdmod, "_TahomaBold14Dark", UnlockDescSpacing);
  d.group->Insert(d.desc->group);
  d.desc->SetText(d.propType->desc);
  // The stars rise around the item's tile, as wide as the heading, above its name.
  double x, y, hw, hh, tileX, tileY, tileHW, tileHH;
  MiddleOf(*d.logo, x, y, hw, hh);
  MiddleOf(*d.bot, tileX, tileY, tileHW, tileHH);
  StarBurst(d, tileX, tileY, hw, tileHH);
  Sunburst(d, tileX, tileY, UnlockItemSunburstScale);
}
}  // namespace

UnlockDialog::UnlockDialog(Game& game) : g(game) {}
UnlockDialog::~UnlockDialog() = default;

UnlockDialog* NewUnlockDialog(Game& g, int id) {
  UnlockDialog* d = NewActor<UnlockDialog>(g, g);
  const double hdmod = g.profile.hdmod;
  d->group = NewClipboardGroup(g, d->clipboard);
  PlaySound(g, Assets(g).sound.snd_chime2);

  const bool area = id >= level_1;
  d->logo = CreateText(g, area ? UnlockAreaHeadingFrame : UnlockItemHeadingFrame);
  d->group->Insert(d->logo);
  const double widest = ClipboardHeadingMaxWidth * hdmod;
  if (d->logo->Width() > widest) d->logo->xScale = d->logo->yScale = widest / d->logo->Width();
  PlaceCentre(*d->logo, 0, UnlockHeadingY * hdmod);
  d->logoScale = d->logo->xScale;
  if (area) {
    ShowArea(*d, id - level_1 + 1);
  } else {
    ShowItem(*d, id);
  }

  d->okbutton =
      NewClipboardOk(g, *d->group, OkPlace::AboveEverything, [&g, d](Actor*) { UnlockClick(g, d); }, d);
  d->Tick();
  return d;
}

void UnlockClick(Game& g, UnlockDialog* dialog) { KillActor(g, dialog); }

void UnlockDialog::Tick() {
  // The item bobs on its tile rather than rocking, so that its enlarged picture stays upright.
  if (prop) prop->y = propY + std::round(UnlockBobHeight * g.profile.hdmod * std::sin(UnlockRockRate * g.gtime));
  if (sunburst) sunburst->rotation = UnlockSunburstTurn * age;
  for (size_t i = 0; i < ring.size(); ++i) {
    const double a = UnlockRingTurn * age + 2 * 3.14159265358979323846 * static_cast<double>(i) / ring.size();
    ring[i]->x = std::round(ringX + ringW * std::cos(a));
    ring[i]->y = std::round(ringY + ringH * std::sin(a));
    ring[i]->isVisible = (age + static_cast<int>(i) * 3) % 24 < 18;  // they twinkle in turn
  }
  // The heading bounces in: from nothing past its size, back and settled.
  const double u = std::min(1.0, static_cast<double>(age) / UnlockTitleFrames);
  const double bounce = 1 - std::cos(u * 3.14159265358979323846 * 2.5) * (1 - u) * (1 - u);
  logo->xScale = logo->yScale = logoScale * std::max(0.05, bounce);
  ++age;
}

void UnlockDialog::Kill() {
  // The stars lie in the dialog's group, which takes them along.
  if (Peff* stars = burst.Get(g)) {
    stars->group = nullptr;
    stars->particles.clear();
    KillActor(g, stars);
  }
  if (group) group->RemoveSelf();
  group = nullptr;
  KillActor(g, okbutton);
}
