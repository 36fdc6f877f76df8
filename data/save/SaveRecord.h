#pragma once

#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace varnos {

// The wire form of the save records (NFMsg, data/SaveRecords.proto): proto2 binary, every
// required field written, also when it holds its default; fields a reader does not know are
// kept and written back.
class SaveRecord {
 public:
  // Gives every required field that is not set its default (0, the empty text, an empty
  // record), in nested records too, so that it is written.
  static void FillRequired(google::protobuf::Message& record);
  // The record's bytes after FillRequired; false (with the reason) when it cannot be encoded.
  static bool Encode(google::protobuf::Message& record, std::string& bytes, std::string& error);
  // Reads the bytes into the record; a record whose required fields are not all present is
  // refused as well as one that does not parse.
  static bool Decode(std::string_view bytes, google::protobuf::Message& record, std::string& error);
};

}  // namespace varnos
