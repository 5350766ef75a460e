/*
 * Lets a configuration wrapper override just the slots it serves, while the others answer with
 * zero, false, null, an empty string or an empty Variant. No body calls another method, so
 * overriding one slot leaves its neighbours at their defaults. Callers work through base pointers
 * and take by-reference results from variables they set up themselves. The declaration order is
 * part of the contract, so a method added in the middle would shift the number of each slot after
 * it.
 */
#pragma once
// The own interface of the configuration wrapper: 40 slots in their order (an accessor pair takes
// two slots, get before let). Its bodies return empty values and leave by-reference arguments
// alone, which is all that slots 23 to 40 ever give.
#include <cstdint>
#include <memory>
#include <string>

#include "docmgr/DmWrapperIids.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// Forward declarations are enough here: a null shared_ptr to an incomplete type can be returned,
// and the headers of these interfaces stay out of this one.
class ISwDMApplication;
class ISwDMDocument;

class ISwDMConfiguration {
 public:
  static constexpr platform::automation::Guid kIid = wrapper_iid::kConfiguration;
  // Virtual, so that deleting an implementation through a pointer to this interface runs the
  // derived destructor.
  virtual ~ISwDMConfiguration() = default;

  virtual std::shared_ptr<ISwDMApplication> Application() { return nullptr; }
  virtual std::shared_ptr<ISwDMDocument> Document() { return nullptr; }
  virtual std::string Name() { return {}; }
  virtual std::string StreamName() { return {}; }
  virtual std::int32_t GetLastUpdateStamp() { return 0; }
  // The default leaves bRet as the caller set it: a variable holding 7 still holds 7 afterwards,
  // so give it a known value before the call.
  virtual platform::automation::Variant GetMassProperties(std::int32_t& /*bRet*/) { return {}; }
  virtual bool AddCustomProperty(const std::string& /*FieldName*/,
                                 std::int32_t /*SwDmCustomInfoType*/,
                                 const std::string& /*FieldValue*/) {
    return false;
  }
  virtual std::string GetCustomProperty(const std::string& /*FieldName*/,
                                        std::int32_t& /*InfoType*/) {
    return {};
  }
  virtual void SetCustomProperty(const std::string& /*FieldName*/,
                                 const std::string& /*newValue*/) {}
  virtual bool DeleteCustomProperty(const std::string& /*FieldName*/) { return false; }
  virtual std::int32_t GetCustomPropertyCount() { return 0; }
  virtual platform::automation::Variant GetCustomPropertyNames() { return {}; }
  virtual platform::automation::ObjectRef GetPreviewBitmap(std::int32_t& /*result*/) {
    return nullptr;
  }
  virtual std::int32_t GetBodiesCount() { return 0; }
  virtual std::int32_t GetBody(std::int32_t /*Index*/, const std::string& /*fileName*/) {
    return 0;
  }
  virtual std::string PreviewStreamName() { return {}; }
  virtual std::string Description() { return {}; }
  // Slot 18, the let half of the pair whose get half is slot 17; the default drops the text, so
  // Description still answers empty.
  virtual void SetDescription(const std::string& /*desc*/) {}
  virtual std::string GetParentConfigurationName() { return {}; }
  virtual std::string PartitionStreamName() { return {}; }
  virtual std::int32_t GetPartitionStream(const std::string& /*fileName*/) { return 0; }
  virtual platform::automation::Variant GetComponents() { return {}; }
  // Slot 23. With the default count of 0, a loop over the imported bodies ends before its first
  // GetImportedBody call.
  virtual std::int32_t GetImportedBodiesCount() { return 0; }
  virtual std::int32_t GetImportedBody(std::int32_t /*Index*/, const std::string& /*fileName*/) {
    return 0;
  }
  // With no return value and four untouched Variants, a caller that reuses them for several
  // configurations would read the previous contents again; start with empty ones.
  virtual void GetAllCustomPropertyNamesAndValues(platform::automation::Variant& /*names*/,
                                                  platform::automation::Variant& /*types*/,
                                                  platform::automation::Variant& /*linkedTo*/,
                                                  platform::automation::Variant& /*values*/) {}
  virtual std::string Comment() { return {}; }
  virtual std::string AlternateName() { return {}; }
  virtual std::string GetCustomPropertyValues(const std::string& /*FieldName*/,
                                              std::int32_t& /*InfoType*/,
                                              std::string& /*linkedTo*/) {
    return {};
  }
  virtual void GetReferencesInformation(platform::automation::Variant& /*references*/,
                                        platform::automation::Variant& /*configurations*/,
                                        platform::automation::Variant& /*sstates*/) {}
  // Slot 30, independent of Name in slot 3: overriding Name does not change what this one returns.
  virtual std::string Name2() { return {}; }
  virtual void SetName2(const std::string& /*Name*/) {}
  virtual std::string Comment2() { return {}; }
  virtual void SetComment2(const std::string& /*Comment*/) {}
  virtual std::string AlternateName2() { return {}; }
  virtual void SetAlternateName2(const std::string& /*Comment*/) {}
  // The get half of an accessor pair, despite its name: it reports a flag and deletes nothing.
  // SetDelete is the let half.
  virtual bool Delete() { return false; }
  virtual void SetDelete(bool /*Status*/) {}
  virtual std::string PreviewPNGStreamName() { return {}; }
  virtual platform::automation::ObjectRef GetPreviewPNGBitmap(std::int32_t& /*result*/) {
    return nullptr;
  }
  virtual void GetReferencesInformation2(platform::automation::Variant& /*references*/,
                                         platform::automation::Variant& /*configurations*/,
                                         platform::automation::Variant& /*sstates*/,
                                         platform::automation::Variant& /*IsVirtual*/) {}
};

}  // namespace nrvsw
