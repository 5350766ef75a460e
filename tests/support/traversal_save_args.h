/*
 * Each struct gives names to one save step's parameters, and its non-const reference fields carry
 * what a double writes back to the caller.
 */
#pragma once
// The arguments of the save steps the traversal calls (structure/TraversalSeams.def) as named
// fields, for doubles made with NamedArgsDouble (support/named_args_double.h).
#include <string>

#include "platform/automation/Variant.h"

namespace nrvtest {

// Document and ReturnORXKEY can be written back; OldFileLoadStatus is a plain value here, so
// changing it stays inside the double.
struct ComponentSaveArgs {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  const ObjectRef& Component;
  ObjectRef& Document;
  const Variant& FileNameParts;
  Variant& ReturnORXKEY;
  bool OldFileLoadStatus;
  const std::string& ComponentConfigName;
  bool SaveAsCopy;
  bool Switch;
  bool AutoCompNameUpDate;
  const std::string& Text;
  const Variant& Value;
  const ObjectRef& TopLevelAssy;
  const std::string& TopLevelAssyRefdConfig;
};

// Unlike in ComponentSaveArgs, OldFileLoadStatus is a reference here and reaches the caller, as do
// Document, ReturnORXKEY and ComponentName.
struct LibraryPartArgs {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  ObjectRef& Document;
  const Variant& FileNameParts;
  const std::string& DefBasedFullName;
  Variant& ReturnORXKEY;
  bool& OldFileLoadStatus;
  const ObjectRef& Component;
  std::string& ComponentName;
  const std::string& ComponentConfigName;
  bool SaveAsCopy;
  bool NewVersion;
};

// Only SavedAsInfo and ReplaceRefused carry results back; Document is a const reference, so the
// double cannot point the caller to another object.
struct ReplaceWithSavedArgs {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  const std::string& OrigFile;
  const std::string& SavedAsFile;
  Variant& SavedAsInfo;
  bool SaveAsCopy;
  bool IsNewVersion;
  bool AskForExtRefdFile;
  bool AskForComponent;
  bool AskForDocument;
  bool MarkExtRefs;
  const ObjectRef& Document;
  const std::string& ReferencingDoc;
  bool& ReplaceRefused;
};

}  // namespace nrvtest
