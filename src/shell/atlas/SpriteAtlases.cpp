/*
 * Keeps one process-wide table of atlas folders and the atlases read from them. Load answers from
 * the loaded map first, then from the folder table, and asks the listeners only when the address
 * is unknown. A listener delivers by calling Register through the callback, before its handler
 * returns, for that same Load to succeed.
 */
#include "shell/atlas/SpriteAtlases.h"

#include <map>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace shell {

namespace {

struct State {
  QHash<QString, QString> folders;
  // Map nodes do not move, so pointers returned by Load survive other insertions; Register for
  // that address or Reset ends their life.
  std::map<QString, SpriteAtlas> loaded;
  std::vector<std::pair<int, SpriteAtlases::AtlasRequestHandler>> handlers;
  int nextHandler = 1;
};

// The game's pictures are built into share/kelmo/art beside the program's bin folder.
QString ArtFolder(const char* name) {
  return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kelmo/art/"))
      .absoluteFilePath(QString::fromLatin1(name));
}

void BuiltIn(State& s) {
  s.folders = {
      {QStringLiteral("Resources Popups"), ArtFolder("icons")},
      {QStringLiteral("Resources Kelmo (Whole)"), ArtFolder("kelm")},
      {QStringLiteral("Resources Kelmo"), ArtFolder("kelm_parts")},
  };
  // Listeners and their ids are left alone, so they outlive a Reset.
  s.loaded.clear();
}

State& S() {
  // Built on first use, which must come after the QCoreApplication exists because the folders
  // derive from its directory.
  static State s = [] {
    State fresh;
    BuiltIn(fresh);
    return fresh;
  }();
  return s;
}

}  // namespace

void SpriteAtlases::Register(const QString& address, const QString& folder) {
  S().folders.insert(address, folder);
  S().loaded.erase(address);
}

void SpriteAtlases::Reset() {
  BuiltIn(S());
}

const SpriteAtlas* SpriteAtlases::Load(const QString& address) {
  State& s = S();
  if (const auto it = s.loaded.find(address); it != s.loaded.end()) return &it->second;
  if (!s.folders.contains(address)) {
    // Copied first: a listener may remove itself.
    const auto handlers = s.handlers;
    // Every listener in the copy is called even after one delivers, so the last folder registered
    // wins.
    for (const auto& [id, handler] : handlers) {
      handler(address, [address](const QString& folder) { Register(address, folder); });
    }
    if (!s.folders.contains(address)) return nullptr;
  }
  std::optional<SpriteAtlas> atlas = SpriteAtlas::FromFolder(address, s.folders.value(address));
  // A failure is not remembered; the next request tries the folder again.
  if (!atlas) return nullptr;
  return &s.loaded.insert_or_assign(address, std::move(*atlas)).first->second;
}

int SpriteAtlases::AddAtlasRequested(AtlasRequestHandler handler) {
  const int id = S().nextHandler++;
  S().handlers.emplace_back(id, std::move(handler));
  return id;
}

void SpriteAtlases::RemoveAtlasRequested(int id) {
  std::erase_if(S().handlers, [id](const auto& h) { return h.first == id; });
}

}  // namespace shell
