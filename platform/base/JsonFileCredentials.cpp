/*
 * Serves credentials from a map in memory that mirrors one JSON object file. Lookups and changes
 * first make sure the file has been read, and a real change then writes the whole map back.
 */
#include "platform/base/JsonFileCredentials.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/JsonText.h"
#include "platform/base/Log.h"

namespace engine {

JsonFileCredentials::JsonFileCredentials(std::filesystem::path file)
    : file_(std::move(file), 0600, "CredentialStore") {}

void JsonFileCredentials::Load() {
  if (loaded_) return;
  // Set before the read, so the file is read at most once per object, whatever the read yields.
  loaded_ = true;
  nlohmann::json document = file_.Load();
  for (const auto& [name, item] : document.items()) {
    if (item.is_string()) {
      values_.insert_or_assign(name, item.get<std::string>());
    } else {
      Log::Error("CredentialStore: skipping '" + name + "' in '" + file_.path().string() +
                 "': not a string");
      // The entry never enters values_, so the document built by Save lacks it; file_ is told its
      // name here.
      file_.Skipped(name);
    }
  }
}

void JsonFileCredentials::Save() {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [name, value] : values_) document[name] = value;
  file_.Save(document);
}

std::optional<std::string> JsonFileCredentials::Get(const std::string& name) {
  Load();
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void JsonFileCredentials::Set(const std::string& name, const std::string& value) {
  Load();
  // Either one not encodable would make every later write of the file fail.
  if (!JsonText::Encodable(name) || !JsonText::Encodable(value)) {
    Log::Error("CredentialStore: not storing an entry: its name or value is not UTF-8 text");
    return;
  }
  auto it = values_.find(name);
  // Storing the value already held costs no file write.
  if (it != values_.end() && it->second == value) return;
  values_.insert_or_assign(name, value);
  Save();
}

bool JsonFileCredentials::Has(const std::string& name) {
  Load();
  return values_.contains(name);
}

void JsonFileCredentials::Delete(const std::string& name) {
  Load();
  // Deleting an unknown name leaves the file untouched.
  if (values_.erase(name) > 0) Save();
}

}  // namespace engine
