/*
 * Follows a sprite path through the atlas lookup: the folder after "Sprites" names an atlas, the
 * registry gives that atlas a folder, and the last segment picks a picture in it. The registry is
 * static, so the fixture empties it around each test and registers two atlases. A tag without a
 * folder is offered to request listeners, which may deliver one during the call. Paths that belong
 * to no atlas stay silent, while a missing atlas or sprite is logged.
 */
#include <optional>

#include <gtest/gtest.h>
#include <QFile>

#include "BehaviourFixture.h"
#include "engine/Log.h"
#include "shell/atlas/Atlas.h"
#include "shell/atlas/AtlasInterceptor.h"
#include "shell/atlas/SpriteAtlases.h"
#include "support/LogCapture.h"

using namespace shell;

namespace {

class AtlasTest : public kelmo::test::BehaviourFixture {
 protected:
  void SetUp() override {
    BehaviourFixture::SetUp();
    SpriteAtlases::Reset();
    SpriteAtlases::Register("Resources Popups", ":/test/atlas/popups");
    SpriteAtlases::Register("Resources Kelmo (Whole)", ":/test/atlas/kelmo-whole");
  }
  void TearDown() override {
    SpriteAtlases::Reset();
    BehaviourFixture::TearDown();
  }
  // Info lines of the log while `f` runs.
  static QStringList InfoLines(const std::function<void()>& f) {
    QStringList lines;
    engine::Log::SetInfoEnabled(true);
    // The lambda takes `previous` by reference because SetSink returns it only after the new sink
    // is in place. Other levels are passed on, so the log checks of the tests still see problems
    // raised while f runs.
    engine::Log::Sink previous = engine::Log::SetSink([&](engine::Log::Level level, const QString& message) {
      if (level == engine::Log::Level::Info) {
        lines << message;
      } else if (previous) {
        previous(level, message);
      }
    });
    f();
    engine::Log::SetSink(previous);
    engine::Log::SetInfoEnabled(false);
    return lines;
  }
};

TEST_F(AtlasTest, LeadingFolderPicksTheAtlasAndTheLastSegmentTheSprite) {
  struct Case {
    const char* path;
    std::optional<QString> atlas;
    const char* sprite;
  };
  // The folder has to match as a whole segment: kelm, kelm_parts and kelmish share a beginning but
  // give two different atlases and none. The sprite name is found even when no atlas is.
  const Case cases[] = {
      {"Sprites/Icons/shop_item_006", "Resources Popups", "shop_item_006"},
      {"Sprites/kelm/kelm_00_007", "Resources Kelmo (Whole)", "kelm_00_007"},
      {"Sprites/kelm_parts/body_003", "Resources Kelmo", "body_003"},
      {"Sprites/kelmish/kelm_00_007", std::nullopt, "kelm_00_007"},
      {"Art/Icons/shop_item_006", std::nullopt, "shop_item_006"},
      {"shop_item_006", std::nullopt, "shop_item_006"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Atlas::AtlasOf(c.path), c.atlas) << c.path;
    EXPECT_EQ(Atlas::SpriteName(c.path), c.sprite) << c.path;
  }
}

TEST_F(AtlasTest, LoadsTheNamedPictureOfTheAtlasPreferringSvg) {
  const auto icon = Atlas::Load("Sprites/Icons/shop_item_006");
  // Stops the test here on failure, because the next lines read through the optional.
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->name, "shop_item_006");
  EXPECT_EQ(icon->url, QUrl("qrc:/test/atlas/popups/shop_item_006.svg"));
  EXPECT_EQ(Atlas::Load("Sprites/Icons/gem")->url, QUrl("qrc:/test/atlas/popups/gem.svg"));
  // Coin comes back as a PNG, so the SVG preference is not a requirement.
  EXPECT_EQ(Atlas::Load("Sprites/Icons/coin")->url, QUrl("qrc:/test/atlas/popups/coin.png"));
  EXPECT_EQ(Atlas::Load("Sprites/kelm/kelm_00_007")->url, QUrl("qrc:/test/atlas/kelmo-whole/kelm_00_007.svg"));
  EXPECT_EQ(Atlas().spriteUrl("Sprites/Icons/coin"), QUrl("qrc:/test/atlas/popups/coin.png"));
}

TEST_F(AtlasTest, PathsOutsideTheAtlasesGiveNothingSilently) {
  EXPECT_FALSE(Atlas::Load("Art/Icons/shop_item_006"));
  // An empty address here, not the fallback picture: a path outside the atlases is not treated as
  // an error.
  EXPECT_TRUE(Atlas().spriteUrl("Art/Icons/shop_item_006").isEmpty()) << "no picture at all";
  EXPECT_TRUE(kelmo::test::LoggedProblems().isEmpty());
}

TEST_F(AtlasTest, MissingAtlasOrSpriteIsLoggedAndShowsTheFallbackPicture) {
  kelmo::test::ExpectLog("Atlas.LoadAtlasSprite: Cannot find sprite name 'body_003'. Atlas is null!");
  kelmo::test::ExpectLog("Atlas 'Resources Popups' has no sprite 'nowhere_001'");
  // The tag is registered but its folder does not exist, which must count as a missing atlas
  // rather than a missing sprite.
  SpriteAtlases::Register("Resources Kelmo", QStringLiteral("/nonexistent/kelm_parts"));
  EXPECT_FALSE(Atlas::Load("Sprites/kelm_parts/body_003")) << "that atlas is missing from this install";
  EXPECT_FALSE(Atlas::Load("Sprites/Icons/nowhere_001"));
  // Asked for again on purpose, and once more through spriteUrl below, so that the count of one
  // proves the message is not repeated.
  EXPECT_FALSE(Atlas::Load("Sprites/Icons/nowhere_001"));
  EXPECT_EQ(Atlas().spriteUrl("Sprites/Icons/nowhere_001"), Atlas::MissingSpriteUrl());
  EXPECT_EQ(Atlas().spriteUrl("Sprites/kelm_parts/body_003"), Atlas::MissingSpriteUrl());
  EXPECT_EQ(kelmo::test::LoggedProblems().count("Atlas 'Resources Popups' has no sprite 'nowhere_001'"), 1)
      << "once per picture";
  // The fallback must itself be among the built-in resources, or a missing sprite would show
  // nothing.
  EXPECT_TRUE(QFile::exists(":/kelmo/art/ui/missing-sprite.svg"));
}

TEST_F(AtlasTest, InterceptorOnlyLogsLateRequestsWhileEnabled) {
  kelmo::test::ExpectLog("Atlas is null!");
  auto* interceptor = Add<AtlasInterceptor>();
  Frames(1);
  // The tag is unregistered, so the lookup sends a request. The interceptor notes it but delivers
  // no folder, and the load still fails.
  QStringList lines = InfoLines([] { EXPECT_FALSE(Atlas::LoadAtlasSprite("Sprites/x/star", "Resources Elsewhere")); });
  EXPECT_EQ(lines, QStringList{"RequestAtlas: Resources Elsewhere"});
  interceptor->SetEnabled(false);
  lines = InfoLines([] { Atlas::LoadAtlasSprite("Sprites/x/star", "Resources Elsewhere"); });
  EXPECT_TRUE(lines.isEmpty());
}

TEST_F(AtlasTest, ALateRequestListenerMayHandOverTheFolder) {
  const int id = SpriteAtlases::AddAtlasRequested([](const QString& tag, const SpriteAtlases::DeliverFolder& deliver) {
    // Listeners are told of any requested tag, so this one answers only for its own. Delivering
    // inside the callback is early enough for the load that is waiting.
    if (tag == "Resources Extra") deliver(":/test/atlas/popups");
  });
  const auto sprite = Atlas::LoadAtlasSprite("Sprites/Extra/gem", "Resources Extra");
  // Removed before the assertion, because a failing ASSERT_TRUE returns from the test at once.
  SpriteAtlases::RemoveAtlasRequested(id);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->url, QUrl("qrc:/test/atlas/popups/gem.svg"));
}

}  // namespace
