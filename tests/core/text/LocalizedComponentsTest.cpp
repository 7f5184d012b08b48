/*
 * Runs the localized QML items inside a real game without a window: labels, the collectors that
 * list a template's texts, and the functions that copy templates. QML source goes through
 * Template() to become a component, and InstantiateLocalize() puts a copy of it on the stage. A
 * label resolves its text in its first frame, so Place() runs one, while tests that look at the
 * state before it call InstantiateLocalize() themselves. The tables are filled from the start but
 * reach the font manager only through LoadTables(), which lets tests act before they are loaded.
 * Language and font manager are process-wide and are reset after each test.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>
#include <vector>

#include "core/text/DisplaySettings.h"
#include "core/text/FontManager.h"
#include "core/text/InstantiateLocalized.h"
#include "core/text/StaticLocalizedText.h"
#include "core/text/TextCollector.h"
#include "core/text/TextQmlTypes.h"
#include "engine/Game.h"
#include "support/LogCapture.h"
#include "ui/QmlTypes.h"

namespace core {
namespace {

StrBaseData Entry(const char* key, std::vector<QelString> variants) {
  return StrBaseData{QelString(key), std::move(variants)};
}

// A stepped game with a published font manager over small Korean and Japanese tables.
class LocalizedComponents : public ::testing::Test {
 protected:
  // Runs once, before the first fixture is built; the templates need the types for their "import
  // Kelmo".
  static void SetUpTestSuite() {
    ui::RegisterQmlTypes();
    RegisterTextQmlTypes();
  }
  LocalizedComponents() {
    for (StringTable* table : {&ko, &ja})
      table->clear();
    ko.emplace(QelString("합치기"), Entry("합치기", {"합치기", "합쳐요"}));
    ko.emplace(QelString("줄바꿈"), Entry("줄바꿈", {"첫 줄\\n둘째 줄"}));
    ko.emplace(QelString("닫기"), Entry("닫기", {"닫기"}));
    ja.emplace(QelString("합치기"), Entry("합치기", {"合体", "合体する"}));
    ja.emplace(QelString("닫기"), Entry("닫기", {"閉じる"}));
    settings.CurrentLanguageCode = KelmoLanguageCode::Ko;
    fontManager = std::make_unique<FontManager>();
    FontManager::Instance = fontManager.get();
  }
  // The order matters: the hosts were created by the game's QML engine and go before it, and the
  // items on the stage go while the font manager is still published.
  ~LocalizedComponents() override {
    hosts.clear();
    game.reset();
    FontManager::Instance = nullptr;
    settings = savedSettings;
  }

  // The game tables as the data component hands them over.
  void LoadTables() {
    fontManager->stringTables.ko = &ko;
    fontManager->stringTables.ja = &ja;
  }
  // Changing the setting alone tells no label; the notification is what makes those on the stage
  // refresh.
  void SwitchLanguage(KelmoLanguageCode code) {
    settings.CurrentLanguageCode = code;
    fontManager->NotifyLanguageChanged();
  }
  // A template as scenes declare them: a QML Component, which carries the context its copies are made in.
  QQmlComponent* Template(const QByteArray& body) {
    QQmlComponent host(&game->Qml());
    host.setData("import QtQuick\nimport Kelmo\nQtObject { property Component entry: Component {\n" + body + "\n} }",
                 QUrl("qrc:/test/Template.qml"));
    // The function returns a value, so ASSERT_TRUE cannot be used here. After a failed load the
    // test goes on, and the null check below covers it.
    EXPECT_TRUE(host.isReady()) << host.errorString().toStdString();
    // The host owns the component handed out, so it is kept until the fixture ends. Dropping it
    // here would leave the caller with a dangling pointer.
    hosts.emplace_back(host.create());
    return hosts.back() ? hosts.back()->property("entry").value<QQmlComponent*>() : nullptr;
  }
  // Makes the QML on the stage, as a scene's content, and runs its first frame.
  QQuickItem* Place(const QByteArray& body) {
    QQuickItem* item = InstantiateLocalized::InstantiateLocalize(Template(body), &game->Stage());
    Frame();
    return item;
  }
  void Frame() { game->Step(1.0 / 60); }
  // Reads the property by name, so it works alike for Text, TextInput and LocalizedText, which
  // need no common C++ type.
  static QString Text(const QObject* item) { return item->property("text").toString(); }
  static QString Family(const QObject* item) { return item->property("font").value<QFont>().family(); }

  StringTable ko;
  StringTable ja;
  DisplaySettings& settings = DisplaySettings::Current();
  const DisplaySettings savedSettings = DisplaySettings::Current();
  std::unique_ptr<FontManager> fontManager;
  // Built before the constructor body runs, and so before the font manager is published.
  std::unique_ptr<engine::Game> game =
      std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, /*showWindow=*/false, /*stepped=*/true});
  std::vector<std::unique_ptr<QObject>> hosts;
};

TEST_F(LocalizedComponents, LabelShowsItsReferenceInTheCurrentLanguageAndFollowsLanguageChanges) {
  LoadTables();
  QQuickItem* root = Place(R"(
    Column {
      LocalizedText { objectName: "first"; strRef: "합치기" }
      LocalizedText { objectName: "second"; strRef: "합치기#2" }
      LocalizedText { objectName: "lines"; strRef: "줄바꿈" }
      LocalizedText { objectName: "missing"; strRef: "없는 말" }
    })");
  const auto label = [root](const char* name) { return root->findChild<QQuickItem*>(name); };
  EXPECT_EQ(Text(label("first")), "합치기");
  EXPECT_EQ(Text(label("second")), "합쳐요");
  EXPECT_EQ(Text(label("lines")), "첫 줄\n둘째 줄");
  // The QML gives the reference without a backslash, yet the fallback shows one: the label adds it
  // before the lookup.
  EXPECT_EQ(Text(label("missing")), "\\없는 말");  // a missing text shows its reference
  EXPECT_EQ(Family(label("first")), fontManager->koreanFont);

  // No frame is run after the switch: labels already on the stage change their text and font
  // during the notification.
  SwitchLanguage(KelmoLanguageCode::Ja);
  EXPECT_EQ(Text(label("first")), "合体");
  EXPECT_EQ(Text(label("second")), "合体する");
  EXPECT_EQ(Text(label("lines")), "\\줄바꿈");  // no Japanese entry, and no fallback language
  EXPECT_EQ(Family(label("first")), fontManager->japaneseFont);

  // A new reference after the first frame shows at once.
  label("first")->setProperty("strRef", "닫기");
  EXPECT_EQ(Text(label("first")), "閉じる");
}

TEST_F(LocalizedComponents, BeforeTheTablesLoadLabelsShowTheirRawReference) {
  QQuickItem* root = Place(R"(
    Column {
      LocalizedText { objectName: "label"; strRef: "합치기#2" }
    })");
  QQuickItem* label = root->findChild<QQuickItem*>("label");
  // The fallback here is strRef exactly as written, "#2" included and with no backslash, unlike a
  // text missing from loaded tables.
  EXPECT_EQ(Text(label), "합치기#2");
  EXPECT_EQ(Family(label), fontManager->koreanFont);

  // The settings' refresh after the tables are in shows the text.
  LoadTables();
  // LoadTables() only sets pointers and notifies nobody, so the label has to be told to look
  // again. The StaticLocalizedText is a child inside the LocalizedText.
  label->findChild<StaticLocalizedText*>()->UpdateText();
  EXPECT_EQ(Text(label), "합쳐요");

  // Without a font manager the raw reference stays, in the theme's font.
  FontManager::Instance = nullptr;
  // A second label is placed because the first one already holds its resolved text.
  QQuickItem* lone = Place(R"(LocalizedText { strRef: "닫기" })");
  EXPECT_EQ(Text(lone), "닫기");
  EXPECT_EQ(Family(lone), "Noto Sans CJK KR");
}

TEST_F(LocalizedComponents, AStaticLabelWritesIntoItsOwnerOrTheTextItGivesAndComplainsWithoutOne) {
  LoadTables();
  // The first label has no text property set and writes into the Text it sits in. The last one
  // sits in a plain Item, so it needs the explicit target.
  QQuickItem* root = Place(R"(
    Item {
      Text { objectName: "owner"; StaticLocalizedText { strRef: "합치기" } }
      TextInput { id: field; objectName: "field" }
      StaticLocalizedText { text: field; strRef: "닫기" }
    })");
  EXPECT_EQ(Text(root->findChild<QQuickItem*>("owner")), "합치기");
  EXPECT_EQ(Text(root->findChild<QQuickItem*>("field")), "닫기");

  // Stated before Place(), since the message is logged while that runs. A Rectangle has no text to
  // write into.
  kelmo::test::ExpectLog("Label '닫기' has no text item to write into");
  Place(R"(Rectangle { StaticLocalizedText { strRef: "닫기" } })");
}

TEST_F(LocalizedComponents, ACopyGetsTheLanguageFontOnItsListedTextsOnly) {
  LoadTables();
  // Nothing is on the stage yet, so there is nobody to notify.
  settings.CurrentLanguageCode = KelmoLanguageCode::Ja;
  auto entry = Template(R"(
    Item {
      TextCollector { allTextsInPrefab: [price, title]; allStaticLocalizedTextsInPrefab: [title.localizer] }
      Text { id: price; objectName: "price"; font.family: "Noto Sans CJK KR"; font.pixelSize: 31 }
      LocalizedText { id: title; objectName: "title"; strRef: "합치기" }
      Text { objectName: "unlisted"; font.family: "Noto Sans CJK KR" }
    })");
  // Called without Place() so that no frame runs and the state before the first one can be
  // checked.
  QQuickItem* copy = InstantiateLocalized::InstantiateLocalize(entry, &game->Stage());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->parentItem(), &game->Stage());
  QQuickItem* price = copy->findChild<QQuickItem*>("price");
  EXPECT_EQ(Family(price), fontManager->japaneseFont);
  EXPECT_EQ(price->property("font").value<QFont>().pixelSize(), 31) << "only the family changes";
  EXPECT_EQ(Family(copy->findChild<QQuickItem*>("unlisted")), "Noto Sans CJK KR");
  EXPECT_EQ(copy->findChild<TextCollector*>()->AllStaticLocalizedTextsInPrefab().size(), 1) << "listed by hand";
  // The label already is in the language's font; it resolves its own text in its first frame.
  QQuickItem* title = copy->findChild<QQuickItem*>("title");
  EXPECT_EQ(Family(title), fontManager->japaneseFont);
  // Fonts are set while the copy is made, texts only in the first frame, so a new copy has no text
  // until then.
  EXPECT_EQ(Text(title), "");
  Frame();
  EXPECT_EQ(Text(title), "合体");

  // The copy keeps following the language.
  SwitchLanguage(KelmoLanguageCode::Ko);
  EXPECT_EQ(Family(price), fontManager->koreanFont);
  EXPECT_EQ(Text(title), "합치기");
}

TEST_F(LocalizedComponents, ACopyMadeBeforeTheTablesLoadKeepsItsFonts) {
  settings.CurrentLanguageCode = KelmoLanguageCode::Ja;
  auto entry = Template(R"(
    Item {
      TextCollector {}
      Text { objectName: "price"; font.family: "Noto Sans CJK KR" }
    })");
  QQuickItem* copy = InstantiateLocalized::InstantiateLocalize(entry, &game->Stage());
  // The font manager is published here; it is the missing tables that leave the font alone,
  // although the language is Japanese.
  EXPECT_EQ(Family(copy->findChild<QQuickItem*>("price")), "Noto Sans CJK KR");
  // A missing collector, a missing copy and a missing font manager are no faults.
  LoadTables();
  InstantiateLocalized::LocalizeInstantiated(static_cast<QQuickItem*>(nullptr));
  InstantiateLocalized::LocalizeTextCollector(nullptr);
  FontManager::Instance = nullptr;
  // The tables are loaded by now, so only the missing font manager can be what keeps the Korean
  // family.
  InstantiateLocalized::LocalizeTextCollector(copy->findChild<TextCollector*>());
  EXPECT_EQ(Family(copy->findChild<QQuickItem*>("price")), "Noto Sans CJK KR");
}

TEST_F(LocalizedComponents, ACollectorThatListsNothingCollectsItsTemplate) {
  auto entry = Template(R"(
    Item {
      TextCollector {}
      Text { objectName: "a" }
      Item {
        TextEdit { objectName: "b" }
        LocalizedText { objectName: "c"; strRef: "닫기" }
      }
      Rectangle { objectName: "notText" }
    })");
  QQuickItem* copy = InstantiateLocalized::InstantiateLocalize(entry, &game->Stage());
  auto* collector = copy->findChild<TextCollector*>();
  QStringList names;
  for (QQuickItem* text : collector->AllTextsInPrefab())
    names << text->objectName();
  // The order follows the QML, nested items included. The Rectangle is left out because it shows
  // no text.
  EXPECT_EQ(names, (QStringList{"a", "b", "c"}));
  // Of the three texts only "c" has a localizer.
  ASSERT_EQ(collector->AllStaticLocalizedTextsInPrefab().size(), 1);
  EXPECT_EQ(collector->AllStaticLocalizedTextsInPrefab().front()->StrRef(), "닫기");

  // Texts destroyed later drop out of the lists.
  delete copy->findChild<QQuickItem*>("a");
  EXPECT_EQ(collector->AllTextsInPrefab().size(), 2);
}

TEST_F(LocalizedComponents, CopiesHandBackTheirComponentAndMayKeepTheirScenePosition) {
  LoadTables();
  auto holder = Template(R"(Item { x: 100; y: 40 })");
  QQuickItem* parent = InstantiateLocalized::InstantiateLocalize(holder, &game->Stage());
  auto entry = Template(R"(
    Item {
      x: 130; y: 70
      TextCollector {}
      Text { objectName: "price" }
    })");
  // With a type argument the call returns that component of the copy instead of its root item.
  auto* collector = InstantiateLocalized::InstantiateLocalize<TextCollector>(entry, parent);
  ASSERT_TRUE(collector);
  EXPECT_EQ(collector->Owner()->parent(), parent);
  // The copy has no such component, so the result is null.
  EXPECT_EQ(InstantiateLocalized::InstantiateLocalize<StaticLocalizedText>(entry, parent), nullptr);

  QQuickItem* placed = InstantiateLocalized::InstantiateLocalize(entry, parent, /*instantiateInWorldSpace=*/true);
  // The template's (130, 70) is taken as a scene position. Under a parent at (100, 40) that leaves
  // 130 - 100 = 30 and 70 - 40 = 30.
  EXPECT_EQ(placed->position(), QPointF(30, 30));
  EXPECT_EQ(placed->mapToScene(QPointF()), QPointF(130, 70));
  // By default the same numbers count from the parent, which puts this copy at (230, 110) in the
  // scene.
  EXPECT_EQ(InstantiateLocalized::InstantiateLocalize(entry, parent)->position(), QPointF(130, 70));
}

TEST(StaticLocalizedText, ToLiteralWritesLineBreaksAsBackslashN) {
  // "\r\n" counts as one break, not two; a lone "\r" counts as well.
  EXPECT_EQ(StaticLocalizedText::ToLiteral("one\ntwo\r\nthree\rfour"), "one\\ntwo\\nthree\\nfour");
  EXPECT_EQ(StaticLocalizedText::ToLiteral("no break \\n"), "no break \\n");
  EXPECT_EQ(StaticLocalizedText::ToLiteral(""), "");
}

}  // namespace
}  // namespace core
