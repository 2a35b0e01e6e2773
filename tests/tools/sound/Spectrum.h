#pragma once
// Spectral measures of a decoded sound, for the tests of how the sounds are built.
#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace spectrum {

constexpr double RateHz = 44100;
constexpr size_t Frame = 2048;

/// In-place radix-2 FFT (size a power of two).
inline void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (size_t k = 0; k < len / 2; ++k, wk *= w) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

/// The power spectrum averaged over half-overlapping Hann frames (Frame / 2 bins).
inline std::vector<double> Power(const std::vector<float>& x) {
  std::vector<double> p(Frame / 2, 0.0);
  std::vector<std::complex<double>> a(Frame);
  for (size_t at = 0; at + Frame <= x.size(); at += Frame / 2) {
    for (size_t i = 0; i < Frame; ++i) a[i] = x[at + i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / Frame));
    Fft(a);
    for (size_t k = 0; k < p.size(); ++k) p[k] += std::norm(a[k]);
  }
  return p;
}

inline size_t Bin(double hz) { return std::min(Frame / 2, size_t(hz / RateHz * double(Frame))); }

/// The share of the energy between two frequencies that lies in spectral lines (bins standing
/// more than 10 dB over the median of their neighbourhood) rather than spread out as noise.
inline double TonalShare(const std::vector<float>& x, double loHz, double hiHz) {
  const std::vector<double> p = Power(x);
  constexpr size_t Around = 24;
  constexpr double Line = 10;  // times the median power
  double all = 0, lines = 0;
  for (size_t k = Bin(loHz); k < Bin(hiHz); ++k) {
    std::vector<double> near(p.begin() + long(k > Around ? k - Around : 0),
                             p.begin() + long(std::min(p.size(), k + Around + 1)));
    std::nth_element(near.begin(), near.begin() + long(near.size() / 2), near.end());
    all += p[k];
    if (p[k] > Line * near[near.size() / 2]) lines += p[k];
  }
  return all > 0 ? lines / all : 0;
}

/// The share of the energy between two frequencies, of all of it.
inline double BandShare(const std::vector<float>& x, double loHz, double hiHz) {
  const std::vector<double> p = Power(x);
  double all = 0, band = 0;
  for (size_t k = 1; k < p.size(); ++k) {
    all += p[k];
    if (k >= Bin(loHz) && k < Bin(hiHz)) band += p[k];
  }
  return all > 0 ? band / all : 0;
}

/// The spectral centroid, Hz: the mean frequency weighted by power.
inline double Centroid(const std::vector<float>& x) {
  const std::vector<double> p = Power(x);
  double all = 0, weighted = 0;
  for (size_t k = 1; k < p.size(); ++k) {
    all += p[k];
    weighted += p[k] * double(k) * RateHz / double(Frame);
  }
  return all > 0 ? weighted / all : 0;
}

/// How far apart two sounds are in colour: the RMS difference, in dB, of their third-octave
/// spectra from 100 Hz up, each normalised to its own total.
inline double SpectrumApartDb(const std::vector<float>& a, const std::vector<float>& b) {
  constexpr int Bands = 22;
  auto bands = [](const std::vector<float>& x) {
    const std::vector<double> p = Power(x);
    std::vector<double> e(Bands, 1e-30);
    for (size_t k = 1; k < p.size(); ++k) {
      const int band = int(std::floor(3 * std::log2(double(k) * RateHz / double(Frame) / 100)));
      if (band >= 0 && band < Bands) e[size_t(band)] += p[k];
    }
    double all = 0;
    for (double v : e) all += v;
    for (double& v : e) v = 10 * std::log10(v / all + 1e-9);
    return e;
  };
  const std::vector<double> ea = bands(a), eb = bands(b);
  double sum = 0;
  for (int i = 0; i < Bands; ++i) sum += std::pow(std::clamp(ea[size_t(i)] - eb[size_t(i)], -30.0, 30.0), 2);
  return std::sqrt(sum / Bands);
}

/// How far apart two sounds are in the way they move: the RMS difference, in dB, of their 10 ms
/// envelopes over their first 600 ms from their first sound, each against its own loudest, over
/// the stretches where either is within 40 dB of it.
inline double EnvelopeApartDb(const std::vector<float>& a, const std::vector<float>& b) {
  constexpr size_t Step = 441, Steps = 60;
  auto envelope = [](const std::vector<float>& x) {
    size_t lead = 0;
    while (lead < x.size() && std::fabs(x[lead]) < 0.001f) ++lead;
    std::vector<double> e(Steps);
    for (size_t k = 0; k < Steps; ++k) {
      double q = 0;
      for (size_t i = lead + k * Step; i < std::min(x.size(), lead + (k + 1) * Step); ++i) q += double(x[i]) * x[i];
      e[k] = 10 * std::log10(q / Step + 1e-12);
    }
    const double top = *std::max_element(e.begin(), e.end());
    for (double& v : e) v = std::max(-40.0, v - top);
    return e;
  };
  const std::vector<double> ea = envelope(a), eb = envelope(b);
  double sum = 0;
  int n = 0;
  for (size_t k = 0; k < Steps; ++k) {
    if (ea[k] > -40 || eb[k] > -40) sum += (ea[k] - eb[k]) * (ea[k] - eb[k]), ++n;
  }
  return n ? std::sqrt(sum / n) : 0;
}

}  // namespace spectrum
