/*
 * Answers questions about a document held as plain values: finds its items by name, lists the
 * files it refers to, and reads a type or a stem from a path. It keeps no state. The name lookups
 * share FindByName, while the reference queries recurse through sub-features. ReferencesOf and
 * AnyReferencedFile visit the same places under the same conditions, so a new kind of reference
 * has to go into both.
 */
#include "platform/sldworks/DocumentModel.h"

#include "platform/automation/Unicode.h"

namespace platform::sldworks::model {

using automation::EqualsNoCase;

namespace {

// The return type is taken from the address of an element, so a const range gives a const pointer
// and one template serves both kinds of overload. The pointer leads into the caller's vector and
// dies when that vector reallocates.
template <typename Range>
auto FindByName(Range& range, std::string_view name) -> decltype(&*range.begin()) {
  for (auto& item : range)
    if (EqualsNoCase(item.name, name)) return &item;
  return nullptr;
}

void AddFeatureReferences(const std::vector<Feature>& features, std::vector<Reference>& out) {
  for (const Feature& feature : features) {
    // A feature without a parent file adds nothing itself, but its sub-features are still walked.
    if (!feature.parentFile.empty()) out.push_back({feature.parentFile, "", feature.name});
    AddFeatureReferences(feature.subFeatures, out);
  }
}

}  // namespace

CustomProperty* FindProperty(std::vector<CustomProperty>& properties, std::string_view name) {
  return FindByName(properties, name);
}
const CustomProperty* FindProperty(const std::vector<CustomProperty>& properties,
                                   std::string_view name) {
  return FindByName(properties, name);
}
Configuration* FindConfiguration(Document& doc, std::string_view name) {
  return FindByName(doc.configurations, name);
}
const Configuration* FindConfiguration(const Document& doc, std::string_view name) {
  return FindByName(doc.configurations, name);
}
Sheet* FindSheet(Document& doc, std::string_view name) { return FindByName(doc.sheets, name); }

std::vector<Reference> ReferencesOf(const Document& doc) {
  std::vector<Reference> out;
  for (const Configuration& config : doc.configurations)
    for (const Component& component : config.components)
      out.push_back({component.file, component.configuration, component.name});
  AddFeatureReferences(doc.features, out);
  for (const Sheet& sheet : doc.sheets)
    for (const View& view : sheet.views)
      if (!view.model.empty()) out.push_back({view.model, view.configuration, view.name});
  return out;
}

namespace {

bool AnyFeatureFile(const std::vector<Feature>& features,
                    const std::function<bool(const std::string&)>& test) {
  // The empty check comes first, so `test` is not called with an empty parent file; the first hit
  // ends the walk at every depth.
  for (const Feature& feature : features)
    if ((!feature.parentFile.empty() && test(feature.parentFile)) ||
        AnyFeatureFile(feature.subFeatures, test))
      return true;
  return false;
}

}  // namespace

bool AnyReferencedFile(const Document& doc, const std::function<bool(const std::string&)>& test) {
  for (const Configuration& config : doc.configurations)
    for (const Component& component : config.components)
      if (test(component.file)) return true;
  if (AnyFeatureFile(doc.features, test)) return true;
  for (const Sheet& sheet : doc.sheets)
    for (const View& view : sheet.views)
      if (!view.model.empty() && test(view.model)) return true;
  return false;
}

std::vector<std::string> DistinctFiles(const std::vector<Reference>& references) {
  std::vector<std::string> files;
  for (const Reference& ref : references) {
    bool seen = false;
    // The spelling met first is kept: "C:\A.sldprt" followed by "c:\a.SLDPRT" leaves only the
    // former.
    for (const std::string& file : files) seen = seen || EqualsNoCase(file, ref.file);
    if (!seen) files.push_back(ref.file);
  }
  return files;
}

DocType DocTypeOfPath(std::string_view path) {
  auto slash = path.find_last_of("\\/");
  auto dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: in "C:\v1.2\Shaft" the dot is at 5 and the
  // slash at 7, so there is no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return DocType::None;
  std::string_view ext = path.substr(dot + 1);
  if (EqualsNoCase(ext, "sldprt") || EqualsNoCase(ext, "prtdot")) return DocType::Part;
  if (EqualsNoCase(ext, "sldasm") || EqualsNoCase(ext, "asmdot")) return DocType::Assembly;
  if (EqualsNoCase(ext, "slddrw") || EqualsNoCase(ext, "drwdot") || EqualsNoCase(ext, "slddrt"))
    return DocType::Drawing;
  return DocType::None;
}

std::string FileStemOf(std::string_view path) {
  auto slash = path.find_last_of('\\');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Only the last dot counts, so "Shaft.v2.sldprt" gives "Shaft.v2".
  auto dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

}  // namespace platform::sldworks::model
