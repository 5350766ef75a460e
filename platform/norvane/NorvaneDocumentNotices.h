#pragma once
// Norvane's document operations and notices in the record in context, each recorded with its
// record:
//   SaveAsDocSec, SaveAsFileSec   the save of a further document of the record (answer 0)
//   OpenDocParent EXT             the opening of the record's parent: the record related to it
//                                 by DataSheet (either way) whose FILE_EXT is EXT, any case
//                                 (answer 0; an empty `related` when there is none)
//   NewToNrvReady                 the end of a series of new documents (answer 0, also
//                                 without a record)
//   UpdateUserDateAndName         CHANGE_USER becomes $USERID, CHANGE_DATE today
//   OnAppSaveFile, OnAppCloseFile
//   the function that [Type SOLIDWORKS] OnNewStdPart names, with its arguments
// The operations refuse to run without a record; the notices answer 1 in a record, 0 without.
#include <string>
#include <vector>

namespace platform::norvane {

class NorvaneInterpreter;

void DefineDocumentNoticeFunctions(NorvaneInterpreter& norvane);

struct RecordOperation {
  std::string function;
  std::string record;
  std::string arguments;  // as Norvane received them
  std::string related;    // OpenDocParent: the parent's record
  friend bool operator==(const RecordOperation&, const RecordOperation&) = default;
};

const std::vector<RecordOperation>& RecordOperations();
void ClearRecordOperations();

}  // namespace platform::norvane
