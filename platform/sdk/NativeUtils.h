#pragma once

#include <string>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/RuntimeAction.h"

namespace engine {

// The bridge to the device's native stores: the key chain (here the protected credential store,
// never the plain preferences) and a cloud key-value store (here the stored preferences). Reads
// answer through the static callbacks, at once; a platform that answers later would call the
// "On..." callbacks by name on the main thread. Every call is recorded. Main thread only.
class NativeUtils : public Component {
  ENGINE_COMPONENT(NativeUtils, Component)

 public:
  // Key-chain entries live in the credential store under this prefix, apart from the client's
  // own entries.
  static constexpr const char* kKeyChainPrefix = "keychain.";

  static inline const RuntimeAction<const std::string&, const std::string&> actionKeyChainValue;
  static inline const RuntimeAction<const std::string&, const std::string&> actionKeyiCloudValue;
  static inline const RuntimeAction<> actionBindingSuccess;

  static bool iCloudVaild();

  void SetKeyChainValue(const std::string& key, const std::string& value);
  // Answers (key, value), "" for a key never set.
  void GetKeyChainValue(const std::string& key);
  void DeleteKeyChainValue(const std::string& key);
  void SetiCloud(const std::string& key, const std::string& value);
  void GetiCloud(const std::string& key);

  // The platform's callbacks by name.
  void OnKeyChainValue(const std::string&) {}
  void OniCloudValue(const std::string&) {}
  void OnCloudDataChanged(const std::string&);
  // The store is available exactly when the text is "yes".
  void OnCloudVaild(const std::string& text);

  // Every call by name and key (values left out: they may be secret).
  std::vector<std::string> calls;
};

}  // namespace engine
