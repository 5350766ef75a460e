// Document types by extension, with the hidden line that says why a type is refused.
#include "app/mdlAppGlobals.h"
#include "docmgrfuncs/docmgrfuncs_fixture.h"

namespace dmtest {
namespace {

// Asks for the document type of file names with various extensions and checks the number returned
// together with the log. Matching ignores case, but the message repeats the extension as it was
// typed.
TEST_F(DocMgrFuncsTest, DocumentTypeFollowsTheExtensionAndRefusalsAreLogged) {
  nrvsw::AppInitTexts();
  // The wording is set after the texts are initialised, so that the expected lines do not depend
  // on the texts loaded before.
  nrvsw::ThisApp->SetText(182, "Nicht unterstützter Dateityp");
  nrvsw::ThisApp->SetText(183, "Unbekannter Dateityp");
  nrvsw::ThisApp->SetText(184, "Keine Dateiendung");
  struct Case {
    const char* fileName;
    std::int32_t type;
    const char* line;
  };
  for (const Case& c :
       {Case{"C:\\Work\\a.sldprt", 1, ""}, Case{"a.PRT", 1, ""}, Case{"a.SldAsm", 2, ""},
        Case{"a.asm", 2, ""}, Case{"a.slddrw", 3, ""}, Case{"a.DRW", 3, ""},
        Case{"a.DXF", 0, "Nicht unterstützter Dateityp: DXF"},
        Case{"a.dll", 0, "Nicht unterstützter Dateityp: dll"}, Case{"a.", 0, "Keine Dateiendung"},
        Case{"a.SDM", 0, "Unbekannter Dateityp: SDM"}}) {
    // Each name must be judged by its own lines; a refusal left over from the previous name would
    // fail the comparison.
    ClearLog();
    EXPECT_EQ(nrvsw::SW_DocMgr_GetDocumentType(c.fileName), c.type) << c.fileName;
    // An empty text in the table means that the log must stay empty, so accepted types are checked
    // for silence too.
    const std::vector<std::string> expected =
        *c.line
            ? std::vector<
                  std::string>{std::string(
                                   "32|mdlswDocMgrDocMainFuncs.SW_DocMgr_GetDocTypeByExtension|") +
                               c.line}
            : std::vector<std::string>{};
    EXPECT_EQ(Log(), expected) << c.fileName;
  }
}

}  // namespace
}  // namespace dmtest
