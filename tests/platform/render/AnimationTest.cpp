/*
 * Drives animation clips, animators and particle systems with fixed frame lengths and compares
 * events, poses and play states with values worked out by hand. A Receiver offers methods by name,
 * clips carry events naming those methods, and each call is logged with its frame number. Results
 * depend on the exact number and length of the steps after Play, so changing either shifts the
 * expected values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

class Receiver final : public Component {
  ENGINE_COMPONENT(Receiver, Component)
 public:
  std::vector<std::string> log;  // "name@frame"
  // Events carry a method name as text, and this table connects that text to code. A name missing
  // here could not be reached by an event.
  void ReflectMethods(Methods& m) override {
    m("Hit", [this] { Note("Hit"); });
    m("End", [this] { Note("End"); });
  }
  // Reads the event being delivered, so the state name is added only when there is a current event
  // with a state. A plain call would log just the name and frame.
  void Note(const char* what) {
    const AnimationEvent* e = AnimationEvent::current();
    log.push_back(std::string(what) + "@" + std::to_string(Time::frameCount()) +
                  (e && e->animationState ? ":" + e->animationState->name() : ""));
  }
};

AnimationEvent Event(float time, const char* method) {
  AnimationEvent e;
  e.time = time;
  e.functionName = method;
  return e;
}

// One event sits in the middle and one exactly on the end, because the wrap modes differ mainly in
// how they treat the end.
std::shared_ptr<AnimationClip> Clip(WrapMode mode) {
  auto c = std::make_shared<AnimationClip>();
  c->name = "attack";
  c->length = 1.0f;
  c->wrapMode = mode;
  c->AddEvent(Event(0.5f, "Hit"));
  c->AddEvent(Event(1.0f, "End"));
  return c;
}

// 0.25 s frames: the events of a 1 s clip fall on frame boundaries. An event fires in the frame
// that starts at or passes its time; a clip's end event fires in the frame that reaches the end.
struct WrapCase {
  WrapMode mode;
  std::vector<std::string> expected;
  bool playingAfter;
};

class EventsPerWrapMode : public ::testing::TestWithParam<WrapCase> {};

TEST_P(EventsPerWrapMode, FireAtTheirClipTimes) {
  testing::World w;
  GameObject* go = GameObject::Create("model");
  auto* r = go->AddComponent<Receiver>();
  auto* a = go->AddComponent<Animation>();
  // Automatic play is off so that the explicit Play below decides when the clip's time begins.
  a->SetPlayAutomatically(false);
  a->AddClip(Clip(GetParam().mode), "attack");
  ASSERT_TRUE(a->Play("attack"));
  // Ten frames cover 2.5 s, enough for two loops and a half.
  w.Steps(10, 0.25);
  EXPECT_EQ(r->log, GetParam().expected);
  EXPECT_EQ(a->IsPlaying("attack"), GetParam().playingAfter);
}

// Frame n starts at (n - 1) * 0.25 s, so the hit at 0.5 s falls in frame 3. Once reaches 1 s
// during frame 4, while Loop passes it at the start of frame 5 and repeats four frames later.
// PingPong is back at the middle at 1.5 s, frame 7, and would meet the end again at 3 s, after the
// run.
INSTANTIATE_TEST_SUITE_P(
    Animation, EventsPerWrapMode,
    ::testing::Values(
        // Once: the end event fires in the frame that reaches the end, and the state stops.
        WrapCase{WrapMode::Once, {"Hit@3:attack", "End@4:attack"}, false},
        WrapCase{WrapMode::Default, {"Hit@3:attack", "End@4:attack"}, false},
        WrapCase{WrapMode::ClampForever, {"Hit@3:attack", "End@4:attack"}, true},
        WrapCase{
            WrapMode::Loop, {"Hit@3:attack", "End@5:attack", "Hit@7:attack", "End@9:attack"}, true},
        // Back and forth: the end is passed once per round trip, the middle twice.
        WrapCase{WrapMode::PingPong, {"Hit@3:attack", "End@5:attack", "Hit@7:attack"}, true}));

TEST(Animation, UnknownEventMethodIsLoggedAndIgnored) {
  testing::World w;
  GameObject* go = GameObject::Create("model");
  auto* a = go->AddComponent<Animation>();
  auto clip = std::make_shared<AnimationClip>();
  clip->length = 0.5f;
  clip->AddEvent(Event(0.1f, "NoSuchMethod"));
  a->AddClip(clip, "idle");
  a->Play();
  // The event time of 0.1 s is passed once in these 0.3 s and the clip has not ended, hence
  // exactly one error.
  w.Steps(3, 0.1);
  ASSERT_EQ(w.errors.size(), 1u);
  EXPECT_NE(w.errors[0].find("NoSuchMethod"), std::string::npos);
}

TEST(Animation, CrossFadeKeepsTimeAndFadesTheOthersOut) {
  testing::World w;
  GameObject* go = GameObject::Create("model");
  auto* a = go->AddComponent<Animation>();
  a->SetPlayAutomatically(false);
  auto loop = std::make_shared<AnimationClip>();
  loop->length = 2;
  loop->wrapMode = WrapMode::Loop;
  a->AddClip(loop, "stand");
  // One clip under two names gives two states, each with its own time and weight.
  a->AddClip(loop, "move");
  a->Play("stand");
  w.Steps(2, 0.1);
  a->CrossFade("move", 0.1f);
  // Half of the 0.1 s fade has passed, so the new state has weight 0.5 and the old one still
  // plays.
  w.Step(0.05);
  EXPECT_TRUE(a->IsPlaying("stand"));
  EXPECT_NEAR((*a)["move"]->weight(), 0.5f, 1e-4);
  // At 0.11 s the fade is over, which stops the state that was faded out.
  w.Step(0.06);
  EXPECT_FALSE(a->IsPlaying("stand"));
  EXPECT_TRUE(a->IsPlaying("move"));
  float t = (*a)["move"]->time();
  a->CrossFade("move", 0.1f);  // already playing: not rewound
  EXPECT_FLOAT_EQ((*a)["move"]->time(), t);
  // Stop also rewinds, unlike a repeated CrossFade, which leaves the time alone.
  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FLOAT_EQ((*a)["move"]->time(), 0);
}

TEST(Animation, RunTimeClipAnimatesAPropertyCurve) {
  testing::World w;
  GameObject* go = GameObject::Create("fx");
  auto* light = go->AddComponent<Light>();
  GameObject* child = GameObject::Create("mesh", go->transform());
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "light_fade";
  // The empty path means the object that holds the Animation; "mesh" below names its child. The
  // clip's length is not set here but follows from the last key, at 1 s.
  clip->SetCurve("", "Light", "intensity", AnimationCurve::Linear(0, 0, 1, 2));
  clip->SetCurve("mesh", "Transform", "localPosition.y", AnimationCurve::Linear(0, 0, 1, -4));
  EXPECT_FLOAT_EQ(clip->length, 1);
  auto* a = go->AddComponent<Animation>();
  a->AddClip(clip, clip->name);
  a->Play();
  // At 0.5 s both lines are halfway: 0 to 2 gives 1, and 0 to -4 gives -2.
  w.Steps(2, 0.25);
  EXPECT_NEAR(light->intensity, 1.0f, 1e-4);
  EXPECT_NEAR(child->transform()->localPosition().y, -2.0f, 1e-4);
  w.Steps(4, 0.25);
  EXPECT_NEAR(light->intensity, 2.0f, 1e-4);  // the end pose stays
  EXPECT_FALSE(a->isPlaying());
}

TEST(Animator, PlaysAStatePerLayerAtItsSpeed) {
  testing::World w;
  auto* a = GameObject::Create("a")->AddComponent<Animator>();
  a->Play(0, -1, 0);
  // Half a second yields a normalized time of 0.5, so the state counts as one second long here.
  w.Steps(2, 0.25);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
  // With speed 0 a further frame must leave the time where it was.
  a->SetSpeed(0);
  w.Step(0.25);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
  a->StopPlayback();
  a->Play("attack");
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("attack"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

TEST(ParticleSystem, PlayStopPauseWithChildrenAndEndByTime) {
  testing::World w;
  GameObject* root = GameObject::Create("fx");
  auto* p = root->AddComponent<ParticleSystem>();
  auto* child = GameObject::Create("spark", root->transform())->AddComponent<ParticleSystem>();
  EXPECT_TRUE(p->isPlaying());  // plays on awake
  p->Stop();
  EXPECT_TRUE(child->isStopped());
  p->SetLoop(false);
  p->SetDuration(1);
  // The false leaves the children out, so the child stays stopped while the parent starts.
  p->Play(false);
  EXPECT_FALSE(child->isPlaying());
  p->Pause();
  EXPECT_TRUE(p->isPaused());
  // These 2 s equal the system's whole run. Paused time must not count, or the seven frames after
  // resuming would already end it.
  w.Steps(8, 0.25);
  EXPECT_TRUE(p->isPaused());
  // Without an argument Play includes the children, and it resumes the paused parent.
  p->Play();
  EXPECT_TRUE(child->isPlaying());
  // 1.75 s is one frame short of the 2 s total, so the system must still be playing.
  w.Steps(7, 0.25);
  EXPECT_TRUE(p->isPlaying());
  w.Step(0.25);  // 1 s of emission and 1 s of particle life
  EXPECT_FALSE(p->isPlaying());
  EXPECT_TRUE(child->isPlaying());  // loops
}

}  // namespace
}  // namespace engine
