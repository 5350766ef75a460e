/*
 * Prints a document's properties from one of two sources that share PrintModel. The model held by
 * SolidWorks is tried first, so unsaved edits are shown; otherwise the file is checked with
 * DocumentFault and then parsed. The line printed ahead of the properties tells which source was
 * used.
 */
#include "world/DocumentProperties.h"

#include <ostream>
#include <vector>

#include "platform/automation/Format.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/win/Disk.h"
#include "world/DocumentFault.h"

namespace nrvhost {

namespace {

namespace md = platform::sldworks::model;

// A missing date gives an empty text, so its field is still listed with nothing after the equals
// sign. In this pattern "mm" is the month and "nn" the minutes.
std::string DateText(const std::optional<double>& date) {
  if (!date) return {};
  return platform::automation::Format(platform::automation::Variant::Date(*date),
                                      "dd.mm.yyyy hh:nn:ss");
}

void PrintCustomProperties(const std::vector<md::CustomProperty>& properties, std::ostream& out) {
  if (properties.empty()) out << "    (none)\n";
  for (const auto& p : properties) {
    out << "    " << p.name << " (type " << p.type << ") = " << p.value;
    // The evaluated text is added only where it differs from the stored value, so a plain property
    // shows its text once.
    if (p.evaluated != p.value) out << "  -> " << p.evaluated;
    out << "\n";
  }
}

void PrintModel(const md::Document& doc, std::ostream& out) {
  const md::SummaryInfo& s = doc.summary;
  out << "  summary fields\n";
  const std::pair<const char*, std::string> fields[] = {{"Title", s.title},
                                                        {"Subject", s.subject},
                                                        {"Author", s.author},
                                                        {"Keywords", s.keywords},
                                                        {"Comment", s.comment},
                                                        {"SavedBy", s.savedBy},
                                                        {"CreateDate", DateText(s.created)},
                                                        {"SaveDate", DateText(s.saved)}};
  for (const auto& [name, value] : fields) out << "    " << name << " = " << value << "\n";
  out << "  custom properties of the document\n";
  PrintCustomProperties(doc.customProperties, out);
  for (const auto& c : doc.configurations) {
    // The mark goes to the configuration whose name equals the document's active one; with no
    // active name stored, no named configuration gets it.
    out << "  configuration " << c.name << (c.name == doc.activeConfiguration ? " (shown)" : "");
    if (c.material) out << ", material " << c.material->name;
    out << "\n";
    PrintCustomProperties(c.customProperties, out);
  }
}

}  // namespace

bool PrintDocumentProperties(const HostWorld& world, const std::string& file, std::ostream& out,
                             std::ostream& err) {
  if (const auto& solidWorks = world.SolidWorks(); solidWorks && solidWorks->App()) {
    if (const auto doc = solidWorks->App()->GetOpenDocumentByName(file)) {
      out << file << ": open in SolidWorks" << (doc->GetSaveFlag() ? ", changed since saved" : "")
          << "\n";
      PrintModel(doc->Model(), out);
      return true;
    }
  }
  // This check has to come before the parse below, which has no handler of its own: a file that is
  // missing or does not read as a document ends here with a message and false.
  if (const std::string fault = DocumentFault(file); !fault.empty()) {
    err << file << ": " << (fault == "no such file" ? "no such document" : fault) << "\n";
    return false;
  }
  out << file << ": the file\n";
  PrintModel(md::ParseDocument(platform::win::TheDisk().ReadBytes(file)), out);
  return true;
}

}  // namespace nrvhost
