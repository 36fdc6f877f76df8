/*
 * Looks up filed rows and tables by row class, and contains failures of a row's Init. Every lookup
 * goes first through mDicTableName, from row class to table name, and then into the store maps by
 * that name. Rows travel as untyped pointers that the header's templates cast back, so the row
 * type recorded in each table has to be compared with the requested one before a row is cast.
 */
#include "data/tables/ConfigStore.h"

#include <exception>

namespace varnos {

// mDicTableName is kept, so AllString still knows a text-keyed class after clearing and returns an
// empty list rather than nullopt.
void ConfigStore::ClearTable() {
  mDicTableData.clear();
  mDicStringTableData.clear();
}

void ConfigStore::ClearLanguage() { mDicLanguageData.clear(); }

// Turns an exception of any type into a logged error and false, on which FileRows skips the row
// and goes on with the next.
bool ConfigStore::RunInit(const std::function<void()>& init, const std::string& table,
                          const std::string& key) {
  std::string what;
  try {
    init();
    return true;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown failure";
  }
  engine::Log::Error(table + ": the row of key " + key + ": Init failed: " + what +
                     "; row left out");
  return false;
}

const std::string* ConfigStore::TableNameOf(RowTypeId rowType) const {
  auto it = mDicTableName.find(rowType);
  return it == mDicTableName.end() ? nullptr : &it->second;
}

std::shared_ptr<const void> ConfigStore::FindRow(RowTypeId type, std::int32_t id) const {
  const std::string* name = TableNameOf(type);
  if (!name) return nullptr;
  // Configuration tables are searched before language tables. An id missing from the first falls
  // through to the second, but an id found in a table of another row type ends the search with
  // nullptr.
  for (const IntStore* store : {&mDicTableData, &mDicLanguageData}) {
    auto table = store->find(*name);
    if (table == store->end()) continue;
    if (const auto* row = table->second.Find(id))
      return table->second.rowType() == type ? *row : nullptr;
  }
  return nullptr;
}

std::shared_ptr<const void> ConfigStore::FindStringRow(RowTypeId type, std::string_view id) const {
  const std::string* name = TableNameOf(type);
  if (!name) return nullptr;
  auto table = mDicStringTableData.find(*name);
  if (table == mDicStringTableData.end() || table->second.rowType() != type) return nullptr;
  const auto* row = table->second.Find(id);
  return row ? *row : nullptr;
}

const TableIndex<std::int32_t>* ConfigStore::FindIntTable(RowTypeId type) const {
  const std::string* name = TableNameOf(type);
  if (!name) return nullptr;
  if (auto it = mDicTableData.find(*name); it != mDicTableData.end()) return &it->second;
  if (auto it = mDicLanguageData.find(*name); it != mDicLanguageData.end()) return &it->second;
  return nullptr;
}

// registered lets the caller tell a class never filed (false) from one whose table is not loaded
// now (true with nullptr).
const TableIndex<std::string>* ConfigStore::FindStringTable(RowTypeId type,
                                                            bool& registered) const {
  const std::string* name = TableNameOf(type);
  registered = name != nullptr;
  if (!name) return nullptr;
  auto it = mDicStringTableData.find(*name);
  return it == mDicStringTableData.end() ? nullptr : &it->second;
}

}  // namespace varnos
