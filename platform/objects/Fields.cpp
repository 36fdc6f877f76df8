/*
 * Turns reflected fields into text and copies them from one object to another, working from the
 * kind and untyped pointer in a FieldRef. FieldToString and CopyField both switch on the kind:
 * plain values are cast and used directly, while enums, lists, structs, references, assets and
 * handlers go through the FieldOps table. Lists and structs recurse member by member, and
 * CopyField hands the same remap down, so a reference inside a list of structs is redirected just
 * like a top-level one.
 */
#include "platform/objects/Fields.h"

#include <charconv>

#include "platform/objects/EventHandler.h"
#include "platform/objects/GameObject.h"

namespace engine {
namespace {

std::string Num(double v) {
  char buf[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same value,
  // whatever the locale; 32 characters hold any double in that form.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
// Separate from the double overload so that 0.1f prints as 0.1; widened to double first, it would
// print as 0.10000000149011612.
std::string Num(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

template <class T>
T& As(const FieldRef& f) {
  // Nothing checks the type here: the caller must have matched f.kind to T, or the cast reads and
  // writes the wrong memory.
  return *static_cast<T*>(f.ptr);
}

std::string ObjectName(Object* o) {
  if (!o) return "null";
  if (auto* go = dynamic_cast<GameObject*>(o)) return go->name();
  if (auto* c = dynamic_cast<Component*>(o))
    return c->name() + " (" + std::string(c->TypeName()) + ")";
  return "object";
}

// Pairs members by position, so both Reflect calls must visit them in the same order. A pair that
// differs in name or kind is skipped: copying {x, z} into {x, y} sets x and leaves y as it was.
void CopyStruct(const FieldRef& dst, const FieldRef& src, const RefRemap& remap) {
  FieldCollector to, from;
  // The collected refs point into the live structs, so CopyField below writes straight into dst.
  dst.ops->reflect(dst.ptr, to);
  src.ops->reflect(src.ptr, from);
  for (std::size_t i = 0; i < to.fields.size() && i < from.fields.size(); ++i) {
    if (to.fields[i].name != from.fields[i].name ||
        to.fields[i].ref.kind != from.fields[i].ref.kind)
      continue;
    CopyField(to.fields[i].ref, from.fields[i].ref, remap);
  }
}

}  // namespace

const char* FieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool:
      return "bool";
    case FieldKind::Int32:
      return "int32";
    case FieldKind::UInt32:
      return "uint32";
    case FieldKind::Int64:
      return "int64";
    case FieldKind::UInt64:
      return "uint64";
    case FieldKind::Float:
      return "float";
    case FieldKind::Double:
      return "double";
    case FieldKind::String:
      return "string";
    case FieldKind::Enum:
      return "enum";
    case FieldKind::Vector2:
      return "Vector2";
    case FieldKind::Vector3:
      return "Vector3";
    case FieldKind::Vector4:
      return "Vector4";
    case FieldKind::Quaternion:
      return "Quaternion";
    case FieldKind::Color:
      return "Color";
    case FieldKind::Color32:
      return "Color32";
    case FieldKind::Rect:
      return "Rect";
    case FieldKind::List:
      return "list";
    case FieldKind::Struct:
      return "struct";
    case FieldKind::ObjectRef:
      return "object";
    case FieldKind::ComponentRef:
      return "component";
    case FieldKind::Asset:
      return "asset";
    case FieldKind::Handler:
      return "handler";
  }
  // Reached only by a value that is no enumerator, since the switch covers each kind.
  return "?";
}

std::string FieldToString(const FieldRef& f) {
  switch (f.kind) {
    case FieldKind::Bool:
      return As<bool>(f) ? "true" : "false";
    case FieldKind::Int32:
      return std::to_string(As<std::int32_t>(f));
    case FieldKind::UInt32:
      return std::to_string(As<std::uint32_t>(f));
    case FieldKind::Int64:
      return std::to_string(As<std::int64_t>(f));
    case FieldKind::UInt64:
      return std::to_string(As<std::uint64_t>(f));
    case FieldKind::Float:
      return Num(As<float>(f));
    case FieldKind::Double:
      return Num(As<double>(f));
    case FieldKind::String:
      return As<std::string>(f);
    case FieldKind::Enum: {
      std::int64_t v = f.ops->getEnum(f.ptr);
      // An enum that is not a NamedEnum has no info, and its number is printed instead.
      const EnumInfo* info = f.ops->enumInfo ? f.ops->enumInfo() : nullptr;
      return info ? info->NameOf(v) : std::to_string(v);
    }
    case FieldKind::Vector2: {
      auto& v = As<Vector2>(f);
      return "{" + Num(v.x) + ", " + Num(v.y) + "}";
    }
    case FieldKind::Vector3: {
      auto& v = As<Vector3>(f);
      return "{" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + "}";
    }
    case FieldKind::Vector4: {
      auto& v = As<Vector4>(f);
      return "{" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ", " + Num(v.w) + "}";
    }
    case FieldKind::Quaternion: {
      auto& v = As<Quaternion>(f);
      return "{" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ", " + Num(v.w) + "}";
    }
    case FieldKind::Color: {
      auto& c = As<Color>(f);
      return "RGBA(" + Num(c.r) + ", " + Num(c.g) + ", " + Num(c.b) + ", " + Num(c.a) + ")";
    }
    case FieldKind::Color32: {
      auto& c = As<Color32>(f);
      return "RGBA(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " +
             std::to_string(c.b) + ", " + std::to_string(c.a) + ")";
    }
    case FieldKind::Rect: {
      auto& r = As<Rect>(f);
      return "(x:" + Num(r.x) + ", y:" + Num(r.y) + ", width:" + Num(r.width) +
             ", height:" + Num(r.height) + ")";
    }
    case FieldKind::List: {
      std::string out = "[";
      std::size_t n = f.ops->size(f.ptr);
      for (std::size_t i = 0; i < n; ++i) {
        // The separator precedes every element but the first, so an empty list gives "[]".
        if (i) out += ", ";
        out += FieldToString(f.ops->element(f.ptr, i));
      }
      return out + "]";
    }
    case FieldKind::Struct: {
      FieldCollector c;
      f.ops->reflect(f.ptr, c);
      std::string out = "{";
      for (std::size_t i = 0; i < c.fields.size(); ++i) {
        if (i) out += ", ";
        // Gives text such as "{hp: 5, speed: 1.5}", nested lists and structs included.
        out += c.fields[i].name + ": " + FieldToString(c.fields[i].ref);
      }
      return out + "}";
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      return ObjectName(f.ops->getRef(f.ptr));
    case FieldKind::Asset:
      return f.ops->assetPath ? f.ops->assetPath(f.ptr) : std::string();
    case FieldKind::Handler: {
      Object* target = f.ops->getRef(f.ptr);
      auto* c = dynamic_cast<Component*>(target);
      // A handler for Open without a target reads "null.Open".
      std::string type = c ? std::string(c->TypeName()) : "null";
      return type + "." + static_cast<const EventHandler*>(f.ptr)->method;
    }
  }
  return {};
}

// The kind of src alone picks the branch and dst is cast to match, so callers must compare kinds
// first, as CopyStruct and GameObject::Instantiate do.
void CopyField(const FieldRef& dst, const FieldRef& src, const RefRemap& remap) {
  switch (src.kind) {
    case FieldKind::Bool:
      As<bool>(dst) = As<bool>(src);
      break;
    case FieldKind::Int32:
      As<std::int32_t>(dst) = As<std::int32_t>(src);
      break;
    case FieldKind::UInt32:
      As<std::uint32_t>(dst) = As<std::uint32_t>(src);
      break;
    case FieldKind::Int64:
      As<std::int64_t>(dst) = As<std::int64_t>(src);
      break;
    case FieldKind::UInt64:
      As<std::uint64_t>(dst) = As<std::uint64_t>(src);
      break;
    case FieldKind::Float:
      As<float>(dst) = As<float>(src);
      break;
    case FieldKind::Double:
      As<double>(dst) = As<double>(src);
      break;
    case FieldKind::String:
      As<std::string>(dst) = As<std::string>(src);
      break;
    case FieldKind::Vector2:
      As<Vector2>(dst) = As<Vector2>(src);
      break;
    case FieldKind::Vector3:
      As<Vector3>(dst) = As<Vector3>(src);
      break;
    case FieldKind::Vector4:
      As<Vector4>(dst) = As<Vector4>(src);
      break;
    case FieldKind::Quaternion:
      As<Quaternion>(dst) = As<Quaternion>(src);
      break;
    case FieldKind::Color:
      As<Color>(dst) = As<Color>(src);
      break;
    case FieldKind::Color32:
      As<Color32>(dst) = As<Color32>(src);
      break;
    case FieldKind::Rect:
      As<Rect>(dst) = As<Rect>(src);
      break;
    case FieldKind::Enum:
      // Passes through a 64-bit integer because only the ops know the enum's underlying type.
      dst.ops->setEnum(dst.ptr, src.ops->getEnum(src.ptr));
      break;
    case FieldKind::List: {
      std::size_t n = src.ops->size(src.ptr);
      // Resized before any element is taken, because growing a vector can move its storage and
      // leave earlier element pointers dangling. A longer dst is cut: 5 elements receiving 3
      // become 3.
      dst.ops->resize(dst.ptr, n);
      // Copied one by one rather than as a whole vector, so that references in the elements pass
      // through remap.
      for (std::size_t i = 0; i < n; ++i)
        CopyField(dst.ops->element(dst.ptr, i), src.ops->element(src.ptr, i), remap);
      break;
    }
    case FieldKind::Struct:
      CopyStruct(dst, src, remap);
      break;
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
      Object* o = src.ops->getRef(src.ptr);
      // Null is never handed to remap, and with an empty remap the reference is copied as it is.
      dst.ops->setRef(dst.ptr, o && remap ? remap(o) : o);
      break;
    }
    case FieldKind::Asset:
      if (dst.ops->assign) dst.ops->assign(dst.ptr, src.ptr);
      break;
    case FieldKind::Handler: {
      // For an EventHandler, assign brings only the method name. The target follows through remap,
      // so a handler aimed inside a cloned tree calls the clone's component.
      dst.ops->assign(dst.ptr, src.ptr);
      Object* o = src.ops->getRef(src.ptr);
      dst.ops->setRef(dst.ptr, o && remap ? remap(o) : o);
      break;
    }
  }
}

}  // namespace engine
