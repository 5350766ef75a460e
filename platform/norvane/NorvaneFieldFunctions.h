#pragma once
// The expression functions with which Norvane describes a field of the folder in context (the
// folder of the record that a folder context runs on):
//   @(=field(N))              the name of field N (from 0) in the folder's schema order; empty
//                             after the last
//   #(=fieldexist("FIELD"))   "True" when the folder has the field, else "False"
//   #(=fieldtype("FIELD"))    its type letter C, N or D; empty for a field the folder lacks
//   #(=fieldlen("FIELD"))     its length in characters; empty for a field the folder lacks
namespace platform::norvane {

class NorvaneInterpreter;

void DefineFieldFunctions(NorvaneInterpreter& norvane);

}  // namespace platform::norvane
