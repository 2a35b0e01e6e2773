#include "screens/Tutorial.h"

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "screens/ScreensTuning.h"
#include "screens/ScreensState.h"

Tutorial* NewTutorial(Game& g) {
  Tutorial* t = NewActor<Tutorial>(g, g);
  t->group = g.display.NewGroup(g.layerUI);
  t->drag = CreateText(g, DragHintFrame);
  t->group->Insert(t->drag);
  // The caption's registration point is its left edge: half its width to the left centres it.
  t->drag->x = g.profile.W / 2 - t->drag->Width() / 2;
  t->drag->y = DragHintY * g.profile.hdmod;
  t->drag->isVisible = false;
  Screens(g).tutorial = t;
  return t;
}

void Tutorial::Tick() { drag->isVisible = shouldShow && nextShowDrag < g.gtime; }
