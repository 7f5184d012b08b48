/*
 * Checks how a scene's choice of music reaches the sound, and how label widths are turned into
 * spacer widths. The selector tests build on the sound fixture, whose two normal pieces let a
 * music type be recognised by the clip it selects. The layout test needs no sound: it sets item
 * widths, calls AdjustMargins and reads the implicit widths back.
 */
#include <gtest/gtest.h>
#include <QQuickItem>

#include "SoundFixture.h"
#include "shell/sound/MusicSelector.h"
#include "shell/sound/SoundLayoutGroup.h"
#include "support/LogCapture.h"

namespace {

using shell::MusicSelector;

class MusicSelectorTest : public kelmo::test::SoundFixture {};

TEST_F(MusicSelectorTest, SelectsTheScenesPieceAtCreationAndTheSkinsPieceLater) {
  MusicSelector selector;
  selector.music = MusicSelector::MusicType::Summer;
  selector.Register();
  // Registering alone does not wake the selector; the first step does, and only then is Summer,
  // the piece at index 1, passed to the sound.
  loop.Step(0.05);
  EXPECT_EQ(MainClip(sound->bgmAudioSource), "normal1");
  EXPECT_TRUE(sound->bgmAudioSource.IsPlaying());

  selector.SetMusic(MusicSelector::MusicType::Normal);
  EXPECT_EQ(selector.Music(), MusicSelector::MusicType::Normal);
  EXPECT_EQ(MainClip(sound->bgmAudioSource), "normal0");

  // The type is remembered although the list holds only two pieces, and the music falls silent
  // instead of keeping the old piece.
  selector.SetMusic(MusicSelector::MusicType::Lab);  // no sixth piece in this scene
  EXPECT_EQ(selector.Music(), MusicSelector::MusicType::Lab);
  EXPECT_FALSE(sound->bgmAudioSource.IsPlaying());

  shell::Sound::Instance = nullptr;
  selector.SetMusic(MusicSelector::MusicType::Summer);
  EXPECT_EQ(selector.Music(), MusicSelector::MusicType::Summer) << "kept even without a sound to tell";
}

TEST(SoundLayoutGroup, SpacersLineUpWhatFollowsEachLabel) {
  QQuickItem root;
  // Each item is a child of root, which destroys it at the end of the test.
  auto item = [&root](qreal width) {
    auto* i = new QQuickItem(&root);
    i->setWidth(width);
    return i;
  };
  shell::SoundLayoutGroup group;
  group.AdjustMargins();  // nothing to line up

  // Each spacer fills its label up to the widest, here 160: 160 - 100 = 60, 160 - 160 = 0 and 160
  // - 130 = 30.
  group.flexMarginSources = {item(100), item(160), item(130)};
  group.flexMargins = {item(0), item(0), item(0)};
  group.AdjustMargins();
  EXPECT_EQ(group.flexMargins[0]->implicitWidth(), 60);
  EXPECT_EQ(group.flexMargins[1]->implicitWidth(), 0);
  EXPECT_EQ(group.flexMargins[2]->implicitWidth(), 30);

  kelmo::test::ExpectLog("SoundLayoutGroup: 3 sources but only 2 spacers");
  group.flexMargins.removeLast();
  // The 5 is a marker: had the unequal lists been processed in part, the first spacer would be
  // back at 60.
  group.flexMargins[0]->setImplicitWidth(5);
  group.AdjustMargins();
  EXPECT_EQ(group.flexMargins[0]->implicitWidth(), 5);
  EXPECT_EQ(kelmo::test::LoggedProblems().size(), 1);
}

}  // namespace
