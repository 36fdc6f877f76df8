#include "platform/objects/JsonFields.h"

#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/base/AssetPath.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/objects/EventHandler.h"
#include "platform/objects/GameObject.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::string Join(std::string_view path, std::string_view name) {
  std::string out(path);
  if (!out.empty()) out += '.';
  out += name;
  return out;
}

std::string Index(std::string_view path, std::size_t i) {
  return std::string(path) + "[" + std::to_string(i) + "]";
}

const char* TypeOf(const Json& v) {
  if (v.is_number_integer()) return "integer";
  if (v.is_number_float()) return "number";
  return v.type_name();
}

std::string Got(const Json& v) {
  return std::string("got ") + TypeOf(v) + " " + JsonText::Describe(v);
}

// An integral value of the JSON number, as int64 or uint64, when it has one.
struct Integral {
  bool ok = false;
  bool negative = false;
  std::uint64_t magnitude = 0;
};

Integral ToIntegral(const Json& v) {
  Integral r;
  if (v.is_number_unsigned()) {
    r.ok = true;
    r.magnitude = v.get<std::uint64_t>();
  } else if (v.is_number_integer()) {
    std::int64_t s = v.get<std::int64_t>();
    r.ok = true;
    r.negative = s < 0;
    r.magnitude = r.negative ? std::uint64_t(0) - static_cast<std::uint64_t>(s)
                             : static_cast<std::uint64_t>(s);
  } else if (v.is_number_float()) {
    double d = v.get<double>();
    // Beyond 2^53 a double no longer tells integers apart.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= 9007199254740992.0) {
      r.ok = true;
      r.negative = d < 0;
      r.magnitude = static_cast<std::uint64_t>(std::fabs(d));
    }
  }
  return r;
}

template <class I>
bool ToInteger(const Json& v, I& out) {
  Integral r = ToIntegral(v);
  if (!r.ok) return false;
  using L = std::numeric_limits<I>;
  if (r.negative) {
    if constexpr (!L::is_signed) {
      return r.magnitude == 0 ? (out = 0, true) : false;
    } else {
      auto limit = static_cast<std::uint64_t>(-(L::min() + 1)) + 1;
      if (r.magnitude > limit) return false;
      out = r.magnitude == limit ? L::min() : static_cast<I>(-static_cast<I>(r.magnitude));
      return true;
    }
  }
  if (r.magnitude > static_cast<std::uint64_t>(L::max())) return false;
  out = static_cast<I>(r.magnitude);
  return true;
}

bool ToDouble(const Json& v, double& out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  if (!std::isfinite(d)) return false;
  out = d;
  return true;
}

// Reads n numbers given as an array (at least `least` of them) or as an object keyed by names.
// `out` holds the current values and keeps those left out.
bool ReadNumbers(const Json& v, const char* const* names, int n, int least, double* out,
                 std::string& why) {
  if (v.is_array()) {
    if (v.size() < static_cast<std::size_t>(least) || v.size() > static_cast<std::size_t>(n)) {
      why = "expected " + std::to_string(least) + (least == n ? "" : " to " + std::to_string(n)) +
            " numbers";
      return false;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!ToDouble(v[i], out[i])) {
        why = "element " + std::to_string(i) + " is not a finite number";
        return false;
      }
    }
    return true;
  }
  if (v.is_object()) {
    std::size_t matched = 0;
    for (int i = 0; i < n; ++i) {
      auto it = v.find(names[i]);
      if (it == v.end()) continue;
      ++matched;
      if (!ToDouble(*it, out[i])) {
        why = std::string("\"") + names[i] + "\" is not a finite number";
        return false;
      }
    }
    if (matched != v.size()) {
      why = "unknown member among " + JsonText::Describe(v);
      return false;
    }
    return true;
  }
  why = "expected an array or an object";
  return false;
}

bool FitsFloat(double d) { return std::fabs(d) <= std::numeric_limits<float>::max(); }

class MethodProbe : public Methods {
 public:
  explicit MethodProbe(std::string_view name) : name_(name) {}
  void Method(std::string_view name, const std::function<void()>&) override {
    if (name == name_) found = true;
  }
  bool found = false;

 private:
  std::string_view name_;
};

bool HasMethod(Component* c, std::string_view method) {
  MethodProbe probe(method);
  c->ReflectMethods(probe);
  return probe.found;
}

bool OfType(const Component* c, std::string_view type) {
  return type.empty() || c->TypeName() == type || ComponentRegistry::IsA(c->TypeName(), type);
}

}  // namespace

JsonFields::JsonFields(std::string origin) : origin_(std::move(origin)) {}

void JsonFields::Error(std::string_view path, std::string_view message) {
  ++errors_;
  if (quiet_) return;
  if (errors_ <= kMaxLogged) {
    std::string text = origin_;
    text += ": ";
    if (!path.empty()) {
      text += path;
      text += ": ";
    }
    text += message;
    Log::Error(text);
  } else if (errors_ == kMaxLogged + 1) {
    Log::Error(origin_ + ": further errors not shown");
  }
}

void JsonFields::ReadObject(const Json& object, const std::function<void(Fields&)>& reflect,
                            std::string_view path) {
  if (!object.is_object()) {
    Error(path, "expected an object, " + Got(object));
    return;
  }
  class Reader : public Fields {
   public:
    Reader(JsonFields& owner, const Json& object, std::string_view path)
        : owner_(owner), object_(object), path_(path) {}
    void Visit(std::string_view name, const FieldRef& field) override {
      auto it = object_.find(name);
      if (it == object_.end()) return;
      ++matched;
      owner_.ReadField(*it, field, Join(path_, name));
    }
    std::size_t matched = 0;

   private:
    JsonFields& owner_;
    const Json& object_;
    std::string_view path_;
  };
  Reader reader(*this, object, path);
  reflect(reader);
  if (reader.matched >= object.size()) return;

  // Some member matched no field: name them (slow path, only on bad input).
  class Names : public Fields {
   public:
    void Visit(std::string_view name, const FieldRef&) override { names.emplace(name); }
    std::set<std::string, std::less<>> names;
  };
  Names names;
  reflect(names);
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!names.names.contains(it.key())) Error(Join(path, it.key()), "no such field");
}

bool JsonFields::ReadField(const Json& v, const FieldRef& f, std::string_view path) {
  std::size_t before = errors_;
  auto fail = [&](std::string_view what) { Error(path, std::string(what) + ", " + Got(v)); };
  switch (f.kind) {
    case FieldKind::Bool: {
      if (v.is_boolean()) {
        *static_cast<bool*>(f.ptr) = v.get<bool>();
      } else if (std::uint8_t b = 0; ToInteger(v, b) && b <= 1) {
        *static_cast<bool*>(f.ptr) = b == 1;
      } else {
        fail("expected true or false");
      }
      break;
    }
    case FieldKind::Int32:
      if (!ToInteger(v, *static_cast<std::int32_t*>(f.ptr))) fail("expected a 32-bit integer");
      break;
    case FieldKind::UInt32:
      if (!ToInteger(v, *static_cast<std::uint32_t*>(f.ptr)))
        fail("expected an unsigned 32-bit integer");
      break;
    case FieldKind::Int64:
      if (!ToInteger(v, *static_cast<std::int64_t*>(f.ptr))) fail("expected a 64-bit integer");
      break;
    case FieldKind::UInt64:
      if (!ToInteger(v, *static_cast<std::uint64_t*>(f.ptr)))
        fail("expected an unsigned 64-bit integer");
      break;
    case FieldKind::Float: {
      double d = 0;
      if (ToDouble(v, d) && FitsFloat(d)) {
        *static_cast<float*>(f.ptr) = static_cast<float>(d);
      } else {
        fail("expected a number within float range");
      }
      break;
    }
    case FieldKind::Double: {
      double d = 0;
      if (ToDouble(v, d)) {
        *static_cast<double*>(f.ptr) = d;
      } else {
        fail("expected a finite number");
      }
      break;
    }
    case FieldKind::String:
      if (v.is_string()) {
        *static_cast<std::string*>(f.ptr) = v.get<std::string>();
      } else {
        fail("expected a string");
      }
      break;
    case FieldKind::Enum: {
      const EnumInfo* info = f.ops->enumInfo ? f.ops->enumInfo() : nullptr;
      if (v.is_string()) {
        const auto& name = v.get_ref<const std::string&>();
        auto value = info ? info->ValueOf(name) : std::nullopt;
        if (value) {
          f.ops->setEnum(f.ptr, *value);
        } else if (info) {
          Error(path, "'" + JsonText::Describe(v) + "' is not a member of " +
                          std::string(info->typeName()));
        } else {
          fail("expected a number (this enumeration has no member names)");
        }
      } else if (std::int64_t n = 0; ToInteger(v, n)) {
        std::int64_t old = f.ops->getEnum(f.ptr);
        f.ops->setEnum(f.ptr, n);
        if (f.ops->getEnum(f.ptr) != n) {
          f.ops->setEnum(f.ptr, old);
          fail("enumeration value out of range");
        }
      } else {
        fail("expected a member name or a number");
      }
      break;
    }
    case FieldKind::Vector2:
    case FieldKind::Vector3:
    case FieldKind::Vector4:
    case FieldKind::Quaternion:
    case FieldKind::Rect:
    case FieldKind::Color:
      ReadFloats(v, f, path);
      break;
    case FieldKind::Color32:
      ReadColor32(v, *static_cast<Color32*>(f.ptr), path);
      break;
    case FieldKind::List: {
      if (!v.is_array()) {
        fail("expected an array");
        break;
      }
      if (v.size() > kMaxListSize) {
        Error(path, "more than " + std::to_string(kMaxListSize) + " elements");
        break;
      }
      f.ops->resize(f.ptr, v.size());
      for (std::size_t i = 0; i < v.size(); ++i)
        ReadField(v[i], f.ops->element(f.ptr, i), Index(path, i));
      break;
    }
    case FieldKind::Struct:
      ReadObject(
          v, [&f](Fields& fields) { f.ops->reflect(f.ptr, fields); }, path);
      break;
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      ReadReference(v, f, path);
      break;
    case FieldKind::Asset: {
      if (!f.ops->loadAsset) {
        Error(path, "this field cannot load assets");
      } else if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) {
        f.ops->loadAsset(f.ptr, {});
      } else if (!v.is_string()) {
        fail("expected a resource path");
      } else {
        const auto& assetPath = v.get_ref<const std::string&>();
        if (!AssetPath::IsSafe(assetPath)) {
          Error(path, "not a valid resource path: " + JsonText::Describe(v));
        } else if (!f.ops->loadAsset(f.ptr, assetPath)) {
          Error(path, "no asset " + JsonText::Describe(v));
        }
      }
      break;
    }
    case FieldKind::Handler:
      ReadHandler(v, f, path);
      break;
  }
  return errors_ == before;
}

void JsonFields::ReadFloats(const Json& v, const FieldRef& f, std::string_view path) {
  static const char* const xyzw[] = {"x", "y", "z", "w"};
  static const char* const rect[] = {"x", "y", "width", "height"};
  static const char* const rgba[] = {"r", "g", "b", "a"};
  const char* const* names = xyzw;
  float* slots[4] = {};
  int n = 4, least = 4;
  switch (f.kind) {
    case FieldKind::Vector2: {
      auto& p = *static_cast<Vector2*>(f.ptr);
      slots[0] = &p.x, slots[1] = &p.y;
      n = least = 2;
      break;
    }
    case FieldKind::Vector3: {
      auto& p = *static_cast<Vector3*>(f.ptr);
      slots[0] = &p.x, slots[1] = &p.y, slots[2] = &p.z;
      n = least = 3;
      break;
    }
    case FieldKind::Vector4: {
      auto& p = *static_cast<Vector4*>(f.ptr);
      slots[0] = &p.x, slots[1] = &p.y, slots[2] = &p.z, slots[3] = &p.w;
      break;
    }
    case FieldKind::Quaternion: {
      auto& p = *static_cast<Quaternion*>(f.ptr);
      slots[0] = &p.x, slots[1] = &p.y, slots[2] = &p.z, slots[3] = &p.w;
      break;
    }
    case FieldKind::Rect: {
      auto& p = *static_cast<Rect*>(f.ptr);
      slots[0] = &p.x, slots[1] = &p.y, slots[2] = &p.width, slots[3] = &p.height;
      names = rect;
      break;
    }
    default: {
      auto& p = *static_cast<Color*>(f.ptr);
      slots[0] = &p.r, slots[1] = &p.g, slots[2] = &p.b, slots[3] = &p.a;
      names = rgba;
      least = 3;
      break;
    }
  }
  double values[4];
  for (int i = 0; i < n; ++i) values[i] = *slots[i];
  if (names == rgba && v.is_array() && v.size() == 3) values[3] = 1;
  std::string why;
  if (!ReadNumbers(v, names, n, least, values, why)) {
    Error(path, why + ", " + Got(v));
    return;
  }
  for (int i = 0; i < n; ++i) {
    if (!FitsFloat(values[i])) {
      Error(path, "number beyond float range, " + Got(v));
      return;
    }
  }
  for (int i = 0; i < n; ++i) *slots[i] = static_cast<float>(values[i]);
}

void JsonFields::ReadColor32(const Json& v, Color32& c, std::string_view path) {
  static const char* const rgba[] = {"r", "g", "b", "a"};
  double values[4] = {double(c.r), double(c.g), double(c.b), double(c.a)};
  if (v.is_array() && v.size() == 3) values[3] = 255;
  std::string why;
  if (!ReadNumbers(v, rgba, 4, 3, values, why)) {
    Error(path, why + ", " + Got(v));
    return;
  }
  for (double d : values) {
    if (d < 0 || d > 255 || d != std::floor(d)) {
      Error(path, "colour components must be integers 0 to 255, " + Got(v));
      return;
    }
  }
  c.r = static_cast<std::uint8_t>(values[0]);
  c.g = static_cast<std::uint8_t>(values[1]);
  c.b = static_cast<std::uint8_t>(values[2]);
  c.a = static_cast<std::uint8_t>(values[3]);
}

GameObject* JsonFields::Resolve(std::string_view target, std::string_view path) {
  if (!resolver_) {
    Error(path, "references resolve only inside a template");
    return nullptr;
  }
  GameObject* go = resolver_(target);
  if (!go) Error(path, "no object at \"" + std::string(target) + "\"");
  return go;
}

void JsonFields::ReadReference(const Json& v, const FieldRef& f, std::string_view path) {
  if (v.is_null()) {
    f.ops->setRef(f.ptr, nullptr);
    return;
  }
  bool component = f.kind == FieldKind::ComponentRef;
  auto ref = v.is_object() ? v.find("ref") : v.end();
  if (!v.is_object() || ref == v.end() || !ref->is_string()) {
    Error(path, "expected {\"ref\": \"path\"} or null, " + Got(v));
    return;
  }
  std::string type;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (it.key() == "ref") continue;
    if (component && it.key() == "component" && it->is_string()) {
      type = it->get<std::string>();
    } else {
      Error(Join(path, it.key()), "not part of a reference");
      return;
    }
  }
  GameObject* go = Resolve(ref->get_ref<const std::string&>(), path);
  if (!go) return;
  if (!component) {
    if (!f.ops->setRef(f.ptr, go)) Error(path, "the field does not take an object");
    return;
  }
  for (Component* c : go->components()) {
    if (OfType(c, type) && f.ops->accepts(c)) {
      f.ops->setRef(f.ptr, c);
      return;
    }
  }
  Error(path,
        "'" + go->name() + "' has no component " + (type.empty() ? "of the field's type" : type));
}

void JsonFields::ReadHandler(const Json& v, const FieldRef& f, std::string_view path) {
  auto& handler = *static_cast<EventHandler*>(f.ptr);
  if (v.is_null()) {
    handler.target.reset();
    handler.method.clear();
    return;
  }
  if (!v.is_object()) {
    Error(path, "expected {\"target\", \"component\", \"method\"} or null, " + Got(v));
    return;
  }
  std::string target, type, method;
  for (auto it = v.begin(); it != v.end(); ++it) {
    std::string* slot = it.key() == "target"      ? &target
                        : it.key() == "component" ? &type
                        : it.key() == "method"    ? &method
                                                  : nullptr;
    if (!slot) {
      Error(Join(path, it.key()), "not part of a handler");
      return;
    }
    if (!it->is_string()) {
      Error(Join(path, it.key()), "expected a string, " + Got(*it));
      return;
    }
    *slot = it->get<std::string>();
  }
  if (method.empty()) {
    Error(path, "a handler needs a \"method\"");
    return;
  }
  GameObject* go = Resolve(target, path);
  if (!go) return;
  for (Component* c : go->components()) {
    if (OfType(c, type) && HasMethod(c, method)) {
      f.ops->setRef(f.ptr, c);
      handler.method = method;
      return;
    }
  }
  Error(path, "'" + go->name() + "' has no " + (type.empty() ? "component" : type) +
                  " with a method '" + method + "'");
}

}  // namespace engine
