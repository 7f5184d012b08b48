#pragma once

#include <QtCore/QPointer>

#include "engine/Component.h"
#include "platform/services/IPlatformAds.h"
#include "platform/services/IPlatformBackgroundTimeCompensator.h"
#include "platform/services/IPlatformBoard.h"
#include "platform/services/IPlatformConfig.h"
#include "platform/services/IPlatformConfirmPopup.h"
#include "platform/services/IPlatformLogEntryType.h"
#include "platform/services/IPlatformLogManager.h"
#include "platform/services/IPlatformLogger.h"
#include "platform/services/IPlatformNotification.h"
#include "platform/services/IPlatformProgressMessage.h"
#include "platform/services/IPlatformSaveLoadManager.h"
#include "platform/services/IPlatformSaveUtil.h"
#include "platform/services/IPlatformShortMessage.h"
#include "platform/services/IPlatformText.h"
#include "platform/services/IPlatformTextHelper.h"
#include "platform/services/ServiceRef.h"

namespace platform {

// The services through which the platform layer reaches back into the game. The scene registry
// publishes one table per scene and fills it before any platform code runs; platform code reads the
// table afresh each time it needs a service and treats an empty field as "no such service here".
class PlatformInterface : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  static inline QPointer<PlatformInterface> Instance;

  ServiceRef<IPlatformSaveLoadManager> saveLoadManager;
  ServiceRef<IPlatformLogManager> logManager;
  ServiceRef<IPlatformLogEntryType> logEntryType;
  ServiceRef<IPlatformTextHelper> textHelper;
  ServiceRef<IPlatformConfirmPopup> confirmPopup;
  ServiceRef<IPlatformProgressMessage> progressMessage;
  ServiceRef<IPlatformSaveUtil> saveUtil;
  ServiceRef<IPlatformNotification> notification;
  ServiceRef<IPlatformText> text;
  ServiceRef<IPlatformAds> ads;
  ServiceRef<IPlatformShortMessage> shortMessage;
  ServiceRef<IPlatformBackgroundTimeCompensator> backgroundTimeCompensator;
  ServiceRef<IPlatformConfig> config;
  ServiceRef<IPlatformLogger> logger;
  // Beyond the fourteen: what the score reporter reads of the board.
  ServiceRef<IPlatformBoard> board;

  // Shorthands over Instance for platform code.
  // The text of a platform text id; the id itself without a table or a text helper.
  static QString Text(const QString& id);
  // A diagnostic line through the table's logger, if any.
  static void LogLine(const QString& line);
  static void LogFormat(const QString& format, const QVariantList& args);
  // A play-log entry of the platform layer: the code of the entry type, 0 and the step.
  static void AddPlayLog(int (IPlatformLogEntryType::*code)() const, int step);
  // The services themselves, or null.
  static IPlatformConfirmPopup* Dialog();
  static IPlatformProgressMessage* Progress();
  // A toast; nothing without one.
  static void Toast(const QString& message, bool isError);
};

}  // namespace platform
