#pragma once
// Doubles of what the definitions ask of later subsystems: the Norvane connection object (paths of
// the definition files, expression evaluation, OXA calls, the tracer's log mode) and the CAD
// session (the add-in callback). Header only: the doubles implement interfaces of src/.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "nrv/INRV4CAD3D.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvtest {

class DefsConnectionDouble : public nrvsw::INRV4CAD3D {
 public:
  struct PrepCall {
    std::string expression, requestChar;
    std::int32_t context;
    bool inContext;
    std::string file, orxKey;
    std::int32_t folderContext;
  };
  struct OxaCallMade {
    std::string progId, function;
    platform::automation::Variant args;
    std::int32_t context;
    bool inContext;
    std::int32_t returnMode;
  };

  bool connected = true;
  std::string transferDataFile;
  std::string defineGuiFile;
  std::string workPath;
  bool oxaAddIn = false;
  std::string oxaProgId = "NrvOxa.SolidWorks";
  bool oxaCallFails = false;
  std::int32_t tracerMode = -1;
  std::vector<PrepCall> preps;
  // An expression Norvane refuses, answered as the call layer answers it: empty, the request
  // counted as failed.
  std::string refused;
  std::vector<OxaCallMade> oxaCalls;
  std::int32_t connectionQueries = 0;

  void SetLogMode(std::int32_t& mode) override { tracerMode = mode; }
  std::string WorkPath() override { return workPath; }
  platform::automation::Variant ConfigValue(const std::string&, std::int32_t, const std::string&,
                                            const std::string&, bool) override {
    return {};
  }
  bool GetConnection(std::int32_t& connectType, bool& silent) override {
    ++connectionQueries;
    return connected && connectType == 1 && silent;
  }
  // What the application core's connection step asks: a callback connection while `connected`;
  // no DDE connection can be made.
  std::int32_t ConnectType() override { return connected ? 1 : 0; }
  bool IsConnected(bool&, bool) override {
    ++connectionQueries;
    return connected;
  }
  void SetCallback(const platform::automation::ObjectRef&) override {}
  bool Connect(std::int32_t, const std::string&, const std::string&,
               const platform::automation::ObjectRef&, const std::string&, std::int32_t,
               platform::automation::Variant&, bool&) override {
    return false;
  }
  std::string TransferDataFile(std::string& documentType) override {
    return documentType == "SOLIDWORKS_COMMON" ? transferDataFile : std::string();
  }
  std::string DefineGuiFile(std::string& documentType) override {
    return documentType == "SOLIDWORKS_COMMON" ? defineGuiFile : std::string();
  }
  // Norvane's answer: an expression in parentheses "(X)" gives "value of X", "(FAIL)" raises,
  // and other texts are literals that stand as they are.
  std::string Prep(const std::string& expression, const std::string& requestChar,
                   std::int32_t context, bool inContext, const std::string& file,
                   const std::string& orxKey, std::int32_t folderContext, const std::string&,
                   const std::string&) override {
    preps.push_back({expression, requestChar, context, inContext, file, orxKey, folderContext});
    if (expression == "(FAIL)") platform::automation::Raise(5, "NRV4CAD3D", "Prep failed");
    if (!refused.empty() && expression == refused) {
      try {
        platform::automation::Raise(5, "Norvane", "Norvane refused " + expression);
      } catch (...) {
        nrvsw::detail::CountFailedRequest();
      }
      return {};
    }
    if (expression.size() > 2 && expression.front() == '(' && expression.back() == ')') {
      return "value of " + expression.substr(1, expression.size() - 2);
    }
    return expression;
  }
  bool IsOxaAddIn() override { return oxaAddIn; }
  std::string OxaAppProgID() override { return oxaProgId; }
  std::int32_t OxaCall(const std::string& progId, const std::string& function,
                       const platform::automation::Variant& args, std::int32_t context,
                       bool inContext, const std::string&, const std::string&,
                       std::int32_t returnMode) override {
    if (oxaCallFails) platform::automation::Raise(462);
    oxaCalls.push_back({progId, function, args, context, inContext, returnMode});
    return 1;
  }
};

class DefsSessionDouble : public nrvsw::clsISldWorks4EDM {
 public:
  struct Callback {
    std::string addIn, function, args;
  };
  std::vector<Callback> callbacks;
  std::int32_t result = 1;
  // Runs in the call, as the other library would (for instance a reload passed back).
  std::function<void()> onCallback;

  platform::automation::ObjectRef Session() override { return nullptr; }
  bool IsAddInSession() override { return false; }
  std::int32_t CallBackAddIn(const std::string& addIn, const std::string& function,
                             std::string& args) override {
    callbacks.push_back({addIn, function, args});
    if (onCallback) onCallback();
    return result;
  }
};

}  // namespace nrvtest
