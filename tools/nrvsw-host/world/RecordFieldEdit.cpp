/*
 * Changes one field of a Norvane record, reporting success to `out` and each failure to `err` with
 * false as the answer.
 */
#include "world/RecordFieldEdit.h"

#include <ostream>

namespace nrvhost {

bool SetRecordField(const HostWorld& world, const std::string& key, const std::string& field,
                    const std::string& value, std::ostream& out, std::ostream& err) {
  const auto& records = world.Norvane()->Interpreter().Records();
  if (!records) {
    err << "Norvane has no records.\n";
    return false;
  }
  try {
    if (!records->Exists(key)) {
      err << "Norvane has no record " << key << ".\n";
      return false;
    }
    records->SetField({key}, field, value);
    // Reads the field back instead of echoing `value`, so the line shows what the record holds
    // after the write.
    out << "record " << key << ": " << field << "=" << records->Field(key, field) << "\n";
    return true;
  } catch (const std::exception& e) {
    err << "Norvane refuses the change: " << e.what() << "\n";
    return false;
  }
}

}  // namespace nrvhost
