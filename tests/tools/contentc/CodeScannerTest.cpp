/*
 * Feeds small C++ and QML snippets to the two scanners and compares the text references and sound
 * clips they report, line numbers included, with expected lists. Found flattens a scan into plain
 * strings, and both tests run a table of named snippets through it, so one comparison covers what
 * was found, where and in which order.
 */
#include <gtest/gtest.h>

#include "CodeScanner.h"

using contentc::ScanCpp;
using contentc::ScanQml;

namespace {

// "line:reference" for each reference, strRef ones marked with '=': "3:=확인".
std::vector<std::string> Found(const contentc::CodeScan& scan) {
  std::vector<std::string> out;
  // For a strRef the first byte of the reference is dropped and '=' takes its place. Clips are
  // added after all references, whatever their lines.
  for (const auto& r : scan.references)
    out.push_back(std::to_string(r.line) + ":" + (r.fromStrRef ? "=" + r.reference.substr(1) : r.reference));
  for (const auto& c : scan.clips)
    out.push_back(std::to_string(c.line) + ":clip " + c.clip);
  return out;
}

using List = std::vector<std::string>;

}  // namespace

TEST(CodeScannerTest, FindsTheReferencesThatCppHandsToTheLookup) {
  struct Case {
    const char* name;
    const char* source;
    List found;
  };
  // A raw literal shows the scanned code as it is, with two backslashes; a plain literal needs
  // four to produce the same two. The scanner has to decode them to the single one expected.
  // Joined literals give one reference at the line of the first piece, here 2.
  const Case cases[] = {
      {"plain", R"(Localized("\\확인");)", {"1:\\확인"}},
      {"variant and label",
       R"(a = "\\예#2"; b = "\\$인터넷 연결 필요 문구$";)",
       {"1:\\예#2", "1:\\$인터넷 연결 필요 문구$"}},
      {"ascii with a blank", R"(k = "\\Google Play";)", {"1:\\Google Play"}},
      {"joined literals", "x =\n  \"\\\\작동을 정지\"\n  \"시킬 라인\";", {"2:\\작동을 정지시킬 라인"}},
      {"raw literal", "x = R\"(\\확인)\";", {"1:\\확인"}},
      {"prefixed literal", R"(x = u8"\\확인";)", {"1:\\확인"}},
      {"escapes and patterns", R"(a = "\\n"; b = "\\d+"; c = "\\\""; d = "\\"; e = "\\\\"; f = "\n확인";)", {}},
      {"comments", "// Localized(\"\\\\확인\")\n/* \"\\\\취소\" */ y = \"\\\\예\";", {"2:\\예"}},
      {"pieces of a built text", R"(a = "\\켈모 " + name; b = prefix + "\\이름$";)", {}},
      {"character and number literals", "c = '\"'; n = 1'000'000; d = \"\\\\받기\";", {"1:\\받기"}},
      {"an escaped quote inside", R"(m = "\\\"확인\" 눌러요";)", {"1:\\\"확인\" 눌러요"}},
      {"unicode escape", R"(m = "\\\uD655\uC778";)", {"1:\\확인"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Found(ScanCpp(c.source, "x.cpp")), c.found) << c.name;
}

TEST(CodeScannerTest, FindsQmlLabelsLookupsAndSoundClips) {
  struct Case {
    const char* name;
    const char* source;
    List found;
  };
  const Case cases[] = {
      {"label", "Item {\n  LocalizedText { strRef: \"합치기\"; width: 200 }\n}", {"2:=합치기"}},
      {"static label and its own property",
       "StaticLocalizedText {\n  strRef: 'ok'\n}\nproperty string titleStrRef: \"제목\"",
       {"2:=ok", "4:=제목"}},
      {"both sides of a choice",
       "LocalizedText {\n  strRef: on ? \"켜기\"\n              : \"끄기\"\n  width: 3\n}",
       {"2:=켜기", "3:=끄기"}},
      {"assignment and comparison",
       "function f() { label.strRef = \"취소\"; if (strRef === \"x\") g(\"y\") }",
       {"1:=취소"}},
      {"not literals", "LocalizedText { strRef: root.key }\nLocalizedText { strRef: \"\" }", {}},
      {"built keys", "LocalizedText { strRef: \"켈모 \" + level }", {}},
      {"comment example", "// LocalizedText { strRef: \"합치기\" }\nText {}", {}},
      {"lookup from script", "onClicked: toast.Show(fontManager.Localized(\"\\\\저장 완료\"))", {"1:\\저장 완료"}},
      {"sound",
       "Sound {\n  id: sound\n  objectName: \"sound\"\n  audioFolder: \"/tmp\"\n  snap: \"snap.wav\"\n"
       "  normalBgms: [\"a.wav\",\n    \"b.wav\"]\n  Item { objectName: \"inner.wav\" }\n}",
       {"5:clip snap.wav", "6:clip a.wav", "7:clip b.wav"}},
      {"not a sound element", "Sound.play(\"x.wav\")\nSoundLayoutGroup { clip: \"y.wav\" }", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Found(ScanQml(c.source, "x.qml")), c.found) << c.name;
}
