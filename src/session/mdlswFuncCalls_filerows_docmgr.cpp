// The table's rows that work on a file through the Document Manager, without a
// CAD session: each opens the file, hands the document to its procedure and
// leaves the document to the table's end steps to release.
#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/SharedNames.h"
#include "nrv/INRV4CAD3D.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls_filerows.h"
#include "session/mdlswFuncCalls_filerows_seams.h"
#include "session/mdlswFuncCalls_rows.h"

namespace nrvsw::detail {

namespace {

using platform::automation::Variant;

constexpr Long kOpenSilent = 1;
constexpr Long kOpenReadOnly = 2;

// The file opened through the Document Manager, or none when the session has no Document Manager
// access object or the file does not open. The call holds the document until its end steps.
DmDocumentRef OpenDocMgrDocument(FuncCall& call, std::string FullFileName, std::string Config,
                                 Long Options) {
  if (!Existing(gSldWorks4EDM).DocumentManager()) return nullptr;
  bool forceNoUpDates = true, upDateInfos = false, upDateComps = false;
  auto document = std::make_shared<DmDocumentRef>(
      Seam(TheFileRowSeams().SW_DocMgr_OpenDoc, "SW_DocMgr_OpenDoc")(
          FullFileName, Config, Options, forceNoUpDates, upDateInfos, upDateComps, nullptr));
  call.OnEnd = [document] { document->reset(); };
  return *document;
}

void ExportDocInfosRow(FuncCall& call) {
  std::string fullFileName = call.Text(0);
  Long options = call.Int32(1, 0, ArgWhen::IfNumeric);
  std::string config = call.Text(2);
  bool silent = false;
  if (Existing(gNRV4CAD3D).IsJobserver()) {
    silent = true;
    options |= kOpenSilent;
  }
  DmDocumentRef document = OpenDocMgrDocument(call, fullFileName, config, options);
  if (!document) return;
  Long actionType = call.Int32(3, 0);
  Long objectType = call.Int32(4, -1);
  Long targetType = call.Int32(5, -1);
  call.Success =
      Seam(TheFileRowSeams().SW_DocMgr_ExportDocInfosToNORVANE,
           "SW_DocMgr_ExportDocInfosToNORVANE")(document, fullFileName, config, actionType,
                                                objectType, targetType, Variant::Missing(), silent);
}

void DocConfigsAllNewRow(FuncCall& call) {
  DmDocumentRef document = OpenDocMgrDocument(call, call.Text(0), "", kOpenReadOnly);
  if (!document) return;
  std::string saveAsSetName = call.Text(1);
  call.Success = Seam(TheFileRowSeams().SW_DocMgr_DocConfigsAllNewToNorvane,
                      "SW_DocMgr_DocConfigsAllNewToNorvane")(document, saveAsSetName);
}

void DocStructureRow(FuncCall& call) {
  std::string fullFileName = call.Text(0);
  DmDocumentRef document = OpenDocMgrDocument(call, fullFileName, "", kOpenReadOnly);
  if (!document) return;
  bool traverseDown = call.Bool(1, false);
  call.Success = Seam(TheFileRowSeams().SW_DocMgr_DocStructureToNorvane,
                      "SW_DocMgr_DocStructureToNorvane")(document, fullFileName, traverseDown);
}

}  // namespace

void InstallDocMgrFileRows() {
  RegisterFuncRow("EXPORTDOCMGRDOCINFOSTONORVANE", ExportDocInfosRow);
  RegisterFuncRow("ORXDIMPORTPROPS", ExportDocInfosRow);
  RegisterFuncRow("DOCMGRDOCCONFIGSALLNEWTONORVANE", DocConfigsAllNewRow);
  RegisterFuncRow("ORXDIMPORTCONFIGS", DocConfigsAllNewRow);
  RegisterFuncRow("DOCMGRDOCSTRUCTURETONORVANE", DocStructureRow);
}

}  // namespace nrvsw::detail
