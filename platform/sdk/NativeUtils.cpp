#include "platform/sdk/NativeUtils.h"

#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "platform/objects/PerRuntime.h"

namespace engine {
namespace {

PerRuntime<bool> cloudValid;

}  // namespace

bool NativeUtils::iCloudVaild() {
  const bool* valid = cloudValid.find();
  return valid && *valid;
}

void NativeUtils::SetKeyChainValue(const std::string& key, const std::string& value) {
  calls.push_back("SetKeyChainValue " + key);
  CredentialStore::Set(kKeyChainPrefix + key, value);
}

void NativeUtils::GetKeyChainValue(const std::string& key) {
  calls.push_back("GetKeyChainValue " + key);
  const std::string value = CredentialStore::Get(kKeyChainPrefix + key).value_or("");
  actionKeyChainValue(key, value);
}

void NativeUtils::DeleteKeyChainValue(const std::string& key) {
  calls.push_back("DeleteKeyChainValue " + key);
  CredentialStore::Delete(kKeyChainPrefix + key);
}

void NativeUtils::SetiCloud(const std::string& key, const std::string& value) {
  calls.push_back("SetiCloud " + key);
  Prefs::SetString(key, value);
}

void NativeUtils::GetiCloud(const std::string& key) {
  calls.push_back("GetiCloud " + key);
  actionKeyiCloudValue(key, Prefs::GetString(key, ""));
}

void NativeUtils::OnCloudDataChanged(const std::string&) { actionBindingSuccess(); }

void NativeUtils::OnCloudVaild(const std::string& text) { cloudValid = text == "yes"; }

}  // namespace engine
