#pragma once
// What the opening's files share: the module's name and the values one opening works out.
#include <cstdint>
#include <string>

#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"

namespace nrvsw::detail {

inline constexpr char kDocMgrDocMainFuncsModule[] = "mdlswDocMgrDocMainFuncs";
inline constexpr auto kDocMgrOpenDocProc = "SW_DocMgr_OpenDoc";

struct DocMgrOpening {
  std::string FullFileName;
  std::string Config;
  std::int32_t Options = 0;
  bool ForceNoUpDates = false;
  bool UpDateInfos = false;
  bool UpDateComps = false;
  bool Silent = false;
  bool ReadOnly = false;
  bool Busy = false;

  DmDocumentRef doc;
  std::string FileName;
  std::string DocTitle;
  std::int32_t DocType = 0;
  std::string ActiveConfig;
  std::string UpDateConfig;
  std::string ContextORXKEY;
  std::string ReturnDocORXKEY;
  std::string ReturnConfigORXKEY;
  std::string DefBasedFullName;
  bool IsNrvConfigType = false;
  bool IsLibraryPart = false;
  bool AnyInfoUpDated = false;
};

// The Norvane record the opened document concerns gets its stamp and, where asked, its update.
void StampNorvaneRecord(DocMgrOpening& o);

}  // namespace nrvsw::detail
