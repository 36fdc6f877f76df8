// Arbitrary bytes as a configuration table asset: read by the table reader into a throw-away
// table of every field kind or into real tables (their rows' Init included), filed by the
// configuration loader under integer and text keys and as language texts, and looked up; or as
// a map layout. The first byte picks which.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MoveDirection.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/TableReader.h"
#include "data/tables/TileMapTable.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"

namespace {

struct Inner {
  std::int32_t a = 0;
  std::vector<std::string> names;
  void Reflect(engine::Fields& f) { f("a", a)("names", names); }
};

struct FuzzRow {
  std::int32_t id = 0;
  std::string name;
  float rate = 0;
  double exact = 0;
  bool flag = false;
  std::int64_t big = 0;
  std::uint32_t mask = 0;
  std::uint64_t wide = 0;
  varnos::MoveDirection dir = varnos::MoveDirection::Forward;
  std::vector<std::int32_t> list;
  std::vector<Inner> inners;
  engine::Vector3 position;
  engine::Color colour;
  void Reflect(engine::Fields& f) {
    f("id", id)("name", name)("rate", rate)("exact", exact)("flag", flag)("big", big)("mask", mask)(
        "wide", wide)("dir", dir)("list", list)("inners", inners)("position", position)("colour",
                                                                                        colour);
  }
  void Init() {
    if (name == "throw") throw std::runtime_error("bad column");
  }
};
VARNOS_DATA_TABLE(FuzzTable, FuzzRow, id)

using varnos::LoaderManager;
using varnos::TableReader;

template <class Table, class K>
std::shared_ptr<Table> Read(std::string_view text, K Table::RowType::*key) {
  return TableReader::Read<Table>(text, "fuzz", TableReader::IndexOf(key));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Runtime runtime(std::make_shared<engine::ManualClock>());
  static LoaderManager* loader = engine::GameObject::Create("root")->AddComponent<LoaderManager>();
  if (size == 0) return 0;
  // The first byte picks the tables the rest is read as: each input pays for one group of reads
  // of its text, and the inputs between them try every group.
  const int group = data[0] % 4;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  loader->ClearTable();
  loader->ClearLanguage();
  switch (group) {
    case 0:
      loader->LoadIntConfig<FuzzTable>(Read<FuzzTable>(text, FuzzTable::kKey), FuzzTable::kKey,
                                       LoaderManager::kInit);
      loader->LoadStringConfig<FuzzTable>(Read<FuzzTable>(text, &FuzzRow::name), &FuzzRow::name);
      loader->LoadLanguage<FuzzTable>(TableReader::Read<FuzzTable>(text, "fuzz", -1), &FuzzRow::id);
      break;
    case 1:
      loader->LoadIntConfig<varnos::BagItemTable>(
          Read<varnos::BagItemTable>(text, &varnos::BagItemData::id), &varnos::BagItemData::id,
          LoaderManager::kInit);
      loader->LoadIntConfig<varnos::LiveSkillTable>(
          Read<varnos::LiveSkillTable>(text, &varnos::LiveSkillData::id),
          &varnos::LiveSkillData::id, LoaderManager::kInit);
      loader->LoadIntConfig<varnos::GameParamTable>(
          Read<varnos::GameParamTable>(text, &varnos::GameParamData::id),
          &varnos::GameParamData::id, LoaderManager::kInit);
      break;
    case 2:
      loader->LoadStringConfig<varnos::MapTable>(
          Read<varnos::MapTable>(text, &varnos::MapData::scene), &varnos::MapData::scene,
          LoaderManager::kInit);
      loader->LoadLanguage<varnos::GameLanguageTable>(
          Read<varnos::GameLanguageTable>(text, &varnos::GameLanguageData::id),
          &varnos::GameLanguageData::id);
      break;
    default:
      if (auto layout = engine::AssetTraits<varnos::TileMapTable>::Read(
              {text, "fuzz", engine::AssetKind::Data})) {
        layout->Init();
        layout->GetTriggerArea(1, 1);
      }
      break;
  }

  for (std::int32_t id : {0, 1, -1, 5}) {
    loader->GetConfigData<FuzzRow>(id);
    loader->GetConfigData<varnos::BagItemData>(id);
    loader->FindLanguageText(id);
  }
  loader->GetStringConfigData<FuzzRow>("");
  loader->GetStringConfigData<varnos::MapData>("Scene1");
  loader->GetAllConfigData<FuzzRow>();
  loader->GetAllStringConfigData<varnos::MapData>();
  return 0;
}
