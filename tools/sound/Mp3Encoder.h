#pragma once
#include <string>

#include "Dsp.h"

/// Writes mono 44.1 kHz samples as an MP3 file through LAME, with a LAME/Info header frame that
/// names the encoder delay and padding, so a gapless decoder gives back exactly these samples
/// (which the looping tracks rely on).
class Mp3Encoder {
 public:
  static bool Write(const std::string& path, const Samples& samples, int kbps, std::string& error);
};
