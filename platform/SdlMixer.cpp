#include "platform/SdlMixer.h"

#include <filesystem>
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <system_error>

#include "platform/HelperTurns.h"
#include "platform/Log.h"
#include "platform/MixBus.h"

namespace {
// SDL_mixer's decoders are not known to be safe side by side: one decoding at a time.
std::mutex& DecodingLock() {
  static std::mutex lock;
  return lock;
}

// A sound file decoded at the output's rate and kept as one channel: the mean of the output's
// channels, which for the game's sounds (all mono) are the same samples. Empty when it fails.
std::vector<int16_t> DecodeMono(const std::string& path, int channels) {
  std::vector<int16_t> pcm;
  Mix_Chunk* chunk = nullptr;
  {
    std::lock_guard<std::mutex> hold(DecodingLock());
    chunk = Mix_LoadWAV(path.c_str());
  }
  if (!chunk) return pcm;
  const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
  const size_t ch = size_t(std::max(1, channels)), frames = chunk->alen / (2 * ch);
  pcm.resize(frames);
  for (size_t i = 0; i < frames; ++i) {
    int sum = 0;
    for (size_t k = 0; k < ch; ++k) sum += s[i * ch + k];
    pcm[i] = int16_t(sum / int(ch));
  }
  Mix_FreeChunk(chunk);
  return pcm;
}
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
// The same on a helper thread, in its turn among the game's decodings; the thread's SDL error
// message must not outlive it. (The page's build without threads decodes on the main thread.)
std::vector<int16_t> HelperDecodeMono(const std::string& path, int channels, unsigned long long turn) {
  HelperTurns::Shared().Begin(turn);
  std::vector<int16_t> pcm = DecodeMono(path, channels);
  HelperTurns::Shared().End();
  SDL_TLSCleanup();
  return pcm;
}
#endif
}  // namespace

// A clip decodes on a helper thread from its load on, in its turn after the pictures asked for
// before it (the two tracks alone take a tenth of a second, the whole set three times that), so
// that the game starts without waiting for its sounds; the first use of the samples waits for
// them. Nothing plays before the first touch.
struct SdlMixer::Clip : public SoundClip {
  Clip(std::string p, int channels) : path(std::move(p)) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // No helper threads in this build, and the page may still be downloading the file: it
    // decodes when the page has a moment to spare once its data are all there (DecodeAhead), or
    // at its first use, whichever comes first.
    this->channels = channels;
#else
    const unsigned long long turn = HelperTurns::Shared().Take();
    try {
      decoding = std::async(std::launch::async, HelperDecodeMono, path, channels, turn);
    } catch (const std::system_error&) {
      // No thread to be had: the turn is passed on here, so that later decodings get theirs.
      HelperTurns::Shared().Begin(turn);
      HelperTurns::Shared().End();
      Take(DecodeMono(path, channels));
    }
#endif
  }
  const std::string& Name() const override { return path; }
  /// The samples, once decoded; a file that turns out undecodable is told once and stays silent.
  const std::vector<int16_t>& Pcm() const {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    if (!decoded) Take(DecodeMono(path, channels));
#else
    if (!decoded) Take(decoding.get());
#endif
    return pcm;
  }
  void Take(std::vector<int16_t> samples) const {
    pcm = std::move(samples);
    decoded = true;
    if (pcm.empty()) ConsoleLine("could not decode sound " + path);
  }
  std::string path;
  mutable std::future<std::vector<int16_t>> decoding;
  mutable std::vector<int16_t> pcm;
  mutable bool decoded = false;
  int channels = 0;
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
  // SDL picks its sample converters on first use, unguarded: picked here, before any sound
  // decodes on a helper. A device that the game's sounds (mono, 16-bit) cannot be converted for is
  // no audio, said once, rather than every sound failing to decode.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, freq, format, static_cast<Uint8>(channels), freq) < 0) {
    error = std::string("no audio (") + SDL_GetError() + ")";
    Mix_CloseAudio();
    return false;
  }
  open_ = true;
  channels_ = channels;
  bus_ = std::make_unique<MixBus>(channels, freq);
  Mix_SetPostMix(RunBus, bus_.get());
  return true;
}

SdlMixer::~SdlMixer() {
  // Decodings under way finish before the library they use closes.
  for (auto& c : clips_) c->Pcm();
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
  // A file that is not there (or no file) fails at once; its decoding is left to the helper.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  clips_.push_back(std::make_unique<Clip>(path, channels_));
  return clips_.back().get();
}

bool SdlMixer::DecodeAhead() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  for (auto& c : clips_) {
    if (!c->decoded) {
      c->Pcm();
      return true;
    }
  }
#endif
  // Elsewhere the helper threads decode every clip from its load on.
  return false;
}

bool SdlMixer::Busy(int channel) const {
  if (!open_ || channel < 1 || channel > MixerChannels) return false;
  return bus_->Busy(channel);
}

void SdlMixer::Play(int channel, SoundClip* clip, int loops) {
  auto* c = dynamic_cast<Clip*>(clip);
  if (!open_ || !c || channel < 1 || channel > MixerChannels) return;
  bus_->Play(channel, &c->Pcm(), loops);
}

void SdlMixer::SetVolume(int channel, double volume) {
  if (!open_ || channel < 1 || channel > MixerChannels) return;
  bus_->SetVolume(channel, volume);
}

void SdlMixer::SetPan(int channel, double pan) {
  if (!open_ || channel < 1 || channel > MixerChannels) return;
  bus_->SetPan(channel, pan);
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
  return double(c->Pcm().size()) / double(freq);
}

const std::vector<int16_t>* SdlMixer::Pcm(const SoundClip* clip) const {
  const auto* c = dynamic_cast<const Clip*>(clip);
  return c ? &c->Pcm() : nullptr;
}

std::vector<float> SdlMixer::Mono(const SoundClip* clip) const {
  const auto* c = dynamic_cast<const Clip*>(clip);
  std::vector<float> out;
  if (!c || !open_) return out;
  const std::vector<int16_t>& pcm = c->Pcm();
  out.resize(pcm.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = pcm[i] / 32768.0f;
  return out;
}

std::unique_ptr<Mixer> NewSdlMixer(std::string& error) {
  auto m = std::make_unique<SdlMixer>();
  if (m->Open(error)) return m;
  m.reset();
  ConsoleLine(error + "; playing without sound");
  return NewSilentMixer();
}
