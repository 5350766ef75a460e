/*
 * Asks a document for its data through late-bound calls, turns the answers into KEY=value lines
 * and writes them to disk in one call. The number GetType answers decides which lines appear: a
 * configuration, component names or sheet names. The text is complete before the disk is touched,
 * so an error raised by the document reaches the caller, while a failed write becomes false.
 */
#include "platform/kvx/KvxFile.h"

#include "platform/automation/Convert.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/Error.h"
#include "platform/automation/Format.h"
#include "platform/automation/Members.h"
#include "platform/win/Disk.h"

namespace platform::kvx {
namespace {

using automation::CallMethod;
using automation::CStr;
using automation::Variant;

const char* TypeName(int type) {
  switch (type) {
    case 1: return "Part";
    case 2: return "Assembly";
    case 3: return "Drawing";
    default: return "Unknown";
  }
}

// The lines of a list the document answers (names of components or sheets).
void AddListLines(std::string& text, const char* label, const Variant& list, bool components) {
  // Bounds are asked only of a dimensioned array; any other answer adds no line.
  if (!list.IsArray() || !list.AsArray().IsDimensioned()) return;
  const auto& items = list.AsArray();
  for (std::int32_t i = items.LBound(); i <= items.UBound(); ++i) {
    const Variant& item = items.At(i);
    // A component is an object whose Name2 is read; a sheet is already its name.
    text += std::string(label) + "=" +
            (components ? CStr(automation::GetProperty(item.AsObject(), "Name2")) : CStr(item)) +
            "\r\n";
  }
}

}  // namespace

std::string KvxFileText(const automation::ObjectRef& document, const std::string& way) {
  const int type = automation::CLng(CallMethod(document, "GetType"));
  std::string text = "KVX 1\r\n";
  text += "Path=" + CStr(CallMethod(document, "GetPathName")) + "\r\n";
  text += std::string("Type=") + TypeName(type) + "\r\n";
  if (type != 3) {
    // Without an active configuration the line is left out, not written empty.
    auto config = CallMethod(document, "GetActiveConfiguration");
    if (config.IsObject() && config.AsObject())
      text += "Configuration=" + CStr(automation::GetProperty(config.AsObject(), "Name")) + "\r\n";
  }
  text += "Title=" + CStr(CallMethod(document, "GetTitle")) + "\r\n";
  if (type == 2) AddListLines(text, "Component", CallMethod(document, "GetComponents", true), true);
  if (type == 3) AddListLines(text, "Sheet", CallMethod(document, "GetSheetNames"), false);
  text += "Way=" + way + "\r\n";
  // nn gives the minutes, since mm stands for the month.
  text += "Time=" + automation::Format(automation::Now(), "yyyy-mm-dd hh:nn:ss") + "\r\n";
  return text;
}

bool WriteKvxFile(const std::string& target, const automation::ObjectRef& document,
                  const std::string& way) {
  if (target.empty() || !document) return false;
  const std::string text = KvxFileText(document, way);
  try {
    win::TheDisk().WriteBytes(target, text);
  } catch (const automation::RuntimeError&) {
    return false;
  }
  return true;
}

}  // namespace platform::kvx
