#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Mixer.h"

/// One play as the recording mixer saw it.
struct RecordedPlay {
  int channel = 0;
  std::string file;            ///< the clip's file name, without its folder
  int loops = 0;               ///< 0 once, -1 for ever
  double volume = 1;           ///< the channel's volume at the moment of the play
  double pan = 0;              ///< the channel's pan at the moment of the play, -1 left .. 1 right
  std::vector<double> volumes; ///< every later change of the channel's volume while this play lasts
  long frame = 0;              ///< the number of Update calls before the play
  /// The volume the play has now: the last change, else the volume at the moment of the play.
  double Volume() const { return volumes.empty() ? volume : volumes.back(); }
};

/// The headless mixer: plays nothing but records every play. A looped clip keeps its channel busy
/// for ever; a one-shot keeps it busy for the clip's length, counted in Update calls at 30 a second.
class RecordingMixer : public Mixer {
 public:

  /// Without `keepPlays` the mixer only keeps its channels' state (the silent mixer).
  explicit RecordingMixer(bool keepPlays = true) : keepPlays_(keepPlays) {}

  SoundClip* Load(const std::string& path) override;
  int ChannelCount() const override { return MixerChannels; }
  bool Busy(int channel) const override;
  void Play(int channel, SoundClip* clip, int loops) override;
  void SetVolume(int channel, double volume) override;
  void SetPan(int channel, double pan) override;
  void Update() override;

  /// Every play so far, oldest first.
  const std::vector<RecordedPlay>& Plays() const { return plays_; }
  /// Forgets the recorded plays (the channels keep their state).
  void ClearPlays();
  /// Marks a channel busy (or releases the mark) whatever plays on it, so tests can fill the mixer.
  void SetBusy(int channel, bool busy);
  /// The channel's current volume (1 until set).
  double Volume(int channel) const;
  /// The channel's current pan (0 until set).
  double Pan(int channel) const;
  /// How many Update calls a one-shot of this clip keeps its channel busy.
  static int FramesOf(const SoundClip* clip);
  /// The length in seconds that Load learnt from the file's frames.
  static double SecondsOf(const SoundClip* clip);

 private:
  struct Channel {
    bool forced = false;
    bool looping = false;
    int framesLeft = 0;
    double volume = 1;
    double pan = 0;
    int play = -1;  ///< index in plays_ of the play that holds the channel, -1 when none
  };
  bool Valid(int channel) const { return channel >= 1 && channel <= MixerChannels; }

  std::vector<std::unique_ptr<SoundClip>> clips_;
  std::vector<RecordedPlay> plays_;
  Channel channels_[MixerChannels + 1];
  long updates_ = 0;
  bool keepPlays_ = true;
};

std::unique_ptr<RecordingMixer> NewRecordingMixer();

/// The length in seconds of an MP3 file by its frame headers (an Info or Xing frame's gapless
/// delay and padding taken off); a negative value when the file is not MPEG audio.
double Mp3Seconds(const std::vector<unsigned char>& bytes);
