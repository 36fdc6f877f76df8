/*
 * Checks the reflection that lets code handle a component's fields by name and kind without
 * knowing its class. Reflect hands each field to a visitor, CollectFields gathers them as FieldRef
 * values, and FieldToString turns these into text. Enums, event handlers and object references
 * have rules of their own, which are tested alongside.
 */
#include <gtest/gtest.h>

#include "platform/objects/EventHandler.h"
#include "platform/objects/Fields.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

// Next has no value of its own and continues from 0x10, which makes it 17.
ENGINE_ENUM(Mode, int, Once = 0, Loop = 1, Far = 0x10, Next)

struct Range {
  int low = 0;
  int high = 0;
  // The call returns something callable again, which allows the chain.
  void Reflect(Fields& f) { f("low", low)("high", high); }
};

class Sample : public Component {
  ENGINE_COMPONENT(Sample, Component)
 public:
  bool on = true;
  std::int32_t count = -3;
  // 2 to the power of 40, or 1099511627776, does not fit in 32 bits and would show a narrowing on
  // the way to text.
  std::uint64_t big = 1ull << 40;
  float speed = 1.5f;
  std::string label = "hi";
  Mode mode = Mode::Loop;
  Vector3 at{1, 2, 3};
  Color tint{1, 0, 0, 1};
  std::vector<std::string> names{"a", "b"};
  std::vector<Range> ranges{{1, 2}};
  Ref<GameObject> other;
  EventHandler onClick;

  // The order of these calls is the order in which CollectFields reports the fields.
  void Reflect(Fields& f) override {
    Component::Reflect(f);
    f("on", on)("count", count)("big", big)("speed", speed)("label", label)("mode", mode);
    f("at", at)("tint", tint)("names", names)("ranges", ranges)("other", other)("onClick", onClick);
  }
  void ReflectMethods(Methods& m) override {
    Component::ReflectMethods(m);
    // An EventHandler finds the method by this name.
    m("Click", [this] { ++clicks; });
  }
  int clicks = 0;
};

TEST(EnumInfoTest, ParsesNamesAndValues) {
  const EnumInfo& info = EnumInfoOf<Mode>();
  ASSERT_EQ(info.members().size(), 4u);
  EXPECT_EQ(info.ValueOf("Far"), 16);
  EXPECT_EQ(info.ValueOf("Next"), 17);
  EXPECT_EQ(info.ValueOf("Missing"), std::nullopt);
  EXPECT_EQ(EnumName(Mode::Loop), "Loop");
  // A value without a name is written as its number.
  EXPECT_EQ(EnumName(static_cast<Mode>(5)), "5");
  EXPECT_EQ(EnumParse<Mode>("Once"), Mode::Once);
}

TEST(FieldsTest, EnumeratesNamesKindsAndValues) {
  testing::World world;
  auto* s = GameObject::Create("host")->AddComponent<Sample>();
  s->other = Ref<GameObject>(s->gameObject());
  s->onClick.target = Ref<Component>(s);
  s->onClick.method = "Click";

  struct Row {
    const char* name;
    FieldKind kind;
    const char* value;
  };
  const Row expected[] = {
      {"on", FieldKind::Bool, "true"},
      {"count", FieldKind::Int32, "-3"},
      {"big", FieldKind::UInt64, "1099511627776"},
      {"speed", FieldKind::Float, "1.5"},
      {"label", FieldKind::String, "hi"},
      {"mode", FieldKind::Enum, "Loop"},
      {"at", FieldKind::Vector3, "{1, 2, 3}"},
      {"tint", FieldKind::Color, "RGBA(1, 0, 0, 1)"},
      {"names", FieldKind::List, "[a, b]"},
      {"ranges", FieldKind::List, "[{low: 1, high: 2}]"},
      {"other", FieldKind::ObjectRef, "host"},
      {"onClick", FieldKind::Handler, "Sample.Click"},
  };
  auto fields = CollectFields(*s);
  // Twelve rows for the twelve fields of Sample, so the base class adds none. Rows and fields are
  // matched by position.
  ASSERT_EQ(fields.size(), std::size(expected));
  for (std::size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(fields[i].name, expected[i].name);
    EXPECT_EQ(fields[i].ref.kind, expected[i].kind);
    EXPECT_EQ(FieldToString(fields[i].ref), expected[i].value);
  }

  EXPECT_TRUE(s->onClick.Invoke());
  EXPECT_EQ(s->clicks, 1);
  // An unknown method name makes Invoke return false instead of throwing.
  s->onClick.method = "Nope";
  EXPECT_FALSE(s->onClick.Invoke());
}

TEST(FieldsTest, ReferenceFieldsRefuseObjectsOfAnotherType) {
  testing::World world;
  auto* s = GameObject::Create("host")->AddComponent<Sample>();
  Ref<Sample> ref;
  FieldRef f = MakeField(ref);
  EXPECT_EQ(f.kind, FieldKind::ComponentRef);
  // The setter gets a plain object and checks its type at run time, reporting a refusal through
  // its result.
  EXPECT_FALSE(f.ops->setRef(f.ptr, s->gameObject()));
  EXPECT_TRUE(f.ops->setRef(f.ptr, s));
  EXPECT_EQ(ref.get(), s);
  EXPECT_TRUE(f.ops->accepts(s));
  // A Transform is a component too, but not a Sample.
  EXPECT_FALSE(f.ops->accepts(s->transform()));
}

}  // namespace
}  // namespace engine
