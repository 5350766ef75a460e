#pragma once
// Doubles of the connection layer's neighbours: the call layer and record functions behind the
// connection object's hooks (recording what they were asked and answering from a table), and a
// session object whose function dispatch records the CAD functions it was asked to run.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"
#include "app/clsISldWorks4EDM.h"
#include "nrv/NrvLayerSeams.h"
#include "support/restore_on_exit.h"

namespace nrvtest {

struct PrepRequest {
  std::string expression;
  std::string requestChar;
  std::int32_t context = 0;
  bool inContext = false;
  std::string fileName;
  std::string orxKey;
  std::int32_t folderContext = 0;
  std::string whereClause;
  std::string folder;
};

struct RecordFieldRequest {
  std::string fieldName;
  std::string selection;
  std::string folder;
};

struct ConnectRequest {
  std::int32_t type = 0;
  std::string cadInitials;
  std::string progId;
  platform::automation::ObjectRef callback;
  std::string textFile;
  std::int32_t textOffset = 0;
};

// Fills the hooks of the call layer and the record functions while it lives.
class NrvLayerDouble {
 public:
  NrvLayerDouble();
  NrvLayerDouble(const NrvLayerDouble&) = delete;
  NrvLayerDouble& operator=(const NrvLayerDouble&) = delete;

  // NrvPrep answers by expression (empty text when not scripted).
  std::map<std::string, std::string> prepAnswers;
  std::vector<PrepRequest> preps;
  // NrvConnect: the result, and the connection type it leaves on success.
  bool connectResult = true;
  std::vector<ConnectRequest> connects;
  std::vector<std::int32_t> disconnects;
  // Record functions: keys by file name, fields by "FieldName|selection".
  std::map<std::string, std::string> keysByFile;
  std::vector<std::string> keyLookups;
  std::vector<RecordFieldRequest> fieldReads;
  std::map<std::string, std::string> fieldAnswers;

 private:
  // The call layer's and the record functions' tables as they were, put back when the double goes.
  RestoreOnExit restore_{nrvsw::TheNrvCallLayer(), nrvsw::TheNrvRecordFuncs()};
};

// A session object that records the CAD functions the listener asks it to run.
class RecordingSession : public nrvsw::clsISldWorks4EDM {
 public:
  struct Run {
    std::string name;
    platform::automation::Variant args;
    std::int32_t context = 0;
  };
  platform::automation::ObjectRef Session() override { return nullptr; }
  bool IsAddInSession() override { return false; }
  std::int32_t CallFunc(const std::string& FnName, platform::automation::Variant& FnArgs,
                        const platform::automation::ObjectRef&, std::int32_t EDM_Context, bool,
                        const std::string&, const std::string&, std::int32_t) override {
    runs.push_back({FnName, FnArgs, EDM_Context});
    return result;
  }
  std::vector<Run> runs;
  std::int32_t result = 0;
};

}  // namespace nrvtest
