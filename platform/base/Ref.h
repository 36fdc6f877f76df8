#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
struct Life {
  bool alive = true;
};
}  // namespace detail

// Base of everything a weak handle can point at. The liveness block outlives the object, so a
// handle reads as empty once the object is gone instead of dangling.
class Weakable {
 public:
  Weakable() : life_(std::make_shared<detail::Life>()) {}
  Weakable(const Weakable&) : life_(std::make_shared<detail::Life>()) {}
  Weakable& operator=(const Weakable&) { return *this; }
  ~Weakable() { life_->alive = false; }

  bool alive() const { return life_->alive; }
  const std::shared_ptr<detail::Life>& lifeBlock() const { return life_; }

 protected:
  // Marks the object dead before its memory goes (destroyed objects whose memory is kept until
  // the end of the frame).
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<detail::Life> life_;
};

// Weak handle: empty after its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? static_cast<const Weakable*>(p)->lifeBlock() : nullptr) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : ptr_(other.ptr_), life_(other.life_) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // Down-cast, empty when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  template <class>
  friend class Ref;
  T* ptr_ = nullptr;
  std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
