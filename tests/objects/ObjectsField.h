#pragma once
// A playing field for the thrown objects: sheets and sounds loaded, the physics world and the
// music channels running, a recording mixer, and helpers that touch, drop and land objects the
// way a player does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "objects/BouncingBody.h"
#include "objects/DropButton.h"
#include "objects/Effect.h"
#include "objects/Prop.h"
#include "platform/Group.h"
#include "platform/RecordingMixer.h"
#include "platform/Sprite.h"
#include "platform/TouchDelivery.h"
#include "tests/support/TestGame.h"
#include "traffic/Car.h"

struct ObjectsField {
  RecordingMixer* mixer = nullptr;
  TestGame t;
  Game& g;
  explicit ObjectsField(const DeviceInfo& device = TestDevice(), uint64_t seed = 1)
      : t(device, seed, Recorder(mixer), GameAssembly{.art = true, .sounds = true}), g(t.g()) {
    InitSolids(g);
    // Effects play once the music holds channel 1.
    PlayTrack1(g);
    PlayTrack2(g);
    t.RunFrames(1);
    mixer->ClearPlays();
  }
  double hdmod() const { return g.profile.hdmod; }
  void Run(int frames) { t.RunFrames(frames); }

  /// One touch of a finger, delivered as the main loop delivers it (the finger followed from its
  /// press; the object that holds the finger alone, else what lies under the point; the global
  /// listener when nothing consumed it).
  void TouchAt(TouchPhase phase, double x, double y, int finger = 0) {
    g.touches.Deliver(phase, x, y, finger, [this](const TouchEvent& ev) { TouchSomethingElse(g, ev); });
  }
  /// A drag from (x0, y0) by (dx, dy) in `steps` moves, then the finger lifts.
  void Drag(double x0, double y0, double dx, double dy, int steps = 4, bool lift = true) {
    TouchAt(TouchPhase::Began, x0, y0);
    for (int i = 1; i <= steps; ++i) TouchAt(TouchPhase::Moved, x0 + dx * i / steps, y0 + dy * i / steps);
    if (lift) TouchAt(TouchPhase::Ended, x0 + dx, y0 + dy);
  }
  /// Drags a waiting prop so that its icon ends at (x, y).
  void Place(Prop* p, double x, double y) { Drag(p->icon->x, p->icon->y, x - p->icon->x, y - p->icon->y); }

  DropButton* Button() const {
    for (const auto& a : g.actors)
      if (auto* b = dynamic_cast<DropButton*>(a.get()); b && !b->killed) return b;
    return nullptr;
  }
  int Count(const auto& pred) const {
    int n = 0;
    for (const auto& a : g.actors) n += !a->killed && pred(a.get()) ? 1 : 0;
    return n;
  }
  template <class T>
  std::vector<T*> Live() const {
    std::vector<T*> out;
    for (const auto& a : g.actors)
      if (auto* x = dynamic_cast<T*>(a.get()); x && !x->killed) out.push_back(x);
    return out;
  }

  /// Makes a prop, drags it to (x, y), waits for the drop button and touches it. The props then
  /// fall; the landing comes 25 frames later.
  Prop* DropAt(int id, double x, double y) {
    Prop* p = PlaceAll({id})[0];
    Place(p, x, y);
    DropButton* b = Button();
    EXPECT_NE(b, nullptr);
    if (b) TouchAt(TouchPhase::Began, b->clip->x, b->clip->y);
    return p;
  }
  /// As DropAt, then runs the 25 frames of the fall: the landing frame is the last one run.
  Prop* LandAt(int id, double x, double y) {
    Prop* p = DropAt(id, x, y);
    Run(25);
    return p;
  }

  Car* MakeCar(double x, double y, double heading = 0, double speed = 0) { return NewCar(g, x, y, heading, speed); }

  /// Whether the plays since the last call came one by one from these sounds or groups; forgets them.
  bool PlayedFrom(const std::vector<SoundRef SoundBank::*>& expected) {
    const auto& plays = mixer->Plays();
    bool ok = plays.size() == expected.size();
    for (size_t i = 0; ok && i < plays.size(); ++i) {
      bool member = false;
      for (const SoundClip* c : (Assets(g).sound.*expected[i]).clips) {
        const std::string n = c ? c->Name() : std::string();
        member = member || (n.size() >= plays[i].file.size() && n.substr(n.size() - plays[i].file.size()) == plays[i].file);
      }
      ok = member;
    }
    mixer->ClearPlays();
    return ok;
  }
  /// Props of these ids dragged over the road, 150 units apart, their tray boxes faded out.
  std::vector<Prop*> PlaceAll(const std::vector<int>& ids) {
    std::vector<Prop*> out;
    for (int id : ids) out.push_back(NewProp(g, id));
    for (size_t i = 0; i < out.size(); ++i) Place(out[i], 300 + 150.0 * static_cast<double>(i), 200);
    Run(17);
    return out;
  }
};
