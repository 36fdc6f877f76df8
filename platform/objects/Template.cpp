/*
 * Turns JSON text into a tree of nodes once, then builds live objects from that tree as often as
 * asked. Parse checks structure, limits and component classes, reporting problems and keeping what
 * is usable, while the values inside "transform" and "fields" stay as JSON. Build makes the
 * objects and components first and reads those values into them afterwards, so a reference can
 * point to an object that comes later in the tree. Instantiate serves single-root templates and
 * InstantiateScene serves scenes; both go through Build.
 */
#include "platform/objects/Template.h"

#include <functional>

#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/objects/ComponentRegistry.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// One Parser serves a whole template, so count_ runs across the roots of a scene and not per root.
// Most errors are reported and parsing goes on with the default left in place; ParseNode returns
// false only for a non-object or when the object limit is passed.
class Parser {
 public:
  explicit Parser(const std::string& origin) : diag_(origin) {}

  // Takes the transform and component fields out of `j` rather than copying them.
  bool ParseNode(Json& j, Template::Node& node, const std::string& path, int depth) {
    if (!j.is_object()) {
      diag_.Error(path, "an object must be a JSON object, got " + JsonText::Describe(j));
      return false;
    }
    if (++count_ > Template::kMaxObjects) {
      // Equality holds just for the first object over the limit, so the message appears once while
      // later objects are refused silently. A refused child or scene root is left out and the rest
      // is kept; a refused root of a plain template makes Parse return nullptr.
      if (count_ == Template::kMaxObjects + 1)
        diag_.Error(path, "more than " + std::to_string(Template::kMaxObjects) + " objects");
      return false;
    }
    // The name first, so that messages about the other keys name the object.
    std::string where = path;
    if (auto it = j.find("name"); it != j.end()) {
      diag_.ReadField(*it, MakeField(node.name), path.empty() ? "name" : path + "/.name");
    }
    where = path.empty() ? node.name : path + "/" + node.name;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      Json& v = *it;
      if (key == "name") continue;
      if (key == "active") {
        diag_.ReadField(v, MakeField(node.active), where + ".active");
      } else if (key == "layer") {
        // Read into a copy, so that an out-of-range number such as 32 is reported and node.layer
        // keeps its earlier value.
        int layer = node.layer;
        if (diag_.ReadField(v, MakeField(layer), where + ".layer")) {
          if (layer < 0 || layer > 31) {
            diag_.Error(where + ".layer", "a layer is 0 to 31, got " + std::to_string(layer));
          } else {
            node.layer = layer;
          }
        }
      } else if (key == "transform") {
        if (v.is_object() || v.is_null()) {
          node.transform = std::move(v);
        } else {
          diag_.Error(where + ".transform", "expected an object, got " + JsonText::Describe(v));
        }
      } else if (key == "components") {
        ParseComponents(v, node, where);
      } else if (key == "children") {
        if (!v.is_array()) {
          diag_.Error(where + ".children", "expected an array, got " + JsonText::Describe(v));
          continue;
        }
        // The root has depth 0, so children at exactly kMaxDepth are still accepted. One level
        // more drops the whole "children" array, which also bounds the recursion here, in Count
        // and in Build.
        if (depth + 1 > Template::kMaxDepth) {
          diag_.Error(where, "objects nested deeper than " + std::to_string(Template::kMaxDepth));
          continue;
        }
        node.children.reserve(v.size());
        for (Json& c : v) {
          Template::Node child;
          if (ParseNode(c, child, where, depth + 1)) node.children.push_back(std::move(child));
        }
      } else {
        diag_.Error(where + "." + key, "unknown key");
      }
    }
    return true;
  }

  void ParseComponents(Json& v, Template::Node& node, const std::string& where) {
    if (!v.is_array()) {
      diag_.Error(where + ".components", "expected an array, got " + JsonText::Describe(v));
      return;
    }
    node.components.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      Json& c = v[i];
      std::string at = where + ".components[" + std::to_string(i) + "]";
      if (!c.is_object()) {
        diag_.Error(at, "expected an object, got " + JsonText::Describe(c));
        continue;
      }
      Template::ComponentEntry entry;
      // Only an unreadable "type" clears this and drops the component. A bad "enabled" or "fields"
      // is reported, and the component stays with its default for that key.
      bool ok = true;
      for (auto it = c.begin(); it != c.end(); ++it) {
        if (it.key() == "type") {
          ok = diag_.ReadField(*it, MakeField(entry.type), at + ".type") && ok;
        } else if (it.key() == "enabled") {
          diag_.ReadField(*it, MakeField(entry.enabled), at + ".enabled");
        } else if (it.key() == "fields") {
          if (it->is_object() || it->is_null()) {
            entry.fields = std::move(*it);
          } else {
            diag_.Error(at + ".fields", "expected an object, got " + JsonText::Describe(*it));
          }
        } else {
          diag_.Error(at + "." + it.key(), "unknown key");
        }
      }
      if (!ok) continue;
      // A missing "type" leaves the name empty and ends here. The last tests make sure the class
      // is registered and can be created, which Build relies on when it adds components by name.
      if (entry.type.empty()) {
        diag_.Error(at, "a component needs its \"type\"");
      } else if (ComponentRegistry::IsA(entry.type, "Transform")) {
        diag_.Error(at, "every object has its Transform; set it with \"transform\"");
      } else if (const ComponentType* type = ComponentRegistry::Find(entry.type); !type) {
        diag_.Error(at, "unknown component class '" + entry.type + "'");
      } else if (!type->create) {
        diag_.Error(at, "component class '" + entry.type + "' is abstract");
      } else {
        node.components.push_back(std::move(entry));
      }
    }
  }

  JsonFields& diag() { return diag_; }

 private:
  JsonFields diag_;
  std::size_t count_ = 0;
};

}  // namespace

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string origin,
                                          AssetKind kind) {
  auto json = JsonText::Parse(text, origin);
  if (!json) return nullptr;
  std::shared_ptr<Template> t(new Template());
  t->origin_ = std::move(origin);
  t->scene_ = kind == AssetKind::Scene;
  Parser parser(t->origin_);
  if (!t->scene_) {
    if (!json->is_object()) {
      Log::Error(t->origin_ + ": a template must be a JSON object");
      return nullptr;
    }
    Node root;
    if (!parser.ParseNode(*json, root, "", 0)) return nullptr;
    t->roots_.push_back(std::move(root));
    t->Count(t->roots_.back());
    return t;
  }
  if (!json->is_object()) {
    Log::Error(t->origin_ + ": a scene must be a JSON object with \"objects\"");
    return nullptr;
  }
  // A scene with no "objects" key, or with a wrong one, still yields a template; it just has no
  // roots, and loading it makes no objects.
  for (auto it = json->begin(); it != json->end(); ++it) {
    if (it.key() != "objects") {
      parser.diag().Error(it.key(), "unknown key");
      continue;
    }
    if (!it->is_array()) {
      parser.diag().Error("objects", "expected an array, got " + JsonText::Describe(*it));
      continue;
    }
    for (Json& j : *it) {
      Node root;
      if (parser.ParseNode(j, root, "", 0)) t->roots_.push_back(std::move(root));
    }
  }
  for (const Node& root : t->roots_) t->Count(root);
  return t;
}

// Adds a node and its descendants to the totals that Build uses to reserve its vectors up front.
void Template::Count(const Node& node) {
  ++objectCount_;
  componentCount_ += node.components.size();
  for (const Node& child : node.children) Count(child);
}

GameObject* Template::Instantiate(Transform* parent) const {
  // The single-root test also protects Build, which calls built.front() for templates that are not
  // scenes.
  if (scene_ || roots_.size() != 1) {
    Log::Error(origin_ + ": a scene is loaded by SceneManager, not instantiated");
    return nullptr;
  }
  std::vector<GameObject*> made = Build(parent);
  return made.empty() ? nullptr : made.front();
}

std::vector<GameObject*> Template::InstantiateScene() const { return Build(nullptr); }

std::vector<GameObject*> Template::Build(Transform* parent) const {
  if (!Runtime::Current()) {
    Log::Error(origin_ + ": cannot instantiate without a runtime");
    return {};
  }
  // Declared outside the try so that the catch path can reach the roots made so far.
  std::vector<Ref<GameObject>> roots;
  try {
    ObjectBuilder builder;
    // What was made, with the place of each object (its parent's index) kept for messages:
    // their text is made only for a message.
    struct Built {
      const Node* node;
      GameObject* go;
      std::size_t parent;
    };
    struct Made {
      const ComponentEntry* entry;
      Component* component;
      std::size_t object;
    };
    // Marks an object that has no parent in the objects list, which is how the walk in `where`
    // knows to stop.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<Built> objects;
    std::vector<Made> made;
    objects.reserve(objectCount_);
    made.reserve(componentCount_);
    // The lambda receives itself as `self` because it cannot name itself to recurse. Parents are
    // stored before their children: Root with children A (holding A1) and B gives indices 0, 1, 2,
    // 3 for Root, A, A1, B, with parents kNone, 0, 1, 0.
    auto make = [&](auto& self, const Node& node, Transform* under, std::size_t up) -> GameObject* {
      GameObject* go = builder.NewObject(node.name, under, node.active);
      go->SetLayer(node.layer);
      const std::size_t at = objects.size();
      objects.push_back({&node, go, up});
      for (const ComponentEntry& entry : node.components) {
        Component* c = builder.AddComponent(go, entry.type);
        if (!c) continue;  // checked when parsed; registrations do not go away
        if (!entry.enabled) c->SetEnabled(false);
        made.push_back({&entry, c, at});
      }
      for (const Node& child : node.children) self(self, child, go->transform(), at);
      return go;
    };
    std::vector<GameObject*> built;
    built.reserve(roots_.size());
    for (const Node& root : roots_) {
      built.push_back(make(make, root, parent, kNone));
      roots.emplace_back(built.back());
    }
    // "Root/Child/Grandchild", as the template names them.
    auto where = [&objects](std::size_t at) {
      std::string text = objects[at].node->name;
      // Climbs by parent index, putting each name in front: A1 becomes "A/A1", then "Root/A/A1".
      for (std::size_t up = objects[at].parent; up != kNone; up = objects[up].parent)
        text = objects[up].node->name + "/" + text;
      return text;
    };

    JsonFields reader(origin_);
    // reported_ is set once a build has read its fields, so later copies of the same template do
    // not repeat the same messages. A build that throws before that point leaves it unset.
    reader.SetQuiet(reported_);
    reader.SetObjectResolver([&](std::string_view path) -> GameObject* {
      // In a plain template paths are relative to the root, and "" or "." means the root itself.
      if (!scene_) {
        if (path.empty() || path == ".") return built.front();
        Transform* t = built.front()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
      }
      // In a scene the first segment names a root: "World/Door" gives head "World", and the rest
      // from position 6, "Door", is looked up below it. The first root with that name decides; if
      // the lookup fails there, later roots of the same name are not tried.
      std::string_view head = path.substr(0, path.find('/'));
      for (GameObject* root : built) {
        if (root->name() != head) continue;
        if (head.size() == path.size()) return root;
        Transform* t = root->transform()->Find(path.substr(head.size() + 1));
        return t ? t->gameObject() : nullptr;
      }
      return nullptr;
    });
    // Transforms are read before component fields, so by the time a component's values arrive the
    // objects already have their template placement.
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const Built& o = objects[i];
      if (o.node->transform.is_null()) continue;
      reader.Read(o.node->transform, *o.go->transform(),
                  std::function<std::string()>([&where, i] { return where(i) + " (Transform)"; }));
    }
    for (const Made& m : made) {
      if (m.entry->fields.is_null()) continue;
      reader.Read(m.entry->fields, *m.component, std::function<std::string()>([&where, &m] {
                    return where(m.object) + " (" + m.entry->type + ")";
                  }));
    }
    reported_ = true;
    // Only a plain template's root is renamed, so "Door" becomes "Door(Clone)"; scene roots keep
    // the names that paths refer to.
    if (!scene_) built.front()->SetName(built.front()->name() + "(Clone)");
    builder.Finish();
    return built;
  } catch (...) {
    Runtime::LogFailure("instantiating " + origin_, std::current_exception());
  }
  // After a failure the finished roots are destroyed, skipping handles that are already empty. The
  // empty result makes Instantiate return nullptr.
  for (const Ref<GameObject>& r : roots)
    if (r) Object::DestroyImmediate(r.get());
  return {};
}

}  // namespace engine
