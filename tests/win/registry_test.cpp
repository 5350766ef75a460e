// The machine's registry: keys and values, the REGEDIT4 hive files, and the registry automation
// object that reads keys by full name with 1-based collections.
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/win/RegistryObject.h"
#include "support/error_of.h"

namespace {

using nrvtest::ErrorOf;

namespace fs = std::filesystem;
using platform::win::Registry;
using platform::win::RegistryValue;
namespace regtype = platform::win::regtype;

// Reads in binary mode so that CR LF pairs and single bytes such as 0xfc reach the comparison
// unchanged. A file that cannot be opened gives an empty string, which then fails against the
// expected bytes.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating means that a loop writing case after case to one path leaves nothing of the longer
// text before it. Binary mode writes each "\r\n" as given, and the stream closes on return, so the
// file is complete before a loader opens it.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// An empty machine registry and a temporary folder for hive files.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is one object for the whole process, so keys left by an earlier test would show
    // up here. It is therefore cleared before each test as well as after it.
    reg_.Clear();
    std::string pattern = (fs::temp_directory_path() / "nrv-registry-XXXXXX").string();
    // mkdtemp writes the final name over the XXXXXX in place. It needs a writable buffer, and
    // folder_ may take the name only after the call. A fatal failure here keeps the test body from
    // running.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    reg_.Clear();
    fs::remove_all(folder_);
  }

  // LoadRegistryHives and SaveRegistryHives take only a folder and work on this same machine
  // registry, which is why the tests can check their effect through reg_.
  Registry& reg_ = Registry::Machine();
  fs::path folder_;
};

TEST_F(RegistryTest, KeysAreFoundWithoutRegardToCaseAndKeepTheirCase) {
  ASSERT_TRUE(reg_.CreateKey(R"(HKEY_LOCAL_MACHINE\SOFTWARE\SolidWorks\AddIns)"));
  // The short hive name stands for the long one, and each part of the path is compared without
  // case.
  EXPECT_TRUE(reg_.KeyExists(R"(hklm\software\SOLIDWORKS)"));
  // One trailing backslash is accepted and dropped. The answer is built from the long hive name
  // and the case each key was created with, not from the path asked for.
  EXPECT_EQ(reg_.KeyFullName(R"(HKLM\software\solidworks\addins\)"),
            R"(HKEY_LOCAL_MACHINE\SOFTWARE\SolidWorks\AddIns)");
  // Creating it again in another case changes nothing.
  ASSERT_TRUE(reg_.CreateKey(R"(HKEY_LOCAL_MACHINE\software\solidworks)"));
  // The second creation succeeded but found the existing key, so there is still one entry, in its
  // first spelling.
  EXPECT_EQ(reg_.SubKeyNames(R"(HKLM\SOFTWARE)"), std::vector<std::string>{"SolidWorks"});
  // The hives are separate.
  EXPECT_FALSE(reg_.KeyExists(R"(HKEY_CURRENT_USER\SOFTWARE)"));
  // A missing key gives an empty optional, which a caller can tell from a name.
  EXPECT_FALSE(reg_.KeyFullName(R"(HKEY_LOCAL_MACHINE\SOFTWARE\Missing)").has_value());
}

TEST_F(RegistryTest, SubKeysEnumerateInNameOrderWithoutRegardToCase) {
  // The names are created out of order and in mixed case. By bytes "ALPHA2" would come before
  // "Alpha", since 'L' (0x4c) is below 'l' (0x6c). Without regard to case "alpha" is the shorter
  // beginning of "alpha2" and comes first. "Äpfel" comes after the plain letters, not beside A.
  for (const char* name : {"beta", "Alpha", "gamma", "Äpfel", "ALPHA2"})
    reg_.CreateKey(std::string(R"(HKCU\Software\)") + name);
  EXPECT_EQ(reg_.SubKeyNames(R"(HKCU\Software)"),
            (std::vector<std::string>{"Alpha", "ALPHA2", "beta", "gamma", "Äpfel"}));
  // No optional at all for a missing key; an existing key without sub-keys gives an empty list
  // instead, as HKCR does in the load test.
  EXPECT_FALSE(reg_.SubKeyNames(R"(HKCU\Nothing)").has_value());
}

TEST_F(RegistryTest, PathsThatNameNoKey) {
  // The refused forms are an empty path, a hive that is not kept here, no hive at all, an empty
  // part at the start or in the middle, a leading backslash, and control characters. A key name
  // with a line break could not stand on the one section line it has in a hive file.
  for (const char* path : {"", "HKEY_USERS\\x", "SOFTWARE\\x", "HKLM\\\\x", "HKLM\\a\\\\b",
                           "\\HKLM\\x", "HKLM\\a\tb", "HKLM\\line\r\nbreak"}) {
    SCOPED_TRACE(path);
    // Both writing calls come before KeyExists, so the last check also shows that a refused call
    // left no key behind.
    EXPECT_FALSE(reg_.CreateKey(path));
    EXPECT_FALSE(reg_.SetText(path, "v", "x"));
    EXPECT_FALSE(reg_.KeyExists(path));
  }
  EXPECT_TRUE(reg_.KeyExists("HKEY_CLASSES_ROOT"));  // the roots always exist
}

TEST_F(RegistryTest, DeleteKeyRemovesItsSubtreeButNeverARoot) {
  // Setting a value creates the keys on its path that are missing, here A, B and C.
  reg_.SetText(R"(HKLM\A\B\C)", "v", "x");
  reg_.CreateKey(R"(HKLM\A\Other)");
  // Deleting B takes C with it, while the sibling Other and the parent A stay.
  EXPECT_TRUE(reg_.DeleteKey(R"(hklm\a\b)"));
  EXPECT_FALSE(reg_.KeyExists(R"(HKLM\A\B\C)"));
  EXPECT_EQ(reg_.SubKeyNames(R"(HKLM\A)"), std::vector<std::string>{"Other"});
  // The key is already gone, so a second deletion reports false. The next line gets the same
  // answer for another reason: a root exists but cannot be deleted.
  EXPECT_FALSE(reg_.DeleteKey(R"(HKLM\A\B)"));
  EXPECT_FALSE(reg_.DeleteKey("HKEY_LOCAL_MACHINE"));
  EXPECT_TRUE(reg_.KeyExists(R"(HKLM\A)"));
}

TEST_F(RegistryTest, ValuesKeepTheirOrderAndAreReplacedInPlace) {
  const char* key = R"(HKLM\SOFTWARE\SolidWorks\AddIns\{1})";
  // The empty name is the key's default value, the one a hive file writes as "@". It takes a place
  // in the order like any other value.
  ASSERT_TRUE(reg_.SetDword(key, "", 1));  // creates the key
  reg_.SetText(key, "Description", "first");
  reg_.SetText(key, "Title", "Tool");
  // The name is matched without case, so this finds the value at index 1. Only the data changes:
  // the spelling "Description" and its place before "Title" stay.
  reg_.SetText(key, "DESCRIPTION", "second");  // replaces, keeps name and place

  auto values = reg_.Values(key);
  ASSERT_TRUE(values);
  // Fatal, because the next three lines index the list directly.
  ASSERT_EQ(values->size(), 3u);
  EXPECT_EQ((*values)[0], RegistryValue::Dword("", 1));
  EXPECT_EQ((*values)[1], RegistryValue::Text("Description", "second"));
  EXPECT_EQ((*values)[2], RegistryValue::Text("Title", "Tool"));

  EXPECT_EQ(reg_.QueryValue(key, "title")->text, "Tool");
  // Deletion matches without case too; the second attempt finds nothing and returns false.
  EXPECT_TRUE(reg_.DeleteValue(key, "TITLE"));
  EXPECT_FALSE(reg_.DeleteValue(key, "Title"));
  EXPECT_FALSE(reg_.QueryValue(key, "Title").has_value());
  // A missing key and a missing value give the same empty optional, so QueryValue alone does not
  // tell which of the two was absent.
  EXPECT_FALSE(reg_.QueryValue(R"(HKLM\Missing)", "").has_value());
  // A value name with a control character is refused, as it is in a key path.
  EXPECT_FALSE(reg_.SetText(key, "bad\nname", "x"));
}

// ---- hive files ----

constexpr const char* kHklmFile =
    "REGEDIT4\r\n"
    "\r\n"
    "; a comment\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks\\AddIns\\{AA}]\r\n"
    "@=dword:00000001\r\n"
    "\"Description\"=\"Pr\xfc"
    "fung \\\"quoted\\\" C:\\\\Tools\\\\x.dll\"\r\n"
    "\"Title\" = \"Tool\"\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks\\Applications\\Old App]\r\n"
    "\"CLSID\"=\"{BB}\"\r\n"
    "\"Path\"=hex(2):25,57,49,4e,25,00\r\n"
    "\"Blob\"=hex:01,02,\\\r\n"
    "  ff\r\n"
    "\"Lines\"=hex(1):61,0d,0a,62,00\r\n"
    "\"Num\"=hex(4):0a,00,00,00\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Empty]\r\n"
    "\r\n";

TEST_F(RegistryTest, LoadsAHiveFile) {
  // The hive is found by its file name: HKLM.reg in the given folder. Only this one is written,
  // which leaves the other hives to the check at the end of the test.
  WriteBytes(folder_ / "HKLM.reg", kHklmFile);
  platform::win::LoadRegistryHives(folder_);

  const char* addIn = R"(HKLM\SOFTWARE\SolidWorks\AddIns\{AA})";
  EXPECT_EQ(reg_.QueryValue(addIn, "")->number, 1u);
  EXPECT_EQ(reg_.QueryValue(addIn, "")->type, regtype::kDword);
  EXPECT_EQ(reg_.QueryValue(addIn, "Description")->text, R"(Prüfung "quoted" C:\Tools\x.dll)");
  // This line has blanks around its "=", which the reader skips.
  EXPECT_EQ(reg_.QueryValue(addIn, "Title")->text, "Tool");

  const char* app = R"(HKLM\SOFTWARE\SolidWorks\Applications\Old App)";
  EXPECT_EQ(reg_.QueryValue(app, "CLSID")->text, "{BB}");
  RegistryValue path = *reg_.QueryValue(app, "Path");
  // The number in hex(2) is the value's type. The bytes 25 57 49 4e 25 00 spell "%WIN%" and a
  // closing zero; AsText drops that zero and leaves the percent signs unexpanded.
  EXPECT_EQ(path.type, regtype::kExpandSz);
  EXPECT_EQ(path.AsText(), "%WIN%");
  // The backslash at the line's end carries the list on to the next line, so 01,02 and the
  // indented ff form one value. Plain "hex:" without a number means binary.
  EXPECT_EQ(*reg_.QueryValue(app, "Blob"),
            RegistryValue::Raw("Blob", regtype::kBinary, {0x01, 0x02, 0xff}));
  // A text given as hex(1) ends up equal to one set with Text: 61 0d 0a 62 00 loses its closing
  // zero and becomes "a\r\nb".
  EXPECT_EQ(*reg_.QueryValue(app, "Lines"), RegistryValue::Text("Lines", "a\r\nb"));
  // The four bytes of hex(4) are read lowest first, so 0a,00,00,00 is 10 and equals a value
  // written as dword.
  EXPECT_EQ(*reg_.QueryValue(app, "Num"), RegistryValue::Dword("Num", 10));
  // A section with no values below it still creates its key.
  EXPECT_TRUE(reg_.KeyExists(R"(HKLM\SOFTWARE\Empty)"));
  // Files that are missing are empty hives.
  EXPECT_EQ(reg_.SubKeyNames("HKCR")->size(), 0u);
}

TEST_F(RegistryTest, SavesEachHiveAsRegedit4InWindows1252WithCrLf) {
  // The number 10 is expected as "dword:0000000a": eight lower-case hex digits, padded with zeros.
  reg_.SetDword(R"(HKEY_CURRENT_USER\Software\SolidWorks\AddInsStartup\{AA})", "", 10);
  const char* key = R"(HKEY_LOCAL_MACHINE\SOFTWARE\Äb)";
  reg_.SetText(key, "", "default");
  reg_.SetText(key, "Path \"x\"", R"(C:\Programme\Prüf)");
  // A line break cannot stand in the quoted one-line form, so this text must come out as hex(1)
  // bytes with a closing zero.
  reg_.SetText(key, "Multi", "a\r\nb");
  reg_.SetValue(key, RegistryValue::Raw("Bin", regtype::kBinary, {0x00, 0xab}));
  // Raw bytes are written as they are. The zero here belongs to the data, and no second one is
  // added.
  reg_.SetValue(key, RegistryValue::Raw("Exp", regtype::kExpandSz, {0x25, 0x00}));
  // A key that holds no values and no sub-keys must be written as a bare section, or it would be
  // lost on the next load.
  reg_.CreateKey(R"(HKLM\SOFTWARE\Äb\Leaf)");
  // The folder "reg" does not exist yet; saving has to create it.
  platform::win::SaveRegistryHives(folder_ / "reg");

  // Values appear in the order they were set, and quotes and backslashes are escaped in names as
  // well as in data. SOFTWARE has no section of its own: it holds no values, and loading a path
  // below it creates it again. The parent's section stands before that of Leaf.
  EXPECT_EQ(ReadBytes(folder_ / "reg" / "HKLM.reg"),
            "REGEDIT4\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\\xc4"
            "b]\r\n"
            "@=\"default\"\r\n"
            "\"Path \\\"x\\\"\"=\"C:\\\\Programme\\\\Pr\xfc"
            "f\"\r\n"
            "\"Multi\"=hex(1):61,0d,0a,62,00\r\n"
            "\"Bin\"=hex:00,ab\r\n"
            "\"Exp\"=hex(2):25,00\r\n"
            "\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\\xc4"
            "b\\Leaf]\r\n"
            "\r\n");
  EXPECT_EQ(ReadBytes(folder_ / "reg" / "HKCU.reg"),
            "REGEDIT4\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\SolidWorks\\AddInsStartup\\{AA}]\r\n"
            "@=dword:0000000a\r\n"
            "\r\n");
  // A hive without keys is still written, as the header and a blank line.
  EXPECT_EQ(ReadBytes(folder_ / "reg" / "HKCR.reg"), "REGEDIT4\r\n\r\n");
  // No file with the ending ".new" may be left beside the finished hive.
  EXPECT_FALSE(fs::exists(folder_ / "reg" / "HKLM.reg.new"));

  // What was saved loads back the same.
  reg_.Clear();
  // The registry was cleared just before, so what the checks below find can only come from the
  // files.
  platform::win::LoadRegistryHives(folder_ / "reg");
  EXPECT_EQ(reg_.QueryValue(key, "Multi")->text, "a\r\nb");
  EXPECT_EQ(reg_.QueryValue(key, "path \"X\"")->text, R"(C:\Programme\Prüf)");
  // The bytes are compared and not the text, to show that the zero at the end came back as well.
  EXPECT_EQ(reg_.QueryValue(key, "Exp")->bytes, (std::vector<std::uint8_t>{0x25, 0x00}));
  EXPECT_TRUE(reg_.KeyExists(R"(HKLM\SOFTWARE\Äb\Leaf)"));
  EXPECT_EQ(reg_.QueryValue(R"(HKCU\Software\SolidWorks\AddInsStartup\{AA})", "")->number, 10u);
}

TEST_F(RegistryTest, TextsWithZerosAndLineBreaksLoadBackWhole) {
  const char* key = R"(HKLM\SOFTWARE\Texts)";
  // The lengths are given because a std::string made from a plain literal stops at the first zero.
  // The 7 of the first text counts six written characters and the literal's own closing zero, so
  // that text ends in a zero too.
  const std::string texts[] = {
      std::string("a\0b\r\nc", 7),  // hex form
      std::string("a\r\n\0", 4),    // hex form, a zero of its own before the terminating one
      std::string("a\0b", 3),       // quoted form
      "\n",
  };
  // Each text gets a name with its index, T0 to T3, so that the second loop can pair it with its
  // original after the reload.
  for (std::size_t i = 0; i < std::size(texts); ++i)
    reg_.SetText(key, "T" + std::to_string(i), texts[i]);
  platform::win::SaveRegistryHives(folder_);
  // Without this the second loop could find the values still in memory and would prove nothing
  // about the files.
  reg_.Clear();
  platform::win::LoadRegistryHives(folder_);
  for (std::size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(*reg_.QueryValue(key, "T" + std::to_string(i)),
              RegistryValue::Text("T" + std::to_string(i), texts[i]))
        << i;
}

TEST_F(RegistryTest, AMalformedHiveFileIsRefusedAndChangesNothing) {
  struct Case {
    const char* text;
    const char* where;
  } cases[] = {
      {"[HKEY_LOCAL_MACHINE\\X]\r\n", "line 1"},
      {"REGEDIT4\r\n\r\n\"v\"=\"x\"\r\n", "line 3"},
      {"REGEDIT4\r\n[HKEY_USERS\\X]\r\n", "line 2"},
      {"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\X\r\n", "line 2"},
      {"REGEDIT4\r\n[-HKEY_LOCAL_MACHINE\\X]\r\n", "line 2"},
      {"REGEDIT4\r\n[HKLM\\X]\r\n\"v\"=\"open\r\n", "line 3"},
      {"REGEDIT4\r\n[HKLM\\X]\r\n\"v\"=dword:123456789\r\n", "line 3"},
      {"REGEDIT4\r\n[HKLM\\X]\r\n\"v\"=dword:\r\n", "line 3"},
      {"REGEDIT4\r\n[HKLM\\X]\r\n\"v\"=hex:1,2\r\n", "line 3"},
      {"REGEDIT4\r\n[HKLM\\X]\r\n\"v\"=hex:01,\\\r\n", "line 3"},
      {"REGEDIT4\r\n[HKLM\\X]\r\n\"v\"=-\r\n", "line 3"},
      {"REGEDIT4\r\n[HKLM\\X]\r\nv=1\r\n", "line 3"},
      {"REGEDIT4\r\n[HKLM\\X]\r\n\"v\"=\"a\" junk\r\n", "line 3"},
      {"REGEDIT4\r\n[HKLM\\X]\r\n\"v\"=hex(4):0a,00,00\r\n", "line 3"},
      {"REGEDIT4\r\n[HKLM\\X]\r\n\"v\"=hex(4):0a,00,00,00,00\r\n", "line 3"},
      {"REGEDIT4\r\n[HKLM\\X]\r\n\"v\"=hex(4):0a,00,\\\r\n  00\r\n", "line 4"},
  };
  // This value is only in memory. Since it is checked after each case, a loader that cleared or
  // replaced the hive before it had read the whole file would be caught.
  reg_.SetText(R"(HKLM\Kept)", "v", "x");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteBytes(folder_ / "HKLM.reg", c.text);
    try {
      platform::win::LoadRegistryHives(folder_);
      // Reached only if no exception came. It records the failure without ending the test, so the
      // remaining cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("HKLM.reg " + std::string(c.where) + ":"),
                std::string::npos)
          << e.what();
    }
    EXPECT_EQ(reg_.QueryValue(R"(HKLM\Kept)", "v")->text, "x");
  }
}

}  // namespace

// ---- the registry automation object ----

namespace {

using platform::automation::Args;
using platform::automation::CallMethod;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::RuntimeError;
using platform::automation::Variant;

// Obj and Text take the value out of a Variant, so that the automation calls below can be nested,
// one result being the target of the next.
ObjectRef Obj(const Variant& v) { return v.AsObject(); }
std::string Text(const Variant& v) { return v.AsString(); }

// The add-in registration of a machine and its user, as the CAD system writes it.
constexpr const char* kAddInHive =
    "REGEDIT4\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks\\AddIns\\{B0000000-0000-0000-0000-000000000002}]\r\n"
    "@=dword:00000001\r\n"
    "\"Description\"=\"Second\"\r\n"
    "\"Title\"=\"Zweites\"\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks\\AddIns\\{A0000000-0000-0000-0000-000000000001}]\r\n"
    "@=\"\"\r\n"
    "\"Raw\"=hex:01,ff\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks\\Applications\\Old App]\r\n"
    "\"CLSID\"=\"{C0000000-0000-0000-0000-000000000003}\"\r\n"
    "\r\n";

// Adds a loaded hive and the automation object to the empty registry of the base class. The tests
// reach the same data in two ways: through registry_ by member name, as a script would, and
// through reg_ when a key has to change underneath.
class RegistryObjectTest : public RegistryTest {
 protected:
  void SetUp() override {
    // Must come first: it clears the registry and creates folder_, which the next lines write to
    // and load from.
    RegistryTest::SetUp();
    WriteBytes(folder_ / "HKLM.reg", kAddInHive);
    platform::win::LoadRegistryHives(folder_);
    registry_ = platform::win::CreateRegistryAccess();
  }
  // Looks the key up anew on each call. A name that does not exist gives Nothing, so tests use
  // this only with keys they expect to be there.
  ObjectRef Key(const std::string& name) {
    return Obj(CallMethod(registry_, "RegKeyFromString", name));
  }

  ObjectRef registry_;
};

TEST_F(RegistryObjectTest, KeysByFullNameOrRootHandle) {
  // An automation Long is signed with 32 bits, so the root handle 0x80000002 has to go through a
  // cast and arrives as -2147483646.
  ObjectRef root = Obj(CallMethod(registry_, "RegKeyFromHKey",
                                  Variant::Long(static_cast<std::int32_t>(0x80000002u))));
  EXPECT_EQ(registry_->TypeName(), "Registry");
  EXPECT_EQ(root->TypeName(), "RegistryKey");
  EXPECT_EQ(Text(GetProperty(root, "FullName")), "HKEY_LOCAL_MACHINE");
  EXPECT_EQ(Text(GetProperty(root, "Name")), "HKEY_LOCAL_MACHINE");
  // A root has no key above it, and its Parent is Nothing.
  EXPECT_TRUE(GetProperty(root, "Parent").IsNothing());

  // The add-in readers build the name from the root's full name.
  ObjectRef addIns = Key(Text(GetProperty(root, "FullName")) + "\\software\\solidworks\\ADDINS");
  // Fatal, because the lines below call members on this object.
  ASSERT_TRUE(addIns);
  // The key was asked for partly in lower case and partly in capitals; the object answers with the
  // stored spelling.
  EXPECT_EQ(Text(GetProperty(addIns, "FullName")),
            R"(HKEY_LOCAL_MACHINE\SOFTWARE\SolidWorks\AddIns)");
  EXPECT_EQ(Text(GetProperty(addIns, "Name")), "AddIns");
  EXPECT_EQ(Text(GetProperty(Obj(GetProperty(addIns, "Parent")), "FullName")),
            R"(HKEY_LOCAL_MACHINE\SOFTWARE\SolidWorks)");

  // A missing key is Nothing, not an error; using it is error 91.
  Variant missing = CallMethod(registry_, "RegKeyFromString",
                               R"(HKEY_CURRENT_USER\Software\SolidWorks\AddInsStartup)");
  EXPECT_TRUE(missing.IsNothing());
  // The look-up itself succeeded; only the call on its empty result raises the error.
  EXPECT_EQ(ErrorOf([&] { GetProperty(missing.AsObject(), "SubKeys"); }), 91);
  // 5 is no root handle. An unknown handle is an error, unlike an unknown name, which gives
  // Nothing.
  EXPECT_EQ(ErrorOf([&] { CallMethod(registry_, "RegKeyFromHKey", Variant::Long(5)); }), 5);
}

TEST_F(RegistryObjectTest, SubKeysAndValuesCountFromOne) {
  ObjectRef subKeys = Obj(GetProperty(Key(R"(HKLM\SOFTWARE\SolidWorks\AddIns)"), "SubKeys"));
  ASSERT_EQ(GetProperty(subKeys, "Count").AsLong(), 2);
  // The hive file lists {B...} before {A...}, so finding {B...} at position 2 shows that the
  // file's order is not used.
  ObjectRef second = Obj(CallMethod(subKeys, "Item", 2));  // sub-keys come in name order
  EXPECT_EQ(Text(GetProperty(second, "Name")), "{B0000000-0000-0000-0000-000000000002}");
  // An empty member name calls the default member, here with a 16-bit Integer as index in place of
  // a call to Item.
  EXPECT_EQ(Text(GetProperty(Obj(GetProperty(subKeys, "", Variant::Integer(1))), "Name")),
            "{A0000000-0000-0000-0000-000000000001}");
  // A text index selects by name and is matched without case.
  EXPECT_EQ(
      Text(GetProperty(Obj(CallMethod(subKeys, "Item", "{b0000000-0000-0000-0000-000000000002}")),
                       "FullName")),
      R"(HKEY_LOCAL_MACHINE\SOFTWARE\SolidWorks\AddIns\{B0000000-0000-0000-0000-000000000002})");

  // Values are not sorted as sub-keys are; they come in the file's order, with the default value
  // first because it is written first.
  ObjectRef values = Obj(GetProperty(second, "Values"));
  ASSERT_EQ(GetProperty(values, "Count").AsLong(), 3);
  // The type is the registry's own number, 4 for a dword and 1 for a text. The data's Variant type
  // must fit it: a Long or a String.
  struct Expected {
    const char* name;
    int type;
    Variant data;
  } expected[] = {{"", 4, Variant::Long(1)}, {"Description", 1, "Second"}, {"Title", 1, "Zweites"}};
  for (int i = 0; i < 3; ++i) {
    // The loop counts from 0 and the collection from 1, hence i + 1.
    ObjectRef value = Obj(CallMethod(values, "Item", i + 1));
    EXPECT_EQ(value->TypeName(), "RegistryValue");
    EXPECT_EQ(Text(GetProperty(value, "Name")), expected[i].name);
    EXPECT_EQ(GetProperty(value, "Type").AsLong(), expected[i].type);
    // The data is also the value's default member.
    for (Variant data :
         {GetProperty(value, "Value"), platform::automation::DefaultValue(Variant(value))}) {
      // Fatal, because the branch below picks AsString or AsLong by this type.
      ASSERT_EQ(data.Type(), expected[i].data.Type());
      if (data.IsString())
        EXPECT_EQ(data.AsString(), expected[i].data.AsString());
      else
        EXPECT_EQ(data.AsLong(), expected[i].data.AsLong());
    }
  }
  EXPECT_EQ(Text(GetProperty(Obj(CallMethod(values, "Item", "title")), "Value")), "Zweites");

  // With two sub-keys only 1 and 2 are valid. A number outside the range gives error 9, while an
  // unknown name gives error 5.
  for (Variant bad : {Variant(0), Variant(3), Variant(-1)})
    EXPECT_EQ(ErrorOf([&] { CallMethod(subKeys, "Item", bad); }), 9);
  EXPECT_EQ(ErrorOf([&] { CallMethod(values, "Item", 4); }), 9);
  EXPECT_EQ(ErrorOf([&] { CallMethod(subKeys, "Item", "Nope"); }), 5);
  EXPECT_EQ(ErrorOf([&] { CallMethod(values, "Item", "Nope"); }), 5);
}

TEST_F(RegistryObjectTest, DefaultValuesOfKeys) {
  ObjectRef addIn =
      Key(R"(HKLM\SOFTWARE\SolidWorks\AddIns\{B0000000-0000-0000-0000-000000000002})");
  // A key's Value is its default value and keeps the stored type, so the dword arrives as a Long.
  EXPECT_EQ(GetProperty(addIn, "Value").AsLong(), 1);
  // The empty member name reaches the same default value. This key does store one, an empty text,
  // unlike the key below.
  EXPECT_EQ(
      Text(GetProperty(
          Key(R"(HKLM\SOFTWARE\SolidWorks\AddIns\{A0000000-0000-0000-0000-000000000001})"), "")),
      "");
  // A key without a default value answers an empty text, and lists no default value.
  ObjectRef app = Key(R"(HKLM\SOFTWARE\SolidWorks\Applications\Old App)");
  EXPECT_EQ(Text(GetProperty(app, "Value")), "");
  // Only CLSID is counted: reading Value above neither created a default value nor made one up for
  // the list.
  EXPECT_EQ(GetProperty(Obj(GetProperty(app, "Values")), "Count").AsLong(), 1);
}

TEST_F(RegistryObjectTest, KeysAreReadWhenAsked) {
  ObjectRef app = Key(R"(HKLM\SOFTWARE\SolidWorks\Applications\Old App)");
  // Fetched before the change below, to show that the collection holds no copy of the values.
  ObjectRef values = Obj(GetProperty(app, "Values"));
  reg_.SetText(R"(HKLM\SOFTWARE\SolidWorks\Applications\Old App)", "", "default");
  // The count was 1 with CLSID alone and is now 2, read from the registry at the time of the call.
  EXPECT_EQ(GetProperty(values, "Count").AsLong(), 2);
  EXPECT_EQ(Text(GetProperty(app, "Value")), "default");

  // Deletes the parent key, and with it the key that app and values stand for.
  reg_.DeleteKey(R"(HKLM\SOFTWARE\SolidWorks\Applications)");
  // The name still answers after the key is gone, whereas members that need the key's data raise
  // error 5.
  EXPECT_EQ(Text(GetProperty(app, "Name")), "Old App");
  EXPECT_EQ(ErrorOf([&] { GetProperty(values, "Count"); }), 5);
  EXPECT_EQ(ErrorOf([&] { GetProperty(app, "Value"); }), 5);
}

TEST_F(RegistryObjectTest, BinaryDataIsAByteArray) {
  ObjectRef raw = Obj(CallMethod(
      Obj(GetProperty(
          Key(R"(HKLM\SOFTWARE\SolidWorks\AddIns\{A0000000-0000-0000-0000-000000000001})"),
          "Values")),
      "Item", "Raw"));
  EXPECT_EQ(GetProperty(raw, "Type").AsLong(), 3);
  Variant data = GetProperty(raw, "Value");
  EXPECT_EQ(platform::automation::TypeName(data), "Byte()");
  ASSERT_EQ(data.AsArray().ElementCount(), 2u);
  // The array's At counts from 0, unlike the collections' Item, which counts from 1.
  EXPECT_EQ(data.AsArray().At(0).AsByte(), 0x01);
  EXPECT_EQ(data.AsArray().At(1).AsByte(), 0xff);
}

}  // namespace
