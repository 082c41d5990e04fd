/*
 * Measures, mends, levels, cuts and mixes samples in memory, and hands resampling, effects and
 * encoding to sox and oggenc through raw files in a temporary folder. Those files have no header,
 * so the rate and the channels travel on the command line and must be given again when a result is
 * read. Samples are floats with full scale at 1, and they may go beyond it until they are encoded.
 * Positions computed from seconds fall on whole frames, which keeps interleaved channels in step.
 */
#include "bake/sound/wave.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <sstream>

#include "bake/program.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace bake {
namespace {

constexpr float kFullScale = 32767;
// On 16-bit samples this means 32751 and above.
constexpr float kClipLevel = 0.9995f;
// Quieter than this, against its peak, a sound is taken for silence: a voice's breath and hiss stay under it.
constexpr float kAudible = 0.005f;
// A trimmed clip goes on so long after its last audible sample, and fades out over so much of its end, that its last
// 10 ms lie 14 dB further down: about -60 dBFS once levelled. A shorter tail would not stay quiet, since Vorbis spreads
// what it codes over a few milliseconds on either side.
constexpr float kTailSeconds = 0.03f;
constexpr float kFadeSeconds = 0.05f;
// Still this loud, against its peak, in its last millisecond, a sound was cut off: a fade would not hide the click.
constexpr float kLoudEnd = 0.1f;
constexpr float kEndSeconds = 0.001f;

// Takes the bytes in the machine's own order. An incomplete sample at the end is dropped: 7 bytes
// give three 16-bit samples.
template <class Sample>
std::vector<Sample> Unpack(engine::ByteView bytes) {
  std::vector<Sample> samples(bytes.size() / sizeof(Sample));
  bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(Sample));
  return samples;
}

template <class Sample>
void WriteRaw(const std::filesystem::path& file, const std::vector<Sample>& samples) {
  std::ofstream stream(file, std::ios::binary);
  // Throws at once if the file did not open. The flush below is needed for the same reason: a
  // failure while the destructor closes the file would go unnoticed.
  stream.exceptions(std::ios::failbit | std::ios::badbit);
  stream.write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * sizeof(Sample)).flush();
}

}  // namespace

Wave Wave::Read(const std::filesystem::path& file) {
  const engine::TemporaryFolder folder;
  const auto raw = folder.Path() / "out.f32";
  // With -R sox repeats its random dither, so the same file gives the same samples. The extension
  // of the output makes it headerless 32-bit floats.
  RunProgram({"sox", "-R", file, "-c", "1", "-r", std::to_string(kRate), raw});
  return FromFloats(engine::ReadFile(raw), kRate, 1);
}

Wave Wave::FromFloats(engine::ByteView bytes, int rate, int channels) { return {rate, channels, Unpack<float>(bytes)}; }

Wave Wave::FromShorts(engine::ByteView bytes, int rate) {
  const auto shorts = Unpack<int16_t>(bytes);
  Wave wave{rate, 1, {shorts.begin(), shorts.end()}};
  wave.Scale(1 / kFullScale);
  return wave;
}

float Wave::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Wave::Loudness() const {
  // Measures the mean power in blocks of 0.1 s. A last, partly filled block is still divided by
  // the full length, so it counts as quieter.
  const size_t block = Index(0.1f);
  std::vector<float> powers((samples.size() + block - 1) / block);
  for (size_t i = 0; i < samples.size(); ++i) powers[i / block] += samples[i] * samples[i] / static_cast<float>(block);
  if (powers.empty()) return 0;
  // Blocks more than 13 dB below the loudest are left out: a second of speech followed by a second
  // of silence measures like the speech alone. The loudest block passes its own gate, so the
  // division below is not by zero.
  const float gate = std::ranges::max(powers) / 20;
  std::erase_if(powers, [&](float power) { return power < gate; });
  return std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.f) / static_cast<float>(powers.size()));
}

bool Wave::IsClipped() const {
  constexpr int kLongestPeak = 8;
  const auto atFullScale = [](float sample, float level) { return std::abs(sample) >= level; };
  // A true peak touches full scale for a moment; eight samples in a row up there mean that its top
  // was cut off.
  return std::search_n(samples.begin(), samples.end(), kLongestPeak, kClipLevel, atFullScale) != samples.end();
}

void Wave::Mix(const Wave& other, float atSeconds, float gain) {
  const size_t start = Index(atSeconds);
  // Grows with silence where the other wave reaches further. The sum is not limited, so it may
  // pass full scale.
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

void Wave::Scale(float gain) {
  for (float& sample : samples) sample *= gain;
}

void Wave::SetLoudness(float decibels) {
  // A wave of zeros has no gain that would level it, and is left alone.
  if (const float loudness = Loudness(); loudness > 0) Scale(std::pow(10.f, decibels / 20) / loudness);
}

bool Wave::RestorePeaks() {
  // Stops two samples before the end, as the slope needs two samples after the flat stretch; the
  // loop starts at 2 for the two before it.
  const auto isCut = [&](size_t i) { return i + 2 < samples.size() && std::abs(samples[i]) >= kClipLevel; };
  for (size_t first = 2; first < samples.size(); ++first) {
    size_t end = first;
    while (isCut(end)) ++end;
    if (end == first) continue;
    // At 32000 Hz this allows 64 samples. Peaks before this one are already changed when it gives
    // up, so the wave should not be used after a false.
    if (end - first > Index(0.002f)) return false;
    // A parabola as steep as the wave is on either side.
    const float slope = (samples[first - 1] - samples[first - 2] + samples[end] - samples[end + 1]) / 2;
    // Between 0.8, 0.9 and 0.9, 0.8 the slope is 0.1, so a flat stretch of five samples gains 0.08
    // in its middle and nothing at its ends. Below zero the slope is negative, and the trough
    // deepens in the same way.
    for (size_t i = first; i < end; ++i) {
      samples[i] += slope * static_cast<float>((i - first) * (end - 1 - i)) / static_cast<float>(end - first);
    }
    first = end;
  }
  return true;
}

bool Wave::EndsLoud() const {
  // An empty wave gives an empty range, and so false.
  const auto end = static_cast<ptrdiff_t>(std::min(Index(kEndSeconds), samples.size()));
  return std::any_of(samples.end() - end, samples.end(),
                     [floor = Peak() * kLoudEnd](float sample) { return std::abs(sample) > floor; });
}

void Wave::Trim() {
  const auto audible = [floor = Peak() * kAudible](float sample) { return std::abs(sample) > floor; };
  const size_t first = std::ranges::find_if(samples, audible) - samples.begin();
  const size_t last = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible);
  // The end is handled before the start, since erasing the start would shift the positions. With
  // the last audible sample at 1 s, the clip ends at 1.03 s and fades from 0.98 s.
  const float end = static_cast<float>(last) / static_cast<float>(rate * channels) + kTailSeconds;
  samples.resize(std::max(samples.size(), Index(end)));  // silence, where it stopped while still audible
  EndBy(end, kFadeSeconds);
  // Keeps 5 ms before the first audible sample, for a soft attack. That sample may belong to any
  // channel, so the cut is rounded down to a whole frame.
  const size_t start = std::min(samples.size(), first - std::min(first, Index(0.005f))) / channels * channels;
  samples.erase(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(start));
}

void Wave::EndBy(float seconds, float fadeSeconds) {
  const size_t end = Index(seconds);
  const size_t fade = std::min(end, Index(fadeSeconds));
  samples.resize(std::min(samples.size(), end));
  // The fade is placed by the wanted end, not by the last sample, so a wave that is shorter gets
  // just the first part of it. With a fade of zero the loop does not run, and nothing is divided
  // by it.
  for (size_t i = end - fade; i < samples.size(); ++i) {
    samples[i] *= static_cast<float>(end - i) / static_cast<float>(fade);
  }
}

void Wave::WrapAt(float seconds) {
  // At least one frame long, so that the remainder below is defined. At 2 s, a wave of 2.5 s has
  // its last half second added to its first; a shorter wave is filled up with silence.
  std::vector<float> wrapped(std::max<size_t>(Index(seconds), channels));
  for (size_t i = 0; i < samples.size(); ++i) wrapped[i % wrapped.size()] += samples[i];
  samples = std::move(wrapped);
}

Wave Wave::Mono() const {
  Wave mono{rate, 1, std::vector<float>(samples.size() / channels)};
  for (size_t i = 0; i < samples.size(); ++i) mono.samples[i / channels] += samples[i] / static_cast<float>(channels);
  return mono;
}

Wave Wave::Processed(const std::string& effects) const {
  if (effects.empty() || IsSilent()) return *this;
  // sox clips at full scale, so it gets a quiet copy.
  const float headroom = 0.2f / Peak();
  Wave quiet = *this;
  quiet.Scale(headroom);

  const engine::TemporaryFolder folder;
  const auto in = folder.Path() / "in.f32";
  const auto out = folder.Path() / "out.f32";
  WriteRaw(in, quiet.samples);
  std::vector<std::string> command{"sox", "-R", "-c", std::to_string(channels), "-r", std::to_string(rate), in, out};
  std::istringstream words(effects);
  // Split at spaces, so no argument of an effect can hold one.
  for (std::string word; words >> word;) command.push_back(word);
  RunProgram(command);

  Wave result = FromFloats(engine::ReadFile(out), rate, channels);
  // Has to be checked before the gain is undone, while full scale is still where sox would have
  // clipped.
  if (result.IsClipped()) throw std::runtime_error("it is clipped by \"" + effects + "\"");
  result.Scale(1 / headroom);
  return result;
}

engine::Bytes Wave::EncodeVorbis() const {
  std::vector<int16_t> shorts(samples.size());
  std::ranges::transform(samples, shorts.begin(), [](float sample) {
    // Clamped first, as a sample beyond full scale would not fit 16 bits and could wrap to the
    // other sign.
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * kFullScale));
  });
  const engine::TemporaryFolder folder;
  const auto in = folder.Path() / "in.raw";
  const auto out = folder.Path() / "out.ogg";
  WriteRaw(in, shorts);
  // A fixed serial number keeps the encoded bytes the same from one bake to the next, where oggenc
  // would draw one at random.
  RunProgram({"oggenc", "--quiet", "--raw", "--raw-chan", std::to_string(channels), "--raw-rate", std::to_string(rate),
              "--quality", "3", "--serial", "1", "--output", out, in});
  return engine::ReadFile(out);
}

size_t Wave::Index(float seconds) const {
  // Rounds to a frame before multiplying, so the position always belongs to the first channel: 0.5
  // s of stereo at 44100 gives 22050 frames and index 44100. Negative times count as 0.
  return std::lround(std::max(0.0, static_cast<double>(seconds) * rate)) * channels;
}

}  // namespace bake
