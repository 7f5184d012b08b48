/*
 * Takes scenes from a registered name to a running item tree. LoadAsync only queues a load; each
 * Step then moves it on through compiling, creating the root and activating, or ends it in Fail.
 * The predicate given to the Loop keeps a scene's components asleep until Activate marks the scene
 * active and flushes them. Scenes are held by QPointer and are children of their root, so an entry
 * turns null when the root is deleted.
 */
#include "engine/Scenes.h"

#include <map>

#include <QQmlEngine>
#include <QQuickItem>

#include "engine/Log.h"
#include "engine/Loop.h"

namespace engine {

namespace {
std::map<QString, QUrl>& Registry() {
  // Built on first use, so Register also works while other statics are being initialised.
  static std::map<QString, QUrl> registry;
  return registry;
}
}  // namespace

Scenes::Scenes(QQmlEngine* engine, QQuickItem* stage) : engine_(engine), stage_(stage) {
  current_ = this;
  if (Loop* loop = Loop::Current()) {
    loop->SetActivePredicate([this](const Component* c) {
      const Scene* scene = SceneOf(c);
      // A component outside every known scene counts as active and wakes without waiting.
      return !scene || scene->IsActive();
    });
  }
}

Scenes::~Scenes() {
  // The predicate captures this, so it must not outlive the object.
  if (Loop* loop = Loop::Current()) loop->SetActivePredicate(nullptr);
  if (current_ == this) current_ = nullptr;
}

void Scenes::Register(const QString& name, const QUrl& url) {
  Registry()[name] = url;
}

bool Scenes::IsRegistered(const QString& name) {
  return Registry().contains(name);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const QString& name, LoadSceneMode mode, bool activateOnLoad,
                                             int priority) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  load->mode_ = mode;
  load->allowSceneActivation = activateOnLoad;
  load->priority = priority;
  const auto it = Registry().find(name);
  // An unknown name leaves component_ empty and fails in the next Step, which gives the caller
  // time to connect to completed.
  if (it != Registry().end()) {
    load->component_ = std::make_unique<QQmlComponent>(
        engine_, it->second, synchronous_ ? QQmlComponent::PreferSynchronous : QQmlComponent::Asynchronous);
  }
  loads_.push_back(load);
  return load;
}

void Scenes::Fail(SceneLoad& load, const QString& why) {
  Log::Error(QStringLiteral("Scene '%1' could not be loaded: %2").arg(load.name_, why));
  load.status_ = SceneLoad::Status::Failed;
  // Set before the signal, so handlers see a finished load. completed fires on failure too; the
  // status tells the two apart.
  load.done_ = true;
  emit load.completed();
}

void Scenes::Step() {
  // Works on a copy, because a completed handler may call LoadAsync and grow loads_ during the
  // walk.
  std::vector<std::shared_ptr<SceneLoad>> loads = loads_;
  for (auto& load : loads) {
    if (!load->done_) Advance(*load);
  }
  std::erase_if(loads_, [](const std::shared_ptr<SceneLoad>& l) { return l->done_; });
}

void Scenes::Advance(SceneLoad& load) {
  if (!load.component_) return Fail(load, QStringLiteral("no scene of that name"));
  QQmlComponent& component = *load.component_;
  if (component.isLoading()) {
    // Compiling fills the range up to 0.9: half loaded reads as 0.45.
    load.progress_ = component.progress() * 0.9;
    return;
  }
  if (component.isError()) return Fail(load, component.errorString().trimmed());
  // Creation happens once; while activation is held back, later steps skip this block and only
  // test the flag below.
  if (!load.scene_) {
    QObject* object = component.create(engine_->rootContext());
    auto* root = qobject_cast<QQuickItem*>(object);
    if (!root) {
      delete object;
      return Fail(load, component.isError() ? component.errorString().trimmed()
                                            : QStringLiteral("the scene's root is not an item"));
    }
    // Keeps the QML engine's garbage collector from deleting the root, which is destroyed from
    // C++.
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    auto* scene = new Scene();
    scene->name_ = load.name_;
    scene->root_ = root;
    scene->setParent(root);
    load.scene_ = scene;
    scenes_.emplace_back(scene);
    load.progress_ = 0.9;
  }
  if (load.allowSceneActivation) Activate(load);
}

void Scenes::Activate(SceneLoad& load) {
  Scene* scene = load.scene_;
  if (!scene) return Fail(load, QStringLiteral("the scene vanished while loading"));
  if (load.mode_ == LoadSceneMode::Single) {
    for (auto& other : scenes_) {
      if (other && other != scene) {
        other->active_ = false;
        // With a Loop running, the old root lives until the end of the step, though its scene
        // leaves the list just below.
        Destroy(other->root_);
      }
    }
    std::erase_if(scenes_, [scene](const QPointer<Scene>& s) { return !s || s != scene; });
  }
  QQuickItem* root = scene->root_;
  root->setParentItem(stage_);
  // Each newly activated scene is stacked above the earlier ones.
  root->setZ(nextZ_++);
  if (stage_) {
    root->setSize(stage_->size());
    // With root as the context object, the connection ends when root is deleted.
    connect(stage_, &QQuickItem::widthChanged, root, [root, this] { root->setWidth(stage_->width()); });
    connect(stage_, &QQuickItem::heightChanged, root, [root, this] { root->setHeight(stage_->height()); });
  }
  scene->active_ = true;
  // Needs active_ set first. The scene's components wake here, before completed tells listeners
  // that the load is done.
  if (Loop* loop = Loop::Current()) loop->FlushPending();
  load.progress_ = 1.0;
  load.status_ = SceneLoad::Status::Succeeded;
  load.done_ = true;
  emit load.completed();
}

std::vector<Scene*> Scenes::Loaded() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) {
    if (s) out.push_back(s);
  }
  return out;
}

Scene* Scenes::GetSceneByName(const QString& name) const {
  for (const auto& s : scenes_) {
    // If a scene is loaded twice under one name, the oldest is returned, and Unload removes that
    // one.
    if (s && s->name_ == name) return s;
  }
  return nullptr;
}

void Scenes::Unload(const QString& name) {
  Scene* scene = GetSceneByName(name);
  if (!scene) return;
  scene->active_ = false;
  Destroy(scene->root_);
  std::erase_if(scenes_, [scene](const QPointer<Scene>& s) { return !s || s == scene; });
}

Scene* Scenes::SceneOf(const QObject* object) const {
  for (const QObject* o = object; o;) {
    for (const auto& s : scenes_) {
      if (s && s->root_ == o) return s;
    }
    const auto* item = qobject_cast<const QQuickItem*>(o);
    // The visual parent goes first, as it can differ from the QObject parent; objects that are not
    // items, or have no visual parent, climb by QObject parent.
    o = item && item->parentItem() ? item->parentItem() : o->parent();
  }
  return nullptr;
}

}  // namespace engine
