/*
 * Builds the main menu once and brings the same one back after each round. LoadMainMenu is the way
 * in: the handle in the screens' state decides between building and returning, and returning
 * clears the level before the menu shows again. The two audio buttons share one corner, and a
 * click changes only the second one's visibility along with the music.
 */
#include "screens/MainMenu.h"

#include <algorithm>

#include "assets/Sound.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "screens/Bridge.h"
#include "screens/GoBackToLevelSelect.h"
#include "screens/MenuTraffic.h"
#include "screens/NextDeposit.h"
#include "screens/Progress.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/Select.h"
#include "screens/Tutorial.h"
#include "traffic/TrafficState.h"
#include "widgets/Button.h"
#include "widgets/Picture.h"

DisplayObject* NewBackground(Game& g, const std::string& file, Group* parent) {
  Image* img = NewPicture(g, file, parent);
  if (!img) return nullptr;
  const ScreenRect& screen = g.profile.screen;
  img->xReference = img->Width() / 2;
  img->yReference = 0;
  img->x = screen.centerx;
  img->y = screen.y0;
  // Stretches across only, and never below the picture's own width: a screen 480 wide and a
  // picture 400 wide give 1.2, a picture 600 wide gives 1, each plus the extra.
  img->xScale = std::max(1.0, screen.width / img->Width()) + BackgroundExtraScale;
  return img;
}

namespace {
void BuildMainMenu(Game& g) {
  MainMenu* mm = NewActor<MainMenu>(g, g);
  // From here on LoadMainMenu takes the return path.
  Screens(g).mm = mm;
  mm->group = g.display.NewGroup(g.layerBG);
  mm->woodBG = NewBackground(g, "bg" + g.profile.hdStr + ".png", mm->group);
  if (mm->woodBG) NewMenuTraffic(g, mm->group, *mm->woodBG);
  NewLevelSelect(g);
  NewNextDeposit(g);
  auto* progress = Screens(g).progress.Get(g);
  if (progress && progress->nextUnlockPic) progress->nextUnlockPic->isVisible = true;
  ShowLevelSelect(g);
  if (progress) progress->Update();
  mm->music = NewButton(g, "_AudioButton", [&g](Actor*) { ClickAudio(g); });
  mm->music2 = NewButton(g, "_AudioButtonDisabled", [&g](Actor*) { ClickAudioOff(g); });
  for (Button* b : {mm->music, mm->music2}) {
    PlaceInTopRightCorner(g, *b);
    mm->group->Insert(b->group);
  }
  mm->music2->group->isVisible = false;
}

void ReturnToMainMenu(Game& g) {
  FlushLevel(g);
  // The round ends with the way back: a drop made in the shop's last frames bills nothing over
  // the menu (a flush alone leaves the scheduled results standing).
  g.showResults = false;
  // Goes by index and reads the size each time, so actors added by a handler are reached too.
  for (size_t i = 0; i < g.actors.size(); ++i) g.actors[i]->OnGoToMM();
  if (Traffic(g).bg) {
    Traffic(g).bg->RemoveSelf();
    // Cleared so that the next return does not remove the same background again.
    Traffic(g).bg = nullptr;
  }
  // Used without a null check, because LoadMainMenu comes here only when the menu exists.
  Screens(g).mm.Get(g)->group->isVisible = true;
  ShowLevelSelect(g);
  // The bridge and Zibb sink away behind the menu, not over it.
  if (auto* bridge = Screens(g).bridge.Get(g)) bridge->HideBehind(*Screens(g).mm.Get(g)->group);
}
}  // namespace

void LoadMainMenu(Game& g) {
  if (auto* tutorial = Screens(g).tutorial.Get(g)) tutorial->SetShouldShow(false);
  if (Screens(g).mm.Get(g)) {
    ReturnToMainMenu(g);
  } else {
    BuildMainMenu(g);
  }
}

void ClickAudio(Game& g) {
  // The first button stays visible beneath; showing or hiding the second is the whole switch.
  Screens(g).mm.Get(g)->music2->group->isVisible = true;
  ToggleMusic(g, false);
}

void ClickAudioOff(Game& g) {
  Screens(g).mm.Get(g)->music2->group->isVisible = false;
  ToggleMusic(g, true);
}
