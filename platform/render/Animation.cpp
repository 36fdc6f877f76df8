/*
 * Plays clips as a list of states, each with its own time, speed and weight. While enabled, the
 * component is registered with the render system as a stepper. For each enabled state, StepFrame
 * first moves a running fade, then Advance works out the new time, has Fire hand out the events
 * crossed and has Apply write the curve values. Events therefore run before the pose of the same
 * step is written. Handlers run in the middle of a step and may stop a state or destroy the
 * component, so Fire and StepFrame check for this before going on.
 */
#include "platform/render/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {

// Writes a float field of a component by its reflected name.
class FloatSetter final : public Fields {
 public:
  // Keeps only a view of the name, so the binding's string must outlive the setter.
  FloatSetter(std::string_view name, float value) : name_(name), value_(value) {}
  void Visit(std::string_view name, const FieldRef& field) override {
    if (name != name_) return;
    if (field.kind == FieldKind::Float) {
      *static_cast<float*>(field.ptr) = value_;
      found = true;
    }
  }
  bool found = false;

 private:
  std::string_view name_;
  float value_;
};

void SetAxis(Vector3& v, char axis, float value) {
  if (axis == 'x') v.x = value;
  if (axis == 'y') v.y = value;
  if (axis == 'z') v.z = value;
}

// Looks the target up anew on every call, so nothing is cached between frames; a value whose
// object or component is not found is dropped silently.
void ApplyBinding(GameObject* root, const AnimationClip::Binding& b, float value) {
  Transform* t = b.path.empty() ? root->transform() : root->transform()->Find(b.path);
  if (!t) return;
  if (b.type == "Transform") {
    std::string_view p = b.property;
    // Expects a name, a dot and one axis letter: "localScale.x" splits into "localScale" and 'x'.
    // Anything else is ignored.
    if (p.size() < 3 || p[p.size() - 2] != '.') return;
    char axis = p.back();
    std::string_view what = p.substr(0, p.size() - 2);
    if (what == "localPosition") {
      Vector3 v = t->localPosition();
      SetAxis(v, axis, value);
      t->SetLocalPosition(v);
    } else if (what == "localScale") {
      Vector3 v = t->localScale();
      SetAxis(v, axis, value);
      t->SetLocalScale(v);
    } else if (what == "localEulerAngles") {
      // Reads all three angles and writes them back, so a curve on one axis leaves the other two
      // as they are.
      Vector3 v = t->localEulerAngles();
      SetAxis(v, axis, value);
      t->SetLocalEulerAngles(v);
    }
    return;
  }
  Component* c = t->gameObject()->GetComponent(b.type);
  if (!c) return;
  FloatSetter setter(b.property, value);
  c->Reflect(setter);
}

}  // namespace

// Returns a reference to the pointer itself, so that Deliver can set and restore it.
const AnimationEvent*& AnimationEvent::Slot() {
  // Only set while an event is being delivered on the main thread.
  static thread_local const AnimationEvent* current = nullptr;
  return current;
}

const AnimationEvent* AnimationEvent::current() { return Slot(); }

// Each state gets its own copy of the clip, so later changes to clips_ do not reach it. Of two
// clips with the same name the later one wins.
void Animation::Awake() {
  for (const AnimationClip& clip : clips_)
    AddClip(std::make_shared<AnimationClip>(clip), clip.name);
}

void Animation::OnEnable() {
  RenderSystem::Get().AddStepper(this);
  // Disabling does not stop the states, so one that was playing goes on from its old time here
  // instead of being restarted.
  if (playAutomatically_ && !isPlaying()) Play();
}

void Animation::OnDisable() {
  if (RenderSystem* s = RenderSystem::Find()) s->RemoveStepper(this);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name) {
  if (!clip) return;
  for (auto& s : states_) {
    if (s->name() == name) {
      // The old state is destroyed, so pointers to it taken from operator[] end here; the new one
      // starts disabled at time 0.
      s = std::make_unique<AnimationState>(std::string(name), std::move(clip));
      return;
    }
  }
  states_.push_back(std::make_unique<AnimationState>(std::string(name), std::move(clip)));
  if (defaultClip_.empty()) defaultClip_ = std::string(name);
}

void Animation::RemoveClip(std::string_view name) {
  // The default name is kept even if its clip goes; Play() then returns false until a clip of that
  // name is added.
  std::erase_if(states_, [name](const auto& s) { return s->name() == name; });
}

AnimationState* Animation::operator[](std::string_view name) {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

bool Animation::Play() { return Play(defaultClip_); }

bool Animation::Play(std::string_view name) {
  AnimationState* target = (*this)[name];
  if (!target) return false;
  for (auto& s : states_) {
    if (s.get() == target) continue;
    s->enabled_ = false;
    s->time_ = 0;
    s->weight_ = 0;
  }
  if (!target->enabled_) target->time_ = 0;
  target->enabled_ = true;
  target->weight_ = 1;
  // Cancels a fade still running on the target, which would otherwise go on changing the weight
  // just set.
  target->fadeRate_ = 0;
  // Fills in the component's mode only where the state has none, so the order is state, component,
  // clip. The mode then stays on the state.
  if (wrapMode_ != WrapMode::Default && target->wrapMode_ == WrapMode::Default)
    target->wrapMode_ = wrapMode_;
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  AnimationState* target = (*this)[name];
  if (!target) return;
  if (fadeLength <= 0) {
    Play(name);
    return;
  }
  for (auto& s : states_) {
    if (s.get() == target || !s->enabled_) continue;
    s->fadeTarget_ = 0;
    // The rate is chosen so that the weight reaches 0 after fadeLength: a weight of 0.8 over 0.4
    // seconds falls by 2 per second.
    s->fadeRate_ = s->weight_ / fadeLength;
  }
  // A target already playing keeps its time and fades up from its present weight; only a stopped
  // one starts from 0.
  if (!target->enabled_) {
    target->time_ = 0;
    target->weight_ = 0;
  }
  target->enabled_ = true;
  target->fadeTarget_ = 1;
  target->fadeRate_ = (1 - target->weight_) / fadeLength;
}

void Animation::Stop() {
  for (auto& s : states_) {
    s->enabled_ = false;
    s->time_ = 0;
    s->weight_ = 0;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = (*this)[name]) {
    s->enabled_ = false;
    s->time_ = 0;
    s->weight_ = 0;
  }
}

void Animation::Rewind() {
  for (auto& s : states_) s->time_ = 0;
}

bool Animation::isPlaying() const {
  for (const auto& s : states_)
    if (s->enabled_) return true;
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name() == name) return s->enabled_;
  return false;
}

void Animation::StepFrame(float dt) {
  // Indices: an event handler may add or remove clips.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimationState* s = states_[i].get();
    if (!s->enabled_) continue;
    if (s->fadeRate_ > 0) {
      float step = s->fadeRate_ * dt;
      // Clamping to the target in either direction makes the weight land on it exactly, which the
      // equality test below needs to end the fade.
      if (s->weight_ < s->fadeTarget_)
        s->weight_ = std::min(s->fadeTarget_, s->weight_ + step);
      else
        s->weight_ = std::max(s->fadeTarget_, s->weight_ - step);
      if (s->weight_ == s->fadeTarget_) s->fadeRate_ = 0;
      if (s->weight_ <= 0 && s->fadeTarget_ <= 0) {
        s->enabled_ = false;
        s->time_ = 0;
        continue;
      }
    }
    Advance(*s, dt);
    if (destroyed()) return;
  }
}

void Animation::Advance(AnimationState& s, float dt) {
  float from = s.time_;
  float to = from + dt * s.speed_;
  float len = s.clip_->length;
  WrapMode mode = s.wrapMode();
  // A clip without length cannot repeat, so it is handled here even in Loop or PingPong mode.
  if (mode == WrapMode::Once || mode == WrapMode::ClampForever || len <= 0) {
    // With length 1, time 0.9 and a step of 0.2, the new time 1.1 is past the end: events from 0.9
    // up to and including 1 fire. ClampForever keeps 1.1 as its time, so the next step starts past
    // the end.
    bool ended = to >= len;
    // A clamped state past its end holds still and fires nothing more.
    if (from < len || (from == 0 && len <= 0)) Fire(s, from, ended ? len : to, ended);
    s.time_ = to;
    if (ended && mode != WrapMode::ClampForever) {
      // The last pose is applied at exactly the clip's length before the state is rewound;
      // rewinding first would show the first pose.
      s.time_ = len;
      Apply(s);
      s.enabled_ = false;
      s.time_ = 0;
      s.weight_ = 0;
      return;
    }
  } else {
    Fire(s, from, to, false);
    s.time_ = to;
  }
  Apply(s);
}

void Animation::Fire(AnimationState& s, float from, float to, bool closeEnd) {
  const AnimationClip& clip = *s.clip_;
  // A negative speed gives to < from, so playing backwards fires no events.
  if (clip.events.empty() || to < from) return;
  float len = clip.length;
  WrapMode mode = s.wrapMode();
  bool repeats = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && len > 0;
  if (!repeats) {
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
      const AnimationEvent& e = clip.events[i];
      // The end is left out unless closeEnd is set, so an event lying exactly between two steps
      // fires in the second one only.
      if (e.time >= from && (e.time < to || (closeEnd && e.time <= to))) Deliver(s, e);
      if (destroyed() || !s.enabled_) return;
    }
    return;
  }
  // An event at a pass's time t fires when from <= t < to; ping-pong passes run back and forth.
  float period = mode == WrapMode::PingPong ? 2 * len : len;
  // From the pass before: its end may lie exactly at from.
  auto first = std::max(0LL, static_cast<long long>(std::floor(from / period)) - 1);
  // For a Loop of length 2 with an event at 2, a step from 2 to 2.1 starts at pass 0, whose event
  // time 0 + 2 is in range. Starting at pass 1 would miss it.
  auto last = static_cast<long long>(std::floor(to / period));
  // The cap bounds the work of one step when a clip is very short or the step very long.
  for (long long k = first; k <= last && k - first < 10000; ++k) {
    float base = static_cast<float>(k) * period;
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
      const AnimationEvent& e = clip.events[i];
      // The second time is the way back: with length 2, an event at 0.5 in the pass starting at 4
      // is met at 4.5 and at 7.5.
      float at[2] = {base + e.time, base + 2 * len - e.time};
      // An event at the turning point is met once per pass, not twice.
      int n = mode == WrapMode::PingPong && e.time < len ? 2 : 1;
      for (int j = 0; j < n; ++j) {
        if (at[j] >= from && at[j] < to) Deliver(s, e);
        if (destroyed() || !s.enabled_) return;
      }
    }
  }
}

void Animation::Deliver(AnimationState& s, const AnimationEvent& e) {
  // A copy carries the state pointer, so the clip's own event stays unchanged.
  AnimationEvent delivered = e;
  delivered.animationState = &s;
  const AnimationEvent*& slot = AnimationEvent::Slot();
  // Remembered because a handler may cause another delivery; afterwards current() gives the outer
  // event again.
  const AnimationEvent* outer = slot;
  slot = &delivered;
  bool any = false;
  // A copy: a handler may add components.
  std::vector<Component*> receivers = gameObject()->components();
  for (Component* c : receivers) {
    if (c->destroyed()) continue;
    // The call stands before "|| any" on purpose: the other way round, the first receiver that
    // answers would keep the rest from being called.
    any = c->InvokeMethod(e.functionName) || any;
  }
  slot = outer;
  if (!any)
    Log::Error("Animation event '" + e.functionName + "' of clip '" + s.name() + "' on '" + name() +
               "' has no receiver");
}

// Writes the curve values unscaled by weight, so where two enabled states drive the same property,
// the later one in states_ wins.
void Animation::Apply(const AnimationState& s) {
  const AnimationClip& clip = *s.clip_;
  if (clip.curves.empty()) return;
  float len = clip.length;
  float t = s.time_;
  switch (s.wrapMode()) {
    case WrapMode::Loop:
      t = len > 0 ? std::fmod(t, len) : 0;
      break;
    case WrapMode::PingPong:
      if (len > 0) {
        // With length 2, time 7 becomes 3 after fmod and then 4 - 3 = 1, on the way back.
        t = std::fmod(t, 2 * len);
        if (t > len) t = 2 * len - t;
      }
      break;
    default:
      t = std::min(t, len);
  }
  for (const auto& b : clip.curves) ApplyBinding(gameObject(), b, b.curve.Evaluate(t));
}

void Animation::Reflect(Fields& f) {
  Component::Reflect(f);
  f("clip", defaultClip_)("playAutomatically", playAutomatically_)("wrapMode", wrapMode_);
  // Clips read here become states only when Awake runs.
  f("clips", clips_);
}

}  // namespace engine
