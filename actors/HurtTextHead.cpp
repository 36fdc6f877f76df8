/*
 * Plays a combat number with two tweens, one that moves it along an arc and one that scales it to
 * 1.2. Awake draws the tween ids, so it must have run before Play.
 */
#include "actors/HurtTextHead.h"

#include "core/Utils.h"
#include "core/curves/Curve.h"
#include "platform/base/Random.h"
#include "platform/objects/Fields.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"

namespace varnos {

void HurtTextHead::Awake() {
  UIHeadBase::Awake();
  curveId1 = Curve::GenerInstanceID();
  curveId2 = Curve::GenerInstanceID();
}

void HurtTextHead::Play(const engine::Vector3& from, HurtText::MoveType moveType) {
  engine::Transform* t = transform();
  t->SetPosition(from);
  float side = 0;
  float reach = 0;
  float height = 0;
  float extra = 0;
  if (moveType == HurtText::MoveType::Middle) {
    side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    reach = 0.1f;
    height = 2.5f;
    extra = 1.0f;
  } else {
    // The enum value itself is the sign of the side, so renumbering MoveType would change where
    // texts fly.
    side = static_cast<float>(static_cast<int>(moveType));
    reach = engine::Random::Range(2.0f, 4.0f);
    height = 2.0f;
    extra = 0.6f;
  }
  const float end = side * reach;
  // The peak lies halfway: with side 1 and reach 3, end is 3 and the vertex is (1.5, 2).
  const engine::Vector2 vertex(end / 2, height);
  const engine::Vector2 origin(0, 0);
  engine::Ref<engine::Transform> moved(t);
  // The arc is measured from the start point, so the text does not follow a moving target. The
  // lambda checks its reference because the transform may be gone by then.
  Curve::StartCurve(
      gameObject(), curveId1, Ease::Type::Spring, 0.0f, end, duration + extra,
      [moved, from, vertex, origin](float x) {
        if (engine::Transform* tr = moved.get())
          tr->SetPosition(from + engine::Vector3(x, Utils::GetQuadraticY(vertex, origin, x), 0));
      });
  Curve::StartCurve(gameObject(), curveId2, Ease::Type::Linear, engine::Vector3(1, 1, 1),
                    engine::Vector3(1.2f, 1.2f, 1.2f), duration, [moved](engine::Vector3 s) {
                      if (engine::Transform* tr = moved.get()) tr->SetLocalScale(s);
                    });
  UIHeadBase::Play();
}

void HurtTextHead::Reflect(engine::Fields& f) {
  UIHeadBase::Reflect(f);
  f("text", text);
  f("trans", trans);
}

}  // namespace varnos
