#pragma once
// The library with its log kept in memory (the Document Manager wrappers' fixture) and an object
// that records the members called on it: name, invoke kind and arguments.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "docmgr/wrapper_fixture.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"

namespace cstest {

using platform::automation::Args;
using platform::automation::Guid;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;
using Lines = std::vector<std::string>;

// Answers members from `answers` (exact case); "Fail" raises error 5; any other name 438. The
// empty name is the default member when `defaultValue` is set. A member may write into its
// arguments (`writeBack`), as one with by-reference parameters does.
class RecordingObject : public platform::automation::Dispatch {
 public:
  struct Call {
    std::string name;
    InvokeKind kind;
    Args args;
  };

  explicit RecordingObject(std::string typeName = "Recorder", std::vector<Guid> iids = {})
      : typeName_(std::move(typeName)), iids_(std::move(iids)) {}

  std::map<std::string, Variant> answers;
  std::optional<Variant> defaultValue;
  bool writeBack = false;
  std::vector<Call> calls;

  std::string TypeName() const override { return typeName_; }
  void* QueryInterface(const Guid& iid) override {
    for (const Guid& answered : iids_)
      if (answered == iid) return this;
    return Dispatch::QueryInterface(iid);
  }
  Variant Invoke(std::string_view name, InvokeKind kind, Args& args) override {
    if (name.empty() && defaultValue) return *defaultValue;
    calls.push_back({std::string(name), kind, args});
    if (writeBack)
      for (Variant& arg : args) arg = Variant("written");
    if (name == "Fail") platform::automation::Raise(5);
    auto answer = answers.find(std::string(name));
    if (answer == answers.end())
      platform::automation::Raise(platform::automation::err::kObjectDoesNotSupportProperty);
    return answer->second;
  }

 private:
  std::string typeName_;
  std::vector<Guid> iids_;
};

// A variant array with the given bounds holding lower, lower + 1, ... as Longs.
inline Variant Numbers(std::int32_t lower, std::int32_t upper) {
  SafeArray array(VarType::Variant, {{lower, upper - lower + 1}});
  for (std::int32_t i = lower; i <= upper; ++i) array.Set(i, Variant(i));
  return Variant(std::move(array));
}

// Part: an object that records the members called on it, and the error reports of the log kept
// in memory. Needs the Document Manager (its log).
class RecordedCalls {
 public:
  std::shared_ptr<RecordingObject> object = std::make_shared<RecordingObject>();

  // The lines that the error handler wrote (level 0).
  static int Reports() {
    int count = 0;
    for (const std::string& line : dmtest::DocumentManagerFiles::Log())
      count += line.starts_with("0|") ? 1 : 0;
    return count;
  }
};

// The world: the library at its load state with its log kept in memory (the Document Manager
// wrappers' world), and a recording object.
class CallStringTest : public ::testing::Test,
                       protected nrvtest::world::LibraryWorld,
                       protected dmtest::DocumentManagerFiles,
                       protected RecordedCalls {
 protected:
  CallStringTest() : DocumentManagerFiles(workspace_) {}
};

}  // namespace cstest
