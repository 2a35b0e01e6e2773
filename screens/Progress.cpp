#include "screens/Progress.h"

#include <algorithm>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "progression/Economy.h"
#include "widgets/Picture.h"
#include "progression/ProgressionTuning.h"
#include "screens/ScreensTuning.h"
#include "progression/SaveFile.h"
#include "screens/UnlockDialog.h"
#include "screens/ScreensState.h"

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
  p->nextUnlockPic = CreateSolid(g, NextUnlockPicFrame);
  p->group->Insert(p->nextUnlockPic);
  p->nextUnlockPic->y = -NextUnlockPicAbove * d.hdmody;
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

void Progress::Update() {
  if (g.saveData.charlevel < MaxLevel) {
    Set(g.saveData.exp / GetExpNeeded(g));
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
