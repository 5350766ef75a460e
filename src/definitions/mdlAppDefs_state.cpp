/*
 * Creates the two objects that the definitions code shares: a fixed vocabulary and the changeable
 * store. Each is made on the first call of its accessor and then handed out by reference for the
 * rest of the process. The vocabulary turns numbers into the words of the definition files by
 * position, so the order of the words in a table is part of the meaning of stored indexes. Store
 * changes made through one reference are seen by every later caller.
 */
#include "definitions/mdlAppDefs_state.h"

#include "definitions/DefsShapes.h"

namespace nrvsw::detail {

namespace {
DefsVocabulary BuildVocabulary() {
  DefsVocabulary v;
  v.SectionNames = TextTable({"Session", "Part", "Assembly", "Drawing"});
  v.ActionNames = TextTable({"Import", "ImportProperties", "UpDate", "Print"});
  v.ObjectTypeNames = TextTable({"EngDoc", "DocConfig", "StdPart", "StdConfig"});
  // Types start at 1 while the table starts at 0. The two blank texts hold the places of types 7
  // and 8, so that type 9 finds PD-Menu at entry 8 and type 11 finds ToolBar at entry 10.
  v.TypeNames = TextTable({"ValueByName", "ArrayValue", "SummaryInfo", "CustomInfo", "Component",
                           "Setup", "", "", "PD-Menu", "PU-Menu", "ToolBar"});
  v.TargetKeys = TextTable({"EnvVar", "Field", "PartField", "CallProc"});
  v.AttributeKeys = TextTable({"Execute", "Value", "Type", "Name", "Rename", "Delete"});
  v.PaperNames =
      TextTable({"Global", "swDwgPaperAsize", "swDwgPaperAsizeVertical", "swDwgPaperBsize",
                 "swDwgPaperCsize", "swDwgPaperDsize", "swDwgPaperEsize", "swDwgPaperA4size",
                 "swDwgPaperA4sizeVertical", "swDwgPaperA3size", "swDwgPaperA2size",
                 "swDwgPaperA1size", "swDwgPaperA0size", "swDwgPapersUserDefined"});
  // The position of a key is its column in the print grid: Printer is 0, Copies is 3. A key put in
  // the middle would shift the columns after it.
  v.PrintKeys = TextTable({"Printer",
                           "PrintToFile",
                           "PagesArray",
                           "Copies",
                           "Collate",
                           "PageSetupToUse",
                           "Orientation",
                           "ScaleToFit",
                           "Scale",
                           "PaperSource",
                           "PaperSize",
                           "PaperLength",
                           "PaperWidth",
                           "LeftHeader",
                           "CenterHeader",
                           "RightHeader",
                           "LeftFooter",
                           "CenterFooter",
                           "RightFooter",
                           "SetFullHeader",
                           "SetFullFooter",
                           "SetPageSetupResolution",
                           "SetDrwViewDisplayMode",
                           "MacroFile",
                           "MacroModule",
                           "MacroProcedure",
                           "Pages",
                           "SheetNameIncludeString",
                           "SheetNameExcludeString"});
  v.PDMenuKeys = TextTable({"Caption", "Name", "Parent", "ParentIndex", "Position", "Item"});
  v.PDMenuItemKeys =
      TextTable({"Caption", "Function", "UpdateFn", "HintText", "BitMap", "Position"});
  v.PUMenuKeys = TextTable({"Context", "Item"});
  v.PUMenuItemKeys = TextTable({"Caption", "Function", "UpdateFn", "HintText"});
  v.ToolBarKeys = TextTable({"Name", "SmallBitMap", "LargeBitMap", "Button"});
  v.ToolBarButtonKeys = TextTable({"ToolTip", "Function", "UpdateFn", "HintText", "Position"});
  // Indexed by action: both imports (0 and 1) use the target keys, the update (2) the attribute
  // keys, printing (3) the print keys. The tables must be filled before this line copies them.
  v.SubSubKeysByAction = {v.TargetKeys, v.TargetKeys, v.AttributeKeys, v.PrintKeys};
  v.StartIgnoreStrings = TextTable({"//"});
  return v;
}
}  // namespace

const DefsVocabulary& Vocabulary() {
  // Built once and never changed; never destroyed (no work during static destruction).
  static const DefsVocabulary* vocabulary = new DefsVocabulary(BuildVocabulary());
  return *vocabulary;
}

DefsStoreState& DefsStore() {
  static auto* state = new DefsStoreState();
  return *state;
}

}  // namespace nrvsw::detail
