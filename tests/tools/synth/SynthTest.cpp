/*
 * Scores written as text are run through the parser, the renderer and the kelmo-synth program, and
 * the results are checked down to error messages and single samples. WithTone and Parse turn a
 * fragment into a score; the renderer tests pass it to Render and measure the samples with MaxStep
 * and Brightness. The last two tests work on files: one starts kelmo-synth from the folder of the
 * test binary, the other reads the finished clips from ../share/kelmo/audio, so both must be built
 * before this runs. The table kClips drives that last test, and its order matters there.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

// The second argument is the name that error messages begin with, as in "test.score:5: ...".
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
      // Reached only if Parse did not throw. The failure is recorded without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const synth::ScoreError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

// The score packs repeat, transposition, held lengths, dots, triplets, chords and rests into two
// bars. `up*2^2` plays C4 D4 twice, two semitones higher, so 60 and 62 become 62 and 64. The rest
// r/2 fills beats 2 to 4 and yields no note. In the second bar 1.5 + 0.5 + three triplet quarters
// of 2/3 beat make 4 beats, which satisfies the closing bar line.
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
  // The last two entries share the start 6: a chord becomes one note per pitch, each with the
  // chord's length and velocity.
  const Expected expected[] = {{0, 0.5, 62, 1}, {0.5, 0.5, 64, 1}, {1, 0.5, 62, 1},       {1.5, 0.5, 64, 1},
                               {4, 1.5, 64, 1}, {5.5, 0.5, 66, 1}, {6, 2.0 / 3, 58, 0.5}, {6, 2.0 / 3, 62, 0.5}};
  // The sizes must agree before the loop, since `expected` is indexed by the number of parsed
  // notes.
  ASSERT_EQ(score.notes.size(), std::size(expected));
  for (size_t i = 0; i < score.notes.size(); ++i) {
    EXPECT_NEAR(score.notes[i].startBeats, expected[i].start, 1e-9) << i;
    EXPECT_NEAR(score.notes[i].lengthBeats, expected[i].length, 1e-9) << i;
    EXPECT_EQ(score.notes[i].midiNote, expected[i].midi) << i;
    EXPECT_EQ(score.notes[i].velocity, expected[i].velocity) << i;
  }
}

// At 60 beats a minute a beat lasts one second, so results read as beats. Swing 0.5 stretches the
// first half of a beat by 1.5: 0.25 becomes 0.375 and the off-beat 0.5 becomes 0.75, while whole
// beats stay where they are.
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

// Finds the largest jump between neighbouring frames of the first channel within [from, to).
// Samples are interleaved, hence the index f * channels. With fewer than two frames it returns 0.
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
  // The level is a peak level relative to full scale 1: -6 dB means a highest sample of about
  // 0.501, echoes included.
  EXPECT_NEAR(20 * std::log10(peak), -6, 1e-4);
  EXPECT_EQ(a.samples.front(), 0);
  EXPECT_EQ(a.samples.back(), 0);
  EXPECT_GT(a.Frames(), 44100 * 0.75) << "the notes and their echoes ring out";
  // The comparison is exact, float for float, so anything random or carried over from one render
  // to the next would fail it.
  EXPECT_EQ(synth::Render(score).samples, a.samples) << "the same score renders the same sound";
}

TEST(Renderer, ALoopIsExactlyItsBarsAndJoinsItsEndToItsStart) {
  // The last note is held past the loop's end; it must ring on at the start.
  const synth::Score score =
      Parse(WithTone("part tone\n  r/1 | r/2 r/4 A4/4 |\nend\n", "tempo 120\nloop 2\nchannels 2\necho 0.25 0.4 0.3\n"));
  // The rests fill seven of the eight beats, so A4 sounds in the last one and its 0.05 s release
  // and 0.25 s echo fall beyond the end. Two bars are 8 beats of 0.5 s, or 4 s; a render that
  // appended the tail would be longer than that.
  const synth::Rendered r = synth::Render(score);
  EXPECT_TRUE(r.loops);
  ASSERT_EQ(r.Frames(), 4 * 44100) << "two bars of 4/4 at 120";
  // With two channels, index 100 is frame 50, about a millisecond in. The score itself begins with
  // a rest, so sound here can only have wrapped round from the end.
  EXPECT_GT(std::abs(r.samples[100]), 0.01) << "the held note's release and echo carry over";
  const double seam = std::abs(double(r.samples[0]) - r.samples[(r.Frames() - 1) * 2]);
  // The step from the last frame to the first may be no larger than the largest step inside the
  // loop, which makes the join as smooth as the sound itself.
  EXPECT_LE(seam, MaxStep(r, 1, r.Frames()) + 1e-6) << "no jump where the end meets the start";
}

// How bright a stretch of the first channel is: the mean size of its steps against the mean size of its samples.
double Brightness(const synth::Rendered& r, double fromSec, double toSec) {
  // Dividing steps by level cancels loudness: doubling the samples doubles both sums. That lets
  // stretches with different envelopes be compared. The stretch must contain sound, as pure
  // silence would divide zero by zero.
  const auto from = static_cast<int64_t>(fromSec * r.sampleRate), to = static_cast<int64_t>(toSec * r.sampleRate);
  double steps = 0, level = 0;
  for (int64_t f = from + 1; f < to; ++f) {
    steps += std::abs(double(r.samples[f * r.channels]) - r.samples[(f - 1) * r.channels]);
    level += std::abs(double(r.samples[f * r.channels]));
  }
  return steps / level;
}

// Both scores come from one template and differ only in the sweep line. The note lasts one second
// at tempo 60, so the early and late windows both lie inside it, clear of the 0.01 s attack and of
// the release.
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
  // Noise never measures quite the same twice, so the still filter is allowed 30 percent between
  // its two windows, far below the fivefold rise asked of the sweep.
  EXPECT_NEAR(Brightness(flat, 0.85, 0.95), Brightness(flat, 0.05, 0.15), 0.3 * Brightness(flat, 0.05, 0.15));
  EXPECT_NEAR(Brightness(up, 0.01, 0.03), Brightness(flat, 0.01, 0.03), 0.2 * Brightness(flat, 0.01, 0.03))
      << "the sweep starts from the filter's own setting";
}

// Velocity 0 lies within the parser's range, so this score parses, unlike one made of rests only.
// Parse stands outside EXPECT_THROW to make sure that it is Render that refuses.
TEST(Renderer, SilenceIsAnError) {
  const synth::Score score = Parse(WithTone("part tone\n  C4@0\nend\n"));
  EXPECT_THROW(synth::Render(score), std::runtime_error);
}

TEST(Synthesiser, ABadScoreFailsTheBuildStepAndLeavesNoFile) {
  QTemporaryDir dir;
  QFile bad(dir.filePath("bad.score"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("tempo 100\ninstrument a\n  wave sine\nend\npart a\n  C4 D4 E4 | \nend\n");
  // Closing flushes the bytes to disk before the other process opens the file.
  bad.close();
  const QString out = dir.filePath("bad.wav");
  QProcess synth;
  synth.start(QCoreApplication::applicationDirPath() + "/kelmo-synth", {bad.fileName(), out});
  ASSERT_TRUE(synth.waitForFinished(10000));
  EXPECT_EQ(synth.exitCode(), 1);
  // The message must start with the path as it was passed in. Trimming drops the line end that the
  // program prints after it.
  EXPECT_EQ(QString::fromUtf8(synth.readAllStandardError()).trimmed(),
            bad.fileName() + ":6: a bar line falls 3 beats into a bar of 4 beats");
  EXPECT_FALSE(QFile::exists(out));
  // Neither the finished file nor a partial one under the .part name may remain, or a later build
  // step could take it for a result.
  EXPECT_FALSE(QFile::exists(out + ".part"));
}

// Every clip the game plays, and what kind of sound it is.
enum class Kind {
  Effect,      // a one-shot that starts and ends in silence
  EffectLoop,  // an effect that repeats without a seam for as long as something lasts
  Music,       // music that repeats without a seam
  Tune,        // music played once, starting and ending in silence
};

// The name is the file name without ".wav". Both length limits are inclusive.
struct ClipSpec {
  const char* name;
  Kind kind;
  double minSec, maxSec;
};

// A clip the build makes must have a row here and each row must have a file, or the last test
// fails. Keep bgmNormal ahead of the other bgm rows, because their loudness is compared with the
// value measured from it.
const ClipSpec kClips[] = {
    // The board's six pieces, in the order of the music selector's kinds.
    {"bgmNormal", Kind::Music, 30, 60},
    {"bgmSummer", Kind::Music, 30, 60},
    {"bgmWhacACat", Kind::Music, 30, 60},
    {"bgmLucky", Kind::Music, 30, 60},
    {"bgmFever", Kind::Music, 30, 60},
    {"bgmLab", Kind::Music, 30, 60},
    // Fever plays its tune once, over about fourteen seconds; the cat game's rag may be looped.
    {"feverTime", Kind::Tune, 13, 15.5},
    {"whacACatGame", Kind::Music, 30, 60},
    // The board's and popups' effects.
    {"buttonClick", Kind::Effect, 0.03, 0.25},
    {"kelmoNew", Kind::Effect, 0.1, 0.6},
    {"wipeStain", Kind::Effect, 0.1, 0.4},
    {"wipeStainFinish", Kind::Effect, 0.4, 2},
    {"tadaA", Kind::Effect, 0.8, 3},
    {"tadaF", Kind::Effect, 0.8, 3},
    {"tadaG", Kind::Effect, 0.8, 3},
    {"softTada", Kind::Effect, 0.8, 3},
    {"error", Kind::Effect, 0.2, 1},
    {"snap", Kind::Effect, 0.03, 0.25},
    {"rubberImpact", Kind::Effect, 0.1, 0.5},
    {"correctlyFinished", Kind::Effect, 0.5, 2.5},
    {"correctlyFinishedMild", Kind::Effect, 0.3, 1.5},
    {"whooshAir", Kind::Effect, 0.2, 0.8},
    {"jingleAchievement", Kind::Effect, 1.5, 3.5},
    {"errorBuzzer", Kind::Effect, 0.15, 0.8},
    {"gatherStoredMax", Kind::Effect, 0.15, 0.8},
    {"longTada", Kind::Effect, 2, 3.5},
    {"dingaling", Kind::Effect, 0.5, 2},
    // The recipe lab's own.
    {"labTap", Kind::Effect, 0.03, 0.25},
    {"labBell", Kind::Effect, 0.5, 2},
    {"labProgress", Kind::Effect, 0.4, 2},
    {"labComplete", Kind::Effect, 1.5, 3.5},
    {"labSweep", Kind::Effect, 0.3, 1.5},
    // The tile game's own.
    {"tileSelect", Kind::Effect, 0.03, 0.25},
    {"tileLink", Kind::Effect, 0.2, 1.2},
    {"tileClear", Kind::Effect, 1, 3},
    // The ball board's.
    {"ballBoardLink", Kind::Effect, 0.03, 0.4},
    {"ballBoardPop", Kind::Effect, 0.1, 1},
    {"ballBoardHammer", Kind::Effect, 0.1, 1},
    // The lucky-draw machine's; the reel turns for as long as the roller does.
    {"luckySwoosh", Kind::Effect, 0.15, 0.8},
    {"luckyFanfare", Kind::Effect, 1.5, 3.5},
    {"luckyClatter", Kind::Effect, 0.3, 0.8},
    {"luckyPop", Kind::Effect, 0.03, 0.2},
    {"luckyClick", Kind::Effect, 0.03, 0.25},
    {"luckyReel", Kind::EffectLoop, 0.5, 4},
    {"luckyThud", Kind::Effect, 0.1, 0.6},
    {"luckySnap", Kind::Effect, 0.03, 0.25},
};

constexpr double kFullScale = 32767;

// Converts a 16-bit amplitude to decibels below full scale: 32767 gives 0 and half of it about -6.
// The floor of 1e-9 keeps the logarithm finite for silence, which comes out near -270.
double Db(double amplitude) {
  return 20 * std::log10(std::max(amplitude, 1e-9) / kFullScale);
}

// Takes all channels together over [fromFrame, toFrame), which must not be empty. The sum is a
// double because a full-scale square is about 1.07e9, and a 32-bit sum would overflow at the third
// one.
double RmsDb(const engine::PcmData& pcm, int64_t fromFrame, int64_t toFrame) {
  double sum = 0;
  for (int64_t i = fromFrame * pcm.channels; i < toFrame * pcm.channels; ++i)
    sum += double(pcm.samples[i]) * pcm.samples[i];
  return Db(std::sqrt(sum / double((toFrame - fromFrame) * pcm.channels)));
}

// The loudest stretch of `windowSec`, so that a short effect is judged by its body and not its tail.
double LoudestRmsDb(const engine::PcmData& pcm, double windowSec) {
  // A clip shorter than the window is measured as a whole. Otherwise the window advances by about
  // a quarter of its size: 0.05 s at 44100 Hz is 2205 frames, moved on by 552. The + 1 keeps the
  // loop advancing even when the window is under four frames.
  const int64_t window = std::min(pcm.Frames(), static_cast<int64_t>(windowSec * pcm.sampleRate));
  double loudest = -200;
  for (int64_t from = 0; from + window <= pcm.Frames(); from += window / 4 + 1)
    loudest = std::max(loudest, RmsDb(pcm, from, from + window));
  return loudest;
}

// The clips the build rendered for the game: all there and nothing else, none clips, each as long as its
// use allows, loud enough to hear, music loudness-matched, effects clean at both ends, loops seamless.
TEST(Synthesiser, TheGamesClipsAreWithinTheirLimits) {
  const QDir audio(QCoreApplication::applicationDirPath() + "/../share/kelmo/audio");
  // set_difference needs sorted input, which std::set provides.
  std::set<std::string> built, named;
  for (const QString& file : audio.entryList({"*.wav"}))
    built.insert(file.chopped(4).toStdString());
  for (const ClipSpec& clip : kClips)
    named.insert(clip.name);
  std::vector<std::string> missing, strays;
  std::ranges::set_difference(named, built, std::back_inserter(missing));
  std::ranges::set_difference(built, named, std::back_inserter(strays));
  EXPECT_EQ(missing, std::vector<std::string>{}) << "clips the game names but no score makes";
  EXPECT_EQ(strays, std::vector<std::string>{}) << "clips built but not listed here";

  double normalRmsDb = 0;
  for (const ClipSpec& clip : kClips) {
    SCOPED_TRACE(clip.name);
    const QString path = audio.filePath(QString(clip.name) + ".wav");
    // The comparison above has already reported a missing file, so it is skipped here and the
    // other clips still get checked.
    if (!QFile::exists(path)) continue;
    const engine::PcmData pcm = engine::ReadWavFile(path.toStdString());
    // The seam and step checks below need at least two frames.
    ASSERT_GT(pcm.Frames(), 1);
    int peak = 0;
    for (int16_t s : pcm.samples)
      peak = std::max(peak, std::abs(int(s)));
    // In samples, the peak must lie between 6554 and 29490.
    EXPECT_LT(peak, kFullScale * 0.9) << "leaves headroom";
    EXPECT_GT(peak, kFullScale * 0.2) << "is not near silence";
    EXPECT_GE(pcm.LengthSeconds(), clip.minSec);
    EXPECT_LE(pcm.LengthSeconds(), clip.maxSec);

    if (clip.kind == Kind::Music || clip.kind == Kind::Tune) {
      // Music is measured over its whole length. Effects go through LoudestRmsDb instead, since a
      // long quiet tail would drag their average down.
      const double rms = RmsDb(pcm, 0, pcm.Frames());
      EXPECT_GT(rms, -25) << "music that is not too thin";
      EXPECT_LT(rms, -16) << "music that leaves room for the effects";
      if (std::string_view(clip.name) == "bgmNormal") normalRmsDb = rms;  // listed first
      // Only the board's pieces are matched with each other, within 1.5 dB. feverTime and
      // whacACatGame have to meet just the general range above.
      if (std::string_view(clip.name).starts_with("bgm")) {
        EXPECT_NEAR(rms, normalRmsDb, 1.5) << "a change of the board's piece keeps the loudness";
      }
    } else {
      const double body = LoudestRmsDb(pcm, 0.05);
      EXPECT_GT(body, -30) << "an effect that is heard";
      EXPECT_LT(body, -8) << "an effect that is no wall of sound";
    }

    if (clip.kind == Kind::Effect || clip.kind == Kind::Tune) {
      for (int c = 0; c < pcm.channels; ++c) {
        EXPECT_LE(std::abs(pcm.samples[c]), 2) << "starts without a click";
        EXPECT_LE(std::abs(pcm.samples[(pcm.Frames() - 1) * pcm.channels + c]), 1) << "ends without a click";
      }
      // One-shots are done here; what follows applies to Music and EffectLoop, whose ends meet.
      continue;
    }
    for (int c = 0; c < pcm.channels; ++c) {
      int step = 0;
      for (int64_t f = 1; f < pcm.Frames(); ++f)
        step = std::max(step, std::abs(pcm.samples[f * pcm.channels + c] - pcm.samples[(f - 1) * pcm.channels + c]));
      const int seam = std::abs(pcm.samples[c] - pcm.samples[(pcm.Frames() - 1) * pcm.channels + c]);
      // The jump from the last frame to the first may be at most a quarter of the channel's
      // largest inner step: with a largest step of 4000, a seam of 1000 passes and 1001 fails.
      // This is stricter than the renderer's own loop test.
      EXPECT_LE(seam, step / 4) << "loops without a click";
    }
  }
}

}  // namespace
