/*
 * Each sample feeds six recirculating delay lines, whose sum passes through three more in turn;
 * the lines hold the state between calls.
 */
#include "Reverb.h"

namespace {
const size_t Comb[] = {1116, 1188, 1277, 1356, 1422, 1491};
const size_t Allpass[] = {556, 441, 341};
}  // namespace

// Room 0..1 gives a feedback of 0.7 to 0.98, below 1 so the echoes die away.
Reverb::Reverb(double room, double damping)
    : feedback_(float(0.7 + 0.28 * room)), damp_(float(damping * 0.4)) {
  for (int i = 0; i < 6; ++i) combs_[i].buf.assign(Comb[i], 0.0f);
  for (int i = 0; i < 3; ++i) allpasses_[i].buf.assign(Allpass[i], 0.0f);
}

float Reverb::Process(float x) {
  float out = 0;
  const float in = x * 0.15f;
  for (Line& c : combs_) {
    const float y = c.buf[c.pos];
    // Smoothing inside the loop dulls an echo further on each pass.
    c.store = y * (1 - damp_) + c.store * damp_;
    c.buf[c.pos] = in + c.store * feedback_;
    if (++c.pos == c.buf.size()) c.pos = 0;
    out += y;
  }
  for (Line& a : allpasses_) {
    const float b = a.buf[a.pos];
    a.buf[a.pos] = out + b * 0.5f;
    if (++a.pos == a.buf.size()) a.pos = 0;
    out = b - out;
  }
  return out;
}

Samples Reverb::Apply(const Samples& dry, double wet, double room, double damping, double tail) {
  Reverb r(room, damping);
  Samples out(dry.size() + Len(tail), 0.0f);
  // Past the dry end, zeros go in so the echoes ring on.
  for (size_t i = 0; i < out.size(); ++i) {
    const float x = i < dry.size() ? dry[i] : 0.0f;
    out[i] = x + float(wet) * r.Process(x);
  }
  return out;
}
