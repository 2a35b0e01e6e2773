#include "screens/Progress.h"

#include <algorithm>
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
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/UnlockDialog.h"
#include "widgets/Picture.h"

Progress* NewProgress(Game& g) {
  Progress* p = NewActor<Progress>(g, g);
  const DeviceProfile& d = g.profile;
  p->group = g.display.NewGroup(g.layerUI);
  p->group->x = d.screen.x1 - ProgressFromRight * d.hdmodx;
  p->group->y = d.screen.y1 - ProgressFromBottom * d.hdmody;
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
  p->nextUnlockPic = g.display.NewGroup(p->group);
  p->nextUnlockPic->y = -NextUnlockPicAbove * d.hdmody;
  p->ShowNextUnlock();
  p->Set(0);
  Screens(g).progress = p;
  return p;
}

void Progress::Set(double fraction) {
  const double offset = (-ProgressBarTravel + 2 * ProgressBarTravel * Saturate(fraction)) * g.profile.hdmodx;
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
  if (Progression(g).saveData.charlevel < MaxLevel) {
    Set(Progression(g).saveData.exp / GetExpNeeded(g));
    group->isVisible = true;
  } else {
    Set(0);
    group->isVisible = false;
  }
}

void Progress::Pulse() { group->xScale = group->yScale = ProgressPulseScale; }

void Progress::Tick() {
  group->xScale = group->yScale = std::max(ProgressScale, group->xScale - ProgressShrinkRate * dt);
}

void Progress::CheckLevelUp() {
  const std::optional<int> unlocked = TakeLevelUp(g);
  if (!unlocked) return;
  NewUnlockDialog(g, *unlocked);
  Update();
}
