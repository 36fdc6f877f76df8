#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// The services of one runtime (timers, tweens, pools, the dispatcher, the save store, ...):
// each made on first use, ended latest first when the runtime ends, so that a service may use
// any service made before it, also while it shuts down. A service is any default-constructible
// class, keyed by its type (Get<T>) or by a key of its own (NewKey, for several services of one
// type); a public `void Shutdown()` runs, latest first, while every service still exists, then
// the services are destroyed latest first. Main thread only.
//
// Lookups are an index into a vector: the type's key is a number fixed on first use.
class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  ~Services() { Shutdown(); }

  template <class T>
  T& Get() {
    return Get<T>(KeyOf<T>());
  }
  // nullptr while the service has not been made (or after it ended).
  template <class T>
  T* Find() const {
    return Find<T>(KeyOf<T>());
  }

  template <class T>
  T& Get(int key) {
    const auto k = static_cast<std::size_t>(key);
    if (k < slots_.size() && slots_[k]) return *static_cast<T*>(slots_[k]);
    return Create<T>(k);
  }
  template <class T>
  T* Find(int key) const {
    const auto k = static_cast<std::size_t>(key);
    return k < slots_.size() ? static_cast<T*>(slots_[k]) : nullptr;
  }

  // Shuts down and destroys every service, latest first. A service asked for meanwhile is made
  // again and ends in the same pass.
  void Shutdown();

  std::size_t size() const { return order_.size(); }

  // A new key, unique in the process.
  static int NewKey();
  template <class T>
  static int KeyOf() {
    static const int key = NewKey();
    return key;
  }

 private:
  struct Entry {
    std::size_t key;
    void* service;
    void (*shutdown)(void*);
    void (*destroy)(void*);
  };

  template <class T>
  T& Create(std::size_t key) {
    // The constructor may ask for the services it depends on: those are made, and listed, first.
    std::unique_ptr<T> made(new T());
    T* service = made.get();
    if (slots_.size() <= key) slots_.resize(key + 1, nullptr);
    slots_[key] = service;
    void (*shutdown)(void*) = nullptr;
    if constexpr (requires(T & t) { t.Shutdown(); })
      shutdown = [](void* p) { static_cast<T*>(p)->Shutdown(); };
    order_.push_back({key, service, shutdown, [](void* p) { delete static_cast<T*>(p); }});
    made.release();
    return *service;
  }

  std::vector<void*> slots_;
  std::vector<Entry> order_;
};

}  // namespace engine
