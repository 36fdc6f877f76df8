#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/AssetRef.h"
#include "platform/objects/Component.h"
#include "platform/objects/Template.h"

namespace varnos {

// A holder of assets placed in a scene: while it lives, its assets are found by name through
// the holder, and the holder by the name of its object. Main thread only.
class PreLoadObj : public engine::Component {
  ENGINE_COMPONENT(PreLoadObj, engine::Component)

 public:
  // Filled by the authors; emptied once the holder is awake (its assets are then in objDic).
  std::vector<engine::AssetRef<engine::Template>> loadObj;

  void Reflect(engine::Fields& f) override {
    Component::Reflect(f);
    f("loadObj", loadObj);
  }

  // The held asset of that name (a template is named after its root object), or nullptr.
  std::shared_ptr<const engine::Template> Load(std::string_view name) const;

  // The live holder registered under that name, or nullptr.
  static PreLoadObj* GetPreLoadObj(std::string_view name);
  // Destroys the object of the holder registered under that name, if there is one.
  static void Destroy(std::string_view name);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static std::map<std::string, engine::Ref<PreLoadObj>, std::less<>>& preloadObj();

  std::map<std::string, std::shared_ptr<const engine::Template>, std::less<>> objDic;
  std::string registeredName_;
};

}  // namespace varnos
