// The property export in the library where it does not belong: only the six forwarded values go
// to the other library, and the export's answer is that call's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/defs_fixture.h"
#include "docprops/mdlswDocInfos.h"
#include "support/forwarding_session_double.h"

namespace nrvtest {
namespace {

using platform::automation::ObjectRef;
using platform::automation::Variant;

// The fixture puts one recording session where the library looks for its session, so a test can
// read back the call that the export makes and choose the answer it gets.
class ExportForwardTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  ExportForwardTest() { nrvsw::gSldWorks4EDM = session; }

  // The name is taken by value, so a change to it is lost here, while the object type is a
  // reference that the test can check afterwards. The document is an empty reference, so the file
  // name alone says what to export.
  bool Export(std::string name, std::int32_t& objectType) {
    ObjectRef doc;
    bool wasOpen = true;
    bool wasVisible = true;
    return nrvsw::SW_ExportDocInfosToNORVANE(doc, name, "Lang", 1, objectType, 7,
                                             Variant::Missing(), wasOpen, wasVisible, true);
  }

  std::shared_ptr<ForwardingSession> session = std::make_shared<ForwardingSession>();
};

TEST_F(ExportForwardTest, OnlyTheSixValuesGoAndTheAnswerDecides) {
  std::int32_t objectType = -1;
  ASSERT_TRUE(Export("C:\\Work\\Welle.sldprt", objectType));
  ASSERT_EQ(session->calls.size(), 1u);
  EXPECT_EQ(session->calls[0].name, "ExportDocInfosToNORVANE");
  EXPECT_EQ(session->calls[0].context, 5);
  // Show puts quotes around strings, so action 1, object type -1 and option 7 travel as text while
  // 512 travels as a number. The missing variant and the three flags are not among the values.
  EXPECT_EQ(Show(session->calls[0].args),
            "(\"C:\\Work\\Welle.sldprt\", 512, \"Lang\", \"1\", \"-1\", \"7\")");
  EXPECT_EQ(objectType, -1);

  // With the same input as before, -1 from the forwarded call is enough to turn the result from
  // true to false.
  session->answer = -1;
  EXPECT_FALSE(Export("C:\\Work\\Welle.sldprt", objectType));
}

TEST_F(ExportForwardTest, WithoutAFileNameNothingIsForwarded) {
  std::int32_t objectType = -1;
  EXPECT_FALSE(Export("", objectType));
  EXPECT_TRUE(session->calls.empty());
}

}  // namespace
}  // namespace nrvtest
