#pragma once

#include <memory>

#include <QPointer>

#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Routine.h"
#include "progression/quiz/KelmoQuizSession.h"

namespace shell {
class Subcanvas;
}

namespace progression {

class KelmoQuizShowUI;

// The quiz popup: runs one session question by question with a timer bar, takes the picks from the
// choice buttons, flashes the notice, shows the points and the answer, and moves on with the next
// button. After the last question it closes and reports the total to the quiz row's owner (a test
// session shows it as a toast instead). While a session runs the back key leaves it open.
class KelmoQuizPopup : public engine::Component {
  Q_OBJECT
  Q_MOC_INCLUDE("progression/quiz/KelmoQuizShowUI.h")
  Q_MOC_INCLUDE("shell/popup/Subcanvas.h")
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(progression::KelmoQuizShowUI* showUI MEMBER showUI)
  Q_PROPERTY(int selectCount MEMBER selectCount)
  Q_PROPERTY(bool isTest READ IsTest NOTIFY sessionChanged)
  Q_PROPERTY(int phase READ Phase NOTIFY sessionChanged)
  Q_PROPERTY(int maxPhase READ MaxPhase NOTIFY sessionChanged)

 public:
  using engine::Component::Component;

  static inline engine::Published<KelmoQuizPopup> Instance;

  Q_INVOKABLE void OpenWithTestFlag(bool test);
  Q_INVOKABLE void Open() { OpenWithTestFlag(false); }
  void PrepareQuiz();
  void StartQuiz();
  void UpdateStaticUI();

  // One pick; true when it was the answer.
  Q_INVOKABLE bool OnSelectKelmo(int level);
  Q_INVOKABLE void OnNextPhaseButton();

  // The Subcanvas's messages.
  Q_INVOKABLE void OpenPopup();
  Q_INVOKABLE void ClosePopup() { Close(); }
  Q_INVOKABLE void Close();
  bool IsOpen() const;

  const KelmoQuizSession* Session() const { return quizSession.get(); }
  bool IsTest() const { return isTest; }
  int Phase() const { return quizSession ? quizSession->phase : 0; }
  int MaxPhase() const { return quizSession ? quizSession->MaxPhase() : 0; }

  QPointer<shell::Subcanvas> subcanvas;
  QPointer<KelmoQuizShowUI> showUI;
  int selectCount = 4;

 signals:
  // A question begins: the template springs the question panel in.
  void appear();
  void sessionChanged();

 protected:
  void Awake() override;
  void OnDestroy() override;
  // A pause costs the running question its time and its bonus.
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine TimerRoutine();

  std::unique_ptr<KelmoQuizSession> quizSession;
  bool isTest = false;
  engine::RoutineId timerRoutine;
};

}  // namespace progression
