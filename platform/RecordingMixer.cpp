#include "platform/RecordingMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "platform/FileAccess.h"
#include "platform/FrameRate.h"

namespace {

double MeasureFile(const std::string& path);

// A clip whose file was empty when it was loaded (the page writes an empty file in the place of a
// sound still on the way) is measured at its first use instead, when the page has it.
class RecordedClip : public SoundClip {
 public:
  RecordedClip(std::string path, double seconds) : path_(std::move(path)), seconds_(seconds) {
    file_ = std::filesystem::path(path_).filename().string();
  }
  const std::string& Name() const override { return path_; }
  const std::string& File() const { return file_; }
  double Seconds() const {
    if (seconds_ < 0) seconds_ = MeasureFile(path_);
    return seconds_;
  }

 private:
  std::string path_, file_;
  mutable double seconds_;  // negative: not measured yet
};

// The length assumed for a file whose frames cannot be read (not MPEG audio).
constexpr double UnknownClipSeconds = 1.0;
/// The largest sound file read: the game's clips are a few hundred KiB at most.
constexpr size_t MaxClipBytes = size_t{64} << 20;

struct FrameHeader {
  int version = 0;  // 1 for MPEG-1, 2 for MPEG-2 and 2.5
  int sampleRate = 0;
  int samples = 0;  // per frame
  int bytes = 0;    // the whole frame, header included
  bool mono = false;
};

bool ReadHeader(const unsigned char* p, FrameHeader& h) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
  const int ver = (p[1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
  const int layer = (p[1] >> 1) & 3;  // 1 is layer III
  if (ver == 1 || layer != 1) return false;
  const int bi = p[2] >> 4, si = (p[2] >> 2) & 3, pad = (p[2] >> 1) & 1;
  if (bi == 0 || bi == 15 || si == 3) return false;
  static const int SampleRatesMpeg1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static const int SampleRatesMpeg2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  static const int SampleRates[] = {44100, 48000, 32000};
  const bool mpeg1 = ver == 3;
  h.version = mpeg1 ? 1 : 2;
  h.sampleRate = SampleRates[si] / (ver == 3 ? 1 : ver == 2 ? 2 : 4);
  const int bitrate = (mpeg1 ? SampleRatesMpeg1[bi] : SampleRatesMpeg2[bi]) * 1000;
  h.samples = mpeg1 ? 1152 : 576;
  h.bytes = (mpeg1 ? 144 : 72) * bitrate / h.sampleRate + pad;
  h.mono = (p[3] >> 6) == 3;
  return h.bytes > 4;
}

uint32_t Be32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

double Mp3Seconds(const std::vector<unsigned char>& b) {
  size_t pos = 0;
  const size_t n = b.size();
  // An ID3v2 tag in front: its size is four 7-bit bytes.
  if (n >= 10 && std::memcmp(b.data(), "ID3", 3) == 0) {
    const size_t size = (size_t(b[6] & 0x7F) << 21) | (size_t(b[7] & 0x7F) << 14) | (size_t(b[8] & 0x7F) << 7) |
                        size_t(b[9] & 0x7F);
    pos = 10 + size + ((b[5] & 0x10) ? 10 : 0);
  }
  long frames = 0;
  long samplesPerFrame = 0;
  int sampleRate = 0;
  long trim = 0;  // encoder delay and padding named by an Info frame
  bool first = true;
  while (pos + 4 <= n) {
    FrameHeader h;
    if (!ReadHeader(&b[pos], h)) {
      ++pos;  // not a frame here: look for the next sync word
      continue;
    }
    if (first) {
      first = false;
      sampleRate = h.sampleRate;
      samplesPerFrame = h.samples;
      // The first frame may be an Info/Xing frame instead of audio, with the LAME gapless fields.
      const size_t side = h.version == 1 ? (h.mono ? 17 : 32) : (h.mono ? 9 : 17);
      const size_t x = pos + 4 + side;
      if (x + 8 <= n && (std::memcmp(&b[x], "Xing", 4) == 0 || std::memcmp(&b[x], "Info", 4) == 0)) {
        const uint32_t flags = Be32(&b[x + 4]);
        size_t lame = x + 8;
        if (flags & 1) lame += 4;
        if (flags & 2) lame += 4;
        if (flags & 4) lame += 100;
        if (flags & 8) lame += 4;
        if (lame + 24 <= n && std::memcmp(&b[lame], "LAME", 4) == 0) {
          const long delay = (long(b[lame + 21]) << 4) | (b[lame + 22] >> 4);
          const long padding = (long(b[lame + 22] & 0x0F) << 8) | b[lame + 23];
          trim = delay + padding;
        }
        pos += size_t(h.bytes);
        continue;
      }
    }
    ++frames;
    pos += size_t(h.bytes);
  }
  if (frames == 0 || sampleRate == 0) return -1;
  const long samples = std::max(0L, frames * samplesPerFrame - trim);
  return double(samples) / sampleRate;
}

namespace {
double SecondsOfBytes(const std::string& text) {
  const std::vector<unsigned char> bytes(text.begin(), text.end());
  const double seconds = Mp3Seconds(bytes);
  return seconds < 0 ? UnknownClipSeconds : seconds;
}

double MeasureFile(const std::string& path) {
  std::string text, why;
  if (!FileAccess::ReadRegular(path, MaxClipBytes, text, why)) return UnknownClipSeconds;
  return SecondsOfBytes(text);
}
}  // namespace

SoundClip* RecordingMixer::Load(const std::string& path) {
  // A clip is a few hundred KiB; anything that is not a regular file of a sane size is no clip.
  std::string text, why;
  if (!FileAccess::ReadRegular(path, MaxClipBytes, text, why)) return nullptr;
  clips_.push_back(std::make_unique<RecordedClip>(path, text.empty() ? -1.0 : SecondsOfBytes(text)));
  return clips_.back().get();
}

double RecordingMixer::SecondsOf(const SoundClip* clip) {
  const auto* c = dynamic_cast<const RecordedClip*>(clip);
  return c ? c->Seconds() : 0;
}

int RecordingMixer::FramesOf(const SoundClip* clip) {
  return std::max(1, int(std::ceil(SecondsOf(clip) * FramesPerSecond - 1e-9)));
}

bool RecordingMixer::Busy(int channel) const {
  if (!Valid(channel)) return false;
  const Channel& c = channels_[channel];
  return c.forced || c.looping || c.framesLeft > 0;
}

void RecordingMixer::Play(int channel, SoundClip* clip, int loops) {
  const auto* c = dynamic_cast<const RecordedClip*>(clip);
  if (!Valid(channel) || !c) return;
  Channel& ch = channels_[channel];
  RecordedPlay p;
  p.channel = channel;
  p.file = c->File();
  p.loops = loops;
  p.volume = ch.volume;
  p.pan = ch.pan;
  p.frame = updates_;
  if (keepPlays_) {
    plays_.push_back(std::move(p));
    // A new play on a channel replaces whatever was playing there.
    ch.play = int(plays_.size()) - 1;
  } else {
    ch.play = -1;
  }
  ch.looping = loops < 0;
  ch.framesLeft = loops < 0 ? 0 : FramesOf(clip) * (loops + 1);
}

void RecordingMixer::SetVolume(int channel, double volume) {
  if (!Valid(channel)) return;
  Channel& ch = channels_[channel];
  volume = std::clamp(volume, 0.0, 1.0);
  if (ch.play >= 0 && ch.play < int(plays_.size()) && (ch.looping || ch.framesLeft > 0)) {
    RecordedPlay& p = plays_[size_t(ch.play)];
    if (p.Volume() != volume) p.volumes.push_back(volume);
  }
  ch.volume = volume;
}

void RecordingMixer::SetPan(int channel, double pan) {
  if (Valid(channel)) channels_[channel].pan = std::clamp(pan, -1.0, 1.0);
}

double RecordingMixer::Pan(int channel) const { return Valid(channel) ? channels_[channel].pan : 0; }

void RecordingMixer::Update() {
  ++updates_;
  for (int i = 1; i <= MixerChannels; ++i) {
    Channel& ch = channels_[i];
    if (ch.framesLeft > 0 && --ch.framesLeft == 0 && !ch.looping) ch.play = -1;
  }
}

void RecordingMixer::SetBusy(int channel, bool busy) {
  if (Valid(channel)) channels_[channel].forced = busy;
}

double RecordingMixer::Volume(int channel) const { return Valid(channel) ? channels_[channel].volume : 0; }

std::unique_ptr<RecordingMixer> NewRecordingMixer() { return std::make_unique<RecordingMixer>(); }

// The silent mixer keeps every channel busy exactly as long as the recording one does, so that
// muting changes nothing but what is heard: the same seed and touches give the same game.
std::unique_ptr<Mixer> NewSilentMixer() { return std::make_unique<RecordingMixer>(false); }

void RecordingMixer::ClearPlays() {
  plays_.clear();
  for (Channel& ch : channels_) ch.play = -1;
}
