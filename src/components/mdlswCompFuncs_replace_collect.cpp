// Pass 1 of the replacement of selected components: the whole selection read into entries and
// file groups before pass 2 changes it, since every selection by id clears it.
#include <vector>

#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "components/mdlswCompFuncs_replace.h"
#include "foundation/Existing.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "session/mdlswFileFuncs.h"
#include "session/swSelectionQueries.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::EqualsNoCase;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kSelComponents = 20;
// The suppression state in which the component is not asked for its model.
constexpr std::int32_t kSuppressed = 0;
// The parts of SplitFileName's answer.
constexpr std::int32_t kFileName = 2;
constexpr std::int32_t kExtension = 4;

std::string Text(std::int32_t index) { return Existing(ThisApp).Text(index); }

// Without a path, fileInfo stays Empty and the name and extension stay blank, which the later
// steps have to allow for.
void ReadModelFile(ReplaceEntry& entry, const std::string& path) {
  entry.fullFileName = path;
  if (path.empty()) return;
  bool folder = false, name = false, baseName = false, extension = false, all = true;
  entry.fileInfo = SplitFileName(path, folder, name, baseName, extension, all, true);
  // A reference into entry.fileInfo, so the entry must keep that array while the parts are read.
  const SafeArray& parts = entry.fileInfo.AsArray();
  entry.fileName = CStr(parts.At(kFileName));
  entry.extension = CStr(parts.At(kExtension));
}

// The document type from the model, or from the extension without one; an empty extension
// becomes the model's.
void ReadDocType(ReplaceEntry& entry, const ObjectRef& component) {
  ObjectRef model;
  // A suppressed component leaves model null, and its type then comes from the file extension.
  if (CLng(CallMethod(component, "GetSuppression")) != kSuppressed) {
    model = ObjectIn(CallMethod(component, "GetModelDoc2"));
  }
  if (!model) {
    entry.docType = GetDocTypeByExtension(entry.extension);
    return;
  }
  entry.docType = CLng(CallMethod(model, "GetType"));
  // Reached only with a model. An extension read from the path is kept; a missing one follows from
  // the model's type.
  if (!entry.extension.empty()) return;
  entry.extension = GetExtensionByDocType(entry.docType, false);
  // The array is updated along with entry.extension, because pass 2 uses both and they have to
  // agree. Without a path there is no array to update.
  if (entry.fileInfo.IsArray()) entry.fileInfo.AsArray().Set(kExtension, Variant(entry.extension));
}

// The base names of the parents' models up to the assembly (last); Empty when one has none.
Variant OwnerNames(const ObjectRef& component, const std::string& SuperDocName) {
  // Climbs from the component to the assembly. For "Sub-1/Bolt-2" in Top, with Sub-1 using the
  // model file Sub, the first round adds "Sub", the second finds no parent and adds "Top".
  std::vector<Variant> names;
  ObjectRef level = component;
  while (true) {
    const ObjectRef parent = ObjectIn(CallMethod(level, "GetParent"));
    const std::string base =
        GetFileBaseName(parent ? Trim(CStr(CallMethod(parent, "GetPathName"))) : SuperDocName);
    // One missing name gives up the whole list, since a shorter one would no longer match the
    // levels of the path.
    if (base.empty()) return Variant();
    names.emplace_back(base);
    // No parent means that the name just added was the assembly's, so the list is complete.
    if (!parent) break;
    level = parent;
  }
  return Variant(SafeArray::Of(std::move(names)));
}

// Returns an index, not a reference, because run.groups may move its elements as it grows.
// "Bolt-1" at position 1 and "bolt-3" at position 4 share one group with positions 1 and 4.
std::size_t GroupOf(ReplaceRun& run, const std::string& fullName, std::int32_t position) {
  std::string instance;
  // Only the last number is cut, so the path still counts: "Sub-1/Bolt-2" and "Sub-2/Bolt-2"
  // belong to different groups.
  const std::string name = CutInstanceNumber(fullName, false, instance);
  for (std::size_t i = 0; i < run.groups.size(); ++i) {
    if (!EqualsNoCase(run.groups[i].name, name)) continue;
    run.groups[i].positions.push_back(position);
    return i;
  }
  // A new group keeps the spelling of its first member. That member's position stays in front, and
  // pass 2 lets it stand for the group when all instances are replaced.
  run.groups.push_back(ReplaceGroup{name, {position}});
  return run.groups.size() - 1;
}

}  // namespace

// Positions start at 1 and run through count. Errors are not caught here, so one of them ends the
// pass with the entries read so far left in run.
void CollectSelectedComponents(ReplaceRun& run, const swSelectionQueries& queries,
                               std::int32_t count) {
  for (std::int32_t position = 1; position <= count; ++position) {
    std::string name;
    ObjectRef component;
    // The type is checked before the object is fetched; another type, or no object, leaves
    // component null and leads to the message.
    if (queries.Type(position) == kSelComponents) component = queries.Object(position);
    if (!component) {
      run.pendingText = Text(413);
    } else {
      ReplaceEntry entry;
      entry.position = position;
      name = CStr(GetProperty(component, "Name2"));
      entry.fullName = name;
      entry.refdConfig = CStr(GetProperty(component, "ReferencedConfiguration"));
      // Must come before ReadDocType, which uses the extension found here and may fill it in.
      ReadModelFile(entry, Trim(CStr(CallMethod(component, "GetPathName"))));
      ReadDocType(entry, component);
      entry.ownerNames = OwnerNames(component, run.SuperDocName);
      // A component without a name is left out without a message, since pass 2 finds components by
      // their full names.
      if (!name.empty()) {
        entry.group = GroupOf(run, name, position);
        run.entries.push_back(std::move(entry));
      }
    }
    // Tests the shared text, not this round's outcome, so a text already waiting in run is shown
    // with the first object.
    if (run.pendingText.empty()) continue;
    TellReplaceUser(Text(539) + ": " + name + " in " + GetFileName(run.SuperDocName) + "\r\n\r\n" +
                    run.pendingText);
    // Emptied after showing, or the same message would come again for each following object.
    run.pendingText.clear();
    run.caption.clear();
  }
}

}  // namespace nrvsw::detail
