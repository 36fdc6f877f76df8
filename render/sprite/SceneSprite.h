#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/render/VisibilityListener.h"
#include "platform/render/WrapMode.h"
#include "platform/sprite/BaseSprite.h"
#include "render/sprite/AttachType.h"
#include "render/sprite/AttachedSprite.h"
#include "render/sprite/VerticesRunTimeData.h"

namespace varnos {

// The game's toolkit sprite: plays its definition's frame grid by moving the texture coordinates
// of its mesh each visible frame, plays and switches the attached sprites that share its mesh,
// and offers a send point, a put point and a way to refuse colliders.
class SceneSprite : public engine::BaseSprite, public engine::VisibilityListener {
  ENGINE_COMPONENT(SceneSprite, engine::BaseSprite)

 public:
  // The working copy of the mesh's texture coordinates; always as long as the current
  // definition's, so that an animation write matches the mesh.
  std::vector<engine::Vector2> meshUV;
  VerticesRunTimeData runTimeData;
  bool createCollider = true;
  bool visible = false;

  // Plays from the current frame; the callback is kept only for once and clamp-forever.
  void PlaySprite(engine::WrapMode wrapMode, std::function<void()> complete);
  // Rewinds to frame 0; the mesh keeps the frame shown last.
  void StopSprite();
  // Shows variant index of every attached sprite of the type, front list first.
  void SetAttachShow(AttachType attachType, int index);
  bool HasLight() const;
  // A world point within the first quad of the mesh; the ratio's z is unused.
  engine::Vector3 GetSendPoint(const engine::Vector3& ratio) const;
  // Where a carried actor sits, in the sprite's space.
  engine::Vector3 GetPutPoint() const;
  // Stops builds from making colliders and removes the present ones one frame later.
  void DontCreateCollider();

  static void AddVector2(std::vector<engine::Vector2>& list, int index, engine::Vector2 value);
  static void ResetVector2(std::vector<engine::Vector2>& list, int size);

  void OnBecameVisible() override { visible = true; }
  void OnBecameInvisible() override { visible = false; }

  void Build() override;
  // The per-frame step (Update), callable directly by benchmarks.
  void StepAnimation();

 protected:
  void Update() override;
  void UpdateVertices() override;
  void UpdateGeometry() override;
  void CreateCollider() override;

 private:
  using Timers = VerticesRunTimeData::Timers;
  void ResetRuntime();
  void ResetAttach();
  void CopyDefinitionUVs();
  bool AttachSpritePlay(const engine::SpriteCollectionData& collection,
                        std::optional<Timers>& timers, const std::vector<AttachedSprite>& list);
  bool SetAttchSprite(std::optional<Timers>& timers, const std::vector<AttachedSprite>& list,
                      AttachType type, int index);
  void PlaceVariants(const engine::SpriteDefinition& d, const AttachedSprite& attached, int shown);
  // meshUV entries [first, first + count) from the definition's uvs moved to a frame's cell.
  void WriteFrame(const engine::SpriteDefinition& grid, int frame, int first, int count);
};

}  // namespace varnos
