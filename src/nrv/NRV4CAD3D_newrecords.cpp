// The connection object's members for new records, copies, data sheets and versions, a document
// record's fields and its linked part: each hands its arguments unchanged to the record function
// of the same role and returns its answer.
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/NrvRecordProcs.h"

namespace nrvsw {

// The four text results and CustomSetFields are plain references, so what the record function
// writes into them lands directly in the caller's variables. The caller must therefore pass
// variables, not literals or temporaries. No error is caught here, so one that is thrown below
// reaches the caller.
std::string NRV4CAD3D::NewDocument(std::int32_t DlgStyle, const std::string& OrigFileName,
                                   const std::string& FileTypes, const std::string& DefaultFileType,
                                   std::string& ShortDescription, std::string& LongDescription,
                                   std::string& DocumentIdent, std::string& ORXKEY,
                                   Variant& CustomSetFields) {
  // TheNrvRecordFuncs() is asked again on each call and nothing is kept between calls. The slot
  // and the name given as text must stay in step, since the compiler does not compare them.
  return Seam(TheNrvRecordFuncs().NrvNewDocument, "NrvNewDocument")(
      DlgStyle, OrigFileName, FileTypes, DefaultFileType, ShortDescription, LongDescription,
      DocumentIdent, ORXKEY, CustomSetFields);
}

// OrigORXKEY can be changed by the call as well as the Copy... texts, so a caller that still needs
// its original key must keep a copy. Of the field lists only CustomSetFields can come back
// changed; the other three are const.
std::string NRV4CAD3D::CopyDocument(
    std::int32_t DlgStyle, const std::string& OrigFileName, const std::string& OrigConfigName,
    std::string& OrigORXKEY, bool IsLibraryPart, std::string& CopyShortDescription,
    std::string& CopyLongDescription, std::string& CopyDocumentIdent, std::string& CopyORXKEY,
    const Variant& SysSetFields, const Variant& ApiSetFields, const Variant& ApiCopyFields,
    Variant& CustomSetFields, const Variant& CopiedFields, const std::string& DefBasedFullName) {
  return Seam(TheNrvRecordFuncs().NrvCopyDocument, "NrvCopyDocument")(
      DlgStyle, OrigFileName, OrigConfigName, OrigORXKEY, IsLibraryPart, CopyShortDescription,
      CopyLongDescription, CopyDocumentIdent, CopyORXKEY, SysSetFields, ApiSetFields, ApiCopyFields,
      CustomSetFields, CopiedFields, DefBasedFullName);
}

// Takes the same arguments as CopyDocument, with FileTypes and DefaultFileType added between
// OrigFileName and OrigConfigName. These four neighbours are all plain strings, so an exchanged
// pair would still compile; check the order by hand when editing.
std::string NRV4CAD3D::CopyDatasheet(
    std::int32_t DlgStyle, const std::string& OrigFileName, const std::string& FileTypes,
    const std::string& DefaultFileType, const std::string& OrigConfigName, std::string& OrigORXKEY,
    bool IsLibraryPart, std::string& CopyShortDescription, std::string& CopyLongDescription,
    std::string& CopyDocumentIdent, std::string& CopyORXKEY, const Variant& SysSetFields,
    const Variant& ApiSetFields, const Variant& ApiCopyFields, Variant& CustomSetFields,
    const Variant& CopiedFields, const std::string& DefBasedFullName) {
  return Seam(TheNrvRecordFuncs().NrvCopyDatasheet, "NrvCopyDatasheet")(
      DlgStyle, OrigFileName, FileTypes, DefaultFileType, OrigConfigName, OrigORXKEY, IsLibraryPart,
      CopyShortDescription, CopyLongDescription, CopyDocumentIdent, CopyORXKEY, SysSetFields,
      ApiSetFields, ApiCopyFields, CustomSetFields, CopiedFields, DefBasedFullName);
}

// Unlike the copy members, this one takes no configuration name, library-part flag or name in
// DefBasedFullName, and a single changeable SetFields stands in place of the separate field lists.
std::string NRV4CAD3D::NewDocumentVersion(std::int32_t DlgStyle, const std::string& OrigFileName,
                                          std::string& OrigORXKEY,
                                          std::string& CopyShortDescription,
                                          std::string& CopyLongDescription,
                                          std::string& CopyDocumentIdent, std::string& CopyORXKEY,
                                          Variant& SetFields) {
  return Seam(TheNrvRecordFuncs().NrvNewDocumentVersion, "NrvNewDocumentVersion")(
      DlgStyle, OrigFileName, OrigORXKEY, CopyShortDescription, CopyLongDescription,
      CopyDocumentIdent, CopyORXKEY, SetFields);
}

// Calls its procedure directly, not through the function table. Two keys can come back changed:
// OrigORXKEY, which also goes in, and CurVersionORXKEY.
std::string NRV4CAD3D::NewestVersion(const std::string& OrigFileName,
                                     const std::string& OrigConfigName, std::string& OrigORXKEY,
                                     bool IsLibraryPart, std::string& CurVersionORXKEY) {
  return nrvsw::NrvNewestVersion(OrigFileName, OrigConfigName, OrigORXKEY, IsLibraryPart,
                                 CurVersionORXKEY);
}

std::string NRV4CAD3D::ShortDescription(bool NrvIsInContext, const std::string& FullFileName,
                                        const std::string& ORXKEY) {
  return nrvsw::NrvGetShortDescription(NrvIsInContext, FullFileName, ORXKEY);
}

// The new value comes last here but first in the record procedure. SetShortDescription(true,
// "a.prt", "K1", "Bolt") becomes NrvSetShortDescription("Bolt", true, "a.prt", "K1").
void NRV4CAD3D::SetShortDescription(bool NrvIsInContext, const std::string& FullFileName,
                                    const std::string& ORXKEY, const std::string& value) {
  nrvsw::NrvSetShortDescription(value, NrvIsInContext, FullFileName, ORXKEY);
}

std::string NRV4CAD3D::DocIdent(bool NrvIsInContext, const std::string& FullFileName,
                                const std::string& ORXKEY) {
  return nrvsw::NrvGetDocIdent(NrvIsInContext, FullFileName, ORXKEY);
}

// Moves value to the front as SetShortDescription does. File name, key and value are all strings,
// so a mix-up among them would not be caught by the compiler.
void NRV4CAD3D::SetDocIdent(bool NrvIsInContext, const std::string& FullFileName,
                            const std::string& ORXKEY, const std::string& value) {
  nrvsw::NrvSetDocIdent(value, NrvIsInContext, FullFileName, ORXKEY);
}

// No file name goes along, unlike with ShortDescription and DocIdent: the key and the context flag
// are all that the procedure is given.
std::string NRV4CAD3D::FileName(bool NrvIsInContext, const std::string& ORXKEY) {
  return nrvsw::NrvGetFileName(NrvIsInContext, ORXKEY);
}

// The getter calls its procedure directly, while this setter goes through the function table, so
// replacing the slot affects writing only.
void NRV4CAD3D::SetFileName(bool NrvIsInContext, const std::string& ORXKEY,
                            const std::string& value) {
  Seam(TheNrvRecordFuncs().NrvSetFileName, "NrvSetFileName")(value, NrvIsInContext, ORXKEY);
}

// Gives two results: the returned text and PartRevision. The record function takes the latter as a
// pointer, which is never null here because it is made from a reference.
std::string NRV4CAD3D::GetLinkedPartNumber(const std::string& DocConfigORXKEY,
                                           std::int32_t NrvDocFolder, std::string& PartRevision) {
  return Seam(TheNrvRecordFuncs().NrvGetLinkedPartNumber, "NrvGetLinkedPartNumber")(
      DocConfigORXKEY, NrvDocFolder, &PartRevision);
}

// Nothing is returned, so a normal return carries no word on which fields were taken.
void NRV4CAD3D::SetLinkedPartFields(const Variant& FieldsArray, const std::string& DocConfigORXKEY,
                                    std::int32_t NrvDocFolder) {
  Seam(TheNrvRecordFuncs().NrvSetLinkedPartFields, "NrvSetLinkedPartFields")(
      FieldsArray, DocConfigORXKEY, NrvDocFolder);
}

}  // namespace nrvsw
