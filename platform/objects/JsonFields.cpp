/*
 * Reads JSON into live fields that a reflect callback describes by name, kind and pointer, and
 * reports what does not fit under a path such as items[2].x. There are two routes. The document
 * route goes from ReadObject to ReadAt, which switches on the field kind and recurses for lists
 * and structs; it counts each error and carries on with the next field. ReadDirect instead feeds
 * parser events to DirectReader, which writes values as they arrive and gives up with false at the
 * first event it does not handle. Both share ReadAt's scalar rules, the float range check and the
 * list size limit, so a change to what one accepts usually needs the same change in the other.
 */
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

// The library's type_name says "number" for every numeric kind, so integers are told apart first;
// a message can then show that 3.5 arrived where an integer was wanted.
const char* TypeOf(const Json& v) {
  if (v.is_number_integer()) return "integer";
  if (v.is_number_float()) return "number";
  return v.type_name();
}

// Builds the tail that most type errors end with: the JSON type followed by a description of the
// value itself.
std::string Got(const Json& v) {
  return std::string("got ") + TypeOf(v) + " " + JsonText::Describe(v);
}

// An integral value of the JSON number, as int64 or uint64, when it has one.
struct Integral {
  // Sign and magnitude are kept apart so that one struct spans the whole int64 and uint64 ranges.
  // The other two members mean something only while ok is true.
  bool ok = false;
  bool negative = false;
  std::uint64_t magnitude = 0;
};

// The order of the tests matters: is_number_integer is also true for unsigned values, so these are
// taken first. Otherwise a number above 2^63 - 1 would be read through int64 and come out
// negative.
Integral ToIntegral(const Json& v) {
  Integral r;
  if (v.is_number_unsigned()) {
    r.ok = true;
    r.magnitude = v.get<std::uint64_t>();
  } else if (v.is_number_integer()) {
    std::int64_t s = v.get<std::int64_t>();
    r.ok = true;
    r.negative = s < 0;
    // Subtracting in unsigned arithmetic avoids negating the smallest int64, which would overflow.
    // For s = -5 the cast gives 2^64 - 5 and the result is 5; for -2^63 it is 2^63.
    r.magnitude = r.negative ? std::uint64_t(0) - static_cast<std::uint64_t>(s)
                             : static_cast<std::uint64_t>(s);
  } else if (v.is_number_float()) {
    double d = v.get<double>();
    // Beyond 2^53 a double no longer tells integers apart.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= 9007199254740992.0) {
      // Whole floats count as integers: 3.0 comes through as 3, while 3.5 and 1e300 leave ok
      // false.
      r.ok = true;
      r.negative = d < 0;
      r.magnitude = static_cast<std::uint64_t>(std::fabs(d));
    }
  }
  return r;
}

// Narrows to the target type without wrapping. `out` is written only on success, so callers may
// pass the live field directly.
template <class I>
bool ToInteger(const Json& v, I& out) {
  Integral r = ToIntegral(v);
  if (!r.ok) return false;
  using L = std::numeric_limits<I>;
  if (r.negative) {
    if constexpr (!L::is_signed) {
      return r.magnitude == 0 ? (out = 0, true) : false;
    } else {
      // One is added before negating because -min does not fit the signed type. For int32 this is
      // 2147483647 + 1 = 2147483648, the largest magnitude a negative value may have.
      auto limit = static_cast<std::uint64_t>(-(L::min() + 1)) + 1;
      if (r.magnitude > limit) return false;
      // The magnitude equal to the limit has no positive counterpart in I, so it maps straight to
      // min; smaller ones can be cast and then negated.
      out = r.magnitude == limit ? L::min() : static_cast<I>(-static_cast<I>(r.magnitude));
      return true;
    }
  }
  if (r.magnitude > static_cast<std::uint64_t>(L::max())) return false;
  out = static_cast<I>(r.magnitude);
  return true;
}

// Accepts integers as well as floats, and leaves `out` alone when the value is not a finite
// number.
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
  // The array form is positional and its length must lie between least and n. On a failure further
  // in, earlier elements of `out` have already changed, so callers pass a scratch array and not
  // the field.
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
    // Counting hits finds stray members without a second lookup: {"x": 1, "q": 2} read with the
    // names x and y matches 1 of 2 members and fails. `least` does not apply here, so {"x": 1}
    // alone is fine and y keeps its value.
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

// Checked before narrowing to float, since converting a double outside the float range is
// undefined behaviour. 1e39 fails, and so does NaN, because its comparison is false.
bool FitsFloat(double d) { return std::fabs(d) <= std::numeric_limits<float>::max(); }

// Looks for a method by name by posing as a Methods visitor. The callbacks it is handed are
// ignored, so asking whether a method exists does not run it.
class MethodProbe : public Methods {
 public:
  explicit MethodProbe(std::string_view name) : name_(name) {}
  void Method(std::string_view name, const std::function<void()>&) override {
    if (name == name_) found = true;
  }
  bool found = false;

 private:
  // A view, so the name passed to the constructor must outlive the probe.
  std::string_view name_;
};

bool HasMethod(Component* c, std::string_view method) {
  MethodProbe probe(method);
  c->ReflectMethods(probe);
  return probe.found;
}

// An empty type means no restriction. Otherwise the component's own type name or a type it derives
// from, according to the registry, will do.
bool OfType(const Component* c, std::string_view type) {
  return type.empty() || c->TypeName() == type || ComponentRegistry::IsA(c->TypeName(), type);
}

}  // namespace

JsonFields::JsonFields(std::string origin) : origin_(std::move(origin)) {}

// Counts even when quiet, because ReadAt judges success by comparing the count before and after.
// The first kMaxLogged errors are logged, the next one logs a single closing notice, and later
// ones are only counted.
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

// Paths are chains of nodes on the stack, linked through `up`, and turn into text only here, so a
// read without errors builds no strings for them. "items", then element 2, then "x" gives
// items[2].x. A node with a text callback ends the chain and supplies the whole prefix itself.
std::string JsonFields::Path::Text() const {
  if (text) return (*text)();
  std::string out = up ? up->Text() : std::string();
  if (element) {
    out += '[';
    out += std::to_string(index);
    out += ']';
  } else {
    // No dot goes before the first name, so a root with empty text yields "x" and not ".x".
    if (up && !out.empty()) out += '.';
    out += name;
  }
  return out;
}

void JsonFields::Error(const Path& path, std::string_view message) {
  Error(std::string_view(path.Text()), message);
}

// The fields drive the lookup: each reflected name is searched for in the object, and a field with
// no member keeps its present value. Unknown members are reported by name, but the fields that
// matched have been stored by then.
void JsonFields::ReadObject(const Json& object, const std::function<void(Fields&)>& reflect,
                            const Path& path) {
  if (!object.is_object()) {
    Error(path, "expected an object, " + Got(object));
    return;
  }
  class Reader : public Fields {
   public:
    Reader(JsonFields& owner, const Json& object, const Path& path)
        : owner_(owner), object_(object), path_(path) {}
    void Visit(std::string_view name, const FieldRef& field) override {
      auto it = object_.find(name);
      if (it == object_.end()) return;
      ++matched;
      // The child path points at this one and borrows the name, which is enough because both
      // outlive the nested read.
      owner_.ReadAt(*it, field, Path{&path_, name});
    }
    std::size_t matched = 0;

   private:
    JsonFields& owner_;
    const Json& object_;
    const Path& path_;
  };
  Reader reader(*this, object, path);
  reflect(reader);
  // When the members are all accounted for, the second run of reflect below is skipped.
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
    if (!names.names.contains(it.key())) Error(Path{&path, it.key()}, "no such field");
}

bool JsonFields::ReadField(const Json& v, const FieldRef& f, std::string_view path) {
  return ReadAt(v, f, Path{nullptr, path});
}

// Reads one value into one field and returns true if neither it nor anything nested in it added an
// error. Errors do not stop the siblings: in a list of three with a bad second element, the first
// and third are still stored.
bool JsonFields::ReadAt(const Json& v, const FieldRef& f, const Path& path) {
  std::size_t before = errors_;
  auto fail = [&](std::string_view what) { Error(path, std::string(what) + ", " + Got(v)); };
  switch (f.kind) {
    case FieldKind::Bool: {
      // The numbers 0 and 1 are taken as well as true and false. Going through uint8 already
      // rejects negatives, fractions and values above 255, which leaves only b <= 1 to test.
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
        // The field's width is not known here, so the number is stored and read back. If an
        // enumeration held in 8 bits is given 300, it reads back as something else, and the old
        // value is restored before the error is raised.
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
      // Tested before the resize, so an oversized array costs no allocation and leaves the list as
      // it was.
      if (v.size() > kMaxListSize) {
        Error(path, "more than " + std::to_string(kMaxListSize) + " elements");
        break;
      }
      // Sized once up front, so the element pointers taken in the loop are not moved by later
      // growth. Elements that were there before keep whatever members the JSON leaves out.
      f.ops->resize(f.ptr, v.size());
      for (std::size_t i = 0; i < v.size(); ++i)
        ReadAt(v[i], f.ops->element(f.ptr, i), Path{&path, {}, i, true});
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
        // Null and an empty string both hand the loader an empty path, and its result is not
        // turned into an error.
        f.ops->loadAsset(f.ptr, {});
      } else if (!v.is_string()) {
        fail("expected a resource path");
      } else {
        const auto& assetPath = v.get_ref<const std::string&>();
        // The path is checked before the loader sees it, so one that fails IsSafe never gets as
        // far as a load.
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

// Handles the float-based kinds with one routine: the switch picks pointers to the components,
// their JSON names and the shortest array allowed, and the rest works on those. Only a colour may
// be shorter than n.
void JsonFields::ReadFloats(const Json& v, const FieldRef& f, const Path& path) {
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
    // ReadAt sends six kinds here and five have cases above, so this one is Color. A new kind
    // routed here needs its own case, or it would be cast to Color.
    default: {
      auto& p = *static_cast<Color*>(f.ptr);
      slots[0] = &p.r, slots[1] = &p.g, slots[2] = &p.b, slots[3] = &p.a;
      names = rgba;
      least = 3;
      break;
    }
  }
  double values[4];
  // Starting from the current values lets the object form change some components and keep the
  // others.
  for (int i = 0; i < n; ++i) values[i] = *slots[i];
  // A three-number colour is opaque: [1, 0, 0] sets alpha to 1, whereas {"r": 1} keeps the alpha
  // it had.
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
  // Stored only after every component has passed, so a bad one leaves the whole field unchanged.
  for (int i = 0; i < n; ++i) *slots[i] = static_cast<float>(values[i]);
}

// The byte version of the colour rules in ReadFloats: components run from 0 to 255, and a
// three-number array gets alpha 255. Nothing is stored unless all four values pass.
void JsonFields::ReadColor32(const Json& v, Color32& c, const Path& path) {
  static const char* const rgba[] = {"r", "g", "b", "a"};
  double values[4] = {double(c.r), double(c.g), double(c.b), double(c.a)};
  if (v.is_array() && v.size() == 3) values[3] = 255;
  std::string why;
  if (!ReadNumbers(v, rgba, 4, 3, values, why)) {
    Error(path, why + ", " + Got(v));
    return;
  }
  for (double d : values) {
    // 128.0 passes but 127.5 and 256 do not. The range test must come before the casts below, as
    // converting an out-of-range double to uint8 is undefined.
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

// Reports the failure itself, whether there is no resolver or no such object, so callers just
// return on null without adding a second error.
GameObject* JsonFields::Resolve(std::string_view target, const Path& path) {
  if (!resolver_) {
    Error(path, "references resolve only inside a template");
    return nullptr;
  }
  GameObject* go = resolver_(target);
  if (!go) Error(path, "no object at \"" + std::string(target) + "\"");
  return go;
}

// Null clears the reference. Otherwise "ref" names the object, and a component field may add
// "component" to narrow the type. Anything wrong with the members or the target is reported and
// the field is not set.
void JsonFields::ReadReference(const Json& v, const FieldRef& f, const Path& path) {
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
    // "component" is accepted only for component fields and only as a string; in an object
    // reference it is reported like any other stray member.
    if (component && it.key() == "component" && it->is_string()) {
      type = it->get<std::string>();
    } else {
      Error(Path{&path, it.key()}, "not part of a reference");
      return;
    }
  }
  GameObject* go = Resolve(ref->get_ref<const std::string&>(), path);
  if (!go) return;
  if (!component) {
    if (!f.ops->setRef(f.ptr, go)) Error(path, "the field does not take an object");
    return;
  }
  // The first component in the object's order that has the asked type and that the field accepts
  // wins, so with two candidates the order of components decides.
  for (Component* c : go->components()) {
    if (OfType(c, type) && f.ops->accepts(c)) {
      f.ops->setRef(f.ptr, c);
      return;
    }
  }
  Error(path,
        "'" + go->name() + "' has no component " + (type.empty() ? "of the field's type" : type));
}

// Sets a target component and a method name together. Both are written only once a component with
// that method is found, so a failed read keeps the old pair. "method" is required, while "target"
// and "component" may be left out.
void JsonFields::ReadHandler(const Json& v, const FieldRef& f, const Path& path) {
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
      Error(Path{&path, it.key()}, "not part of a handler");
      return;
    }
    if (!it->is_string()) {
      Error(Path{&path, it.key()}, "expected a string, " + Got(*it));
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
    // The type narrows the search but the method decides: a component of the right type without
    // the method is passed over and the next one is tried.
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

namespace engine {

// The parser's events straight into the fields. Each open object, list or vector has a frame;
// frames stay allocated between uses, so that reading many records allocates only what they
// hold. Any event that the document read would report, or that it treats in a way this reader
// does not repeat, stops the parse.
class JsonFields::DirectReader {
 public:
  // The callback is held by reference and must outlive the reader. The inner JsonFields is quiet
  // because a failure here only stops the parse, and its error count is still what makes ReadAt
  // return false.
  explicit DirectReader(const std::function<void(Fields&)>& reflect) : reflect_(reflect) {
    scalars_.SetQuiet(true);
  }

  bool done() const { return done_; }

  bool null() { return Scalar(Json(nullptr)); }
  bool boolean(bool v) { return Scalar(Json(v)); }
  bool number_integer(std::int64_t v) { return Number(Json(v), static_cast<double>(v)); }
  bool number_unsigned(std::uint64_t v) { return Number(Json(v), static_cast<double>(v)); }
  bool number_float(double v, const std::string&) { return Number(Json(v), v); }
  bool binary(Json::binary_t&) { return false; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  // Takes strings for String fields and for enumerations with a matching member name. Asset paths
  // and other uses of strings return false, which ends the direct read.
  bool string(std::string& v) {
    FieldRef f;
    if (!Slot(f)) return false;
    if (f.kind == FieldKind::String) {
      *static_cast<std::string*>(f.ptr) = v;
      return true;
    }
    if (f.kind != FieldKind::Enum || !f.ops->enumInfo) return false;
    const EnumInfo* info = f.ops->enumInfo();
    auto value = info ? info->ValueOf(v) : std::nullopt;
    if (!value) return false;
    f.ops->setEnum(f.ptr, *value);
    return true;
  }

  bool key(std::string& k) {
    Frame& top = Top();
    if (top.kind != Frame::Kind::Object) return false;
    int found = -1;
    // The loop runs through all fields even after a hit, because a second field with the same name
    // must stop the parse. The same goes for a member that was already seen.
    for (std::size_t i = 0; i < top.fields.size(); ++i) {
      const auto [at, length] = top.spans[i];
      if (std::string_view(top.names).substr(at, length) != k) continue;
      // A name reflected twice reads into both fields; a member given twice keeps its last value.
      if (found >= 0 || top.seen[i]) return false;
      found = static_cast<int>(i);
    }
    if (found < 0) return false;
    top.seen[static_cast<std::size_t>(found)] = 1;
    // The member's value arrives as a later event; `pending` tells Slot where to put it.
    top.pending = found;
    return true;
  }

  bool start_object(std::size_t) {
    // The root has no field of its own, so its frame is filled from the reflect callback given to
    // the reader. Once the root has closed, done_ bars a second one.
    if (depth_ == 0) {
      if (done_) return false;
      Push(Frame::Kind::Object, {FieldKind::Struct, nullptr, nullptr});
      Collect(Top(), reflect_);
      return true;
    }
    FieldRef f;
    if (!Slot(f) || f.kind != FieldKind::Struct) return false;
    if (!Push(Frame::Kind::Object, f)) return false;
    // `f` is a copy made by Slot, so it stays valid even though Push may have reallocated the
    // frames. Any Frame reference taken before a Push would not.
    Collect(Top(), [&f](Fields& fields) { f.ops->reflect(f.ptr, fields); });
    return true;
  }

  bool end_object() {
    Pop();
    if (depth_ == 0) done_ = true;
    return true;
  }

  bool start_array(std::size_t) {
    FieldRef f;
    // An array as the root is refused, since only an object can be matched to the reflected
    // fields.
    if (depth_ == 0 || !Slot(f)) return false;
    switch (f.kind) {
      case FieldKind::List:
        return Push(Frame::Kind::List, f);
      case FieldKind::Vector2:
      case FieldKind::Vector3:
      case FieldKind::Vector4:
      case FieldKind::Quaternion:
      case FieldKind::Rect:
      case FieldKind::Color:
      case FieldKind::Color32:
        return Push(Frame::Kind::Numbers, f);
      default:
        return false;
    }
  }

  bool end_array() {
    Frame& top = Top();
    if (top.kind == Frame::Kind::List) {
      // Cuts off leftovers from the list's earlier contents: if it held five elements and the
      // array had two, the first two were overwritten in place and the other three go now. An
      // empty array empties the list.
      top.field.ops->resize(top.field.ptr, top.count);
    } else if (!StoreNumbers(top)) {
      return false;
    }
    Pop();
    return true;
  }

 private:
  struct Frame {
    enum class Kind { Object, List, Numbers } kind = Kind::Object;
    FieldRef field{FieldKind::Struct, nullptr, nullptr};
    // Object: its fields, their names as spans of `names`, the members seen, the one whose value
    // comes next.
    std::vector<FieldRef> fields;
    std::string names;
    // Offset and length pairs rather than views, because `names` may reallocate while it grows and
    // a frame may move when frames_ does.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::vector<std::uint8_t> seen;
    int pending = -1;
    // List: the elements read so far. Numbers: the numbers read so far.
    std::size_t count = 0;
    double numbers[4] = {};
  };

  class Collector : public Fields {
   public:
    explicit Collector(Frame& frame) : frame_(frame) {}
    void Visit(std::string_view name, const FieldRef& field) override {
      frame_.spans.emplace_back(frame_.names.size(), name.size());
      frame_.names += name;
      frame_.fields.push_back(field);
    }

   private:
    Frame& frame_;
  };

  Frame& Top() { return frames_[depth_ - 1]; }

  bool Push(Frame::Kind kind, const FieldRef& field) {
    // Nesting is bounded by the same depth constant that JsonText defines, and a deeper document
    // ends the direct read.
    if (depth_ >= static_cast<std::size_t>(JsonText::kMaxDepth)) return false;
    if (depth_ == frames_.size()) frames_.emplace_back();
    Frame& f = frames_[depth_++];
    f.kind = kind;
    f.field = field;
    // Only what a reused frame needs is reset. Old numbers may remain because `count` says how
    // many are valid, and Collect clears the field tables for objects.
    f.count = 0;
    f.pending = -1;
    return true;
  }
  void Pop() { --depth_; }

  static void Collect(Frame& frame, const std::function<void(Fields&)>& reflect) {
    frame.fields.clear();
    frame.names.clear();
    frame.spans.clear();
    Collector collector(frame);
    reflect(collector);
    // The flags are sized last, since the number of fields is known only after reflect has run.
    frame.seen.assign(frame.fields.size(), 0);
  }

  // The field that the next value goes to: the member named last, or the list's next element.
  bool Slot(FieldRef& out) {
    if (depth_ == 0) return false;
    Frame& top = Top();
    if (top.kind == Frame::Kind::Object) {
      if (top.pending < 0) return false;
      out = top.fields[static_cast<std::size_t>(top.pending)];
      // Used up at once, so one key provides for exactly one value.
      top.pending = -1;
      return true;
    }
    // A Numbers frame has no fields to hand out, so a string, boolean, null or nested value inside
    // a vector ends the parse here.
    if (top.kind != Frame::Kind::List || top.count >= kMaxListSize) return false;
    const FieldOps& ops = *top.field.ops;
    const std::size_t at = top.count++;
    if (at >= ops.size(top.field.ptr)) {
      // Most lists are short: room for a few first, then the vector's own growth.
      if (at == 0 && ops.reserve) ops.reserve(top.field.ptr, 8);
      // Growing may move the elements, which would invalidate pointers to earlier ones. That does
      // no harm because the frames opened for one element are popped before the next is asked for.
      ops.resize(top.field.ptr, at + 1);
    }
    out = ops.element(top.field.ptr, at);
    return true;
  }

  bool Scalar(const Json& value) {
    FieldRef f;
    if (!Slot(f)) return false;
    switch (f.kind) {
      case FieldKind::Bool:
      case FieldKind::Int32:
      case FieldKind::UInt32:
      case FieldKind::Int64:
      case FieldKind::UInt64:
      case FieldKind::Float:
      case FieldKind::Double:
      case FieldKind::Enum:
        // Reuses the document reader's conversions, so range limits, whole floats as integers and
        // 0 or 1 as booleans agree on both routes. Null fits none of these kinds and returns
        // false.
        return scalars_.ReadAt(value, f, Path{});
      default:
        return false;
    }
  }

  bool Number(const Json& value, double asDouble) {
    // Inside a vector or colour, numbers are gathered and judged at the end of the array, when
    // their count is known. A fifth number can fit no kind, so it stops at once.
    if (depth_ > 0 && Top().kind == Frame::Kind::Numbers) {
      Frame& top = Top();
      if (top.count >= 4 || !std::isfinite(asDouble)) return false;
      top.numbers[top.count++] = asDouble;
      return true;
    }
    return Scalar(value);
  }

  // The numbers of a vector, a rect or a colour given as an array, as ReadFloats and
  // ReadColor32 take them.
  static bool StoreNumbers(Frame& frame) {
    const FieldRef& f = frame.field;
    const double* v = frame.numbers;
    const std::size_t n = frame.count;
    auto floats = [&](std::size_t least, std::size_t most, std::initializer_list<float*> slots) {
      if (n < least || n > most) return false;
      // All numbers are checked before the first store, so a vector that does not fit is not half
      // written.
      for (std::size_t i = 0; i < n; ++i)
        if (!FitsFloat(v[i])) return false;
      std::size_t i = 0;
      for (float* slot : slots) {
        // There can be more slots than numbers only for a colour with three of them; its alpha is
        // skipped here and set to 1 by the caller.
        if (i < n) *slot = static_cast<float>(v[i]);
        ++i;
      }
      return true;
    };
    switch (f.kind) {
      case FieldKind::Vector2: {
        auto& p = *static_cast<Vector2*>(f.ptr);
        return floats(2, 2, {&p.x, &p.y});
      }
      case FieldKind::Vector3: {
        auto& p = *static_cast<Vector3*>(f.ptr);
        return floats(3, 3, {&p.x, &p.y, &p.z});
      }
      case FieldKind::Vector4: {
        auto& p = *static_cast<Vector4*>(f.ptr);
        return floats(4, 4, {&p.x, &p.y, &p.z, &p.w});
      }
      case FieldKind::Quaternion: {
        auto& p = *static_cast<Quaternion*>(f.ptr);
        return floats(4, 4, {&p.x, &p.y, &p.z, &p.w});
      }
      case FieldKind::Rect: {
        auto& p = *static_cast<Rect*>(f.ptr);
        return floats(4, 4, {&p.x, &p.y, &p.width, &p.height});
      }
      case FieldKind::Color: {
        auto& p = *static_cast<Color*>(f.ptr);
        if (!floats(3, 4, {&p.r, &p.g, &p.b, &p.a})) return false;
        if (n == 3) p.a = 1;
        return true;
      }
      case FieldKind::Color32: {
        if (n < 3 || n > 4) return false;
        for (std::size_t i = 0; i < n; ++i)
          if (v[i] < 0 || v[i] > 255 || v[i] != std::floor(v[i])) return false;
        auto& c = *static_cast<Color32*>(f.ptr);
        c.r = static_cast<std::uint8_t>(v[0]);
        c.g = static_cast<std::uint8_t>(v[1]);
        c.b = static_cast<std::uint8_t>(v[2]);
        c.a = n == 4 ? static_cast<std::uint8_t>(v[3]) : 255;
        return true;
      }
      default:
        return false;
    }
  }

  const std::function<void(Fields&)>& reflect_;
  JsonFields scalars_{std::string()};
  std::vector<Frame> frames_;
  std::size_t depth_ = 0;
  bool done_ = false;
};

// Returns true only if the text is one complete object and every value went straight into a field.
// On false nothing is logged, and fields written before the stop keep their new values, so the
// caller cannot assume they are untouched.
bool JsonFields::ReadDirect(std::string_view text, const std::function<void(Fields&)>& reflect) {
  if (text.size() > JsonText::kMaxBytes) return false;
  DirectReader reader(reflect);
  try {
    // The parser also rejects text left over after the root value. done() adds that the root was
    // an object that was closed.
    return Json::sax_parse(text.data(), text.data() + text.size(), &reader) && reader.done();
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace engine
