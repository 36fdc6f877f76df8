#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/pools/ObjectPoolBase.h"
#include "core/pools/PoolCtrl.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

namespace varnos {

// Base of the pools of engine objects (T is GameObject or a component class): one first-in
// first-out queue of parked elements per resource path, all parked under one hidden holder that
// survives scene loads. Concrete pools create, revive, park and destroy their elements through
// the hooks. Parked elements are held weakly: one destroyed while parked is skipped.
template <class T>
requires std::is_base_of_v<engine::Object, T>
class ObjectPool : public ObjectPoolBase {
 public:
  class PoolNode {
   public:
    explicit PoolNode(std::string nodePath) : path(std::move(nodePath)) {}

    const std::string path;
    std::int32_t rate = 0;

    // The first live element, dropping destroyed ones on the way; nullptr when none is left.
    T* Dequeue() {
      while (!queue_.empty()) {
        engine::Ref<T> ref = std::move(queue_.front());
        queue_.pop_front();
        if (T* element = ref.get(); element && IsLive(element)) return element;
      }
      return nullptr;
    }
    void Enqueue(T* element) { queue_.emplace_back(element); }
    bool Contains(const T* element) const {
      for (const auto& ref : queue_)
        if (ref.get() == element) return true;
      return false;
    }
    int count() const { return static_cast<int>(queue_.size()); }

   private:
    std::deque<engine::Ref<T>> queue_;
  };

  ~ObjectPool() override = default;

  engine::GameObject* cacheRoot() const { return mCacheRoot.get(); }
  std::int32_t limitNum() const { return limitNum_; }
  void SetLimitNum(std::int32_t limit) { limitNum_ = limit; }
  std::int32_t nowNum() const { return nowNum_; }

  PoolNode& GetPoolNode(std::string_view path) {
    if (PoolNode* node = FindPoolNode(path)) return *node;
    mList.push_back(std::make_unique<PoolNode>(std::string(path)));
    return *mList.back();
  }
  PoolNode* FindPoolNode(std::string_view path) {
    for (auto& node : mList)
      if (node->path == path) return node.get();
    return nullptr;
  }
  bool HasPoolNode(std::string_view path) { return FindPoolNode(path) != nullptr; }
  const std::vector<std::unique_ptr<PoolNode>>& nodes() const { return mList; }

  // A parked or new element for the path; nullptr (logged) when none can be made.
  T* GetObject(std::string_view path) {
    PoolNode& node = GetPoolNode(path);
    ++node.rate;
    T* element = node.Dequeue();
    bool reused = element != nullptr;
    if (!element) {
      element = OnCreateObject(path);
      if (!element) engine::Log::Error("can not create _name = " + std::string(path));
    }
    if (reused) {
      --nowNum_;
      OnResumeObject(element);
    }
    if (element) PoolCtrl::RecordPool(element, poolName(), path);
    return element;
  }

  // Parks an element under a path; an element is never queued twice.
  void RevertObject(std::string_view path, T* element, bool checkLimit) {
    if (!element || !IsLive(element) || !mCacheRoot) return;
    OnRevertObject(element);
    PoolNode& node = GetPoolNode(path);
    if (node.Contains(element)) return;
    if (checkLimit) UpdatePool();
    node.Enqueue(element);
    ++nowNum_;
  }

  void RevertEngineObject(std::string_view path, engine::Object* object, bool checkLimit) override {
    RevertObject(path, dynamic_cast<T*>(object), checkLimit);
  }

  // Trims the pool; nothing here.
  virtual void UpdatePool() {}

  // Destroys every parked element and forgets all paths.
  void ClearPool() {
    nowNum_ = 0;
    for (auto& node : mList) {
      while (T* element = node->Dequeue()) OnDestoryObject(element);
    }
    mList.clear();
  }

  static bool IsLive(const T* element) {
    if (element->destroyed()) return false;
    if constexpr (std::is_base_of_v<engine::Component, T>) {
      return element->gameObject() && !element->gameObject()->destroyed();
    }
    return true;
  }

 protected:
  // Makes the holder "<poolName>cacheRoot": kept across scene loads, switched off.
  explicit ObjectPool(std::string poolName) : ObjectPoolBase(std::move(poolName)) {
    engine::GameObject* root = engine::GameObject::Create(this->poolName() + "cacheRoot");
    root->DontDestroyOnLoad();
    root->SetActive(false);
    mCacheRoot = engine::Ref<engine::GameObject>(root);
  }

  virtual T* OnCreateObject(std::string_view path) = 0;
  virtual void OnResumeObject(T* element) = 0;
  virtual void OnRevertObject(T* element) = 0;
  virtual void OnDestoryObject(T* element) = 0;

  // Trimming pools lower the count for every parked element they destroy.
  void SetNowNum(std::int32_t n) { nowNum_ = n; }

  engine::Ref<engine::GameObject> mCacheRoot;
  std::vector<std::unique_ptr<PoolNode>> mList;

 private:
  std::int32_t limitNum_ = 30;
  std::int32_t nowNum_ = 0;
};

}  // namespace varnos
