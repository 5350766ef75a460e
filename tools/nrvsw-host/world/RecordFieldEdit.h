#pragma once
// Changing a field of a record in the simulated Norvane, as a person does in Norvane's record
// window.
#include <iosfwd>
#include <string>

#include "world/HostWorld.h"

namespace nrvhost {

// Writes the value into the record's field and shows the field as Norvane now holds it; false,
// with Norvane's refusal, for a record or field that Norvane does not have or a value that does
// not fit the field.
bool SetRecordField(const HostWorld& world, const std::string& key, const std::string& field,
                    const std::string& value, std::ostream& out, std::ostream& err);

}  // namespace nrvhost
