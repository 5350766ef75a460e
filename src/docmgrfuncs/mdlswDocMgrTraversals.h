#pragma once
// The walk of a file that SolidWorks has not opened, through the Document Manager: each document
// it visits is identified in Norvane (main versions 4 and 5), its children that Norvane knows are
// listed with quantities, the walk descends depth first (main version 5), and every distinct
// structure list is handed to Norvane once per run, the deepest first. One failed child ends the
// whole walk with False.
#include <cstdint>
#include <memory>
#include <string>

#include "docmgr/ISwDMConfiguration.h"
#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

using DmConfigurationRef = std::shared_ptr<ISwDMConfiguration>;

// The entry for an assembly and one of its configurations. An empty FullFileName receives the
// document's full name.
bool SW_DocMgr_TraverseAssembly(const DmDocumentRef& Document, std::string& FullFileName,
                                platform::automation::Variant& DocORXKEY, bool& DocIsLibraryPart,
                                const DmConfigurationRef& Configuration,
                                const std::string& TraverseConfig, std::int32_t Level,
                                bool TraverseDown, std::int32_t TraverseStopLevel,
                                bool TransferStructureOpenDocByResolveComp);

// The step for one assembly configuration; its children are the configuration's components.
// Missing FileNameParts are computed from the document and handed back.
bool SW_DocMgr_TraverseComponent(
    const DmConfigurationRef& Configuration, const DmDocumentRef& Document,
    platform::automation::Variant& FileNameParts, platform::automation::Variant& DocORXKEY,
    const platform::automation::Variant& DocIsKnown, bool& DocIsLibraryPart,
    const std::string& ParentConfig, std::int32_t Level, bool TraverseDown,
    std::int32_t TraverseStopLevel, bool TransferStructureOpenDocByResolveComp);

// The step for a part (children: the parts it is derived from) or a drawing (children: the
// models its views show). FileNameParts must be an array; it is replaced by the parts of the
// document's own name.
bool SW_DocMgr_TraverseDocument(
    const DmDocumentRef& Document, platform::automation::Variant& FileNameParts,
    platform::automation::Variant& DocORXKEY, const platform::automation::Variant& DocIsKnown,
    bool& DocIsLibraryPart, const std::string& ParentConfig, std::int32_t Level, bool TraverseDown,
    std::int32_t TraverseStopLevel, bool TransferStructureOpenDocByResolveComp);

// A part's or drawing's children as (name, full file name, configuration) entries, zero-based;
// Empty when it has none.
platform::automation::Variant DocMgrChildList(const DmDocumentRef& Document, std::int32_t DocType);

}  // namespace nrvsw
