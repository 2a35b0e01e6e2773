// Every button on every screen answers a fingertip on the phones: on the smallest page a real
// phone gives (568 × 320 CSS px, played as iphone5) and on the 480 × 320 profile, each button's
// hit area is at least 44 × 44 CSS px, holds its picture, and overlaps no other button's.
#include <map>
#include <string>

#include "objects/Prop.h"
#include "main/CommandLine.h"
#include "progression/ProgressionState.h"
#include "screens/Select.h"
#include "tests/screens/ScreensFixture.h"

namespace {

struct Profile {
  const char* name;
  double cssPerUnit;  ///< CSS px per content unit on the smallest page of the profile
};

/// The buttons on show, each with its hit area, checked as the dump gives them.
void ExpectFingerSized(const ScreensGame& s, const Profile& p, const std::string& screen,
                       std::map<std::string, double>& least) {
  const JsonValue buttons = s.Dump()["buttons"];
  for (size_t i = 0; i < buttons.Size(); ++i) {
    const JsonValue& b = buttons[i];
    const std::string set = b["set"].AsString();
    const double x = b["hit"][0].AsNumber(), y = b["hit"][1].AsNumber(), w = b["hit"][2].AsNumber(),
                 h = b["hit"][3].AsNumber();
    SCOPED_TRACE(screen + ", " + set);
    EXPECT_GE(w * p.cssPerUnit, 44);
    EXPECT_GE(h * p.cssPerUnit, 44);
    EXPECT_TRUE(b["x"].AsNumber() >= x && b["x"].AsNumber() <= x + w && b["y"].AsNumber() >= y &&
                b["y"].AsNumber() <= y + h);
    const double side = std::min(w, h) * p.cssPerUnit;
    if (!least.count(set) || side < least[set]) least[set] = side;
    for (size_t j = i + 1; j < buttons.Size(); ++j) {
      const JsonValue& o = buttons[j];
      if (o["set"].AsString() == set && o["x"].AsNumber() == b["x"].AsNumber()) continue;  // two of a kind, one over the other
      const double ox = o["hit"][0].AsNumber(), oy = o["hit"][1].AsNumber();
      const bool apart = ox >= x + w || ox + o["hit"][2].AsNumber() <= x || oy >= y + h || oy + o["hit"][3].AsNumber() <= y;
      EXPECT_TRUE(apart) << "runs into " << o["set"].AsString();
    }
  }
}

}  // namespace

TEST(ButtonHitArea, EveryButtonAnswersAFingertipOnThePhones) {
  for (const Profile p : {Profile{"iphone5", 0.5}, Profile{"phone", 1}}) {
    SCOPED_TRACE(p.name);
    const DeviceModel* m = FindDeviceModel(p.name);
    ScreensGame s(TestDevice(m->model, m->screenW, m->screenH));
    Game& g = s.g;
    std::map<std::string, double> least;
    s.PastSplash();
    Progression(g).saveData.charlevel = 20;
    Progression(g).saveData.nextDeposit = g.clock.Now() - 1;  // the gift's button is up
    Screens(g).levelSelect.Get(g)->Show(3);      // both arrows
    s.t.RunFrames(31);
    ExpectFingerSized(s, p, "menu", least);

    s.StartArea(1);
    s.t.RunFrames(40);
    ASSERT_EQ(s.ScreenName(), "shop");
    s.ChooseTile(1);
    s.t.RunFrames(2);
    ExpectFingerSized(s, p, "shop", least);
    s.BuyAll();
    s.DragAllOut();
    for (int i = 0; i < 60 && !s.Shows("_DropButton"); ++i) s.t.RunFrames(1);
    s.Press("_DropButton");
    for (int i = 0; i < 900 && !s.Shows("_OkayButton"); ++i) s.t.RunFrames(1);
    ASSERT_TRUE(s.Shows("_OkayButton"));
    ExpectFingerSized(s, p, "results", least);
    for (const char* set : {"_AudioButton", "_LeftButton", "_RightButton", "StartLevel", "_GetFreeButton", "GoBack",
                            "_BuyButton", "_OkayButton"}) {
      EXPECT_TRUE(least.count(set)) << "never saw " << set;
    }
  }
}
