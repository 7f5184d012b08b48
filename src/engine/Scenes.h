#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QString>
#include <QUrl>

class QQmlEngine;

namespace engine {

enum class LoadSceneMode { Single, Additive };

// A loaded scene: the root item made from its QML file, and whether its components run.
class Scene : public QObject {
  Q_OBJECT
 public:
  QString Name() const { return name_; }
  QQuickItem* Root() const { return root_; }
  bool IsActive() const { return active_; }

 private:
  friend class Scenes;
  QString name_;
  QPointer<QQuickItem> root_;
  bool active_ = false;
};

// One asynchronous scene load. Progress runs from 0 to 0.9 while the scene is made; with activation
// held back it waits there until `allowSceneActivation` is set.
class SceneLoad : public QObject {
  Q_OBJECT
 public:
  enum class Status { None, Succeeded, Failed };

  double Progress() const { return progress_; }
  Status GetStatus() const { return status_; }
  bool IsDone() const { return done_; }
  Scene* GetScene() const { return scene_; }
  bool allowSceneActivation = true;
  int priority = 0;

 signals:
  void completed();

 private:
  friend class Scenes;
  QString name_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  std::unique_ptr<QQmlComponent> component_;
  QPointer<Scene> scene_;
  double progress_ = 0;
  Status status_ = Status::None;
  bool done_ = false;
};

// Scenes by name: QML files registered under the names the game loads them by.
class Scenes : public QObject {
  Q_OBJECT
 public:
  Scenes(QQmlEngine* engine, QQuickItem* stage);
  ~Scenes() override;
  static Scenes* Current() { return current_; }

  static void Register(const QString& name, const QUrl& url);
  static bool IsRegistered(const QString& name);

  std::shared_ptr<SceneLoad> LoadAsync(const QString& name, LoadSceneMode mode, bool activateOnLoad = true,
                                       int priority = 0);
  // Loaded scenes, oldest first.
  std::vector<Scene*> Loaded() const;
  Scene* GetSceneByName(const QString& name) const;
  void Unload(const QString& name);
  // The scene a component belongs to (through its ancestors), or null.
  Scene* SceneOf(const QObject* object) const;

  // Advances pending loads; called by the game each step.
  void Step();
  // Stepped runs (tests, the drive tool) compile scenes on the spot so that a load takes the same
  // number of frames every time; the real game compiles in the background and shows progress.
  void SetSynchronousLoads(bool synchronous) { synchronous_ = synchronous; }
  QQmlEngine* Engine() const { return engine_; }
  QQuickItem* Stage() const { return stage_; }

 private:
  void Advance(SceneLoad& load);
  void Activate(SceneLoad& load);
  void Fail(SceneLoad& load, const QString& why);

  static inline Scenes* current_ = nullptr;
  QQmlEngine* engine_;
  QPointer<QQuickItem> stage_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::vector<QPointer<Scene>> scenes_;
  int nextZ_ = 0;
  bool synchronous_ = false;
};

}  // namespace engine
