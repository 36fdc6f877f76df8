/*
 * Reads a model's table row and hands out its properties, name and resource paths. The row may be
 * absent, so the getters test for it and fall back to 0, an empty text or a default kind, and
 * callers need no check of their own. The actor, effect, bullet and preview paths go through
 * ResourcePath, which joins folder and row text and refuses a result that leaves its folder.
 */
#include "data/team/ModelInfo.h"

#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "platform/base/AssetPath.h"

namespace varnos {

namespace {
std::shared_ptr<const ModelData> ModelRow(std::int32_t modelId) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<ModelData>(modelId) : nullptr;
  // A missing loader is logged the same way as a missing row, and the caller gets nullptr in both
  // cases.
  if (!row) Debuger::LogError("Can not find the ModelData id = " + std::to_string(modelId));
  return row;
}
}  // namespace

// Looks up any id, 0 included, unlike InitModelInfo.
ModelInfo ModelInfo::NewModelInfo(std::int32_t modelId) { return ModelInfo(ModelRow(modelId)); }

// Id 0 names no model (a record drawn by nothing), so it is not looked up.
void ModelInfo::InitModelInfo(std::int32_t modelID) {
  // Keeps the id that was asked for even when no row is found; modelID() reports 0 in that case.
  mAskedModelID = modelID;
  mModelData = modelID != 0 ? ModelRow(modelID) : nullptr;
}

std::string ModelInfo::name() const {
  if (mName) return *mName;
  // Nothing is stored in mName here, so the name can still be found once a row is set.
  if (!mModelData) return {};
  mName = LanguageManager::Instance().GetLanguage(mModelData->nameLid);
  return *mName;
}

AttackType ModelInfo::attackType() const {
  return mModelData ? mModelData->attackType : AttackType::Common;
}
std::int32_t ModelInfo::attackRange() const { return mModelData ? mModelData->attackRange : 0; }
std::int32_t ModelInfo::quality() const { return mModelData ? mModelData->quality : 0; }
std::string ModelInfo::GetWeaponPath() const { return initWeaponPath(); }
std::int32_t ModelInfo::modelID() const { return mModelData ? mModelData->id : 0; }
ModelType ModelInfo::modelType() const {
  return mModelData ? mModelData->modelType : ModelType::model3D;
}
std::int32_t ModelInfo::resourcesID() const { return mModelData ? mModelData->resourcesID : 0; }
std::int32_t ModelInfo::race() const { return mModelData ? mModelData->race : 0; }
std::int32_t ModelInfo::weaponType() const { return mModelData ? mModelData->weaponType : 0; }
std::string ModelInfo::icon() const { return mModelData ? mModelData->icon : std::string(); }
std::string ModelInfo::attackSound() const {
  return mModelData ? mModelData->attackSound : std::string();
}
std::string ModelInfo::dieSound() const {
  return mModelData ? mModelData->dieSound : std::string();
}
std::string ModelInfo::initWeaponPath() const {
  return mModelData ? mModelData->initWeapon : std::string();
}
// False also when there is no row, so false alone does not tell the gender.
bool ModelInfo::isMale() const { return mModelData && mModelData->gender == 0; }

// Without a row, this asks for the name of race 0.
std::string ModelInfo::raceName() const { return LanguageManager::Instance().GetRaceName(race()); }

std::string ModelInfo::ResourcePath(std::string_view root, std::string_view text) {
  // An empty text means there is no resource: it gives an empty path without a log line, never the
  // bare root folder.
  if (text.empty()) return {};
  std::string path = std::string(root) + std::string(text);
  // The check runs on the joined path, so the root is judged together with the row's text. A
  // refused path comes back empty, just like an absent one, and only the log tells them apart.
  if (engine::AssetPath::IsSafe(path)) return path;
  Debuger::LogError("refused the resource path \"" + path + "\": it leaves its folder");
  return {};
}

std::string ModelInfo::actorPath() const {
  return mModelData ? ResourcePath(kActorRoot, mModelData->actorPath) : std::string();
}

std::string ModelInfo::actorEffectPath() const {
  // Uses the same row text as actorPath, but under the effect root.
  return mModelData ? ResourcePath(kEffectRoot, mModelData->actorPath) : std::string();
}

std::string ModelInfo::bullettPath() const {
  return mModelData ? ResourcePath(kEffectRoot, mModelData->bullettPath) : std::string();
}

std::string ModelInfo::bulletExplosionPath() const {
  // The root is empty here, so the row's text has to be the whole path.
  return mModelData ? ResourcePath("", mModelData->bulletExplosionPath) : std::string();
}

std::string ModelInfo::GetPreview(PreviewType type) const {
  if (!mModelData) return {};
  // Any type other than talk gets the UI preview.
  return ResourcePath(kPreviewRoot,
                      type == PreviewType::talk ? mModelData->talkPreview : mModelData->uiPreview);
}

}  // namespace varnos
