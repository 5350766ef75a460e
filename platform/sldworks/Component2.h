#pragma once
// A component of an assembly configuration, seen from the assembly that was opened: its name is
// the path of instance names from that assembly down ("SubFrame-1/Bracket-1"). The root component
// of a configuration stands for the assembly itself. A component keeps no copy: it reads and
// changes the entry of the document that holds it (the sub-assembly for a deeper component).
#include <memory>
#include <string>

#include "platform/automation/Variant.h"
#include "platform/sldworks/DocumentModel.h"
#include "platform/sldworks/SwObject.h"

namespace platform::sldworks {

class ModelDoc2;

class Component2 : public SwObject {
 public:
  static constexpr automation::Guid kIid = iid::kComponent2;

  // The root component of `configuration` of `assembly`.
  static std::shared_ptr<Component2> Root(std::shared_ptr<ModelDoc2> assembly,
                                          std::string configuration);
  // The component `name` of `configuration` of `owner`, named below `prefix` ("" or "Sub-1/").
  Component2(std::shared_ptr<ModelDoc2> owner, std::string configuration, std::string name,
             std::string prefix);

  std::string Name2() const;
  // Renames the component in every configuration of the document that holds it
  // (ComponentEdits.cpp).
  void SetName2(const std::string& name);
  // The components one level below, in file order (an empty array for none).
  automation::Variant GetChildren();
  std::string ReferencedConfiguration() const;
  void SetReferencedConfiguration(const std::string& configuration);
  int GetSuppression() const;
  // A suppression state of model::suppression; answers a suppression_result code.
  int SetSuppression2(int state);
  // The component's model document; null for a suppressed component or a missing file.
  std::shared_ptr<ModelDoc2> GetModelDoc2();
  std::string GetPathName() const;
  int Visible() const;  // swComponentVisibilityState_e: 1 visible, 0 hidden
  void SetVisible(int visible);
  bool ExcludeFromBOM() const;
  void SetExcludeFromBOM(bool exclude);
  // swComponentSolvingOption_e: 0 rigid, 1 flexible; kept per configuration like the others.
  int Solving() const;
  void SetSolving(int solving);
  bool IsRoot() const { return root_; }
  // The placement in the assembly: SolidWorks' 16 transform values, 9 to 11 the origin
  // (ComponentPlacement.cpp).
  automation::Variant GetXform() const;
  // --- the component in its assembly's tree and selection (ComponentSelection.cpp)
  // The component one level up; null at the first level.
  std::shared_ptr<Component2> GetParent() const;
  // Select4 (newer) and Select2 (older): the component joins the top assembly's selection, or
  // becomes all of it; false for a root component.
  bool Select4(bool append, const automation::Variant& data, const automation::Variant& callout);
  bool Select2(bool append, int mark);
  // --- replacing the model (ComponentReplace.cpp)
  // The older replace call: a replace_result code; the configuration stays where the new model
  // has it.
  int ReplaceComponent(const std::string& file);
  // The entry refers to `file` in `configuration`; false for a root component or a file that is
  // no part or assembly that loads.
  bool ReplaceModel(const std::string& file, const std::string& configuration);

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  const model::Component& Data() const;
  model::Component& Data();
  std::shared_ptr<ModelDoc2> ModelOf(const model::Component& data);
  void AppendChildren(std::vector<automation::ObjectRef>& out, bool allLevels);
  ModelDoc2& TopAssembly() const;
  friend class AssemblyDoc;

  std::shared_ptr<ModelDoc2> owner_;
  std::string configuration_;
  std::string name_;
  std::string prefix_;
  bool root_ = false;
  std::shared_ptr<Component2> parent_;
  // Where Data() found the entry last, while its name was the only one of its kind in the
  // configuration (names are unique in an assembly; a file may break that, and then every call
  // searches); checked before it is trusted.
  std::size_t entryHint_ = kNoHint;
  static constexpr std::size_t kNoHint = static_cast<std::size_t>(-1);
};

}  // namespace platform::sldworks
