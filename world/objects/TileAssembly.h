#pragma once

#include <cstdint>

#include "render/sprite/ReplaceSprite.h"
#include "render/sprite/TileBehaviorType.h"
#include "world/objects/SceneObj.h"

namespace varnos {

// The scene object bound to one cell and drawn as a tile of the map layer of its own layer
// (Under, Background, Surface) or, on layer 3 (Obscured), as a canvas on the obstacle draw
// layer. It gives every concrete kind its making visible, its drop-in when an area opens and its
// exit when an area closes, with their sounds and effects.
class TileAssembly : public SceneObj {
 public:
  static constexpr const char* kDropoutEffect = "Prefabs/Effect/DropoutEffect";
  static constexpr const char* kCrashSound = "wallcrash13";

  TileAssembly();

  // The drop-in tween's id.
  std::int64_t curveId = 0;

  void OnCreateByRelevanceID(std::int32_t configID) override;
  void CurveCanvas(SpriteTileMap* tileMap, float delay, Complete complete) override;
  void Explode(float delay, AreaCloseType type, Complete complete) override;

  // Layer 3: the canvas, placed on the object's cell; other layers: the sprite written into the
  // map with a rebuild after the frame.
  void CreateCanvas();
  // Mobs and partners stand in their facing again.
  void ResetActorDir();
  void PlayerObscuredSound();
  // The replacement entry for the behaviour of the sprite of `lastSprite` (when given) or the
  // object's own; nullptr for no sprite.
  const ReplaceSprite* GetReplaceSprite(TileBehaviorType tileBehaviorType,
                                        const ReplaceSprite* lastSprite) const;

 protected:
  // Clears the object's cell on its layer of the map and asks for a rebuild.
  void ClearTile();
  // The object's tile column and row.
  void TileXY(int& x, int& y) const;
  // The definition of a sprite word (flag bits dropped) in the map's collection, or nullptr.
  static const engine::SpriteDefinition* MapDefinition(std::int32_t sprite);
  // A sound effect, once.
  static void PlaySoundOnce(std::string_view name);
  // The exit's end: destroyed through the map (or released when there is none any more), then
  // `complete`.
  void DestroyAfterExit(const Complete& complete);

 private:
  void CurveGroundCanvas(float delay, Complete complete);
  void CurveObscuredCanvas(float delay, Complete complete);
};

}  // namespace varnos
