#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnos::localserver {

// The fields of an urlencoded form (or query) in the order sent; a name may repeat.
class FormFields {
 public:
  using Field = std::pair<std::string, std::string>;

  static FormFields Parse(std::string_view text);

  const std::vector<Field>& fields() const { return fields_; }
  // Every value of the name, in order.
  std::vector<std::string> All(std::string_view name) const;
  // The n-th value of the name (from 0), or nothing.
  std::optional<std::string> Get(std::string_view name, std::size_t n = 0) const;

 private:
  std::vector<Field> fields_;
};

}  // namespace varnos::localserver
