/*
 * Keeps a shader pointer and four name-keyed property maps, and takes a new revision after each
 * change of shader, queue or property. Setters write their map and then call Changed; getters
 * return a default for an absent name. MaterialRecord::Make builds a material through the same
 * setters, and the field operations at the end turn a material pointer into its resource path and
 * back.
 */
#include "platform/render/Material.h"

#include <atomic>

#include "platform/base/Log.h"
#include "platform/objects/Resources.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"

namespace engine {

namespace {
// Atomic, so materials changed on different threads still get different numbers. Relaxed order is
// enough because only uniqueness matters, not the order of other writes.
std::uint64_t NextRevision() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Material::Material(const Shader* shader) : shader_(shader), revision_(NextRevision()) {}

// Written out because a defaulted copy would take over revision_, and two materials that can then
// change apart would share one number. The texture map copies shared pointers, so both materials
// refer to the same textures.
Material::Material(const Material& other)
    : name_(other.name_),
      path_(other.path_),
      shader_(other.shader_),
      renderQueue_(other.renderQueue_),
      revision_(NextRevision()),
      floats_(other.floats_),
      vectors_(other.vectors_),
      colors_(other.colors_),
      textures_(other.textures_) {}

Material& Material::operator=(const Material& other) {
  // Self-assignment changes nothing drawn, so the revision stays as it is.
  if (this == &other) return *this;
  name_ = other.name_;
  path_ = other.path_;
  shader_ = other.shader_;
  renderQueue_ = other.renderQueue_;
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  colors_ = other.colors_;
  textures_ = other.textures_;
  Changed();
  return *this;
}

void Material::Changed() { revision_ = NextRevision(); }

void Material::SetShader(const Shader* shader) {
  shader_ = shader;
  Changed();
}

void Material::SetRenderQueue(int queue) {
  renderQueue_ = queue;
  Changed();
}

std::shared_ptr<Material> Material::Create(const Shader* shader) {
  return std::make_shared<Material>(shader);
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  const Shader* s = Shader::Find(shaderName);
  // The material is made even without a shader; its renderQueue() is then 2000 until a queue is
  // set.
  if (!s) Log::Error("No shader named '" + std::string(shaderName) + "'");
  return Create(s);
}

std::shared_ptr<Material> Material::Copy(const Material& source) {
  auto m = std::make_shared<Material>(source);
  // A path left here would make assetPath name the source's resource for a copy whose properties
  // may since differ.
  m->path_.clear();
  return m;
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
  return RenderSystem::Get().LoadMaterial(path);
}

int Material::renderQueue() const {
  // Zero counts as a set queue, while any negative value, not just -1, defers to the shader.
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->renderQueue : 2000;
}

// Each kind has its own map, so one name can hold a float and a colour at once, and setting one
// leaves the other alone.
bool Material::HasProperty(std::string_view name) const {
  return floats_.contains(name) || vectors_.contains(name) || colors_.contains(name) ||
         textures_.contains(name);
}

// The revision moves even when the new value equals the old one.
void Material::SetFloat(std::string_view name, float value) {
  floats_.insert_or_assign(std::string(name), value);
  Changed();
}

float Material::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetVector(std::string_view name, const Vector4& value) {
  vectors_.insert_or_assign(std::string(name), value);
  Changed();
}

Vector4 Material::GetVector(std::string_view name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? Vector4() : it->second;
}

void Material::SetColor(std::string_view name, const Color& value) {
  colors_.insert_or_assign(std::string(name), value);
  Changed();
}

Color Material::GetColor(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::white() : it->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
  textures_.insert_or_assign(std::string(name), std::move(texture));
  Changed();
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

std::shared_ptr<Material> MaterialRecord::Make(std::string_view name) const {
  auto m = Material::Create(std::string_view(shader));
  m->SetName(std::string(name));
  m->SetRenderQueue(renderQueue);
  m->SetColor(color);
  // An empty path gives nullptr silently; a path that fails to load gives nullptr and an error.
  auto texture = [&name](const std::string& path) -> std::shared_ptr<const Texture> {
    if (path.empty()) return nullptr;
    auto t = Resources::Load<Texture2D>(path);
    if (!t) Log::Error("Material '" + std::string(name) + "': no texture '" + path + "'");
    return t;
  };
  if (!mainTexture.empty()) m->SetMainTexture(texture(mainTexture));
  for (const auto& p : floats) m->SetFloat(p.name, p.value);
  for (const auto& p : vectors) m->SetVector(p.name, p.value);
  // Runs after the main texture is set, so an entry named "_MainTex" replaces it. A null result is
  // still stored under its name: HasProperty is then true while GetTexture returns nullptr.
  for (const auto& p : textures) m->SetTexture(p.name, texture(p.texture));
  return m;
}

const FieldOps FieldTraits<std::shared_ptr<Material>>::ops = [] {
  FieldOps o;
  o.typeName = "Material";
  o.assetPath = [](const void* p) {
    const auto& m = *static_cast<const std::shared_ptr<Material>*>(p);
    return m ? m->path() : std::string();
  };
  o.loadAsset = [](void* p, std::string_view path) {
    auto& m = *static_cast<std::shared_ptr<Material>*>(p);
    m = path.empty() ? nullptr : Material::Load(path);
    // An empty path succeeds and clears the field; a path that yields no material fails, and the
    // field is null then too.
    return path.empty() || m != nullptr;
  };
  // Both fields end up sharing one material, not a copy each.
  o.assign = [](void* dst, const void* src) {
    *static_cast<std::shared_ptr<Material>*>(dst) =
        *static_cast<const std::shared_ptr<Material>*>(src);
  };
  return o;
}();

}  // namespace engine
