/*
 * Serves the application object both to typed callers and to late-bound ones, whose arguments the
 * member table converts before calling the same typed methods. Those methods pass through Enter
 * first and then do their work. Opening is handed to SwDMDocument, while copying and moving share
 * CopyFile, which loads the source as a model, repoints its references and writes the model to the
 * target. File and format failures there come back as copy_error codes, whereas a bad argument
 * raises.
 */
#include "platform/swdocmgr/Application.h"

#include <vector>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/swdocmgr/DmConstants.h"
#include "platform/swdocmgr/Document.h"
#include "platform/swdocmgr/References.h"
#include "platform/swdocmgr/SearchOption.h"
#include "platform/swdocmgr/Settings.h"
#include "platform/win/Disk.h"

namespace platform::swdocmgr {

using automation::Args;
using automation::ObjectRef;
using automation::Variant;
namespace md = sldworks::model;

namespace {

// Anything but an array gives an empty list, which means no references are replaced. CStr raises
// for an element it cannot convert.
std::vector<std::string> NamesOf(const Variant& list) {
  std::vector<std::string> names;
  if (list.IsArray())
    for (const Variant& v : list.AsArray().Elements()) names.push_back(automation::CStr(v));
  return names;
}

// All checks and the parsing come before the first write, so a refused or unreadable source leaves
// the target as it was. `move` only adds the deletion of the source at the end.
std::int32_t CopyFile(const std::string& fromName, const std::string& toName,
                      const Variant& fromChildren, const Variant& toChildren,
                      std::int32_t copyOption, bool move) {
  auto& disk = win::TheDisk();
  std::string from, to;
  try {
    from = disk.FullPath(fromName);
    to = disk.FullPath(toName);
  } catch (const automation::RuntimeError&) {
    return copy_error::kFail;
  }
  if (!disk.Exists(from)) return copy_error::kSourceNotFound;
  // A copy cannot change the document type: from "a.sldprt" to "b.sldasm" is refused, as is
  // copying a file onto itself.
  if (refs::SameFile(from, to) || md::DocTypeOfPath(to) != md::DocTypeOfPath(from))
    return copy_error::kFail;
  // Taken before the write, because afterwards the target exists either way; the clean-up of a
  // failed move needs to know whether this call created it.
  bool existed = disk.Exists(to);
  if (existed && !(copyOption & copy_option::kOverwriteExisting)) return copy_error::kTargetExists;
  md::Document model;
  try {
    model = md::ParseDocument(disk.ReadBytes(from));
  } catch (const automation::RuntimeError&) {
    return copy_error::kFail;
  } catch (const md::DocumentFormatError&) {
    return copy_error::kFail;
  }
  // This stands outside the try blocks, so a name that cannot be converted raises to the caller
  // instead of becoming a copy_error. Nothing has been written by then.
  std::vector<std::string> olds = NamesOf(fromChildren), news = NamesOf(toChildren);
  // Names are paired by position up to the shorter list: with three old names and two new ones,
  // the third reference stays as it is.
  for (std::size_t i = 0; i < olds.size() && i < news.size(); ++i)
    refs::Replace(model, olds[i], news[i]);
  try {
    disk.WriteBytes(to, md::WriteDocument(model));
  } catch (const automation::RuntimeError&) {
    return copy_error::kFail;
  }
  // The source goes only after the target has been written, so a failed write never costs the
  // original.
  if (move) {
    try {
      disk.DeleteFile(from);
    } catch (const automation::RuntimeError&) {
      // The source stays (locked or read-only): take the copy back rather than leave two files.
      if (!existed) {
        // An error in removing the copy is swallowed, since the caller gets kFail for the move
        // regardless.
        try {
          disk.DeleteFile(to);
        } catch (const automation::RuntimeError&) {
        }
      }
      return copy_error::kFail;
    }
  }
  return copy_error::kNone;
}

}  // namespace

std::shared_ptr<SwDMSearchOption> SearchOptionArg(const Variant& value) {
  if (value.IsEmpty() || value.IsMissing() || value.IsNothing()) return nullptr;
  if (!value.IsObject()) automation::Raise(automation::err::kTypeMismatch);
  // An object of another class gives null from the query and ends in the same type mismatch as a
  // plain value such as a number.
  auto option = automation::Query<SwDMSearchOption>(value.AsObject());
  if (!option) automation::Raise(automation::err::kTypeMismatch);
  return option;
}

void DmApplication::Enter(std::string_view member, bool secondInterface) const {
  // The refusal is checked here as well as in QueryInterface because late-bound callers reach
  // GetDocument2 through the member table without asking for the interface. It comes before the
  // common entry step, which a refused call never reaches.
  if (secondInterface && TheSettings().secondApplicationInterfaceRefused)
    automation::Raise(automation::err::kObjectDoesNotSupportProperty);
  DmObject::Enter(member);
}

std::shared_ptr<SwDMDocument> DmApplication::GetDocument(const std::string& fullPathName,
                                                         std::int32_t docType, bool allowReadOnly,
                                                         std::int32_t& result) {
  Enter("GetDocument");
  return SwDMDocument::Open(fullPathName, docType, allowReadOnly, result);
}

std::int32_t DmApplication::CopyDocument(const std::string& fromName, const std::string& toName,
                                         const Variant& fromChildren, const Variant& toChildren,
                                         std::int32_t copyOption,
                                         const std::shared_ptr<SwDMSearchOption>&) {
  Enter("CopyDocument");
  return CopyFile(fromName, toName, fromChildren, toChildren, copyOption, false);
}

std::int32_t DmApplication::MoveDocument(const std::string& fromName, const std::string& toName,
                                         const Variant& fromChildren, const Variant& toChildren,
                                         std::int32_t copyOption,
                                         const std::shared_ptr<SwDMSearchOption>&) {
  Enter("MoveDocument");
  return CopyFile(fromName, toName, fromChildren, toChildren, copyOption, true);
}

std::shared_ptr<SwDMSearchOption> DmApplication::GetSearchOptionObject() {
  Enter("GetSearchOptionObject");
  return std::make_shared<SwDMSearchOption>();
}

std::int32_t DmApplication::GetLatestSupportedFileVersion() const {
  Enter("GetLatestSupportedFileVersion");
  return TheSettings().latestSupportedFileVersion;
}

std::shared_ptr<SwDMDocument> DmApplication2::GetDocument2(const ObjectRef&, std::int32_t& result) {
  Enter("GetDocument2", true);
  result = open_error::kFail;
  return nullptr;
}

// Each cast must name the interface asked for, because the caller gets a bare void pointer and
// will treat it as exactly that type.
void* SwDMApplication::QueryInterface(const automation::Guid& iid) {
  if (iid == DmApplication::kIid) return static_cast<DmApplication*>(this);
  // A refused second interface answers null straight away and is not passed on to the base class.
  if (iid == DmApplication2::kIid)
    return TheSettings().secondApplicationInterfaceRefused ? nullptr
                                                           : static_cast<DmApplication2*>(this);
  return DmApplication2::QueryInterface(iid);
}

const automation::MemberTable& SwDMApplication::Members() const {
  using A = SwDMApplication;
  using automation::CBool;
  using automation::CLng;
  using automation::CStr;
  // The table is built once, on the first call, and shared by all instances; the handlers
  // therefore receive the object as `app` instead of capturing one.
  static const automation::MemberList<A> table = [] {
    automation::MemberList<A> m("SwDMApplication");
    m.Method("GetDocument", {4, 0},
             [](A& app, Args& a) {
               // The fourth argument goes both ways: its incoming value must convert to a number,
               // or the call raises before opening anything, and the result is written back even
               // when the document is null.
               std::int32_t result = CLng(a[3]);
               auto doc = app.GetDocument(CStr(a[0]), CLng(a[1]), CBool(a[2]), result);
               a[3] = Variant(result);
               return Variant(ObjectRef(doc));
             })
        .Method("CopyDocument", {6, 0},
                [](A& app, Args& a) {
                  // Arguments are converted before the call, so a wrong search option raises
                  // before any file is touched.
                  return Variant(app.CopyDocument(CStr(a[0]), CStr(a[1]), a[2], a[3], CLng(a[4]),
                                                  SearchOptionArg(a[5])));
                })
        .Method("MoveDocument", {6, 0},
                [](A& app, Args& a) {
                  return Variant(app.MoveDocument(CStr(a[0]), CStr(a[1]), a[2], a[3], CLng(a[4]),
                                                  SearchOptionArg(a[5])));
                })
        .Method("GetSearchOptionObject",
                [](A& app, Args&) { return Variant(ObjectRef(app.GetSearchOptionObject())); })
        .Method("GetLatestSupportedFileVersion",
                [](A& app, Args&) { return Variant(app.GetLatestSupportedFileVersion()); })
        .Method("GetDocument2", {2, 0}, [](A& app, Args& a) {
          std::int32_t result = CLng(a[1]);
          // A stream argument that is no object becomes null instead of raising, so the caller
          // still gets the ordinary failure result.
          ObjectRef stream = a[0].IsObject() ? a[0].AsObject() : nullptr;
          auto doc = app.GetDocument2(stream, result);
          a[1] = Variant(result);
          return Variant(ObjectRef(doc));
        });
    return m;
  }();
  return table;
}

}  // namespace platform::swdocmgr
