#pragma once
// The record functions over the real call layer and a scripted Norvane, connected by callback
// object; connection texts n are "T<n>" so that layouts show where each text goes.
#include <string>

#include "nrv/call_layer_fixture.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvRecords_install.h"

namespace nrvrecordstest {

class RecordsTest : public nrvcallstest::CallLayerTest {
 protected:
  explicit RecordsTest(std::int32_t mainVersion = 5) {
    nrvsw::InstallNrvRecordFunctions();
    UseCallback(mainVersion);
    State().globals.NrvXVersion = 560;
    nrvsw::InitStrings("sldw", 0, platform::automation::Variant::Missing());
    auto& table = State().globals.TxTable.AsArray();
    for (std::int32_t i = 13; i <= 54; ++i) {
      table.Set(i, platform::automation::Variant("T" + std::to_string(i)));
    }
  }
  ~RecordsTest() override { nrvsw::detail::ResetNrvTracer(); }

  // Norvane saves the record under this name (with blanks around it) and finds its key.
  void Saves(const std::string& fullName, const std::string& key) {
    norvane->AnswerPrep("$NewDocFullName", " " + fullName + " ");
    norvane->AnswerPrep("#(ORXKEYfromPATH \"" + fullName + "\")", key);
  }
};

}  // namespace nrvrecordstest
