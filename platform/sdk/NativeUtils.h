#pragma once

#include <string>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/RuntimeAction.h"
#include "platform/sdk/PlatformInbox.h"

namespace engine {

// The bridge to the device's native stores: the key chain (here the protected credential store,
// never the plain preferences) and a cloud key-value store (here the stored preferences). Reads
// answer through the static callbacks, at once; a platform that answers later calls the
// "On..." methods by name through the platform inbox. Every call is recorded. Main thread only.
class NativeUtils : public Component, public PlatformReceiver {
  ENGINE_COMPONENT(NativeUtils, Component)

 public:
  // Key-chain entries live in the credential store under this prefix, apart from the client's
  // own entries.
  static constexpr const char* kKeyChainPrefix = "keychain.";

  static inline const RuntimeAction<const std::string&, const std::string&> actionKeyChainValue;
  static inline const RuntimeAction<const std::string&, const std::string&> actionCloudValue;
  static inline const RuntimeAction<> actionBindingSuccess;

  // Whether the cloud store is available, as the platform last said.
  static bool cloudVaild();

  void SetKeyChainValue(const std::string& key, const std::string& value);
  // Answers (key, value), "" for a key never set.
  void GetKeyChainValue(const std::string& key);
  void DeleteKeyChainValue(const std::string& key);
  void SetCloudValue(const std::string& key, const std::string& value);
  void GetCloudValue(const std::string& key);

  // The platform's callbacks by name. This platform answers reads at once, so late answers
  // change nothing.
  void OnKeyChainValue(const std::string&) {}
  void OnCloudValue(const std::string&) {}
  void OnCloudDataChanged(const std::string&);
  // The store is available exactly when the text is "yes".
  void OnCloudVaild(const std::string& text);

  // Every call by name and key (values left out: they may be secret).
  std::vector<std::string> calls;

  std::string PlatformAddress() const override;
  void ReflectPlatformMethods(PlatformMethods& m) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
