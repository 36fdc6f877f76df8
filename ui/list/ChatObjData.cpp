/*
 * Reads the cell's position at call time, so moving a cell leaves the stored box valid.
 */
#include "ui/list/ChatObjData.h"

#include "platform/objects/Transform.h"

namespace varnos {

engine::Bounds ChatObjData::getBounds() const {
  engine::Bounds b = bounds.value_or(engine::Bounds());
  if (ChatScrollObj* cell = go.get()) b.center = b.center + cell->transform()->localPosition();
  return b;
}

}  // namespace varnos
