#pragma once
#include "Dsp.h"

/// A small room reverb (parallel damped combs into series all-passes).
class Reverb {
 public:
  /// room 0..1 sets the length of the tail, damping 0..1 how dull it gets.
  Reverb(double room, double damping);
  float Process(float x);
  /// The dry sound with wet reverb mixed in, lengthened by tail seconds.
  static Samples Apply(const Samples& dry, double wet, double room = 0.6, double damping = 0.4, double tail = 0.6);

 private:
  struct Line {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
  };
  Line combs_[6];
  Line allpasses_[3];
  float feedback_, damp_;
};
