#include "platform/SdlMixer.h"

#include <filesystem>
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/MixBus.h"

// A clip is decoded once at load, at the output's rate, and kept as one channel: the mean of the
// output's channels, which for the game's sounds (all mono) are the same samples. The mix reads it.
struct SdlMixer::Clip : public SoundClip {
  Clip(std::string p, const Mix_Chunk* c, int channels) : path(std::move(p)) {
    const auto* s = reinterpret_cast<const int16_t*>(c->abuf);
    const size_t ch = size_t(std::max(1, channels)), frames = c->alen / (2 * ch);
    pcm.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
      int sum = 0;
      for (size_t k = 0; k < ch; ++k) sum += s[i * ch + k];
      pcm[i] = int16_t(sum / int(ch));
    }
  }
  const std::string& Name() const override { return path; }
  std::string path;
  std::vector<int16_t> pcm;
};

namespace {
// SDL_mixer's own channels stay silent: after it has mixed nothing into the buffer, the game's
// mix is written over it, whole.
void SDLCALL RunBus(void* bus, Uint8* stream, int len) {
  auto* b = static_cast<MixBus*>(bus);
  b->Mix(reinterpret_cast<int16_t*>(stream), size_t(len) / (2 * size_t(b->Channels())));
}
}  // namespace

SdlMixer::SdlMixer() = default;

bool SdlMixer::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio (") + SDL_GetError() + ")";
    return false;
  }
  audioStarted_ = true;
  // With no sound server SDL falls back to ALSA; without a sound card ALSA would only fill the
  // console with its own complaints before failing, so say it once here instead.
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::string(driver) == "alsa" && !SDL_getenv("SDL_AUDIODRIVER") &&
      !std::filesystem::exists("/dev/snd")) {
    error = "no audio (no sound card)";
    return false;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = std::string("no audio (") + Mix_GetError() + ")";
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) == 0 || format != AUDIO_S16SYS || channels <= 0) {
    Mix_CloseAudio();
    error = "no audio (no 16-bit output)";
    return false;
  }
  open_ = true;
  channels_ = channels;
  bus_ = std::make_unique<MixBus>(channels, freq);
  Mix_SetPostMix(RunBus, bus_.get());
  return true;
}

SdlMixer::~SdlMixer() {
  if (open_) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
  }
  bus_.reset();
  clips_.clear();
  Mix_Quit();
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundClip* SdlMixer::Load(const std::string& path) {
  if (!open_) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return nullptr;
  clips_.push_back(std::make_unique<Clip>(path, chunk, channels_));
  Mix_FreeChunk(chunk);
  return clips_.back().get();
}

bool SdlMixer::Busy(int channel) const {
  if (!open_ || channel < 1 || channel > MixerChannels) return false;
  return bus_->Busy(channel);
}

void SdlMixer::Play(int channel, SoundClip* clip, int loops) {
  auto* c = dynamic_cast<Clip*>(clip);
  if (!open_ || !c || channel < 1 || channel > MixerChannels) return;
  bus_->Play(channel, &c->pcm, loops);
}

void SdlMixer::SetVolume(int channel, double volume) {
  if (!open_ || channel < 1 || channel > MixerChannels) return;
  bus_->SetVolume(channel, volume);
}

void SdlMixer::PauseAll() {
  if (open_) bus_->SetPaused(true);
}

void SdlMixer::ResumeAll() {
  if (open_) bus_->SetPaused(false);
}

double SdlMixer::Seconds(const SoundClip* clip) const {
  const auto* c = dynamic_cast<const Clip*>(clip);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!c || !open_ || Mix_QuerySpec(&freq, &format, &channels) == 0 || freq <= 0) return 0;
  return double(c->pcm.size()) / double(freq);
}

const std::vector<int16_t>* SdlMixer::Pcm(const SoundClip* clip) const {
  const auto* c = dynamic_cast<const Clip*>(clip);
  return c ? &c->pcm : nullptr;
}

std::vector<float> SdlMixer::Mono(const SoundClip* clip) const {
  const auto* c = dynamic_cast<const Clip*>(clip);
  std::vector<float> out;
  if (!c || !open_) return out;
  out.resize(c->pcm.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = c->pcm[i] / 32768.0f;
  return out;
}

std::unique_ptr<Mixer> NewSdlMixer(std::string& error) {
  auto m = std::make_unique<SdlMixer>();
  if (m->Open(error)) return m;
  m.reset();
  ConsoleLine(error + "; playing without sound");
  return NewSilentMixer();
}
