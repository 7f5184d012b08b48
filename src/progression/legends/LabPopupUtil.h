#pragma once

#include <QPointer>
#include <QString>

#include "board/features/ILabPopupUtil.h"
#include "board/stain/StainSpawner.h"
#include "engine/Component.h"
#include "save/load/SaveLoadManager.h"

namespace progression {

// The main scene's way into the recipe lab. A recipe opens once the highest level and the tile game's
// stage reach its conditions; the player confirms, the board must hold no waiting plate and no stain,
// then the target is recorded, the game saved and the lab loaded. The lab reads its target from the
// save, so a save that fails keeps the player on the board with the writer's failure dialog.
class LabPopupUtil : public engine::Component, public board::ILabPopupUtil {
  Q_OBJECT
  // The picture of the entry dialog (an atlas path).
  Q_PROPERTY(QString popupSprite MEMBER popupSprite)
  Q_PROPERTY(board::StainSpawner* stainSpawner MEMBER stainSpawner)
  Q_PROPERTY(save::SaveLoadManager* saveLoadManager MEMBER saveLoadManager)

 public:
  using engine::Component::Component;

  static constexpr const char* kLabSceneName = "Lab";

  void OpenEnterConfirmPopup(const core::LegendKelmoData& target) override;
  void OpenEnterConfirmPopup(const core::LabRewardData& target) override;

  QString popupSprite;
  QPointer<board::StainSpawner> stainSpawner;
  QPointer<save::SaveLoadManager> saveLoadManager;

 private:
  // The yes/no image dialog; yes checks the board, then enters the lab for `targetId`.
  void OpenConfirmPopup(const QString& message, int targetId);
  void Enter(int targetId);
};

}  // namespace progression
