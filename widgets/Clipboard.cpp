/*
 * Centres a group on the visible screen with the clipboard picture in it, and places the OK button
 * from one pair of offsets measured from that group's origin.
 */
#include "widgets/Clipboard.h"

#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "widgets/Picture.h"
#include "widgets/WidgetsTuning.h"

Group* NewClipboardGroup(Game& g, DisplayObject*& clipboard) {
  Group* group = g.display.NewGroup(g.layerUI);
  group->x = g.profile.screen.centerx;
  group->y = g.profile.screen.centery;
  clipboard = NewPicture(g, "clipboard" + g.profile.hdStr + ".png", group);
  return group;
}

Button* NewClipboardOk(Game& g, Group& screen, OkPlace place, ButtonEvent event, Actor* eventData) {
  Button* ok = NewButton(g, "_OkayButton", std::move(event), eventData);
  const double hdmod = g.profile.hdmod;
  double x = ClipboardOkRight * hdmod, y = ClipboardOkBottom * hdmod;
  if (place == OkPlace::InPanel) {
    screen.Insert(ok->group);
  } else {
    // Outside the panel the position is the display's, so the screen's own is added once; moving
    // the screen later leaves the button behind.
    x += screen.x;
    y += screen.y;
  }
  PlaceBottomRight(*ok->group, x, y);
  return ok;
}
