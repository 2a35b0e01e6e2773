// The free gift's coins through the program and its state dump: its amount shows while they fan out
// under the button and fly to the counter, which counts them in as they arrive while the save
// record holds the gift at once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/JsonValue.h"
#include "screens/GiftReward.h"
#include "tests/support/TestGame.h"
#include "tests/support/ZibbRun.h"

namespace {
TEST(FlyingCoins, TheGiftsCoinsFlyToTheCounterWhichCountsThemIn) {
  TempDir dir;
  // A new game's first gift is due 6 s after start-up: the splash is touched at frame 10 and the
  // gift button (at 340, 38 on the default device) at frame 240.
  const std::string script = (dir.path / "gift.txt").string();
  std::ofstream(script) << "10 began 568 320\n11 ended 568 320\n240 began 340 38\n241 ended 340 38\n";
  auto after = [&](int frames) {
    const std::string dump = (dir.path / ("d" + std::to_string(frames) + ".json")).string();
    const Outcome r = Zibb("--headless --seed 1 --wall-clock 1700000000 --replay " + script + " --frames " +
                               std::to_string(frames) + " --dump-state " + dump,
                           dir, "saves" + std::to_string(frames));
    EXPECT_EQ(r.code, 0) << r.err;
    return Dump(dump);
  };
  const JsonValue before = after(239);
  EXPECT_EQ(before["flyingCoins"].AsNumber(), 0);
  EXPECT_TRUE(before["deposit"]["giftShown"].IsNull());
  const double start = before["saveData"]["coins"].AsNumber();
  EXPECT_EQ(before["coinCounter"].AsNumber(), start);

  const JsonValue flying = after(245);
  EXPECT_EQ(flying["flyingCoins"].AsNumber(), 10);
  const double paid = flying["saveData"]["coins"].AsNumber();
  EXPECT_GE(paid - start, 2000);
  EXPECT_EQ(flying["coinCounter"].AsNumber(), start);  // none has arrived yet
  EXPECT_EQ(flying["deposit"]["giftShown"].AsNumber(), paid - start);

  const JsonValue arriving = after(280);
  EXPECT_GT(arriving["flyingCoins"].AsNumber(), 0);
  EXPECT_LT(arriving["flyingCoins"].AsNumber(), 10);
  EXPECT_GT(arriving["coinCounter"].AsNumber(), start);
  EXPECT_LT(arriving["coinCounter"].AsNumber(), paid);

  EXPECT_EQ(arriving["deposit"]["giftShown"].AsNumber(), paid - start);

  const JsonValue landed = after(330);
  EXPECT_EQ(landed["flyingCoins"].AsNumber(), 0);
  EXPECT_EQ(landed["coinCounter"].AsNumber(), paid);
  EXPECT_EQ(landed["saveData"]["coins"].AsNumber(), paid);
  EXPECT_TRUE(landed["deposit"]["giftShown"].IsNull());  // the reward has faded
}
TEST(GiftReward, WritesTheAmountWithAPlusAndCommasBetweenThousands) {
  struct Case {
    int64_t amount;
    const char* text;
  };
  for (const Case& c : {Case{2431, "+2,431"}, Case{2000, "+2,000"}, Case{999, "+999"}, Case{0, "+0"},
                        Case{1234567, "+1,234,567"}, Case{100000, "+100,000"}}) {
    EXPECT_EQ(GiftAmountText(c.amount), c.text);
  }
}
}  // namespace
