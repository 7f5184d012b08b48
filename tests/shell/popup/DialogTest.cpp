/*
 * Opens the dialog in a stepped scene and checks what the player sees and which of the caller's
 * actions run. Actions made by Note append to ran, so one list shows both which actions ran and in
 * what order. A parameterised test walks a table of opening calls, and the other tests open the
 * dialog themselves to check replacement, layout, fonts, focus, typed input, countdown and
 * refusal. Taps and most visibility checks come after stepped frames, while focus and plain values
 * are often read right after the call, so those must be set before it returns.
 */
#include <stdexcept>

#include "PopupFixture.h"
#include "platform/input/KelmoInputSystem.h"
#include "shell/popup/ShellText.h"
#include "support/LogCapture.h"

namespace shelltest {
namespace {

using platform::CoreIndexSelectionMode;
using platform::Header;
using platform::ShowPosition;
using platform::WidthType;
using shell::LocalizedText;

// The helpers are public because the lambdas in the variant table are not members and reach Note
// through a reference to the test.
class DialogTest : public PopupFixture {
 public:
  // An action that writes its name down.
  platform::Action Note(const QString& name) {
    // The name is copied, but ran is reached through this, so the action must not run after the
    // test object is gone. Each run appends again, so an action that runs twice shows up as two
    // entries.
    return [this, name] { ran << name; };
  }
  // What the player sees of the buttons, "" for a hidden one.
  QStringList Buttons() {
    QStringList seen;
    // This order is the order of VariantCase::buttons, with the claim button third, between 2 and
    // 4. A hidden button gives a null QString, which compares equal to the "" in the tables.
    for (const char* name : {"dialogButton1", "dialogButton2", "dialogClaimButton", "dialogButton4", "dialogButton5"})
      seen << (Shown(name) ? TextOf(name) : QString());
    // The close button is written as a fixed X, not with a text of its own, and comes last, as the
    // sixth entry.
    seen << (Shown("dialogCloseButton") ? QStringLiteral("X") : QString());
    return seen;
  }
  // Names of the actions that ran, oldest first. Tests clear it when they start a second part.
  QStringList ran;
};

// One row of the variant table. The name becomes part of the test name, so it must be unique and
// made of letters and digits.
struct VariantCase {
  const char* name;
  // Gets the test as well as the dialog, so that a row can make its actions with Note.
  std::function<void(DialogTest&, shell::ConfirmPopup&)> open;
  QStringList buttons;  // button 1, 2, claim, 4, 5, close ("X")
  QString backRuns;     // the action the back key runs; empty: it closes the dialog
};

class DialogVariantTest : public DialogTest, public ::testing::WithParamInterface<VariantCase> {};

// These texts are looked up once, during static initialisation, before a fixture exists or a test
// sets a language. The rows compare them with what the buttons show under the language a fresh
// game starts with.
const QString kOk = LocalizedText("\\확인");
const QString kYes = LocalizedText("\\예");
const QString kNo = LocalizedText("\\아니요");
const QString kCancel = LocalizedText("\\취소");
const QString kReceive = LocalizedText("\\받기");
const QString kRice = QStringLiteral("qrc:/kelmo/shell/dialog/art/RiceBowl.svg");

TEST_P(DialogVariantTest, OpensWithItsButtonsAndTheBackKeyRunsTheDefault) {
  const VariantCase& c = GetParam();
  c.open(*this, *dialog);
  // Thirty steps of 1/60 are half a second of game time, which lets the opening get on before
  // visibility is read.
  Frame(30);
  // Stops the test here if nothing opened, because the button and back key checks would only add
  // noise.
  ASSERT_TRUE(Shown("dialog"));
  EXPECT_EQ(Buttons(), c.buttons);
  // An open dialog holds one entry with the back button handler, and closing it must give that
  // entry back, which the 0 below checks.
  EXPECT_EQ(handler->Depth(), 1);

  PressBack();
  // An empty backRuns covers rows whose default button has no action of its own, such as
  // Open("Saved."): nothing may be recorded and the dialog must go.
  if (c.backRuns.isEmpty()) {
    EXPECT_TRUE(ran.isEmpty()) << ran.join(",").toStdString();
    EXPECT_FALSE(dialog->IsOpen()) << "the default closes the dialog";
    EXPECT_EQ(handler->Depth(), 0);
  } else {
    // Compares the whole list, so a second action running along with the right one fails too. For
    // YesNo the list must be exactly "no".
    EXPECT_EQ(ran, QStringList{c.backRuns});
    EXPECT_TRUE(dialog->IsOpen()) << "the caller closes the dialog, not the back key";
  }
}

// Together with the test that gives every button an action, the rows pin the order the back key
// follows: claim, then close, then button 2, then button 1. TwoButtonsWithClose has a, b and close
// and expects close; YesNo has yes and no and expects no; OpenWithAction has only yes and expects
// that.
INSTANTIATE_TEST_SUITE_P(
    EveryVariant, DialogVariantTest,
    ::testing::Values(
        VariantCase{"Open", [](DialogTest&, shell::ConfirmPopup& d) { d.Open("Saved."); }, {kOk, "", "", "", "", ""}, ""},
        VariantCase{"OpenWithAction",
                    [](DialogTest& t, shell::ConfirmPopup& d) { d.Open("Saved.", t.Note("yes")); },
                    {kOk, "", "", "", "", ""},
                    "yes"},
        VariantCase{"OpenWithTitle",
                    [](DialogTest& t, shell::ConfirmPopup& d) { d.Open("Saved.", t.Note("yes"), "Cloud", Header::Decorated); },
                    {kOk, "", "", "", "", ""},
                    "yes"},
        VariantCase{"YesNo",
                    [](DialogTest& t, shell::ConfirmPopup& d) { d.OpenYesNoPopup("Sure?", t.Note("yes"), t.Note("no")); },
                    {kYes, kNo, "", "", "", ""},
                    "no"},
        VariantCase{"OneButton",
                    [](DialogTest& t, shell::ConfirmPopup& d) {
                      // The caller's label "Great" takes the place of the usual OK text on button
                      // 1.
                      d.OpenOneButtonPopup("Done.", t.Note("yes"), "Title", "Great", Header::Normal);
                    },
                    {"Great", "", "", "", "", ""},
                    "yes"},
        VariantCase{"TwoButtonsWithClose",
                    [](DialogTest& t, shell::ConfirmPopup& d) {
                      d.OpenTwoButtonPopup("Pick.", t.Note("a"), t.Note("b"), "Title", "A", "B", Header::Normal,
                                           ShowPosition::Bottom, t.Note("close"), true);
                    },
                    {"A", "B", "", "", "", "X"},
                    "close"},
        VariantCase{"Update",
                    [](DialogTest& t, shell::ConfirmPopup& d) {
                      // Here "close" is the action of button 1, not of an X, which this variant
                      // does not show. The back key therefore takes button 2 and runs update.
                      d.OpenTwoButtonPopup_Update("Update the games app.", t.Note("close"), t.Note("update"));
                    },
                    {kOk, "Update", "", "", "", ""},
                    "update"},
        VariantCase{"YesNoImage",
                    [](DialogTest& t, shell::ConfirmPopup& d) { d.OpenYesNoImagePopup("Gift", "For you.", t.Note("yes"), kRice); },
                    {kReceive, kCancel, "", "", "", ""},
                    ""},
        VariantCase{"YesNoImageWithTexts",
                    [](DialogTest& t, shell::ConfirmPopup& d) {
                      // This overload takes the picture before the message, while the shorter one
                      // above takes the message second and the picture last. Both are strings, so
                      // the compiler does not notice a swap.
                      d.OpenYesNoImagePopup("Gift", kRice, "For you.", "Take", "Leave", t.Note("take"), t.Note("leave"));
                    },
                    {"Take", "Leave", "", "", "", ""},
                    "leave"},
        VariantCase{"InputField",
                    [](DialogTest& t, shell::ConfirmPopup& d) {
                      // The empty string is the text the field starts with, and "12 digits" is its
                      // placeholder.
                      d.OpenInputFieldPopup("Code?", t.Note("yes"), t.Note("no"), "Recovery", Header::Normal, "",
                                            "12 digits", platform::CharacterValidation::Integer);
                    },
                    {kOk, kCancel, "", "", "", ""},
                    "no"},
        VariantCase{"RiceClaim",
                    [](DialogTest& t, shell::ConfirmPopup& d) {
                      // The last argument is the countdown in seconds. The same -1 is what
                      // AutoCloseRemainSec reports once a countdown has been stopped.
                      d.OpenRiceClaimPopup("Rice!", kReceive, t.Note("claim"), "Reward", Header::Decorated2, -1);
                    },
                    {"", "", kReceive, "", "", ""},
                    "claim"},
        VariantCase{"GemClaim",
                    [](DialogTest& t, shell::ConfirmPopup& d) {
                      d.OpenGemClaimPopup("Gems!", kReceive, t.Note("claim"), "Reward", Header::Decorated3, -1);
                    },
                    {"", "", kReceive, "", "", ""},
                    "claim"},
        VariantCase{"YesImage",
                    [](DialogTest& t, shell::ConfirmPopup& d) { d.OpenYesImagePopup("New!", "Look.", t.Note("yes"), kRice); },
                    {kOk, "", "", "", "", ""},
                    "yes"},
        VariantCase{"ThirdImage",
                    [](DialogTest& t, shell::ConfirmPopup& d) {
                      // The third button lands in slot 4, not in the claim slot, so its action is
                      // noted as "4" and "Three" is expected fourth. The back key still prefers
                      // button 2.
                      d.OpenYesNoThirdImagePopup("Lab", kRice, "Choose.", "One", "Two", "Three", t.Note("1"),
                                                 t.Note("2"), t.Note("4"));
                    },
                    {"One", "Two", "", "Three", "", ""},
                    "2"},
        VariantCase{"CoreIndexSelection",
                    [](DialogTest&, shell::ConfirmPopup& d) { d.OpenCoreIndexSelectionPopup("Which line?", "Lines", "Done", {}); },
                    {"Done", "", "", "", "", "X"},
                    ""},
        VariantCase{"GatherButtonPowerDown",
                    [](DialogTest&, shell::ConfirmPopup& d) { d.OpenGatherButtonPowerDownPopup(); },
                    {kOk, "", "", "", "", "X"},
                    ""},
        VariantCase{"CustomSpawnAtOnce",
                    [](DialogTest&, shell::ConfirmPopup& d) { d.OpenCustomSpawnAtOncePopup(); },
                    {kOk, "", "", "", "", "X"},
                    ""},
        VariantCase{"GenericSecondRowOnly",
                    [](DialogTest& t, shell::ConfirmPopup& d) {
                      // With no button in the first row and no claim button, the back key goes to
                      // the close action, although 4 and 5 have actions too.
                      d.OpenGenericPopup({.msg = "Second row.", .onCloseBtn = t.Note("close"), .onBtn4 = t.Note("4"),
                                          .onBtn5 = t.Note("5"), .btn4Text = "Four", .btn5Text = "Five"});
                    },
                    {"", "", "", "Four", "Five", "X"},
                    "close"}),
    [](const ::testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, ButtonsRunTheirActionsOnlyAndOnlyWhileOpen) {
  // Every action gets its own name, so a button wired to the wrong one shows up in ran. Designated
  // initialisers must follow the order in which the fields are declared, so a new one has to go in
  // at its declared place.
  dialog->OpenGenericPopup({.msg = "All of them.",
                            .onBtn1 = Note("1"),
                            .onBtn2 = Note("2"),
                            .onBtn3 = Note("claim"),
                            .btn1Text = "1",
                            .btn2Text = "2",
                            .btn3Text = "claim",
                            .onCloseBtn = Note("close"),
                            .onBtn4 = Note("4"),
                            .onBtn5 = Note("5"),
                            .btn4Text = "4",
                            .btn5Text = "5"});
  Frame(30);
  // Taps are real clicks and each one steps a frame, so ran must come out in the order of this
  // list. A button covered by something else would leave a gap.
  for (const char* name :
       {"dialogButton1", "dialogButton2", "dialogClaimButton", "dialogButton4", "dialogButton5", "dialogCloseButton"})
    Tap(name);
  EXPECT_EQ(ran, (QStringList{"1", "2", "claim", "4", "5", "close"}));
  EXPECT_TRUE(dialog->IsOpen()) << "buttons leave the closing to the caller";
  // The six taps are already in ran, so the back key adds a seventh entry and only the last one is
  // compared. Claim wins here even though a close action is present.
  PressBack();
  EXPECT_EQ(ran.last(), "claim") << "the back key prefers the claim action";

  dialog->Close();
  ran.clear();
  // Calls the handlers directly, because a closed dialog has no button left to click. It checks
  // that the dialog itself refuses a press that arrives after closing.
  dialog->OnButton1();
  dialog->OnClaimButton();
  EXPECT_TRUE(ran.isEmpty());
}

TEST_F(DialogTest, OpeningAgainReplacesTheContentAndKeepsOneEntry) {
  dialog->OpenYesNoPopup("First?", Note("yes1"), Note("no1"));
  // Opened over the first question without closing it and without a frame in between.
  dialog->Open("Second.", Note("ok2"));
  Frame(30);
  EXPECT_EQ(TextOf("dialogMessage"), "Second.");
  EXPECT_EQ(Buttons(), (QStringList{kOk, "", "", "", "", ""}));
  EXPECT_EQ(handler->Depth(), 1);
  // The back key prefers button 2 over button 1, so if the action of the first question's second
  // button had survived, "no1" would run here instead of "ok2".
  PressBack();
  EXPECT_EQ(ran, QStringList{"ok2"});
}

TEST_F(DialogTest, HeaderStylesLayoutAndMessage) {
  auto* titleGroup = Find("dialogTitleGroup");
  dialog->Open("", Note("ok"), "Raised", Header::Decorated2);
  Frame(30);
  // Decorated2 and Decorated3 move the title group by -33, Decorated and Normal leave it at 0.
  // Going -33, 0, -33, 0 within one open dialog shows that the padding is also put back.
  EXPECT_DOUBLE_EQ(titleGroup->property("topPadding").toDouble(), -33);
  EXPECT_TRUE(Shown("dialogDecorated2Header"));
  EXPECT_FALSE(Shown("dialogTitle") || Shown("dialogDecoratedHeader") || Shown("dialogDecorated3Header"));
  EXPECT_FALSE(Shown("dialogMessage")) << "an empty message hides its line";

  // No frame is stepped after the title updates, so the header and its padding must have changed
  // by the time the call returns.
  dialog->UpdateTitle("Ribbon", Header::Decorated);
  EXPECT_DOUBLE_EQ(titleGroup->property("topPadding").toDouble(), 0);
  EXPECT_TRUE(Shown("dialogDecoratedHeader"));
  dialog->UpdateTitle("Plaque", Header::Decorated3);
  EXPECT_DOUBLE_EQ(titleGroup->property("topPadding").toDouble(), -33);
  dialog->UpdateTitle("Plain", Header::Normal);
  EXPECT_DOUBLE_EQ(titleGroup->property("topPadding").toDouble(), 0);
  EXPECT_TRUE(Shown("dialogTitle"));
  EXPECT_EQ(TextOf("dialogTitle"), "Plain");

  QQuickItem* body = Find("dialogBody");
  dialog->OpenGenericPopup({.msg = "Narrow at the bottom.",
                            .onBtn1 = Note("ok"),
                            .btn1Text = "OK",
                            .widthType = WidthType::Narrow,
                            .showPosition = ShowPosition::Bottom});
  Frame(30);
  // Rendering the window lays out pending changes, so the size and position read next are current.
  game->Window().grabWindow();
  EXPECT_DOUBLE_EQ(body->width(), 380);
  // Takes the middle of the body's lower edge in scene coordinates. The window is 540 by 960, so a
  // centred body gives x = 270, and y above 900 puts the edge within the last 60 units.
  const QPointF bottom = body->mapToScene(QPointF(body->width() / 2, body->height()));
  EXPECT_NEAR(bottom.x(), 270, 1);
  EXPECT_GT(bottom.y(), 900) << "anchored at the bottom of the screen";
  EXPECT_TRUE(Shown("dialogMessage"));
}

TEST_F(DialogTest, TextsTakeTheLanguageFontUnlessTheCallerNamesOne) {
  SetLanguage(1);
  dialog->Open("日本語のメッセージ");
  Frame();
  EXPECT_EQ(Find("dialogMessage")->property("font").value<QFont>().family(), "Noto Sans CJK JP");
  // The font a caller names is checked on the message line and must win over the font of language
  // 1, which is still set.
  dialog->OpenGenericPopup({.msg = "Title font", .onBtn1 = Note("ok"), .titleMessageFont = "Noto Sans CJK SC"});
  Frame();
  EXPECT_EQ(Find("dialogMessage")->property("font").value<QFont>().family(), "Noto Sans CJK SC");
  SetLanguage(4);
  // Names no font, so the one from the call before must not stick and the font of language 4
  // applies.
  dialog->Open("English");
  Frame();
  EXPECT_EQ(Find("dialogMessage")->property("font").value<QFont>().family(), "Noto Sans");
}

// Remembers which control got the navigation focus.
class FocusRecorder : public platform::IUiEventSystem {
 public:
  // Keeps only the latest control and does not own it, so each check below must follow its opening
  // directly.
  void SetSelectedGameObject(QObject* control) override { selected = control; }
  QObject* FirstSelectedGameObject() const override { return nullptr; }
  void SetNavigationEventsEnabled(bool) override {}
  QObject* selected = nullptr;
};

TEST_F(DialogTest, KeyboardFocusGoesToTheFirstShownButtonOfTheFirstRow) {
  // Both objects live on the stack and are reached through a global pointer, so they must outlast
  // every opening in this test.
  FocusRecorder focus;
  platform::KelmoInputSystem input;
  input.eventSystem = &focus;
  platform::KelmoInputSystem::Instance = &input;
  // Focus is read without stepping a frame, so the dialog must set it during the opening call.
  dialog->OpenYesNoPopup("Sure?", Note("yes"), Note("no"));
  EXPECT_EQ(focus.selected, Find("dialogButton1"));
  dialog->OpenGenericPopup({.msg = "Second only", .onBtn2 = Note("2"), .btn2Text = "2"});
  EXPECT_EQ(focus.selected, Find("dialogButton2"));
  dialog->OpenGemClaimPopup("Gems!", kReceive, Note("claim"), "Reward", Header::Normal, -1);
  EXPECT_EQ(focus.selected, Find("dialogClaimButton"));
  dialog->OpenInputFieldPopup("Code?", Note("yes"), Note("no"), "Code", Header::Normal, "", "",
                              platform::CharacterValidation::None);
  // The input field comes before button 1, although that button is shown as well.
  EXPECT_EQ(focus.selected, Find("dialogInputField"));
  // Cleared before the two locals go out of scope, as the pointer would dangle otherwise. The
  // checks above are EXPECT and not ASSERT, so a failing one does not return before this line.
  platform::KelmoInputSystem::Instance = nullptr;
}

TEST_F(DialogTest, InputFieldTakesTheKeyboardAndHandsBackWhatIsTyped) {
  dialog->OpenInputFieldPopup("Code?", Note("yes"), Note("no"), "Recovery", Header::Normal, "12", "digits",
                              platform::CharacterValidation::Integer);
  Frame(30);
  EXPECT_TRUE(Shown("dialogInputField"));
  EXPECT_EQ(dialog->InputFieldText(), "12");
  // The named item wraps the real text input and exposes it as its "input" property; keyboard
  // focus is checked on that inner item.
  auto* input = qvariant_cast<QQuickItem*>(Find("dialogInputField")->property("input"));
  EXPECT_TRUE(input->hasActiveFocus());
  input->setProperty("text", "123456");
  // Qt Quick does not emit textEdited when the text is set from code, so the signal is raised by
  // hand to imitate typing.
  QMetaObject::invokeMethod(input, "textEdited");
  EXPECT_EQ(dialog->InputFieldText(), "123456");
}

// The claim countdown runs on game time in whole seconds while the dialog is open.
TEST_F(DialogTest, ClaimCountdownCountsDownAndClaims) {
  dialog->OpenRiceClaimPopup("Rice!", kReceive, Note("claim"), "Reward", Header::Normal, 5);
  // Starts with the current value, so that last() has something to compare with in the loop.
  QList<int> seen{dialog->AutoCloseRemainSec()};
  EXPECT_EQ(TextOf("dialogAutoCloseText"), LocalizedText("\\{0}초후 자동으로 닫힙니다.", {5}));
  // Runs 370 frames, a little over six seconds. The count of 5 is over before that, so a second
  // claim would still be caught.
  for (int frame = 0; frame < 6 * 60 + 10; ++frame) {
    Frame();
    if (dialog->AutoCloseRemainSec() != seen.last()) seen << dialog->AutoCloseRemainSec();
  }
  // Only changes are recorded, so this shows that no second is skipped and that the value stays at
  // 0 after the claim.
  EXPECT_EQ(seen, (QList<int>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(ran, QStringList{"claim"});
  EXPECT_FALSE(Shown("dialogAutoCloseText"));
}

TEST_F(DialogTest, CountdownPrefersCloseStandsStillWithTimeAndStopsWhenTapped) {
  dialog->OpenGenericPopup(
      {.msg = "Both.", .onBtn1 = Note("1"), .btn1Text = "1", .onCloseBtn = Note("close"), .autoCloseSec = 2});
  // Frames go on while game time stands still. Three seconds of them would use up the count of 2
  // if it ran on frames.
  engine::Time::timeScale = 0;
  Seconds(3);
  EXPECT_EQ(dialog->AutoCloseRemainSec(), 2) << "game time stands still, so does the countdown";
  engine::Time::timeScale = 1;
  // 2.2 seconds are 132 frames, 12 more than the countdown needs. The close action then runs
  // although button 1 has one too.
  Seconds(2.2);
  EXPECT_EQ(ran, QStringList{"close"});

  ran.clear();
  dialog->OpenRiceClaimPopup("Rice!", kReceive, Note("claim"), "Reward", Header::Normal, 3);
  Frame(30);
  // Half a second of the 3 has passed, so the countdown is still running when it is tapped. The
  // four seconds below go well past its end.
  Tap("dialogAutoCloseText");
  EXPECT_EQ(dialog->AutoCloseRemainSec(), -1);
  EXPECT_FALSE(Shown("dialogAutoCloseText"));
  Seconds(4);
  EXPECT_TRUE(ran.isEmpty());

  dialog->OpenRiceClaimPopup("Rice!", kReceive, Note("claim"), "Reward", Header::Normal, 0);
  Seconds(2);
  EXPECT_TRUE(ran.isEmpty()) << "0 starts no countdown";
}

TEST_F(DialogTest, BackKeyWithoutAnyActionIsLoggedAndChangesNothing) {
  // The expectation has to be in place before the back key causes the message.
  kelmo::test::ExpectLog("Could not handle back button!");
  // There is no button at all here, unlike Open without an action, whose OK button lets the back
  // key close the dialog.
  dialog->OpenGenericPopup({.msg = "Nothing to press.", .titleText = "Empty"});
  PressBack();
  EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(DialogTest, InvalidLineSelectionModeIsRefusedBeforeAnythingChanges) {
  EXPECT_THROW(dialog->OpenGenericPopup({.msg = "Bad",
                                         .showCoreIndexSelection = true,
                                         .coreIndexSelectionMode = static_cast<CoreIndexSelectionMode>(7)}),
               std::out_of_range);
  // The mode must be checked before anything is stored: after the exception the dialog is still
  // closed and its message is not the refused one.
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_NE(dialog->MessageText(), "Bad");
}

TEST_F(DialogTest, ClaimPictureAndMessageCanBeChangedWhileOpen) {
  dialog->OpenGemClaimPopup("Gems!", kReceive, Note("claim"), "Reward", Header::Normal, -1);
  Frame(30);
  QObject* picture = dialog->ClaimImageGameObject();
  // Asserted because the pointer is used on the next line.
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->property("source").toString().endsWith("Gem.svg"));
  dialog->SetMessageText("More gems!");
  EXPECT_EQ(TextOf("dialogMessage"), "More gems!");
  dialog->ActivateTopImage(kRice);
  Frame();
  EXPECT_TRUE(Shown("dialogTopImage"));
}

}  // namespace
}  // namespace shelltest
