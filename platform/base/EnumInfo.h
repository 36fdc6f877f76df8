#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct EnumMember {
  std::string name;
  std::int64_t value;
};

// Member names and values of an enumeration declared with ENGINE_ENUM, parsed once from the
// declaration's text. Explicit values must be integer literals.
class EnumInfo {
 public:
  EnumInfo(std::string_view typeName, std::string_view declaration);

  std::string_view typeName() const { return typeName_; }
  const std::vector<EnumMember>& members() const { return members_; }
  std::optional<std::int64_t> ValueOf(std::string_view name) const;
  // The same with ASCII letters compared without regard to case.
  std::optional<std::int64_t> ValueOfIgnoreCase(std::string_view name) const;
  // The member's name, or the number as text when no member has the value.
  std::string NameOf(std::int64_t value) const;

 private:
  std::string typeName_;
  std::vector<EnumMember> members_;
};

}  // namespace engine

// Declares `enum class Name : Underlying { ... }` and its member table, found by argument-dependent
// lookup. Use at namespace scope; ENGINE_NESTED_ENUM inside a class.
#define ENGINE_ENUM(Name, Underlying, ...)                       \
  enum class Name : Underlying { __VA_ARGS__ };                  \
  inline const ::engine::EnumInfo& EngineEnumInfo(const Name*) { \
    static const ::engine::EnumInfo info(#Name, #__VA_ARGS__);   \
    return info;                                                 \
  }

#define ENGINE_NESTED_ENUM(Name, Underlying, ...)                \
  enum class Name : Underlying { __VA_ARGS__ };                  \
  friend const ::engine::EnumInfo& EngineEnumInfo(const Name*) { \
    static const ::engine::EnumInfo info(#Name, #__VA_ARGS__);   \
    return info;                                                 \
  }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EngineEnumInfo(static_cast<const E*>(nullptr));
};

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
  return EngineEnumInfo(static_cast<const E*>(nullptr));
}

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumInfoOf<E>().NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> EnumParse(std::string_view name) {
  auto v = EnumInfoOf<E>().ValueOf(name);
  if (!v) return std::nullopt;
  return static_cast<E>(*v);
}

template <NamedEnum E>
std::optional<E> EnumParseIgnoreCase(std::string_view name) {
  auto v = EnumInfoOf<E>().ValueOfIgnoreCase(name);
  if (!v) return std::nullopt;
  return static_cast<E>(*v);
}

}  // namespace engine
