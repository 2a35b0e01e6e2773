// The shop's layout on every device: what the chosen tile shows stays on the clipboard's paper and
// on the screen, and no two of its parts run into each other, for every object of every area.
#include <string>
#include <vector>

#include "main/CommandLine.h"
#include "progression/ProgressionState.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/ScreenBox.h"
#include "widgets/UICharText.h"

namespace {

const char* const Profiles[] = {"phone",       "iphone4",     "iphone5",    "ipad",
                                "ipad-retina", "kindle-fire", "galaxy-tab", "nook-color"};

DeviceInfo DeviceOf(const std::string& name) {
  const DeviceModel* m = FindDeviceModel(name);
  return TestDevice(m->model, m->screenW, m->screenH);
}

/// A part of the clipboard picture, a 260 × 296 board, on the screen.
Rect OnClipboard(const DisplayObject& clipboard, double x, double y, double w, double h) {
  const Rect c = ScreenBox(clipboard);
  const double sx = c.w / 260, sy = c.h / 296;
  return Rect{c.x + x * sx, c.y + y * sy, w * sx, h * sy};
}
/// The paper, and the turned-up corner at its lower right.
Rect PaperOf(const DisplayObject& clipboard) { return OnClipboard(clipboard, 15, 27, 228, 254); }
Rect CornerOf(const DisplayObject& clipboard) { return OnClipboard(clipboard, 227, 265, 16, 16); }

/// The least gap, in base units, at which a blue name and a red price read as two words.
constexpr double ReadableGap = 6;

struct Part {
  std::string name;
  Rect box;
};

void ExpectApart(const std::vector<Part>& parts) {
  for (size_t i = 0; i < parts.size(); ++i) {
    for (size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(Overlap(parts[i].box, parts[j].box)) << parts[i].name << " and " << parts[j].name;
    }
  }
}

TEST(ShopLayout, EveryObjectsTextsStayOnThePaperApartFromEachOtherOnEveryScreen) {
  for (const char* profile : Profiles) {
    for (int area = 1; area <= 5; ++area) {
      ScreensGame s(DeviceOf(profile));
      Game& g = s.g;
      s.PastSplash();
      s.StartArea(area);
      Progression(g).saveData.coins = 0;  // every price too dear: the shortfall shows, in red
      Shop* shop = s.OpenShop();
      ASSERT_NE(shop, nullptr);
      s.t.RunFrames(1);
      const Rect paper = PaperOf(*shop->clipboard);
      const Rect screen{g.profile.screen.x0, g.profile.screen.y0, g.profile.screen.width, g.profile.screen.height};
      const double unit = g.profile.hdmod;
      for (int tile = 1; tile <= 6; ++tile) {
        SCOPED_TRACE(std::string(profile) + ", area " + std::to_string(area) + ", tile " + std::to_string(tile));
        s.ChooseTile(tile);
        s.t.RunFrames(1);
        std::vector<Part> parts = {{"title", ScreenBox(*shop->title)},
                                   {"turned-up corner", CornerOf(*shop->clipboard)},
                                   {"name", ScreenBox(*shop->name->group)},
                                   {"description", ScreenBox(*shop->desc->group)}};
        for (size_t i = 0; i < shop->checks.size(); ++i) {
          parts.push_back({"check box " + std::to_string(i + 1), ScreenBox(*shop->checks[i])});
        }
        if (shop->dollar->IsShown()) {
          // The price reads apart from the name only with a gap of a few units between them.
          Rect price = ScreenBox(*shop->cost->group);
          const Rect name = ScreenBox(*shop->name->group);
          EXPECT_GE(price.x - (name.x + name.w), ReadableGap * unit) << *shop->name->text << " " << *shop->cost->text;
          parts.push_back({"price", price});
          parts.push_back({"token sign", ScreenBox(*shop->dollar)});
          ASSERT_TRUE(shop->cannotAfford->group->IsShown());
          parts.push_back({"shortfall", ScreenBox(*shop->cannotAfford->group)});
        }
        for (const Part& p : parts) {
          if (p.name == "title" || p.name == "turned-up corner") continue;  // the ribbon wraps round the paper's edge
          EXPECT_TRUE(Inside(p.box, paper)) << p.name << " leaves the paper";
          EXPECT_TRUE(Inside(p.box, screen)) << p.name << " leaves the screen";
        }
        ExpectApart(parts);
        for (const ShopItemTile* t : shop->items) {
          for (const Part& p : parts) {
            if (p.name == "title") continue;
            EXPECT_FALSE(Overlap(ScreenBox(*t->group), p.box)) << "a tile and " << p.name;
          }
        }
      }
    }
  }
}

}  // namespace
