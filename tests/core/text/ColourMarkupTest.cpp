#include <gtest/gtest.h>

#include "core/text/ColourMarkup.h"

namespace {

// The dialogs show the game's colour tags as colours and every other character as written.
TEST(ColourMarkup, TagsBecomeFontColoursAndTheRestIsShownAsWritten) {
  struct Case {
    const char* text;
    const char* markup;
  } cases[] = {
      {"plain", "plain"},
      {"a\nb", "a<br>b"},
      {"Use it.\n\n<color=brown>1 coin.</color>", "Use it.<br><br><font color=\"brown\">1 coin.</font>"},
      {"<color=#FF0000>x & <y></color> z", "<font color=\"#FF0000\">x &amp; &lt;y&gt;</font> z"},
      {"<color=red>a</color><color=green>b\nc</color>",
       "<font color=\"red\">a</font><font color=\"green\">b<br>c</font>"},
      // A tag that is never closed stays text.
      {"<color=red>open", "&lt;color=red&gt;open"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::ColourTagsToMarkup(QString::fromUtf8(c.text)), QString::fromUtf8(c.markup)) << c.text;
  }
}

}  // namespace
