/*
 * Turns a run-time class into a readable name and caches it, so later calls for the type skip the
 * demangling.
 */
#include "core/pools/PooledNode.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

namespace varnos {

std::string_view PooledNode::ClassName(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::string> names;
  auto it = names.find(type);
  if (it != names.end()) return it->second;
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  constexpr std::string_view kGame = "varnos::";
  if (name.compare(0, kGame.size(), kGame) == 0) name.erase(0, kGame.size());
  // The map does not move its strings when it grows and nothing is erased, so views handed out
  // earlier stay valid.
  return names.emplace(type, std::move(name)).first->second;
}

}  // namespace varnos
