// The screen on show: each screen opens and closes itself in the screens' state, several can be
// open at once, and the highest open one is what the dump names, whatever order they close in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/ScreensDump.h"
#include "screens/ScreensState.h"
#include "tests/support/TestGame.h"

namespace {

using S = ShownScreen;

// One call on the screens' state and the name expected right after it, so a wrong state is caught
// at the step that causes it, not at the end of the case.
struct Step {
  enum Kind { open, close, menuShown, menuHidden } kind;
  // Read only for open and close; the two menu kinds act on the menu whatever stands here.
  S screen;
  const char* shows;  ///< the dump's name after the step
};

struct Case {
  const char* what;
  int area;  ///< the area loaded under the screens, 0 for none
  std::vector<Step> steps;
};

// Each case replays its steps on a game of its own, so opens left over from one case cannot reach
// the next.
TEST(ScreenOnShow, HighestOpenScreenShowsWhateverOrderTheyCloseIn) {
  const std::vector<Case> cases = {
      {"nothing open before an area is loaded", 0, {{Step::close, S::shop, "none"}}},
      {"the round under everything once an area is loaded", 2, {{Step::close, S::dialog, "play"}}},
      {"splash, then the menu in its place",
       0,
       {{Step::open, S::splash, "splash"}, {Step::menuShown, S::menu, "splash"}, {Step::close, S::splash, "menu"}}},
      {"a story over the menu, then the shop over the round",
       1,
       {{Step::menuShown, S::menu, "menu"},
        {Step::open, S::dialog, "dialog"},
        {Step::menuHidden, S::menu, "dialog"},
        {Step::close, S::dialog, "play"},
        {Step::open, S::shop, "shop"},
        {Step::close, S::shop, "play"}}},
      {"a story over a shop still open shows, and the shop again after it",
       1,
       {{Step::open, S::shop, "shop"}, {Step::open, S::dialog, "dialog"}, {Step::close, S::dialog, "shop"}}},
      {"the results over a shop still shrinking away, closed out of order",
       1,
       {{Step::open, S::shop, "shop"},
        {Step::open, S::results, "results"},
        {Step::close, S::shop, "results"},
        {Step::close, S::results, "play"}}},
      {"the next round's shop opens before the last one is gone",
       1,
       {{Step::open, S::shop, "shop"},
        {Step::open, S::shop, "shop"},
        {Step::close, S::shop, "shop"},
        {Step::close, S::shop, "play"}}},
      {"a close of a screen not open leaves the next opening whole",
       0,
       {{Step::close, S::results, "none"},
        {Step::close, S::results, "none"},
        {Step::open, S::results, "results"}}},
      {"the area select hidden twice and shown once is shown",
       0,
       {{Step::menuHidden, S::menu, "none"}, {Step::menuHidden, S::menu, "none"}, {Step::menuShown, S::menu, "menu"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    Game& g = t.g();
    // Set directly, without loading the area: with nothing open, 1 gives "play" and 0 gives
    // "none".
    g.CurrentLevel = c.area;
    ScreensState& st = Screens(g);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      switch (step.kind) {
        // Opens of one screen add up: after two opens of the shop, the first close still shows
        // "shop" and the second gives "play". A close with nothing open must not count below zero,
        // or the single open after two stray closes of the results would not show.
        case Step::open: st.Open(step.screen); break;
        case Step::close: st.Close(step.screen); break;
        // The menu is set, not counted: hidden twice and shown once, it is on show.
        case Step::menuShown: st.SetOpen(S::menu, true); break;
        case Step::menuHidden: st.SetOpen(S::menu, false); break;
      }
      // Made a std::string so that the text is compared, not the pointers. A mismatch does not
      // stop the case, so later steps are checked too.
      EXPECT_EQ(std::string(ShownScreenName(st.OnShow(g))), step.shows) << "after step " << i + 1;
    }
  }
}

}  // namespace
