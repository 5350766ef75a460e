#pragma once
// The drawings of models against SolidWorks' stand-in: a part with two configurations that
// Norvane knows (record K1, configurations C1 and C2), Norvane's data-sheet copy, short file name
// and parent opening as recording doubles, the drawing's view list, new documents, insertion and
// the sheet-format choice as recording doubles of the session's slots.
#include <string>
#include <vector>

#include "docops/new_doc_fixture.h"
#include "platform/automation/Convert.h"
#include "session/SessionFunctionSeams.h"
#include "support/doc_operation_args.h"
#include "support/named_args_double.h"
#include "support/record_call_args.h"

namespace nrvtest {

// Adds Norvane's records and the drawing steps to the fixture for new documents. The doubles hold
// this object, so they must not be called after it is gone.
class DrawingsTest : public NewDocTest {
 protected:
  static constexpr const char* kModel = "C:\\Work\\Welle.sldprt";
  static constexpr const char* kOther = "C:\\Work\\Nabe.sldprt";

  DrawingsTest() {
    // Comes before the doubles below, which are then put into the slots the tests rely on.
    nrvsw::InstallDrawingsFromModels();
    // The file is only written; a test that needs the model open has to open it itself.
    Write(kModel, PartWith({"Kurz", "Lang"}));
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    Connection().config["SLDPRT|ConfigurationHandlingOptions"] = Variant("0");
    Connection().knownDocuments[kModel] = "K1";
    Connection().knownConfigs["K1|Kurz"] = "C1";
    Connection().knownConfigs["K1|Lang"] = "C2";

    auto& records = nrvsw::TheNrvRecordFuncs();
    records.NrvCopyDatasheet = NamedArgsDouble<CopyDatasheetArgs>([this](CopyDatasheetArgs& a) {
      // Flags appear as a word or as nothing, so an unset one leaves two bars side by side. A
      // silent copy for Lang reads 2, the file, SLDDRW twice, Lang, the key, an empty place and
      // the field list.
      copies.push_back(std::to_string(a.DlgStyle) + "|" + a.OrigFileName + "|" + a.FileTypes + "|" +
                       a.DefaultFileType + "|" + a.OrigConfigName + "|" + a.OrigORXKEY + "|" +
                       (a.IsLibraryPart ? "library" : "") + "|" + FieldsText(a.CustomSetFields));
      // The key goes back through the argument while the file name is the return value, so the
      // caller gets the new record in two parts.
      a.CopyORXKEY = copyAnswerKey;
      return copyAnswer;
    });
    records.NrvSetFileName = [this](const std::string& value, bool inContext,
                                    const std::string& key) {
      fileNames.push_back(value + "|" + (inContext ? "context" : "") + "|" + key);
    };
    // The key arrives as a changeable reference, but this double leaves it as it is.
    records.NrvOpenDocParent = [this](const std::string& child, const std::string& config,
                                      std::string& key, bool library, const std::string& extension,
                                      const std::string& defBased) {
      parents.push_back(child + "|" + config + "|" + key + "|" + (library ? "library" : "") + "|" +
                        extension + "|" + defBased);
    };
    // Ignores which drawing is asked about and returns the current views, so a test has to set
    // them before the call.
    nrvsw::TheSessionFunctionSeams().SW_GetDrawingChildDocuments = [this](const ObjectRef&) {
      return views;
    };
    auto& slots = nrvsw::TheDocOperations();
    slots.SW_NewDoc2 = NamedArgsDouble<NewDoc2Args>([this](NewDoc2Args& a) {
      made.push_back(a.FullFileName + "|" + std::to_string(a.DocType) + "|" +
                     (a.SelectTemplate ? "select" : "") + "|" + a.DocTemplate + "|" +
                     std::to_string(a.DwgTemplateType) + "|" + a.CustomDwgTemplate + "|" +
                     std::to_string(a.DwgPaperSize) + "|" + Text(a.DwgPaperWidth) + "|" +
                     Text(a.DwgPaperHeight));
      // Writes and opens a real drawing with one sheet under the name asked for, so the caller
      // gets a document with a path. Tests that make the same name again close the earlier drawing
      // first.
      Document drawing = Model(DocType::Drawing);
      drawing.sheets.push_back(SheetOf(8, 8, ""));
      return ObjectRef(Open(a.FullFileName, drawing));
    });
    slots.SW_InsertDoc = NamedArgsDouble<InsertDocArgs>([this](InsertDocArgs& a) {
      // Reads the title through automation, as the target comes as a plain object reference;
      // without a target it stays empty.
      const std::string targetTitle =
          a.TargetDoc ? Text(platform::automation::CallMethod(a.TargetDoc, "GetTitle")) : "";
      inserted.push_back(a.InsertDocFullName + "|" + a.ConfigName + "|" +
                         (a.DocToInsert ? "doc" : "") + "|" + targetTitle + "|" +
                         (a.NamedView ? "named" : "") + "|" + (a.SelectConfig ? "select" : "") +
                         "|" + (a.InsertNewDoc ? "new" : "") + "|" +
                         (a.UseAlwaysDefaultInsertionPoint ? "default" : ""));
      // Nothing is placed on the sheet; the answer alone decides whether the caller sees the
      // insertion as done.
      return insertAnswer;
    });
  }

  // Name and configuration go in and out: empty ones are filled from the model, so a test can
  // check them after the call.
  ObjectRef NewDrawing(const ObjectRef& model, std::string& name, std::string& config,
                       const std::string& key = "", bool silent = false) {
    return nrvsw::SW_NewDrawingFromModel(model, name, config, key, false, silent);
  }
  std::string DataSheet(const ObjectRef& drawing, std::string& name, std::string& title,
                        bool family = false) {
    return nrvsw::SW_NewDrawingDataSheetFromModel(drawing, name, title, family, true);
  }
  // A drawing whose views the view list names.
  ObjectRef OpenDrawing(const std::string& path) {
    Document drawing = Model(DocType::Drawing);
    drawing.sheets.push_back(SheetOf(8, 8, ""));
    return ObjectRef(Open(path, drawing));
  }
  static std::string Text(const Variant& value) { return platform::automation::CStr(value); }
  // The pairs of the copy's field list as "name=value", the empty elements as "-".
  static std::string FieldsText(const Variant& fields) {
    // Keeps a value that is no array apart from an array without elements, which gives an empty
    // text.
    if (!fields.IsArray()) return "<no list>";
    std::string out;
    const auto& list = fields.AsArray();
    // Uses the bounds of the array itself and includes the upper one. A pair FILE_TYPE and SLDDRW
    // followed by an empty element gives FILE_TYPE=SLDDRW,-.
    for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
      if (!out.empty()) out += ",";
      const Variant& e = list.At(i);
      out += e.IsArray() ? Text(e.AsArray().At(0)) + "=" + Text(e.AsArray().At(1)) : "-";
    }
    return out;
  }
  // The view list of a drawing: one entry of view, model and configuration per view.
  static Variant ViewList(const std::vector<std::vector<std::string>>& entries) {
    std::vector<Variant> list;
    for (const auto& e : entries) {
      // An empty entry becomes a plain text in place of an array, to show how the caller treats an
      // element that is no list.
      if (e.empty()) {
        list.emplace_back("no list");
        continue;
      }
      // A filled entry must have three texts, since they are read without a check.
      list.emplace_back(
          platform::automation::SafeArray::Of({Variant(e[0]), Variant(e[1]), Variant(e[2])}));
    }
    return Variant(platform::automation::SafeArray::Of(std::move(list)));
  }

  // The default name ends like a part, so a drawing made from it must change the ending to SLDDRW.
  // An empty answer means that no record was made.
  std::string copyAnswer = "C:\\Work\\X1.SLDPRT";
  std::string copyAnswerKey = "D7";
  bool insertAnswer = true;
  // Empty unless a test fills it, which stands for a drawing without model views.
  Variant views;
  std::vector<std::string> copies;
  std::vector<std::string> fileNames;
  std::vector<std::string> parents;
  std::vector<std::string> made;
  std::vector<std::string> inserted;
};

}  // namespace nrvtest
