/*
 * Runs a story dialog from its due check to the shop that follows it. OpenDueDialog picks the
 * script by the save record's `currDialog`, NewDialog builds the bubbles and calls Next for the
 * first line, and each tap calls Next again until the script runs out and Done hands over to the
 * shop. Boss and Zibb are looked up afresh at each use and skipped when absent.
 */
#include "screens/Dialog.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "progression/ProgressionState.h"
#include "progression/SaveFile.h"
#include "screens/Boss.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/Zibb.h"
#include "screens/Shop.h"
#include "widgets/UICharText.h"

Dialog::~Dialog() = default;

// `number` is not checked and indexes DialogText directly, so it must be 1 to 13; OpenDueDialog
// ensures this through DialogDue.
Dialog* NewDialog(Game& g, int number) {
  Dialog* d = NewActor<Dialog>(g, g, DialogText[static_cast<size_t>(number - 1)]);
  d->number = number;
  Screens(g).Open(ShownScreen::dialog);
  const double hdmod = g.profile.hdmod;
  const double x = std::floor(g.profile.W / 2 * BubbleXShare), y = g.profile.H / 2;
  d->group = g.display.NewGroup();
  for (Sprite** bubble : {&d->bubble1, &d->bubble2}) {
    *bubble = CreateNarrative(g, bubble == &d->bubble1 ? "SpeechBubble1" : "SpeechBubble2");
    d->group->Insert(*bubble);
    (*bubble)->x = x;
    (*bubble)->y = y;
    (*bubble)->isVisible = false;
    (*bubble)->touchListener = [d](const TouchEvent& ev) { return d->DialogClick(ev); };
  }
  d->tapToContinue = CreateNarrative(g, "TapToContinue");
  d->group->Insert(d->tapToContinue);
  d->tapToContinue->x = x;
  d->tapToContinue->y = y + TapToContinueDrop * hdmod;
  d->text = NewUICharText(g, x, y, "_TahomaBold14Dark", DialogSpacing);
  d->group->Insert(d->text->group);
  if (auto* boss = Screens(g).boss.Get(g)) boss->Show();
  // `currIndex` is still 0 here, so this moves it to 1 and shows the first line; bubbles, text and
  // boss must exist by now.
  d->Next();
  g.layerUI->Insert(d->group);
  return d;
}

bool OpenDueDialog(Game& g) {
  if (!DialogDue(g)) return false;
  NewDialog(g, Progression(g).saveData.currDialog);
  // NewDialog must read the number before it advances, and the save must come after. Opening
  // dialog 13 stores 14, which DialogDue refuses from then on.
  ++Progression(g).saveData.currDialog;
  SaveGame(g);
  return true;
}

// A `*` counts as a line break as well as a line feed: "a\nb*c" gives 3, and an empty string gives
// 1.
int Dialog::TextLines(const std::string& s) {
  return 1 + static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return c == '\n' || c == '*'; }));
}

void Dialog::Next() {
  PlaySound(g, Assets(g).sound.arrBip);
  animSpasm = 0;
  ++currIndex;
  // `currIndex` counts from 1, so the last line is still shown when it equals the size. Dialog 2
  // has three lines: the fourth call ends it.
  if (currIndex > static_cast<int>(dialog->size())) {
    Done();
    return;
  }
  const DialogLine& line = (*dialog)[static_cast<size_t>(currIndex - 1)];
  bubble2->isVisible = line.speaker == Boss_speaker;
  bubble1->isVisible = !bubble2->isVisible;
  text->y = bubble1->y - (DialogTextRaise + DialogTextRaisePerLine * TextLines(line.text)) * g.profile.hdmod;
  text->SetText(line.text, true);
  // The two pull the line's faces; the one who speaks bobs, the other stands back in the shade.
  const bool bossTalks = line.speaker == Boss_speaker;
  if (auto* boss = Screens(g).boss.Get(g)) boss->Act(line.bossFace, bossTalks);
  if (auto* zibb = Screens(g).zibb.Get(g)) zibb->Act(line.zibbFace, !bossTalks);
  if (auto* boss = Screens(g).boss.Get(g)) boss->zibbCloseUp->Act(line.zibbFace, !bossTalks);
}

void Dialog::StopActing() {
  if (auto* boss = Screens(g).boss.Get(g)) boss->StopActing();
  if (auto* zibb = Screens(g).zibb.Get(g)) zibb->StopActing();
  if (auto* boss = Screens(g).boss.Get(g)) boss->zibbCloseUp->StopActing();
}

// The dialog gives up its place as the shown screen and retires before the shop is made.
void Dialog::Done() {
  StopActing();
  if (auto* boss = Screens(g).boss.Get(g)) boss->Hide();
  Screens(g).Close(ShownScreen::dialog);
  KillActor(g, this);
  NewShop(g);
}

bool Dialog::DialogClick(const TouchEvent& ev) {
  // Taps after the last line has closed the dialog find it retired: nothing more happens.
  if (ev.phase == TouchPhase::Began && !killed) Next();
  return false;
}

void Dialog::Tick() {
  // Only the first bubble is animated and the second copies its scale, so whichever is visible
  // wobbles alike; Next restarts the wobble by zeroing `animSpasm`.
  animSpasm = AnimSpasmTick(*bubble1, 1, 1, WobbleAmplitude, WobbleRate, animSpasm);
  bubble2->xScale = bubble1->xScale;
  bubble2->yScale = bubble1->yScale;
}

// Repeats StopActing because a dialog may be retired without passing through Done; clearing
// `group` keeps a second call from removing it twice.
void Dialog::Kill() {
  StopActing();
  if (group) group->RemoveSelf();
  group = nullptr;
}
