#pragma once
// What the libraries rely on of Norvane: its callback object (of its call library oxa_call) and
// the names of its DDE server. Whatever takes Norvane's place implements OxaCallback; the libraries
// reach it late-bound by the names "Call" and "Prep", or typed through QueryInterface.
#include <cstdint>
#include <string>

#include "platform/automation/Members.h"

namespace platform::norvane {

class OxaCallback : public automation::AutomationObject {
 public:
  static constexpr automation::Guid kIid =
      automation::Guid::Literal("{6F2A9D10-4B7E-4C21-8E5A-0D3B7C9A1E01}");

  // Runs the Norvane function FnName with the argument string Arg1 (Arg2 stays empty) and returns
  // its 32-bit result.
  virtual std::int32_t Call(const std::string& FnName, const std::string& Arg1,
                            const std::string& Arg2) = 0;
  // Evaluates an expression in Norvane's syntax and returns its text. Raises
  // kErrNorvaneEnded once Norvane has ended.
  virtual std::string Prep(const std::string& Expression) = 0;

  std::string TypeName() const override { return "OxaCallback"; }
  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;
};

// The error a callback object raises once its Norvane has ended ("The RPC server is unavailable").
inline constexpr std::int32_t kErrNorvaneEnded = static_cast<std::int32_t>(0x800706BAu);

// Norvane's DDE server: the service of main version 5, that of main version 4, and the topic of
// the system conversation.
inline constexpr const char* kDdeServiceV5 = "ORX.NORVANE5.DDE";
inline constexpr const char* kDdeServiceV4 = "ORX.NORVANE.DDE";
inline constexpr const char* kDdeSystemTopic = "System";

// The variable whose numeric value proves a callback object valid: Norvane's main version.
inline constexpr const char* kMainVersionExpression = "$_NRVHVER";

}  // namespace platform::norvane
