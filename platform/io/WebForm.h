#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The fields of a form post in the order they were added; a name may repeat. Without binary
// fields it is sent urlencoded, with them as multipart/form-data.
class WebForm {
 public:
  struct Field {
    std::string name;
    std::string value;
    bool binary = false;
    std::string fileName;
    std::string mimeType;
  };

  void AddField(std::string name, std::string value);
  void AddBinaryData(std::string name, std::string bytes, std::string fileName = "file.dat",
                     std::string mimeType = "application/octet-stream");

  const std::vector<Field>& fields() const { return fields_; }
  bool multipart() const;
  // "name=value&..." with every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~)
  // percent-encoded; binary fields are left out.
  std::string UrlEncoded() const;
  // The text with every byte but the unreserved ones percent-encoded (a path part, a value).
  static std::string Escape(std::string_view text);

 private:
  std::vector<Field> fields_;
};

}  // namespace engine
