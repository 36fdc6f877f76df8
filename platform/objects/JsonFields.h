#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/objects/Fields.h"

namespace engine {

class GameObject;

// Reads the reflected fields of any class with `Reflect(engine::Fields&)` from JSON: component
// fields of templates, JSON data assets and the rows of configuration tables alike.
//
//   engine::JsonFields reader("config/configpackage.bundle:MobTable");
//   for (std::size_t i = 0; i < rows.size(); ++i)
//     if (!reader.Read(rows[i], row, "itemList[" + std::to_string(i) + "]")) ...skip the row...
//
// A JSON object's members are matched to fields by name; fields without a member keep their
// value. Value forms by field kind:
//   bool            true / false (or 0 / 1)
//   integers        a number with an integral value within the type's range
//   float, double   a finite number
//   string          a string
//   enum            a member name ("Loop") or a number the type can hold
//   Vector2/3/4, Quaternion, Rect   [x, y, ...] or {"x": .., "y": ..} ({"x","y","width","height"})
//   Color           [r, g, b] or [r, g, b, a] or {"r": .., ...}, alpha 1 when left out
//   Color32         the same with integers 0 to 255
//   list            an array of element values
//   nested struct   an object of its fields
//   Ref<GameObject> {"ref": "Panel/Label"} ("" is the template root), or null
//   Ref<Component>  {"ref": "Panel/Label"} and optionally "component": "TypeName", or null
//   asset handle    a resource path "Music/click", or null / ""
//   EventHandler    {"target": "Panel/Button", "component": "LoginWindow", "method": "OnClickOk"}
//                   (target defaults to the root, component to the first one with the method)
// References resolve through the object resolver, which a template sets for the tree it builds.
//
// Every problem (unknown member, wrong type, out of range, unresolved reference, missing asset)
// is logged as an error "<origin>: <path>: <what>" and the field keeps its value. At most
// kMaxLogged errors are logged per reader; errorCount() counts all. Nothing throws.
class JsonFields {
 public:
  static constexpr std::size_t kMaxLogged = 20;
  static constexpr std::size_t kMaxListSize = std::size_t{1} << 20;

  using ObjectResolver = std::function<GameObject*(std::string_view path)>;

  explicit JsonFields(std::string origin);

  void SetObjectResolver(ObjectResolver resolver) { resolver_ = std::move(resolver); }
  // Counts errors without logging them (a template instantiated again).
  void SetQuiet(bool quiet) { quiet_ = quiet; }

  // Reads the members of `object` into the fields of `target`; true when nothing went wrong.
  template <Reflectable T>
  bool Read(const nlohmann::json& object, T& target, std::string_view path = {}) {
    std::size_t before = errors_;
    ReadObject(
        object, [&target](Fields& f) { target.Reflect(f); }, Path{nullptr, path});
    return errors_ == before;
  }
  // Reads `text`, a JSON object, into the fields of `target` while it parses, with no document in
  // between. It takes only text that reads without a single fault and whose fields are plain
  // data (no references, handlers or asset paths); on anything else it stops, logs nothing and
  // gives false with `target` partly written: the caller then reads a fresh target through the
  // document, which reports what is wrong. A read that succeeds leaves what Read would.
  template <Reflectable T>
  static bool ReadDirect(std::string_view text, T& target) {
    return ReadDirect(text, [&target](Fields& f) { target.Reflect(f); });
  }

  // The same, with the text of `path` made only for a message.
  template <Reflectable T>
  bool Read(const nlohmann::json& object, T& target, const std::function<std::string()>& path) {
    std::size_t before = errors_;
    Path root;
    root.text = &path;
    ReadObject(
        object, [&target](Fields& f) { target.Reflect(f); }, root);
    return errors_ == before;
  }

  // One field from one value; true when nothing went wrong.
  bool ReadField(const nlohmann::json& value, const FieldRef& field, std::string_view path);

  // Reports a problem of the caller's (a template key, a missing row key) the same way.
  void Error(std::string_view path, std::string_view message);

  std::size_t errorCount() const { return errors_; }
  const std::string& origin() const { return origin_; }

 private:
  // Where a value stands ("rows[2].name"), made into text only for an error message: a read that
  // goes well builds no strings for the places it visits.
  struct Path {
    const Path* up = nullptr;
    std::string_view name;  // a member's name, or the whole text of a path without `up`
    std::size_t index = 0;
    bool element = false;                                // the index'th element of `up`
    const std::function<std::string()>* text = nullptr;  // makes the whole text instead
    std::string Text() const;
  };

  class DirectReader;
  static bool ReadDirect(std::string_view text, const std::function<void(Fields&)>& reflect);
  void Error(const Path& path, std::string_view message);
  bool ReadAt(const nlohmann::json& value, const FieldRef& field, const Path& path);
  void ReadObject(const nlohmann::json& object, const std::function<void(Fields&)>& reflect,
                  const Path& path);
  void ReadFloats(const nlohmann::json& value, const FieldRef& field, const Path& path);
  void ReadColor32(const nlohmann::json& value, Color32& colour, const Path& path);
  void ReadReference(const nlohmann::json& value, const FieldRef& field, const Path& path);
  void ReadHandler(const nlohmann::json& value, const FieldRef& field, const Path& path);
  GameObject* Resolve(std::string_view target, const Path& path);

  std::string origin_;
  ObjectResolver resolver_;
  bool quiet_ = false;
  std::size_t errors_ = 0;
};

}  // namespace engine
