#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "Renderer.h"
#include "ScoreParser.h"
#include "engine/audio/WavFile.h"

namespace {

const char* const kTone = R"(
instrument tone
  wave sine  attack 0.01  decay 0.1  sustain 0.5  release 0.05
end
)";

// The tone instrument followed by `rest`.
std::string WithTone(std::string_view rest, std::string_view before = "") {
  std::string text;
  text.reserve(before.size() + std::strlen(kTone) + rest.size());
  text.append(before).append(kTone).append(rest);
  return text;
}

synth::Score Parse(const std::string& text) {
  return synth::ParseScore(text, "test.score");
}

TEST(ScoreParser, ABadScoreIsRefusedWithItsLineAndReason) {
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"tempi 100\n", "test.score:1: unknown setting 'tempi'"},
      {"\ntempo 1000\n", "test.score:2: tempo 1000 is out of range (20 to 400)"},
      {"tempo fast\n", "test.score:1: tempo must be a number, not 'fast'"},
      {"echo 0.3 0.2\n", "test.score:1: 'echo' needs 3 values"},
      {"instrument a\n  wave sin\nend\n",
       "test.score:2: unknown wave 'sin' (sine, triangle, square, pulse, saw, noise)"},
      {"instrument a\n  wave sine\npart a\n C4\nend\n", "test.score:3: the instrument 'a' from line 1 has no 'end'"},
      {WithTone("instrument tone\nend\n"), "test.score:5: the instrument 'tone' is defined twice"},
      {"part flute\n  C4\nend\n", "test.score:1: the part plays 'flute', which is no instrument of this score"},
      {WithTone("part tone\n  C4 H4\nend\n"),
       "test.score:6: unknown pattern or note 'H4' (notes read like C4, F#3, Bb5)"},
      {WithTone("part tone\n  C4/3\nend\n"),
       "test.score:6: unknown length '/3' (/1, /2, /4, /8, /16, /32, with . or t)"},
      {WithTone("part tone\n  C4 D4 E4 | F4\nend\n"), "test.score:6: a bar line falls 3 beats into a bar of 4 beats"},
      {WithTone("part tone\n  C4@2\nend\n"), "test.score:6: the velocity 2 is out of range (0 to 1)"},
      {"instrument a\n  sweep 0 0.2\nend\n", "test.score:2: the sweep's factor 0 is out of range (0.01 to 100)"},
      {WithTone("part tone\n  G9\nend\n"), "test.score:6: the note 'G9' is out of the playable range"},
      {WithTone("pattern a\n  b\nend\npattern b\n  C4 a\nend\npart tone\n  a\nend\n"),
       "test.score:9: the pattern 'a' uses itself"},
      {WithTone("part tone\n  riff\nend\n"), "test.score:6: unknown pattern or note 'riff'"},
      {WithTone("part tone\n  C4/1 D4\nend\n", "loop 1\n"),
       "test.score:6: the part 'tone' runs 8 beats, past the loop of 4 beats"},
      {WithTone("part tone\n  C4\n"), "test.score:5: the part 'tone' has no 'end'"},
      {WithTone("end\n"), "test.score:5: 'end' without a block to close"},
      {WithTone(""), "test.score:5: the score has no parts, so it would be silent"},
      {WithTone("part tone\n  r/1\nend\n"), "test.score:5: the score holds only rests, so it would be silent"},
  };
  for (const auto& c : cases) {
    try {
      Parse(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const synth::ScoreError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

TEST(ScoreParser, NotesChordsPatternsAndLengths) {
  const synth::Score score = Parse(WithTone(R"(
pattern up
  C4/8 D4       # lengths hold until changed
end
part tone
  up*2^2 r/2 | E4/4. F#4/8 Bb3+D4/4t@0.5 r r | # a chord, two rests
end
)"));
  struct Expected {
    double start, length;
    int midi;
    double velocity;
  };
  const Expected expected[] = {{0, 0.5, 62, 1}, {0.5, 0.5, 64, 1}, {1, 0.5, 62, 1},       {1.5, 0.5, 64, 1},
                               {4, 1.5, 64, 1}, {5.5, 0.5, 66, 1}, {6, 2.0 / 3, 58, 0.5}, {6, 2.0 / 3, 62, 0.5}};
  ASSERT_EQ(score.notes.size(), std::size(expected));
  for (size_t i = 0; i < score.notes.size(); ++i) {
    EXPECT_NEAR(score.notes[i].startBeats, expected[i].start, 1e-9) << i;
    EXPECT_NEAR(score.notes[i].lengthBeats, expected[i].length, 1e-9) << i;
    EXPECT_EQ(score.notes[i].midiNote, expected[i].midi) << i;
    EXPECT_EQ(score.notes[i].velocity, expected[i].velocity) << i;
  }
}

TEST(Renderer, SwingDelaysOnlyTheOffBeats) {
  synth::Score score;
  score.tempoBpm = 60;
  score.swing = 0.5;
  EXPECT_DOUBLE_EQ(synth::BeatsToSeconds(score, 2), 2);
  EXPECT_DOUBLE_EQ(synth::BeatsToSeconds(score, 2.5), 2.75);
  EXPECT_DOUBLE_EQ(synth::BeatsToSeconds(score, 2.25), 2.375);
  score.swing = 0;
  EXPECT_DOUBLE_EQ(synth::BeatsToSeconds(score, 2.5), 2.5);
}

double MaxStep(const synth::Rendered& r, int64_t from, int64_t to) {
  double step = 0;
  for (int64_t f = from + 1; f < to; ++f)
    step = std::max(step, std::abs(double(r.samples[f * r.channels]) - r.samples[(f - 1) * r.channels]));
  return step;
}

TEST(Renderer, AOneShotStartsAndEndsInSilenceAtItsLevel) {
  synth::Score score = Parse(WithTone("part tone\n  C5/8 G5/4\nend\n", "level -6\necho 0.1 0.3 0.3\n"));
  const synth::Rendered a = synth::Render(score);
  EXPECT_FALSE(a.loops);
  double peak = 0;
  for (float v : a.samples)
    peak = std::max(peak, double(std::abs(v)));
  EXPECT_NEAR(20 * std::log10(peak), -6, 1e-4);
  EXPECT_EQ(a.samples.front(), 0);
  EXPECT_EQ(a.samples.back(), 0);
  EXPECT_GT(a.Frames(), 44100 * 0.75) << "the notes and their echoes ring out";
  EXPECT_EQ(synth::Render(score).samples, a.samples) << "the same score renders the same sound";
}

TEST(Renderer, ALoopIsExactlyItsBarsAndJoinsItsEndToItsStart) {
  // The last note is held past the loop's end; it must ring on at the start.
  const synth::Score score =
      Parse(WithTone("part tone\n  r/1 | r/2 r/4 A4/4 |\nend\n", "tempo 120\nloop 2\nchannels 2\necho 0.25 0.4 0.3\n"));
  const synth::Rendered r = synth::Render(score);
  EXPECT_TRUE(r.loops);
  ASSERT_EQ(r.Frames(), 4 * 44100) << "two bars of 4/4 at 120";
  EXPECT_GT(std::abs(r.samples[100]), 0.01) << "the held note's release and echo carry over";
  const double seam = std::abs(double(r.samples[0]) - r.samples[(r.Frames() - 1) * 2]);
  EXPECT_LE(seam, MaxStep(r, 1, r.Frames()) + 1e-6) << "no jump where the end meets the start";
}

// How bright a stretch of the first channel is: the mean size of its steps against the mean size of its samples.
double Brightness(const synth::Rendered& r, double fromSec, double toSec) {
  const auto from = static_cast<int64_t>(fromSec * r.sampleRate), to = static_cast<int64_t>(toSec * r.sampleRate);
  double steps = 0, level = 0;
  for (int64_t f = from + 1; f < to; ++f) {
    steps += std::abs(double(r.samples[f * r.channels]) - r.samples[(f - 1) * r.channels]);
    level += std::abs(double(r.samples[f * r.channels]));
  }
  return steps / level;
}

TEST(Renderer, ASweepOpensTheFilterOverTheNoteAndAStillFilterStaysPut) {
  const char* const noise = R"(
tempo 60
instrument air
  wave noise  attack 0.01  decay 0  sustain 1  release 0.05  lowpass 300
  %s
end
part air
  C4/4
end
)";
  char swept[512], still[512];
  std::snprintf(swept, sizeof swept, noise, "sweep 30 0.8");
  std::snprintf(still, sizeof still, noise, "");
  const synth::Rendered up = synth::Render(Parse(swept));
  const synth::Rendered flat = synth::Render(Parse(still));
  EXPECT_GT(Brightness(up, 0.85, 0.95), 5 * Brightness(up, 0.05, 0.15));
  EXPECT_NEAR(Brightness(flat, 0.85, 0.95), Brightness(flat, 0.05, 0.15), 0.3 * Brightness(flat, 0.05, 0.15));
  EXPECT_NEAR(Brightness(up, 0.01, 0.03), Brightness(flat, 0.01, 0.03), 0.2 * Brightness(flat, 0.01, 0.03))
      << "the sweep starts from the filter's own setting";
}

TEST(Renderer, SilenceIsAnError) {
  const synth::Score score = Parse(WithTone("part tone\n  C4@0\nend\n"));
  EXPECT_THROW(synth::Render(score), std::runtime_error);
}

TEST(Synthesiser, ABadScoreFailsTheBuildStepAndLeavesNoFile) {
  QTemporaryDir dir;
  QFile bad(dir.filePath("bad.score"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("tempo 100\ninstrument a\n  wave sine\nend\npart a\n  C4 D4 E4 | \nend\n");
  bad.close();
  const QString out = dir.filePath("bad.wav");
  QProcess synth;
  synth.start(QCoreApplication::applicationDirPath() + "/kelmo-synth", {bad.fileName(), out});
  ASSERT_TRUE(synth.waitForFinished(10000));
  EXPECT_EQ(synth.exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(synth.readAllStandardError()).trimmed(),
            bad.fileName() + ":6: a bar line falls 3 beats into a bar of 4 beats");
  EXPECT_FALSE(QFile::exists(out));
  EXPECT_FALSE(QFile::exists(out + ".part"));
}

// The clips the build rendered for the game: none clips, effects are short, the music loops cleanly.
TEST(Synthesiser, TheGamesClipsAreWithinTheirLimits) {
  const QDir audio(QCoreApplication::applicationDirPath() + "/../share/kelmo/audio");
  const QStringList clips = audio.entryList({"*.wav"});
  ASSERT_GE(clips.size(), 7);
  for (const QString& name : clips) {
    const engine::PcmData pcm = engine::ReadWavFile(audio.filePath(name).toStdString());
    int peak = 0;
    for (int16_t s : pcm.samples)
      peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(peak, 32767 * 0.9) << name.toStdString() << " leaves headroom";
    EXPECT_GT(peak, 32767 * 0.2) << name.toStdString() << " is not near silence";
    if (!name.startsWith("bgm")) {
      EXPECT_LT(pcm.LengthSeconds(), 3) << name.toStdString();
      EXPECT_LE(std::abs(pcm.samples.back()), 1) << name.toStdString() << " ends without a click";
      continue;
    }
    EXPECT_GE(pcm.LengthSeconds(), 30) << name.toStdString();
    EXPECT_LE(pcm.LengthSeconds(), 60) << name.toStdString();
    for (int c = 0; c < pcm.channels; ++c) {
      int step = 0;
      for (int64_t f = 1; f < pcm.Frames(); ++f)
        step = std::max(step, std::abs(pcm.samples[f * pcm.channels + c] - pcm.samples[(f - 1) * pcm.channels + c]));
      const int seam = std::abs(pcm.samples[c] - pcm.samples[(pcm.Frames() - 1) * pcm.channels + c]);
      EXPECT_LE(seam, step / 4) << name.toStdString() << " loops without a click";
    }
  }
}

}  // namespace
