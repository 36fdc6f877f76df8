#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"

namespace engine {

// Identity for a lambda attached to a delegate list, so that it can be removed again.
using DelegateToken = std::uint64_t;
DelegateToken NewDelegateToken();

template <class Sig>
class Delegate;

// A callable with an identity: two delegates are equal when they call the same member function
// on the same object, the same free function, or carry the same token. A delegate bound to a
// destroyed engine object does nothing when called.
template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  Delegate(R (*fn)(Args...)) : kind_(fn ? Kind::Free : Kind::None), call_(fn) {
    if (fn) StoreKey(fn);
  }

  template <class C>
  Delegate(C* obj, R (C::*fn)(Args...)) : kind_(Kind::Member), object_(obj) {
    BindMember(obj, fn);
  }
  template <class C>
  Delegate(const C* obj, R (C::*fn)(Args...) const) : kind_(Kind::Member), object_(obj) {
    BindMember(obj, fn);
  }

  template <class F>
  static Delegate Bind(DelegateToken token, F&& f) {
    Delegate d;
    d.kind_ = Kind::Token;
    d.token_ = token;
    d.call_ = std::forward<F>(f);
    return d;
  }

  R operator()(Args... args) const {
    if (!call_ || (life_ && !life_->alive)) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
    return call_(std::forward<Args>(args)...);
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  // False once the bound object is destroyed.
  bool targetAlive() const { return !life_ || life_->alive; }
  const void* target() const { return object_; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
      case Kind::None:
        return true;
      case Kind::Token:
        return a.token_ == b.token_;
      case Kind::Free:
      case Kind::Member:
        return a.object_ == b.object_ && a.typeTag_ == b.typeTag_ && a.key_ == b.key_;
    }
    return false;
  }

 private:
  enum class Kind : std::uint8_t { None, Free, Member, Token };

  template <class P>
  void StoreKey(P p) {
    static_assert(sizeof(P) <= sizeof(key_), "member pointer too large");
    std::memcpy(key_.data(), &p, sizeof(P));
    typeTag_ = &TypeTag<P>;
  }

  template <class C, class M>
  void BindMember(C* obj, M fn) {
    StoreKey(fn);
    using Plain = std::remove_const_t<C>;
    if constexpr (std::is_base_of_v<Weakable, Plain>) {
      if (obj) life_ = static_cast<const Weakable*>(obj)->lifeBlock();
    }
    call_ = [obj, fn](Args... args) -> R { return (obj->*fn)(std::forward<Args>(args)...); };
  }

  template <class P>
  static inline const char TypeTag = 0;

  Kind kind_ = Kind::None;
  const void* object_ = nullptr;
  const void* typeTag_ = nullptr;
  std::array<unsigned char, 16> key_{};
  DelegateToken token_ = 0;
  std::shared_ptr<detail::Life> life_;
  std::function<R(Args...)> call_;
};

// Multicast list of delegates: += appends (a duplicate runs twice), -= removes the last equal
// entry, invocation runs a snapshot of the list in attach order; nothing happens when empty.
template <class... Args>
class Action {
 public:
  using Handler = Delegate<void(Args...)>;

  Action() = default;
  Action(const Action& o) : list_(o.list_) {}
  Action& operator=(const Action& o) {
    list_ = o.list_;
    return *this;
  }

  Action& operator+=(Handler h) {
    if (!h) return *this;
    Mutable().push_back(std::move(h));
    return *this;
  }
  Action& operator-=(const Handler& h) {
    if (!list_) return *this;
    for (auto i = list_->size(); i-- > 0;) {
      if ((*list_)[i] == h) {
        auto& l = Mutable();
        l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
    return *this;
  }

  // Attaches a lambda; the token removes it again.
  template <class F>
  DelegateToken Add(F&& f) {
    DelegateToken t = NewDelegateToken();
    *this += Handler::Bind(t, std::forward<F>(f));
    return t;
  }
  void Remove(DelegateToken t) {
    *this -= Handler::Bind(t, [](Args...) {});
  }

  void operator()(Args... args) const {
    if (!list_ || list_->empty()) return;
    std::shared_ptr<const std::vector<Handler>> snapshot = list_;
    for (const Handler& h : *snapshot) h(args...);
  }

  bool empty() const { return !list_ || list_->empty(); }
  std::size_t size() const { return list_ ? list_->size() : 0; }
  void Clear() { list_.reset(); }
  bool Contains(const Handler& h) const {
    if (!list_) return false;
    for (const Handler& x : *list_)
      if (x == h) return true;
    return false;
  }

 private:
  // Copy on write: a running invocation keeps its snapshot.
  std::vector<Handler>& Mutable() {
    if (!list_) {
      list_ = std::make_shared<std::vector<Handler>>();
    } else if (list_.use_count() > 1) {
      list_ = std::make_shared<std::vector<Handler>>(*list_);
    }
    return *list_;
  }

  std::shared_ptr<std::vector<Handler>> list_;
};

}  // namespace engine
