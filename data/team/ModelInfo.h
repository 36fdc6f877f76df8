#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/AttackType.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/ModelType.h"
#include "data/tables/MoveType.h"
#include "data/team/PreviewType.h"

namespace varnos {

// An actor's model as its row describes it: how the character looks, sounds and attacks, and
// where its model, effect and preview templates live. Resource paths are built from table text,
// so each is checked to stay inside its resource folder: an unsafe one is logged and empty, and
// the actor goes without that part. Without a row every path is empty and every number 0.
class ModelInfo {
 public:
  static constexpr std::string_view kActorRoot = "Actor/";
  static constexpr std::string_view kEffectRoot = "Prefabs/Effect/";
  static constexpr std::string_view kPreviewRoot = "Preview/";

  ModelInfo() = default;
  explicit ModelInfo(std::shared_ptr<const ModelData> row) : mModelData(std::move(row)) {}
  virtual ~ModelInfo() = default;
  // The model of that row id; one without a row has empty paths (logged).
  static ModelInfo NewModelInfo(std::int32_t modelId);
  // Binds the record to the row of that id; a missing row is logged and leaves none (id 0
  // names no model and is not looked up).
  void InitModelInfo(std::int32_t modelID);

  const ModelData* modelData() const { return mModelData.get(); }
  // The id InitModelInfo was given (0 when none was), whether or not its row exists.
  std::int32_t askedModelID() const { return mAskedModelID; }

  // The cached display name, else the language text of the row's name (then cached).
  virtual std::string name() const;
  virtual void SetName(std::string value) { mName = std::move(value); }
  virtual float scale() const { return 1.0f; }
  virtual MoveType moveType() const { return MoveType::normal; }
  virtual AttackType attackType() const;
  virtual std::int32_t attackRange() const;
  virtual std::int32_t quality() const;
  // The weapon model to show: the row's initial weapon.
  virtual std::string GetWeaponPath() const;

  std::int32_t modelID() const;
  ModelType modelType() const;
  std::int32_t resourcesID() const;
  std::int32_t race() const;
  std::int32_t weaponType() const;
  std::string icon() const;
  std::string attackSound() const;
  std::string dieSound() const;
  std::string initWeaponPath() const;
  std::string raceName() const;
  bool isMale() const;
  // The footstep sound.
  std::string moveSound() const { return isMale() ? "menjiaobu" : "womenjiaobu"; }

  // "Actor/" and the row's actor path: the model template and the key of the actor-model pool.
  std::string actorPath() const;
  // "Prefabs/Effect/" and the row's actor path: the model of a particle character.
  std::string actorEffectPath() const;
  // "Prefabs/Effect/" and the row's projectile path; the explosion path as the row gives it.
  std::string bullettPath() const;
  std::string bulletExplosionPath() const;
  // "Preview/" and the row's talk preview for a talk view, else its interface preview.
  std::string GetPreview(PreviewType type) const;

  // root + text when that is a safe resource path; otherwise empty, logged unless text is empty.
  static std::string ResourcePath(std::string_view root, std::string_view text);

 protected:
  std::shared_ptr<const ModelData> mModelData;
  std::int32_t mAskedModelID = 0;
  mutable std::optional<std::string> mName;
};

}  // namespace varnos
