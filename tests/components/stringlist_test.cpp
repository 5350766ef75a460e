/*
 * Pins the exact text GetComponentsStringList builds from three component records: grouped under
 * headings, grouped with the document named on each line, and for an empty list. Whole strings are
 * compared, so a changed tab, quote or line break fails a test.
 */
#include <gtest/gtest.h>

#include "components/components_fixture.h"

namespace nrvtest {
namespace {

using nrvsw::GetComponentsStringList;
using nrvsw::swComponentInfo;
using nrvsw::swComponentInfos;

class StringListTest : public ComponentsTest {
 protected:
  static swComponentInfo Info(const std::string& top, const std::string& custom,
                              const std::string& file) {
    swComponentInfo info;
    info.TopDocument = top;
    info.CustomName = custom;
    // The suffix makes FullName differ from CustomName, so the expected lines reveal which of the
    // two was printed.
    info.FullName = custom + "-1";
    info.FullFileName = file;
    return info;
  }
  // Records of the two assemblies alternate, and the third path repeats the first in lower case.
  // Bolt and Pin share a group only if paths are matched regardless of letter case and across the
  // record between them.
  const swComponentInfos infos = {Info("C:\\M\\Machine.SLDASM", "Bolt", "C:\\P\\Bolt.SLDPRT"),
                                  Info("C:\\M\\Stand.SLDASM", "Nut", "C:\\P\\Nut.SLDPRT"),
                                  Info("c:\\m\\machine.sldasm", "Pin", "C:\\P\\Pin.SLDPRT")};
};

TEST_F(StringListTest, GroupsByTopDocumentWithHeadings) {
  EXPECT_EQ(
      GetComponentsStringList(infos, false, true, false, true, false, false, false, true, true),
      "Text_471 \"Machine\":\r\n"
      "\r\n"
      "\t\"Bolt\"\t\"Bolt.SLDPRT\"\r\n"
      "\t\"Pin\"\t\"Pin.SLDPRT\"\r\n"
      "\r\n"
      "\r\n"
      "Text_471 \"Stand\":\r\n"
      "\r\n"
      "\t\"Nut\"\t\"Nut.SLDPRT\"");
}

// Pin's line shows "Machine.SLDASM" although its own record spells the path in lower case. Three
// empty lines part the groups here, against two before a heading.
TEST_F(StringListTest, WithoutHeadingsEachLineNamesItsDocument) {
  // The file name wins over the full file name; the separator given is not used.
  EXPECT_EQ(
      GetComponentsStringList(infos, true, false, true, false, true, true, true, false, false, "|"),
      "\t\"Bolt-1\"\t\"C:\\P\\Bolt.SLDPRT\"\t\"Bolt\"\t[\"Machine.SLDASM\"]\r\n"
      "\t\"Pin-1\"\t\"C:\\P\\Pin.SLDPRT\"\t\"Pin\"\t[\"Machine.SLDASM\"]\r\n"
      "\r\n"
      "\r\n"
      "\r\n"
      "\t\"Nut-1\"\t\"C:\\P\\Nut.SLDPRT\"\t\"Nut\"\t[\"Stand.SLDASM\"]");
}

TEST_F(StringListTest, AnEmptyListGivesAnEmptyText) {
  EXPECT_EQ(GetComponentsStringList({}, true, true, true, true, true, true, true, true, true), "");
}

}  // namespace
}  // namespace nrvtest
