/*
 * Loads a real QML scene with a Sound in it and checks that its music starts by itself and that a
 * mouse click plays the button's effect. The suite registers the QML types and the scene once, and
 * each test gets its own game. TestRegistry passes the scene's Sound to the static Instance when
 * it wakes, and the test picks it up from there after the load.
 */
#include <gtest/gtest.h>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include "engine/Component.h"
#include "engine/Game.h"
#include "engine/Scenes.h"
#include "engine/audio/AudioClip.h"
#include "shell/QmlTypes.h"
#include "shell/sound/Sound.h"
#include "support/LogCapture.h"

namespace {

// Stands in for the scene registry: publishes the scene's sound before anything else wakes.
class TestRegistry : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(shell::Sound* sound MEMBER sound)
 public:
  shell::Sound* sound = nullptr;

 protected:
  void Awake() override { shell::Sound::Instance = sound; }
};

// Lists what is sounding at this moment, a clip twice if it plays twice.
std::vector<std::string> Names(const engine::AudioSource& source) {
  std::vector<std::string> names;
  for (const auto& clip : source.SoundingClips())
    names.push_back(clip->Name());
  return names;
}

class SoundSceneTest : public ::testing::Test {
 protected:
  // Types come before any load, since the scene's QML imports both the shell types and
  // TestRegistry.
  static void SetUpTestSuite() {
    shell::RegisterQmlTypes();
    qmlRegisterType<TestRegistry>("KelmoSoundTest", 1, 0, "TestRegistry");
    engine::Scenes::Register("SoundScene", QUrl("qrc:/soundtest/SoundScene.qml"));
  }
  void SetUp() override { game = std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, false, true}); }
  std::unique_ptr<engine::Game> game;
};

TEST_F(SoundSceneTest, TheSceneStartsItsMusicAndAButtonClicks) {
  auto load = game->GetScenes().LoadAsync("SoundScene", engine::LoadSceneMode::Single);
  // Up to ten frames for the load. The assertion after it stops the test early, before Instance is
  // read from a scene that never woke.
  for (int i = 0; i < 10 && !load->IsDone(); ++i)
    game->Step(1.0 / 60);
  ASSERT_TRUE(load->IsDone());
  shell::Sound* sound = shell::Sound::Instance.Get();
  ASSERT_NE(sound, nullptr);
  // Exactly one entry: the music started, once, and nothing else sounds on its source.
  EXPECT_EQ(Names(sound->bgmAudioSource), std::vector<std::string>{"bgmNormal"});
  for (auto clip : {shell::Sound::Clip::ButtonClick, shell::Sound::Clip::KelmoNew, shell::Sound::Clip::TadaA,
                    shell::Sound::Clip::SoftTada, shell::Sound::Clip::Error, shell::Sound::Clip::Snap}) {
    ASSERT_NE(sound->GetClip(clip), nullptr) << "the build renders every clip the scene names";
    // A clip can load and still be empty, so its length is checked as well.
    EXPECT_GT(sound->GetClip(clip)->LengthSeconds(), 0.05);
  }
  EXPECT_GE(sound->CurrentNormalBgm()->LengthSeconds(), 30);
  EXPECT_LE(sound->CurrentNormalBgm()->LengthSeconds(), 60);

  // The click goes through the window at a fixed point, so the scene must keep its button under
  // (100, 60).
  QTest::mouseClick(&game->Window(), Qt::LeftButton, {}, QPoint(100, 60));
  // One frame only, so the click's short sound is still playing when it is looked for.
  game->Step(1.0 / 60);
  EXPECT_EQ(Names(sound->sfxAudioSource), std::vector<std::string>{"buttonClick"});
}

}  // namespace

#include "SoundSceneTest.moc"
