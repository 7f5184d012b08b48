#pragma once

#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Noise };

// A sine partial added above the note: frequency ratio, level, and how fast it dies away (0: never).
struct Overtone {
  double ratio = 1;
  double amplitude = 0;
  double decaySec = 0;
};

// A voice: an oscillator shaped by an envelope and a filter.
struct Instrument {
  std::string name;
  Wave wave = Wave::Sine;
  std::vector<Overtone> overtones;
  double attackSec = 0.005;
  double decaySec = 0.2;
  double sustain = 0.7;  // level while the key is held, after the decay
  double releaseSec = 0.1;
  double hold = 1;  // fraction of the written length the key is held
  double vibratoHz = 0;
  double vibratoSemitones = 0;
  double glideSemitones = 0;  // the note starts this far off and slides onto its pitch
  double glideSec = 0;
  double lowpassHz = 0;  // 0: off
  double highpassHz = 0;
  // Over `sweepSec` from the note's start both cutoffs slide to `sweepFactor` times their setting: a
  // whoosh or a swish. 0 seconds: the filters stay put.
  double sweepFactor = 1;
  double sweepSec = 0;
  double detuneCents = 0;  // a second oscillator this far above, for warmth
  double gain = 1;
  double pan = 0;  // -1 left .. 1 right
};

// One note (or one note of a chord), in quarter-note beats from the start.
struct NoteEvent {
  double startBeats = 0;
  double lengthBeats = 0;
  int midiNote = 60;
  double velocity = 1;
  int instrument = 0;
};

// A score ready to render.
struct Score {
  std::string file;
  double tempoBpm = 120;  // quarter notes a minute
  int meterBeats = 4;
  int meterUnit = 4;
  double swing = 0;      // 0: straight; 0.5: off-beat eighths moved halfway to the next beat
  double loopBeats = 0;  // 0: a one-shot, as long as its notes ring
  double levelDb = -1;   // peak level after normalising
  int channels = 1;
  int sampleRate = 44100;
  double echoSec = 0;
  double echoFeedback = 0;
  double echoMix = 0;
  std::vector<Instrument> instruments;
  std::vector<NoteEvent> notes;

  double BarBeats() const { return meterBeats * 4.0 / meterUnit; }
};

}  // namespace synth
