#pragma once
// The functions and procedures with which Norvane answers questions about its records and lets
// the user choose one:
//   #(=fileinuse("PATH"))                 "True" when another party holds the file locked
//   GetConfigORXKEY KEY 'NAME'            (procedure; as function it sets ConfigORXKEY) the key of
//                                         the family's configuration record of that name, the
//                                         family's own key when it has none, empty for no family
//   GetXMLFileName KEY                    (procedure; as function it sets XMLFullFileName) the
//                                         persistent-identifier file of a configuration record:
//                                         the family's key and ".xml" in the work folder (WSPATH);
//                                         empty for a key that is no configuration record
//   AssMgr2IsKnownInNORVANE FOLDER BASE   sets AssMgr2IsKnown: 0 a record's file is BASE in
//                                         FOLDER, 1 none, 2 BASE is known in another folder only
//   SelectDocument "TITLE" TYPES...       the modal selection among the records of those file
//                                         types; choosenDocument receives the full name in double
//                                         quotes (a configuration: followed by a blank and its
//                                         name in double quotes), the chosen record becomes
//                                         current; a cancel leaves choosenDocument alone
//   ___RecordBuffer edit __CURRENT__ VIEW the record window over the record in context
namespace platform::norvane {

class NorvaneInterpreter;

void DefineRecordFunctions(NorvaneInterpreter& norvane);

}  // namespace platform::norvane
