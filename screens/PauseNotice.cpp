#include "screens/PauseNotice.h"

#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "widgets/UICharText.h"

namespace {
constexpr const char* PauseHint = "tap or click to go on";
constexpr int ShadeSize = 8;  ///< texels of the shade's picture, stretched over the screen

/// The notice while it is up: made and not yet retired.
PauseNotice* Up(const ScreensState* kept, const Game& g) {
  PauseNotice* n = kept ? kept->pauseNotice.Get(g) : nullptr;
  return n && !n->killed ? n : nullptr;
}

PauseNotice* NewPauseNotice(Game& g) {
  PauseNotice* n = NewActor<PauseNotice>(g, g);
  Screens(g).pauseNotice = n;
  const ScreenRect& s = g.profile.screen;
  const double hdmod = g.profile.hdmod;
  n->group = g.display.NewGroup();  // on top of the stage: above every layer
  n->shadeTexture = Texture::Solid(ShadeSize, ShadeSize, 0x000000ff);
  n->shade = g.display.NewImage(*n->shadeTexture, n->group);
  n->shade->SetReferenceTopLeft();
  n->shade->x = s.x0;
  n->shade->y = s.y0;
  n->shade->xScale = s.width / ShadeSize;
  n->shade->yScale = s.height / ShadeSize;
  n->shade->alpha = PauseShadeAlpha;

  // "PAUSED" is lettered on a dark panel near the top, clear of a story dialog's bubble and its
  // text, which still show through the shade; the hint stands on the panel under it.
  n->panel = CreateText(g, 1, "_PausePanel");
  n->group->Insert(n->panel);
  n->panel->x = std::round(s.centerx);
  n->panel->y = std::round(s.y0 + PausePanelTop * hdmod + n->panel->Height() / 2);
  // Zibb waits at the panel's left end, leaning in, turned to its lettering.
  // (His head's own copy on the text sheet, which is loaded on every screen, as the panel is: the
  // story's sheet may not be, and the program can pause anywhere.)
  n->zibb = CreateText(g, 1, "_PauseZibb");
  n->group->Insert(n->zibb);
  n->zibb->xScale = -PauseZibbScale;
  n->zibb->yScale = PauseZibbScale;
  n->zibb->rotation = PauseZibbTurn;
  n->zibb->x = std::round(n->panel->x - n->panel->Width() / 2 + PauseZibbX * hdmod);
  n->zibb->y = std::round(n->panel->y + PauseZibbY * hdmod);
  n->hint = NewUICharText(g, 0, 0, "_TahomaBold14", PauseTextSpacing);
  n->hint->SetBack("_TahomaBold14Outline");
  n->group->Insert(n->hint->group);
  n->hint->SetText(PauseHint);
  Group& t = *n->hint->group;
  const Rect box = t.ContentBounds();
  t.x = std::round(s.centerx - (box.x + box.w / 2));
  t.y = std::round(n->panel->y + PauseHintDrop * hdmod - (box.y + box.h / 2));
  return n;
}
}  // namespace

PauseNotice::PauseNotice(Game& game) : g(game) {}
PauseNotice::~PauseNotice() = default;

void PauseNotice::Kill() {
  if (group) group->RemoveSelf();
  group = nullptr;
  shade = nullptr;
}

void ShowPauseNotice(Game& g, bool paused) {
  PauseNotice* n = Up(&Screens(g), g);
  if (paused && !n) NewPauseNotice(g);
  if (!paused && n) {
    n->group->isVisible = false;  // the next picture is drawn before the notice is finalized
    KillActor(g, n);
  }
}

const PauseNotice* ShownPauseNotice(const Game& g) { return Up(ScreensKept(g), g); }
