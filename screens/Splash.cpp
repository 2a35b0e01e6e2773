#include "screens/Splash.h"

#include <algorithm>

#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/ExitCode.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "progression/Picture.h"
#include "screens/MainMenu.h"
#include "screens/MenuTraffic.h"
#include "screens/ScreensTuning.h"
#include "screens/Tutorial.h"

namespace {
bool OnRetina(const Game& g) { return g.profile.checks.Check_iPadRetina; }

void AddHand(Game& g, const char* set, double edge, double direction) {
  Sprite* hand = CreateSprite(g, *g.handsSheet, set);
  g.splashGroup->Insert(hand);
  const double w = hand->Width();
  Game::Hand h;
  h.sprite = hand;
  h.x0 = edge - direction * HandSlideShare * w;
  h.x1 = edge + direction * HandSlideShare * w;
  hand->x = h.x0;
  hand->y = g.profile.screen.y0 + HandY * g.profile.hdmod;
  g.splashHands.push_back(h);
}
}  // namespace

void LoadSplash(Game& g) {
  const DeviceProfile& p = g.profile;
  const ScreenRect& screen = p.screen;
  const std::string& capped = p.hdStrForCappedTextures;
  g.splashGroup = g.display.NewGroup();

  if (DisplayObject* bg = NewBackground(g, "bg" + capped + ".png", g.splashGroup)) {
    if (OnRetina(g)) {
      // The half-resolution picture is drawn twice as large both ways; its width then covers the
      // screen by itself, so it is widened by the same tenth as elsewhere and not stretched.
      bg->xScale = RetinaPictureScale * (std::max(1.0, screen.width / (RetinaPictureScale * bg->Width())) +
                                         BackgroundExtraScale);
      bg->yScale *= RetinaPictureScale;
    }
    NewMenuTraffic(g, g.splashGroup, *bg);
  }
  if (Image* title = NewPicture(g, "splash" + capped + ".png", g.splashGroup)) {
    title->x = screen.centerx;
    title->y = screen.centery;
    if (OnRetina(g)) title->xScale = title->yScale = RetinaPictureScale;
  }
  Sprite* caption = CreateText(g, SplashCaptionFrame);
  g.splashGroup->Insert(caption);
  // Centred on half the content width by what it shows.
  PlaceCentre(*caption, p.W / 2, 0);
  caption->y = p.H - SplashCaptionRise * p.hdmod;
  g.splashGroup->touch = [&g](const TouchEvent&) {
    TouchSplash(g);
    return false;
  };

  std::string error;
  g.handsSheet = SpriteSheet::Open(g.dataDir, "hands" + p.hdStr, error);
  if (!g.handsSheet) throw DataError(error);
  AddHand(g, "Hand1", screen.x0, 1);
  AddHand(g, "Hand2", screen.x1, -1);

  if (Image* zibb = NewPicture(g, "zibb" + capped + ".png", g.splashGroup)) {
    // Standing in the bottom-right corner: the picture's own corner is its point.
    zibb->xReference = zibb->Width();
    zibb->yReference = zibb->Height();
    zibb->x = screen.x1 - SplashZibbInset * p.hdmod;
    zibb->y = screen.y1 - SplashZibbInset * p.hdmod;
    if (OnRetina(g)) zibb->xScale = zibb->yScale = RetinaPictureScale;
    g.zibbPic = zibb;
  }
  g.layerBG->Insert(g.splashGroup);
}

void TouchSplash(Game& g) {
  if (!g.splashGroup && g.solidsInitialized) return;
  PlayTrack1(g);
  g.splashHands.clear();
  g.zibbPic = nullptr;
  PlayTrack2(g);
  PlaySound(g, g.sound.snd_startup);
  if (g.splashGroup) {
    StopMenuTraffic(g, g.splashGroup);
    g.splashGroup->RemoveSelf();
  }
  g.splashGroup = nullptr;
  InitSolids(g);
  LoadMainMenu(g);
  NewTutorial(g);
}
