// kelmo-synth SCORE OUT.wav: renders one text score to a 16-bit WAVE file. The build runs it for every
// score under content/audio; a bad score stops the build with its file, line and reason.
#include <cstdio>
#include <exception>

#include "Renderer.h"
#include "ScoreParser.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kelmo-synth SCORE OUT.wav\n");
    return 2;
  }
  try {
    const synth::Score score = synth::ParseScoreFile(argv[1]);
    const synth::Rendered sound = synth::Render(score);
    synth::WriteWav(argv[2], sound.sampleRate, sound.channels, synth::Quantise(sound));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
