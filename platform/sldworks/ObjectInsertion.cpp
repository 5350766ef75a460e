/*
 * Records the objects inserted into documents from files. Both automation calls, the drawing's and
 * the extension's, lead to one function that checks the file, stores the record under the
 * document's address and marks the document changed. Readers get a copy of the records, in the
 * order of insertion.
 */
#include "platform/sldworks/ObjectInsertion.h"

#include <map>

#include "platform/automation/Convert.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/ModelDocExtension.h"
#include "platform/win/Disk.h"

namespace platform::sldworks {

using automation::Args;
using automation::CBool;
using automation::CDbl;
using automation::CLng;
using automation::CStr;
using automation::Variant;

namespace {

// The inserted objects of each loaded document; an entry goes with its document.
std::map<const ModelDoc2*, std::pair<std::weak_ptr<ModelDoc2>, std::vector<InsertedObject>>>&
Inserted() {
  // Built at first use, so callers do not depend on the order in which statics are initialized.
  static std::map<const ModelDoc2*,
                  std::pair<std::weak_ptr<ModelDoc2>, std::vector<InsertedObject>>>
      objects;
  return objects;
}

// The object the extension's call answers: its default value tells that it was placed.
class OleObject : public SwObject {
 public:
  const automation::MemberTable& Members() const override {
    static const automation::MemberList<OleObject> table = [] {
      automation::MemberList<OleObject> m("SwOLEObject");
      m.Get("Inserted", [](OleObject&, Args&) { return Variant(true); }).Default();
      return m;
    }();
    return table;
  }
};

}  // namespace

std::shared_ptr<automation::AutomationObject> InsertObjectFromFile(ModelDoc2& doc,
                                                                   const std::string& file,
                                                                   bool link, int style, double x,
                                                                   double y, double z) {
  // Checked before anything is stored, so a missing file leaves both the records and the
  // document's changed mark alone.
  if (!win::TheDisk().Exists(file)) return nullptr;
  auto& entry = Inserted()[&doc];
  // The key is only an address, which a later document may get again. When the weak pointer does
  // not lead to this document, the entry is new or left from a document that is gone, and it
  // starts over empty.
  if (entry.first.lock().get() != &doc) entry = {doc.SharedSelf(), {}};
  entry.second.push_back({file, link, style, x, y, z});
  doc.MarkDirty();
  return std::make_shared<OleObject>();
}

std::vector<InsertedObject> InsertedObjects(const ModelDoc2& doc) {
  const auto found = Inserted().find(&doc);
  // Makes the same address check as the insertion, and uses find because operator[] would create
  // an entry.
  if (found == Inserted().end() || found->second.first.lock().get() != &doc) return {};
  return found->second.second;
}

void AddObjectInsertionMembers(automation::MemberList<DrawingDoc>& m) {
  m.Method("InsertObjectFromFile", {5, 0}, [](DrawingDoc& d, Args& a) {
    // This call has no style, so 0 is passed and the point starts at the third argument.
    return Variant(InsertObjectFromFile(d, CStr(a[0]), CBool(a[1]), 0, CDbl(a[2]), CDbl(a[3]),
                                        CDbl(a[4])) != nullptr);
  });
}

void AddObjectInsertionMembers(automation::MemberList<ModelDocExtension>& m) {
  m.Method("InsertObjectFromFile", {6, 0}, [](ModelDocExtension& e, Args& a) {
    // The style takes the third place here, which moves the point to the last three arguments.
    return Variant(automation::ObjectRef(InsertObjectFromFile(
        *e.Document(), CStr(a[0]), CBool(a[1]), CLng(a[2]), CDbl(a[3]), CDbl(a[4]), CDbl(a[5]))));
  });
}

}  // namespace platform::sldworks
