// The CAD system's selection types by name.
#include <utility>

#include "gui/mdlswPopUpMenus.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {

// The numbers are what the CAD application receives as the selection type, so they must not be
// derived from a row's position: two pairs of names share a number (26 and 72), and there are gaps
// after 81, 86 and 88. Some names differ by one letter yet mean different types, such as
// swSelINCONTEXTFEAT (29) and swSelINCONTEXTFEATS (32).
const std::pair<const char*, std::int32_t> kSelectionTypes[] = {
    {"swSelNOTHING", 0},
    {"swSelEDGES", 1},
    {"swSelFACES", 2},
    {"swSelVERTICES", 3},
    {"swSelDATUMPLANES", 4},
    {"swSelDATUMAXES", 5},
    {"swSelDATUMPOINTS", 6},
    {"swSelOLEITEMS", 7},
    {"swSelATTRIBUTES", 8},
    {"swSelSKETCHES", 9},
    {"swSelSKETCHSEGS", 10},
    {"swSelSKETCHPOINTS", 11},
    {"swSelDRAWINGVIEWS", 12},
    {"swSelGTOLS", 13},
    {"swSelDIMENSIONS", 14},
    {"swSelNOTES", 15},
    {"swSelSECTIONLINES", 16},
    {"swSelDETAILCIRCLES", 17},
    {"swSelSECTIONTEXT", 18},
    {"swSelSHEETS", 19},
    {"swSelCOMPONENTS", 20},
    {"swSelMATES", 21},
    {"swSelBODYFEATURES", 22},
    {"swSelREFCURVES", 23},
    {"swSelEXTSKETCHSEGS", 24},
    {"swSelEXTSKETCHPOINTS", 25},
    {"swSelHELIX", 26},
    {"swSelREFERENCECURVES", 26},
    {"swSelREFSURFACES", 27},
    {"swSelCENTERMARKS", 28},
    {"swSelINCONTEXTFEAT", 29},
    {"swSelMATEGROUP", 30},
    {"swSelBREAKLINES", 31},
    {"swSelINCONTEXTFEATS", 32},
    {"swSelMATEGROUPS", 33},
    {"swSelSKETCHTEXT", 34},
    {"swSelSFSYMBOLS", 35},
    {"swSelDATUMTAGS", 36},
    {"swSelCOMPPATTERN", 37},
    {"swSelWELDS", 38},
    {"swSelCTHREADS", 39},
    {"swSelDTMTARGS", 40},
    {"swSelPOINTREFS", 41},
    {"swSelDCABINETS", 42},
    {"swSelEXPLVIEWS", 43},
    {"swSelEXPLSTEPS", 44},
    {"swSelEXPLLINES", 45},
    {"swSelSILHOUETTES", 46},
    {"swSelCONFIGURATIONS", 47},
    {"swSelOBJHANDLES", 48},
    {"swSelARROWS", 49},
    {"swSelZONES", 50},
    {"swSelREFEDGES", 51},
    {"swSelREFFACES", 52},
    {"swSelREFSILHOUETTE", 53},
    {"swSelBOMS", 54},
    {"swSelEQNFOLDER", 55},
    {"swSelSKETCHHATCH", 56},
    {"swSelIMPORTFOLDER", 57},
    {"swSelVIEWERHYPERLINK", 58},
    {"swSelMIDPOINTS", 59},
    {"swSelCUSTOMSYMBOLS", 60},
    {"swSelCOORDSYS", 61},
    {"swSelDATUMLINES", 62},
    {"swSelROUTECURVES", 63},
    {"swSelBOMTEMPS", 64},
    {"swSelROUTEPOINTS", 65},
    {"swSelCONNECTIONPOINTS", 66},
    {"swSelROUTESWEEPS", 67},
    {"swSelPOSGROUP", 68},
    {"swSelBROWSERITEM", 69},
    {"swSelFABRICATEDROUTE", 70},
    {"swSelSKETCHPOINTFEAT", 71},
    {"swSelEMPTYSPACE", 72},
    {"swSelCOMPSDONTOVERRIDE", 72},
    {"swSelLIGHTS", 73},
    {"swSelWIREBODIES", 74},
    {"swSelSURFACEBODIES", 75},
    {"swSelSOLIDBODIES", 76},
    {"swSelFRAMEPOINT", 77},
    {"swSelSURFBODIESFIRST", 78},
    {"swSelMANIPULATORS", 79},
    {"swSelPICTUREBODIES", 80},
    {"swSelSOLIDBODIESFIRST", 81},
    {"swSelDOWELSYMS", 86},
    {"swSelEXTSKETCHTEXT", 88},
    {"swSelBOMFEATURES", 97},
    {"swSelANNOTATIONTABLES", 98},
};

}  // namespace

// Used when a record's context is not already a number. "swSelFACES" gives 2, which the caller
// stores as the text "2". "swselfaces" matches nothing because case counts, comes back unchanged,
// is not numeric, and so the caller rejects the record.
Variant PU_GetSwSelTypeIdentifier(const Variant& Name) {
  if (!Name.IsString()) return Name;
  // A plain scan from the top that stops at the first match; since no name occurs twice, the order
  // of the rows does not affect the result.
  for (const auto& [name, number] : kSelectionTypes)
    if (Name.AsString() == name) return Variant(number);
  // Handing back the unknown name is how the caller learns of the failure; a default such as 0
  // would pass as the valid type swSelNOTHING.
  return Name;
}

}  // namespace nrvsw
