#pragma once
// An open part with custom properties of each type (and a configuration with its own), the
// property writers in the session's slots, and an update log opened as the batch update opens it.
#include <string>
#include <vector>

#include "definitions/defs_fixture.h"
#include "docops/cad_documents_fixture.h"

namespace nrvtest {

class PropertyWritersTest : public ::testing::Test, protected nrvtest::world::CadDocumentsWorld {
 protected:
  using CustomProperties = std::vector<platform::sldworks::model::CustomProperty>;
  static constexpr const char* kPart = "C:\\Work\\Welle.sldprt";
  static constexpr const char* kUpdateLog = "C:\\Work\\Update.log";

  PropertyWritersTest() {
    nrvsw::InstallPropertyWriters();
    namespace ct = platform::sldworks::model::custom_type;
    Document part = Model(DocType::Part);
    part.customProperties = {
        Property("Material", ct::kText, "Stahl"), Property("Stueck", ct::kNumber, "4"),
        Property("Geprueft", ct::kYesOrNo, "True"), Property("Datum", ct::kDate, "05.01.2026")};
    platform::sldworks::model::Configuration config;
    config.name = "Lang";
    config.customProperties = {Property("Laenge", ct::kText, "100")};
    part.configurations = {config};
    part.activeConfiguration = "Lang";
    part.summary.title = "Welle";
    doc = Open(kPart, part);
    baseline = doc->Model().customProperties;
  }

  // Transfer definitions of parts, with these lines.
  void PutPartDefinitions(std::initializer_list<std::string> lines) {
    constexpr const char* kIni = "C:\\Norvane\\Templates\\NrvSW.ini";
    workspace_.MakeFolders("C:\\Norvane\\Templates");
    std::string text =
        "<NORVANE-SOLIDWORKS-Defs Version=2.1 Date='20260105' Time='090000'>\r\n[Part]\r\n";
    for (const auto& line : lines) text += line + "\r\n";
    workspace_.WriteFile(kIni, platform::automation::ToWindows1252(text));
    Connection().transferDataFile = kIni;
  }
  static platform::sldworks::model::CustomProperty Property(const std::string& name, int type,
                                                            const std::string& value) {
    return {name, type, value, value, ""};
  }
  // An entry (("CustomInfo" or "SummaryInfo", name), (key, value), ...).
  static platform::automation::Variant Entry(
      const char* keyword, const std::string& name,
      std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::vector<platform::automation::Variant> items{List({keyword, name.c_str()})};
    for (const auto& [key, value] : pairs) items.push_back(List({key, value}));
    return platform::automation::Variant(platform::automation::SafeArray::Of(std::move(items)));
  }
  // The custom properties of the document (or a configuration) as "name:type=value" joined by "; ".
  std::string Properties(const std::string& config = "") const {
    const CustomProperties* props = &doc->Model().customProperties;
    for (const auto& c : doc->Model().configurations) {
      if (c.name == config) props = &c.customProperties;
    }
    std::string text;
    for (const auto& p : *props) {
      text += (text.empty() ? "" : "; ") + p.name + ":" + std::to_string(p.type) + "=" + p.value;
    }
    return text;
  }
  std::int16_t OpenUpdateLog() {
    const std::int16_t nr = platform::win::FreeFile();
    platform::win::Open(kUpdateLog, platform::win::OpenMode::Output, nr);
    return nr;
  }
  // The lines of the update log, once it is closed.
  std::vector<std::string> UpdateLog(std::int16_t nr) {
    platform::win::Close(nr);
    std::vector<std::string> lines;
    const std::string text = FileText(kUpdateLog);
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }

  std::shared_ptr<platform::sldworks::ModelDoc2> doc;
  CustomProperties baseline;
};

}  // namespace nrvtest
