#pragma once

#include <QtCore/QFileDevice>
#include <QtCore/QString>

namespace core {

// Asks the system to put an open file's written data on the disk. False when it could not.
bool SyncToDisk(QFileDevice& file);

// The same for a folder's entries, so that a rename inside it survives a power cut. Best effort.
void SyncFolderToDisk(const QString& folder);

}  // namespace core
