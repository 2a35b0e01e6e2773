#include "main/AimPlan.h"

#include <algorithm>
#include <cmath>

#include "frame/Constants.h"
#include "frame/Kinds.h"

namespace {
/// Cars in one lane: their lane line lies within this share of a car's length.
constexpr double SameLane = 0.15;
/// Two lanes share an object between them when both lie within this share of its reach.
constexpr double ReachShare = 0.85;
/// Every lane still sends cars for a while after the landing: they count this much in a lane's
/// traffic beside the cars in view.
constexpr double CarsToCome = 1.5;
/// Spots tried along the road for an object that stays on it.
constexpr int SpotsAlong = 16;
/// A lane that already has an object counts this share for the next one.
constexpr double LaneTaken = 0.4;
/// A car to aim at stays inside the field this many frames either side of the landing, so a drop
/// a little late or early still lands on it.
constexpr double TimingSlack = 6;
/// Objects on one car stand this share of its length apart along its way.
constexpr double StackStep = 0.2;
/// A car counts as followed by the cars behind it in its lane within this many car lengths.
constexpr double FollowLengths = 12;

struct Lane {
  double y = 0;
  int dir = 0;  ///< +1 to the right, -1 to the left
  std::vector<double> xs;  ///< where its cars will be at the landing
};

int Dir(const AimPlan::Car& c) { return c.vx > 0 ? 1 : c.vx < 0 ? -1 : 0; }

std::vector<Lane> LanesOf(const std::vector<AimPlan::Car>& cars, double ahead, double carLength) {
  std::vector<Lane> lanes;
  for (const AimPlan::Car& c : cars) {
    const int dir = Dir(c);
    if (dir == 0) continue;
    Lane* lane = nullptr;
    for (Lane& l : lanes) {
      if (l.dir == dir && std::fabs(l.y - c.y) < SameLane * carLength) lane = &l;
    }
    if (!lane) {
      lanes.push_back(Lane{c.y, dir, {}});
      lane = &lanes.back();
    }
    lane->xs.push_back(c.x + c.vx * ahead);
  }
  // Top to bottom, so that the plan does not depend on which car was seen first.
  std::stable_sort(lanes.begin(), lanes.end(), [](const Lane& a, const Lane& b) { return a.y < b.y; });
  return lanes;
}

/// The cars of a lane that will not yet have passed x at the landing (or stand within reach).
int StillToPass(const Lane& lane, double x, double reach) {
  int n = 0;
  for (double cx : lane.xs) n += (x - cx) * lane.dir > -reach;
  return n;
}

AimPlan::Aim RoadSpot(const std::vector<Lane>& lanes, std::vector<double>& taken, const Rect& field, double reach) {
  // The lines to try: every lane, and the middle of two neighbouring lanes that both lie within
  // reach of it.
  std::vector<double> lines;
  for (size_t i = 0; i < lanes.size(); ++i) {
    lines.push_back(lanes[i].y);
    for (size_t j = i + 1; j < lanes.size(); ++j) {
      if (std::fabs(lanes[j].y - lanes[i].y) < 2 * reach * ReachShare) lines.push_back((lanes[i].y + lanes[j].y) / 2);
    }
  }
  AimPlan::Aim best;
  double bestScore = -1;
  for (double y : lines) {
    if (y < field.y || y > field.y + field.h) continue;
    for (int s = 0; s <= SpotsAlong; ++s) {
      const double x = field.x + field.w * s / SpotsAlong;
      double score = 0;
      for (size_t i = 0; i < lanes.size(); ++i) {
        if (std::fabs(lanes[i].y - y) >= reach * ReachShare) continue;
        score += (CarsToCome + StillToPass(lanes[i], x, reach)) * (taken[i] > 0 ? LaneTaken : 1);
      }
      if (score > bestScore) {
        bestScore = score;
        best = AimPlan::Aim{x, y, false, true};
      }
    }
  }
  if (best.found) {
    for (size_t i = 0; i < lanes.size(); ++i) {
      if (std::fabs(lanes[i].y - best.y) < reach * ReachShare) taken[i] += 1;
    }
  }
  return best;
}

/// How many cars of its lane follow a car that will be at x at the landing.
int Followers(const std::vector<Lane>& lanes, const AimPlan::Car& c, double x, double carLength) {
  for (const Lane& l : lanes) {
    if (l.dir != Dir(c) || std::fabs(l.y - c.y) >= SameLane * carLength) continue;
    int n = 0;
    for (double cx : l.xs) {
      const double behind = (x - cx) * l.dir;
      n += behind > 0.5 * carLength && behind < FollowLengths * carLength;
    }
    return n;
  }
  return 0;
}
}  // namespace

bool AimPlan::StaysOnRoad(int kind) {
  switch (kind) {
    case prop_nails:
    case prop_moletov:
    case prop_paintBucket:
    case prop_oil:
    case prop_bumper:
    case prop_grenade:
    // The heavy ones stay too, as bodies that the cars run into.
    case prop_anvil:
    case prop_tv:
    case prop_bowlingBall:
      return true;
    default:
      return false;
  }
}

double AimPlan::Reach(int kind) {
  // The reach of each, over a car's length (about 34 base units on the screen).
  switch (kind) {
    case prop_nails: return 0.73;
    case prop_moletov: return 0.44;
    case prop_paintBucket: return 0.51;
    case prop_oil: return 0.41;
    default: return 0.45;
  }
}

double AimPlan::Blow(int kind) {
  const double damage = KindOf(kind).damage;
  return damage > 0 ? damage / CarHealth : 0.25;
}

std::vector<AimPlan::Aim> AimPlan::Plan(const std::vector<Car>& cars, const std::vector<int>& kinds, const Rect& field,
                                        double ahead, double carLength) {
  std::vector<Aim> aims(kinds.size());
  const std::vector<Lane> lanes = LanesOf(cars, ahead, carLength);
  std::vector<double> taken(lanes.size(), 0);
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (StaysOnRoad(kinds[i])) aims[i] = RoadSpot(lanes, taken, field, Reach(kinds[i]) * carLength);
  }

  // The cars the others can land on: in the field at the landing, a little before and after.
  auto inField = [&](const Car& c, double t) { return field.Contains(c.x + c.vx * t, c.y + c.vy * t); };
  std::vector<size_t> order;
  std::vector<int> follow(cars.size(), 0);
  for (size_t c = 0; c < cars.size(); ++c) {
    if (Dir(cars[c]) == 0 || !inField(cars[c], ahead - TimingSlack) || !inField(cars[c], ahead) ||
        !inField(cars[c], ahead + TimingSlack))
      continue;
    follow[c] = Followers(lanes, cars[c], cars[c].x + cars[c].vx * ahead, carLength);
    order.push_back(c);
  }
  // The most followed first; of equals, the one that will have come least far into the field, so
  // it stays in view the longest.
  auto comeIn = [&](size_t c) {
    const double x = cars[c].x + cars[c].vx * ahead;
    return cars[c].vx > 0 ? x - field.x : field.x + field.w - x;
  };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (follow[a] != follow[b]) return follow[a] > follow[b];
    return comeIn(a) < comeIn(b);
  });

  size_t target = 0;
  double blows = 0;
  int stacked = 0;
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (StaysOnRoad(kinds[i])) continue;
    if (blows >= 1 - 1e-9) {
      ++target;
      blows = 0;
      stacked = 0;
    }
    if (target >= order.size()) {
      // Fewer cars than stacks: the rest go onto the cars already chosen, in turn.
      if (order.empty()) break;
      target = 0;
    }
    const Car& c = cars[order[target]];
    const double len = std::max(1e-9, std::hypot(c.vx, c.vy));
    // Along the car's way, alternately ahead of and behind its middle.
    const double along = (stacked % 2 ? -1 : 1) * ((stacked + 1) / 2) * StackStep * carLength;
    aims[i] = Aim{c.x + c.vx * ahead + c.vx / len * along, c.y + c.vy * ahead + c.vy / len * along, true, true};
    blows += Blow(kinds[i]);
    ++stacked;
  }
  return aims;
}
