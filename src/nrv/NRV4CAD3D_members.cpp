// The members of _NRV4CAD3D for late-bound callers (the Norvane-side add-ins, scripts).
#include "nrv/NRV4CAD3D.h"

#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::MemberList;
using platform::automation::MemberTable;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// The size test must come before the access, since callers may leave trailing arguments out. The
// fallback serves both for a position beyond the list and for one explicitly marked Missing; any
// other value, even an empty one, is converted.
std::string StrOr(const Args& a, std::size_t i, std::string fallback = {}) {
  return i < a.size() && !a[i].IsMissing() ? CStr(a[i]) : fallback;
}
// Follows the rule of StrOr. The fallback has no default, so each use states what an omitted
// number means for that member.
std::int32_t LngOr(const Args& a, std::size_t i, std::int32_t fallback) {
  return i < a.size() && !a[i].IsMissing() ? CLng(a[i]) : fallback;
}
// Follows the rule of StrOr; a value that is present goes through CBool, so it need not be a
// Boolean.
bool BoolOr(const Args& a, std::size_t i, bool fallback) {
  return i < a.size() && !a[i].IsMissing() ? CBool(a[i]) : fallback;
}
// An omitted argument arrives as Missing, not as an empty Variant, so the member can tell "not
// given" from "given but empty".
Variant VarOr(const Args& a, std::size_t i) { return i < a.size() ? a[i] : Variant::Missing(); }
// Anything that is not an object becomes an empty reference instead of a conversion error. For the
// Callback property this means that assigning a non-object has the effect of assigning nothing:
// SetCallback then ends a callback connection.
ObjectRef ObjOr(const Args& a, std::size_t i) {
  return i < a.size() && a[i].IsObject() ? a[i].AsObject() : ObjectRef();
}

// Writes a by-reference argument back when the caller gave it.
void Back(Args& a, std::size_t i, Variant value) {
  // A position the caller did not supply is skipped without error and the list is not extended, so
  // members can write back their results without first counting the arguments.
  if (i < a.size()) a[i] = std::move(value);
}
// The parameters of a property let, without the assigned value (always last).
Args LetParams(const Args& a) { return Args(a.begin(), a.end() - 1); }

// A notice member: (opt ORXKEY in/out, opt DocFullName, opt ConfigName, opt IsLibraryPart,
// opt DefBasedFullName).
template <typename Member>
Variant Notice(Args& a, Member member, NRV4CAD3D& o) {
  // The member changes the key through a reference to string, while the argument is a Variant. The
  // key therefore travels through this local and is put back after the call.
  std::string key = StrOr(a, 0);
  // The member pointer lets notices with the same parameters share this code. A method passed here
  // must take the key by reference, then two strings, a flag and a string, and must return a bool.
  const bool done = (o.*member)(key, StrOr(a, 1), StrOr(a, 2), BoolOr(a, 3, false), StrOr(a, 4));
  if (!a.empty()) a[0] = Variant(key);
  return Variant(done);
}

// EditLinkInfo and EditDocInfo: (DlgStyle, opt full name, opt ORXKEY in/out, opt SuperDocName,
// opt IsLibraryPart).
template <typename Member>
Variant RecordDialog(Args& a, Member member, NRV4CAD3D& o) {
  // In the dialogs the key is the third argument, not the first as in Notice.
  std::string key = StrOr(a, 2);
  (o.*member)(CLng(a[0]), StrOr(a, 1), key, StrOr(a, 3), BoolOr(a, 4, false));
  // The key goes back even if the dialog left it unchanged. An exception from the dialog skips
  // this line, and the caller's variable keeps its old value.
  Back(a, 2, Variant(key));
  return Variant();
}

// CopyDocument and CopyDatasheet: (DlgStyle, OrigFileName, [FileTypes, opt DefaultFileType,]
// opt OrigConfigName, opt OrigORXKEY in/out, opt IsLibraryPart, the three descriptions and
// CopyORXKEY in/out, SysSetFields, ApiSetFields, ApiCopyFields, CustomSetFields in/out,
// CopiedFields, DefBasedFullName); `first` is the position of OrigConfigName.
Variant CopyMember(Args& a, NRV4CAD3D& o, std::size_t first) {
  // CopyDatasheet has two more arguments, FileTypes and DefaultFileType, at positions 2 and 3.
  // Everything from OrigConfigName on is therefore shifted by two, from position 2 to position 4,
  // and this shift also tells the two members apart.
  const bool datasheet = first == 4;
  // All later positions are counted from first: +1 is the original key, +2 the library flag, +3 to
  // +6 the descriptions and the copy's key, +7 to +9 the field sets, +10 the in/out custom fields,
  // +11 and +12 the rest. The last position is thus 14 for CopyDocument and 16 for CopyDatasheet,
  // which matches the argument counts in the member table.
  std::string key = StrOr(a, first + 1), s = StrOr(a, first + 3), l = StrOr(a, first + 4),
              id = StrOr(a, first + 5), copy = StrOr(a, first + 6);
  // Held in a local because the member may change it; it goes back at the end with the strings.
  Variant custom = VarOr(a, first + 10);
  const std::string name =
      datasheet ? o.CopyDatasheet(CLng(a[0]), CStr(a[1]), CStr(a[2]), StrOr(a, 3), StrOr(a, first),
                                  key, BoolOr(a, first + 2, false), s, l, id, copy,
                                  VarOr(a, first + 7), VarOr(a, first + 8), VarOr(a, first + 9),
                                  custom, VarOr(a, first + 11), StrOr(a, first + 12))
                : o.CopyDocument(CLng(a[0]), CStr(a[1]), StrOr(a, first), key,
                                 BoolOr(a, first + 2, false), s, l, id, copy, VarOr(a, first + 7),
                                 VarOr(a, first + 8), VarOr(a, first + 9), custom,
                                 VarOr(a, first + 11), StrOr(a, first + 12));
  // Results are written back only once the copy call has returned. If it throws, none of the
  // caller's variables is touched.
  Back(a, first + 1, Variant(key));
  // The order must match the positions first + 3 to first + 6. For CopyDocument, with first 2, the
  // four strings go to positions 5 to 8; for CopyDatasheet, with first 4, to positions 7 to 10.
  const std::string* copied[] = {&s, &l, &id, &copy};
  for (std::size_t k = 0; k < std::size(copied); ++k) Back(a, first + 3 + k, Variant(*copied[k]));
  Back(a, first + 10, custom);
  return Variant(name);
}

}  // namespace

// Maps member names to small adapters that unpack the argument list, call the typed method and
// write in/out values back. The braces give the number of required and of optional arguments:
// required ones are read directly as a[i], optional ones through the helpers above. For a property
// let the assigned value is not counted and always comes last. Whoever changes a parameter list
// must change counts, positions and write-backs together.
const MemberTable& NRV4CAD3D::Members() const {
  using Self = NRV4CAD3D;
  // Built on the first call and then shared by all objects of the class. This works because the
  // adapters capture nothing and receive the object as their first parameter.
  static const MemberTable table =
      MemberList<Self>("NRV4CAD3D")
          .Method("Connect", {3, 5},
                  [](Self& o, Args& a) {
                    // The text table and the reconnect flag, at positions 6 and 7, are in/out.
                    // They go through locals because the caller may have left them out.
                    Variant texts = a.size() > 6 ? a[6] : Variant::Missing();
                    bool reconnect = BoolOr(a, 7, false);
                    const bool ok = o.Connect(CLng(a[0]), CStr(a[1]), CStr(a[2]), ObjOr(a, 3),
                                              StrOr(a, 4), LngOr(a, 5, 0), texts, reconnect);
                    // Written back whether or not the connection succeeded, so a caller has to
                    // look at the returned flag before using the texts.
                    if (a.size() > 6) a[6] = texts;
                    if (a.size() > 7) a[7] = Variant(reconnect);
                    return Variant(ok);
                  })
          .Method("DisConnect", {1, 0}, [](Self& o, Args& a) { o.DisConnect(CLng(a[0])); })
          .Method("Finish", [](Self& o, Args&) { o.Finish(); })
          .Method("Front", [](Self& o, Args&) { o.Front(); })
          .Method("OxaCall", {3, 5},
                  [](Self& o, Args& a) {
                    // An omitted context means NrvRecord here, while CallFunc, PrepFunc and Prep
                    // fall back to NrvGlobal.
                    return Variant(o.OxaCall(CStr(a[0]), CStr(a[1]), a[2], LngOr(a, 3, NrvRecord),
                                             BoolOr(a, 4, false), StrOr(a, 5), StrOr(a, 6),
                                             LngOr(a, 7, NrvCbCallReturn)));
                  })
          .Method("CallFunc", {1, 9},
                  [](Self& o, Args& a) {
                    // Only the function name is required. Left-out function arguments reach
                    // CallFunc as Missing, so they differ from an argument that was passed empty.
                    return Variant(o.CallFunc(
                        CStr(a[0]), VarOr(a, 1), LngOr(a, 2, NrvGlobal), BoolOr(a, 3, false),
                        StrOr(a, 4), StrOr(a, 5), LngOr(a, 6, NrvCbCallReturn),
                        LngOr(a, 7, NrvFolderAllDoc), StrOr(a, 8), StrOr(a, 9)));
                  })
          .Method("PrepFunc", {1, 9},
                  [](Self& o, Args& a) {
                    // Compared with CallFunc there is an extra string at position 2, so the
                    // context moves from position 2 to 3 and the flag from 3 to 4. There is no
                    // call-return argument, and from position 7 on both lists agree again.
                    return Variant(
                        o.PrepFunc(CStr(a[0]), VarOr(a, 1), StrOr(a, 2), LngOr(a, 3, NrvGlobal),
                                   BoolOr(a, 4, false), StrOr(a, 5), StrOr(a, 6),
                                   LngOr(a, 7, NrvFolderAllDoc), StrOr(a, 8), StrOr(a, 9)));
                  })
          .Method("Prep", {1, 8},
                  [](Self& o, Args& a) {
                    // With only an expression given, the request character is $ and the context
                    // NrvGlobal, the same pair that ConfigValue uses for global variables.
                    return Variant(o.Prep(CStr(a[0]), StrOr(a, 1, "$"), LngOr(a, 2, NrvGlobal),
                                          BoolOr(a, 3, false), StrOr(a, 4), StrOr(a, 5),
                                          LngOr(a, 6, NrvFolderAllDoc), StrOr(a, 7), StrOr(a, 8)));
                  })
          .Get("OxaAppProgID", [](Self& o, Args&) { return Variant(o.OxaAppProgID()); })
          .Let("LogMode",
               [](Self& o, Args& a) {
                 // SetLogMode works on a local variable, and what it leaves there is stored in the
                 // assigned argument, so the caller can see the mode after the call.
                 std::int32_t mode = CLng(a.back());
                 o.SetLogMode(mode);
                 a.back() = Variant(mode);
               })
          .Get("LogMode", [](Self& o, Args&) { return Variant(o.LogMode()); })
          .Method("NeedLog", {1, 0}, [](Self& o, Args& a) { return o.NeedLog(CLng(a[0])); })
          .Method("LogMsg", {4, 2},
                  [](Self& o, Args& a) {
                    // The two optional values are passed as Missing when absent, so LogMsg can see
                    // that they were not given.
                    o.LogMsg(CLng(a[0]), CStr(a[1]), CStr(a[2]), CStr(a[3]), VarOr(a, 4),
                             VarOr(a, 5));
                  })
          .Method("MsgToUser", {3, 4},
                  [](Self& o, Args& a) {
                    // The message stays a Variant and is not turned into text here, whereas the
                    // next two arguments are converted. The three trailing values arrive as
                    // Missing when left out.
                    return Variant(o.MsgToUser(a[0], CStr(a[1]), CStr(a[2]), LngOr(a, 3, 0),
                                               VarOr(a, 4), VarOr(a, 5), VarOr(a, 6)));
                  })
          .Let("AppDebug", [](Self& o, Args& a) { o.SetAppDebug(CBool(a.back())); })
          .Get("AppDebug", [](Self& o, Args&) { return Variant(o.AppDebug()); })
          .Get("IsShutDown", [](Self& o, Args&) { return Variant(o.IsShutDown()); })
          .Get("IsOxaAddIn", [](Self& o, Args&) { return Variant(o.IsOxaAddIn()); })
          .Get("IsJobserver", [](Self& o, Args&) { return Variant(o.IsJobserver()); })
          .Get("IsConnected", {0, 2},
               [](Self& o, Args& a) {
                 // The first argument is both read and written: the caller's flag goes in, and
                 // what IsConnected made of it comes back. The second is input only.
                 bool reconnect = BoolOr(a, 0, false);
                 const bool ok = o.IsConnected(reconnect, BoolOr(a, 1, false));
                 if (!a.empty()) a[0] = Variant(reconnect);
                 return Variant(ok);
               })
          .Get("ConnectType", [](Self& o, Args&) { return Variant(o.ConnectType()); })
          .Get("ConnectionIsBlocked", {0, 1},
               [](Self& o, Args& a) { return Variant(o.ConnectionIsBlocked(BoolOr(a, 0, false))); })
          .Get("MainVersion", [](Self& o, Args&) { return Variant(o.MainVersion()); })
          .Get("XVersion", [](Self& o, Args&) { return Variant(o.XVersion()); })
          .Get("Version", [](Self& o, Args&) { return Variant(o.Version()); })
          .Get("DBName", [](Self& o, Args&) { return Variant(o.DBName()); })
          .Get("WorkPath", [](Self& o, Args&) { return Variant(o.WorkPath()); })
          .Get("TemplatePath", [](Self& o, Args&) { return Variant(o.TemplatePath()); })
          .Get("BOMDefinitionFile", {1, 0},
               [](Self& o, Args& a) { return Variant(o.BOMDefinitionFile(CStr(a[0]))); })
          .Get("DefineGuiFile", {1, 0},
               [](Self& o, Args& a) {
                 // The method gets a local string as its argument, and a[0] keeps the value the
                 // caller passed. TransferDataFile is handled the same way.
                 std::string type = CStr(a[0]);
                 return Variant(o.DefineGuiFile(type));
               })
          .Get("TransferDataFile", {1, 0},
               [](Self& o, Args& a) {
                 std::string type = CStr(a[0]);
                 return Variant(o.TransferDataFile(type));
               })
          .Get("Helpfile", [](Self& o, Args&) { return Variant(o.Helpfile()); })
          .Get("WndTitle", [](Self& o, Args&) { return Variant(o.WndTitle()); })
          .Get("hwnd", [](Self& o, Args&) { return Variant(o.hwnd()); })
          .Get("ThreadID", [](Self& o, Args&) { return Variant(o.ThreadID()); })
          .Get("ProcessID", [](Self& o, Args&) { return Variant(o.ProcessID()); })
          .Get("OXARunCount", [](Self& o, Args&) { return Variant(o.OXARunCount()); })
          .Let("OXARunCount", [](Self& o, Args& a) { o.SetOXARunCount(CLng(a.back())); })
          .Get("NoneCbPrepVar", [](Self& o, Args&) { return Variant(o.NoneCbPrepVar()); })
          .Let("NoneCbPrepVar", [](Self& o, Args& a) { o.SetNoneCbPrepVar(CStr(a.back())); })
          .Get("Icon", [](Self& o, Args&) { return Variant(o.Icon()); })
          .Get("Text", {2, 1},
               [](Self& o, Args& a) { return o.Text(CStr(a[0]), CLng(a[1]), VarOr(a, 2)); })
          .Get("Field", {3, 2},
               [](Self& o, Args& a) {
                 // The key is required but may be empty. Field can then find it through the file
                 // name at position 3, and the write-back below hands it to the caller for further
                 // calls.
                 std::string key = CStr(a[1]);
                 const std::string value =
                     o.Field(CStr(a[0]), key, CLng(a[2]), StrOr(a, 3), StrOr(a, 4));
                 a[1] = Variant(key);
                 return Variant(value);
               })
          .Let("Field", {3, 2},
               [](Self& o, Args& a) {
                 // The optional parameters come before the value, which is always last.
                 const std::size_t n = a.size() - 1;
                 // The value must not be mistaken for an optional parameter. With three parameters
                 // and the value the list has four entries and n is 3, so position 3 is the value
                 // and the file name stays empty; with four parameters n is 4 and position 3 is
                 // the file name.
                 o.SetField(CStr(a[0]), CStr(a[1]), CLng(a[2]), n > 3 ? StrOr(a, 3) : "",
                            n > 4 ? StrOr(a, 4) : "", CStr(a.back()));
               })
          .Get("ConfigValue", {2, 3},
               [](Self& o, Args& a) {
                 // The result is already a Variant and passes through as it is, so a late-bound
                 // caller also receives an empty Variant when there was nothing to ask or no
                 // answer.
                 return o.ConfigValue(CStr(a[0]), CLng(a[1]), StrOr(a, 2), StrOr(a, 3),
                                      BoolOr(a, 4, false));
               })
          .Get("AutomaticPropertyUpdate", {0, 4},
               [](Self& o, Args& a) {
                 // The -1 only fills the position of an omitted number; the method does not use
                 // it. The key at position 3 is input only and is not written back.
                 return Variant(o.AutomaticPropertyUpdate(StrOr(a, 0), StrOr(a, 1), LngOr(a, 2, -1),
                                                          StrOr(a, 3)));
               })
          .Get("AutomaticBrowserNameUpdate", {0, 4},
               [](Self& o, Args& a) {
                 return Variant(o.AutomaticBrowserNameUpdate(StrOr(a, 0), StrOr(a, 1),
                                                             LngOr(a, 2, -1), StrOr(a, 3)));
               })
          .Get("BrowserName", {0, 5},
               [](Self& o, Args& a) {
                 // The key comes last in the list, after the file name at position 3. BrowserName
                 // can fill an empty key from that file name, which is why it is written back.
                 std::string key = StrOr(a, 4);
                 const std::string name =
                     o.BrowserName(StrOr(a, 0), StrOr(a, 1), LngOr(a, 2, -1), StrOr(a, 3), key);
                 if (a.size() > 4) a[4] = Variant(key);
                 return Variant(name);
               })
          .Get("DocumentType", {0, 2},
               [](Self& o, Args& a) { return Variant(o.DocumentType(StrOr(a, 0), StrOr(a, 1))); })
          .Get("ORXKEY", {0, 2},
               [](Self& o, Args& a) { return Variant(o.ORXKEY(BoolOr(a, 0, true), StrOr(a, 1))); })
          .Method("SelectDocument", {2, 8},
                  [](Self& o, Args& a) {
                    // The configuration name at position 9 is the only in/out argument. It is
                    // picked up before the call and returned if the caller supplied that position.
                    std::string config = StrOr(a, 9);
                    const std::string name = o.SelectDocument(
                        CLng(a[0]), CStr(a[1]), LngOr(a, 2, NrvOpenWnd), StrOr(a, 3), StrOr(a, 4),
                        VarOr(a, 5), LngOr(a, 6, NrvEngDoc), StrOr(a, 7), StrOr(a, 8), config);
                    if (a.size() > 9) a[9] = Variant(config);
                    return Variant(name);
                  })
          .Method("OnAppSaveFile", {0, 5},
                  [](Self& o, Args& a) { return Notice(a, &Self::OnAppSaveFile, o); })
          .Method("OnAppCloseFile", {0, 5},
                  [](Self& o, Args& a) { return Notice(a, &Self::OnAppCloseFile, o); })
          .Method("OnNewStdPart", {0, 5},
                  [](Self& o, Args& a) { return Notice(a, &Self::OnNewStdPart, o); })
          .Method("ForceVisibleDocOnOpening", {1, 1},
                  [](Self& o, Args& a) {
                    // The key is optional and in/out; Back drops the result when the caller passed
                    // only the first argument.
                    std::string key = StrOr(a, 1);
                    const bool visible = o.ForceVisibleDocOnOpening(CStr(a[0]), key);
                    Back(a, 1, Variant(key));
                    return Variant(visible);
                  })
          .Method("UpdateUserDateAndName", {0, 5},
                  [](Self& o, Args& a) { return Notice(a, &Self::UpdateUserDateAndName, o); })
          .Method("EditLinkInfo", {1, 4},
                  [](Self& o, Args& a) { return RecordDialog(a, &Self::EditLinkInfo, o); })
          .Method("EditDocInfo", {1, 4},
                  [](Self& o, Args& a) { return RecordDialog(a, &Self::EditDocInfo, o); })
          .Method("SaveAsDocSec", {0, 6},
                  [](Self& o, Args& a) {
                    // The key is at position 2, behind two optional strings. A caller who wants it
                    // back has to supply all three positions, as an omitted trailing argument has
                    // nowhere to receive it.
                    std::string key = StrOr(a, 2);
                    o.SaveAsDocSec(StrOr(a, 0), StrOr(a, 1), key, BoolOr(a, 3, false),
                                   BoolOr(a, 4, false), StrOr(a, 5));
                    Back(a, 2, Variant(key));
                    // The method itself has no result, so the adapter, which also has to write
                    // back the key, returns an empty Variant.
                    return Variant();
                  })
          .Method("OpenDocParent", {0, 6},
                  [](Self& o, Args& a) {
                    std::string key = StrOr(a, 2);
                    o.OpenDocParent(StrOr(a, 0), StrOr(a, 1), key, BoolOr(a, 3, false), StrOr(a, 4),
                                    StrOr(a, 5));
                    Back(a, 2, Variant(key));
                    return Variant();
                  })
          .Method("IsDocumentKnown", {1, 1},
                  [](Self& o, Args& a) {
                    // Here the key stays a Variant instead of becoming a string, so the caller
                    // gets back exactly the type the method left in it. An absent key starts as an
                    // empty Variant, not as Missing.
                    Variant key = a.size() > 1 ? a[1] : Variant();
                    const bool known = o.IsDocumentKnown(CStr(a[0]), key);
                    if (a.size() > 1) a[1] = key;
                    return Variant(known);
                  })
          .Method("IsLibraryPartKnown", {1, 2},
                  [](Self& o, Args& a) {
                    Variant key = a.size() > 1 ? a[1] : Variant();
                    const bool known = o.IsLibraryPartKnown(CStr(a[0]), key, StrOr(a, 2));
                    if (a.size() > 1) a[1] = key;
                    return Variant(known);
                  })
          .Method("IsConfigKnown", {2, 1},
                  [](Self& o, Args& a) {
                    // The configuration name takes position 1, so the in/out key moves to position
                    // 2. Otherwise it is treated as in IsDocumentKnown.
                    Variant key = a.size() > 2 ? a[2] : Variant();
                    const bool known = o.IsConfigKnown(CStr(a[0]), CStr(a[1]), key);
                    if (a.size() > 2) a[2] = key;
                    return Variant(known);
                  })
          .Method("IsFileInUse", {1, 0},
                  [](Self& o, Args& a) { return Variant(o.IsFileInUse(CStr(a[0]))); })
          .Method("GetORXKEY", {1, 1},
                  [](Self& o, Args& a) {
                    // An omitted flag means false here, while the ORXKEY property above takes an
                    // omitted first flag as true. Late-bound callers that leave it out may
                    // therefore get different answers from the two.
                    return Variant(o.GetORXKEY(CStr(a[0]), BoolOr(a, 1, false)));
                  })
          .Method("GetLibraryPartORXKEY", {1, 0},
                  [](Self& o, Args& a) { return Variant(o.GetLibraryPartORXKEY(CStr(a[0]))); })
          .Method("GetConfigORXKEY", {2, 1},
                  [](Self& o, Args& a) {
                    return Variant(o.GetConfigORXKEY(CStr(a[0]), CStr(a[1]), BoolOr(a, 2, false)));
                  })
          .Method("NewestVersion", {0, 5},
                  [](Self& o, Args& a) {
                    // The key is in/out, but current is output only: it starts empty, and whatever
                    // the caller has at position 4 is not read, only overwritten.
                    std::string key = StrOr(a, 2), current;
                    const std::string name = o.NewestVersion(StrOr(a, 0), StrOr(a, 1), key,
                                                             BoolOr(a, 3, false), current);
                    Back(a, 2, Variant(key));
                    Back(a, 4, Variant(current));
                    return Variant(name);
                  })
          .Method("NewDocumentVersion", {3, 5},
                  [](Self& o, Args& a) {
                    // The key is required here and so is converted directly, while the four
                    // strings at positions 3 to 6 may be absent and then start empty. All five are
                    // in/out.
                    std::string key = CStr(a[2]), s = StrOr(a, 3), l = StrOr(a, 4),
                                id = StrOr(a, 5), copy = StrOr(a, 6);
                    Variant fields = VarOr(a, 7);
                    const std::string name =
                        o.NewDocumentVersion(CLng(a[0]), CStr(a[1]), key, s, l, id, copy, fields);
                    // Each pair holds a position and a copy of the string, so the list may be
                    // built only after the call has changed the strings. The first entry names
                    // std::pair because the element type is deduced from it; the braced entries
                    // then convert to that type.
                    for (auto [i, v] : {std::pair{2, key}, {3, s}, {4, l}, {5, id}, {6, copy}}) {
                      Back(a, i, Variant(v));
                    }
                    Back(a, 7, fields);
                    return Variant(name);
                  })
          .Method("CopyDocument", {2, 13}, [](Self& o, Args& a) { return CopyMember(a, o, 2); })
          .Method("CopyDatasheet", {3, 14}, [](Self& o, Args& a) { return CopyMember(a, o, 4); })
          .Method("NewDocument", {3, 6},
                  [](Self& o, Args& a) {
                    // Unlike in NewDocumentVersion, the key comes after the descriptions, at
                    // position 7, and is optional. Position 3, read in the call itself, is input
                    // only.
                    std::string s = StrOr(a, 4), l = StrOr(a, 5), id = StrOr(a, 6),
                                key = StrOr(a, 7);
                    Variant fields = VarOr(a, 8);
                    const std::string name = o.NewDocument(CLng(a[0]), CStr(a[1]), CStr(a[2]),
                                                           StrOr(a, 3), s, l, id, key, fields);
                    // Positions and variables must pair up exactly as they were read above, or the
                    // caller would receive, say, the key in a description. The fields at position
                    // 8 follow separately because they are a Variant.
                    for (auto [i, v] : {std::pair{4, s}, {5, l}, {6, id}, {7, key}}) {
                      Back(a, i, Variant(v));
                    }
                    Back(a, 8, fields);
                    return Variant(name);
                  })
          .Method("GetLinkedPartNumber", {1, 2},
                  [](Self& o, Args& a) {
                    // The revision is a second result next to the returned part number. A caller
                    // who passes fewer than three arguments gets the number alone.
                    std::string revision = StrOr(a, 2);
                    const std::string number =
                        o.GetLinkedPartNumber(CStr(a[0]), LngOr(a, 1, NrvFolderAllDoc), revision);
                    Back(a, 2, Variant(revision));
                    return Variant(number);
                  })
          .Method("SetLinkedPartFields", {2, 1},
                  [](Self& o, Args& a) {
                    // No return statement is needed for a method without a result; the adapter
                    // only supplies NrvFolderAllDoc when the folder is left out.
                    o.SetLinkedPartFields(a[0], CStr(a[1]), LngOr(a, 2, NrvFolderAllDoc));
                  })
          .Let("ShortDescription", {0, 3},
               [](Self& o, Args& a) {
                 // The value has to be taken off before the optional parameters are read. In an
                 // assignment without parameters the list holds just the value; read directly,
                 // position 0 would turn the new description into the flag. With p empty, the flag
                 // becomes true and both strings stay empty.
                 const Args p = LetParams(a);
                 o.SetShortDescription(BoolOr(p, 0, true), StrOr(p, 1), StrOr(p, 2),
                                       CStr(a.back()));
               })
          .Get("ShortDescription", {0, 3},
               [](Self& o, Args& a) {
                 // A property get carries no assigned value, so the positions can be read from the
                 // list directly. The defaults match those of the let, so that reading and writing
                 // without parameters address the same description.
                 return Variant(o.ShortDescription(BoolOr(a, 0, true), StrOr(a, 1), StrOr(a, 2)));
               })
          .Let("DocIdent", {0, 3},
               [](Self& o, Args& a) {
                 // As for ShortDescription, only p is used for the optional parameters, and the
                 // value comes from the end of the full list.
                 const Args p = LetParams(a);
                 o.SetDocIdent(BoolOr(p, 0, true), StrOr(p, 1), StrOr(p, 2), CStr(a.back()));
               })
          .Get("DocIdent", {0, 3},
               [](Self& o, Args& a) {
                 return Variant(o.DocIdent(BoolOr(a, 0, true), StrOr(a, 1), StrOr(a, 2)));
               })
          .Let("fileName", {0, 2},
               [](Self& o, Args& a) {
                 // There is one string parameter fewer than for DocIdent, so a full assignment has
                 // three entries: the flag, the string and the value.
                 const Args p = LetParams(a);
                 o.SetFileName(BoolOr(p, 0, true), StrOr(p, 1), CStr(a.back()));
               })
          .Get(
              "fileName", {0, 2},
              [](Self& o, Args& a) { return Variant(o.FileName(BoolOr(a, 0, true), StrOr(a, 1))); })
          .Method("ImportBOM", {5, 0},
                  [](Self& o, Args& a) {
                    // All five arguments are required, so none needs a default. The BOM itself is
                    // passed on as a Variant without conversion.
                    return Variant(
                        o.ImportBOM(a[0], CStr(a[1]), CStr(a[2]), CStr(a[3]), CStr(a[4])));
                  })
          .Method("ImportStructure", {1, 0},
                  [](Self& o, Args& a) { return Variant(o.ImportStructure(a[0])); })
          .Method("ImportConfigurations", {1, 1},
                  [](Self& o, Args& a) {
                    // The family is read and written in the caller's variable.
                    return Variant(o.ImportConfigurations(a[0], BoolOr(a, 1, false)));
                  })
          .Set("Callback", {0, 3}, [](Self& o, Args& a) { o.SetCallback(ObjOr(a, a.size() - 1)); })
          .Get("Callback", {0, 3}, [](Self& o, Args&) { return Variant(o.Callback()); })
          .Let("DDEConnectionParams", {1, 1},
               [](Self& o, Args& a) {
                 // A list of two entries holds the first parameter and the value, so position 1
                 // may be read as the second parameter only when there are three. Example:
                 // arguments 4 and 10 set parameter 4 to 10 with the second parameter 0; arguments
                 // 4, 7 and 10 use 7 as the second parameter.
                 o.SetDDEConnectionParams(CLng(a[0]), a.size() > 2 ? LngOr(a, 1, 0) : 0, a.back());
               })
          .Get("DDEConnectionParams", {1, 1},
               [](Self& o, Args& a) { return o.DDEConnectionParams(CLng(a[0]), LngOr(a, 1, 0)); })
          .Method("OnShutDown", [](Self& o, Args&) { o.OnShutDown(); });
  // The reference stays valid for the life of the program because the table is static; callers
  // need not copy it.
  return table;
}

}  // namespace nrvsw
