/*
 * Three test doubles stand around the session object and record calls made on them. A test can
 * hand one journal to all of them, and since each appends as a call arrives, the entries then show
 * the order across objects. Answers come from public fields the test may set, or from fixed
 * values. Some calls, such as Busy or the reads of DateCode and ActiveDoc, leave no entry.
 */
#pragma once
// Doubles around the real session object (header only): the add-in's callback object behind its
// published interface and event interface, an event sink that keeps itself through MySelf, and a
// CAD application answering by name what the session module asks of SolidWorks. What they are
// asked is written into a shared journal.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Events.h"
#include "app/ISwEventSink.h"
#include "app/clsSwAddInCallbacksInterface.h"
#include "support/session_double.h"

namespace nrvtest {

class AddInCallbacksDouble : public platform::automation::Dispatch,
                             public nrvsw::_clsSwAddInCallbacks {
 public:
  explicit AddInCallbacksDouble(Journal journal) : journal_(std::move(journal)) {}
  std::string TypeName() const override { return "clsSwAddInCallbacks"; }
  // The result is a void pointer, so the cast to the interface base must come first: with two
  // bases that subobject may sit at another address than the object. The connection points are a
  // member, so that pointer lasts only as long as the double.
  void* QueryInterface(const platform::automation::Guid& iid) override {
    if (iid == _clsSwAddInCallbacks::kIid) return static_cast<_clsSwAddInCallbacks*>(this);
    if (iid == platform::automation::ConnectionPoints::kIid) return &points_;
    return Dispatch::QueryInterface(iid);
  }
  void SetNrvCallback(const std::string&, const platform::automation::ObjectRef&, std::int32_t,
                      std::int32_t, std::int32_t, bool) override {
    journal_->push_back("SetNrvCallback");
  }
  std::int32_t CallAddInFunc(const std::string& key, const std::string& name,
                             platform::automation::Variant& args) override {
    // Written before args is overwritten, so the entry keeps the caller's value: key K, name F and
    // argument x give "CallAddInFunc K F x".
    journal_->push_back("CallAddInFunc " + key + " " + name + " " +
                        platform::automation::CStr(args));
    args = platform::automation::Variant("written back");
    return callResult;
  }
  // These four answers differ, so a result shows which of them was reached.
  std::int32_t UncheckedAndDisabled() override { return 0; }
  std::int32_t UncheckedAndEnabled() override { return 1; }
  std::int32_t CheckedAndDisabled() override { return 2; }
  std::int32_t CheckedAndEnabled() override { return 3; }
  std::int32_t PDMenuEnableMethod98() override { return 0; }
  void MenuItem(std::int32_t) override {}

  void RaiseConnected() {
    platform::automation::Args none;
    points_.Raise(nrvsw::k__clsSwAddInCallbacksIid, nrvsw::kDispIdAddInConnectedNotify, none);
  }
  std::size_t Listeners() const { return points_.ListenerCount(nrvsw::k__clsSwAddInCallbacksIid); }

  std::int32_t callResult = 7;

 private:
  Journal journal_;
  platform::automation::ConnectionPoints points_{nrvsw::k__clsSwAddInCallbacksIid};
};

// Keeps itself through MySelf, as the CAD event handling's sink does.
class SelfHoldingSinkDouble : public nrvsw::ISwEventSink {
 public:
  explicit SelfHoldingSinkDouble(Journal journal) : journal_(std::move(journal)) {}
  void SetSession(const platform::automation::ObjectRef& cadApp) override {
    journal_->push_back(cadApp ? "sink Session set" : "sink Session Nothing");
  }
  void RegisterDocs() override { journal_->push_back("sink RegisterDocs"); }
  void UnRegisterDocs() override { journal_->push_back("sink UnRegisterDocs"); }
  std::shared_ptr<nrvsw::ISwEventSink> MySelf() override { return self_; }
  // Given its own pointer, the sink owns itself and outlives outside owners until this is called
  // again with null or another sink.
  void SetMySelf(const std::shared_ptr<nrvsw::ISwEventSink>& self) override { self_ = self; }
  bool Busy() override { return false; }

 private:
  Journal journal_;
  std::shared_ptr<nrvsw::ISwEventSink> self_;
};

// A SolidWorks application as the session module asks it by name.
class CadAppDouble : public platform::automation::Dispatch {
 public:
  explicit CadAppDouble(Journal journal) : journal_(std::move(journal)) {}
  // Names are matched exactly, including case. The kind matters only for UserControl: a put is
  // journalled, while a read falls through to the raise at the end.
  platform::automation::Variant Invoke(std::string_view name, platform::automation::InvokeKind kind,
                                       platform::automation::Args& args) override {
    using platform::automation::Variant;
    const std::string member(name);
    if (member == "DateCode") return Variant(dateCode);
    if (member == "RevisionNumber") return Variant(revision);
    if (member == "GetProcessID") return Variant(processId);
    if (member == "ActiveDoc") return Variant(platform::automation::ObjectRef(nullptr));
    if (member == "UserControl" && kind == platform::automation::InvokeKind::PropertyPut) {
      journal_->push_back("UserControl " + platform::automation::CStr(args.back()));
      return {};
    }
    if (member == "LoadAddIn" || member == "UnloadAddIn" || member == "RunMacro" ||
        member == "ExitApp" || member == "GetAddInObject") {
      std::string entry = member;
      for (const auto& arg : args) entry += " " + platform::automation::CStr(arg);
      journal_->push_back(entry);
      if (member == "LoadAddIn") {
        // Set whatever loadAnswer holds, and UnloadAddIn leaves it set.
        loaded = true;
        return Variant(loadAnswer);
      }
      if (member == "UnloadAddIn") return Variant(unloadAnswer);
      if (member == "RunMacro") return Variant(true);
      // Null until LoadAddIn has been called, then whatever object the test placed in addInObject.
      if (member == "GetAddInObject") return Variant(loaded ? addInObject : nullptr);
      return {};
    }
    platform::automation::RaiseNotSupported("SldWorks", member);
  }

  std::int32_t dateCode = 2009108;
  std::string revision = "17.0.0";
  std::int32_t processId = 4711;  // another process than the test's
  std::int32_t loadAnswer = 0;
  std::int32_t unloadAnswer = 0;
  bool loaded = false;
  platform::automation::ObjectRef addInObject;

 private:
  Journal journal_;
};

}  // namespace nrvtest
