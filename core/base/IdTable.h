#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnos {

// Hash map from a 64-bit id to a small value, open addressing with linear probing. Its storage
// only grows, so inserting and erasing in a steady state allocates nothing.
template <class V>
class IdTable {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  V* Find(std::int64_t id) {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = Home(id);; i = Next(i)) {
      Slot& s = slots_[i];
      if (!s.used) return nullptr;
      if (s.key == id) return &s.value;
    }
  }
  const V* Find(std::int64_t id) const { return const_cast<IdTable*>(this)->Find(id); }

  // Sets the value of the id, adding it when missing.
  void Set(std::int64_t id, V value) {
    if ((size_ + 1) * 4 > slots_.size() * 3) Grow();
    for (std::size_t i = Home(id);; i = Next(i)) {
      Slot& s = slots_[i];
      if (!s.used) {
        s = Slot{id, value, true};
        ++size_;
        return;
      }
      if (s.key == id) {
        s.value = value;
        return;
      }
    }
  }

  bool Erase(std::int64_t id) {
    if (slots_.empty()) return false;
    std::size_t i = Home(id);
    for (;; i = Next(i)) {
      if (!slots_[i].used) return false;
      if (slots_[i].key == id) break;
    }
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    std::size_t hole = i;
    for (std::size_t j = Next(hole);; j = Next(j)) {
      Slot& s = slots_[j];
      if (!s.used) break;
      std::size_t home = Home(s.key);
      // Move s into the hole when its home does not lie cyclically in (hole, j].
      bool between = hole < j ? (home > hole && home <= j) : (home > hole || home <= j);
      if (!between) {
        slots_[hole] = s;
        hole = j;
      }
    }
    slots_[hole].used = false;
    --size_;
    return true;
  }

  void Clear() {
    for (Slot& s : slots_) s.used = false;
    size_ = 0;
  }

 private:
  struct Slot {
    std::int64_t key = 0;
    V value{};
    bool used = false;
  };

  std::size_t Home(std::int64_t id) const {
    auto x = static_cast<std::uint64_t>(id);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return static_cast<std::size_t>(x) & (slots_.size() - 1);
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    size_ = 0;
    for (const Slot& s : old)
      if (s.used) Set(s.key, s.value);
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

}  // namespace varnos
