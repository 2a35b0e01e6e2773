#include "Dsp.h"

#include <algorithm>

Samples Render(double seconds, const std::function<float(double t)>& f) {
  Samples s(Len(seconds));
  for (size_t i = 0; i < s.size(); ++i) s[i] = f(double(i) / SampleRate);
  return s;
}

void MixAt(Samples& dst, const Samples& src, double at, float gain) {
  const size_t start = Len(at);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  // The piece's last quarter (up to 0.1 s) fades out, so a piece cut short never clicks.
  const size_t fade = std::min(src.size() / 4, Len(0.1));
  for (size_t i = 0; i < src.size(); ++i) {
    const size_t left = src.size() - i;
    const float f = left < fade ? float(left) / float(fade) : 1.0f;
    dst[start + i] += src[i] * gain * f;
  }
}

void MixWrapped(Samples& dst, const Samples& src, size_t at, float gain) {
  if (dst.empty()) return;
  for (size_t i = 0; i < src.size(); ++i) dst[(at + i) % dst.size()] += src[i] * gain;
}

void Scale(Samples& s, float gain) {
  for (float& v : s) v *= gain;
}

double Curve(double t, const std::vector<std::pair<double, double>>& p) {
  if (p.empty()) return 0;
  if (t <= p.front().first) return p.front().second;
  for (size_t i = 1; i < p.size(); ++i) {
    if (t <= p[i].first) {
      const double u = (t - p[i - 1].first) / std::max(1e-12, p[i].first - p[i - 1].first);
      return p[i - 1].second + (p[i].second - p[i - 1].second) * u;
    }
  }
  return p.back().second;
}

float Peak(const Samples& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

double Rms(const Samples& s) {
  if (s.empty()) return 0;
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return std::sqrt(sum / double(s.size()));
}

void Normalize(Samples& s, double dbfs) {
  const float p = Peak(s);
  if (p > 0) Scale(s, float(std::pow(10.0, dbfs / 20.0) / p));
}

void FinishEffect(Samples& s, double fadeInMs, double fadeOutMs) {
  // A DC blocker (about 15 Hz) so that the heavy thuds do not leave the speaker offset.
  const double r = 1 - TwoPi * 15 / SampleRate;
  double x1 = 0, y1 = 0;
  for (float& v : s) {
    const double y = v - x1 + r * y1;
    x1 = v;
    y1 = y;
    v = float(y);
  }
  const size_t in = std::min(s.size(), Len(fadeInMs / 1000));
  const size_t out = std::min(s.size(), Len(fadeOutMs / 1000));
  for (size_t i = 0; i < in; ++i) s[i] *= float(0.5 - 0.5 * std::cos(Pi * double(i) / double(in)));
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(0.5 - 0.5 * std::cos(Pi * double(i) / double(out)));
  Normalize(s, -1);
}

void LimitPeaks(Samples& s, float ceiling, double attackMs, double releaseMs) {
  const size_t n = s.size(), ahead = std::max<size_t>(1, Len(attackMs / 1000));
  std::vector<float> need(n);
  for (size_t i = 0; i < n; ++i) need[i] = std::fabs(s[i]) > ceiling ? ceiling / std::fabs(s[i]) : 1.0f;
  // The least gain needed over the next stretch, then its running mean over the same length:
  // every stretch in that mean covers the sample itself, so its peak is held (before the start,
  // the first stretch stands in).
  std::vector<float> least(n);
  for (size_t i = n; i-- > 0;) {
    float m = need[i];
    for (size_t j = i + 1; j < std::min(n, i + ahead + 1) && m > 0; ++j) m = std::min(m, need[j]);
    least[i] = m;
  }
  const double recover = std::exp(-1.0 / (std::max(releaseMs, 0.1) / 1000 * SampleRate));
  double sum = 0, gain = 1;
  for (size_t i = 0; i < n; ++i) {
    sum += least[i];
    if (i >= ahead) sum -= least[i - ahead];
    const double mean = (sum + double(i < ahead ? ahead - 1 - i : 0) * least[0]) / double(ahead);
    gain = std::min(mean, 1 - (1 - gain) * recover);
    s[i] *= float(gain);
  }
}
