#pragma once

#include <cstdint>
#include <memory>

#include "actors/OperateType.h"
#include "platform/base/Ref.h"

namespace varnos {

class Actor;
class BagItemData;
class SceneObj;

// The operation chosen for an actor in a combat round: for a move or an item the target cell
// (parama, paramb), for an item its row and the result of the server's answer, for a life skill
// the object worked on.
class ActorRoundData {
 public:
  explicit ActorRoundData(Actor* owner) : actor(owner) {}

  Actor* actor = nullptr;
  OperateType optype = OperateType::none;
  std::int32_t parama = 0;
  std::int32_t paramb = 0;
  std::shared_ptr<const BagItemData> itemData;
  engine::Ref<SceneObj> obj;
  std::int32_t result = 0;
};

}  // namespace varnos
