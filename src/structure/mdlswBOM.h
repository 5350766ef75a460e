#pragma once
// The bills of materials that the user selected on a drawing: sent to Norvane's BOM of the
// drawing's model, or an object from a file placed over each; and the searches for the drawing
// view of a BOM that the selection does not tell.
#include <string>

#include "platform/automation/Variant.h"
#include "session/SessionFunctionProcs.h"

namespace nrvsw {

// The drawing view that holds the BOM, searched sheet by sheet from the current one (each sheet
// once); Sheet receives the sheet where the search stopped, and the drawing stays there.
platform::automation::ObjectRef GetBOMsViewByBomTable(
    const platform::automation::ObjectRef& Drawing, const platform::automation::ObjectRef& BomTable,
    platform::automation::ObjectRef& Sheet);
platform::automation::ObjectRef GetBOMsViewByBomFeature(
    const platform::automation::ObjectRef& Drawing,
    const platform::automation::ObjectRef& BomFeature, platform::automation::ObjectRef& Sheet);
platform::automation::ObjectRef GetBOMsViewByBomTableAnnotation(
    const platform::automation::ObjectRef& Drawing,
    const platform::automation::ObjectRef& BomTableAnnotation,
    platform::automation::ObjectRef& Sheet);

}  // namespace nrvsw
