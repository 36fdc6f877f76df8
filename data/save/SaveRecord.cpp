/*
 * Turns protobuf messages into bytes and back, with no state of its own. Encode first lets
 * FillRequired give unset required fields their defaults, because protobuf expects them to be set
 * before a message is serialized. Decode does not fill: a stored record that lacks a required
 * field is refused, and the error names the field.
 */
#include "data/save/SaveRecord.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <limits>

namespace varnos {

namespace pb = google::protobuf;

void SaveRecord::FillRequired(pb::Message& record) {
  if (record.IsInitialized()) return;  // the generated check is far cheaper than reflection
  const pb::Descriptor* type = record.GetDescriptor();
  const pb::Reflection* r = record.GetReflection();
  for (int i = 0; i < type->field_count(); ++i) {
    const pb::FieldDescriptor* f = type->field(i);
    const bool isRecord = f->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE;
    // A repeated field cannot be required itself, but the records in it can lack required fields
    // of their own.
    if (f->is_repeated()) {
      if (isRecord) {
        for (int j = 0; j < r->FieldSize(record, f); ++j)
          FillRequired(*r->MutableRepeatedMessage(&record, f, j));
      }
      continue;
    }
    if (f->is_required() && !r->HasField(record, f)) {
      // The default is the one declared for the field: with [default = 5] an unset int32 becomes
      // 5, without one 0.
      switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32:
          r->SetInt32(&record, f, f->default_value_int32());
          break;
        case pb::FieldDescriptor::CPPTYPE_INT64:
          r->SetInt64(&record, f, f->default_value_int64());
          break;
        case pb::FieldDescriptor::CPPTYPE_UINT32:
          r->SetUInt32(&record, f, f->default_value_uint32());
          break;
        case pb::FieldDescriptor::CPPTYPE_UINT64:
          r->SetUInt64(&record, f, f->default_value_uint64());
          break;
        case pb::FieldDescriptor::CPPTYPE_BOOL:
          r->SetBool(&record, f, f->default_value_bool());
          break;
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
          r->SetFloat(&record, f, f->default_value_float());
          break;
        case pb::FieldDescriptor::CPPTYPE_DOUBLE:
          r->SetDouble(&record, f, f->default_value_double());
          break;
        case pb::FieldDescriptor::CPPTYPE_ENUM:
          r->SetEnum(&record, f, f->default_value_enum());
          break;
        // Covers bytes fields too, which share this C++ type.
        case pb::FieldDescriptor::CPPTYPE_STRING:
          r->SetString(&record, f, f->default_value_string());
          break;
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
          // Creates the empty sub-record and marks it present, so the check after the switch goes
          // on to fill it.
          r->MutableMessage(&record, f);
          break;
      }
    }
    // An absent optional record stays absent: MutableMessage would create it, so HasField is asked
    // first.
    if (isRecord && r->HasField(record, f)) FillRequired(*r->MutableMessage(&record, f));
  }
}

bool SaveRecord::Encode(pb::Message& record, std::string& bytes, std::string& error) {
  FillRequired(record);
  if (record.ByteSizeLong() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    error = "the record is too large to encode";
    return false;
  }
  if (!record.SerializeToString(&bytes)) {
    error = "the record cannot be encoded: " + record.InitializationErrorString();
    return false;
  }
  return true;
}

bool SaveRecord::Decode(std::string_view bytes, pb::Message& record, std::string& error) {
  record.Clear();
  // The size test comes first, since the cast to int would change a larger value.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
      !record.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    error = "not a " + record.GetTypeName() + " record";
    return false;
  }
  // The partial parse lets missing fields through, so they can be named here, apart from broken
  // bytes.
  if (!record.IsInitialized()) {
    error = "the " + record.GetTypeName() + " record lacks " + record.InitializationErrorString();
    return false;
  }
  return true;
}

}  // namespace varnos
