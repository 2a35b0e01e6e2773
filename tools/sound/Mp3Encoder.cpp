/*
 * Encodes a whole sound in memory with LAME and only then writes it to disk. The samples become
 * 16-bit integers and go through the encoder in blocks, and the flush brings out what it still
 * holds. The Info frame comes after the flush, since its padding and length are known only then. A
 * failure at any step fills in the error text and returns false.
 */
#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

bool Mp3Encoder::Write(const std::string& path, const Samples& samples, int kbps, std::string& error) {
  std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> gf(lame_init(), lame_close);
  if (!gf) {
    error = "lame_init failed";
    return false;
  }
  lame_set_num_channels(gf.get(), 1);
  lame_set_in_samplerate(gf.get(), SampleRate);
  lame_set_out_samplerate(gf.get(), SampleRate);
  lame_set_mode(gf.get(), MONO);
  lame_set_brate(gf.get(), kbps);
  lame_set_quality(gf.get(), 3);
  lame_set_bWriteVbrTag(gf.get(), 1);  // the Info frame with the gapless fields
  lame_set_write_id3tag_automatic(gf.get(), 0);
  if (lame_init_params(gf.get()) < 0) {
    error = "lame_init_params failed";
    return false;
  }
  // The encoder scales its input down a little (by 0.95) by default; undone here, so the file
  // decodes at the level it was made at.
  const float scale = lame_get_scale(gf.get());
  // With a scale of 0.95 this is about 1.053: a sample of 0.5 goes in as 0.526 and is encoded at
  // 0.5 again.
  const float undo = scale > 0 ? 1.0f / scale : 1.0f;
  std::vector<short> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    pcm[i] = short(std::lround(std::clamp(samples[i] * undo, -1.0f, 1.0f) * 32767.0f));
  }
  std::vector<unsigned char> out;
  // LAME's worst case for a block is 1.25 times its samples plus 7200 bytes, 17440 here; the rest
  // is headroom.
  std::vector<unsigned char> buf(size_t(1.25 * 8192) + 7200 + 8192 * 2);
  const size_t EncodeBlock = 8192;
  for (size_t at = 0; at < pcm.size(); at += EncodeBlock) {
    const int n = int(std::min(EncodeBlock, pcm.size() - at));
    const int got = lame_encode_buffer(gf.get(), &pcm[at], &pcm[at], n, buf.data(), int(buf.size()));
    if (got < 0) {
      error = "lame_encode_buffer failed";
      return false;
    }
    out.insert(out.end(), buf.begin(), buf.begin() + got);
  }
  const int got = lame_encode_flush(gf.get(), buf.data(), int(buf.size()));
  if (got < 0) {
    error = "lame_encode_flush failed";
    return false;
  }
  out.insert(out.end(), buf.begin(), buf.begin() + got);
  // The Info frame goes over the placeholder that the encoder left at the start.
  std::vector<unsigned char> tag(4096);
  const size_t tagBytes = lame_get_lametag_frame(gf.get(), tag.data(), tag.size());
  if (tagBytes > 0 && tagBytes <= out.size()) std::copy(tag.begin(), tag.begin() + long(tagBytes), out.begin());

  const std::string tmp = path + ".part";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    error = "cannot write " + tmp;
    return false;
  }
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // Closing flushes the last buffered bytes, so a full disk may show up only here. It stands first
  // in the condition so that the file is closed after a short write too.
  if (std::fclose(f) != 0 || !ok) {
    error = "cannot write " + tmp;
    std::remove(tmp.c_str());
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + tmp;
    return false;
  }
  return true;
}
