#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Color32.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Rect.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Fields;

enum class FieldKind : std::uint8_t {
  Bool,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  String,
  Enum,
  Vector2,
  Vector3,
  Vector4,
  Quaternion,
  Color,
  Color32,
  Rect,
  List,
  Struct,
  ObjectRef,     // Ref<GameObject>
  ComponentRef,  // Ref<T>, T a component class
  Asset,         // a handle to a loaded asset, named by resource path
  Handler,       // EventHandler: a method of a component, by name
};

const char* FieldKindName(FieldKind kind);

struct FieldOps;

// A reflected field: its kind and where it lives. Kinds with type-specific behaviour carry ops.
struct FieldRef {
  FieldKind kind;
  void* ptr;
  const FieldOps* ops = nullptr;
};

struct FieldOps {
  const char* typeName = nullptr;
  // Enum
  const EnumInfo* (*enumInfo)() = nullptr;
  std::int64_t (*getEnum)(const void*) = nullptr;
  void (*setEnum)(void*, std::int64_t) = nullptr;
  // List
  std::size_t (*size)(const void*) = nullptr;
  void (*resize)(void*, std::size_t) = nullptr;
  FieldRef (*element)(void*, std::size_t) = nullptr;
  void (*reserve)(void*, std::size_t) = nullptr;
  // Struct
  void (*reflect)(void*, Fields&) = nullptr;
  // ObjectRef, ComponentRef: setRef refuses an object of another type.
  Object* (*getRef)(const void*) = nullptr;
  bool (*setRef)(void*, Object*) = nullptr;
  bool (*accepts)(const Component*) = nullptr;
  // Asset
  std::string (*assetPath)(const void*) = nullptr;
  bool (*loadAsset)(void*, std::string_view path) = nullptr;
  void (*assign)(void* dst, const void* src) = nullptr;
};

// Visitor over a class's serialized fields: `void Reflect(engine::Fields& f) { f("hp", hp); }`.
// One description serves templates, configuration rows, cloning and inspection.
class Fields {
 public:
  virtual ~Fields() = default;
  virtual void Visit(std::string_view name, const FieldRef& field) = 0;

  template <class T>
  Fields& operator()(std::string_view name, T& value);
};

template <class T>
struct FieldTraits;

template <class T>
concept Reflectable = requires(T& t, Fields& f) {
  t.Reflect(f);
};

template <class T>
concept FieldType = requires(T& t) {
  FieldTraits<T>::Make(t);
};

template <class T>
FieldRef MakeField(T& value) {
  return FieldTraits<T>::Make(value);
}

template <class T>
Fields& Fields::operator()(std::string_view name, T& value) {
  Visit(name, MakeField(value));
  return *this;
}

#define ENGINE_SIMPLE_FIELD(Type, Kind)                                      \
  template <>                                                                \
  struct FieldTraits<Type> {                                                 \
    static FieldRef Make(Type& v) { return {FieldKind::Kind, &v, nullptr}; } \
  };

ENGINE_SIMPLE_FIELD(bool, Bool)
ENGINE_SIMPLE_FIELD(std::int32_t, Int32)
ENGINE_SIMPLE_FIELD(std::uint32_t, UInt32)
ENGINE_SIMPLE_FIELD(std::int64_t, Int64)
ENGINE_SIMPLE_FIELD(std::uint64_t, UInt64)
ENGINE_SIMPLE_FIELD(float, Float)
ENGINE_SIMPLE_FIELD(double, Double)
ENGINE_SIMPLE_FIELD(std::string, String)
ENGINE_SIMPLE_FIELD(Vector2, Vector2)
ENGINE_SIMPLE_FIELD(Vector3, Vector3)
ENGINE_SIMPLE_FIELD(Vector4, Vector4)
ENGINE_SIMPLE_FIELD(Quaternion, Quaternion)
ENGINE_SIMPLE_FIELD(Color, Color)
ENGINE_SIMPLE_FIELD(Color32, Color32)
ENGINE_SIMPLE_FIELD(Rect, Rect)
#undef ENGINE_SIMPLE_FIELD

template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> {
  using U = std::underlying_type_t<E>;
  static const EnumInfo* Info() {
    if constexpr (NamedEnum<E>) {
      return &EnumInfoOf<E>();
    } else {
      return nullptr;
    }
  }
  static inline const FieldOps ops = [] {
    FieldOps o;
    o.enumInfo = &Info;
    o.getEnum = [](const void* p) {
      return static_cast<std::int64_t>(static_cast<U>(*static_cast<const E*>(p)));
    };
    o.setEnum = [](void* p, std::int64_t v) {
      *static_cast<E*>(p) = static_cast<E>(static_cast<U>(v));
    };
    return o;
  }();
  static FieldRef Make(E& v) { return {FieldKind::Enum, &v, &ops}; }
};

template <class T>
requires FieldType<T> &&(!std::is_same_v<T, bool>)struct FieldTraits<std::vector<T>> {
  static inline const FieldOps ops = [] {
    FieldOps o;
    o.size = [](const void* p) { return static_cast<const std::vector<T>*>(p)->size(); };
    o.resize = [](void* p, std::size_t n) { static_cast<std::vector<T>*>(p)->resize(n); };
    o.reserve = [](void* p, std::size_t n) { static_cast<std::vector<T>*>(p)->reserve(n); };
    o.element = [](void* p, std::size_t i) {
      return MakeField((*static_cast<std::vector<T>*>(p))[i]);
    };
    return o;
  }();
  static FieldRef Make(std::vector<T>& v) { return {FieldKind::List, &v, &ops}; }
};

// Plain records with their own Reflect (not engine objects) are nested structs.
template <class T>
requires Reflectable<T> &&(!std::is_base_of_v<Weakable, T>)struct FieldTraits<T> {
  static inline const FieldOps ops = [] {
    FieldOps o;
    o.reflect = [](void* p, Fields& f) { static_cast<T*>(p)->Reflect(f); };
    o.assign = [](void* dst, const void* src) {
      if constexpr (std::is_copy_assignable_v<T>)
        *static_cast<T*>(dst) = *static_cast<const T*>(src);
    };
    return o;
  }();
  static FieldRef Make(T& v) { return {FieldKind::Struct, &v, &ops}; }
};

// A field as a name and where it lives, collected from a Reflect visit.
struct NamedField {
  std::string name;
  FieldRef ref;
};

class FieldCollector : public Fields {
 public:
  void Visit(std::string_view name, const FieldRef& field) override {
    fields.push_back({std::string(name), field});
  }
  std::vector<NamedField> fields;
};

template <Reflectable T>
std::vector<NamedField> CollectFields(T& object) {
  FieldCollector c;
  object.Reflect(c);
  return std::move(c.fields);
}

// Value of a field as text: numbers, enum member names, "[a, b]" for lists, "{x, y}" for
// vectors, referenced object names, asset paths, "Type.Method" for handlers.
std::string FieldToString(const FieldRef& field);

// Copies src into dst (the same kind and type). References go through remap, which returns the
// object to refer to instead (the identity when it is not part of the copied tree).
using RefRemap = std::function<Object*(Object*)>;
void CopyField(const FieldRef& dst, const FieldRef& src, const RefRemap& remap);

}  // namespace engine
