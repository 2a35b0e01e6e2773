#include "screens/Splash.h"

#include <algorithm>

#include "assets/AssetsState.h"
#include "assets/PictureCache.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/ExitCode.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "screens/MainMenu.h"
#include "screens/MenuTraffic.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/Tutorial.h"
#include "traffic/AreaLoader.h"
#include "widgets/Picture.h"

namespace {
bool OnRetina(const Game& g) { return g.profile.checks.Check_iPadRetina; }

void AddHand(Game& g, Splash& s, const char* set, double edge, double direction) {
  Sprite* hand = CreateSprite(g, *s.handsSheet, set);
  s.group->Insert(hand);
  const double w = hand->Width();
  Splash::Hand h;
  h.sprite = hand;
  h.x0 = edge - direction * HandSlideShare * w;
  h.x1 = edge + direction * HandSlideShare * w;
  hand->x = h.x0;
  hand->y = g.profile.screen.y0 + HandY * g.profile.hdmod;
  s.hands.push_back(h);
}
}  // namespace

SplashFiles SplashFilesFor(const DeviceProfile& p) {
  const std::string& capped = p.hdStrForCappedTextures;
  return {"bg" + capped + ".png", "splash" + capped + ".png", "zibb" + capped + ".png", "hands" + p.hdStr};
}

Splash::Splash(Game& game) : g(game) {}
Splash::~Splash() = default;

void LoadSplash(Game& g) {
  Splash* s = NewActor<Splash>(g, g);
  Screens(g).splash = s;
  Screens(g).Open(ShownScreen::splash);
  const DeviceProfile& p = g.profile;
  const ScreenRect& screen = p.screen;
  const SplashFiles files = SplashFilesFor(p);
  s->group = g.display.NewGroup();

  if (DisplayObject* bg = NewBackground(g, files.background, s->group)) {
    if (OnRetina(g)) {
      // The half-resolution picture is drawn twice as large both ways; its width then covers the
      // screen by itself, so it is widened by the same tenth as elsewhere and not stretched.
      bg->xScale = RetinaPictureScale * (std::max(1.0, screen.width / (RetinaPictureScale * bg->Width())) +
                                         BackgroundExtraScale);
      bg->yScale *= RetinaPictureScale;
    }
    NewMenuTraffic(g, s->group, *bg);
  }
  if (Image* title = NewPicture(g, files.title, s->group)) {
    title->x = screen.centerx;
    title->y = screen.centery;
    if (OnRetina(g)) title->xScale = title->yScale = RetinaPictureScale;
  }
  Sprite* caption = CreateText(g, SplashCaptionFrame);
  s->group->Insert(caption);
  // Centred on half the content width by what it shows.
  PlaceCentre(*caption, p.W / 2, 0);
  caption->y = p.H - SplashCaptionRise * p.hdmod;
  s->group->touchListener = [&g](const TouchEvent&) {
    TouchSplash(g);
    return false;
  };

  std::string error;
  s->handsSheet = SpriteSheet::Open(g.dataDir, files.handsSheet, error);
  if (!s->handsSheet) throw DataError(error);
  AddHand(g, *s, "Hand1", screen.x0, 1);
  AddHand(g, *s, "Hand2", screen.x1, -1);

  if (Image* zibb = NewPicture(g, files.zibb, s->group)) {
    // Standing in the bottom-right corner: the picture's own corner is its point.
    zibb->xReference = zibb->Width();
    zibb->yReference = zibb->Height();
    zibb->x = screen.x1 - SplashZibbInset * p.hdmod;
    zibb->y = screen.y1 - SplashZibbInset * p.hdmod;
    if (OnRetina(g)) zibb->xScale = zibb->yScale = RetinaPictureScale;
    s->zibbPic = zibb;
  }
  g.layerBG->Insert(s->group);
}

void Splash::Tick() {
  const double u = std::min(g.gtime / HandSlideSeconds, 1.0);
  for (Hand& h : hands) h.sprite->x = Lerp(h.x0, h.x1, u);
}

void Splash::Kill() {
  hands.clear();
  zibbPic = nullptr;
  // The traffic on the road goes with the pictures.
  if (group) StopMenuTraffic(g, group);
  if (group) {
    group->RemoveSelf();
    Screens(g).Close(ShownScreen::splash);
  }
  group = nullptr;
}

void TouchSplash(Game& g) {
  Splash* s = Screens(g).splash.Get(g);
  // Once the splash has gone (or was never made) and play has started, a touch starts nothing.
  if ((!s || s->killed) && g.solidsInitialized) return;
  PlayTrack1(g);
  PlayTrack2(g);
  PlaySound(g, Assets(g).sound.snd_startup);
  if (s) {
    // The pictures go at once, not at the next frame: the menu opens in their place now.
    s->Kill();
    KillActor(g, s);
  }
  InitSolids(g);
  LoadMainMenu(g);
  NewTutorial(g);
  // The splash shows once a run: its pictures go now, but for those the menu shows too.
  ForgetUnshownPictures(g);
}

void StartAreaShortcut(Game& g, int area) {
  TouchSplash(g);
  LoadLevel(g, area);
}
