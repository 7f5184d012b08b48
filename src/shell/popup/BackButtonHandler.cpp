/*
 * Turns a press of the back key into one reaction. Update polls the key and calls
 * CallBackButtonAction, which runs the top entry through ExecuteTopAction and Run, or asks about
 * quitting when the stack is empty. Running an entry does not remove it: the action, or the popup
 * behind it, has to do so with the token it got from pushing. The kind stored with each entry lets
 * the flush tell popups from the suspend reactions.
 */
#include "shell/popup/BackButtonHandler.h"

#include <algorithm>
#include <exception>

#include <QGuiApplication>
#include <QQuickWindow>

#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "platform/input/KelmoInputSystem.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/popup/ShellText.h"

namespace shell {

namespace {

constexpr const char* kQuitQuestion = "\\켈모나라를 종료하시겠습니까?";

// Quitting from the game takes the same path as closing its window: components hear quit once, then
// the application's event loop ends. (Ending the event loop by itself closes the window too, so
// telling the loop first would make every component hear quit twice.)
void QuitLikeClosingTheWindow() {
  if (engine::Game* game = engine::Game::Current()) {
    game->Window().close();
    return;
  }
  // With no current Game there is no window to close here, so the engine loop and Qt's event loop
  // are each told to end.
  if (engine::Loop* loop = engine::Loop::Current()) loop->Quit();
  QGuiApplication::quit();
}

}  // namespace

void BackButtonHandler::QuitApplication() {
  if (quitApplication) {
    quitApplication();
  } else {
    QuitLikeClosingTheWindow();
  }
}

BackButtonHandler::~BackButtonHandler() = default;

// Tokens count up from 1 in each handler and are not reused after removal, so an old token cannot
// hit a newer entry. A token has meaning only for the handler that issued it.
BackButtonHandler::Token BackButtonHandler::Push(Kind kind, Action action) {
  const Token token = nextToken_++;
  stack_.push_back({token, kind, std::move(action)});
  emit stackChanged();
  return token;
}

BackButtonHandler::Token BackButtonHandler::PushAction(Action action) {
  return Push(Kind::Ordinary, std::move(action));
}

BackButtonHandler::Token BackButtonHandler::PushSuspendByQuit() {
  return Push(Kind::SuspendByQuit, &BackButtonHandler::SuspendByQuitIfAndroid);
}

BackButtonHandler::Token BackButtonHandler::PushSuspendByMoveTaskToBack() {
  return Push(Kind::SuspendByMoveTaskToBack, &BackButtonHandler::SuspendByMoveTaskToBackIfAndroid);
}

void BackButtonHandler::PopAction() {
  if (stack_.empty()) {
    engine::Log::Error(QStringLiteral("BackButtonHandler.PopAction(): the back-key stack is empty."));
    return;
  }
  stack_.pop_back();
  emit stackChanged();
}

bool BackButtonHandler::RemoveAction(Token token) {
  const auto it = std::ranges::find(stack_, token, &Entry::token);
  // A second removal of the same token ends here, without a signal, so callers need not track
  // whether their entry is still on the stack.
  if (token == 0 || it == stack_.end()) return false;
  stack_.erase(it);
  emit stackChanged();
  return true;
}

bool BackButtonHandler::Contains(Token token) const {
  return token != 0 && std::ranges::find(stack_, token, &Entry::token) != stack_.end();
}

void BackButtonHandler::Update() {
  if (platform::KelmoInputSystem::WasEscapePressedThisFrame()) CallBackButtonAction();
}

void BackButtonHandler::Run(const Action& action) {
  // The action is a copy: it may push, remove or replace entries while it runs.
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("Back-key action failed: %1").arg(QString::fromUtf8(e.what())));
  }
}

void BackButtonHandler::CallBackButtonAction() {
  if (!stack_.empty()) {
    ExecuteTopAction();
  } else {
    SuspendByQuitIfAndroid();
  }
}

void BackButtonHandler::ExecuteTopAction() {
  if (stack_.empty()) return;
  // The copy keeps the function alive while it runs. A closing popup erases its own entry, which
  // would otherwise destroy the action in the middle of its call.
  const Action top = stack_.back().action;
  Run(top);
}

void BackButtonHandler::FlushCallBackButtonActionExceptSuspendAction() {
  // The count is taken once, so an action that stays on the stack or pushes another cannot loop
  // forever. With a suspend entry below popups A and B there are three rounds: B closes, A closes,
  // and the third finds the suspend entry and does nothing.
  const size_t rounds = stack_.size();
  for (size_t i = 0; i < rounds && !stack_.empty(); ++i)
    ExecuteTopActionExceptSuspendAction();
}

void BackButtonHandler::ExecuteTopActionExceptSuspendAction() {
  if (stack_.empty() || stack_.back().kind != Kind::Ordinary) return;
  ExecuteTopAction();
}

void BackButtonHandler::SuspendByQuitIfAndroid() {
  platform::IPlatformConfirmPopup* dialog = ConfirmPopup::Instance.Get();
  if (!dialog) {
    engine::Log::Error(QStringLiteral("BackButtonHandler: no dialog in this scene to ask whether to quit."));
    return;
  }
  // The call only asks; quitting happens in the yes callback. The no callback looks the dialog up
  // again instead of keeping the pointer, since the published one may have changed by then.
  dialog->OpenYesNoPopup(
      LocalizedText(kQuitQuestion), [] { QuitApplication(); },
      [] {
        if (platform::IPlatformConfirmPopup* open = ConfirmPopup::Instance.Get()) open->Close();
      });
}

void BackButtonHandler::SuspendByMoveTaskToBackIfAndroid() {
  // When this is empty, an entry of this kind still occupies the top, so the key press is used up
  // without reaching the entries below.
  if (moveTaskToBack) moveTaskToBack();
}

}  // namespace shell
