#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/AssetTraits.h"
#include "platform/render/Material.h"
#include "platform/sprite/SpriteDefinition.h"

namespace engine {

// A sprite collection: its definitions by id and its materials (each a material record naming
// its atlas texture, a PNG beside the collection). Stored as "SpriteCollection/<name>.json".
class SpriteCollectionData {
 public:
  static constexpr const char* kFolder = "SpriteCollection/";

  std::string name;
  std::vector<SpriteDefinition> spriteDefinitions;
  std::vector<MaterialRecord> materials;

  // The collection of that name, or nullptr (not logged: callers log what they miss).
  static std::shared_ptr<const SpriteCollectionData> Find(std::string_view name);

  int Count() const { return static_cast<int>(spriteDefinitions.size()); }
  // -1 when no definition has the name.
  int GetSpriteIdByName(std::string_view spriteName, int fallback = -1) const;
  bool IsValidSpriteId(int id) const;
  // The definition of that id, or nullptr.
  const SpriteDefinition* Definition(int id) const;
  int FirstValidDefinitionIndex() const;
  // The runtime's material for a material index (made once per runtime), nullptr when out of
  // range.
  std::shared_ptr<Material> GetMaterial(int index) const;

  void Reflect(Fields& f) {
    f("name", name)("spriteDefinitions", spriteDefinitions)("materials", materials);
  }

  // Makes every definition sound: one whose uvs do not match its positions, whose indices leave
  // the positions or whose material is out of range is logged and emptied (drawn as nothing).
  void Validate(std::string_view origin);
  // The resource path it was loaded from ("SpriteCollection/Tiles"), else empty.
  std::string path() const;

 private:
  std::string origin_;
};

template <>
struct AssetTraits<SpriteCollectionData> {
  static bool Accepts(AssetKind kind) { return kind == AssetKind::Data; }
  static std::shared_ptr<SpriteCollectionData> Read(const AssetSource& source);
};

// A collection field names the collection by resource path; a copy shares the collection itself,
// also one that was set in code.
template <>
struct FieldTraits<std::shared_ptr<const SpriteCollectionData>> {
  static const FieldOps ops;
  static FieldRef Make(std::shared_ptr<const SpriteCollectionData>& v) {
    return {FieldKind::Asset, &v, &ops};
  }
};

}  // namespace engine
