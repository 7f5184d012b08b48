#pragma once

#include <QtCore/QString>

namespace platform {

// A file of the local stand-ins: in the folder "local-services" of the data folder, made when first
// asked for. A cloud blob never writes into a sub-folder, so these stay apart from the saves.
QString LocalServicesFile(const QString& name);

}  // namespace platform
