/*
 * Checks the life of game objects and components, mostly by the order in which their callbacks
 * run. Recorder notes its callbacks in the list behind gEvents, world advances the runtime frame
 * by frame, and Take() hands over what was noted since the last call, so a test can compare one
 * stretch at a time. The other components each bring about one situation, such as an object
 * destroyed in mid-update or a callback that throws. Many tests call Take() after their set-up to
 * drop the events of creation.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "platform/objects/Object.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

using testing::World;

// Points at the running fixture's list, since components are created by the runtime and have no
// way to reach the fixture. It is null between tests, and Note then does nothing.
std::vector<std::string>* gEvents = nullptr;
void Note(const std::string& e) {
  if (gEvents) gEvents->push_back(e);
}

class Recorder : public Component {
  ENGINE_COMPONENT(Recorder, Component)
 public:
  // An active object's component notes its first Awake and OnEnable under this default, because
  // both run inside AddComponent, before a caller can set the tag.
  std::string tag = "r";
  int updates = 0;
  Ref<GameObject> buddy;
  Ref<Recorder> peer;
  std::vector<int> numbers;

  void Reflect(Fields& f) override {
    // The override replaces the base method, so the base has to be called for its own fields to
    // take part.
    Component::Reflect(f);
    f("tag", tag)("buddy", buddy)("peer", peer)("numbers", numbers);
  }

 protected:
  void Awake() override { Note(tag + ".Awake"); }
  void OnEnable() override { Note(tag + ".OnEnable"); }
  void Start() override { Note(tag + ".Start"); }
  void Update() override {
    ++updates;
    Note(tag + ".Update");
  }
  void LateUpdate() override { Note(tag + ".LateUpdate"); }
  void OnDisable() override { Note(tag + ".OnDisable"); }
  void OnDestroy() override { Note(tag + ".OnDestroy"); }
};

// Overrides no callback, which makes it the case that needs no place in the update schedule and a
// bystander in the lookup and destroy tests.
class Quiet : public Component {
  ENGINE_COMPONENT(Quiet, Component)
};

class Killer : public Component {
  ENGINE_COMPONENT(Killer, Component)
 public:
  Ref<GameObject> victim;
  void Update() override {
    // A Ref turns false once its object is gone, so it is tested before get().
    if (victim) Object::DestroyImmediate(victim.get());
    // Update is still running on the component that this destroys, so its memory has to last at
    // least until the callback returns.
    Object::DestroyImmediate(gameObject());  // itself, mid-callback
  }
};

class Thrower : public Component {
  ENGINE_COMPONENT(Thrower, Component)
 public:
  void Update() override { throw std::runtime_error("update failed"); }
};

// Counts its updates to show that a throw in Awake does not keep the component from being updated
// later.
class BadAwake : public Component {
  ENGINE_COMPONENT(BadAwake, Component)
 public:
  int updates = 0;
  void Awake() override { throw std::runtime_error("no"); }
  void Update() override { ++updates; }
};

// Keeps its own list instead of using Note, so a test can tell which of two instances was reached.
class App : public Component {
  ENGINE_COMPONENT(App, Component)
 public:
  std::vector<std::string> got;
  void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
  void OnApplicationQuit() override { got.push_back("quit"); }
};

// The pure virtual Kind makes this class impossible to construct, yet it is registered by name so
// that derived classes can be matched against it.
class AbstractBase : public Component {
  ENGINE_COMPONENT(AbstractBase, Component)
 public:
  virtual int Kind() const = 0;
};

class Concrete : public AbstractBase {
  ENGINE_COMPONENT(Concrete, AbstractBase)
 public:
  int Kind() const override { return 7; }
};

class ObjectModelTest : public ::testing::Test {
 protected:
  ObjectModelTest() { gEvents = &events; }
  // Members are destroyed in reverse order, events before world. Clearing the pointer first keeps
  // a callback that runs while world goes down from writing to a dead vector.
  ~ObjectModelTest() override { gEvents = nullptr; }

  Recorder* Make(const std::string& name, const std::string& tag, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<Recorder>();
    // Set only after AddComponent returns, so creation is noted as "r.Awake" and "r.OnEnable"
    // whatever the tag, and the new tag shows from the next callback on.
    r->tag = tag;
    return r;
  }
  // Empties the list but leaves the vector itself in place, so gEvents stays valid.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  World world;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(ObjectModelTest, LifecycleRunsInOrderAcrossFrames) {
  GameObject* go = GameObject::Create("a");
  Ref<Recorder> ref(go->AddComponent<Recorder>());  // Awake sees the default tag
  EXPECT_EQ(Take(), (Events{"r.Awake", "r.OnEnable"}));
  world.Step();
  EXPECT_EQ(Take(), (Events{"r.Start", "r.Update", "r.LateUpdate"}));
  world.Step();
  EXPECT_EQ(Take(), (Events{"r.Update", "r.LateUpdate"}));
  Object::Destroy(go);
  EXPECT_TRUE(Take().empty()) << "destroy waits for the end of the frame";
  // The doomed object still gets a full frame of Update and LateUpdate; OnDisable and OnDestroy
  // follow at its end, and only then does the Ref turn false.
  world.Step();
  EXPECT_EQ(Take(), (Events{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(ObjectModelTest, ComponentsWithoutPerFrameCallbacksAreNotScheduled) {
  GameObject::Create("q")->AddComponent<Quiet>();
  Make("r", "r");
  world.Step();
  // Two components were added, but only the Recorder counts.
  EXPECT_EQ(world.runtime.updateCount(), 1u);
}

TEST_F(ObjectModelTest, InactiveObjectWakesButWaitsForActivationToEnableAndStart) {
  GameObject* go = GameObject::Create("a");
  // Switched off before the component is added: Awake runs regardless, while OnEnable and Start
  // wait for activation.
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Events{"r.Awake"}));
  world.Step();
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (Events{"r.OnEnable"}));
  world.Step();
  EXPECT_EQ(Take(), (Events{"r.Start", "r.Update", "r.LateUpdate"}));
  // Disabling the component acts at once, without waiting for a frame, just as SetActive does.
  r->SetEnabled(false);
  EXPECT_EQ(Take(), (Events{"r.OnDisable"}));
  world.Step();
  EXPECT_TRUE(Take().empty());
  r->SetEnabled(true);
  world.Step();
  EXPECT_EQ(Take(), (Events{"r.OnEnable", "r.Update", "r.LateUpdate"})) << "Start runs only once";
}

TEST_F(ObjectModelTest, ActiveInHierarchyFollowsEveryAncestor) {
  Recorder* top = Make("top", "top");
  Recorder* mid = Make("mid", "mid", top->transform());
  Recorder* leaf = Make("leaf", "leaf", mid->transform());
  Take();

  mid->gameObject()->SetActive(false);
  EXPECT_EQ(Take(), (Events{"mid.OnDisable", "leaf.OnDisable"}));
  EXPECT_TRUE(leaf->gameObject()->activeSelf());
  EXPECT_FALSE(leaf->gameObject()->activeInHierarchy());

  // Leaf is now off by its own flag, and mid ends up on by its flag but under an inactive top.
  // Neither notes anything, because both were disabled already; when top comes back, mid is
  // enabled with it and leaf stays off.
  leaf->gameObject()->SetActive(false);
  top->gameObject()->SetActive(false);
  mid->gameObject()->SetActive(true);
  EXPECT_EQ(Take(), (Events{"top.OnDisable"})) << "mid stays inactive under an inactive parent";
  top->gameObject()->SetActive(true);
  EXPECT_EQ(Take(), (Events{"top.OnEnable", "mid.OnEnable"}));
  EXPECT_FALSE(leaf->isActiveAndEnabled());

  // Moving under an inactive parent disables, moving out enables again.
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  // The object's own flag is still on; only the new parent makes it inactive, so a move alone is
  // enough to trigger the callbacks.
  mid->transform()->SetParent(off->transform());
  EXPECT_EQ(Take(), (Events{"mid.OnDisable"}));
  mid->transform()->SetParent(nullptr);
  EXPECT_EQ(Take(), (Events{"mid.OnEnable"}));
}

TEST_F(ObjectModelTest, DeferredDestroyKeepsHandlesUntilFrameEndAndTakesChildren) {
  Recorder* parent = Make("p", "p");
  Recorder* child = Make("c", "c", parent->transform());
  Ref<GameObject> pref(parent->gameObject());
  Ref<Recorder> cref(child);
  world.Step();
  Take();

  Object::Destroy(parent->gameObject());
  Object::Destroy(parent->gameObject());  // twice is once
  EXPECT_TRUE(pref);
  EXPECT_TRUE(cref);
  world.Step();
  EXPECT_FALSE(pref);
  EXPECT_FALSE(cref);
  // The end of the frame goes through the tree in two passes, parent first in each: both OnDisable
  // calls come before the first OnDestroy.
  EXPECT_EQ(Take(), (Events{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                            "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_EQ(world.runtime.objectCount(), 0u);
}

TEST_F(ObjectModelTest, DestroyImmediateInsideAFrameKeepsMemoryUntilItEnds) {
  Recorder* victim = Make("v", "v");
  GameObject* k = GameObject::Create("k");
  // The victim was created first, so it has had its own Update when Killer destroys it and then
  // its own object in the same pass.
  k->AddComponent<Killer>()->victim = Ref<GameObject>(victim->gameObject());
  world.Step();
  EXPECT_EQ(world.runtime.objectCount(), 0u);
  // A second frame would run into any entry for the destroyed components that was left in the
  // schedule.
  world.Step();
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(ObjectModelTest, DestroyingAComponentRemovesOnlyIt) {
  Recorder* r = Make("a", "r");
  GameObject* go = r->gameObject();
  go->AddComponent<Quiet>();
  Object::Destroy(r);
  world.Step();
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_NE(go->GetComponent<Quiet>(), nullptr);
  // A transform can't be removed from its object: the request is logged as an error and the
  // transform is still there after the next frame.
  Object::Destroy(go->transform());
  EXPECT_FALSE(world.errors.empty());
  world.Step();
  EXPECT_NE(go->transform(), nullptr);
}

TEST_F(ObjectModelTest, ComponentsByNameAndLookups) {
  GameObject* root = GameObject::Create("root");
  Component* c = root->AddComponent("Recorder");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->TypeName(), "Recorder");
  EXPECT_EQ(root->GetComponent("Recorder"), c);
  EXPECT_EQ(root->GetComponent<Recorder>(), c);
  EXPECT_EQ(root->AddComponent("NoSuchComponent"), nullptr);
  // Refused because a GameObject comes with its transform already.
  EXPECT_EQ(root->AddComponent("Transform"), nullptr);
  EXPECT_TRUE(ComponentRegistry::IsA("Recorder", "Component"));
  EXPECT_EQ(root->AddComponent("AbstractBase"), nullptr) << "an abstract class is known, not made";
  EXPECT_TRUE(ComponentRegistry::IsA("Concrete", "AbstractBase"));
  // Adding by name returns a Component pointer, so the cast is needed to reach Kind.
  EXPECT_EQ(dynamic_cast<AbstractBase*>(root->AddComponent("Concrete"))->Kind(), 7);

  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* b = GameObject::Create("b", a->transform());
  auto* rb = b->AddComponent<Recorder>();
  b->AddComponent<Recorder>();
  // With a off, b is inactive too although its own flag is on. Looking up from b then skips b's
  // own two Recorders and finds the one on root; with true the search starts at b and gives its
  // first one.
  a->SetActive(false);
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), c) << "inactive objects are passed over";
  EXPECT_EQ(b->GetComponentInParent<Recorder>(true), rb);
  EXPECT_EQ(rb->GetComponentInParent<Quiet>(true), nullptr);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
  // One on root itself plus two on b; without true only the one on root counts.
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
  EXPECT_EQ(root->GetComponentInChildren<Quiet>(true), nullptr);
  EXPECT_EQ(b->GetComponents<Recorder>().size(), 2u);
  auto* q = b->GetOrAddComponent<Quiet>();
  EXPECT_EQ(b->GetOrAddComponent<Quiet>(), q);
}

TEST_F(ObjectModelTest, CloneCopiesFieldsRemapsInnerReferencesAndWakesBeforeReturning) {
  GameObject* outside = GameObject::Create("outside");
  Recorder* top = Make("top", "top");
  Recorder* leaf = Make("leaf", "leaf", top->transform());
  leaf->gameObject()->SetActive(false);
  top->buddy = Ref<GameObject>(leaf->gameObject());
  top->peer = Ref<Recorder>(leaf);
  leaf->buddy = Ref<GameObject>(outside);
  top->numbers = {1, 2, 3};
  top->transform()->SetLocalPosition({1, 2, 3});
  Take();

  GameObject* copy = GameObject::Instantiate(top->gameObject());
  ASSERT_NE(copy, nullptr);
  // The tags are right already in Awake, unlike after AddComponent, so the fields are copied
  // before any callback runs. Both Awakes come before the first OnEnable, and leaf gets none
  // because its copy is inactive like the source.
  EXPECT_EQ(Take(), (Events{"top.Awake", "leaf.Awake", "top.OnEnable"}));
  EXPECT_EQ(copy->name(), "top(Clone)");
  auto* ctop = copy->GetComponent<Recorder>();
  // Only the top of the copy has "(Clone)" added to its name, so the child is still found as
  // "leaf".
  Transform* cleafT = copy->transform()->Find("leaf");
  ASSERT_NE(cleafT, nullptr);
  auto* cleaf = cleafT->gameObject()->GetComponent<Recorder>();
  EXPECT_FALSE(cleafT->gameObject()->activeSelf());
  EXPECT_EQ(ctop->buddy.get(), cleafT->gameObject()) << "inner reference points into the copy";
  EXPECT_EQ(ctop->peer.get(), cleaf);
  EXPECT_EQ(cleaf->buddy.get(), outside) << "outer reference is kept";
  EXPECT_EQ(ctop->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));

  // Given a component, Instantiate returns the matching component of the copy instead of a
  // GameObject.
  auto* viaComponent = GameObject::Instantiate(leaf);
  EXPECT_EQ(viaComponent->tag, "leaf");
  EXPECT_NE(viaComponent, leaf);
}

TEST_F(ObjectModelTest, FailureInOneUpdateIsIsolated) {
  GameObject::Create("t")->AddComponent<Thrower>();
  Recorder* r = Make("r", "r");
  world.Steps(3);
  EXPECT_EQ(r->updates, 3);
  // One error for each of the three frames: a component that throws is called again in the next
  // frame and does not stop the others.
  ASSERT_EQ(world.errors.size(), 3u);
  EXPECT_NE(world.errors[0].find("Thrower.Update on 't'"), std::string::npos);
  EXPECT_NE(world.errors[0].find("update failed"), std::string::npos);
}

TEST_F(ObjectModelTest, FailingAwakeStillLeavesAUsableComponent) {
  auto* c = GameObject::Create("b")->AddComponent<BadAwake>();
  world.Steps(2);
  EXPECT_EQ(c->updates, 2);
  EXPECT_EQ(world.errors.size(), 1u);
}

TEST_F(ObjectModelTest, RootObjectUpdatesFirst) {
  // Created before the root, so it would update first if SetRootObject had no effect. The first
  // frame is dropped because it also holds the Start calls.
  Make("first", "a");
  Recorder* root = Make("root", "root");
  world.runtime.SetRootObject(root->gameObject());
  world.Step();
  Take();
  world.Step();
  EXPECT_EQ(Take(), (Events{"root.Update", "a.Update", "root.LateUpdate", "a.LateUpdate"}));
}

TEST_F(ObjectModelTest, SceneSwitchKeepsOnlySurvivors) {
  Recorder* keep = Make("keep", "keep");
  keep->gameObject()->DontDestroyOnLoad();
  Recorder* child = Make("child", "child", keep->transform());
  Ref<Recorder> gone(Make("gone", "gone"));
  bool loaded = false;
  // The switch is only requested here and happens during the next Step. The callback runs once the
  // old objects are gone, as the check on the Ref inside it shows.
  world.runtime.RequestSceneSwitch([&] {
    loaded = true;
    EXPECT_FALSE(gone);
    GameObject::Create("new");
  });
  EXPECT_FALSE(loaded);
  world.Step();
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(keep->alive());
  EXPECT_TRUE(child->alive());
  // The roots are keep and the new object. Child is alive as well, but it survives through its
  // parent and is no root.
  ASSERT_EQ(world.runtime.roots().size(), 2u);
  EXPECT_EQ(world.runtime.roots().back()->name(), "new");
}

TEST_F(ObjectModelTest, PauseAndQuitReachActiveComponents) {
  auto* a = GameObject::Create("a")->AddComponent<App>();
  auto* b = GameObject::Create("b")->AddComponent<App>();
  b->gameObject()->SetActive(false);
  world.runtime.SetApplicationPause(true);
  world.runtime.SetApplicationPause(false);
  world.runtime.Quit();
  EXPECT_EQ(a->got, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_TRUE(b->got.empty());
}

TEST_F(ObjectModelTest, InboxRunsPostedWorkOnTheNextFrame) {
  int ran = 0;
  // Joining makes sure the work is posted before the check, and ran still being 0 shows that Post
  // only queues it.
  std::thread t([&] { world.runtime.Post([&] { ++ran; }); });
  t.join();
  EXPECT_EQ(ran, 0);
  world.Step();
  EXPECT_EQ(ran, 1);
}

TEST_F(ObjectModelTest, ShutdownDestroysEverything) {
  Make("a", "a");
  // The front root is the object made in the line above, so b becomes its child and the shutdown
  // order below runs parent first.
  Make("b", "b", world.runtime.roots().front()->transform());
  Take();
  world.runtime.Shutdown();
  EXPECT_EQ(Take(), (Events{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
  EXPECT_EQ(world.runtime.objectCount(), 0u);
}

}  // namespace
}  // namespace engine
