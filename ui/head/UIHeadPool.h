#pragma once

#include <memory>
#include <string_view>

#include "core/pools/ObjectPool.h"
#include "ui/head/UIHeadBase.h"

namespace varnos {

// Head-top elements keyed by their template path; an element that completes goes back by
// itself.
class UIHeadPool final : public ObjectPool<UIHeadBase> {
 public:
  static constexpr std::string_view kUIName = "Prefabs/UIHead/UIName";
  static constexpr std::string_view kBombNotice = "Prefabs/UIHead/BombNotice";

  // The current runtime's pool, made on first use.
  static UIHeadPool& Instance();
  ~UIHeadPool() override;

  // An element of the path as T; nullptr when none can be made or it is no T.
  template <class T>
  T* GetUIHead(std::string_view path) {
    return dynamic_cast<T*>(GetObject(path));
  }

 protected:
  UIHeadBase* OnCreateObject(std::string_view path) override;
  void OnResumeObject(UIHeadBase* element) override;
  void OnRevertObject(UIHeadBase* element) override;
  void OnDestoryObject(UIHeadBase* element) override;

 private:
  UIHeadPool() : ObjectPool("UIHeadPool") {}
  struct Holder {
    std::unique_ptr<UIHeadPool> mInstance;
  };
};

}  // namespace varnos
