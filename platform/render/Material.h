#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Vector4.h"
#include "platform/objects/AssetTraits.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace engine {

// A shader and its named properties. Materials are shared by the renderers that hold them;
// Renderer::material() makes the renderer its own copy. The main texture is the texture property
// "_MainTex" and the colour "_Color".
class Material {
 public:
  explicit Material(const Shader* shader);
  // A copy has the source's properties and a revision of its own.
  Material(const Material& other);
  Material& operator=(const Material& other);

  static std::shared_ptr<Material> Create(const Shader* shader);
  // The shader of that name; a missing one is logged and the material has none.
  static std::shared_ptr<Material> Create(std::string_view shaderName);
  static std::shared_ptr<Material> Copy(const Material& source);
  // The runtime's material of resource path "Material/Foo" (read from "Foo.json"), the same
  // object for the same path within a runtime; nullptr when there is none.
  static std::shared_ptr<Material> Load(std::string_view path);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Changes with every change of the shader, queue or a property: a value no other material
  // state of the process had, so that a back end may keep what it read of this state.
  std::uint64_t revision() const { return revision_; }
  // Resource path when loaded, else empty.
  const std::string& path() const { return path_; }

  const Shader* shader() const { return shader_; }
  void SetShader(const Shader* shader);

  // The shader's queue unless one was set (-1 resets to the shader's).
  int renderQueue() const;
  void SetRenderQueue(int queue);

  std::shared_ptr<const Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<const Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }

  bool HasProperty(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetVector(std::string_view name, const Vector4& value);
  Vector4 GetVector(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value);
  Color GetColor(std::string_view name) const;  // white when unset
  void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
  std::shared_ptr<const Texture> GetTexture(std::string_view name) const;

 private:
  friend class RenderSystem;
  std::string name_;
  std::string path_;
  void Changed();

  const Shader* shader_;
  int renderQueue_ = -1;
  std::uint64_t revision_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
};

// The stored form of a material ("Material/WarMaterial" is "WarMaterial.json"):
// {"shader": "Unlit/Transparent", "renderQueue": -1, "mainTexture": "Textures/war",
//  "color": [r, g, b, a], "floats": [{"name": "_Range", "value": 0}], ...}.
struct MaterialRecord {
  struct FloatProperty {
    std::string name;
    float value = 0;
    void Reflect(Fields& f) { f("name", name)("value", value); }
  };
  struct VectorProperty {
    std::string name;
    Vector4 value;
    void Reflect(Fields& f) { f("name", name)("value", value); }
  };
  struct TextureProperty {
    std::string name;
    std::string texture;
    void Reflect(Fields& f) { f("name", name)("texture", texture); }
  };
  std::string shader;
  std::int32_t renderQueue = -1;
  std::string mainTexture;
  Color color = Color::white();
  std::vector<FloatProperty> floats;
  std::vector<VectorProperty> vectors;
  std::vector<TextureProperty> textures;
  void Reflect(Fields& f) {
    f("shader", shader)("renderQueue", renderQueue)("mainTexture", mainTexture)("color", color);
    f("floats", floats)("vectors", vectors)("textures", textures);
  }
  // A material made from this record; textures are loaded by resource path (missing ones are
  // logged and left unset).
  std::shared_ptr<Material> Make(std::string_view name) const;
};

// Materials as template fields: a resource path ("Material/WarMaterial") read through
// Material::Load.
template <>
struct FieldTraits<std::shared_ptr<Material>> {
  static const FieldOps ops;
  static FieldRef Make(std::shared_ptr<Material>& v) { return {FieldKind::Asset, &v, &ops}; }
};

}  // namespace engine
