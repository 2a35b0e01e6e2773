#pragma once
// A game started past its splash, with the screens, the economy and the objects installed, and
// touches delivered the way the main loop delivers them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Sound.h"
#include "objects/ObjectsState.h"
#include "objects/Prop.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/JsonValue.h"
#include "platform/RecordingMixer.h"
#include "platform/Sprite.h"
#include "platform/TouchDelivery.h"
#include "progression/ProgressionState.h"
#include "screens/InstallScreens.h"
#include "screens/ScreensDump.h"
#include "screens/ScreensState.h"
#include "screens/Shop.h"
#include "screens/Splash.h"
#include "tests/support/TestGame.h"
#include "traffic/AreaLoader.h"

struct ScreensGame {
  RecordingMixer* mixer = nullptr;
  TestGame t;
  Game& g;


  explicit ScreensGame(const DeviceInfo& device = TestDevice())
      : t(device, 3, Recorder(mixer), GameAssembly{.art = true, .sounds = true, .screens = true}),
        g(t.g()) {}

  /// The splash, and its first touch: the menu is up.
  void PastSplash() {
    LoadSplash(g);
    Tap(g.profile.W / 2, g.profile.H / 2);
  }

  /// Delivers one touch of a finger as the main loop delivers it: to the objects under it, else
  /// to the global listener.
  void Deliver(TouchPhase phase, double x, double y, int finger = 0) {
    g.touches.Deliver(phase, x, y, finger, [this](const TouchEvent& ev) { TouchSomethingElse(g, ev); });
  }
  void Tap(double x, double y) {
    Deliver(TouchPhase::Began, x, y);
    Deliver(TouchPhase::Ended, x, y);
  }

  /// The state dump's screens part.
  JsonValue Dump() const {
    JsonValue s = JsonValue::Object();
    DumpScreens(g, s);
    return s;
  }
  std::string ScreenName() const { return Dump()["show"]["name"].AsString(); }
  /// Whether a button of this set is on show.
  bool Shows(const std::string& set) const {
    const JsonValue d = Dump();
    for (const JsonValue& b : d["buttons"].Elements()) {
      if (b["set"].AsString() == set) return true;
    }
    return false;
  }
  /// Where the dump says the button of this set is; fails when none shows.
  void Locate(const std::string& set, double& x, double& y) const {
    const JsonValue d = Dump();
    for (const JsonValue& b : d["buttons"].Elements()) {
      if (b["set"].AsString() == set) {
        x = b["x"].AsNumber();
        y = b["y"].AsNumber();
        return;
      }
    }
    ADD_FAILURE() << "no button " << set << " on show in " << d.Dump();
  }
  /// Taps the button of this set where the dump says it is; fails when none shows.
  void Press(const std::string& set) {
    double x = -1, y = -1;
    Locate(set, x, y);
    if (x >= 0) Tap(x, y);
  }

  Shop* OpenShop() const { return Screens(g).shop.Get(g); }
  /// Taps shop tile n (1 to 6).
  void ChooseTile(int n) {
    const JsonValue tile = Dump()["show"]["shop"]["tiles"][static_cast<size_t>(n - 1)];
    Tap(tile["x"].AsNumber(), tile["y"].AsNumber());
  }
  /// Buys tile n of the open shop until every box is ticked: the objects are in the tray.
  void BuyAll(int n = 1) {
    while (OpenShop() && !OpenShop()->done) {
      ChooseTile(n);
      t.RunFrames(1);
      Press("_BuyButton");
    }
  }
  /// Drags every object of the tray well off its box (their boxes then fade out).
  void DragAllOut() {
    const std::vector<Prop*> waiting = Objects(g).props;
    for (const Prop* p : waiting) {
      const double x = p->icon->x, y = p->icon->y;
      const double up = 120 * g.profile.hdmod;
      Deliver(TouchPhase::Began, x, y);
      Deliver(TouchPhase::Moved, x, y - up);
      Deliver(TouchPhase::Ended, x, y - up);
    }
  }
  /// Into an area straight from the menu, as its start button does, with no story due.
  void StartArea(int area, int charlevel = 20) {
    Progression(g).saveData.charlevel = charlevel;
    Progression(g).saveData.currDialog = 14;
    LoadLevel(g, area);
  }

  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const RecordedPlay& p : mixer->Plays()) out.push_back(p.file);
    return out;
  }
};
