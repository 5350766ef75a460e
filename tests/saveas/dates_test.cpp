// Date numbers of files read through the Document Manager, and their comparison.
#include <gtest/gtest.h>

#include "docmgr/ISwDMDocument.h"
#include "saveas/saveas_world.h"

namespace saveastest {
namespace {

using nrvsw::DmDocumentRef;
using nrvsw::DocMgrRef;

// Checks that creation and save dates come back as fourteen digits in the order day, month, year,
// hour, minute, second, and that a comparison succeeds only for two equal numbers that are not
// empty. The tests write parts with chosen ISO dates, read them through the Document Manager and
// close the document themselves, because the tested calls leave it open in the caller's reference.
class Dates : public SaveAsWorld {};

TEST_F(Dates, DateNumbersAreDayMonthYearTimeWithLeadingZeros) {
  struct Case {
    const char* iso;
    const char* number;
  };
  // Days and months below ten and midnight are the values where a dropped zero would shift the
  // digits: 2024-01-09T00:00:00 must give 09 01 2024 00 00 00.
  for (const Case& c : {Case{"2025-03-05T14:07:09", "05032025140709"},
                        Case{"2026-12-31T23:59:58", "31122026235958"},
                        Case{"2024-01-09T00:00:00", "09012024000000"}}) {
    SCOPED_TRACE(c.iso);
    WritePart("C:\\Work\\Dated.sldprt", c.iso, c.iso);
    DmDocumentRef document;
    DocMgrRef docMgr;
    EXPECT_EQ(nrvsw::GetCreateDate("C:\\Work\\Dated.sldprt", document, docMgr), c.number);
    // The access object is the session's, the document stays open for the caller.
    EXPECT_EQ(docMgr, session->docMgr);
    ASSERT_TRUE(document);
    // document is still set from the first call, so this also covers a caller that passes in a
    // document already open.
    EXPECT_EQ(nrvsw::GetSaveDate("C:\\Work\\Dated.sldprt", document, docMgr), c.number);
    docMgr->CloseDoc(document);
  }
}

TEST_F(Dates, NoDateOrNoFileGivesAnEmptyNumber) {
  WritePart("C:\\Work\\Undated.sldprt", "", "");
  DmDocumentRef document;
  DocMgrRef docMgr;
  EXPECT_EQ(nrvsw::GetCreateDate("C:\\Work\\Undated.sldprt", document, docMgr), "");
  EXPECT_TRUE(document);
  docMgr->CloseDoc(document);
  // This file was never written. The number is empty as for the undated part, and only the null
  // document tells the two apart.
  EXPECT_EQ(nrvsw::GetSaveDate("C:\\Work\\Missing.sldprt", document, docMgr), "");
  EXPECT_FALSE(document);
}

TEST_F(Dates, ComparisonNeedsBothNumbersSetAndEqual) {
  WritePart("C:\\Work\\A.sldprt", "2025-03-05T14:07:09", "2025-04-01T10:00:00");
  WritePart("C:\\Work\\Undated.sldprt", "", "");
  struct Case {
    const char* file;
    const char* checkNumber;
    bool same;
  };
  // In the third row both numbers are empty and so equal as texts, which must still not count as
  // the same date.
  for (const Case& c :
       {Case{"C:\\Work\\A.sldprt", "05032025140709", true},
        Case{"C:\\Work\\A.sldprt", "05032025140710", false},
        Case{"C:\\Work\\Undated.sldprt", "", false}, Case{"C:\\Work\\A.sldprt", "", false}}) {
    SCOPED_TRACE(std::string(c.file) + " " + c.checkNumber);
    DmDocumentRef found;
    DocMgrRef docMgr;
    // A leftover value must be overwritten, also by the empty number of the undated part.
    std::string foundNumber = "old";
    EXPECT_EQ(nrvsw::IsSameCreateDate(c.file, c.checkNumber, docMgr, found, foundNumber), c.same);
    // Nothing is closed: the found document comes back open.
    EXPECT_TRUE(found);
    EXPECT_EQ(foundNumber, std::string(c.file) == "C:\\Work\\A.sldprt" ? "05032025140709" : "");
    docMgr->CloseDoc(found);
  }
  DmDocumentRef found;
  DocMgrRef docMgr;
  std::string foundNumber;
  // The check number is the creation date of A, while its save date is 01.04.2025 10:00:00, so
  // mixing up the two dates would give true.
  EXPECT_FALSE(
      nrvsw::IsSameSaveDate("C:\\Work\\A.sldprt", "05032025140709", docMgr, found, foundNumber));
  EXPECT_EQ(foundNumber, "01042025100000");
  docMgr->CloseDoc(found);
}

}  // namespace
}  // namespace saveastest
