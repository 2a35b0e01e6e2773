#include "frame/MathUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/Group.h"

TEST(MathUtil, RandomIntCoversBothBoundsAndNothingElse) {
  Rng rng(7);
  struct Case {
    int a, b;
  } cases[] = {{1, 6}, {0, 9}, {43, 46}, {5, 5}};
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      const int v = RandomInt(rng, c.a, c.b);
      ASSERT_GE(v, c.a);
      ASSERT_LE(v, c.b);
      seen.insert(v);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.b - c.a + 1) << c.a << ".." << c.b;
  }
}

TEST(MathUtil, RandomStaysBelowItsUpperBound) {
  Rng rng(3);
  struct Case {
    double a, b;
  } cases[] = {
      {0.5, 1.5},
      // Doubles near 1e16 lie 2 apart, so a + r × 4 rounds onto b for a quarter of the draws.
      {1e16, 1e16 + 4},
      {5, 2},  // a range given top first runs down from a towards b, still never reaching b
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 20000; ++i) {
      const double v = Random(rng, c.a, c.b);
      ASSERT_GE(v, std::min(c.a, c.b)) << c.a << ".." << c.b;
      ASSERT_LE(v, std::max(c.a, c.b)) << c.a << ".." << c.b;
      ASSERT_NE(v, c.b) << c.a << ".." << c.b;
    }
  }
}

TEST(MathUtil, SignOfZeroIsOne) {
  EXPECT_EQ(Sign(0.0), 1);
  EXPECT_EQ(Sign(-0.0), 1);
  EXPECT_EQ(Sign(-0.001), -1);
  EXPECT_EQ(Sign(3), 1);
  EXPECT_EQ(Sign(std::nan("")), 0);
}

TEST(MathUtil, RotateTurnsAgainstTheDisplayRotation) {
  double x, y;
  Rotate(1, 0, 90, x, y);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, -1, 1e-12);
  Rotate(9, -6, 0, x, y);
  EXPECT_NEAR(x, 9, 1e-12);
  EXPECT_NEAR(y, -6, 1e-12);
}

TEST(MathUtil, TableHelpers) {
  int a = 1, b = 2, c = 3;
  std::vector<int*> list = {&a, &b, &a, &c};
  EXPECT_TRUE(RemoveFromTable(list, &a));
  EXPECT_EQ(list, (std::vector<int*>{&b, &a, &c}));  // only the first of the two went
  int absent = 9;
  EXPECT_FALSE(RemoveFromTable(list, &absent));
  EXPECT_EQ(list.size(), 3u);

  std::vector<char> abc = {'A', 'B', 'C'};
  EXPECT_EQ(PickAndRemoveFromTable(abc), 'C');
  EXPECT_EQ(abc, (std::vector<char>{'A', 'B'}));
}

TEST(MathUtil, RotatedRectangleOverlap) {
  struct Case {
    RotatedRect rect;
    Box box;
    bool touching;
  } cases[] = {
      // Turned by 90, the 10 × 5 half extents stand upright: a box above reaches it, one beside does not.
      {{0, 0, 90, 10, 5}, {0, 12, 3, 3}, true},
      {{0, 0, 90, 10, 5}, {12, 0, 3, 3}, false},
      // Edges that just touch count.
      {{0, 0, 0, 10, 5}, {13, 0, 3, 3}, true},
      {{0, 0, 0, 10, 5}, {13.001, 0, 3, 3}, false},
      {{0, 0, 0, 10, 5}, {0, 8, 3, 3}, true},
      {{100, 50, 0, 10, 5}, {100, 50, 1, 1}, true},
      {{100, 50, 45, 10, 1}, {107, 57, 1, 1}, true},
      {{100, 50, 45, 10, 1}, {107, 43, 1, 1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsAABBTouchingRectangle(c.rect, c.box), c.touching)
        << "rect rot " << c.rect.rotation << " box " << c.box.x << "," << c.box.y;
  }
}

TEST(MathUtil, AnimSpasmTickEndsExactlyOnTheBaseScale) {
  Group obj;
  double phase = 0;
  bool wobbled = false;
  for (int call = 1; call <= 15; ++call) {
    phase = AnimSpasmTick(obj, 1, 1, 0.03, 20, phase);
    if (call < 10) {
      if (obj.xScale != 1) wobbled = true;
    } else {
      EXPECT_EQ(obj.xScale, 1.0) << "call " << call;
      EXPECT_EQ(obj.yScale, 1.0) << "call " << call;
    }
  }
  EXPECT_TRUE(wobbled);
  // Base scales other than 1 are kept too.
  phase = AnimSpasmTick(obj, 2, 0.5, 0.03, 20, 100);
  EXPECT_EQ(obj.xScale, 2.0);
  EXPECT_EQ(obj.yScale, 0.5);
}
