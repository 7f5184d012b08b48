// The line settings of the dialog: stopping a line, and a custom count of items per tap.
#include <gtest/gtest.h>
#include <QQuickItem>

#include "LinesFixture.h"
#include "board/lines/CustomSpawnAtOnceButton.h"
#include "board/lines/GatherButtonPowerDownToggle.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/popup/Subcanvas.h"
#include "support/LogCapture.h"

namespace board {
namespace {

using test::LinesBoard;

TEST(LineSettings, AStopSwitchStopsTheLineOfItsRow) {
  LinesBoard board;
  board.hub.SetCoreCount(3);
  QQuickItem rows;
  QQuickItem first, second;
  first.setParentItem(&rows);
  second.setParentItem(&rows);
  GatherButtonPowerDownToggle toggle(&second);
  toggle.UpdateText();
  EXPECT_EQ(toggle.CoreIndex(), 1);
  EXPECT_EQ(toggle.Text(), "\\2호기 정지");
  EXPECT_FALSE(toggle.IsOn());

  // Despite its name, passing true stops the line: it sets the power-down flag, and false clears
  // it. SetCoreCount(3) made the triple group the shown one, which is why the flag is looked up
  // there.
  toggle.EnableGatherButton(true);
  EXPECT_TRUE(board.triple.Item(1)->IsPowerDown());
  EXPECT_TRUE(toggle.IsOn());
  toggle.EnableGatherButton(false);
  EXPECT_FALSE(board.triple.Item(1)->IsPowerDown());
}

TEST(LineSettings, ATypedCountMustBeAWholeNumberFromOneToTheBoughtCount) {
  struct Case {
    const char* input;
    std::optional<int64_t> count;
  };
  // With a bought count of 5 both ends are allowed, and 6 is the first value too high. Spaces
  // around the number are accepted, while 2.5 is refused rather than cut to 2. A refusal is
  // nullopt, never a clamped count.
  const Case cases[] = {{"1", 1},
                        {"5", 5},
                        {" 3 ", 3},
                        {"0", std::nullopt},
                        {"-2", std::nullopt},
                        {"6", std::nullopt},
                        {"abc", std::nullopt},
                        {"", std::nullopt},
                        {"2.5", std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(CustomSpawnAtOnceButton::ParseCustomCount(c.input, 5), c.count) << c.input;
}

TEST(LineSettings, TheSwitchStoresTheFullCountAndOffGoesBackToTheLinesOwn) {
  LinesBoard board;
  board.hub.SetCoreCount(1);
  board.hub.SetGatherButtonSpawnAtOnceCount(0, 5);
  CustomSpawnAtOnceButton button;
  button.SetInitialCustomSpawnAtOnceState();
  EXPECT_TRUE(button.ToggleVisible());
  EXPECT_FALSE(button.ToggleOn());
  EXPECT_FALSE(button.ButtonInteractable());
  EXPECT_EQ(button.Text(), "\\1호기: 5개");

  button.OnToggleValueChanged(true);
  EXPECT_EQ(board.hub.CustomSpawnAtOnceDict().at(core::QelInt(0)).ToLong(), 5);
  EXPECT_TRUE(button.ButtonInteractable());
  // The stored 2 and the line's own 7 are made different on purpose. If reopening wrote the full
  // count again, as switching on does, the effective count below would be 7 instead of 2.
  board.hub.CustomSpawnAtOnceDict()[core::QelInt(0)] = core::QelLong(2);
  board.hub.SetGatherButtonSpawnAtOnceCount(0, 7);

  // Opening the dialog again shows the stored count without storing anything.
  CustomSpawnAtOnceButton reopened;
  reopened.SetInitialCustomSpawnAtOnceState();
  EXPECT_TRUE(reopened.ToggleOn());
  EXPECT_EQ(board.hub.GetEffectiveSpawnAtOnceCount(0), 2);
  EXPECT_EQ(reopened.Text(), "\\1호기: 2개");

  reopened.OnToggleValueChanged(false);
  // Switching off removes the entry instead of storing the current count, so the line's own 7
  // shows through again at once.
  EXPECT_TRUE(board.hub.CustomSpawnAtOnceDict().empty());
  EXPECT_EQ(board.hub.GetEffectiveSpawnAtOnceCount(0), 7);
}

TEST(LineSettings, TypingACountStoresItOrSaysTheRange) {
  LinesBoard board;
  board.hub.SetCoreCount(1);
  board.hub.SetGatherButtonSpawnAtOnceCount(0, 5);
  QQuickItem canvas;
  shell::Subcanvas subcanvas;
  subcanvas.canvas = &canvas;
  subcanvas.disableBackButtonHandler = true;
  shell::ConfirmPopup dialog;
  dialog.subcanvas = &subcanvas;
  // OnClick is handed no dialog, so the button reaches it through this published pointer, which
  // must be set before the first click.
  shell::ConfirmPopup::Instance = &dialog;
  CustomSpawnAtOnceButton button;
  button.SetInitialCustomSpawnAtOnceState();

  button.OnClick();
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(dialog.InputFieldText(), "5");
  dialog.SetInputFieldText("4");
  dialog.OnButton1();
  EXPECT_EQ(board.hub.GetEffectiveSpawnAtOnceCount(0), 4);

  button.OnClick();
  // The field starts from the count in effect: the line's own 5 on the first opening, the stored 4
  // now.
  EXPECT_EQ(dialog.InputFieldText(), "4");
  // The upper limit is still the line's own 5, not the stored 4. The 6 is refused, and the earlier
  // 4 stays in effect.
  dialog.SetInputFieldText("6");
  dialog.OnButton1();
  EXPECT_EQ(board.hub.GetEffectiveSpawnAtOnceCount(0), 4);
  // Exactly one toast also shows that the accepted 4 raised none. ASSERT stops the test here,
  // since the next lines index the first toast.
  ASSERT_EQ(board.toasts.toasts.size(), 1u);
  EXPECT_EQ(board.toasts.toasts[0].text, "\\오류: 최소 1부터 최대 5까지의 정수여야합니다.");
  EXPECT_TRUE(board.toasts.toasts[0].warning);
  // The dialog is a local, so the pointer would dangle for later tests in the same process.
  shell::ConfirmPopup::Instance = nullptr;
}

TEST(LineSettings, ASimpleButtonHandsItsLineOnAndAnUnsetOneOnlySaysSo) {
  LinesBoard board;
  CustomSpawnAtOnceButton button;
  button.SetCoreIndex(2);
  // No SetInitial call has been made yet, so the button's mode is still 0. The click then logs the
  // mode and does nothing more.
  kelmo::test::ExpectLog("selection mode out of range: 0");
  button.OnClick();

  // No line has index -1, so a 2 at the end can only come from the callback.
  int chosen = -1;
  button.SetInitialSimpleButtonState([&](int line) { chosen = line; });
  EXPECT_EQ(button.Text(), "\\3호기");
  EXPECT_FALSE(button.ToggleVisible());
  button.OnClick();
  EXPECT_EQ(chosen, 2);
}

// The dialog's row of lines as the daily reward uses it: each button sets itself up by the dialog's
// mode and hands its line to the caller's action, only while the dialog is open.
TEST(LineSettings, ALineButtonOfTheDialogHandsItsLineToTheDialogsCaller) {
  LinesBoard board;
  QQuickItem canvas;
  shell::Subcanvas subcanvas;
  subcanvas.canvas = &canvas;
  subcanvas.disableBackButtonHandler = true;
  shell::ConfirmPopup dialog;
  dialog.subcanvas = &subcanvas;
  std::vector<int> chosen;
  dialog.OpenCoreIndexSelectionPopup("which line?", "line", "OK", [&](int line) { chosen.push_back(line); });
  ASSERT_EQ(dialog.CoreIndexSelectionModeValue(), static_cast<int>(platform::CoreIndexSelectionMode::SimpleButton));

  CustomSpawnAtOnceButton button;
  button.SetCoreIndex(1);
  // The dialog is passed in directly, so ConfirmPopup::Instance need not be set here.
  button.SetInitialState(dialog.CoreIndexSelectionModeValue(), &dialog);
  EXPECT_EQ(button.Text(), "\\2호기");
  EXPECT_FALSE(button.ToggleVisible());
  button.OnClick();
  EXPECT_EQ(chosen, std::vector<int>{1});

  dialog.Close();
  // A second run of the action would make the list {1, 1}.
  button.OnClick();
  EXPECT_EQ(chosen, std::vector<int>{1}) << "a closed dialog runs nothing";

  // A button of no mode stays as it was made.
  CustomSpawnAtOnceButton untouched;
  untouched.SetInitialState(static_cast<int>(platform::CoreIndexSelectionMode::DontCare), &dialog);
  EXPECT_TRUE(untouched.Text().isEmpty());
}

}  // namespace
}  // namespace board
