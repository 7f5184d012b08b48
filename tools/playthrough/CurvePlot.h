#pragma once

#include <QImage>
#include <QString>

#include "PacingLog.h"

namespace playthrough {

// The level against hours of active play, with the milestones marked, as a picture for the docs.
// Needs a QGuiApplication for its fonts.
QImage DrawCurve(const PacingLog& log, const QString& title);

}  // namespace playthrough
