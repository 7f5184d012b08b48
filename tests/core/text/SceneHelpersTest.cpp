/*
 * Tries the scene helpers in a stepped game without a window: finding a component as a scene
 * singleton, listing and destroying an item's children, and running step sequences that keep their
 * last value. Each test writes small QML scenes, loads them through the fixture and then moves
 * time frame by frame. Waits and end-of-step destruction can so be placed at an exact frame.
 * BallGroup markers identify themselves by objectName, and a shared list records the ones
 * destroyed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>

#include "Markers.h"
#include "core/util/CoroutineWithData.h"
#include "core/util/Singleton.h"
#include "core/util/TransformExtension.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "support/LogCapture.h"

namespace core {
namespace {

using engine::Routine;

// A stepped game whose scenes are written into a temporary folder.
class SceneHelpers : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The scene texts import KelmoTest, so its types
  // must be registered before a scene is loaded.
  static void SetUpTestSuite() {
    qmlRegisterType<BallGroup>("KelmoTest", 1, 0, "BallGroup");
    qmlRegisterType<BallGroupArea>("KelmoTest", 1, 0, "BallGroupArea");
  }
  // The clock and the list of destroyed markers are shared by the whole process, so what an
  // earlier test left there is cleared. The game member is already built when this body runs.
  SceneHelpers() {
    engine::Time::Reset();
    BallGroup::Destroyed().clear();
  }

  engine::Scene* Load(const QString& name, const QByteArray& body,
                      engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
    const QString path = folder.filePath(name + ".qml");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The imports are put in front here, so a test passes just its item tree.
    file.write("import QtQuick\nimport KelmoTest\n" + body);
    file.close();
    engine::Scenes::Register(name, QUrl::fromLocalFile(path));
    auto load = game->GetScenes().LoadAsync(name, mode);
    // Loading finishes over several frames. The limit of 60 turns a load that hangs into a failed
    // status check instead of an endless loop.
    for (int i = 0; i < 60 && !load->IsDone(); ++i)
      Frame();
    EXPECT_EQ(load->GetStatus(), engine::SceneLoad::Status::Succeeded);
    return load->GetScene();
  }
  void Frame() { game->Step(1.0 / 60); }

  // Members are destroyed in reverse order, so the game goes before the folder that holds its
  // scene files. Keep the folder declared first.
  QTemporaryDir folder;
  std::unique_ptr<engine::Game> game =
      std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, /*showWindow=*/false, /*stepped=*/true});
};

// --- the scene-singleton lookup ---

TEST_F(SceneHelpers, SingletonPrefersTheTaggedItemThenTheFirstActiveOfItsType) {
  Load("Board", R"(
    Item {
      Item { visible: false; BallGroup { objectName: "hidden" } }
      Item { BallGroup { objectName: "first" } }
      Item { objectName: "BallGroup"; BallGroupArea {} }
      Item { Item { objectName: "BallGroup"; BallGroup { objectName: "tagged" } } }
    })");
  BallGroup* group = nullptr;
  EXPECT_TRUE(Singleton::Get(group));
  ASSERT_TRUE(group);
  // "first" is the first active marker in the tree, yet the item named after the type wins. The
  // earlier item of that name holds just a BallGroupArea, so the lookup passes over it.
  EXPECT_EQ(group->objectName(), "tagged");
  EXPECT_TRUE(Singleton::Get<BallGroupArea>()) << "a tagged item of another type does not hide the type";
  EXPECT_EQ(Singleton::TagOf(BallGroup::staticMetaObject), "BallGroup");
  // The tag is the class name without its namespace.
  EXPECT_EQ(Singleton::TagOf(engine::Component::staticMetaObject), "Component");

  Load("Plain", R"(
    Item {
      Item { visible: false; BallGroup { objectName: "hidden" } }
      Item { Item { BallGroup { objectName: "deep" } } }
      Item { BallGroup { objectName: "later" } }
    })");
  // Without a tag the tree is walked depth first, skipping the hidden branch: "deep" lies one item
  // lower than "later", but its branch comes earlier.
  EXPECT_EQ(Singleton::Get<BallGroup>()->objectName(), "deep");
  BallGroupArea* area = nullptr;
  EXPECT_FALSE(Singleton::Get(area)) << "the board scene with its area is gone";
}

TEST_F(SceneHelpers, SingletonSearchesEveryLoadedSceneAndFindsNothingWithoutScenes) {
  Load("Board", R"(Item { BallGroupArea {} })");
  // Additive keeps the board loaded beside this scene. The two lookups below need one component
  // from each.
  Load("Side", R"(Item { BallGroup { objectName: "side" } })", engine::LoadSceneMode::Additive);
  EXPECT_TRUE(Singleton::Get<BallGroupArea>());
  EXPECT_EQ(Singleton::Get<BallGroup>()->objectName(), "side");
  // Ending the game takes its scenes along, and the lookup must then answer null.
  game.reset();
  EXPECT_EQ(Singleton::Get<BallGroup>(), nullptr);
}

// --- children of an item ---

TEST_F(SceneHelpers, ChildrenComeInIndexOrderAndAreDestroyedAtTheEndOfTheStep) {
  engine::Scene* scene = Load("Grid", R"(
    Item {
      Item {
        objectName: "grid"
        Item { objectName: "a"; BallGroup { objectName: "a" } }
        Item { objectName: "b"; Item { BallGroup { objectName: "inner" } } }
        Item { objectName: "c" }
      }
    })");
  auto* grid = scene->Root()->findChild<QQuickItem*>("grid");
  QStringList names;
  for (QQuickItem* child : TransformExtension::GetChildren(grid))
    names << child->objectName();
  EXPECT_EQ(names, (QStringList{"a", "b", "c"}));
  // Moves the third child in front of the first, giving c, a, b. The list follows the stacking
  // order of the siblings, not the order of creation.
  grid->childItems().at(2)->stackBefore(grid->childItems().at(0));
  EXPECT_EQ(TransformExtension::GetChildren(grid).front()->objectName(), "c");

  TransformExtension::DestroyAllChildren(grid);
  EXPECT_EQ(TransformExtension::GetChildren(grid).size(), 3) << "destruction waits for the end of the step";
  Frame();
  EXPECT_TRUE(TransformExtension::GetChildren(grid).isEmpty());
  // Sorted because the order of destruction is not part of what is checked. "c" holds no marker
  // and so can't appear, while "inner" shows that deeper items go too.
  BallGroup::Destroyed().sort();
  EXPECT_EQ(BallGroup::Destroyed(), (QStringList{"a", "inner"})) << "their components heard it";
  EXPECT_TRUE(scene->Root()->findChild<QQuickItem*>("grid")) << "the item itself stays";

  EXPECT_TRUE(TransformExtension::GetChildren(nullptr).isEmpty());
  TransformExtension::DestroyAllChildren(nullptr);
}

// --- step sequences driven with their last value ---

StepSequence<std::string> Fetch(int& steps) {
  // The counter tells how far the body has come: 1 after the start, 2 once the second's wait is
  // over. It is held by reference, so the caller's variable must outlive the sequence.
  ++steps;
  co_yield "sent";
  // A wait is yielded like a value but leaves the last value in place, so the result is still
  // "sent" meanwhile.
  co_yield engine::Seconds(1);
  ++steps;
  co_yield std::string("notice");
}

TEST_F(SceneHelpers, ASequenceRunsAsARoutineAndKeepsItsLastValue) {
  engine::Scene* scene = Load("Notice", R"(Item { BallGroup { objectName: "owner" } })");
  auto* owner = scene->Root()->findChild<BallGroup*>("owner");
  int steps = 0;
  CoroutineWithData<std::string> fetch(owner, Fetch(steps));
  // It starts at once, up to the first step.
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(fetch.Result(), "sent");
  EXPECT_FALSE(fetch.IsDone());

  // A caller waits on it from another routine.
  std::string seen;
  double finishedAt = -1;
  // The lambda takes parameters instead of captures, because captures live in the lambda object,
  // which is gone after this statement while the routine is still suspended.
  owner->StartRoutine([](CoroutineWithData<std::string>& f, std::string& out, double& at) -> Routine {
    co_await f.Coroutine();
    out = f.Result().value_or("none");
    at = engine::Time::time;
  }(fetch, seen, finishedAt));

  Frame();  // the next frame reaches the wait; the value stays
  EXPECT_EQ(fetch.Result(), "sent");
  // The wait began in the frame above, so 59 more frames fall just short of a second and the
  // sixtieth completes it.
  for (int i = 0; i < 59; ++i)
    Frame();
  EXPECT_EQ(steps, 1) << "a second of game time has not yet passed";
  Frame();
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(fetch.Result(), "notice");
  EXPECT_FALSE(fetch.IsDone()) << "after a value the sequence goes on in the next frame";
  // Two frames let the sequence reach its end and the waiting routine read the result.
  Frame();
  Frame();
  EXPECT_TRUE(fetch.IsDone());
  EXPECT_EQ(seen, "notice");
  // The value was -1 before, so this also proves that the waiting routine got past its wait.
  EXPECT_GT(finishedAt, 1.0);
}

StepSequence<int> Forever() {
  // There is no end condition, so the sequence ends only from outside, by a stop or the loss of
  // its owner.
  for (int i = 0;; ++i) {
    co_yield i;
  }
}

StepSequence<int> FailsAfterOne() {
  co_yield 1;
  throw std::runtime_error("notice server sent nonsense");
}

StepSequence<int> Nothing() {
  // The co_return is what makes this function a coroutine, although it yields nothing.
  co_return;
}

TEST_F(SceneHelpers, ASequenceEndsWhenStoppedFailedOrOrphaned) {
  engine::Scene* scene = Load("Notice", R"(
    Item {
      BallGroup { objectName: "owner" }
      Item { objectName: "doomed"; BallGroup { objectName: "doomedOwner" } }
    })");
  auto* owner = scene->Root()->findChild<BallGroup*>("owner");

  CoroutineWithData<int> stopped(owner, Forever());
  Frame();
  // Construction took 0 and the one frame took 1.
  EXPECT_EQ(stopped.Result(), 1);
  owner->StopRoutine(stopped.Id());
  Frame();
  EXPECT_TRUE(stopped.IsDone());
  EXPECT_EQ(stopped.Result(), 1);

  // The failure is reported to the log and not thrown into the test, so the message is announced
  // before the sequence runs.
  kelmo::test::ExpectLog("notice server sent nonsense");
  CoroutineWithData<int> failed(owner, FailsAfterOne());
  Frame();
  EXPECT_TRUE(failed.IsDone());
  EXPECT_EQ(failed.Result(), 1) << "the last value survives the failure";

  CoroutineWithData<int> orphaned(scene->Root()->findChild<BallGroup*>("doomedOwner"), Forever());
  // Destroying the parent item takes the owner component with it, and a sequence must not go on
  // without its owner.
  engine::Destroy(scene->Root()->findChild<QQuickItem*>("doomed"));
  Frame();
  Frame();
  EXPECT_TRUE(orphaned.IsDone());

  // An empty sequence is done at once, and waiting on it goes on without a frame's delay.
  CoroutineWithData<int> empty(owner, Nothing());
  EXPECT_TRUE(empty.IsDone());
  EXPECT_FALSE(empty.Result());
  bool through = false;
  owner->StartRoutine([](CoroutineWithData<int>& f, bool& t) -> Routine {
    co_await f.Coroutine();
    t = true;
  }(empty, through));
  // No frame has run since StartRoutine, so the wait must have let the routine through within that
  // call.
  EXPECT_TRUE(through);

  kelmo::test::ExpectLog("needs an owner component");
  CoroutineWithData<int> ownerless(nullptr, Forever());
  EXPECT_TRUE(ownerless.IsDone());
  // Not even the first value, 0, was taken: without an owner the sequence is never started.
  EXPECT_FALSE(ownerless.Result());
}

}  // namespace
}  // namespace core
