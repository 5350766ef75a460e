#pragma once
// SW_OpenDoc's 22 arguments as named fields: a test calls the procedure with one OpenArgs and
// puts a double into the document operations' entry that reads and writes the same fields,
// instead of a lambda with 22 positional parameters.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/automation/Variant.h"

namespace nrvtest {

struct OpenArgs {
  explicit OpenArgs(std::string name = "") : FullFileName(std::move(name)) {}
  std::string FullFileName;
  std::string Config;
  std::int32_t Options = 0;
  bool Visible = true;
  bool Activate = true;
  bool TraverseDependencies = false;
  bool ForceUseFolderSearchRules = false;
  bool WasOpenBefore = false;
  bool WasVisibleBefore = false;
  bool GetOnlyOpenDoc = false;
  bool ForceNoUpDates = false;
  bool UpDateInfos = false;
  bool UpDateComps = false;
  bool SelectConfig = false;
  bool GetReadOnlyInfo = false;
  platform::automation::Variant DocDependencies = platform::automation::Variant::Missing();
  platform::automation::Variant ExtReferences = platform::automation::Variant::Missing();
  bool GetNewDoc = false;
  bool RebuildDoc = false;
  bool CheckOpenByOtherUser = false;
  bool ForceLocalExecute = true;
  bool GraphicsRedraw = false;
};

// A double for the SW_OpenDoc entry: `body` gets the call's arguments as fields; what it writes
// into WasOpenBefore, WasVisibleBefore, DocDependencies and ExtReferences goes back to the caller.
inline auto OpenDocDouble(std::function<platform::automation::ObjectRef(OpenArgs&)> body) {
  using platform::automation::Variant;
  return [body = std::move(body)](
             const std::string& FullFileName, const std::string& Config, std::int32_t Options,
             bool Visible, bool Activate, bool TraverseDependencies, bool ForceUseFolderSearchRules,
             bool& WasOpenBefore, bool& WasVisibleBefore, bool GetOnlyOpenDoc, bool ForceNoUpDates,
             bool UpDateInfos, bool UpDateComps, bool SelectConfig, bool GetReadOnlyInfo,
             Variant& DocDependencies, Variant& ExtReferences, bool GetNewDoc, bool RebuildDoc,
             bool CheckOpenByOtherUser, bool ForceLocalExecute, bool GraphicsRedraw) {
    OpenArgs a(FullFileName);
    a.Config = Config;
    a.Options = Options;
    a.Visible = Visible;
    a.Activate = Activate;
    a.TraverseDependencies = TraverseDependencies;
    a.ForceUseFolderSearchRules = ForceUseFolderSearchRules;
    a.WasOpenBefore = WasOpenBefore;
    a.WasVisibleBefore = WasVisibleBefore;
    a.GetOnlyOpenDoc = GetOnlyOpenDoc;
    a.ForceNoUpDates = ForceNoUpDates;
    a.UpDateInfos = UpDateInfos;
    a.UpDateComps = UpDateComps;
    a.SelectConfig = SelectConfig;
    a.GetReadOnlyInfo = GetReadOnlyInfo;
    a.DocDependencies = DocDependencies;
    a.ExtReferences = ExtReferences;
    a.GetNewDoc = GetNewDoc;
    a.RebuildDoc = RebuildDoc;
    a.CheckOpenByOtherUser = CheckOpenByOtherUser;
    a.ForceLocalExecute = ForceLocalExecute;
    a.GraphicsRedraw = GraphicsRedraw;
    platform::automation::ObjectRef document = body(a);
    WasOpenBefore = a.WasOpenBefore;
    WasVisibleBefore = a.WasVisibleBefore;
    DocDependencies = a.DocDependencies;
    ExtReferences = a.ExtReferences;
    return document;
  };
}

}  // namespace nrvtest
