#pragma once
// A part with custom properties of each type (and a configuration with its own), opened for
// writing through the Document Manager; update entries as the definitions deliver them; what the
// document holds afterwards and the message boxes shown.
#include <string>
#include <vector>

#include "definitions/defs_fixture.h"
#include "docmgrfuncs/docinfos_fixture.h"
#include "platform/sldworks/DocumentCodec.h"

namespace dmtest {

class DocInfosWriteTest : public DocInfosTest {
 protected:
  static constexpr const char* kPart = "C:\\Work\\Welle.sldprt";
  static constexpr const char* kBaseline =
      "Material:30=Stahl; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt";

  DocInfosWriteTest() {
    namespace model = platform::sldworks::model;
    model::Document part;
    part.type = model::DocType::Part;
    part.summary.title = "Welle";
    part.summary.author = "Weber";
    part.summary.savedBy = "weber";
    part.customProperties = {Property("Material", 30, "Stahl"), Property("Stueck", 3, "4"),
                             Property("Geprueft", 11, "True"), Property("Datum", 64, "05.01.2026"),
                             Property("Bemerkung", 30, "alt")};
    model::Configuration config;
    config.name = "Lang";
    config.customProperties = {Property("Laenge", 30, "100")};
    part.configurations = {config};
    part.activeConfiguration = "Lang";
    workspace_.WriteFile(kPart, model::WriteDocument(part));
    doc = session_->docMgr->GetDocument(kPart, false);
  }

  // The file read anew as it stands on the disk: the writes before were never saved.
  void Reread() {
    doc->CloseDoc();
    doc = session_->docMgr->GetDocument(kPart, false);
  }

  static platform::sldworks::model::CustomProperty Property(const std::string& name, int type,
                                                            const std::string& value) {
    return {name, type, value, value, ""};
  }

  // An update entry (("CustomInfo" or "SummaryInfo", name), (key, value), ...).
  static Variant Entry(const char* keyword, const std::string& name,
                       std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::vector<Variant> items{nrvtest::List({keyword, name.c_str()})};
    for (const auto& [key, value] : pairs) items.push_back(nrvtest::List({key, value}));
    return Variant(platform::automation::SafeArray::Of(std::move(items)));
  }
  static Variant Custom(const std::string& name,
                        std::initializer_list<std::pair<const char*, const char*>> pairs) {
    return Entry("CustomInfo", name, pairs);
  }
  static Variant Summary(const std::string& name, const char* value) {
    return Entry("SummaryInfo", name, {{"Value", value}});
  }

  // The custom properties of the document (or a configuration) as "name:type=value" joined by "; ".
  std::string Properties(const std::string& config = "") const {
    const Variant infos = nrvsw::SW_DocMgr_ReadCustomInfos(doc, config);
    std::string text;
    if (!infos.IsArray()) return text;
    for (const Variant& info : infos.AsArray().Elements()) {
      const auto& triple = info.AsArray();
      text += (text.empty() ? "" : "; ") + platform::automation::CStr(triple.At(0)) + ":" +
              platform::automation::CStr(triple.At(1)) + "=" +
              platform::automation::CStr(triple.At(2));
    }
    return text;
  }
  // The summary fields 0 to 4 joined by "|".
  std::string SummaryFields() const {
    return doc->Title() + "|" + doc->Subject() + "|" + doc->Author() + "|" + doc->Keywords() + "|" +
           doc->Comments();
  }

  // The boxes shown from `from` on, as "style text"; each with no title of its own.
  std::vector<std::string> Boxes(std::size_t from = 0) const {
    std::vector<std::string> boxes;
    const auto& shown = user_.Shown();
    for (std::size_t i = from; i < shown.size(); ++i)
      boxes.push_back(std::to_string(shown[i].style & 0xFFFF) + " " + shown[i].text);
    return boxes;
  }

  nrvsw::DmDocumentRef doc;
};

}  // namespace dmtest
