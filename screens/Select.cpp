/*
 * Builds the menu's area picker once and then refits the same sprites to whichever area is
 * current. NewLevelSelect makes and registers the actor; stepping with the arrows and returning to
 * the menu both end in Show, which stores the area in currLevel and derives frames, icons, sign
 * and arrows from it. The arrow handlers look the actor up through Screens(g), while the start
 * button keeps its pointer and passes currLevel to LoadLevel. Areas count from 1, so table lookups
 * subtract 1.
 */
#include "screens/Select.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "progression/Economy.h"
#include "screens/NextDeposit.h"
#include "screens/Progress.h"
#include "widgets/Button.h"
#include "screens/MainMenu.h"
#include "screens/ScreensTuning.h"
#include "traffic/AreaLoader.h"
#include "screens/ScreensState.h"
#include "widgets/UICharText.h"

Select::Select(Game& game) : g(game) {}
Select::~Select() = default;

// Searches Unlocks for the area's own code, level_1 + a - 1. Found at index 4, for example, the
// area opens at level 6. An area with no entry falls through to 1, which is how the first area
// gets its answer.
int LevelOpeningArea(int a) {
  for (size_t i = 0; i < Unlocks.size(); ++i) {
    if (Unlocks[i] == level_1 + a - 1) return static_cast<int>(i) + 2;  // entry L opens at L + 1
  }
  return 1;
}

std::string OpensAtText(int a) { return "Reach LV " + std::to_string(LevelOpeningArea(a)); }

Select* NewLevelSelect(Game& g) {
  Select* s = NewActor<Select>(g, g);
  const DeviceProfile& p = g.profile;
  s->group = g.display.NewGroup();
  // The arrows are not children of group, so showing or hiding the picker has to switch both
  // groups.
  s->staticGroup = g.display.NewGroup();
  s->select = CreateSelect(g, LevelRemap[0], "_MiniLevel");
  s->group->Insert(s->select);
  s->select->x = std::floor(p.W / 2);
  s->select->y = std::floor(p.H / 2);

  s->leftButton = NewButton(g, "_LeftButton", [&g](Actor*) { LevelSelectClickLeft(g); });
  s->rightButton = NewButton(g, "_RightButton", [&g](Actor*) { LevelSelectClickRight(g); });
  s->leftButton->group->x = p.W * LeftArrowX;
  s->rightButton->group->x = p.W * RightArrowX;
  for (Button* b : {s->leftButton, s->rightButton}) {
    b->group->y = p.H / 2;
    s->staticGroup->Insert(b->group);
  }

  for (int i = 0; i < IconsPerArea; ++i) {
    Select::Icon& icon = s->icons[static_cast<size_t>(i)];
    icon.group = g.display.NewGroup(s->group);
    // The cast to double keeps the division from truncating to 0; the fraction runs from 0 at the
    // first icon to 1 at the last.
    icon.group->x = Lerp(IconXFirst, IconXLast, i / double(IconsPerArea - 1)) * p.hdmodx;
    icon.group->y = IconY * p.hdmody;
    icon.base = CreateSelect(g, 1, "_PropBase");
    icon.group->Insert(icon.base);
    // Show begins by removing the old pic, so each icon needs one before the first call.
    icon.pic = CreateSolid(g, 1, "_Lock");
    icon.group->Insert(icon.pic);
  }

  // The area's name on a ribbon across the thumbnail's lower edge: above the road and its cars on
  // every screen, the tall ones too.
  s->ribbon = CreateText(g, 1, "_Ribbon");
  s->group->Insert(s->ribbon);
  s->ribbon->x = std::round(p.W / 2);
  // Placed once, from the height of area 1's thumbnail; Show changes the frame without moving the
  // ribbon.
  s->ribbon->y = std::round(s->select->y + s->select->Height() / 2 - AreaRibbonRise * p.hdmod);
  s->name = CreateSelect(g, 1, "_LevelText");
  s->group->Insert(s->name);
  s->name->x = s->ribbon->x;
  s->name->y = s->ribbon->y;
  // A closed area keeps its name on the ribbon; the LOCKED stamp lies across the thumbnail,
  // tilted as a stamp lands.
  s->locked = CreateSelect(g, LockedCaptionFrame, "_LevelText");
  s->group->Insert(s->locked);
  s->locked->x = s->select->x;
  s->locked->y = std::round(s->select->y - LockedStampRise * p.hdmod);
  s->locked->xScale = s->locked->yScale = LockedStampScale;
  s->locked->rotation = LockedStampTurn;
  s->levelLock = CreateSolid(g, 1, "_Lock");
  s->group->Insert(s->levelLock);
  s->levelLock->x = s->select->x + AreaLockX * p.hdmod;
  s->levelLock->y = s->select->y + AreaLockY * p.hdmod;

  s->startButton = NewButton(g, "StartLevel", [s](Actor*) { ClickStartLevelButton(*s); }, s);
  s->group->Insert(s->startButton->group);
  s->startButton->group->x = p.W / 2;
  s->startButton->group->y = p.screen.y1 - StartButtonRise * s->startButton->base->Height();

  // What opens a closed area, on a wooden sign where its start button would stand.
  s->opensAt = g.display.NewGroup(s->group);
  s->opensAt->x = s->startButton->group->x;
  s->opensAt->y = s->startButton->group->y;
  s->opensAtSign = CreateText(g, 1, "_WoodPlate");
  s->opensAt->Insert(s->opensAtSign);
  s->opensAtLock = CreateSolid(g, 1, "_Lock");
  s->opensAt->Insert(s->opensAtLock);
  s->opensAtText = NewUICharText(g, 0, 0, "_TahomaBold14", OpensAtSpacing);
  s->opensAtText->SetBack("_TahomaBold14Outline");
  s->opensAt->Insert(s->opensAtText->group);
  s->opensAtText->group->xScale = s->opensAtText->group->yScale = OpensAtScale;

  s->animSpasm = 0;
  Screens(g).levelSelect = s;
  Screens(g).SetOpen(ShownScreen::menu, s->group->isVisible);
  // Has to follow all the construction above, because Show dereferences the buttons, sign, icons
  // and captions without checks.
  s->Show(1);
  return s;
}

void Select::Show(int a) {
  currLevel = a;
  const bool open = a <= GetCurrentUnlockedLevel(g);
  startButton->group->isVisible = open;
  locked->isVisible = !open;
  levelLock->isVisible = !open;
  opensAt->isVisible = !open;
  // An open area leaves the sign's text alone, and the fit is redone only when SetText returns
  // true.
  if (!open && opensAtText->SetText(OpensAtText(a))) {
    // The sign fitted round a padlock and the line, both centred on it.
    Group& t = *opensAtText->group;
    const Rect box = t.ContentBounds();
    const double margin = OpensAtMargin * g.profile.hdmod;
    // w is the padlock, a gap and the scaled text together. With a lock of 20, a margin of 5 and
    // text 75 wide, w is 100 and the sign 110; the lock centres on -40 and the text runs from -25
    // to 50.
    const double lock = opensAtLock->Width(), w = lock + margin + box.w * OpensAtScale;
    opensAtSign->xScale = (w + 2 * margin) / opensAtSign->Width();
    opensAtSign->yScale = (std::max(box.h * OpensAtScale, opensAtLock->Height()) + 2 * margin) / opensAtSign->Height();
    opensAtLock->x = -w / 2 + lock / 2;
    // Subtracting the scaled box.x cancels the offset of the text's left edge from its group's
    // origin.
    t.x = -w / 2 + lock + margin - box.x * OpensAtScale;
    t.y = -(box.y + box.h / 2) * OpensAtScale;
  }

  // The first OpenIconsPerArea icons depend on the previous area's unlocks (p), the rest on this
  // area's own (q). Area 1 has no predecessor, so its first icons are open from the start.
  const int p = a == 1 ? OpenIconsPerArea : GetNumUnlockedItemsForThisLevel(g, a - 1);
  const int q = GetNumUnlockedItemsForThisLevel(g, a);
  for (int i = 1; i <= IconsPerArea; ++i) {
    Icon& icon = icons[static_cast<size_t>(i - 1)];
    icon.pic->RemoveSelf();
    // Were OpenIconsPerArea 3, p 2 and q 1, icons 1, 2 and 4 would be open.
    icon.open = (i <= OpenIconsPerArea && i <= p) || (i > OpenIconsPerArea && i - OpenIconsPerArea <= q);
    if (icon.open) {
      const int id = LevelItems[static_cast<size_t>(a - 1)][static_cast<size_t>(i - 1)];
      icon.pic = CreateProp(g, "Prop" + std::to_string(g.catalogue.Item(id).index));
    } else {
      icon.pic = CreateSolid(g, 1, "_Lock");
      if (g.profile.hd) icon.pic->x = icon.pic->y = HdIconLockShift * g.profile.hdmod;
    }
    icon.group->Insert(icon.pic);
  }

  select->SetFrame(LevelRemap[static_cast<size_t>(a - 1)]);
  name->SetFrame(a);
  animSpasm = 0;
  // The arrow handlers step by one without a range check, so hiding the arrow at either end is
  // what keeps a within 1 to NumAreas and the lookups above in bounds.
  rightButton->group->isVisible = a < NumAreas;
  leftButton->group->isVisible = a > 1;
}

void Select::Tick() { animSpasm = AnimSpasmTick(*select, 1, 1, WobbleAmplitude, WobbleRate, animSpasm); }

// Needs NewLevelSelect to have run, whereas the deposit and progress widgets may be absent. The mm
// group that HideLevelSelect hides is not turned back on here.
void ShowLevelSelect(Game& g) {
  auto* s = Screens(g).levelSelect.Get(g);
  s->group->isVisible = true;
  s->staticGroup->isVisible = true;
  Screens(g).SetOpen(ShownScreen::menu, true);
  if (auto* deposit = Screens(g).nextDeposit.Get(g)) deposit->group->isVisible = true;
  if (auto* progress = Screens(g).progress.Get(g)) progress->Update();
  s->animSpasm = 0;
  // Rebuilds the icons and the open state, so unlocks gained since the last showing appear.
  s->Update();
}

void HideLevelSelect(Game& g) {
  if (auto* s = Screens(g).levelSelect.Get(g)) {
    s->group->isVisible = false;
    s->staticGroup->isVisible = false;
    Screens(g).SetOpen(ShownScreen::menu, false);
  }
  // The area's background covers the rest of the menu; hidden as well, its buttons (the music
  // switch, the free gift) cannot be pressed through it while the area is played.
  if (auto* mm = Screens(g).mm.Get(g)) mm->group->isVisible = false;
  if (auto* deposit = Screens(g).nextDeposit.Get(g)) deposit->group->isVisible = false;
}

void LevelSelectClickLeft(Game& g) {
  auto* s = Screens(g).levelSelect.Get(g);
  s->Show(s->currLevel - 1);
}

void LevelSelectClickRight(Game& g) {
  auto* s = Screens(g).levelSelect.Get(g);
  s->Show(s->currLevel + 1);
}

// Does not test whether the area is open; Show does that by hiding the start button on a closed
// one.
void ClickStartLevelButton(Select& s) { LoadLevel(s.g, s.currLevel); }
