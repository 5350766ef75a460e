/*
 * Holds the slower paths of a scope's store: what happens once names, texts or slots outgrow the
 * inline space, how a Variant is broken down into a slot, and how slots become Variants again when
 * the lists are read. The inline Open and Add come here only for such cases, while Put replaces a
 * value by name and Pairs rebuilds a list. Open must have run first, since these paths rely on the
 * state word and counts it sets.
 */
#include "foundation/ScopeValues.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace nrvsw {

using platform::automation::Variant;
using platform::automation::VarType;

// Growing `blocks` moves only the owning pointers, so text addresses held by slots stay valid.
// `free` and `left` describe the unused tail of the newest block.
struct ScopeValues::Spill {
  std::vector<Slot> slots;
  std::vector<std::unique_ptr<char[]>> blocks;
  char* free = nullptr;
  std::size_t left = 0;
  std::vector<Variant> kept;
};

namespace {
// Texts beyond the scope's own buffer share blocks of this size; a longer one gets its own.
constexpr std::size_t kSpillBlock = 512;
}  // namespace

// `spill_` is indeterminate until the kSpilled bit is set, so the bit must be tested, never the
// pointer.
ScopeValues::Spill& ScopeValues::TheSpill() {
  if (!(state_ & kSpilled)) {
    spill_ = new Spill();
    state_ |= kSpilled;
  }
  return *spill_;
}

// Defined here because Spill is complete only in this file.
void ScopeValues::FreeSpill() { delete spill_; }

const char* ScopeValues::AddSpilledText(std::string_view text) {
  Spill& spill = TheSpill();
  // With 40 bytes left, a text of 100 abandons those 40 and opens a block of 512, leaving 412; a
  // text of 600 gets exactly 600, leaving 0.
  if (text.size() > spill.left) {
    const std::size_t size = std::max(text.size(), kSpillBlock);
    spill.blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
    spill.free = spill.blocks.back().get();
    spill.left = size;
  }
  char* at = spill.free;
  if (!text.empty()) std::memcpy(at, text.data(), text.size());
  spill.free += text.size();
  spill.left -= text.size();
  return at;
}

// Module() and Proc() find the end of these names by their NUL, so it must be stored too; a view
// need not have one.
const char* ScopeValues::AddSpilledName(std::string_view name) {
  const std::string copy(name);  // with its NUL
  return AddSpilledText({copy.c_str(), copy.size() + 1});
}

// A slot's 16-bit length can't hold such a name, so the size goes in front and the returned
// pointer skips it; NameOf reads it back from there. Literals are copied too.
const char* ScopeValues::AddLongName(std::string_view name) {
  const auto size = static_cast<std::uint32_t>(name.size());
  std::string copy(sizeof size, '\0');
  std::memcpy(copy.data(), &size, sizeof size);
  copy.append(name);
  return AddSpilledText(copy) + sizeof size;
}

// The reference holds only until the next spilled slot, which may reallocate the vector.
ScopeValues::Slot& ScopeValues::NewSpilledSlot() {
  Spill& spill = TheSpill();
  ++slotCount_;
  return spill.slots.emplace_back();
}

const ScopeValues::Slot& ScopeValues::SlotAt(std::uint32_t index) const {
  return index < kInlineSlots ? inlineSlots_[index] : spill_->slots[index - kInlineSlots];
}

ScopeValues::Slot& ScopeValues::SlotAt(std::uint32_t index) {
  return index < kInlineSlots ? inlineSlots_[index] : spill_->slots[index - kInlineSlots];
}

// The slot's name length and list must already be set: the String case rewrites them from the slot
// along with the text's shape.
void ScopeValues::StoreVariant(Slot& slot, const Variant& value) {
  switch (value.Kind()) {
    case VarType::Empty: slot.kind = Kind::Empty; return;
    case VarType::Null: slot.kind = Kind::Null; return;
    case VarType::Boolean:
      slot.kind = Kind::Boolean;
      slot.number = value.AsBool();
      return;
    case VarType::Integer:
      slot.kind = Kind::Integer;
      slot.number = value.AsInteger();
      return;
    case VarType::Long:
      slot.kind = Kind::Long;
      slot.number = value.AsLong();
      return;
    case VarType::Single:
      slot.kind = Kind::Single;
      slot.real = value.AsSingle();
      return;
    case VarType::Double:
      slot.kind = Kind::Double;
      slot.real = value.AsDouble();
      return;
    case VarType::Currency:
      slot.kind = Kind::Currency;
      // The scaled integer is kept, so no rounding occurs on the way back.
      slot.number = value.AsCurrency().scaled;
      return;
    case VarType::Date:
      slot.kind = Kind::Date;
      slot.real = value.AsDate();
      return;
    case VarType::Error:
      slot.kind = Kind::Error;
      slot.number = value.AsErrorCode();
      return;
    case VarType::Byte:
      slot.kind = Kind::Byte;
      slot.number = value.AsByte();
      return;
    case VarType::String: {
      const std::string& text = value.AsString();
      StoreText(slot, text);
      return;
    }
    default: {
      Spill& spill = TheSpill();
      slot.kind = Kind::Kept;
      // An index, not a pointer, because `kept` may reallocate as it grows.
      slot.kept = spill.kept.size();
      spill.kept.push_back(value);
      return;
    }
  }
}

void ScopeValues::TakeVariant(Slot& slot, ScopeArg::MakeVariant make) {
  if (slot.kind == Kind::Variant) {
    const Variant& value = *slot.variant;
    StoreVariant(slot, value);
  } else {
    // The temporary Variant lives until StoreVariant returns, long enough for its text to be
    // copied.
    StoreVariant(slot, make(slot.object));
  }
}

void ScopeValues::Put(List list, const ScopeArg& arg) {
  const std::string_view name = arg.Name().View();
  for (std::uint32_t i = 0; i < slotCount_; ++i) {
    Slot& slot = SlotAt(i);
    if (slot.list == list && NameOf(slot) == name) {
      // The slot keeps its name and place.
      const char* keptName = slot.name;
      const std::uint16_t keptLength = slot.nameLength;
      // This overwrites the whole record, including the name and list, which must be restored
      // before TakeValue reads them. The old value's text or kept Variant isn't reclaimed, so
      // repeated replacements use up more space.
      slot = arg.Value();
      slot.name = keptName;
      slot.nameLength = keptLength;
      slot.list = list;
      TakeValue(slot, arg.Maker());
      return;
    }
  }
  Add(list, arg);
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
    case Kind::Error:
      return Variant(platform::automation::ErrorValue{static_cast<std::int32_t>(slot.number)});
    case Kind::Byte: return Variant::Byte(static_cast<std::uint8_t>(slot.number));
    case Kind::Text:
    case Kind::SpilledText: return Variant(std::string(TextOf(slot)));
    case Kind::Kept: return spill_->kept[slot.kept];
    case Kind::Variant:
    case Kind::Other: break;  // made into one of the above when stored
  }
  return Variant();
}

// Pairs come out in the order they were first added, and own their texts, so they can outlive the
// scope.
NameValues ScopeValues::Pairs(List list) const {
  NameValues pairs;
  for (std::uint32_t i = 0; i < slotCount_; ++i) {
    const Slot& slot = SlotAt(i);
    if (slot.list != list) continue;
    pairs.emplace_back(std::string(NameOf(slot)), ValueOf(slot));
  }
  return pairs;
}

}  // namespace nrvsw
