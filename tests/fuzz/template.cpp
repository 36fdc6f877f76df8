// Arbitrary bytes as a template (or, when the first byte is odd, a scene), instantiated with a
// component whose fields cover every kind, references and handlers included.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/AssetRef.h"
#include "platform/objects/EventHandler.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/RawAsset.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Template.h"

namespace {

// The gap between 1 and 7 lets a stored number fall between the named values.
ENGINE_ENUM(Mode, std::uint8_t, Off = 0, On = 1, Auto = 7)

struct Leaf {
  int n = 0;
  std::vector<std::string> tags;
  void Reflect(engine::Fields& f) { f("n", n)("tags", tags); }
};

// Every field has a default, so a text that names only some of them still gives a fully set
// component.
class FuzzWidget : public engine::Component {
  ENGINE_COMPONENT(FuzzWidget, engine::Component)
 public:
  bool b = false;
  std::int32_t i = 0;
  std::uint32_t u = 0;
  std::int64_t l = 0;
  std::uint64_t ul = 0;
  float f = 0;
  double d = 0;
  std::string s;
  Mode mode = Mode::Off;
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Vector4 v4;
  engine::Quaternion q;
  engine::Color c;
  engine::Color32 c32;
  engine::Rect r;
  std::vector<int> list;
  // A list within a list, so that the reader has to recurse through element types.
  std::vector<std::vector<int>> nested;
  Leaf leaf;
  std::vector<Leaf> leaves;
  engine::Ref<engine::GameObject> object;
  // The three references differ in how narrow their target type is: a whole object, this very
  // class, or a component of whatever class.
  engine::Ref<FuzzWidget> peer;
  engine::Ref<engine::Component> any;
  engine::EventHandler handler;
  engine::AssetRef<engine::RawAsset> asset;

  void Reflect(engine::Fields& fields) override {
    // The base's own fields are reflected too, so stored text can reach them as well as those
    // below.
    Component::Reflect(fields);
    fields("b", b)("i", i)("u", u)("l", l)("ul", ul)("f", f)("d", d)("s", s)("mode", mode);
    fields("v2", v2)("v3", v3)("v4", v4)("q", q)("c", c)("c32", c32)("r", r)("list", list);
    fields("nested", nested)("leaf", leaf)("leaves", leaves)("object", object)("peer", peer);
    fields("any", any)("handler", handler)("asset", asset);
  }
  void ReflectMethods(engine::Methods& m) override {
    Component::ReflectMethods(m);
    // The one method this class adds for a stored handler to name; it only counts, so calling it
    // repeatedly or from another widget does no harm.
    m("Poke", [this] { ++i; });
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and kept for all later ones, so whatever an input creates has to be
  // destroyed before the function returns.
  static engine::Runtime runtime(std::make_shared<engine::ManualClock>());
  if (size == 0) return 0;
  // The lowest bit picks the kind and the byte is then dropped from the text: 0x03 reads the rest
  // as a scene, 0x02 as a template.
  bool scene = data[0] & 1;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  auto t = engine::Template::Parse(text, "fuzz",
                                   scene ? engine::AssetKind::Scene : engine::AssetKind::Template);
  if (!t) return 0;
  if (scene) {
    for (engine::GameObject* go : t->InstantiateScene()) engine::Object::DestroyImmediate(go);
  } else if (engine::GameObject* go = t->Instantiate()) {
    // The handlers run while the whole tree still stands, since they may call into other objects
    // of it; the tree is destroyed only afterwards.
    for (FuzzWidget* p : go->GetComponentsInChildren<FuzzWidget>(true)) p->handler.Invoke();
    engine::Object::DestroyImmediate(go);
  }
  return 0;
}
