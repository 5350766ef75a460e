// The configurations of a part family matched with Norvane's configuration records: new ones
// created, renamed ones renamed, removed ones deleted, and each record key written back.
#include "foundation/ProcScope.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "mdlNrvDocFuncs";
constexpr const char* kProc = "NrvImportConfigurations";

std::string InApostrophes(const std::string& name) { return "'" + name + "'"; }

// What one configuration asks of Norvane.
struct Matching {
  // Kept needs no call, Send needs one FamilyMatchingElement call, and NoName ends the matching as
  // failed.
  enum Kind { Kept, Send, NoName } kind;
  Variant arguments;  // for Send: key, name in apostrophes, action (, earlier name)
};

// The names present decide the action. Earlier A and current B send the key, 'B', Update and 'A';
// A alone as earlier name sends Delete, B alone as current name sends New. Names that differ only
// in letter case count as a renaming.
Matching MatchingOf(const std::string& key, const std::string& earlier,
                    const std::string& current) {
  auto send = [](std::initializer_list<Variant> arguments) {
    return Matching{Matching::Send, Variant(SafeArray::Of(arguments))};
  };
  if (!earlier.empty() && !current.empty()) {
    if (earlier == current) return {Matching::Kept, {}};
    return send({Variant(key), Variant(InApostrophes(current)), Variant("Update"),
                 Variant(InApostrophes(earlier))});
  }
  if (!earlier.empty())
    return send({Variant(key), Variant(InApostrophes(earlier)), Variant("Delete")});
  if (!current.empty())
    return send({Variant(key), Variant(InApostrophes(current)), Variant("New")});
  return {Matching::NoName, {}};
}

}  // namespace

// Family is an array of arrays, changed in place. Element 0 is the header, with the parent's key
// at 0 and the start's answer at 2; each further element holds its record key at 0, the earlier
// name at 1 and the current name at 2.
bool NrvImportConfigurations(Variant& Family, bool NewFamilyOnlyAllowed) {
  ProcScope scope(kModule, kProc, {}, ScopeLines::None, NrvLogChannel());
  std::string keyLine;
  std::string key;
  bool started = false;
  bool failed = false;
  try {
    SafeArray& family = Family.AsArray();
    SafeArray& header = family.Ref(0).AsArray();
    key = CStr(header.At(0));
    keyLine = "ParentORXKEY=\"" + key + "\"";
    NRV_LogMsg(NrvLogProcEntry, keyLine, kModule, kProc);
    if (detail::CurrentNrvMainVersion() != 5) return false;

    std::string contextKey = key;
    const std::int32_t start = NrvCallFunc("FamilyMatchingStart", Variant(key), NrvRecord, false,
                                           {}, &contextKey, NrvErrorlevelReturn, NrvFolderAllDoc);
    // Stored before it is judged, so the caller can read the answer even when the matching fails.
    header.Set(2, Variant(start));
    // Set whatever the start answered, so that every failure from here on still reaches
    // FamilyMatchingEnd.
    started = true;
    failed = NewFamilyOnlyAllowed && start == 1;
    for (std::int32_t i = 1; !failed && i <= family.UBound(1); ++i) {
      SafeArray& config = family.Ref(i).AsArray();
      const Matching matching = MatchingOf(key, CStr(config.At(1)), CStr(config.At(2)));
      if (matching.kind == Matching::Kept) continue;
      if (matching.kind == Matching::NoName) {
        failed = true;
        break;
      }
      const std::string configKey =
          NrvPrepFunc("FamilyMatchingElement", matching.arguments, "ConfigORXKEY", NrvRecord, false,
                      {}, &contextKey, NrvFolderAllDoc);
      // An element call must give a key, for Delete too; without one the matching stops. Keys
      // already written into earlier elements stay there.
      if (configKey.empty()) {
        failed = true;
        break;
      }
      if (configKey != CStr(config.At(0))) config.Set(0, Variant(configKey));
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    failed = true;
  }
  // The original key is used again, since contextKey was handed to the calls by address.
  if (started) {
    std::string contextKey = key;
    NrvCallFunc("FamilyMatchingEnd", Variant(SafeArray::Of({Variant(key)})), NrvRecord, false, {},
                &contextKey, NrvCbCallReturn, NrvFolderAllDoc);
  }
  NRV_LogMsg(NrvLogProcExit, keyLine, kModule, kProc);
  return !failed;
}

}  // namespace nrvsw
