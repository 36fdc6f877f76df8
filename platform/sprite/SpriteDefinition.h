#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/sprite/SpriteDefinitionData.h"

namespace engine {

ENGINE_ENUM(SpriteColliderType, std::uint8_t, Unset = 0, None = 1, Box = 2, Mesh = 3)

// One sprite of a collection: its mesh (positions, uvs, triangle indices), bounds with and
// without the trimmed margins, material, atlas rotation and collider.
struct SpriteDefinition {
  std::string name;
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<std::int32_t> indices;
  Vector3 boundsCenter;
  Vector3 boundsSize;
  Vector3 untrimmedBoundsCenter;
  Vector3 untrimmedBoundsSize;
  std::int32_t materialId = 0;
  // 0 none, 1 rotated 90 degrees in the atlas, 2 packed clockwise.
  std::int32_t flipped = 0;
  SpriteColliderType colliderType = SpriteColliderType::Unset;
  // Box: centre then half size; mesh: the collider's vertices.
  std::vector<Vector3> colliderVertices;
  std::vector<std::int32_t> colliderIndices;
  // The game's own fields; nullptr when the game registered none.
  std::shared_ptr<SpriteDefinitionData> data = SpriteDefinitionData::Make();

  bool Valid() const { return !name.empty(); }
  Bounds GetBounds() const { return Bounds(boundsCenter, boundsSize); }
  Bounds GetUntrimmedBounds() const { return Bounds(untrimmedBoundsCenter, untrimmedBoundsSize); }
  template <class T>
  T* dataAs() const {
    return dynamic_cast<T*>(data.get());
  }

  void Reflect(Fields& f) {
    f("name", name)("positions", positions)("uvs", uvs)("indices", indices);
    f("boundsCenter", boundsCenter)("boundsSize", boundsSize);
    f("untrimmedBoundsCenter", untrimmedBoundsCenter)("untrimmedBoundsSize", untrimmedBoundsSize);
    f("materialId", materialId)("flipped", flipped)("colliderType", colliderType);
    f("colliderVertices", colliderVertices)("colliderIndices", colliderIndices);
    if (data) data->Reflect(f);
  }
};

}  // namespace engine
