#pragma once
// NRVconst: the public class that carries the connection layer's enumerations in the type library.
// It has no members; callers cannot create it. Making and ending one each leave a tracer line.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/automation/Members.h"

namespace nrvsw {

class NRVconst : public platform::automation::AutomationObject {
 public:
  // Writes the Class_Initialize line; the object's last release writes Class_Terminate.
  static std::shared_ptr<NRVconst> New();
  const platform::automation::MemberTable& Members() const override;

  // A published enumeration member by its exact name, as callers bound to the type library name
  // it; false for a name that none of the enumerations has.
  static bool ValueOf(std::string_view name, std::int32_t& value);

 private:
  NRVconst() = default;
};

}  // namespace nrvsw
