#pragma once
// The functions with which Norvane takes over product data of the CAD side. Each bracket is one
// import at a time; a call out of its order answers 1 and changes nothing.
//
// Bill of materials, in the context of the drawing's record:
//   BOMSTART                      starts a bill of materials (an unfinished one is dropped)
//   BOMELEMENTSTART               starts a line
//   BOMELEMENTINFO FIELD VALUE    one field of the line (a double-quoted part whole; no value:
//                                 empty)
//   BOMELEMENTEND 0|1             ends the line: 0 keeps it, 1 drops it
//   BOMEND 0|1                    0 replaces the record's bill of materials with the kept lines,
//                                 1 drops them
// Structure (main version 5):
//   DocumentStructureStart KEY
//   DocumentStructureElement KEY CHILD QTY ['CFG']   error level 1 for a child Norvane lacks
//   DocumentStructureEnd KEY 0|1  0 replaces the parent's Structure relations, 1 drops them
// Structure (main version 4):
//   AssMgr2ReadStructure NAME     reads NAME.txt in the work folder (lines "PARENT,CHILD,QTY,CFG,
//                                 FILE", Windows-1252) and stores it as the structure of the
//                                 assembly record whose file is NAME; 1 when the file is missing
//                                 or names a record Norvane lacks (nothing is stored)
// Families, in the context of the family's record:
//   FamilyMatchingStart KEY       error level 1 when the family has configuration records, else 0
//   FamilyMatchingElement KEY 'NAME' New | KEY 'NAME' Update 'OLD' | KEY 'OLD' Delete
//                                 (procedure) creates, renames or deletes the configuration record
//                                 and answers its key (a New one that has its record already:
//                                 that key); empty when nothing fits
//   FamilyMatchingEnd KEY
namespace platform::norvane {

class NorvaneInterpreter;

void DefineImportFunctions(NorvaneInterpreter& norvane);

}  // namespace platform::norvane
