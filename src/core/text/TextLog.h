#pragma once

#include <QtCore/QLoggingCategory>

// The log category of text lookups and number texts.
Q_DECLARE_LOGGING_CATEGORY(lcKelmoText)
