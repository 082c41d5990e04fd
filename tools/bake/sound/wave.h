// Sound in memory, and what the baker does to it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/bytes.h"

namespace bake {

struct Wave {
  static constexpr int kRate = 44100;

  // Any format that sox reads, as mono.
  static Wave Read(const std::filesystem::path& file);
  static Wave FromFloats(engine::ByteView bytes, int rate, int channels);
  static Wave FromShorts(engine::ByteView bytes, int rate);

  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate * channels); }
  float Peak() const;
  // The root mean square of its louder moments, so that pauses and tails do not count.
  float Loudness() const;
  bool IsSilent() const { return Peak() < 1e-3f; }
  // Whether it sits at full scale for longer than a true peak would.
  bool IsClipped() const;

  // The other has the same rate and channels.
  void Mix(const Wave& other, float atSeconds = 0, float gain = 1);
  void Scale(float gain);
  void SetLoudness(float decibels);
  // Rounds the peaks of a mono wave that were cut off at full scale. False when one is too long to guess.
  bool RestorePeaks();
  // Whether it still sounds at its very end: cut off, rather than ended.
  bool EndsLoud() const;
  // Cuts the silence from both ends, and fades out into a short quiet tail.
  void Trim();
  void EndBy(float seconds, float fadeSeconds);
  // Makes it that long, with what rang on beyond laid over the start: a loop with no seam.
  void WrapAt(float seconds);
  Wave Mono() const;
  // Through sox effects, such as "pitch 200 reverb 30".
  Wave Processed(const std::string& effects) const;

  engine::Bytes EncodeVorbis() const;

  int rate = kRate;
  int channels = 1;
  std::vector<float> samples;  // channels interleaved

 private:
  size_t Index(float seconds) const;
};

}  // namespace bake
