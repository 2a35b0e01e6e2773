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
}

/// The middle of what an object shows, in its parent's coordinates, and its half sizes.
void MiddleOf(const DisplayObject& o, double& x, double& y, double& hw, double& hh) {
  const Rect b = o.ContentBounds();
  o.LocalTransform().Apply(b.x + b.w / 2, b.y + b.h / 2, x, y);
  hw = b.w * o.xScale / 2;
  hh = b.h * o.yScale / 2;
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
}

void ShowItem(UnlockDialog& d, int id) {
  Game& g = d.g;
  const double hdmod = g.profile.hdmod;
  d.propType = &g.catalogue.Item(id);
  d.bot = CreateSolid(g, UnlockTileFrame);
  d.group->Insert(d.bot);
  PlaceCentre(*d.bot, 0, UnlockTileY * hdmod);
  d.prop = CreateProp(g, "_Prop" + std::to_string(d.propType->index));
  d.group->Insert(d.prop);
  PlaceCentre(*d.prop, 0, UnlockTileY * hdmod);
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
  if (area) {
    ShowArea(*d, id - level_1 + 1);
  } else {
    ShowItem(*d, id);
  }

  d->okbutton =
      NewClipboardOk(g, *d->group, OkPlace::AboveEverything, [&g, d](Actor*) { UnlockClick(g, d); }, d);
  return d;
}

void UnlockClick(Game& g, UnlockDialog* dialog) { KillActor(g, dialog); }

void UnlockDialog::Tick() {
  if (prop) prop->rotation = UnlockRockAngle * std::sin(UnlockRockRate * g.gtime);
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
