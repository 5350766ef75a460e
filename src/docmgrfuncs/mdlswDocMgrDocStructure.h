#pragma once
// The structure export of a file that SolidWorks has not opened: for the configuration that
// counts (the active one, its parent or the first) or, when Norvane asks for it, for every one.
#include <cstdint>
#include <memory>
#include <string>

#include "docmgr/ISwDMComponent.h"
#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"

namespace nrvsw {

// True also when the document or the file has no Norvane record. FullFileName receives the
// document's full name; Document may come back as another object when the other library did
// the work.
FileRowSeams::SW_DocMgr_DocStructureToNorvaneSignature SW_DocMgr_DocStructureToNorvane;

// A mask of 0 sets no condition; any other value requires the component not suppressed,
// respectively not hidden. False without a component.
bool SW_DocMgr_IsStructureElement(const std::shared_ptr<ISwDMComponent>& Component,
                                  std::int32_t SuppressionCheckMask,
                                  std::int32_t VisibilityCheckMask);

}  // namespace nrvsw
