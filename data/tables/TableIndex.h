#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace varnos {

// A stable identity of a row class, comparable and cheap to hash (the address of a per-class tag).
using RowTypeId = const void*;
template <class Row>
RowTypeId RowTypeOf() {
  static constexpr char tag = 0;
  return &tag;
}

// The rows of one table filed by key, in storing order, each shared with the table asset that
// holds it (so a row stays valid for whoever holds it after the table is dropped). Keys are
// 32-bit integers or texts; text keys compare exactly (case-sensitive).
template <class Key>
class TableIndex {
 public:
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

  explicit TableIndex(RowTypeId rowType) : rowType_(rowType) {}

  RowTypeId rowType() const { return rowType_; }
  std::size_t size() const { return rows_.size(); }
  const std::vector<std::shared_ptr<const void>>& rows() const { return rows_; }

  // False, filing nothing, when the key is filed already.
  bool Add(KeyView key, std::shared_ptr<const void> row) {
    auto [it, added] = byKey_.try_emplace(Key(key), static_cast<std::uint32_t>(rows_.size()));
    if (added) rows_.push_back(std::move(row));
    return added;
  }
  // The row filed under the key, or nullptr.
  const std::shared_ptr<const void>* Find(KeyView key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : &rows_[it->second];
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    std::size_t operator()(std::int32_t v) const { return std::hash<std::int32_t>{}(v); }
  };

  RowTypeId rowType_;
  std::vector<std::shared_ptr<const void>> rows_;
  std::unordered_map<Key, std::uint32_t, Hash, std::equal_to<>> byKey_;
};

}  // namespace varnos
