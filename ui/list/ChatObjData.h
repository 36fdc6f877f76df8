#pragma once

#include <optional>
#include <string>

#include "platform/base/Bounds.h"
#include "platform/base/Ref.h"
#include "ui/list/ChatScrollObj.h"

namespace varnos {

// One entry of a chat list: the owner's item, the template of the cell that shows it (also the
// key of the cell pool), its measured box and the cell showing it now.
struct ChatObjData {
  const void* obj = nullptr;
  std::string prefabPath;
  // In the cell's own space; measured each time the entry is composed.
  std::optional<engine::Bounds> bounds;
  engine::Ref<ChatScrollObj> go;

  // The box in the view's space: the stored one moved by the cell's local position while the
  // entry has a cell. Requires a measured box.
  engine::Bounds getBounds() const;

  // Entries are the same when they hold the same item.
  friend bool operator==(const ChatObjData& a, const ChatObjData& b) { return a.obj == b.obj; }
};

}  // namespace varnos
