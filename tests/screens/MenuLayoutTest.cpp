// The main menu's layout on every device: every button and widget lies on the visible screen, the
// top row, the icons, the thumbnail, the arrows, the start button and the notice that progress is
// not being saved stay apart, and the LOCKED stamp hides the title of a closed area.
#include <algorithm>
#include <string>
#include <vector>

#include "main/CommandLine.h"
#include "progression/ProgressionState.h"
#include "screens/MainMenu.h"
#include "screens/NextDeposit.h"
#include "screens/Progress.h"
#include "screens/MenuTraffic.h"
#include "screens/SaveNotice.h"
#include "screens/ScreensState.h"
#include "screens/Select.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/ScreenBox.h"
#include "widgets/Button.h"
#include "widgets/CoinAmount.h"
#include "widgets/UICharText.h"

namespace {

struct Case {
  const char* profile;
  int area;
  bool giftDue;  ///< the gift button shows, else the longest countdown
};

struct Part {
  std::string name;
  Rect box;
};

TEST(MenuLayout, EveryWidgetIsOnTheScreenAndApartOnEveryDevice) {
  std::vector<Case> cases;
  for (const char* p : {"phone", "iphone4", "iphone5", "ipad", "ipad-retina", "kindle-fire", "galaxy-tab", "nook-color"}) {
    for (int area : {1, 5}) cases.push_back({p, area, area == 1});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.profile) + ", area " + std::to_string(c.area));
    const DeviceModel* m = FindDeviceModel(c.profile);
    ScreensGame s(TestDevice(m->model, m->screenW, m->screenH));
    Game& g = s.g;
    Progression(g).saveData.charlevel = 1;
    Progression(g).saveData.coins = 999999;  // as wide as the counter goes
    s.PastSplash();
    Progression(g).savesFailing = true;  // the notice that progress is not being saved is up too
    Progression(g).saveData.nextDeposit = c.giftDue ? g.clock.Now() - 1 : g.clock.Now() + 2 * 3600 - 1;
    auto* select = Screens(g).levelSelect.Get(g);
    select->Show(c.area);
    s.t.RunFrames(31);  // the countdown's text is rewritten once a second; the wobble is over

    const Rect screen{g.profile.screen.x0, g.profile.screen.y0, g.profile.screen.width, g.profile.screen.height};
    const auto* deposit = Screens(g).nextDeposit.Get(g);
    const auto* mm = Screens(g).mm.Get(g);
    std::vector<Part> top = {{"coin counter", ScreenBox(*Screens(g).coinAmount.Get(g)->group)},
                             {"music button", ScreenBox(*mm->music->group)}};
    if (c.giftDue) {
      ASSERT_TRUE(deposit->getFree && deposit->getFree->group->IsShown());
      top.push_back({"gift button", ScreenBox(*deposit->getFree->group)});
    } else {
      ASSERT_TRUE(deposit->nextText->group->IsShown());
      top.push_back({"countdown", ScreenBox(*deposit->nextText->group)});
    }
    const SaveNotice* notice = nullptr;
    for (const auto& a : g.actors) {
      if (const auto* n = dynamic_cast<const SaveNotice*>(a.get())) notice = n;
    }
    ASSERT_TRUE(notice && notice->Shown());
    std::vector<Part> middle;
    for (size_t i = 0; i < select->icons.size(); ++i) {
      middle.push_back({"icon " + std::to_string(i + 1), ScreenBox(*select->icons[i].group)});
    }
    middle.push_back({"thumbnail", ScreenBox(*select->select)});
    if (select->leftButton->group->IsShown()) middle.push_back({"left arrow", ScreenBox(*select->leftButton->group)});
    if (select->rightButton->group->IsShown()) {
      middle.push_back({"right arrow", ScreenBox(*select->rightButton->group)});
    }
    // The meter's frame (the bar slides behind a window, hidden where it overhangs); the picture
    // of the next unlock sits on the frame's edge.
    const auto* progress = Screens(g).progress.Get(g);
    std::vector<Part> bottom = {{"meter", ScreenBox(*progress->base)}};
    EXPECT_TRUE(Inside(ScreenBox(*progress->nextUnlockPic), screen)) << "the next unlock leaves the screen";
    if (select->startButton->group->IsShown()) bottom.push_back({"start button", ScreenBox(*select->startButton->group)});
    if (select->opensAt->IsShown()) bottom.push_back({"what opens the area", ScreenBox(*select->opensAt)});
    EXPECT_NE(select->startButton->group->IsShown(), select->opensAt->IsShown());
    // The save notice's badge, between the item icons and the right arrow; its line waits for
    // the next screen.
    EXPECT_FALSE(notice->LineShown());
    middle.push_back({"save notice", ScreenBox(*notice->badge)});
    EXPECT_FALSE(Overlap(ScreenBox(*notice->badge), ScreenBox(*progress->nextUnlockPic)))
        << "the save notice covers the next unlock";

    std::vector<Part> all = top;
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), bottom.begin(), bottom.end());
    for (const Part& p : all) EXPECT_TRUE(Inside(p.box, screen)) << p.name << " leaves the screen";
    for (size_t i = 0; i < all.size(); ++i) {
      for (size_t j = i + 1; j < all.size(); ++j) {
        EXPECT_FALSE(Overlap(all[i].box, all[j].box)) << all[i].name << " and " << all[j].name << ": x " << all[i].box.x
                                                       << "+" << all[i].box.w << " y " << all[i].box.y << "+"
                                                       << all[i].box.h << ", x " << all[j].box.x << "+" << all[j].box.w
                                                       << " y " << all[j].box.y << "+" << all[j].box.h;
      }
    }

    // A closed area keeps its title on the ribbon, the stamp across the thumbnail above it.
    const Rect title = ScreenBox(*select->name);
    EXPECT_TRUE(select->name->IsShown());
    if (select->locked->IsShown()) {
      const Rect stamp = ScreenBox(*select->locked);
      EXPECT_LT(stamp.y, title.y) << "the LOCKED stamp stands above the title";
      EXPECT_LT(stamp.y + stamp.h / 2, title.y) << "the LOCKED stamp covers the title";
    }
    for (const Part& p : bottom) EXPECT_FALSE(Overlap(title, p.box)) << "title and " << p.name;
    // The name and the stamp stand on their ribbon above the road: clear of every car that drives
    // along it, wherever it is in its loop.
    const Rect ribbon = ScreenBox(*select->ribbon);
    EXPECT_TRUE(Inside(title, ribbon) || Overlap(title, ribbon));
    const MenuTraffic* traffic = nullptr;
    for (const auto& a : g.actors) {
      if (const auto* t = dynamic_cast<const MenuTraffic*>(a.get()); t && !t->killed) traffic = t;
    }
    ASSERT_NE(traffic, nullptr);
    double laneTop = 1e9;
    for (const MenuTraffic::Runner& car : traffic->cars) laneTop = std::min(laneTop, ScreenBox(*car.sprite).y);
    for (const Rect& r : {ribbon, title, ScreenBox(*select->locked)}) EXPECT_LE(r.y + r.h, laneTop);
  }
}

}  // namespace
