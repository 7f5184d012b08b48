#pragma once

#include <QtCore/QString>

namespace platform {

// The modal progress message that blocks input while a platform call runs.
class IPlatformProgressMessage {
 public:
  virtual ~IPlatformProgressMessage() = default;

  virtual void Close() = 0;
  // Sets the text and opens.
  virtual void Open(const QString& text) = 0;
  virtual void ForceBackButtonActive() = 0;
  // Shows its close button.
  virtual void CloseButtonPopup() = 0;
  virtual void DisableCloseButton() = 0;
  // What the close button does.
  virtual void PushCloseButton() = 0;
  virtual QString MessageText() const = 0;
  virtual void SetMessageText(const QString& text) = 0;
  virtual bool IsOpen() const = 0;
};

}  // namespace platform
