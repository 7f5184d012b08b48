/*
 * Checks how a reference such as "\key#2" becomes display text: it is parsed into key and variant,
 * looked up in the table of one language, and formatted if arguments are given. The first tests
 * pass the tables in directly. Later ones publish a FontManager and let LocalizedTextUtil and
 * TextHelper find it, with the language taken from DisplaySettings::Current(). Both the published
 * instance and the settings are shared by the whole process, so tests that change them must put
 * them back. The last test covers the choice of font for each language.
 */
#include <gtest/gtest.h>

#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

#include "core/text/DisplaySettings.h"
#include "core/text/FontManager.h"
#include "core/text/LanguageFont.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/text/TextHelper.h"
#include "core/text/TextReference.h"
#include "support/LogCapture.h"

namespace core {
namespace {

StrBaseData Entry(const char* key, std::vector<QelString> variants) {
  return StrBaseData{QelString(key), std::move(variants)};
}

// Files the entry under its own id, so key and id cannot differ.
void Add(StringTable& table, StrBaseData entry) {
  table.emplace(entry.id, std::move(entry));
}

// Small Korean and Japanese tables; the other languages have none.
class TextTables : public ::testing::Test {
 protected:
  TextTables() {
    Add(ko, Entry("합치기", {"합치기", "합쳐요"}));
    // The doubled backslash leaves a backslash and an "n" in the table, not a line break; turning
    // them into one is the lookup's work.
    Add(ko, Entry("줄바꿈", {"첫 줄\\n둘째 줄"}));
    Add(ko, Entry("키", {"키 {0}"}));
    // The brace is left open on purpose: the text is fine as it stands but fails as soon as it is
    // formatted.
    Add(ko, Entry("열린 괄호", {"키 {0"}));
    Add(ko, Entry("빈 변형", {QelString(), ""}));
    Add(ko, Entry("시간", {"{0:msec3}초"}));
    Add(ko, Entry("두 개", {"{0}와 {1}"}));
    Add(ko, Entry("클라우드 저장 중...", {"클라우드 저장 중... {0}"}));
    Add(ja, Entry("합치기", {"合体", "合体する"}));
    Add(ja, Entry("클라우드 저장 중...", {"クラウドに保存中..."}));
    // The tables are held by pointer, so a copy of this struct, like the one Publish() makes, is
    // valid only as long as the fixture.
    tables.ko = &ko;
    tables.ja = &ja;
  }
  // This body runs before the members are destroyed, so the instance is cleared while the font
  // manager still exists. The settings outlive the fixture and would carry a test's language into
  // the next one.
  ~TextTables() override {
    FontManager::Instance = nullptr;
    settings = savedSettings;
  }

  // Publishes a font manager over the tables, as the scene registry does.
  void Publish() {
    fontManager = std::make_unique<FontManager>();
    fontManager->stringTables = tables;
    FontManager::Instance = fontManager.get();
  }

  StringTable ko;
  StringTable ja;
  StringTables tables;
  DisplaySettings& settings = DisplaySettings::Current();
  // Copied while the fixture is being built, before a test body can change the language.
  const DisplaySettings savedSettings = DisplaySettings::Current();
  std::unique_ptr<FontManager> fontManager;
};

TEST(ParseStrRef, SplitsKeyAndVariant) {
  struct Case {
    const char* text;
    std::optional<StrRef> expected;
  };
  // Variants count from 1, and 1 is the default. Parsing checks only the form: "#-1" gives -1 here
  // and is turned down later by the lookup, while "#99999999999" does not fit the index and fails
  // at once.
  const std::vector<Case> cases = {
      {"\\합치기", StrRef{"합치기", 1}},
      {"\\합치기#2", StrRef{"합치기", 2}},
      {"\\합치기#x", std::nullopt},
      {"\\#3", StrRef{"#3", 1}},      // "#" right after the backslash belongs to the key
      {"\\abc#", StrRef{"abc#", 1}},  // so does a "#" at the very end
      {"\\a#b#2", StrRef{"a#b", 2}},  // the last "#" splits
      {"\\a# 3 ", StrRef{"a", 3}},    // blanks and a sign are allowed around the variant
      {"\\a#-1", StrRef{"a", -1}},
      {"\\a#+4", StrRef{"a", 4}},
      {"\\a#+-1", std::nullopt},
      {"\\a#99999999999", std::nullopt},
      {"\\$인터넷 연결 필요 문구$", StrRef{"$인터넷 연결 필요 문구$", 1}},
      {"\\", std::nullopt},
      {"", std::nullopt},
      {"합치기", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseStrRef(c.text);
    // Stops the test on a mismatch, so that the expected value read below is known to exist.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    if (parsed) {
      EXPECT_EQ(parsed->key, c.expected->key);
      EXPECT_EQ(parsed->index, c.expected->index);
    }
  }
}

TEST_F(TextTables, ResolvesVariantsAndLineBreaks) {
  EXPECT_EQ(ToLocalized("\\합치기", KelmoLanguageCode::Ko, tables), "합치기");
  // The key is "합치기" and the index 2, which picks the second of its two variants.
  EXPECT_EQ(ToLocalized("\\합치기#2", KelmoLanguageCode::Ko, tables), "합쳐요");
  EXPECT_EQ(ToLocalized("\\합치기#2", KelmoLanguageCode::Ja, tables), "合体する");
  EXPECT_EQ(ToLocalized("\\줄바꿈", KelmoLanguageCode::Ko, tables), "첫 줄\n둘째 줄");
  // A value that is no language reads the Korean table.
  EXPECT_EQ(ToLocalized("\\합치기", static_cast<KelmoLanguageCode>(7), tables), "합치기");
}

TEST_F(TextTables, AMissingTextShowsItsReference) {
  struct Case {
    const char* ref;
    KelmoLanguageCode language;
  };
  // The entry "합치기" has two variants, so #0 and #3 lie just outside its range at either end.
  const std::vector<Case> cases = {
      {"\\없는 키", KelmoLanguageCode::Ko},   {"\\합치기#0", KelmoLanguageCode::Ko},
      {"\\합치기#-1", KelmoLanguageCode::Ko}, {"\\합치기#3", KelmoLanguageCode::Ko},
      {"\\빈 변형", KelmoLanguageCode::Ko},    // absent variant
      {"\\빈 변형#2", KelmoLanguageCode::Ko},  // empty variant
      {"\\합치기", KelmoLanguageCode::En},     // no English table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ref);
    EXPECT_EQ(ToLocalized(c.ref, c.language, tables), c.ref);
  }
  // A missing text is not logged; the reference on screen is the only sign of it.
  EXPECT_TRUE(kelmo::test::LoggedProblems().isEmpty());
  // With no table at all, the last argument comes back as the fallback.
  EXPECT_EQ(LookupLocalizedDictionary("합치기", 1, nullptr, "\\합치기"), "\\합치기");
}

TEST_F(TextTables, TextsThatAreNoReferencePassWithAWarning) {
  kelmo::test::ExpectLog("Localized string ref cannot be parsed");
  // Three ways to be no reference: a variant that is no number, a backslash without a key, and no
  // backslash at all. Each text comes back unchanged and is quoted in the log.
  for (const char* text : {"\\합치기#x", "\\", "plain {0}"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ToLocalized(text, KelmoLanguageCode::Ko, tables), text);
    EXPECT_TRUE(kelmo::test::LoggedProblems().contains(QString("Localized string ref cannot be parsed: ") +
                                                       QString::fromUtf8(text)));
  }
  // Arguments still format a plain text.
  EXPECT_EQ(ToLocalized("plain {0}", KelmoLanguageCode::Ko, tables, {5}), "plain 5");
}

TEST_F(TextTables, FormatsWithArgumentsAndShowsTheReferenceOnAFormatError) {
  EXPECT_EQ(ToLocalized("\\키", KelmoLanguageCode::Ko, tables, {5}), "키 5");
  // Without arguments the text is not formatted at all.
  EXPECT_EQ(ToLocalized("\\열린 괄호", KelmoLanguageCode::Ko, tables), "키 {0");
  EXPECT_TRUE(kelmo::test::LoggedProblems().isEmpty());

  kelmo::test::ExpectLog("has format error!");
  EXPECT_EQ(ToLocalized("\\열린 괄호", KelmoLanguageCode::Ko, tables, {5}), "\\열린 괄호");
  // Comparing the whole list also shows that one failure logs exactly one message, naming both the
  // reference and the raw value.
  EXPECT_EQ(kelmo::test::LoggedProblems(),
            QStringList{QString::fromUtf8("String Reference '\\열린 괄호' (Value='키 {0') has format error!")});
  // A custom code that cannot read its argument, and an item past the arguments, are format errors too.
  EXPECT_EQ(ToLocalized("\\시간", KelmoLanguageCode::Ko, tables, {1500}), "1.500초");
  // The msec3 code turns the integer 1500 into "1.500" but does not accept a floating-point
  // argument.
  EXPECT_EQ(ToLocalized("\\시간", KelmoLanguageCode::Ko, tables, {1.5}), "\\시간");
  EXPECT_EQ(ToLocalized("\\두 개", KelmoLanguageCode::Ko, tables, {1}), "\\두 개");
  // The log adds up over the test: one message each for the open brace, the 1.5 and the missing
  // second argument.
  EXPECT_EQ(kelmo::test::LoggedProblems().size(), 3);
}

TEST_F(TextTables, LocalizedAsksThePublishedFontManagerInTheCurrentLanguage) {
  // With no font manager, texts stay raw and arguments format plainly.
  ASSERT_FALSE(FontManager::Instance);
  EXPECT_EQ(LocalizedTextUtil::Localized("\\합치기"), "\\합치기");
  EXPECT_EQ(LocalizedTextUtil::Localized("{0:n0} rice", {12345}), "12,345 rice");
  kelmo::test::ExpectLog("has format error");
  // There is no reference to fall back on here, so a format error gives back the text itself.
  EXPECT_EQ(LocalizedTextUtil::Localized("broken {0", {1}), "broken {0");
  EXPECT_EQ(kelmo::test::LoggedProblems().size(), 1);

  Publish();
  // The language is read at each call: setting the field is enough, and nothing has to be notified
  // for these lookups.
  settings.CurrentLanguageCode = KelmoLanguageCode::Ko;
  EXPECT_EQ(LocalizedTextUtil::Localized("\\합치기"), "합치기");
  EXPECT_EQ(LocalizedTextUtil::Localized(QelString("\\합치기#2")), "합쳐요");
  EXPECT_EQ(LocalizedTextUtil::Localized("\\키", {QelInt(7)}), "키 7");
  EXPECT_EQ(fontManager->Localized(QStringLiteral("\\합치기")), QStringLiteral("합치기"));
  settings.CurrentLanguageCode = KelmoLanguageCode::Ja;
  EXPECT_EQ(LocalizedTextUtil::Localized("\\합치기"), "合体");
  EXPECT_EQ(LocalizedTextUtil::Localized(QelString("\\키"), {7}), "\\키");  // no Japanese entry
  EXPECT_EQ(fontManager->CurrentLanguageFont(), QStringLiteral("Noto Sans CJK JP"));

  // A destroyed font manager reads as absent.
  fontManager.reset();
  EXPECT_EQ(LocalizedTextUtil::Localized("\\합치기"), "\\합치기");
}

TEST_F(TextTables, PlatformTextsResolveTheirReferences) {
  Publish();
  // The helper holds no tables: it maps an id to a reference, which is then resolved through the
  // published font manager.
  const TextHelper helper;

  settings.CurrentLanguageCode = KelmoLanguageCode::Ja;
  // The Japanese entry has no "{0}", unlike the Korean one, so the two languages can differ in
  // whether they show a value.
  EXPECT_EQ(helper.GetText("platform_saving"), "クラウドに保存中...");
  settings.CurrentLanguageCode = KelmoLanguageCode::Ko;
  // Without values nothing is formatted, so the "{0}" survives for the caller.
  EXPECT_EQ(helper.GetText("platform_saving"), "클라우드 저장 중... {0}");
  EXPECT_EQ(helper.GetText("platform_saving", {3}), "클라우드 저장 중... 3");
  // An unknown id comes back as it is, formatted with any values.
  EXPECT_EQ(helper.GetText("platform_unknown"), "platform_unknown");
  EXPECT_EQ(helper.GetText("platform_{0}", {"x"}), "platform_x");
  // A known id with no text in the table shows its reference.
  EXPECT_EQ(helper.GetTextLocalized("platform_load_confirm_popup_rollback_alert"),
            "\\<color=red>경고: 불러오려는 데이터보다 현재 플레이 중인 것이 더 많이 진행된 상태입니다!</color>");

  // All eighteen ids are known.
  int known = 0;
  // Each id that has a reference adds one. A failure therefore gives only the number found, not
  // the id that is missing.
  for (const char* id : {"platform_saved_popup", "platform_load_confirm_popup", "platform_loading",
                         "platform_save_cancelled_popup", "platform_load_confirm_popup_rollback_alert",
                         "platform_cloud_save_fail", "platform_google_login_required_popup",
                         "platform_load_cancelled_popup", "platform_game_center_login_required_popup",
                         "platform_save_confirm_popup_rollback_alert", "platform_saving", "platform_save_confirm_popup",
                         "platform_logging_in", "platform_account_game_center", "platform_load_require_internet_popup",
                         "platform_cloud_load_fail", "platform_login_failed_popup", "platform_account_google"})
    known += TextHelper::ReferenceOf(id).has_value();
  EXPECT_EQ(known, 18);
}

TEST(LanguageFont, EachLanguageHasItsFontAndOtherValuesTheKoreanOne) {
  EXPECT_EQ(GetLanguageFont(KelmoLanguageCode::Ko), LanguageFont::Korean);
  EXPECT_EQ(GetLanguageFont(KelmoLanguageCode::Ja), LanguageFont::Japanese);
  EXPECT_EQ(GetLanguageFont(KelmoLanguageCode::Ch), LanguageFont::SimplifiedChinese);
  EXPECT_EQ(GetLanguageFont(KelmoLanguageCode::Tw), LanguageFont::TraditionalChinese);
  EXPECT_EQ(GetLanguageFont(KelmoLanguageCode::En), LanguageFont::English);
  EXPECT_EQ(GetLanguageFont(static_cast<KelmoLanguageCode>(7)), LanguageFont::Korean);
  EXPECT_EQ(GetLanguageFont(static_cast<KelmoLanguageCode>(-1)), LanguageFont::Korean);

  // A local manager that is never published, so the family names can be changed without touching
  // the shared instance.
  FontManager fonts;
  fonts.englishFont = QStringLiteral("Rounded Latin");
  EXPECT_EQ(fonts.GetLanguageFont(KelmoLanguageCode::En), QStringLiteral("Rounded Latin"));
  EXPECT_EQ(fonts.GetLanguageFont(KelmoLanguageCode::Tw), QStringLiteral("Noto Sans CJK TC"));
  // A plain number is accepted as well as the enum, with the same Korean fallback.
  EXPECT_EQ(fonts.GetLanguageFont(7), QStringLiteral("Noto Sans CJK KR"));

  // Bindings to the current font hear about a new family for the current language.
  const DisplaySettings saved = DisplaySettings::Current();
  // Must come before the family changes, since the signal is expected for the font of the language
  // in use.
  DisplaySettings::Current().CurrentLanguageCode = KelmoLanguageCode::En;
  int changes = 0;
  QObject::connect(&fonts, &FontManager::languageChanged, [&] { ++changes; });
  // Goes through the Qt property and so through its change signal, unlike the direct write to the
  // member above.
  fonts.setProperty("englishFont", QStringLiteral("Chunky Latin"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(fonts.property("currentLanguageFont").toString(), QStringLiteral("Chunky Latin"));
  DisplaySettings::Current() = saved;
}

}  // namespace
}  // namespace core
