/*
 * Interpolates a polygon's corner ratios between two lists with one entry per corner. Begin fills
 * both lists from the polygon's present state and the requested pairs, and OnUpdate then writes
 * the blended values back through SetSideRatio.
 */
#include "ui/widgets/TweenPolygon.h"

#include "platform/base/Mathf.h"
#include "ui/widgets/UIPolygon.h"

namespace varnos {

UIPolygon* TweenPolygon::polygon() {
  // The lookup repeats on later calls while no polygon has been found.
  if (!polygon_) polygon_ = engine::Ref<UIPolygon>(gameObject()->GetComponent<UIPolygon>());
  return polygon_.get();
}

void TweenPolygon::SetSideRatio(int side, float ratio) {
  if (UIPolygon* p = polygon()) p->SetSidesRatio(side, ratio);
}

float TweenPolygon::GetSideRatio(int side) {
  UIPolygon* p = polygon();
  return p ? p->GetSideRatio(side) : 0.0f;
}

int TweenPolygon::GetSide() {
  UIPolygon* p = polygon();
  return p ? p->sides() : 0;
}

void TweenPolygon::OnUpdate(float factor, bool) {
  // Lists of different length have no corner-to-corner match, so nothing is written.
  if (from.size() != to.size()) return;
  float t = engine::Mathf::Clamp01(factor);
  for (std::size_t i = 0; i < from.size(); ++i)
    SetSideRatio(static_cast<int>(i), engine::Mathf::Lerp(from[i], to[i], t));
}

TweenPolygon* TweenPolygon::Begin(engine::GameObject* go, float duration,
                                  const std::vector<std::pair<int, float>>& pairs) {
  auto* t = engine::Tweener::Begin<TweenPolygon>(go, duration);
  if (!t) return nullptr;
  t->from.clear();
  if (UIPolygon* p = t->polygon()) {
    for (int i = 0; i < p->sides(); ++i) t->from.push_back(p->GetSideRatio(i));
  }
  // Copying the start values keeps unlisted corners still: from {1, 1, 1} with the pair (1, 0.5)
  // gives to {1, 0.5, 1}.
  t->to = t->from;
  // The sign test comes first because a negative side cast to size_t would become a huge index.
  for (const auto& [side, ratio] : pairs)
    if (side >= 0 && static_cast<std::size_t>(side) < t->to.size())
      t->to[static_cast<std::size_t>(side)] = ratio;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

void TweenPolygon::Reflect(engine::Fields& f) {
  WidgetTweener::Reflect(f);
  f("from", from)("to", to);
}

}  // namespace varnos
