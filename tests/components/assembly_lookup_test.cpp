/*
 * Looks up components of an assembly in two ways and checks what is opened and closed on the way.
 * The path lookup takes a component name without its instance number, or a file, and answers with
 * the file's path; it opens the assembly if needed and then closes it again. The object lookup
 * returns the component and hands back the assembly, but works only on an assembly that is already
 * open. The fixture's lists of opened and closed documents show the difference.
 */
#include <gtest/gtest.h>

#include "components/components_fixture.h"
#include "platform/sldworks/FailureInjection.h"

namespace nrvtest {
namespace {

using nrvsw::GetAssemblysComponent;
using nrvsw::GetComponentsPathNameFromAssembly;

class AssemblyLookupTest : public ComponentsTest {};

TEST_F(AssemblyLookupTest, FindsAFirstLevelComponentByNameOrByItsFile) {
  Open(kFrame);
  for (const char* name : {"SubFrame", "C:\\Work\\SubFrame.sldasm", "SubFrame.sldasm"})
    EXPECT_EQ(GetComponentsPathNameFromAssembly(kFrame, name), "C:\\Work\\SubFrame.sldasm") << name;
  EXPECT_EQ(GetComponentsPathNameFromAssembly(kFrame, "Bracket"), kBracket);
  // Only the first level is searched; names compare with case.
  EXPECT_EQ(GetComponentsPathNameFromAssembly(kFrame, "BracketDerived"), "");
  EXPECT_EQ(GetComponentsPathNameFromAssembly(kFrame, "subframe"), "");
  EXPECT_EQ(GetComponentsPathNameFromAssembly(kFrame, "SubFrame-1"), "");
  EXPECT_TRUE(IsOpen(kFrame));
  EXPECT_TRUE(quit.empty());
}

TEST_F(AssemblyLookupTest, AnAssemblyOpenedForTheSearchIsClosedAgain) {
  EXPECT_EQ(GetComponentsPathNameFromAssembly(kFrame, "Bracket"), kBracket);
  // The assembly was not open before the call, so the lookup closes it; in the test above it was
  // open and stays so.
  EXPECT_EQ(quit, Lines{kFrame});
  EXPECT_FALSE(IsOpen(kFrame));
}

TEST_F(AssemblyLookupTest, AnAssemblyOpenedForTheSearchIsClosedAlsoAfterAnError) {
  // The error strikes while the components are read, after the assembly has been opened.
  platform::sldworks::InjectFailure({nullptr, "Component2", "GetChildren", 5, -1});
  EXPECT_EQ(GetComponentsPathNameFromAssembly(kFrame, "Bracket"), "");
  EXPECT_EQ(Errors("mdlswCompFuncs.GetComponentsPathNameFromAssembly"), 1u);
  EXPECT_EQ(quit, Lines{kFrame});
  EXPECT_FALSE(IsOpen(kFrame));
}

TEST_F(AssemblyLookupTest, WithoutCadApplicationNothingIsSearched) {
  nrvsw::gSwApp = nullptr;
  EXPECT_EQ(GetComponentsPathNameFromAssembly(kFrame, "Bracket"), "");
  EXPECT_TRUE(opened.empty());
}

TEST_F(AssemblyLookupTest, GetAssemblysComponentMatchesTheExactNameOrTheExactFile) {
  Open(kFrame);
  ObjectRef assembly;
  ObjectRef found = GetAssemblysComponent(kFrame, "Bracket-2", "", assembly);
  ASSERT_TRUE(found);
  EXPECT_EQ(NameOf(Variant(found)), "Bracket-2");
  EXPECT_TRUE(assembly);
  // Here the instance number belongs to the name: "Bracket-2" matches, "Bracket" does not.
  EXPECT_FALSE(GetAssemblysComponent(kFrame, "Bracket", "", assembly));
  found = GetAssemblysComponent(kFrame, "", "C:\\Work\\SubFrame.sldasm", assembly);
  ASSERT_TRUE(found);
  EXPECT_EQ(NameOf(Variant(found)), "SubFrame-1");
  EXPECT_FALSE(GetAssemblysComponent(kFrame, "", "C:\\Work\\subframe.sldasm", assembly));
}

TEST_F(AssemblyLookupTest, GetAssemblysComponentOpensNothing) {
  ObjectRef assembly;
  EXPECT_FALSE(GetAssemblysComponent(kFrame, "Bracket-1", "", assembly));
  EXPECT_FALSE(assembly);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(IsOpen(kFrame));
}

}  // namespace
}  // namespace nrvtest
