#include "platform/SdlMixer.h"

#include <filesystem>
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Log.h"

struct SdlMixer::Clip : public SoundClip {
  Clip(std::string p, Mix_Chunk* c) : path(std::move(p)), chunk(c) {}
  ~Clip() override { Mix_FreeChunk(chunk); }
  const std::string& Name() const override { return path; }
  std::string path;
  Mix_Chunk* chunk;
};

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
  open_ = true;
  Mix_AllocateChannels(MixerChannels);
  return true;
}

SdlMixer::~SdlMixer() {
  if (open_) Mix_HaltChannel(-1);
  clips_.clear();
  if (open_) Mix_CloseAudio();
  Mix_Quit();
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundClip* SdlMixer::Load(const std::string& path) {
  if (!open_) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return nullptr;
  clips_.push_back(std::make_unique<Clip>(path, chunk));
  return clips_.back().get();
}

bool SdlMixer::Busy(int channel) const {
  if (!open_ || channel < 1 || channel > MixerChannels) return false;
  return Mix_Playing(channel - 1) != 0;
}

void SdlMixer::Play(int channel, SoundClip* clip, int loops) {
  auto* c = dynamic_cast<Clip*>(clip);
  if (!open_ || !c || channel < 1 || channel > MixerChannels) return;
  Mix_PlayChannel(channel - 1, c->chunk, loops);
}

void SdlMixer::SetVolume(int channel, double volume) {
  if (!open_ || channel < 1 || channel > MixerChannels) return;
  Mix_Volume(channel - 1, int(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
}

void SdlMixer::PauseAll() {
  if (open_) Mix_Pause(-1);
}

void SdlMixer::ResumeAll() {
  if (open_) Mix_Resume(-1);
}

double SdlMixer::Seconds(const SoundClip* clip) const {
  const auto* c = dynamic_cast<const Clip*>(clip);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!c || !open_ || Mix_QuerySpec(&freq, &format, &channels) == 0 || freq <= 0 || channels <= 0) return 0;
  const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
  return double(c->chunk->alen) / double(bytes * channels) / double(freq);
}

std::vector<float> SdlMixer::Mono(const SoundClip* clip) const {
  const auto* c = dynamic_cast<const Clip*>(clip);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  std::vector<float> out;
  if (!c || !open_ || Mix_QuerySpec(&freq, &format, &channels) == 0 || format != AUDIO_S16SYS || channels <= 0) {
    return out;
  }
  const auto* s = reinterpret_cast<const Sint16*>(c->chunk->abuf);
  const size_t frames = c->chunk->alen / (2 * size_t(channels));
  out.resize(frames);
  for (size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (int k = 0; k < channels; ++k) sum += s[i * size_t(channels) + size_t(k)];
    out[i] = sum / (32768.0f * float(channels));
  }
  return out;
}

std::unique_ptr<Mixer> NewSdlMixer(std::string& error) {
  auto m = std::make_unique<SdlMixer>();
  if (m->Open(error)) return m;
  m.reset();
  ConsoleLine(error + "; playing without sound");
  return NewSilentMixer();
}
