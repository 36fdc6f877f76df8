#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class BetterScrollView;
class MapData;

// The full-screen list of the towns reached, highest first; choosing one closes the window and
// hands its map row to the callback the opener passed as the first parameter.
class TownFlyWindow : public MyWindow {
  ENGINE_COMPONENT(TownFlyWindow, MyWindow)

 public:
  using Callback = std::function<void(const MapData&)>;

  engine::Ref<BetterScrollView> mScroll;
  Callback actionCallback;

  void OnChooseFly(const MapData* map);
  void OnClickClose();

  // The map rows "Scene<n>" for n from the towns reached down to 1, missing rows left out.
  static std::vector<std::shared_ptr<const MapData>> ReachedTowns();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  // The rows the cells point at, kept while they are shown.
  std::vector<std::shared_ptr<const MapData>> mShown;
};

}  // namespace varnos
