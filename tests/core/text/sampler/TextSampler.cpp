/*
 * Fills one string table per language from a fixed list of sample texts and publishes them through
 * the scene's font manager when the component wakes. After that, a language change goes through
 * the shared display settings, the font manager and a signal to the scene.
 */
#include "TextSampler.h"

#include <initializer_list>

namespace {

using core::KelmoLanguageCode;

// One sample text: its key and its text in Korean, Japanese, simplified and traditional Chinese, English.
struct Sample {
  const char* key;
  std::array<const char*, 5> texts;
};

// The position of a text picks its table: the third one goes to tables[2]. Line breaks are written
// as a backslash and an n, not as a newline character.
const Sample kSamples[] = {
    {"현재 언어", {"한국어", "日本語", "简体中文", "繁體中文", "English"}},
    {"합치기", {"합치기", "合体", "合并", "合併", "Merge"}},
    {"밥풀 모으기", {"밥풀 모으기", "ごはん粒を集める", "收集饭粒", "收集飯粒", "Gather rice"}},
    {"켈모 소개",
     {"켈모는 달콤한 간식에서 태어난 작은 친구들이에요. 같은 단계의 켈모 둘을 겹쳐 놓으면 한 단계 더 자란 켈모가 "
      "태어나고, 켈모들은 쉬지 않고 밥풀을 모아 줘요.",
      "ケルモは甘いおやつから生まれた小さな仲間たち。同じレベルのケルモを二匹重ねると、ひとつ大きく育ったケルモが"
      "生まれます。ケルモたちは休まずごはん粒を集めてくれます。",
      "凯尔莫是从甜甜的点心里诞生的小伙伴。把两只同一等级的凯尔莫叠在一起，就会诞生一只长大一级的凯尔莫，"
      "它们会不停地为你收集饭粒。",
      "凱爾莫是從甜甜的點心裡誕生的小夥伴。把兩隻同一等級的凱爾莫疊在一起，就會誕生一隻長大一級的凱爾莫，"
      "牠們會不停地為你收集飯粒。",
      "Kelmo are tiny friends born from sweet snacks. Stack two Kelmo of the same level and one a level bigger "
      "is born, and they never stop gathering rice for you."}},
    {"두 줄",
     {"오늘의 선물이 도착했어요!\\n내일 또 만나요.", "今日のプレゼントが届きました！\\nまた明日ね。",
      "今日礼物已送达！\\n明天再见。", "今日禮物已送達！\\n明天再見。",
      "Today's gift has arrived!\\nSee you tomorrow."}},
};

}  // namespace

void TextSampler::Awake() {
  for (const Sample& sample : kSamples) {
    for (size_t language = 0; language < tables.size(); ++language) {
      const core::QelString key(sample.key);
      tables[language].emplace(
          key, core::StrBaseData{key, std::vector<core::QelString>{core::QelString(sample.texts[language])}});
    }
  }
  if (!fontManager) return;
  // The font manager receives pointers into this component, so the tables must stay alive as long
  // as it uses them.
  fontManager->stringTables = {&tables[0], &tables[1], &tables[2], &tables[3], &tables[4]};
  core::FontManager::Instance = fontManager.data();
}

void TextSampler::SetLanguage(int code) {
  // The setting is written before anyone is told, so whoever reacts to the notice or the signal
  // reads the new language.
  core::DisplaySettings::Current().CurrentLanguageCode = static_cast<KelmoLanguageCode>(code);
  if (fontManager) fontManager->NotifyLanguageChanged();
  emit languageChanged();
}
