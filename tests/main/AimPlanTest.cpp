// Where the skilled player puts a round's objects, from the cars it has watched.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame/Constants.h"
#include "main/AimPlan.h"

namespace {
constexpr double Len = 72;    // a car's length on an iphone5 screen
constexpr double Ahead = 30;  // frames to the landing
const Rect Field{50, 60, 1036, 400};
/// Two lanes 42 apart, as in the first area: one to the right at y 264, one to the left at 222.
std::vector<AimPlan::Car> TwoLanes() {
  return {{100, 264, 11, 0}, {400, 264, 11, 0}, {700, 264, 11, 0}, {900, 222, -11, 0}};
}
}  // namespace

TEST(AimPlan, ABoardOfNailsLiesAheadOfTheTrafficWithinReachOfBothLanes) {
  const std::vector<AimPlan::Aim> aims = AimPlan::Plan(TwoLanes(), {prop_nails}, Field, Ahead, Len);
  ASSERT_EQ(aims.size(), 1u);
  ASSERT_TRUE(aims[0].found);
  EXPECT_FALSE(aims[0].onCar);
  // Both lanes pass within its reach, so it lies between them...
  const double reach = AimPlan::Reach(prop_nails) * Len;
  EXPECT_LT(std::fabs(aims[0].y - 264), reach);
  EXPECT_LT(std::fabs(aims[0].y - 222), reach);
  // ...and no car of the busier lane, the right-hand one, has passed it by the landing.
  for (const AimPlan::Car& c : TwoLanes()) {
    if (c.vx < 0) continue;
    EXPECT_GT(aims[0].x - (c.x + c.vx * Ahead), -reach) << c.x;
  }
}

TEST(AimPlan, AnObjectThatMustHitGoesWhereItsCarWillBeAtTheLanding) {
  // One car alone, 11 units a frame to the right: 330 further on by the landing.
  const std::vector<AimPlan::Aim> aims = AimPlan::Plan({{300, 264, 11, 0}}, {prop_rock}, Field, Ahead, Len);
  ASSERT_TRUE(aims[0].found);
  EXPECT_TRUE(aims[0].onCar);
  EXPECT_NEAR(aims[0].x, 300 + 11 * Ahead, Len * 0.3);
  EXPECT_DOUBLE_EQ(aims[0].y, 264);
}

TEST(AimPlan, BlowsStackOnTheMostFollowedCarUntilTheyWreckIt) {
  // Three cars in a row to the right, and one alone to the left: the hindmost car of the row has
  // nobody behind it; the front one has two.
  const std::vector<AimPlan::Car> cars = {{450, 264, 11, 0}, {300, 264, 11, 0}, {150, 264, 11, 0}, {800, 222, -11, 0}};
  // Three blows of a third each wreck one car; the fourth goes to the next.
  const std::vector<AimPlan::Aim> aims =
      AimPlan::Plan(cars, {prop_egg, prop_sodaCan, prop_balloon, prop_rock}, Field, Ahead, Len);
  ASSERT_EQ(aims.size(), 4u);
  for (const AimPlan::Aim& a : aims) ASSERT_TRUE(a.found);
  const double front = 450 + 11 * Ahead;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(aims[i].x, front, Len * 0.5) << i;
    EXPECT_DOUBLE_EQ(aims[i].y, 264) << i;
  }
  EXPECT_GT(std::fabs(aims[3].x - front), Len) << "a fourth blow on a wreck is lost";
}

TEST(AimPlan, WithoutACarInTheFieldAtTheLandingAnObjectThatMustHitWaits) {
  // The only car will have left the field by the landing.
  const std::vector<AimPlan::Aim> aims = AimPlan::Plan({{1050, 264, 11, 0}}, {prop_rock, prop_nails}, Field, Ahead, Len);
  EXPECT_FALSE(aims[0].found);
  EXPECT_TRUE(aims[1].found) << "a board of nails needs no car under it";
}

TEST(AimPlan, TheSameSightingsInAnotherOrderGiveTheSamePlan) {
  std::vector<AimPlan::Car> cars = TwoLanes();
  const std::vector<int> kinds = {prop_nails, prop_rock, prop_anvil};
  const std::vector<AimPlan::Aim> a = AimPlan::Plan(cars, kinds, Field, Ahead, Len);
  std::swap(cars[0], cars[3]);
  const std::vector<AimPlan::Aim> b = AimPlan::Plan(cars, kinds, Field, Ahead, Len);
  for (size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_DOUBLE_EQ(a[i].x, b[i].x) << i;
    EXPECT_DOUBLE_EQ(a[i].y, b[i].y) << i;
  }
}
