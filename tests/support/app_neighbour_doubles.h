#pragma once
// Doubles of the CAD session's procedures that the application core's rules call: the named
// run-time lists (keys without regard to case), the file-type helpers with their tables, and the
// lookup of open CAD documents. Install() fills the application core's slots, which are put back
// when the double goes (header only).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/AppSeams.h"
#include "app/clsApp.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"
#include "support/restore_on_exit.h"

namespace nrvtest {

class RunTimeListsDouble {
  // First, so that the entries Install() fills, which capture this double, are put back after its
  // members are gone.
  RestoreOnExit restore_;

 public:
  using Variant = platform::automation::Variant;
  // Entries by list, each list by upper-cased key.
  std::map<std::string, std::map<std::string, Variant>> lists;
  std::vector<std::string> queries;  // "list key" of every lookup
  // Open CAD documents by name (GetOpenFileAnyway).
  std::map<std::string, platform::automation::ObjectRef> openDocuments;

  void Install() {
    auto& n = restore_.Keep(nrvsw::TheAppSeams());
    n.AddToEnum = [this](const std::string& list, std::int32_t kind, const Variant& item,
                         bool replace, std::int32_t) {
      const std::string key = KeyOf(kind, item);
      if (key.empty()) return;
      auto& entries = lists[list];
      if (entries.count(Upper(key)) && !replace) return;
      entries[Upper(key)] = item;
    };
    n.RemoveFromEnum = [this](const std::string& list, const std::string& key, std::int32_t) {
      lists[list].erase(Upper(key));
    };
    n.QueryEnum = [this](const std::string& list, const std::string& key, Variant& entry,
                         std::int32_t) {
      queries.push_back(list + " " + key);
      entry = Variant();
      const auto& entries = lists[list];
      const auto it = entries.find(Upper(platform::automation::Trim(key)));
      if (it == entries.end()) return false;
      entry = it->second;
      return true;
    };
    n.GetDocTypeByExtension = [](const std::string& extension) {
      const std::string e = platform::automation::UCase(extension);
      if (e == "SLDPRT" || e == "PRT") return 1;
      if (e == "SLDASM" || e == "ASM") return 2;
      if (e == "SLDDRW" || e == "DRW") return 3;
      return e == "SDM" ? 4 : 0;
    };
    n.GetExtensionByDocType = [](std::int32_t type, bool shortForm) -> std::string {
      switch (type) {
        case 1: return shortForm ? "PRT" : "SLDPRT";
        case 2: return shortForm ? "ASM" : "SLDASM";
        case 3: return shortForm ? "DRW" : "SLDDRW";
        case 4: return "SDM";
        default: return "";
      }
    };
    n.GetDocTypeFlag = [](std::int32_t type) {
      return type == 1 ? 2 : type == 2 ? 4 : type == 3 ? 8 : 1;
    };
    n.GetSelectViewByDocType = [](std::int32_t type) -> std::string {
      return type == 1   ? "Auswahl_Part"
             : type == 2 ? "Auswahl_Assembly"
             : type == 3 ? "Auswahl_Drawing"
                         : "";
    };
    n.GetOpenFileAnyway = [this](const std::string& name, bool& wasOpen) {
      const auto it = openDocuments.find(name);
      wasOpen = it != openDocuments.end();
      return wasOpen ? it->second : nullptr;
    };
  }

  // The entry stored under the key, Empty when none.
  Variant Entry(const std::string& list, const std::string& key) {
    const auto& entries = lists[list];
    const auto it = entries.find(Upper(key));
    return it == entries.end() ? Variant() : it->second;
  }

 private:
  static std::string Upper(const std::string& text) { return platform::automation::UCase(text); }
  static std::string Element(const Variant& item, std::int32_t i) {
    if (!item.IsArray() || item.AsArray().UBound() < i) return {};
    return platform::automation::Trim(platform::automation::CStr(item.AsArray().At(i)));
  }
  static std::string KeyOf(std::int32_t kind, const Variant& item) {
    if (kind == 8) return Element(item, 0);
    if (kind == 9) {
      if (!item.IsArray() || item.AsArray().UBound() < 2) return {};
      return Element(item, 0) + "[" + Element(item, 1) + "]";
    }
    if (kind == 7 && item.IsArray()) {
      const Variant& header = item.AsArray().At(0);
      if (!header.IsArray() || header.AsArray().UBound() < 2) return {};
      return Element(header, nrvsw::ThisApp && nrvsw::ThisApp->EDM_MainVersion() == 4 ? 2 : 1);
    }
    return {};
  }
};

}  // namespace nrvtest
