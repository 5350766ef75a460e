// The configuration wrapper: members 1 to 22 with and without a held configuration, the fixed
// members 23 to 40, the components, the accessor, the end and calls by name.
#include <functional>

#include "docmgr/ISwDMComponent.h"
#include "docmgr/SwDMConfiguration.h"
#include "docmgr/wrapper_fixture.h"
#include "platform/automation/Convert.h"
#include "support/dm_object_double.h"
#include "support/dm_parent_wrapper_doubles.h"

namespace dmtest {
namespace {

using nrvsw::ISwDMConfiguration;
using nrvsw::SwDMConfiguration;
using nrvtest::DmObjectDouble;
using platform::automation::SafeArray;
using platform::automation::VarType;
using Lines = std::vector<std::string>;

// A result as the tests compare it.
std::string Show(const Variant& value) {
  // Empty is tested before the text conversion so that it stays apart from an empty string, which
  // shows as "". A null object still counts as an object, so IsNothing has to be asked before
  // AsObject() is dereferenced for its type name.
  if (value.IsEmpty()) return "Empty";
  if (value.IsObject()) return value.IsNothing() ? "Nothing" : value.AsObject()->TypeName();
  if (value.IsArray()) return "Array";
  return platform::automation::CStr(value);
}

// An array with the given lower bound.
Variant ArrayFrom(std::int32_t lower, const std::vector<ObjectRef>& objects) {
  // The dimension is given as lower bound and number of objects, and the loop fills from the lower
  // bound upwards: 1 and three objects give the indices 1, 2 and 3.
  SafeArray array(VarType::Variant, {{lower, static_cast<std::int32_t>(objects.size())}});
  for (std::size_t i = 0; i < objects.size(); ++i)
    array.Set(lower + static_cast<std::int32_t>(i), Variant(objects[i]));
  return Variant(std::move(array));
}

// Gives a component that answers the component interface and its name. The name is what NamesOf
// reads back through the wrapper, so a test can tell which component ended up at which index.
std::shared_ptr<DmObjectDouble> ComponentDouble(const std::string& name) {
  auto component =
      std::make_shared<DmObjectDouble>("SwDMComponent", std::vector{dm::iid::kComponent});
  component->answers["Name"] = Variant(name);
  return component;
}

// Tests take their wrapper from Wrapper() and compare the log of what follows. The two parent
// doubles belong to the fixture and outlive a wrapper dropped inside a test, which lets the end
// test count the references left on them.
class ConfigurationTest : public WrapperTest {
 protected:
  // Setting the parents and the held object writes log lines of its own, so the log is cleared
  // last and a test sees just its own calls. A null `held` gives a wrapper without a
  // configuration.
  std::shared_ptr<SwDMConfiguration> Wrapper(const ObjectRef& held) {
    auto wrapper = SwDMConfiguration::New();
    wrapper->SetApplication(app);
    wrapper->SetDocument(doc);
    wrapper->SetHeldObject(held);
    ClearLog();
    return wrapper;
  }
  // Reads the names in element order through the component wrapper's interface. The elements must
  // therefore be wrapped components; an array with Empty elements is checked index by index
  // instead.
  static std::vector<std::string> NamesOf(const Variant& wrappers) {
    std::vector<std::string> names;
    for (const Variant& element : wrappers.AsArray().Elements())
      names.push_back(
          platform::automation::Query<nrvsw::ISwDMComponent>(element.AsObject())->Name());
    return names;
  }

  std::shared_ptr<nrvtest::ApplicationWrapperDouble> app =
      std::make_shared<nrvtest::ApplicationWrapperDouble>("SwDMApplication");
  std::shared_ptr<nrvtest::DocumentWrapperDouble> doc =
      std::make_shared<nrvtest::DocumentWrapperDouble>("SwDMDocument");
};

// One wrapper without a configuration serves the whole table. A member must give its default,
// leave its out-arguments alone and write an entry line (8) and an exit line (16), with no error
// line (0) between them.
TEST_F(ConfigurationTest, WithoutConfigurationEveryMemberGivesItsDefaultAndLogsBothLines) {
  // `call` turns the member's result into a Variant for Show. `proc` is the name as logged,
  // including the kind of property access, and `entry` and `exit` are the texts after the second
  // bar. In `result`, "" is an empty string, while "Empty" stands for no value.
  struct Case {
    std::function<Variant(ISwDMConfiguration&)> call;
    std::string proc, entry, exit, result;
  };
  // The exit texts follow no single pattern and have to match literally. Most carry the return
  // value, GetMassProperties and GetPreviewBitmap carry the out-argument instead,
  // DeleteCustomProperty repeats its argument, and the two members returning arrays write nothing
  // there.
  const std::vector<Case> cases = {
      {[](auto& c) { return Variant(c.Name()); }, "Name[Property Get]", "", "Name=\"\"", ""},
      {[](auto& c) { return Variant(c.StreamName()); }, "StreamName[Property Get]", "",
       "StreamName=\"\"", ""},
      {[](auto& c) { return Variant(c.GetLastUpdateStamp()); }, "GetLastUpdateStamp", "",
       "GetLastUpdateStamp=0", "0"},
      {[](auto& c) {
         // The start value differs from 0 so that a default written into the argument would show.
         // It must still be 3 after the call and appears as 3 in both lines.
         std::int32_t bRet = 3;
         Variant result = c.GetMassProperties(bRet);
         EXPECT_EQ(bRet, 3);
         return result;
       },
       "GetMassProperties", "bRet=3", "bRet=3", "Empty"},
      {[](auto& c) { return Variant(c.AddCustomProperty("PART_NO", 30, "X")); },
       "AddCustomProperty", "FieldName=\"PART_NO\"\nSwDmCustomInfoType=30\nFieldValue=\"X\"",
       "AddCustomProperty=False", "False"},
      {[](auto& c) {
         // The type stands in the entry line alone; the exit line has the returned string. That is
         // why the untouched 7 is checked on the variable itself.
         std::int32_t infoType = 7;
         Variant result(c.GetCustomProperty("PART_NO", infoType));
         EXPECT_EQ(infoType, 7);
         return result;
       },
       "GetCustomProperty", "FieldName=\"PART_NO\"\nCustomInfoType=7", "GetCustomProperty=\"\"",
       ""},
      {[](auto& c) {
         // The member returns nothing, so the case supplies an Empty Variant to fit the common
         // signature. Both lines repeat both arguments.
         c.SetCustomProperty("PART_NO", "Y");
         return Variant();
       },
       "SetCustomProperty", "FieldName=\"PART_NO\"\nnewValue=\"Y\"",
       "FieldName=\"PART_NO\"\nnewValue=\"Y\"", "Empty"},
      {[](auto& c) { return Variant(c.DeleteCustomProperty("PART_NO")); }, "DeleteCustomProperty",
       "FieldName=\"PART_NO\"", "FieldName=\"PART_NO\"", "False"},
      {[](auto& c) { return Variant(c.GetCustomPropertyCount()); }, "GetCustomPropertyCount", "",
       "GetCustomPropertyCount=0", "0"},
      {[](auto& c) { return c.GetCustomPropertyNames(); }, "GetCustomPropertyNames", "", "",
       "Empty"},
      {[](auto& c) {
         // The null picture becomes an object Variant, so Show gives "Nothing" here, not "Empty"
         // as for the members that return a plain Variant.
         std::int32_t result = 4;
         Variant picture(c.GetPreviewBitmap(result));
         EXPECT_EQ(result, 4);
         return picture;
       },
       "GetPreviewBitmap", "Result=4", "Result=4", "Nothing"},
      {[](auto& c) { return Variant(c.GetBodiesCount()); }, "GetBodiesCount", "",
       "GetBodiesCount=0", "0"},
      {[](auto& c) { return Variant(c.GetBody(2, "b.x_t")); }, "GetBody",
       "Index=2\nFileName=\"b.x_t\"", "GetBody=0", "0"},
      {[](auto& c) { return Variant(c.PreviewStreamName()); }, "PreviewStreamName[Property Get]",
       "", "PreviewStreamName=\"\"", ""},
      {[](auto& c) { return Variant(c.Description()); }, "Description[Property Get]", "",
       "Description=\"\"", ""},
      {[](auto& c) {
         c.SetDescription("d");
         return Variant();
       },
       "Description[Property Let]", "Description=\"d\"", "Description=\"d\"", "Empty"},
      {[](auto& c) { return Variant(c.GetParentConfigurationName()); },
       "GetParentConfigurationName", "", "GetParentConfigurationName=\"\"", ""},
      {[](auto& c) { return Variant(c.PartitionStreamName()); },
       "PartitionStreamName[Property Get]", "", "PartitionStreamName=\"\"", ""},
      {[](auto& c) { return Variant(c.GetPartitionStream("p")); }, "GetPartitionStream",
       "FileName=\"p\"", "GetPartitionStream=0", "0"},
      {[](auto& c) { return c.GetComponents(); }, "GetComponents", "", "", "Empty"},
  };
  auto wrapper = Wrapper(nullptr);
  for (const Case& c : cases) {
    // Without clearing for each case the comparison below would also see the lines of the cases
    // before it.
    ClearLog();
    EXPECT_EQ(Show(c.call(*wrapper)), c.result) << c.proc;
    // The whole log is compared, so a surplus line fails as well. For GetBody the expected pair is
    // 8|SwDMConfiguration.GetBody| with Index=2 and the file name, then
    // 16|SwDMConfiguration.GetBody|GetBody=0.
    EXPECT_EQ(Log(), (Lines{"8|SwDMConfiguration." + c.proc + "|" + c.entry,
                            "16|SwDMConfiguration." + c.proc + "|" + c.exit}));
  }
}

// The steps build on each other: a value written by one call is read back by a later one from the
// same configuration, so their order cannot be changed freely.
TEST_F(ConfigurationTest, WithConfigurationTheDocumentManagerAnswers) {
  auto wrapper = Wrapper(DmConfiguration("Bracket.sldprt", "Long"));
  ISwDMConfiguration& config = *wrapper;
  EXPECT_EQ(config.Name(), "Long");
  EXPECT_EQ(Log().back(), "16|SwDMConfiguration.Name[Property Get]|Name=\"Long\"");

  std::int32_t infoType = 0;
  EXPECT_EQ(config.GetCustomProperty("PART_NO", infoType), "4711-001-B");
  EXPECT_EQ(infoType, 30);
  // The last line is the exit line, so the entry line is the one before it. It shows the type as
  // 0, the value at the time of the call, although the variable already holds 30.
  EXPECT_EQ(Log()[Log().size() - 2],
            "8|SwDMConfiguration.GetCustomProperty|FieldName=\"PART_NO\"\nCustomInfoType=0");
  config.SetCustomProperty("PART_NO", "4711-001-C");
  EXPECT_EQ(config.GetCustomProperty("PART_NO", infoType), "4711-001-C");
  // The configuration starts with PART_NO as its one property. Adding Finish makes two names in
  // the order of adding, and deleting it brings the count back to 1.
  EXPECT_TRUE(config.AddCustomProperty("Finish", 30, "painted"));
  EXPECT_EQ(dmtest::Strings(config.GetCustomPropertyNames()), (Lines{"PART_NO", "Finish"}));
  EXPECT_TRUE(config.DeleteCustomProperty("Finish"));
  EXPECT_EQ(config.GetCustomPropertyCount(), 1);

  config.SetDescription("Lang");
  EXPECT_EQ(config.Description(), "Lang");
  // Starts at -1 so that the 0 checked below must have been written by the call.
  std::int32_t result = -1;
  EXPECT_EQ(Show(Variant(config.GetPreviewBitmap(result))), "Picture");
  EXPECT_EQ(result, 0);

  // "Light" names "Default" as its parent, while "Default" itself gives an empty string. Each of
  // these wrappers lives just to the end of its statement.
  EXPECT_EQ(Wrapper(DmConfiguration("Frame.sldasm", "Light"))->GetParentConfigurationName(),
            "Default");
  EXPECT_EQ(Wrapper(DmConfiguration("Frame.sldasm", "Default"))->GetParentConfigurationName(), "");
}

TEST_F(ConfigurationTest, ApplicationAndDocumentAreTheParentsGivenAlsoWithoutConfiguration) {
  auto wrapper = Wrapper(nullptr);
  // The double is cast to the interface first, so that two pointers of the same type are compared
  // and equality means the very object that was set.
  EXPECT_EQ(wrapper->Application().get(), static_cast<nrvsw::ISwDMApplication*>(app.get()));
  EXPECT_EQ(wrapper->Document().get(), static_cast<nrvsw::ISwDMDocument*>(doc.get()));
  EXPECT_EQ(GetProperty(wrapper, "Document").AsObject(), doc);
  // Application is read once and Document twice, by interface and by name, which makes three pairs
  // of lines. The entry line uses the field's name (MyApp, MyDoc), the exit line the property's.
  EXPECT_EQ(
      Log(),
      (Lines{"8|SwDMConfiguration.Application[Property Get]|MyApp=[SwDMApplication]",
             "16|SwDMConfiguration.Application[Property Get]|SwDMApplication=[SwDMApplication]",
             "8|SwDMConfiguration.Document[Property Get]|MyDoc=[SwDMDocument]",
             "16|SwDMConfiguration.Document[Property Get]|SwDMDocument=[SwDMDocument]",
             "8|SwDMConfiguration.Document[Property Get]|MyDoc=[SwDMDocument]",
             "16|SwDMConfiguration.Document[Property Get]|SwDMDocument=[SwDMDocument]"}));
}

// The wrappers are not cached: a second call on the same configuration hands out new objects. A
// caller must not compare components by reference across calls.
TEST_F(ConfigurationTest, GetComponentsWrapsEveryComponentAnewAtItsIndex) {
  auto wrapper = Wrapper(DmConfiguration("Frame.sldasm", "Default"));
  const Variant first = wrapper->GetComponents();
  ASSERT_TRUE(first.IsArray());
  EXPECT_EQ(first.AsArray().LBound(), 0);
  EXPECT_EQ(first.AsArray().UBound(), 2);
  EXPECT_EQ(NamesOf(first), (Lines{"Bracket-1", "Bracket-2", "SubFrame-1"}));
  const Variant second = wrapper->GetComponents();
  for (std::int32_t i = 0; i <= 2; ++i) {
    const ObjectRef wrapped = first.AsArray().At(i).AsObject();
    // The identifier is the wrapper's own and not the Document Manager's, so this tells a wrapped
    // component from one passed through as it was.
    EXPECT_TRUE(wrapped->QueryInterface(nrvsw::wrapper_iid::kComponent));
    EXPECT_NE(wrapped, second.AsArray().At(i).AsObject());
    // Compares each wrapper with its neighbour, the last one with the first: the pairs 0-1, 1-2
    // and 2-0 cover all three combinations.
    EXPECT_NE(wrapped, first.AsArray().At((i + 1) % 3).AsObject());
  }

  // An answer from index 1 keeps its bounds.
  auto config =
      std::make_shared<DmObjectDouble>("SwDMConfiguration", std::vector{dm::iid::kConfiguration});
  config->answers["GetComponents"] =
      ArrayFrom(1, {ComponentDouble("A-1"), ComponentDouble("B-1"), ComponentDouble("C-1")});
  const Variant fromOne = Wrapper(config)->GetComponents();
  EXPECT_EQ(fromOne.AsArray().LBound(), 1);
  EXPECT_EQ(fromOne.AsArray().UBound(), 3);
  EXPECT_EQ(NamesOf(fromOne), (Lines{"A-1", "B-1", "C-1"}));
}

TEST_F(ConfigurationTest, GetComponentsStopsAtAnElementThatIsNoComponent) {
  auto config =
      std::make_shared<DmObjectDouble>("SwDMConfiguration", std::vector{dm::iid::kConfiguration});
  // A double with no interfaces at all, so it refuses the component interface when the loop
  // reaches index 1.
  auto picture =
      std::make_shared<DmObjectDouble>("Picture", std::vector<platform::automation::Guid>{});
  config->answers["GetComponents"] =
      ArrayFrom(0, {ComponentDouble("A-1"), picture, ComponentDouble("C-1")});
  auto wrapper = Wrapper(config);
  // The result already has its full size when the loop stops. Index 0 is wrapped, index 1 failed,
  // and index 2 stays Empty although its component is a valid one, which shows that the error ends
  // the loop and does not merely skip an element.
  const Variant result = wrapper->GetComponents();
  ASSERT_TRUE(result.IsArray());
  EXPECT_TRUE(result.AsArray().At(0).IsObject());
  EXPECT_TRUE(result.AsArray().At(1).IsEmpty());
  EXPECT_TRUE(result.AsArray().At(2).IsEmpty());
  const Lines log = Log();
  // Guards the index size() - 2 below. Just the last two lines are fixed; what the call logs
  // before the error is left open.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 2], "0|SwDMConfiguration.GetComponents|");
  EXPECT_EQ(log.back(), "16|SwDMConfiguration.GetComponents|");

  // An answer that is no array gives Empty without an error.
  config->answers["GetComponents"] = Variant();
  // The wrapper still holds the same double and asks it again at each call, so the changed answer
  // takes effect without a new wrapper.
  ClearLog();
  EXPECT_TRUE(wrapper->GetComponents().IsEmpty());
  EXPECT_EQ(Log(),
            (Lines{"8|SwDMConfiguration.GetComponents|", "16|SwDMConfiguration.GetComponents|"}));
}

// A configuration is held on purpose: these members give their fixed values even then and write no
// log line.
TEST_F(ConfigurationTest, LaterMembersGiveFixedValuesWithoutLinesAndLeaveTheirArguments) {
  auto wrapper = Wrapper(DmConfiguration("Bracket.sldprt", "Long"));
  ISwDMConfiguration& config = *wrapper;
  // Each argument starts with a letter of its own, so the joined text "ntlvx" further down shows
  // at once which one was changed.
  Variant names("n"), types("t"), linkedTo("l"), values("v");
  config.GetAllCustomPropertyNamesAndValues(names, types, linkedTo, values);
  std::int32_t infoType = 5, result = 6;
  std::string linked = "x";
  EXPECT_EQ(config.GetCustomPropertyValues("PART_NO", infoType, linked), "");
  EXPECT_EQ(config.GetImportedBodiesCount(), 0);
  EXPECT_EQ(config.Comment(), "");
  EXPECT_FALSE(config.Delete());
  EXPECT_FALSE(config.GetPreviewPNGBitmap(result));
  EXPECT_EQ(Show(names) + Show(types) + Show(linkedTo) + Show(values) + linked, "ntlvx");
  // The untouched 5 and 6 add up to 11.
  EXPECT_EQ(infoType + result, 11);

  // The same call by name, where results could be written back into the argument list. The first
  // element must still be "n".
  Args byName{Variant("n"), Variant("t"), Variant("l"), Variant("v")};
  CallByName(wrapper, "GetAllCustomPropertyNamesAndValues", InvokeKind::Method, byName);
  EXPECT_EQ(Show(byName[0]), "n");
  EXPECT_EQ(GetProperty(wrapper, "AlternateName2").AsString(), "");
  EXPECT_TRUE(Log().empty());
}

TEST_F(ConfigurationTest, EndReleasesTheConfigurationThenTheParentsThroughTheirAccessors) {
  auto wrapper = Wrapper(DmConfiguration("Bracket.sldprt", "Long"));
  // Drops the last reference, so the wrapper's end runs here and its lines are in the log before
  // it is read.
  wrapper.reset();
  // The lines are nested: the end's own pair encloses the pairs of the two parent setters,
  // application first, then document. The configuration goes without a pair of its own and shows
  // just as MyCfg turning from an object to Nothing.
  EXPECT_EQ(
      Log(),
      (Lines{
          "8|SwDMConfiguration.Class_Terminate|MyCfg=[SwDMConfiguration]\nMyApp=[SwDMApplication]",
          "8|SwDMConfiguration.Application[Property Set]|Application=[Nothing]",
          "16|SwDMConfiguration.Application[Property Set]|MyApp=[Nothing]",
          "8|SwDMConfiguration.Document[Property Set]|Document=[Nothing]",
          "16|SwDMConfiguration.Document[Property Set]|MyDoc=[Nothing]",
          "16|SwDMConfiguration.Class_Terminate|MyCfg=[Nothing]\nMyApp=[Nothing]"}));
  // A count of 1 is the fixture's own reference; a higher one would mean that the wrapper had left
  // a parent referenced.
  EXPECT_EQ(app.use_count(), 1);
  EXPECT_EQ(doc.use_count(), 1);
}

TEST_F(ConfigurationTest, AnObjectRefusingTheConfigurationInterfaceLeavesTheHeldOne) {
  auto wrapper = Wrapper(DmConfiguration("Bracket.sldprt", "Long"));
  // This double has the usual type name but answers no interface, so the entry line looks like
  // that of a valid configuration and the refusal shows in the 0 line.
  wrapper->SetHeldObject(std::make_shared<DmObjectDouble>(
      "SwDMConfiguration", std::vector<platform::automation::Guid>{}));
  const std::string proc = "SwDMConfiguration.SwDMConfiguration[Property Set]|";
  EXPECT_EQ(Log(), (Lines{"8|" + proc + "SwDMConfiguration=[SwDMConfiguration]", "0|" + proc,
                          "16|" + proc + "MyCfg=[SwDMConfiguration]"}));
  // The exit line names just the type, which is the same for both objects. The name "Long" proves
  // that the earlier configuration is still the one held.
  EXPECT_EQ(wrapper->Name(), "Long");
}

TEST_F(ConfigurationTest, DocumentManagerFailureIsReportedAndLeavesTheTypeAlone) {
  auto wrapper = Wrapper(DmConfiguration("Bracket.sldprt", "Long"));
  // Makes the Document Manager's member fail, not the wrapper's. The wrapper reports the error
  // between its two lines, returns the empty string and does not pass the exception on.
  FailMember("SwDMConfiguration", "GetCustomProperty");
  std::int32_t infoType = 9;
  EXPECT_EQ(wrapper->GetCustomProperty("PART_NO", infoType), "");
  EXPECT_EQ(infoType, 9);
  EXPECT_EQ(Log(),
            (Lines{"8|SwDMConfiguration.GetCustomProperty|FieldName=\"PART_NO\"\nCustomInfoType=9",
                   "0|SwDMConfiguration.GetCustomProperty|",
                   "16|SwDMConfiguration.GetCustomProperty|GetCustomProperty=\"\""}));
}

TEST_F(ConfigurationTest, ByNameLikeThroughTheInterface) {
  auto wrapper = Wrapper(DmConfiguration("Bracket.sldprt", "Long"));
  // The second element takes the place of the out-argument: it goes in as 0, as the entry line
  // shows, and comes back as 30.
  Args args{Variant("PART_NO"), Variant(0)};
  EXPECT_EQ(CallByName(wrapper, "GetCustomProperty", InvokeKind::Method, args).AsString(),
            "4711-001-B");
  EXPECT_EQ(args[1].AsLong(), 30);
  platform::automation::SetProperty(wrapper, "Description", "Lang");
  EXPECT_EQ(wrapper->Description(), "Lang");
  EXPECT_EQ(Log().front(),
            "8|SwDMConfiguration.GetCustomProperty|FieldName=\"PART_NO\"\nCustomInfoType=0");
}

}  // namespace
}  // namespace dmtest
