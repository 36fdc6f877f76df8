#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/objects/AssetTraits.h"

namespace engine {

class GameObject;
class Transform;

// An object tree stored as JSON (stage objects, UI templates, effects) or the root objects of a
// scene. A template file ("X.template.json") is one object:
//
//   {"name": "LoginWindow", "active": true, "layer": 5,
//    "transform": {"localPosition": [0, 0, 0], "localRotation": [0, 0, 0, 1],
//                  "localScale": [1, 1, 1]},
//    "components": [{"type": "ButtonWidget", "enabled": true,
//                    "fields": {"onClick": {"target": "", "method": "OnClickOk"},
//                               "label": {"ref": "Center/Label"}}}],
//    "children": [{"name": "Center", "children": [{"name": "Label"}]}]}
//
// and a scene file ("X.scene.json") is {"objects": [object, ...]}, whose references start with
// a root's name. Every key is optional but a component's "type"; fields are read by JsonFields.
// Parsing logs and skips unknown keys, unknown or abstract component classes and values of the
// wrong type; only text that is no JSON object gives no template. Field problems are logged
// when the template is first instantiated. Read-only once parsed.
class Template {
 public:
  static constexpr int kMaxDepth = 50;  // two JSON levels each, within JsonText::kMaxDepth
  static constexpr std::size_t kMaxObjects = 100000;

  struct ComponentEntry {
    std::string type;
    bool enabled = true;
    nlohmann::json fields;  // an object, or null
  };
  struct Node {
    std::string name = "GameObject";
    bool active = true;
    int layer = 0;
    nlohmann::json transform;  // Transform fields: an object, or null
    std::vector<ComponentEntry> components;
    std::vector<Node> children;
  };

  // nullptr (logged) when the text is not JSON of the right shape.
  static std::shared_ptr<Template> Parse(std::string_view json, std::string origin,
                                         AssetKind kind = AssetKind::Template);

  const std::string& origin() const { return origin_; }
  bool isScene() const { return scene_; }
  const std::vector<Node>& roots() const { return roots_; }

  // A new copy of the object tree under `parent`, named after the template's root plus
  // "(Clone)": objects made, every field set (references into the copy), then every component
  // awake before it returns. nullptr (logged) without a runtime or for a scene.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  // The root objects of a scene, with their own names.
  std::vector<GameObject*> InstantiateScene() const;

 private:
  Template() = default;
  std::vector<GameObject*> Build(Transform* parent) const;
  void Count(const Node& node);

  std::string origin_;
  bool scene_ = false;
  std::vector<Node> roots_;
  // Of the whole tree, so that a copy reserves its lists once.
  std::size_t objectCount_ = 0;
  std::size_t componentCount_ = 0;
  mutable bool reported_ = false;
};

template <>
struct AssetTraits<Template> {
  static bool Accepts(AssetKind kind) {
    return kind == AssetKind::Template || kind == AssetKind::Scene;
  }
  static std::shared_ptr<Template> Read(const AssetSource& source) {
    return Template::Parse(source.bytes, std::string(source.origin), source.kind);
  }
};

}  // namespace engine
