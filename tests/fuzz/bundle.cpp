// Arbitrary bytes as a bundle: opened, listed, and every entry read as each kind of asset.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/io/Bundle.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/RawAsset.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Template.h"

namespace {

struct Row {
  int id = 0;
  std::string name;
  std::vector<float> values;
  void Reflect(engine::Fields& f) { f("id", id)("name", name)("values", values); }
};
struct Table {
  std::vector<Row> itemList;
  void Reflect(engine::Fields& f) { f("itemList", itemList); }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Runtime runtime(std::make_shared<engine::ManualClock>());
  auto bundle = engine::Bundle::OpenBytes(std::string(reinterpret_cast<const char*>(data), size),
                                          "fuzz.bundle");
  if (!bundle) return 0;
  for (const std::string& name : bundle->assetNames()) {
    bundle->LoadAsset<engine::RawAsset>(name);
    bundle->LoadAsset<Table>(name);
    if (auto t = bundle->LoadAsset<engine::Template>(name)) {
      if (t->isScene()) continue;
      if (engine::GameObject* go = t->Instantiate()) engine::Object::DestroyImmediate(go);
    }
  }
  bundle->LoadAllAssets<engine::RawAsset>();
  bundle->sceneNames();
  bundle->Unload();
  return 0;
}
