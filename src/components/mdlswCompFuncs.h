#pragma once
// Components by name and by selection: a component's full name cut into path, name and instance
// number; a first-level component of an assembly found by name or file; the components or
// configurations the user selected; a component's selection id and its selection by it; a
// suppression change with its refusal shown to the user; and the record that describes a
// component, with its text list for messages. None of these forwards itself to the other library,
// and none raises errors to its caller.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "components/swComponentInfo.h"
#include "platform/automation/Collection.h"
#include "platform/automation/Variant.h"
#include "session/PropertyAndComponentProcs.h"
#include "session/PropertyAndComponentSeams.h"

namespace nrvsw {

// ---------------------------------------------------------------- names and paths
// Names compare as they stand (case-sensitive).

// The last level of a full name ("Frame-1/Bolt-3" gives "Bolt-3"); ComponentPath receives the
// rest up to and including the last "/" ("" at the first level).
std::string CutComponentPath(const std::string& FullComponentName, std::string& ComponentPath);
// The name without its instance number: a numeric text after the last "-" ("Bolt-3": "3"), or
// with ExtRef the numeric text in the last "<...>" ("Bolt<3>": "<3>", brackets kept). A name
// without one comes back whole with an empty InstanceNumber.
PropertyAndComponentSeams::CutInstanceNumberSignature CutInstanceNumber;
// The model file of the assembly's first-level component that ComponentName names: by its name
// without instance number, or by the model's full file name, file name or base name; "" when none
// does. An assembly that had to be opened for the search is closed again.
PropertyAndComponentSeams::GetComponentsPathNameFromAssemblySignature
    GetComponentsPathNameFromAssembly;
// The first-level component of the open assembly named exactly ComponentName ("Bolt-3"), or, with
// an empty name, whose model is exactly ComponentFileName; Nothing when none is. AssemblyDoc
// receives the assembly (Nothing when it is not open); nothing is opened or closed.
platform::automation::ObjectRef GetAssemblysComponent(const std::string& AssemblyFileName,
                                                      const std::string& ComponentName,
                                                      const std::string& ComponentFileName,
                                                      platform::automation::ObjectRef& AssemblyDoc);

// ---------------------------------------------------------------- selected objects

// The selected items of type ObjectType in selection order: components (20) of an assembly, or
// configurations (47) of a part or assembly, whose owning components (Nothing for the document's
// own) go item for item into SelComponents (created when null). Every item of another type is
// told to the user. Null when nothing was collected.
std::shared_ptr<platform::automation::Collection> SW_GetSelectedObjects(
    const platform::automation::ObjectRef& SuperDoc, std::int32_t ObjectType,
    std::shared_ptr<platform::automation::Collection>& SelComponents);
// Empties the collection from its last item to its first and sets it to null; false after an error.
bool SW_UnGetObjects(std::shared_ptr<platform::automation::Collection>& Objects);

// ---------------------------------------------------------------- selection ids

// Each level of the full name with "@" and its document's base name, levels joined by "/".
// DocNames runs from the document that holds the component up to the top document (last); "" when
// it has fewer names than the full name has levels, or is Empty.
std::string GetComponentSelectIDByNames(const std::string& FullComponentName,
                                        const platform::automation::Variant& DocNames);
// The id of the component seen from TopDocument (its documents found through its parents); "" for
// an empty TopDocument. An empty FullComponentName is read from the component and handed back.
std::string GetComponentSelectID(const platform::automation::ObjectRef& Component,
                                 const std::string& TopDocument, std::string& FullComponentName);
// Selects the component through the document's extension by the id built from the names (the
// selection cleared first unless Append); ComponentSelectID receives the id ("" when nothing was
// tried). The select call's answer.
bool SW_SelectComponentByID(const platform::automation::ObjectRef& SuperDoc,
                            const std::string& ComponentFullName,
                            const platform::automation::Variant& DocNames, double X, double Y,
                            double Z, bool Append, std::int32_t Mark,
                            const platform::automation::ObjectRef& Callout,
                            std::string& ComponentSelectID);

// ---------------------------------------------------------------- suppression and information

// Asks the CAD system for the state unless the component has it; a refusal is shown to the user.
// The state read afterwards (0 without a component), for the caller to set back.
std::int32_t SetComponentSuppression(const platform::automation::ObjectRef& Component,
                                     std::int32_t SetSuppression);
// The component's record, starting from CompInfo when given: names, selection id (with a
// TopDocument), model and referenced configuration unless SkipNameInfos, suppression and
// visibility unless SkipStateInfos. A field that cannot be read is reported and keeps its value.
swComponentInfo GetComponentInfo(const platform::automation::ObjectRef& Component,
                                 const std::string& TopDocument, bool SkipNameInfos,
                                 bool SkipStateInfos,
                                 const std::optional<swComponentInfo>& CompInfo = std::nullopt);
// One line per record, grouped by top document (case ignored) in order of first occurrence; each
// chosen field as TAB and the value in double quotes. The group's document shows as its full file
// name, file name or base name (the last one chosen wins): in a heading line with WithHeadings,
// else in "[...]" at each line's end. Lines are always separated by CR LF (LineSeparator is not
// read); groups by blank lines.
std::string GetComponentsStringList(const swComponentInfos& CompInfos, bool ShowFullName,
                                    bool ShowCustomName, bool ShowFullFileName, bool ShowFileName,
                                    bool ShowBaseName, bool TopDocFullFileName, bool TopDocFileName,
                                    bool TopDocBaseName, bool WithHeadings,
                                    const std::string& LineSeparator = "\r\n");

// ---------------------------------------------------------------- replacing components
// None of these raises errors to its caller. SW_ReplaceComponent, SW_ReplaceComponent2 and
// SW_ReplaceSelectedComponent: session/PropertyAndComponentProcs.h.

// ---------------------------------------------------------------- commands on the selection
// Each applies its operation to every selected component (SelType 20) or configuration (47) of
// SuperDoc, or to the document itself (0, and 20 when no component is selected); another SelType
// is refused with a message, and so is an entry without file name or Norvane record. Where the
// command belongs to the other library it hands itself over (nothing with an empty SuperDocName).
// None raises errors to its caller.

PropertyAndComponentSeams::SW_SaveSelectedComponentAsNrvDocSecSignature
    SW_SaveSelectedComponentAsNrvDocSec;

// Fills the session's component slots.
void InstallCompFuncs();

}  // namespace nrvsw
