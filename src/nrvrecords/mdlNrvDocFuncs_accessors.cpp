// The short description, ident and file name of a document record. Main version 5 names the
// fields SHORT_DESC, IDENT and FILE_NAME and finds the record by its key; main version 4 names
// them SH_DESC, DOCID and DATEIN and finds it by the document's file, or takes the record in
// context. Errors are the call layer's; these accessors have no branch of their own.
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {

// Which field of the record, and how the record is found.
struct FieldAddress {
  const char* field = nullptr;  // none: nothing to read or write
  std::string fileName;
  std::string key;
};

// The names of a field by main version 5 and 4.
struct FieldNames {
  const char* v5;
  const char* v4;
};
constexpr FieldNames kShortDescription{"SHORT_DESC", "SH_DESC"};
constexpr FieldNames kDocIdent{"IDENT", "DOCID"};

FieldAddress AddressOf(const FieldNames& names, const std::string& FullFileName,
                       const std::string& ORXKEY) {
  switch (detail::CurrentNrvMainVersion()) {
    case 5: return {names.v5, {}, ORXKEY};
    case 4: return {names.v4, FullFileName, {}};
    default: return {};
  }
}

// The file name field needs a key or the record in context (main version 5), or the record in
// context (main version 4, which passes neither file nor key).
FieldAddress FileNameAddress(bool NrvIsInContext, const std::string& ORXKEY) {
  switch (detail::CurrentNrvMainVersion()) {
    case 5:
      if (ORXKEY.empty() && !NrvIsInContext) return {};
      return {"FILE_NAME", {}, ORXKEY};
    case 4:
      if (!NrvIsInContext) return {};
      return {"DATEIN", {}, {}};
    default: return {};
  }
}

std::string Read(const FieldAddress& at, bool NrvIsInContext) {
  if (!at.field) return {};
  std::string key = at.key;
  return NrvPrep(at.field, "#", NrvRecord, NrvIsInContext, at.fileName, &key);
}

void Write(const FieldAddress& at, bool NrvIsInContext, const std::string& value) {
  if (!at.field) return;
  std::string key = at.key;
  NrvCallFunc("___ChangeField", Variant(std::string(at.field) + "=" + value), NrvRecord,
              NrvIsInContext, at.fileName, &key, NrvCbCallReturn);
}

}  // namespace

std::string NrvGetShortDescription(bool NrvIsInContext, const std::string& FullFileName,
                                   const std::string& ORXKEY) {
  return Read(AddressOf(kShortDescription, FullFileName, ORXKEY), NrvIsInContext);
}

void NrvSetShortDescription(const std::string& value, bool NrvIsInContext,
                            const std::string& FullFileName, const std::string& ORXKEY) {
  Write(AddressOf(kShortDescription, FullFileName, ORXKEY), NrvIsInContext, value);
}

std::string NrvGetDocIdent(bool NrvIsInContext, const std::string& FullFileName,
                           const std::string& ORXKEY) {
  return Read(AddressOf(kDocIdent, FullFileName, ORXKEY), NrvIsInContext);
}

void NrvSetDocIdent(const std::string& value, bool NrvIsInContext, const std::string& FullFileName,
                    const std::string& ORXKEY) {
  Write(AddressOf(kDocIdent, FullFileName, ORXKEY), NrvIsInContext, value);
}

std::string NrvGetFileName(bool NrvIsInContext, const std::string& ORXKEY) {
  return Read(FileNameAddress(NrvIsInContext, ORXKEY), NrvIsInContext);
}

void NrvSetFileName(const std::string& value, bool NrvIsInContext, const std::string& ORXKEY) {
  Write(FileNameAddress(NrvIsInContext, ORXKEY), NrvIsInContext, value);
}

}  // namespace nrvsw
