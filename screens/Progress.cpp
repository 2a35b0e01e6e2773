#include "screens/Progress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "progression/Economy.h"
#include "progression/ProgressionState.h"
#include "progression/ProgressionTuning.h"
#include "progression/SaveFile.h"
#include "screens/Results.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/Shop.h"
#include "screens/UnlockDialog.h"
#include "widgets/Picture.h"
#include "widgets/UICharText.h"

Progress::Progress(Game& game) : g(game) {}
Progress::~Progress() = default;

Progress* NewProgress(Game& g) {
  Progress* p = NewActor<Progress>(g, g);
  const DeviceProfile& d = g.profile;
  p->group = g.display.NewGroup(g.layerUI);
  p->playX = p->menuX = d.screen.x1 - ProgressFromRight * d.hdmodx;
  p->playY = p->menuY = d.screen.y1 - ProgressFromBottom * d.hdmody;
  // On a screen no taller than a wide phone's the menu's road runs along the bottom edge, under
  // the meter's place: there the meter stands on the bridge between the area's item icons and its
  // right arrow instead, clear of the cars. Taller screens give it the pavement below the road.
  if (d.screen.height / d.hdmod < ProgressMenuPavementFrom) {
    p->menuY = (IconY * d.hdmody + d.H / 2) / 2 + ProgressMenuDrop * d.hdmody;
  }
  p->group->x = p->playX;
  p->group->y = p->playY;
  p->group->xScale = p->group->yScale = ProgressScale;
  p->base = CreateSolid(g, ProgressBaseFrame);
  p->group->Insert(p->base);
  p->bar = CreateSolid(g, ProgressBarFrame);
  p->group->Insert(p->bar);
  // The window the bar shows through: the mask picture's size, centred on the meter.
  if (const Texture* mask = LoadPicture(g, "progressmask" + d.hdStr + ".png")) {
    p->bar->SetMask(mask->Width(), mask->Height());
  }
  p->bar->maskY = p->bar->yReference;
  // The highlight runs along the fill, in the bar's window.
  p->glint = CreateText(g, 1, "_Glint");
  p->group->Insert(p->glint);
  p->glint->isVisible = false;
  // The level badge over the meter's left end and the next unlock at its right end, both drawn at
  // their own size whatever the meter's scale, so that the level's numerals read on the phone.
  p->badge = g.display.NewGroup(p->group);
  p->badge->x = -ProgressBadgeX * d.hdmodx;
  p->badge->y = -ProgressBadgeRise * d.hdmody;
  p->badge->xScale = p->badge->yScale = 1 / ProgressScale;
  p->badge->Insert(CreateText(g, 1, "_LevelBadge"));
  p->levelText = NewUICharText(g, 0, ProgressLevelTextY * d.hdmod, "_TahomaBold18Blue", ProgressLevelSpacing);
  p->badge->Insert(p->levelText->group);
  p->nextUnlockPic = g.display.NewGroup(p->group);
  p->nextUnlockPic->x = NextUnlockPicX * d.hdmodx;
  p->nextUnlockPic->y = -NextUnlockPicAbove * d.hdmody;
  p->ShowNextUnlock();
  // "+XP" over everything else of the meter.
  p->xpTick = NewUICharText(g, 0, 0, "_TahomaBold14", ProgressLevelSpacing);
  p->xpTick->SetBack("_TahomaBold14Outline");
  p->xpTick->group->xScale = p->xpTick->group->yScale = 1 / ProgressScale;
  p->group->Insert(p->xpTick->group);
  p->xpTick->SetText("+XP", true);
  p->xpTick->group->isVisible = false;
  p->Set(0);
  Screens(g).progress = p;
  return p;
}

void Progress::Set(double fraction) {
  shownFraction = Saturate(fraction);
  const double offset = (-ProgressBarTravel + 2 * ProgressBarTravel * shownFraction) * g.profile.hdmodx;
  bar->x = offset;
  // The mask moves the other way within the bar, so its window stays on the meter's centre.
  bar->maskX = bar->xReference - offset;
}

void Progress::ShowNextUnlock() {
  const int level = Progression(g).saveData.charlevel;
  const int id = level >= 1 && level < MaxLevel ? Unlocks[static_cast<size_t>(level - 1)] : 0;
  if (id == nextUnlockId && nextUnlockIcon) return;
  nextUnlockId = id;
  // The old picture goes with its base.
  while (nextUnlockPic->NumChildren() > 0) nextUnlockPic->Child(1)->RemoveSelf();
  nextUnlockIcon = nullptr;
  if (id == 0) return;
  const double hdmod = g.profile.hdmod;
  Sprite* base = CreateSelect(g, 1, "_PropBase");
  nextUnlockPic->Insert(base);
  base->xScale = base->yScale = NextUnlockBaseSize * hdmod / base->Width();
  const bool area = id >= level_1;
  nextUnlockIcon = area ? CreateSelect(g, LevelRemap[static_cast<size_t>(id - level_1)], "_MiniLevel")
                        : CreateProp(g, "_Prop" + std::to_string(id));
  nextUnlockPic->Insert(nextUnlockIcon);
  // Fitted into the base: an item whole, an area's thumbnail as a little card across it.
  const double room = (area ? NextUnlockAreaSize : NextUnlockItemSize) * hdmod;
  const double w = nextUnlockIcon->Width(), h = nextUnlockIcon->Height();
  const double fit = area ? room / std::max(w, 1.0) : room / std::max({w, h, 1.0});
  nextUnlockIcon->xScale = nextUnlockIcon->yScale = fit;
  PlaceCentre(*nextUnlockIcon, 0, 0);
  PlaceCentre(*base, 0, 0);
}

void Progress::Update() {
  ShowNextUnlock();
  level = Progression(g).saveData.charlevel;
  levelText->SetText(std::to_string(level), true);
  if (Progression(g).saveData.charlevel < MaxLevel) {
    Set(Progression(g).saveData.exp / GetExpNeeded(g));
    group->isVisible = true;
  } else {
    Set(0);
    group->isVisible = false;
  }
}

void Progress::Pulse() {
  group->xScale = group->yScale = ProgressPulseScale;
  xpTickAge = 0;
}

void Progress::Tick() {
  group->xScale = group->yScale = std::max(ProgressScale, group->xScale - ProgressShrinkRate * dt);
  // The shop's clipboard covers the meter all but its badge, which would peek out under BUY: the
  // meter fades out while the shop is open and back in once it has gone.
  const double fade = dt / ProgressShopFadeSeconds;
  group->alpha = Screens(g).shop.Get(g) ? std::max(0.0, group->alpha - fade) : std::min(1.0, group->alpha + fade);
  RiseOverTheBill();
  const bool onMenu = Screens(g).OnShow(g) == ShownScreen::menu;
  group->x = onMenu ? menuX : playX;
  group->y = onMenu ? menuY : playY;
  const double hdmodx = g.profile.hdmodx;
  // Where the fill ends in the window: the highlight runs up to it, and "+XP" rises from it.
  const double left = -ProgressBarTravel * hdmodx;
  const double end = left + 2 * ProgressBarTravel * hdmodx * shownFraction;
  glintAge += dt;
  const double run = std::fmod(glintAge, ProgressGlintPeriod) / ProgressGlintRun;
  glint->isVisible = shownFraction > ProgressGlintLeast && run < 1;
  if (glint->isVisible) {
    glint->x = std::round(Lerp(left, end, run));
    glint->alpha = std::sin(run * 3.14159265358979323846);
  }
  Group& tick = *xpTick->group;
  tick.isVisible = xpTickAge < ProgressXpTickSeconds;
  if (tick.isVisible) {
    const double u = xpTickAge / ProgressXpTickSeconds;
    // Over the end of the fill, but whole: left of the next unlock's picture and never past the
    // screen's right edge, however full the bar.
    const double edge = std::min((ProgressFromRight - ProgressXpTickMargin) * hdmodx / group->xScale,
                                 nextUnlockPic->x - NextUnlockBaseSize * g.profile.hdmod / 2);
    tick.x = std::min(end, edge - tick.Width() * tick.xScale);
    tick.y = -(ProgressXpTickFrom + ProgressXpTickRise * u) * g.profile.hdmody;
    tick.alpha = u < 0.7 ? 1 : (1 - u) / 0.3;
    xpTickAge += dt;
  }
}

void Progress::RiseOverTheBill() {
  // The repair bill pays the round's experience: while it is up the meter stands over its
  // clipboard, so that the fill and its "+XP" are seen as they come in; an unlock dialog the bill
  // opens stands over both.
  overBill = FirstLive<Results>(g) != nullptr && FirstLive<UnlockDialog>(g) == nullptr;
  Group* layer = group->parent();
  if (overBill && layer && layer->Child(layer->NumChildren()) != group) layer->Insert(group);
}

bool Progress::XpTickShown() const { return xpTick->group->isVisible; }

void Progress::CheckLevelUp() {
  const std::optional<int> unlocked = TakeLevelUp(g);
  if (!unlocked) return;
  NewUnlockDialog(g, *unlocked);
  // Redraws the bar and the next unlock from the saved values as they stand after TakeLevelUp.
  Update();
}
