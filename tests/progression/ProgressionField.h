#pragma once
// A game ready for the economy: sheets and sounds loaded, the music channels running (effects
// play only then), a recording mixer, a pinned wall clock, and helpers that tap buttons and read
// back the saved record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "assets/Sound.h"
#include "platform/DocumentsFolder.h"
#include "platform/RecordingMixer.h"
#include "platform/TouchDelivery.h"
#include "platform/TouchEvent.h"
#include "progression/ProgressionState.h"
#include "progression/SaveFile.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/TestGame.h"

struct ProgressionField {
  static constexpr int64_t T0 = 1700000000;  ///< the pinned wall clock at the start

  RecordingMixer* mixer = nullptr;
  TestGame t;
  Game& g;
  explicit ProgressionField(const DeviceInfo& device = TestDevice(), uint64_t seed = 1)
      : t(device, seed, Recorder(mixer), GameAssembly{.art = true, .sounds = true, .playWidgets = true}), g(t.g()) {
    PlayTrack1(g);
    PlayTrack2(g);
    g.clock.Pin(T0);
    Progression(g).saveData.nextDeposit = T0 + static_cast<int64_t>(SecondsForInitialNextDeposit);
    mixer->ClearPlays();
  }
  double hdmod() const { return g.profile.hdmod; }
  void Run(int frames) { t.RunFrames(frames); }

  /// A touch of a finger delivered as the main loop delivers it: to the objects under it, else to
  /// the global listener.
  void TouchAt(TouchPhase phase, double x, double y, int finger = 0) {
    g.touches.Deliver(phase, x, y, finger, [this](const TouchEvent& ev) { TouchSomethingElse(g, ev); });
  }
  /// The content point at the middle of what an object shows.
  static void Middle(const DisplayObject& o, double& x, double& y) {
    const Rect b = o.ContentBounds();
    o.WorldTransform().Apply(b.x + b.w / 2, b.y + b.h / 2, x, y);
  }
  /// The box an object's pixels cover on the screen.
  static Rect ScreenBox(const DisplayObject& o) { return ::ScreenBox(o); }
  /// Whether two boxes share more than an edge.
  static bool Overlap(const Rect& a, const Rect& b) { return ::Overlap(a, b); }
  /// A finger pressed and lifted on the middle of an object.
  void Tap(const DisplayObject& o) {
    double x, y;
    Middle(o, x, y);
    TouchAt(TouchPhase::Began, x, y);
    TouchAt(TouchPhase::Ended, x, y);
  }
  /// The record in the save file, or a record of version 0 when there is none.
  SaveData Saved() const {
    std::string text;
    SaveData none;
    none.version = 0;
    if (!g.docs.Read(SlotFileName(SaveFileSlot), text)) return none;
    const DecodedSave d = DecodeSaveData(text, SaveData{});
    return d.kind == SaveTextKind::Record ? d.record : none;
  }
  /// Removes the save file, so that the next save can be seen.
  void ForgetSave() const { std::remove(g.docs.PathOf(SlotFileName(SaveFileSlot)).c_str()); }
  /// How many times a sound file was played.
  int Plays(const std::string& file) const {
    int n = 0;
    for (const RecordedPlay& p : mixer->Plays()) n += p.file == file;
    return n;
  }
  /// The live actors of a class.
  template <class T>
  std::vector<T*> Live() const {
    std::vector<T*> out;
    for (const auto& a : g.actors) {
      if (auto* x = dynamic_cast<T*>(a.get()); x && !x->killed) out.push_back(x);
    }
    return out;
  }
};
