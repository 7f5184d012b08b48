/*
 * Turns a score into sound samples. Render adds every note into one buffer of doubles with the
 * channels interleaved, runs the echo and a drift filter over it, and scales the result to the
 * score's level. A looping score is folded into a ring of the loop's length and passed through
 * both effects twice, so that its start carries what rings on from its end. Any other score gets
 * room for the echo's tail and is then trimmed and faded. Quantise makes 16-bit samples of the
 * result.
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kMinAttackSec = 0.002;  // an instant attack would click
constexpr double kEndFadeSec = 0.005;
constexpr double kCurve = 4.6;  // exp(-4.6) is 1%: decays and releases reach it at their set times
constexpr double kEchoFloor = 1e-3;
constexpr double kMaxEchoTailSec = 3;
constexpr double kTrimFloor = 1e-4;
constexpr double kDriftHz = 18;
constexpr int kSweepStepFrames = 16;  // how often a sweeping filter is retuned

// A small repeatable generator for noise and dither, so that every build writes the same files.
struct Random {
  uint64_t state;
  // An xorshift generator stays at zero forever once its state is zero; adding 1 keeps seed 0 and
  // the small seeds used here away from that.
  explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double Next() {  // -1 .. 1
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    // The shift leaves 53 bits, so the quotient runs from 0 to just under 2.
    return static_cast<double>(state >> 11) / static_cast<double>(1ull << 52) - 1.0;
  }
};

// The RBJ cookbook's second-order filter.
class Biquad {
 public:
  static Biquad LowPass(double hz, double rate) { return Make(hz, rate, true); }
  static Biquad HighPass(double hz, double rate) { return Make(hz, rate, false); }
  // Moves the cutoff and keeps the filter's memory, so that a sweep runs on without a click.
  void Retune(double hz, double rate) {
    const Biquad f = Make(hz, rate, low_);
    b0 = f.b0;
    b1 = f.b1;
    b2 = f.b2;
    a1 = f.a1;
    a2 = f.a2;
  }
  double Step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }

 private:
  static Biquad Make(double hz, double rate, bool low) {
    Biquad f;
    f.low_ = low;
    // Capped below half the sample rate, at 19845 Hz for 44100: at half the rate alpha falls to
    // zero and the filter loses its damping.
    const double w = kTwoPi * std::min(hz, rate * 0.45) / rate;
    const double alpha = std::sin(w) / std::numbers::sqrt2;  // Q = 1/sqrt(2)
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    // Dividing all coefficients by a0 here spares Step a division for each sample.
    f.b0 = (low ? (1 - c) / 2 : (1 + c) / 2) / a0;
    f.b1 = (low ? (1 - c) : -(1 + c)) / a0;
    f.b2 = f.b0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
  }
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  bool low_ = true;
};

// Smooths the corners of stepped waves, which would otherwise alias into a harsh buzz.
double PolyBlep(double phase, double step) {
  // Corrects one sample on either side of a jump at phase 0. It gives -1 at phase 0 and nears 1
  // just before phase 1, so a saw falling from 1 to -1 passes through 0.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

// `phase` is the place in the cycle, from 0 up to 1, and `step` the part of a cycle that one
// sample covers.
double Oscillate(Wave wave, double phase, double step, Random& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Saw:
      return 2 * phase - 1 - PolyBlep(phase, step);
    case Wave::Square:
    case Wave::Pulse: {
      const double duty = wave == Wave::Square ? 0.5 : 0.25;
      double v = phase < duty ? 1 : -1;
      // The wave jumps up at phase 0 and down at `duty`. The second correction shifts the phase so
      // that `duty` falls on 0, and has the opposite sign.
      v += PolyBlep(phase, step);
      v -= PolyBlep(std::fmod(phase + 1 - duty, 1.0), step);
      return v;
    }
    case Wave::Noise:
      return noise.Next();
  }
  return 0;
}

// Note 69 is the A at 440 Hz and 81 gives 880. Fractions are fine, as glides and vibrato need
// them.
double Frequency(double semitones) {
  return 440.0 * std::pow(2.0, (semitones - 69) / 12.0);
}

struct Envelope {
  double attack, decay, sustain, release, held;
  double Level(double t) const {  // while the key is down
    if (t < attack) return t / attack;
    if (decay <= 0) return sustain;
    // After `decay` seconds 1% of the way is left: a sustain of 0.5 has reached 0.505.
    return sustain + (1 - sustain) * std::exp(-(t - attack) * kCurve / decay);
  }
  double At(double t) const {
    if (t < held) return Level(t);
    if (release <= 0) return 0;
    const double x = (t - held) / release;
    if (x >= 1) return 0;
    // Release starts from the level at key-up, even in mid-attack: an attack of 0.1 s held for
    // 0.05 s falls from 0.5. The factor (1 - x) brings the end to exactly zero.
    return Level(held) * std::exp(-kCurve * x) * (1 - x);
  }
  double Length() const { return held + release; }
};

// Adds one note to the mix, lengthening the buffer when needed. The index seeds the noise, so
// notes get different noise that is the same on every run.
void RenderNote(const Score& score, const NoteEvent& note, size_t index, std::vector<double>& mix) {
  const Instrument& in = score.instruments[note.instrument];
  const double rate = score.sampleRate;
  const double startSec = BeatsToSeconds(score, note.startBeats);
  // Start and end are converted separately because with swing the same number of beats lasts
  // longer or shorter depending on where it begins.
  const double endSec = BeatsToSeconds(score, note.startBeats + note.lengthBeats);
  const Envelope env{std::max(in.attackSec, kMinAttackSec), in.decaySec, in.sustain, std::max(in.releaseSec, 0.01),
                     std::max((endSec - startSec) * in.hold, 0.005)};
  const auto first = static_cast<int64_t>(std::llround(startSec * rate));
  const auto frames = static_cast<int64_t>(std::ceil(env.Length() * rate));
  const int channels = score.channels;
  // Pan -1 to 1 becomes an angle from 0 to a quarter turn, which keeps the total power even. The
  // factor sqrt(2) makes both sides 1 at the centre; hard left gives 1.41 and 0.
  const double angle = (in.pan + 1) * std::numbers::pi / 4;
  const double left = channels == 2 ? std::cos(angle) * std::numbers::sqrt2 : 1;
  const double right = channels == 2 ? std::sin(angle) * std::numbers::sqrt2 : 1;
  const double loudness = in.gain * note.velocity;
  const double detune = std::pow(2.0, in.detuneCents / 1200.0);

  Random noise(index + 1);
  std::optional<Biquad> lowpass, highpass;
  if (in.lowpassHz > 0) lowpass = Biquad::LowPass(in.lowpassHz, rate);
  if (in.highpassHz > 0) highpass = Biquad::HighPass(in.highpassHz, rate);
  // The second voice starts a quarter cycle on, so the two do not begin in step.
  double phase = 0, phase2 = 0.25;
  std::vector<double> partialPhases(in.overtones.size(), 0.0);
  const size_t need = static_cast<size_t>(first + frames) * channels;
  if (mix.size() < need) mix.resize(need, 0.0);

  const bool sweeping = in.sweepSec > 0 && in.sweepFactor != 1;
  for (int64_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    if (sweeping && i % kSweepStepFrames == 0) {
      // The cutoff moves by equal ratios and then stays: with factor 0.25, 2000 Hz is at 1000
      // halfway through the sweep and at 500 from its end on.
      const double shift = std::pow(in.sweepFactor, std::min(1.0, t / in.sweepSec));
      if (lowpass) lowpass->Retune(in.lowpassHz * shift, rate);
      if (highpass) highpass->Retune(in.highpassHz * shift, rate);
    }
    double semis = note.midiNote;
    // Starts glideSemitones away from the note and reaches it in a straight line at glideSec.
    if (in.glideSec > 0) semis += in.glideSemitones * std::max(0.0, 1 - t / in.glideSec);
    if (in.vibratoHz > 0) semis += in.vibratoSemitones * std::sin(kTwoPi * in.vibratoHz * t);
    const double hz = Frequency(semis);
    const double step = hz / rate;
    double v = Oscillate(in.wave, phase, step, noise);
    if (in.detuneCents != 0) v = 0.5 * (v + Oscillate(in.wave, phase2, step * detune, noise));
    // Phases are added up step by step, not computed from t, so a changing pitch bends the wave
    // without a jump.
    phase = std::fmod(phase + step, 1.0);
    phase2 = std::fmod(phase2 + step * detune, 1.0);
    for (size_t k = 0; k < in.overtones.size(); ++k) {
      const Overtone& o = in.overtones[k];
      const double partialStep = step * o.ratio;
      // A partial at or above half the sample rate would fold back as a false tone.
      if (partialStep >= 0.5) continue;
      // Here decaySec is the time to fall to 37%, unlike the envelope's decay, which is down to 1%
      // by then.
      const double fade = o.decaySec > 0 ? std::exp(-t / o.decaySec) : 1.0;
      v += o.amplitude * fade * std::sin(kTwoPi * partialPhases[k]);
      partialPhases[k] = std::fmod(partialPhases[k] + partialStep, 1.0);
    }
    if (lowpass) v = lowpass->Step(v);
    if (highpass) v = highpass->Step(v);
    // Applied after the filters, so that their ringing fades out with the note.
    v *= env.At(t) * loudness;
    const size_t at = static_cast<size_t>(first + i) * channels;
    mix[at] += v * left;
    if (channels == 2) mix[at + 1] += v * right;
  }
}

// A feedback echo on each channel, the right one a little later for width. `passes` runs the buffer
// through more than once as a ring, so that a loop starts with the echoes of its own end.
void Echo(const Score& score, std::vector<double>& mix, int passes) {
  if (score.echoMix <= 0 || score.echoSec <= 0) return;
  const int channels = score.channels;
  const size_t frames = mix.size() / channels;
  std::vector<std::vector<double>> lines;
  // The delay equals the line's length in frames; the extra 1 keeps a line from being empty, which
  // the modulo below needs.
  for (int c = 0; c < channels; ++c)
    lines.emplace_back(static_cast<size_t>(score.echoSec * (c == 0 ? 1.0 : 1.27) * score.sampleRate) + 1, 0.0);
  std::vector<size_t> heads(channels, 0);
  std::vector<double> dry = mix;
  for (int pass = 0; pass < passes; ++pass) {
    for (size_t f = 0; f < frames; ++f) {
      for (int c = 0; c < channels; ++c) {
        auto& line = lines[c];
        const double delayed = line[heads[c]];
        const double in = dry[f * channels + c];
        line[heads[c]] = in + score.echoFeedback * delayed;
        heads[c] = (heads[c] + 1) % line.size();
        // Earlier passes only fill the delay lines. A lone sample of 1 with feedback 0.5 and mix
        // 0.3 is followed by echoes of 0.3, 0.15 and 0.075.
        if (pass == passes - 1) mix[f * channels + c] = in + score.echoMix * delayed;
      }
    }
  }
}

// Takes out the slow drift that uneven envelopes leave, which wastes headroom; as a ring for loops.
void BlockDrift(const Score& score, std::vector<double>& mix, int passes) {
  const int channels = score.channels;
  const size_t frames = mix.size() / channels;
  for (int c = 0; c < channels; ++c) {
    // Each channel has its own filter, whose memory runs on from one pass into the next.
    Biquad filter = Biquad::HighPass(kDriftHz, score.sampleRate);
    std::vector<double> in(frames);
    for (size_t f = 0; f < frames; ++f)
      in[f] = mix[f * channels + c];
    for (int pass = 0; pass < passes; ++pass) {
      for (size_t f = 0; f < frames; ++f) {
        const double y = filter.Step(in[f]);
        if (pass == passes - 1) mix[f * channels + c] = y;
      }
    }
  }
}

double EchoTailSec(const Score& score) {
  if (score.echoMix <= 0 || score.echoFeedback <= 0) return score.echoMix > 0 ? score.echoSec * 1.3 : 0;
  // Counts the repeats until an echo sinks to the floor. Mix 0.3 and feedback 0.5 give 8.2; one
  // more at 0.2 s each, times 1.3 to cover the later right channel, makes 2.4 s.
  const double repeats = std::log(kEchoFloor / score.echoMix) / std::log(score.echoFeedback);
  return std::min(kMaxEchoTailSec, (repeats + 1) * score.echoSec * 1.3);
}

}  // namespace

double BeatsToSeconds(const Score& score, double beats) {
  const double whole = std::floor(beats);
  const double f = beats - whole;
  const double offbeat = 0.5 + score.swing / 2;
  const double warped = f <= 0.5 ? f * offbeat / 0.5 : offbeat + (f - 0.5) * (1 - offbeat) / 0.5;
  return (whole + warped) * 60.0 / score.tempoBpm;
}

Rendered Render(const Score& score) {
  const int channels = score.channels;
  std::vector<double> mix;
  for (size_t i = 0; i < score.notes.size(); ++i)
    RenderNote(score, score.notes[i], i, mix);

  Rendered out;
  out.sampleRate = score.sampleRate;
  out.channels = channels;
  out.loops = score.loopBeats > 0;
  if (out.loops) {
    const auto loopFrames =
        static_cast<size_t>(std::llround(BeatsToSeconds(score, score.loopBeats) * score.sampleRate));
    // Sound past the loop's end is added to its start: in a mono loop of 1000 frames, sample 1200
    // lands on 200. The size is a multiple of the channel count, so left and right stay apart.
    std::vector<double> ring(loopFrames * channels, 0.0);
    for (size_t i = 0; i < mix.size(); ++i)
      ring[i % ring.size()] += mix[i];
    mix = std::move(ring);
    Echo(score, mix, 2);
    BlockDrift(score, mix, 2);
  } else {
    // Echo does not lengthen the buffer, so the room for its tail is added first.
    mix.resize(mix.size() + static_cast<size_t>(EchoTailSec(score) * score.sampleRate) * channels, 0.0);
    Echo(score, mix, 1);
    BlockDrift(score, mix, 1);
  }

  double peak = 0;
  for (double v : mix)
    peak = std::max(peak, std::abs(v));
  // A score without notes ends here too; the gain below divides by the peak.
  if (!(peak > 0)) throw std::runtime_error(score.file + ": the score renders to silence");

  if (!out.loops) {
    // Drop the inaudible end, then fade the last moment so that the sound stops without a click.
    size_t frames = mix.size() / channels;
    // A frame goes only when all its channels are below the floor, which is relative to the peak.
    while (frames > 0) {
      bool quiet = true;
      for (int c = 0; c < channels; ++c)
        quiet = quiet && std::abs(mix[(frames - 1) * channels + c]) < kTrimFloor * peak;
      if (!quiet) break;
      --frames;
    }
    mix.resize(frames * channels);
    const auto fade = std::min(frames, static_cast<size_t>(kEndFadeSec * score.sampleRate));
    for (size_t i = 0; i < fade; ++i) {
      // Counts back from the end, so the very last frame is multiplied by 0.
      const double g = static_cast<double>(i) / static_cast<double>(fade);
      for (int c = 0; c < channels; ++c)
        mix[(frames - 1 - i) * channels + c] *= g;
    }
  }

  // Puts the loudest sample at levelDb: a peak of 2 and a level of -6 dB give a gain of about
  // 0.25.
  const double gain = std::pow(10.0, score.levelDb / 20.0) / peak;
  out.normaliseGain = gain;
  out.samples.resize(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    out.samples[i] = static_cast<float>(mix[i] * gain);
  return out;
}

std::vector<int16_t> Quantise(const Rendered& sound) {
  Random dither(7);
  std::vector<int16_t> samples(sound.samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Two random values added make triangular dither of up to one step either way; the fixed seed
    // keeps the output repeatable.
    const double v = sound.samples[i] * 32767.0 + 0.5 * (dither.Next() + dither.Next());
    // Clamped before the cast, since dither can push a full-scale sample past the 16-bit range.
    samples[i] = static_cast<int16_t>(std::clamp(std::lround(v), -32767l, 32767l));
  }
  return samples;
}

}  // namespace synth
