#pragma once

#include <cstdint>
#include <string>

namespace varnos {

// Where LanguageManager finds the texts of language ids. The configuration loader, which holds
// the language rows, implements it and registers itself (the loader lives in a higher layer).
class LanguageSource {
 public:
  virtual ~LanguageSource() = default;
  // The text of the language row of that id, or nullptr when there is none. Valid until the
  // language rows change.
  virtual const std::string* FindLanguageText(std::int32_t id) const = 0;
};

}  // namespace varnos
