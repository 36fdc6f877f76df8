/*
 * Answers every read within the call itself: the setters write to the credential store or the
 * preferences, and the getters look the entry up again and fire a static action before they
 * return. Messages from the platform take another route: Awake lists the component with the inbox,
 * which finds the handlers by the names given in ReflectPlatformMethods until OnDestroy takes it
 * off.
 */
#include "platform/sdk/NativeUtils.h"

#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "platform/objects/PerRuntime.h"

namespace engine {
namespace {

// Kept per runtime and not per component, since the static cloudVaild reads it without an
// instance.
PerRuntime<bool> cloudValid;

}  // namespace

void NativeUtils::Awake() { PlatformInbox::Current().Listen(*this, *this); }

void NativeUtils::OnDestroy() { PlatformInbox::Current().Forget(*this); }

// The name is asked for only while there is a game object; otherwise the address is empty.
std::string NativeUtils::PlatformAddress() const { return gameObject() ? name() : std::string(); }

void NativeUtils::ReflectPlatformMethods(PlatformMethods& m) {
  m("OnKeyChainValue", [this](const std::string& t) { OnKeyChainValue(t); });
  m("OnCloudValue", [this](const std::string& t) { OnCloudValue(t); });
  m("OnCloudDataChanged", [this](const std::string& t) { OnCloudDataChanged(t); });
  m("OnCloudVaild", [this](const std::string& t) { OnCloudVaild(t); });
}

bool NativeUtils::cloudVaild() {
  // No stored value reads as not available, the same as a stored false.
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
  // Listeners get the key as the caller wrote it: "token" is read from "keychain.token" but
  // reported as "token".
  actionKeyChainValue(key, value);
}

void NativeUtils::DeleteKeyChainValue(const std::string& key) {
  calls.push_back("DeleteKeyChainValue " + key);
  CredentialStore::Delete(kKeyChainPrefix + key);
}

void NativeUtils::SetCloudValue(const std::string& key, const std::string& value) {
  calls.push_back("SetCloudValue " + key);
  Prefs::SetString(key, value);
}

void NativeUtils::GetCloudValue(const std::string& key) {
  calls.push_back("GetCloudValue " + key);
  actionCloudValue(key, Prefs::GetString(key, ""));
}

void NativeUtils::OnCloudDataChanged(const std::string&) { actionBindingSuccess(); }

void NativeUtils::OnCloudVaild(const std::string& text) { cloudValid = text == "yes"; }

}  // namespace engine
