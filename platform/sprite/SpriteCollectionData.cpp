/*
 * Loads sprite collections as assets, checks their definitions on reading, and serves definitions
 * and materials by index. Read parses the record and then runs Validate, which also stores the
 * origin that path() and the material keys are derived from. A sprite's id is its position in
 * spriteDefinitions, so a faulty definition is emptied in place and not removed.
 */
#include "platform/sprite/SpriteCollectionData.h"

#include "platform/base/Log.h"
#include "platform/objects/Resources.h"
#include "platform/render/RenderSystem.h"

namespace engine {

std::shared_ptr<const SpriteCollectionData> SpriteCollectionData::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  std::string path;
  path.reserve(std::string_view(kFolder).size() + name.size());
  path += kFolder;
  path += name;
  return Resources::Load<SpriteCollectionData>(path);
}

// Scans in id order, so the lowest id wins among duplicate names.
int SpriteCollectionData::GetSpriteIdByName(std::string_view spriteName, int fallback) const {
  for (std::size_t i = 0; i < spriteDefinitions.size(); ++i)
    if (spriteDefinitions[i].name == spriteName) return static_cast<int>(i);
  return fallback;
}

bool SpriteCollectionData::IsValidSpriteId(int id) const {
  return id >= 0 && id < Count() && spriteDefinitions[static_cast<std::size_t>(id)].Valid();
}

// Checks the range only: an emptied definition is still returned, and IsValidSpriteId tells it
// apart.
const SpriteDefinition* SpriteCollectionData::Definition(int id) const {
  if (id < 0 || id >= Count()) return nullptr;
  return &spriteDefinitions[static_cast<std::size_t>(id)];
}

int SpriteCollectionData::FirstValidDefinitionIndex() const {
  for (int i = 0; i < Count(); ++i)
    if (spriteDefinitions[static_cast<std::size_t>(i)].Valid()) return i;
  return -1;
}

std::shared_ptr<Material> SpriteCollectionData::GetMaterial(int index) const {
  if (index < 0 || index >= static_cast<int>(materials.size())) return nullptr;
  RenderSystem& render = RenderSystem::Get();
  auto slot = static_cast<std::size_t>(index);
  // The cached materials belong to one render system: a new serial, or a changed number of
  // materials, drops every slot before the lookup.
  if (materialCacheOwner_ != render.serial() || materialCache_.size() != materials.size()) {
    materialCache_.assign(materials.size(), nullptr);
    materialCacheOwner_ = render.serial();
  }
  if (materialCache_[slot]) return materialCache_[slot];
  // The key joins origin and index, so material 2 of "Resources/SpriteCollection/Tiles" is
  // requested as "Resources/SpriteCollection/Tiles#2".
  std::string key = origin_ + "#" + std::to_string(index);
  const MaterialRecord& record = materials[slot];
  materialCache_[slot] = render.CachedMaterial(
      key, [&] { return record.Make(name + " material " + std::to_string(index)); });
  return materialCache_[slot];
}

void SpriteCollectionData::Validate(std::string_view origin) {
  origin_ = std::string(origin);
  for (std::size_t i = 0; i < spriteDefinitions.size(); ++i) {
    SpriteDefinition& d = spriteDefinitions[i];
    // A later check overwrites an earlier one, so a definition with several faults is logged once,
    // with the last fault found.
    const char* fault = nullptr;
    if (d.uvs.size() != d.positions.size()) fault = "uvs do not match the positions";
    for (std::int32_t index : d.indices)
      if (index < 0 || static_cast<std::size_t>(index) >= d.positions.size())
        fault = "an index leaves the positions";
    if (d.indices.size() % 3 != 0) fault = "indices are not whole triangles";
    // A definition without positions uses no material, so its materialId may hold anything.
    if (!d.positions.empty() &&
        (d.materialId < 0 || d.materialId >= static_cast<int>(materials.size())))
      fault = "its material is out of range";
    if (d.flipped < 0 || d.flipped > 2) fault = "unknown flip mode";
    if (!fault) continue;
    Log::Error(std::string(origin) + ": sprite " + std::to_string(i) + " '" + d.name +
               "' skipped: " + fault);
    // The game's data outlives the reset. The name does not, which makes Valid() false, while the
    // ids of the other sprites stay the same.
    auto data = d.data;
    d = SpriteDefinition();
    d.data = data;
  }
}

std::shared_ptr<SpriteCollectionData> AssetTraits<SpriteCollectionData>::Read(
    const AssetSource& source) {
  auto asset = detail::ReadJsonData<SpriteCollectionData>(source);
  if (!asset) return nullptr;
  asset->Validate(source.origin);
  return asset;
}

// "Resources/SpriteCollection/Tiles" gives "SpriteCollection/Tiles", the form Resources::Load
// takes in Find; an origin outside that folder has no resource path.
std::string SpriteCollectionData::path() const {
  std::string_view folder = "Resources/";
  std::string_view origin = origin_;
  return origin.starts_with(folder) ? std::string(origin.substr(folder.size())) : std::string();
}

const FieldOps FieldTraits<std::shared_ptr<const SpriteCollectionData>>::ops = [] {
  using Ptr = std::shared_ptr<const SpriteCollectionData>;
  FieldOps o;
  o.typeName = "SpriteCollectionData";
  o.assetPath = [](const void* p) {
    const auto& c = *static_cast<const Ptr*>(p);
    return c ? c->path() : std::string();
  };
  o.loadAsset = [](void* p, std::string_view path) {
    auto& c = *static_cast<Ptr*>(p);
    c = path.empty() ? nullptr : Resources::Load<SpriteCollectionData>(path);
    // An empty path is a proper null reference and succeeds; only a named collection that does not
    // load is a failure.
    return path.empty() || c != nullptr;
  };
  o.assign = [](void* dst, const void* src) {
    *static_cast<Ptr*>(dst) = *static_cast<const Ptr*>(src);
  };
  return o;
}();

}  // namespace engine
