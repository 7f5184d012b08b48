/*
 * Checks the messages that appear around the dialog: the short toast, the blocking progress
 * message, the modal banner and the simple console fallbacks. The first tests use the popup scene
 * and the fixture's own pointers. ConsoleTest switches to another scene and finds its popups by
 * type. Timing is checked by stepping frames and reading scale, text and visibility between the
 * steps, so the frame counts follow the lengths of the animations.
 */
#include "PopupFixture.h"
#include "engine/Routine.h"
#include "platform/backend/NotImplementedError.h"
#include "shell/message/ModalBannerPopup.h"
#include "shell/message/SimpleConfirmPopup.h"
#include "shell/message/SimpleProgressMessage.h"
#include "shell/message/SimpleShortMessage.h"
#include "support/LogCapture.h"

namespace shelltest {
namespace {

using MessageTest = PopupFixture;

TEST_F(MessageTest, ToastStretchesInShowsItsTextFromHalfwayAndShrinksAway) {
  toast->Show("Not enough rice", true);
  EXPECT_TRUE(Shown("toastStrip"));
  EXPECT_TRUE(toast->Warning());
  EXPECT_EQ(errorSounds, 1);
  EXPECT_EQ(toast->Text(), "") << "no text before half of the stretch";
  // After 5 frames the stretch must be under way but not finished; after 13 in all, about 0.22
  // seconds, it must be at full size.
  Frame(5);
  EXPECT_GT(toast->ScaleY(), 0.2);
  EXPECT_LT(toast->ScaleY(), 0.8);
  Frame(8);
  EXPECT_DOUBLE_EQ(toast->ScaleY(), 1.0);
  EXPECT_EQ(TextOf("toastText"), "Not enough rice");
  Seconds(3);
  EXPECT_TRUE(Shown("toastStrip"));
  // Six more frames after the three seconds put the toast past the middle of its shrink, where the
  // text is already gone but the strip is not.
  Seconds(0.1);
  EXPECT_LT(toast->ScaleY(), 1.0);
  EXPECT_EQ(toast->Text(), "") << "the text goes at half of the shrink";
  Seconds(0.2);
  EXPECT_FALSE(Shown("toastStrip"));
  EXPECT_DOUBLE_EQ(toast->ScaleX(), 0.0);
}

TEST_F(MessageTest, ASecondToastReplacesTheFirstAtOnceAndEveryToastSounds) {
  toast->Show("First", false);
  Seconds(1);
  toast->Show("Second", false);
  EXPECT_FALSE(toast->Warning());
  EXPECT_EQ(errorSounds, 2) << "an ordinary toast sounds as well";
  // The first toast stood at full height after its second, so a small scale one frame later proves
  // that the animation restarted.
  Frame();
  EXPECT_LT(toast->ScaleY(), 0.2) << "starts again from nothing";
  Seconds(0.3);
  EXPECT_EQ(toast->Text(), "Second");
  Seconds(3.5);
  EXPECT_FALSE(toast->Shown());
}

TEST_F(MessageTest, ToastLetsTouchesThrough) {
  toast->Show("Hello", false);
  Seconds(0.5);
  // The tap is hit-tested in the window, so the board counts it only if the toast does not take
  // it.
  Tap("boardButton");
  EXPECT_EQ(root->property("boardTaps").toInt(), 1);
}

// A question asked while a progress message is up stays beneath it, untouchable, until it goes.
TEST_F(MessageTest, ProgressMessageOverAnOpenDialogBlocksIt) {
  QStringList ran;
  dialog->OpenYesNoPopup(
      "Load the cloud save?", [&] { ran << "yes"; }, [&] { ran << "no"; });
  // Opened after the dialog, so it has to lie above it and also take over the back key.
  progress->Open("Checking the cloud...");
  Frame(30);
  EXPECT_TRUE(Shown("dialog"));
  EXPECT_TRUE(Shown("progressMessage"));
  // None of these taps, nor the back key, may reach the dialog, the board or the progress message
  // itself.
  Tap("dialogButton1");
  Tap("dialogButton2");
  Tap("boardButton");
  PressBack();
  EXPECT_TRUE(ran.isEmpty()) << ran.join(",").toStdString();
  EXPECT_EQ(root->property("boardTaps").toInt(), 0);
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_TRUE(progress->IsOpen());

  progress->Close();
  Frame(30);
  Tap("dialogButton1");
  EXPECT_EQ(ran, QStringList{"yes"});
  PressBack();
  EXPECT_EQ(ran, (QStringList{"yes", "no"}));
}

// Overrides the scene name that SetUp reads, so the same fixture loads the console scene.
class ConsoleTest : public PopupFixture {
 protected:
  QString SceneName() const override { return QStringLiteral("Console Test"); }
  template <typename T>
  T* Fallback() {
    // Without a name, findChild returns the first child of that type, or null if there is none.
    return root->findChild<T*>();
  }
};

TEST_F(ConsoleTest, FallbacksWriteLinesAnswerWithTheFirstButtonAndRefuseTheRest) {
  auto* confirm = Fallback<shell::SimpleConfirmPopup>();
  auto* shortMessage = Fallback<shell::SimpleShortMessage>();
  auto* progressMessage = Fallback<shell::SimpleProgressMessage>();
  QStringList ran;
  confirm->OpenTwoButtonPopup(
      "Overwrite?", [&] { ran << "first"; }, [&] { ran << "second"; }, "Cloud", "Yes", "No", platform::Header::Normal,
      platform::ShowPosition::Center, {}, false);
  // The fallback has no buttons to wait for, so the first action has already run when the call
  // returns.
  EXPECT_EQ(ran, QStringList{"first"});
  confirm->Open("Saved.", {});
  shortMessage->Show("Toast line", true);
  progressMessage->Open("Progress line");
  // Message, title and button labels each take a line, in that order, and empty extras add none.
  // The warning flag leaves no trace in the text.
  EXPECT_EQ(TextOf("consoleText"), "Overwrite?\nCloud\nYes\nNo\nSaved.\nToast line\nProgress line\n");
  EXPECT_FALSE(progressMessage->IsOpen());
  EXPECT_FALSE(confirm->IsOpen());
  progressMessage->SetMessageText("kept");
  EXPECT_EQ(progressMessage->MessageText(), "kept");

  // Calls the fallback cannot answer throw instead of picking an answer, and the last check shows
  // that no action ran on the way.
  EXPECT_THROW(confirm->OpenYesNoPopup("Quit?", {}, {}), platform::NotImplementedError);
  EXPECT_THROW(confirm->OpenRiceClaimPopup("", "", {}, "", platform::Header::Normal, 5), platform::NotImplementedError);
  EXPECT_THROW(progressMessage->CloseButtonPopup(), platform::NotImplementedError);
  EXPECT_EQ(ran, QStringList{"first"});
}

// Holds the routine that waits on a banner.
class BannerWaiter : public engine::Component {
 public:
  // Sets done only once the wait has ended, so the test can see when the banner releases its
  // caller. The waiter must outlive the routine, which writes to it.
  engine::Routine Wait(shell::ModalBannerPopup* banner) {
    co_await banner->ShowAndWait("FEVER!", 2);
    done = true;
  }
  bool done = false;
};

TEST_F(ConsoleTest, ModalBannerBlocksTheBoardForItsTimeAndOffersCancel) {
  auto* banner = Fallback<shell::ModalBannerPopup>();
  BannerWaiter waiter;
  waiter.Register();
  Frame();
  waiter.StartRoutine(waiter.Wait(banner));
  Frame();
  EXPECT_TRUE(Shown("modalBanner") && Find("modalBannerTitle")->isVisible());
  EXPECT_EQ(TextOf("modalBannerTitle"), "FEVER!");
  EXPECT_FALSE(Find("board")->isEnabled());
  // After 1.5 of the 2 seconds the routine must still wait; 0.7 more make 2.2 and take it past the
  // end.
  Seconds(1.5);
  EXPECT_FALSE(waiter.done);
  Seconds(0.7);
  EXPECT_TRUE(waiter.done);

  int cancels = 0;
  // The second action is empty, so the fast-forward button must stay hidden while cancel is shown.
  banner->ShowCancelButton([&] { ++cancels; }, {});
  Frame();
  EXPECT_TRUE(Shown("modalBannerCancelButton"));
  EXPECT_FALSE(Shown("modalBannerFastforwardButton"));
  Tap("modalBannerCancelButton");
  EXPECT_EQ(cancels, 1);
  banner->HideCancelButton();
  banner->Close();
  Frame();
  // The board was disabled while the banner was up, so closing must enable it again.
  EXPECT_TRUE(Find("board")->isEnabled());
  EXPECT_FALSE(Find("modalBannerTitle")->isVisible());
}

}  // namespace
}  // namespace shelltest
