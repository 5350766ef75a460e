#pragma once
// What Norvane tells of the records linked to a record:
//   #(call FindCurrentRevision KEY)   the last record along the OLD_DOC_ORXKEY links from KEY
//                                     (KEY itself when none follows; the newest key where several
//                                     follow one); empty for an unknown key
//   @(=GetPartIdent():r)              IDENT of the part record of the record's Part relation;
//                                     empty without one
//   @(=GetPartRevision():r)           its REVISION
namespace platform::norvane {

class NorvaneInterpreter;

void DefineRecordLinkFunctions(NorvaneInterpreter& norvane);

}  // namespace platform::norvane
