/*
 * Moves child transforms into a grid by writing their local positions. GetChildList picks and
 * orders the children, and Reposition gives them cells in that order, then shifts the whole block
 * to suit the pivot. Start runs it once; later runs come from direct calls or from Update seeing
 * repositionNow.
 */
#include "platform/ui/WidgetGrid.h"

#include <algorithm>

#include "platform/objects/GameObject.h"

namespace engine {

std::vector<Transform*> WidgetGrid::GetChildList() const {
  std::vector<Transform*> list;
  for (Transform* t : transform()->children())
    if (!hideInactive || t->gameObject()->activeSelf()) list.push_back(t);
  switch (sorting) {
    case GridSorting::Alphabetic:
      // Stable, so children with equal names keep their child order and don't swap places between
      // layouts.
      std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
        return a->gameObject()->name() < b->gameObject()->name();
      });
      break;
    case GridSorting::Horizontal:
      std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
        return a->localPosition().x < b->localPosition().x;
      });
      break;
    case GridSorting::Vertical:
      std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
        return a->localPosition().y > b->localPosition().y;
      });
      break;
    case GridSorting::Custom:
      if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
      break;
    case GridSorting::None:
      break;
  }
  return list;
}

void WidgetGrid::Reposition() {
  // Cleared first, so a request raised inside onReposition survives until the next Update.
  repositionNow = false;
  std::vector<Transform*> list = GetChildList();
  int x = 0, y = 0, maxX = 0, maxY = 0;
  for (Transform* t : list) {
    Vector3 p = t->localPosition();
    bool hor = arrangement == GridArrangement::Horizontal;
    p.x = static_cast<float>(hor ? x : y) * cellWidth;
    p.y = -static_cast<float>(hor ? y : x) * cellHeight;
    t->SetLocalPosition(p);
    maxX = std::max(maxX, hor ? x : y);
    maxY = std::max(maxY, hor ? y : x);
    // x counts cells along a line and y counts lines: with maxPerLine 3, the fourth child gets x
    // 0, y 1.
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
  // Place the block around the pivot.
  int pi = static_cast<int>(pivot);
  // The pivot's value is read as row * 3 + column. Spans run between cell origins, so 3 by 3 cells
  // of 200 span 400; value 4 gives px = py = 0.5 and a shift of (-200, 200).
  float px = static_cast<float>(pi % 3) * 0.5f, py = 1.0f - static_cast<float>(pi / 3) * 0.5f;
  float w = static_cast<float>(maxX) * cellWidth, h = static_cast<float>(maxY) * cellHeight;
  Vector3 shift(-w * px, h * (1 - py), 0);
  if (shift.x != 0 || shift.y != 0)
    for (Transform* t : list) t->SetLocalPosition(t->localPosition() + shift);
  if (onReposition) onReposition();
}

void WidgetGrid::Start() { Reposition(); }

void WidgetGrid::Update() {
  if (repositionNow) Reposition();
}

void WidgetGrid::ReflectMethods(Methods& m) {
  Component::ReflectMethods(m);
  m("Reposition", [this] { Reposition(); });
}

void WidgetGrid::Reflect(Fields& f) {
  Component::Reflect(f);
  f("arrangement", arrangement)("sorting", sorting)("pivot", pivot)("maxPerLine", maxPerLine);
  f("cellWidth", cellWidth)("cellHeight", cellHeight)("hideInactive", hideInactive);
  f("repositionNow", repositionNow);
}

}  // namespace engine
