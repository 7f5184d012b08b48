/*
 * Checks how popups, the dialog and the progress message share one back-key stack. Opening a popup
 * normally pushes an entry, closing takes that same entry off wherever it lies, and the back key
 * runs the one on top. The tests therefore compare the stack's depth with what is shown and with
 * the messages a popup received. Flags on a popup change this path: one keeps it off the stack,
 * others change what its entry does. An empty stack leads to the quit question, whose outcome is
 * counted.
 */
#include "PopupFixture.h"
#include "shell/popup/GenericListPopup.h"
#include "shell/popup/ShellText.h"
#include "support/LogCapture.h"

namespace shelltest {
namespace {

using shell::Subcanvas;

class BackKeyTest : public PopupFixture {
 protected:
  // Components are found by names built from the popup's own: popupA gives popupASubcanvas and
  // popupARecorder, so the scene has to keep to this pattern.
  Subcanvas* Popup(const char* name) { return Component<Subcanvas>(QStringLiteral("%1Subcanvas").arg(name)); }
  QStringList& Messages(const char* name) {
    return Component<MessageRecorder>(QStringLiteral("%1Recorder").arg(name))->messages;
  }
};

TEST_F(BackKeyTest, OpeningPushesOneEntryAndClosingTakesItOffAgain) {
  Subcanvas* a = Popup("popupA");
  a->Open();
  a->Open();  // already open: no message, no second entry
  Frame();
  EXPECT_TRUE(Shown("popupA"));
  EXPECT_EQ(handler->Depth(), 1);
  EXPECT_EQ(Messages("popupA"), QStringList{"OpenPopup"});

  a->Close();
  a->Close();  // already closed: nothing more
  EXPECT_FALSE(Shown("popupA"));
  EXPECT_EQ(handler->Depth(), 0);
  EXPECT_EQ(Messages("popupA"), (QStringList{"OpenPopup", "ClosePopup"}));
}

TEST_F(BackKeyTest, BackKeyClosesTheTopPopupOnlyAndSendsItsDefaultAction) {
  Popup("popupA")->Open();
  Popup("popupB")->Open();
  PressBack();
  EXPECT_TRUE(Shown("popupA"));
  EXPECT_FALSE(Shown("popupB"));
  // The back key sends the default action ahead of ClosePopup, while a plain Close, as in the test
  // above, sends ClosePopup alone.
  EXPECT_EQ(Messages("popupB"), (QStringList{"OpenPopup", "ExecuteClosePopupDefaultAction", "ClosePopup"}));
  PressBack();
  EXPECT_FALSE(Shown("popupA"));
  EXPECT_EQ(handler->Depth(), 0);
}

// A popup that closes out of turn takes its own entry, not the one on top: the popup above it keeps
// answering the back key.
TEST_F(BackKeyTest, ClosingAPopupOutOfTurnLeavesTheTopEntryWorking) {
  Popup("popupA")->Open();
  Popup("popupB")->Open();
  Popup("popupA")->Close();
  EXPECT_EQ(handler->Depth(), 1);
  PressBack();
  EXPECT_FALSE(Shown("popupB")) << "the back key reaches the popup still open";
  EXPECT_EQ(handler->Depth(), 0);
}

// The upload flow: a progress message, then the result dialog, then the progress message closes.
TEST_F(BackKeyTest, ResultDialogOpenedBeforeTheProgressMessageClosesStillAnswersTheBackKey) {
  progress->Open("Uploading...");
  bool confirmed = false;
  // The dialog has one callback, so the back key runs it as its answer; the callback closes the
  // dialog itself.
  dialog->Open("Upload finished.", [&] {
    confirmed = true;
    dialog->Close();
  });
  progress->Close();
  Frame();
  ASSERT_TRUE(dialog->IsOpen());
  // The progress entry lay beneath the dialog's. Closing the message takes out the lower one, so
  // the depth goes from 2 to 1 and the dialog stays on top.
  EXPECT_EQ(handler->Depth(), 1);
  PressBack();
  EXPECT_TRUE(confirmed);
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(handler->Depth(), 0);
}

TEST_F(BackKeyTest, SubcanvasSettingsDecideWhatTheBackKeyDoes) {
  // disableBackButtonHandler: the stack never changes.
  Subcanvas* a = Popup("popupA");
  a->disableBackButtonHandler = true;
  a->Open();
  EXPECT_EQ(handler->Depth(), 0);
  a->Close();
  EXPECT_EQ(handler->Depth(), 0);

  // ignoreBackButtonHandler: the back key sends the game to the background and the popup stays.
  Subcanvas* b = Popup("popupB");
  // Unlike the flag above, this one still pushes an entry. That entry moves the game to the
  // background instead of closing the popup, and it goes when the popup is closed from code.
  b->ignoreBackButtonHandler = true;
  b->Open();
  PressBack();
  EXPECT_EQ(movesToBack, 1);
  EXPECT_TRUE(Shown("popupB"));
  b->Close();
  EXPECT_EQ(handler->Depth(), 0);

  // doNotCloseOnBackButton: only the default action; the popup and its entry stay.
  Subcanvas* c = Popup("popupC");
  c->doNotCloseOnBackButton = true;
  c->Open();
  PressBack();
  EXPECT_TRUE(Shown("popupC"));
  EXPECT_EQ(handler->Depth(), 1);
  EXPECT_EQ(Messages("popupC"), (QStringList{"OpenPopup", "ExecuteClosePopupDefaultAction"}));
  // Closing from code still works with this flag and removes the entry that the back key left in
  // place.
  c->Close();

  // Toggle shows and hides without touching the stack.
  a->disableBackButtonHandler = false;
  a->Toggle();
  EXPECT_TRUE(Shown("popupA"));
  EXPECT_EQ(handler->Depth(), 0);
  a->Toggle();
  EXPECT_FALSE(Shown("popupA"));
}

TEST_F(BackKeyTest, CanvasGroupFadesAndLetsTouchesThroughInsteadOfHiding) {
  Subcanvas* a = Popup("popupA");
  QQuickItem* canvas = Find("popupA");
  // With no canvas and a canvas group instead, Open and Close change the item's opacity and
  // enabled state rather than its visibility.
  a->canvas = nullptr;
  a->canvasGroup = canvas;
  a->Open();
  EXPECT_DOUBLE_EQ(canvas->opacity(), 1.0);
  EXPECT_TRUE(canvas->isEnabled());
  a->Close();
  EXPECT_DOUBLE_EQ(canvas->opacity(), 0.0);
  EXPECT_FALSE(canvas->isEnabled());
  // Made visible by hand, so the tap gets through because the group is disabled and not because
  // the item is hidden.
  canvas->setVisible(true);
  Tap("boardButton");
  EXPECT_EQ(root->property("boardTaps").toInt(), 1) << "a faded group does not block the board";
}

TEST_F(BackKeyTest, FlushClosesEverythingButStopsAtASuspendAction) {
  Popup("popupA")->Open();
  Popup("popupB")->Open();
  Popup("popupC")->Open();
  handler->FlushCallBackButtonActionExceptSuspendAction();
  EXPECT_FALSE(Shown("popupA") || Shown("popupB") || Shown("popupC"));
  EXPECT_EQ(handler->Depth(), 0);

  Popup("popupA")->Open();
  Popup("popupB")->ignoreBackButtonHandler = true;
  Popup("popupB")->Open();
  // The suspend entry of popupB is on top, so the flush stops at once: popupA beneath it stays
  // open as well, and the suspend action itself is not run.
  handler->FlushCallBackButtonActionExceptSuspendAction();
  EXPECT_TRUE(Shown("popupA"));
  EXPECT_TRUE(Shown("popupB"));
  EXPECT_EQ(handler->Depth(), 2);
  EXPECT_EQ(movesToBack, 0);
}

TEST_F(BackKeyTest, EscapeOnAnEmptyStackAsksToQuitAndASecondEscapeSaysNo) {
  PressBack();
  ASSERT_TRUE(dialog->IsOpen());
  Frame(30);
  EXPECT_TRUE(Shown("dialog"));
  EXPECT_EQ(TextOf("dialogMessage"), shell::LocalizedText("\\켈모나라를 종료하시겠습니까?"));
  EXPECT_EQ(TextOf("dialogButton1"), shell::LocalizedText("\\예"));
  EXPECT_EQ(TextOf("dialogButton2"), shell::LocalizedText("\\아니요"));

  // The question has pushed an entry of its own, so this press reaches the dialog instead of
  // asking again, and it counts as no.
  PressBack();
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(quits, 0);
  EXPECT_EQ(handler->Depth(), 0);

  PressBack();
  Frame(30);
  Tap("dialogButton1");
  EXPECT_EQ(quits, 1) << "yes quits the game";
}

// Counts the quit step that components hear.
class QuitProbe : public engine::Component {
 public:
  int quits = 0;

 protected:
  void OnApplicationQuit() override { ++quits; }
};

TEST_F(BackKeyTest, YesQuitsTheWayClosingTheWindowDoesAndOnlyOnce) {
  // Emptying the hook makes yes take the default way through the game: the registered component
  // hears the quit step and the game emits its request, each exactly once.
  shell::BackButtonHandler::quitApplication = {};
  QuitProbe probe;
  probe.Register();
  int requests = 0;
  QObject::connect(game.get(), &engine::Game::quitRequested, [&] { ++requests; });
  Frame();
  shell::BackButtonHandler::SuspendByQuitIfAndroid();
  Frame(30);
  Tap("dialogButton1");
  EXPECT_EQ(probe.quits, 1);
  EXPECT_EQ(requests, 1);
}

TEST_F(BackKeyTest, CancellableProgressMessageHandsTheBackKeyToItsCloseButton) {
  // Has to come before Open, which decides whether to push an entry. CloseButtonPopup then pushes
  // the one that closes the message, so the depth goes from 0 to 1.
  progress->ForceBackButtonActive();
  progress->Open("Loading the cloud save...");
  EXPECT_EQ(handler->Depth(), 0) << "forced: no entry of its own";
  progress->CloseButtonPopup();
  EXPECT_EQ(handler->Depth(), 1);
  Frame(30);
  EXPECT_TRUE(Shown("progressMessageCloseButton"));
  PressBack();
  EXPECT_FALSE(progress->IsOpen());
  EXPECT_EQ(handler->Depth(), 0);

  // The same by tapping the button, and a plain message again afterwards.
  progress->ForceBackButtonActive();
  progress->Open("Loading the cloud save...");
  progress->CloseButtonPopup();
  Frame(30);
  Tap("progressMessageCloseButton");
  EXPECT_FALSE(progress->IsOpen());
  EXPECT_EQ(handler->Depth(), 0);
  // Ends the cancellable mode. The plain message pushes its own entry again, and that entry takes
  // the back key without closing anything.
  progress->DisableCloseButton();
  progress->Open("Saving...");
  EXPECT_EQ(handler->Depth(), 1);
  PressBack();
  EXPECT_TRUE(progress->IsOpen()) << "the back key does not dismiss a progress message";
  progress->Close();
  EXPECT_EQ(handler->Depth(), 0);
}

TEST_F(BackKeyTest, PopupDestroyedWhileOpenTakesItsEntryAlong) {
  Popup("popupA")->Open();
  Popup("popupB")->Open();
  // Deletes the component without closing it first. Its entry has to go with it, or the next back
  // key would run an action for a destroyed object; here the press reaches popupA.
  delete Popup("popupB");
  EXPECT_EQ(handler->Depth(), 1);
  PressBack();
  EXPECT_FALSE(Shown("popupA"));
}

TEST_F(BackKeyTest, ListPopupCopiesEntriesAndIsDestroyedByItsCloseButton) {
  auto* list = Component<shell::GenericListPopup>("listPopupComponent");
  // The guarded pointer becomes null when the item is destroyed, which is what the last check
  // reads one frame after the close button.
  QPointer<QQuickItem> popup = Find("listPopup");
  auto* entryTemplate = qvariant_cast<QQmlComponent*>(popup->property("entry"));
  QQuickItem* entry = list->InstantiateEntry(entryTemplate);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->parentItem(), Find("listColumn"));
  // The same template can fill either place: the parent is the list column for an entry and the
  // tab row for a tab.
  EXPECT_EQ(list->InstantiateIntoTabGroup(entryTemplate)->parentItem(), Find("tabRow"));
  list->OnCloseButton();
  Frame();
  EXPECT_TRUE(popup.isNull());
}

}  // namespace
}  // namespace shelltest
