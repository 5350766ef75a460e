// Fields of one record: read by folder and where clause, written in the record the call layer
// chooses.
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"
#include "nrvrecords/mdlNrvUsePairs.h"

namespace nrvsw {

Variant NrvGetRecordField(const std::string& FieldName, const std::string& WhereClause,
                          const std::string& Folder) {
  if (FieldName.empty() || WhereClause.empty()) return Variant();
  // Folder and clause stand in double quotes inside the expression: a quote in them would end
  // that part early and let the rest be read as expression.
  for (const std::string* part : {&Folder, &WhereClause}) {
    if (part->find('"') != std::string::npos) detail::RaiseQuoteInValue(*part, "\"");
  }
  const std::string expression =
      "#(where \"db=" + Folder + "\" \"" + WhereClause + "\" #" + FieldName + ")";
  const std::string answer = NrvPrep(expression, "?", NrvAllDoc, false);
  return answer.empty() ? Variant() : Variant(answer);
}

void NrvSetRecordField(const std::string& FieldName, const std::string& FieldValue,
                       const std::string& ORXKEY, std::int32_t RecordFolderContext,
                       const std::string& FullFileName, const std::string& RecordWhereClause) {
  std::string key = ORXKEY;
  NrvCallFunc("___ChangeField", Variant("\"" + FieldName + "=" + FieldValue + "\""), NrvRecord,
              false, FullFileName, &key, NrvCbCallReturn, RecordFolderContext, RecordWhereClause);
}

void NrvSetRecordFields(const Variant& Pairs, const std::string& ORXKEY,
                        std::int32_t RecordFolderContext, const std::string& FullFileName,
                        const std::string& RecordWhereClause) {
  detail::ForEachPair(Pairs, [&](const std::string& name, const std::string& value) {
    NrvSetRecordField(name, value, ORXKEY, RecordFolderContext, FullFileName, RecordWhereClause);
  });
}

}  // namespace nrvsw
