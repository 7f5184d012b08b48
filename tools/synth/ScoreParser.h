#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Score.h"

namespace synth {

// A score that cannot be played: "file:line: reason".
class ScoreError : public std::runtime_error {
 public:
  ScoreError(const std::string& file, int line, const std::string& reason);
  int Line() const { return line_; }
  const std::string& Reason() const { return reason_; }

 private:
  int line_;
  std::string reason_;
};

// Reads a score. The text format:
//
//   # a comment runs to the end of the line (a "#" inside a word is a sharp)
//   tempo 112            quarter notes a minute
//   meter 4/4
//   swing 0.2            0 .. 0.5: off-beat eighths come late, for a bounce
//   loop 24              the piece loops after this many bars (leave out for a one-shot)
//   level -1             peak level in dBFS once normalised
//   channels 2
//   echo 0.4 0.3 0.2     delay seconds, feedback, mix
//
//   instrument mallet    one voice; each setting on its own line
//     wave sine          sine, triangle, square, pulse, saw or noise
//     overtone 4 0.2 0.1 ratio, level and decay seconds of an added partial
//     attack 0.002  decay 0.3  sustain 0  release 0.2  hold 0.9
//     vibrato 5 0.1  glide -12 0.05  lowpass 4000  highpass 80  detune 6  gain 0.8  pan -0.3
//     sweep 8 0.3        the filters' cutoffs slide to 8 times their setting over 0.3 s
//   end
//
//   pattern hook         a named run of notes, used in parts by name
//     C5/8 E5 G5/4. | ...
//   end
//
//   part mallet          the notes one instrument plays from the start
//     hook hook*2 hook^5 | C4+E4+G4/2@0.6 r/2 |
//   end
//
// Notes are a letter A-G, an optional # or b and an octave (C4 is middle C), then an optional length
// (/1 whole, /2, /4, /8, /16, /32; "." dotted, "t" triplet; the last length holds until changed) and an
// optional velocity "@0.7". "r" is a rest, "+" joins notes into a chord, "|" checks that a bar ends
// there, "name*3" repeats a pattern and "name^-12" transposes it.
Score ParseScore(std::string_view text, const std::string& file);
Score ParseScoreFile(const std::string& path);

}  // namespace synth
