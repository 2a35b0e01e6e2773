#include "screens/PauseNotice.h"

#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Texture.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "widgets/UICharText.h"

namespace {
constexpr const char* PauseTitle = "PAUSED";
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

  // Each line drawn at its scale with the middle of its glyphs on the screen's middle.
  auto centre = [&](UICharText& text, const char* line, double scale, double middleY) {
    n->group->Insert(text.group);
    text.SetText(line);
    Group& t = *text.group;
    const Rect box = t.ContentBounds();
    t.xScale = t.yScale = scale;
    t.x = s.centerx - (box.x + box.w / 2) * scale;
    t.y = middleY - (box.y + box.h / 2) * scale;
  };
  n->title = NewUICharText(g, 0, 0, "_TahomaBold14", PauseTextSpacing);
  n->title->SetBack("_TahomaBold14Outline");
  centre(*n->title, PauseTitle, PauseTitleScale, s.centery - PauseTitleRise * hdmod);
  n->hint = NewUICharText(g, 0, 0, "_TahomaBold14", PauseTextSpacing);
  n->hint->SetBack("_TahomaBold14Outline");
  centre(*n->hint, PauseHint, 1, s.centery + PauseHintDrop * hdmod);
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
