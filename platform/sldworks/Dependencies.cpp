/*
 * Walks the references of a document model and returns the files it depends on as one flat array
 * for automation callers. GetDocumentDependencies2 gets the model through ModelOf, then
 * DependencyList gathers paths with Collect and lays them out. Collect calls ModelOf again for
 * each new file when all levels are wanted.
 */
#include "platform/sldworks/Dependencies.h"

#include <vector>

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/win/Disk.h"
#include "platform/win/WindowsPath.h"

namespace platform::sldworks {

using automation::Variant;
namespace md = model;

// A loaded document wins over its file, so references changed in memory count before they are
// saved. Both a failed read and a text that is no document end in nullopt.
std::optional<md::Document> ModelOf(const SldWorks& app, const std::string& fileName) {
  if (auto doc = app.FindLoaded(fileName)) return doc->Model();
  try {
    win::PartyScope party(app.Party());
    return md::ParseDocument(win::TheDisk().ReadBytes(fileName));
  } catch (const automation::RuntimeError&) {
  } catch (const md::DocumentFormatError&) {
  }
  return std::nullopt;
}

namespace {

bool Listed(const std::vector<std::string>& files, const std::string& file) {
  for (const std::string& f : files)
    if (automation::EqualsNoCase(f, file)) return true;
  return false;
}

// Depth first: a file is listed before its own references. Listing it before the descent also ends
// cycles: when A references B and B references A, the second visit to either finds it listed and
// stops. An unreadable file stays in the list but adds nothing below it.
void Collect(const SldWorks& app, const md::Document& model, bool traverse,
             std::vector<std::string>& files) {
  for (const std::string& file : md::DistinctFiles(md::ReferencesOf(model))) {
    if (Listed(files, file)) continue;
    files.push_back(file);
    if (!traverse) continue;
    if (auto referenced = ModelOf(app, file)) Collect(app, *referenced, traverse, files);
  }
}

// The kInvalid test keeps a file whose attributes cannot be had from being reported as read-only.
bool IsReadOnlyFile(const std::string& file) {
  const std::int32_t attributes = win::TheDisk().Attributes(file);
  return attributes != win::attr::kInvalid && (attributes & win::attr::kReadOnly) != 0;
}

}  // namespace

Variant DependencyList(const SldWorks& app, const md::Document& model, bool traverse,
                       bool readOnlyInfo) {
  std::vector<std::string> files;
  Collect(app, model, traverse, files);
  if (files.empty()) return {};
  std::vector<Variant> flat;
  // The width of an entry depends on `readOnlyInfo`: two files give 4 elements without it and 6
  // with it.
  for (const std::string& file : files) {
    flat.emplace_back(win::FileNameOf(file));
    flat.emplace_back(file);
    if (readOnlyInfo) flat.emplace_back(IsReadOnlyFile(file));
  }
  return Variant(automation::SafeArray::Of(std::move(flat)));
}

}  // namespace platform::sldworks

namespace platform::sldworks {

void SldWorks::DocumentVisible(bool visible, int type) {
  Enter("DocumentVisible");
  if (type >= 0 && type < 4) documentVisible_[type] = visible;
}

// Types outside 0 to 3 count as visible; the setter ignores them.
bool SldWorks::DocumentVisibleFor(int type) const {
  return type < 0 || type >= 4 || documentVisible_[type];
}

Variant SldWorks::GetDocumentDependencies2(const std::string& fileName, bool traverse,
                                           bool /*searchRules*/, bool readOnlyInfo) const {
  Enter("GetDocumentDependencies2");
  auto model = ModelOf(*this, fileName);
  return model ? DependencyList(*this, *model, traverse, readOnlyInfo) : Variant();
}

}  // namespace platform::sldworks
