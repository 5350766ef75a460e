#include "foundation/ProcScope.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlAppLogHandler_state.h"

namespace nrvsw {

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {
// clsApp.LogMsg hands its lines unchanged to App_LogMsg, with or without the application object.
void AppLog(std::int32_t condition, const LogText& msg, const std::string& module,
            const std::string& proc) {
  App_LogMsg(condition, msg, module, proc);
}
}  // namespace

const LogChannel& AppLogChannel() {
  static const LogChannel channel{&AppLog, &CentralErrorHandler, &detail::LogHandler().logMode};
  return channel;
}

Variant NameValueList(const NameValues& pairs) {
  if (pairs.empty()) return Variant::Missing();
  std::vector<Variant> list;
  list.reserve(pairs.size());
  for (const auto& [name, value] : pairs) list.emplace_back(SafeArray::Of({Variant(name), value}));
  return Variant(SafeArray::Of(std::move(list)));
}

// --- ScopeValues ----------------------------------------------------------------------------

ScopeValues::~ScopeValues() {
  if (bytes_ != inlineBytes_) delete[] bytes_;
  if (slots_ != inlineSlots_) delete[] slots_;
}

std::uint32_t ScopeValues::AddText(std::string_view text) {
  const std::uint32_t at = byteCount_;
  const std::size_t needed = std::size_t{byteCount_} + text.size();
  if (needed > byteCapacity_) {
    const std::size_t capacity = std::max<std::size_t>(needed, std::size_t{byteCapacity_} * 2);
    auto* grown = new char[capacity];
    std::memcpy(grown, bytes_, byteCount_);
    if (bytes_ != inlineBytes_) delete[] bytes_;
    bytes_ = grown;
    byteCapacity_ = static_cast<std::uint32_t>(capacity);
  }
  if (!text.empty()) std::memcpy(bytes_ + at, text.data(), text.size());
  byteCount_ = static_cast<std::uint32_t>(needed);
  return at;
}

ScopeValues::Slot& ScopeValues::NewSlot() {
  if (slotCount_ == slotCapacity_) {
    const std::uint16_t capacity = static_cast<std::uint16_t>(slotCapacity_ * 2);
    auto* grown = new Slot[capacity];
    std::copy(slots_, slots_ + slotCount_, grown);
    if (slots_ != inlineSlots_) delete[] slots_;
    slots_ = grown;
    slotCapacity_ = capacity;
  }
  return slots_[slotCount_++];
}

void ScopeValues::Keep(Slot& slot, Variant value) {
  slot.kind = Kind::Kept;
  slot.number = static_cast<std::int64_t>(kept_.size());
  kept_.push_back(std::move(value));
}

void ScopeValues::StoreVariant(Slot& slot, const Variant& value) {
  switch (value.Kind()) {
    case VarType::Empty: slot.kind = Kind::Empty; return;
    case VarType::Null: slot.kind = Kind::Null; return;
    case VarType::Boolean: slot.kind = Kind::Boolean; slot.number = value.AsBool(); return;
    case VarType::Integer: slot.kind = Kind::Integer; slot.number = value.AsInteger(); return;
    case VarType::Long: slot.kind = Kind::Long; slot.number = value.AsLong(); return;
    case VarType::Single: slot.kind = Kind::Single; slot.real = value.AsSingle(); return;
    case VarType::Double: slot.kind = Kind::Double; slot.real = value.AsDouble(); return;
    case VarType::Currency: slot.kind = Kind::Currency; slot.number = value.AsCurrency().scaled; return;
    case VarType::Date: slot.kind = Kind::Date; slot.real = value.AsDate(); return;
    case VarType::Error: slot.kind = Kind::Error; slot.number = value.AsErrorCode(); return;
    case VarType::Byte: slot.kind = Kind::Byte; slot.number = value.AsByte(); return;
    case VarType::String: {
      const std::string& text = value.AsString();
      slot.kind = Kind::Text;
      slot.textLength = static_cast<std::uint32_t>(text.size());
      slot.number = AddText(text);
      return;
    }
    default: Keep(slot, value); return;
  }
}

void ScopeValues::Store(Slot& slot, const ScopeArg& arg) {
  switch (arg.ValueKind()) {
    case ScopeArg::Kind::Boolean: slot.kind = Kind::Boolean; slot.number = arg.Number(); return;
    case ScopeArg::Kind::Long: slot.kind = Kind::Long; slot.number = arg.Number(); return;
    case ScopeArg::Kind::Double: slot.kind = Kind::Double; slot.real = arg.Real(); return;
    case ScopeArg::Kind::Text:
      slot.kind = Kind::Text;
      slot.textLength = static_cast<std::uint32_t>(arg.Text().size());
      slot.number = AddText(arg.Text());
      return;
    case ScopeArg::Kind::Variant: StoreVariant(slot, arg.VariantValue()); return;
    case ScopeArg::Kind::Other: StoreVariant(slot, arg.MakeOther()); return;
  }
}

void ScopeValues::Put(List list, const ScopeArg& arg, bool replace) {
  const std::string_view name = arg.Name();
  if (replace) {
    for (std::uint16_t i = 0; i < slotCount_; ++i) {
      Slot& slot = slots_[i];
      if (slot.list == list && TextAt(slot.name, slot.nameLength) == name) {
        Store(slot, arg);
        return;
      }
    }
  }
  // The slot is filled before the text is added: adding may move the buffer, never the slots.
  Slot& slot = NewSlot();
  slot.list = list;
  slot.textLength = 0;
  slot.number = 0;
  slot.real = 0;
  slot.nameLength = static_cast<std::uint16_t>(name.size());
  slot.name = AddText(name);
  Store(slot, arg);
}

Variant ScopeValues::ValueOf(const Slot& slot) const {
  switch (slot.kind) {
    case Kind::Empty: return Variant();
    case Kind::Null: return Variant::Null();
    case Kind::Boolean: return Variant(slot.number != 0);
    case Kind::Integer: return Variant::Integer(static_cast<std::int16_t>(slot.number));
    case Kind::Long: return Variant::Long(static_cast<std::int32_t>(slot.number));
    case Kind::Single: return Variant::Single(static_cast<float>(slot.real));
    case Kind::Double: return Variant(slot.real);
    case Kind::Currency: return Variant::CurrencyFromScaled(slot.number);
    case Kind::Date: return Variant::Date(slot.real);
    case Kind::Error: return Variant(platform::automation::ErrorValue{static_cast<std::int32_t>(slot.number)});
    case Kind::Byte: return Variant::Byte(static_cast<std::uint8_t>(slot.number));
    case Kind::Text:
      return Variant(std::string(TextAt(static_cast<std::uint32_t>(slot.number), slot.textLength)));
    case Kind::Kept: return kept_[static_cast<std::size_t>(slot.number)];
  }
  return Variant();
}

NameValues ScopeValues::Pairs(List list) const {
  NameValues pairs;
  for (std::uint16_t i = 0; i < slotCount_; ++i) {
    const Slot& slot = slots_[i];
    if (slot.list != list) continue;
    pairs.emplace_back(std::string(TextAt(slot.name, slot.nameLength)), ValueOf(slot));
  }
  return pairs;
}

// --- ProcScope ------------------------------------------------------------------------------

ProcScope::ProcScope(std::string_view module, std::string_view proc,
                     std::initializer_list<ScopeArg> args, ScopeLines lines,
                     const LogChannel& channel, ValueQuotes quotes)
    : channel_(channel),
      quotes_(quotes),
      exitLine_(lines != ScopeLines::None),
      uncaughtAtEntry_(std::uncaught_exceptions()) {
  TakeNames(module, proc);
  for (const ScopeArg& arg : args) values_.Put(ScopeValues::List::Args, arg, false);
  WriteEntryLine(lines);
}

ProcScope::ProcScope(std::string_view module, std::string_view proc, const NameValues& args,
                     ScopeLines lines, const LogChannel& channel, ValueQuotes quotes)
    : channel_(channel),
      quotes_(quotes),
      exitLine_(lines != ScopeLines::None),
      uncaughtAtEntry_(std::uncaught_exceptions()) {
  TakeNames(module, proc);
  for (const auto& [name, value] : args) {
    values_.Put(ScopeValues::List::Args, ScopeArg(name, value), false);
  }
  WriteEntryLine(lines);
}

// The module's and procedure's names lead the scope's values.
void ProcScope::TakeNames(std::string_view module, std::string_view proc) {
  moduleLength_ = static_cast<std::uint32_t>(module.size());
  procLength_ = static_cast<std::uint32_t>(proc.size());
  values_.AddText(module);
  values_.AddText(proc);
}

void ProcScope::WriteEntryLine(ScopeLines lines) {
  if (lines != ScopeLines::EntryAndExit || !Admits(NrvLogProcEntry)) return;
  const NameValues args = Args();
  channel_.logMsg(NrvLogProcEntry, LogText(args, quotes_), Module(), Proc());
}

ProcScope::~ProcScope() {
  // An error passing through to the caller's error branch skips the rest of the procedure.
  if (!exitLine_ || !Admits(NrvLogProcExit) || std::uncaught_exceptions() > uncaughtAtEntry_) return;
  try {
    const NameValues vars = Vars();
    channel_.logMsg(NrvLogProcExit, LogText(vars, quotes_), Module(), Proc());
  } catch (...) {
    // The log reports its own failures; a channel that raises anyway loses this line.
  }
}

void ProcScope::ReportError(ReportLists lists) { ReportErrorAs(Proc(), lists); }

void ProcScope::ReportErrorAs(const std::string& procName, ReportLists lists) {
  Err().SetFromCurrentException();
  if (lists == ReportLists::With) {
    channel_.reportError(Module(), procName, NameValueList(Args()), NameValueList(Vars()));
  } else {
    channel_.reportError(Module(), procName, Variant::Missing(), Variant::Missing());
  }
}

bool ResumeNext(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (...) {
    Err().SetFromCurrentException();
    return false;
  }
}

}  // namespace nrvsw
