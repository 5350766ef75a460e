/*
 * Lists, matches, replaces and looks up the file references a document stores. Both Replace
 * overloads go through ReplaceIn, which asks Names whether a stored path is meant, so the model
 * and the written text follow one matching rule. Listed hands out paths without their drive, and
 * Names accepts that form back as a name. Found and SameFile ask the disk and turn its
 * RuntimeError into an ordinary answer.
 */
#include "platform/swdocmgr/References.h"

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/WindowsPath.h"

namespace platform::swdocmgr::refs {

namespace md = sldworks::model;
using automation::EqualsNoCase;

namespace {

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

// True means the text really changed: an empty reference, one that oldName does not name, or one
// already equal to newName stays as it is. That last comparison minds case, so a new name that
// differs only in case is still written and reported.
bool ReplaceIn(std::string& file, std::string_view oldName, const std::string& newName) {
  if (file.empty() || !Names(file, oldName) || file == newName) return false;
  file = newName;
  return true;
}

bool ReplaceInFeatures(std::vector<md::Feature>& features, std::string_view oldName,
                       const std::string& newName) {
  bool changed = false;
  for (md::Feature& f : features) {
    // The |= evaluates its right side even when changed is already true; a short-circuiting ||
    // would stop replacing after the first hit. The recursion reaches subfeatures at any depth.
    changed |= ReplaceIn(f.parentFile, oldName, newName);
    changed |= ReplaceInFeatures(f.subFeatures, oldName, newName);
  }
  return changed;
}

// The full path of a Windows path on the disk, or the path itself where the disk cannot say.
std::string FullOrAsIs(std::string_view path) {
  try {
    return win::TheDisk().FullPath(path);
  } catch (const automation::RuntimeError&) {
    return std::string(path);
  }
}

}  // namespace

std::string WithoutDrive(std::string_view path) {
  return std::string(HasDrive(path) ? path.substr(2) : path);
}

std::vector<ListedReference> Listed(const md::Document& doc) {
  std::vector<ListedReference> listed;
  for (const std::string& file : md::DistinctFiles(md::ReferencesOf(doc))) {
    std::string form = WithoutDrive(file);
    bool seen = false;
    // DistinctFiles works on stored paths, so a second pass compares the listed forms.
    // "C:\Work\Bolt.sldprt" and "D:\Work\Bolt.sldprt" both list as "\Work\Bolt.sldprt"; the first
    // one stays, with its own stored path.
    for (const ListedReference& l : listed) seen = seen || EqualsNoCase(l.listed, form);
    if (!seen) listed.push_back({std::move(form), file});
  }
  return listed;
}

bool Names(std::string_view stored, std::string_view name) {
  if (name.empty()) return false;
  if (HasDrive(name)) return EqualsNoCase(stored, name);
  // Without a drive in the name, "\Work\Bolt.sldprt" matches that path on C: and on D: alike, so a
  // single Replace can change references on several drives.
  return EqualsNoCase(WithoutDrive(stored), name);
}

bool Replace(md::Document& doc, std::string_view oldName, const std::string& newName) {
  bool changed = false;
  for (md::Configuration& c : doc.configurations)
    for (md::Component& comp : c.components) changed |= ReplaceIn(comp.file, oldName, newName);
  changed |= ReplaceInFeatures(doc.features, oldName, newName);
  for (md::Sheet& s : doc.sheets)
    for (md::View& v : s.views) changed |= ReplaceIn(v.model, oldName, newName);
  return changed;
}

bool Replace(md::WrittenText& text, std::string_view oldName, const std::string& newName) {
  return text.RewriteReferences(
      [&](std::string& file) { return ReplaceIn(file, oldName, newName); });
}

bool Found(std::string_view stored, const std::vector<std::string>& searchFolders) {
  auto& disk = win::TheDisk();
  auto isFile = [&disk](const std::string& path) {
    try {
      std::int32_t a = disk.Attributes(path);
      // A folder that bears the referenced name does not count as the file.
      return a != win::attr::kInvalid && !(a & win::attr::kDirectory);
    } catch (const automation::RuntimeError&) {
      return false;  // a name the disk refuses is found nowhere
    }
  };
  if (isFile(std::string(stored))) return true;
  std::string name = FileNameOf(stored);
  for (const std::string& folder : searchFolders) {
    // An empty entry has to be skipped before folder.back(), which needs at least one character.
    // Otherwise the stored folders are dropped: "C:\Work\Bolt.sldprt" with search folder "D:\Lib"
    // is tried as "D:\Lib\Bolt.sldprt".
    if (folder.empty()) continue;
    std::string path = folder.back() == '\\' ? folder + name : folder + "\\" + name;
    if (isFile(path)) return true;
  }
  return false;
}

bool SameFile(std::string_view a, std::string_view b) {
  std::string fa = FullOrAsIs(a), fb = FullOrAsIs(b);
  if (EqualsNoCase(fa, fb)) return true;
  auto& disk = win::TheDisk();
  std::string ua, ub;
  try {
    ua = disk.UncForm(fa);
    ub = disk.UncForm(fb);
  } catch (const automation::RuntimeError&) {
    return false;
  }
  // The first two tests cover one path given by drive and the other by share, the third two drives
  // mapped to one share. The empty checks matter: two paths without a UNC form would otherwise
  // compare equal as "" and "".
  return (!ua.empty() && EqualsNoCase(ua, fb)) || (!ub.empty() && EqualsNoCase(ub, fa)) ||
         (!ua.empty() && EqualsNoCase(ua, ub));
}

}  // namespace platform::swdocmgr::refs
