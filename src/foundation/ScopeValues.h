#pragma once
// What a procedure scope keeps of its names and values, and the forms in which callers hand them
// over. A scope opens in every procedure, so the common case (two or three names and values that
// fit) is written inline here, where the compiler sees the lengths of literal names: texts are
// copied into a buffer inside the scope, and numbers are stored as they are.
// Variants and texts are made from them only for a line or an error report.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/LogText.h"
#include "platform/automation/ShortCopies.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// A name of a scope: its module's, its procedure's or a value's. A string literal stands for the
// whole run and is kept where it stands; any other text, which may be a temporary of the caller's,
// is copied by the scope (a name in a const char array must outlive the scope, as a literal does).
class ScopeName {
 public:
  template <std::size_t N>
  ScopeName(const char (&literal)[N])  // NOLINT: a literal is a name
      : data_(literal),
        size_(static_cast<std::uint32_t>(std::char_traits<char>::length(literal))),
        fixed_(true) {}
  template <std::size_t N>
  ScopeName(char (&text)[N]) : ScopeName(std::string_view(text)) {}  // NOLINT
  template <class P>
  requires std::is_same_v<P, const char*> || std::is_same_v<P, char*> ScopeName(P text)
      : ScopeName(std::string_view(text)) {}  // NOLINT
  ScopeName(std::string_view text)            // NOLINT
      : data_(text.data()), size_(static_cast<std::uint32_t>(text.size())), fixed_(false) {}
  ScopeName(const std::string& text) : ScopeName(std::string_view(text)) {}  // NOLINT

  std::string_view View() const { return {data_, size_}; }
  const char* Data() const { return data_; }
  std::uint32_t Size() const { return size_; }
  bool Fixed() const { return fixed_; }

 private:
  const char* data_;
  std::uint32_t size_;
  bool fixed_;
};

// A name and value as a scope keeps it, and a value as a caller's braced list hands it over: the
// scope takes the whole record in one copy, then sets the name as it keeps names and copies the
// text the record points at.
struct ScopeValue {
  enum class Kind : std::uint8_t {
    Empty,
    Null,
    Boolean,
    Integer,
    Long,
    Single,
    Double,
    Currency,
    Date,
    Error,
    Byte,
    Text,
    SpilledText,
    Kept,
    // Only while handed over: made into one of the above.
    Variant,
    Other
  };
  enum class List : std::uint8_t { Args, Vars };
  // A name of this length or longer is a copy, with its length in the four bytes before it.
  static constexpr std::uint16_t kLongName = 0xFFFF;

  const char* name;
  // The text's length, the name's length, the kind and the list lie in one word, which Open
  // stores at once: a call site knows all but the text's length when it is compiled.
  // Text and SpilledText only; a Text kept in the scope's own buffer has its length in the low
  // half and its place there in the high half (both at most the buffer's size).
  std::uint32_t textLength;
  std::uint16_t nameLength;  // kLongName: see above
  Kind kind;
  List list;
  union {
    std::int64_t number;                           // Boolean .. Byte
    double real;                                   // Single, Double, Date
    const char* text;                              // Text while handed over, SpilledText
    std::size_t kept;                              // Kept: the index of the Variant
    const platform::automation::Variant* variant;  // Variant
    const void* object;                            // Other
  };
};

// One name and value of a scope's list as the caller writes it ({"Doc", doc}): the value is only
// referred to until the scope copies it, so that a text is not copied twice.
class ScopeArg {
 public:
  using Kind = ScopeValue::Kind;

  template <class T>
  requires std::is_constructible_v<platform::automation::Variant, T&&> ScopeArg(ScopeName name,
                                                                                T&& value)
      : name_(name) {  // NOLINT: the list's own form
    // Set by the scope; given here so that the record is copied whole.
    value_.name = nullptr;
    value_.nameLength = 0;
    value_.list = ScopeValue::List::Args;
    value_.textLength = 0;
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
      SetText(value);
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
      Other(value);
    } else if constexpr (std::is_convertible_v<T&&, const char*>) {
      SetText(std::string_view(static_cast<const char*>(value)));
    } else if constexpr (std::is_same_v<D, bool>) {
      value_.kind = Kind::Boolean;
      value_.number = value ? 1 : 0;
    } else if constexpr (std::is_floating_point_v<D>) {
      // The Variant takes these as Double.
      value_.kind = Kind::Double;
      value_.real = value;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
      // The Variant takes these as int: a Long.
      value_.kind = Kind::Long;
      value_.number = static_cast<int>(value);
    } else if constexpr (std::is_same_v<D, platform::automation::Variant>) {
      value_.kind = Kind::Variant;
      value_.variant = &value;
    } else {
      Other(value);
    }
  }

  using MakeVariant = platform::automation::Variant (*)(const void*);

  // The value without its name, which the scope stores as it keeps names.
  const ScopeValue& Value() const { return value_; }
  const ScopeName& Name() const { return name_; }
  // Makes the Variant of a value of another kind (Other) from the value's object.
  MakeVariant Maker() const { return make_; }

 private:
  void SetText(std::string_view text) {
    value_.kind = Kind::Text;
    value_.text = text.data();
    value_.textLength = static_cast<std::uint32_t>(text.size());
  }
  template <class U>
  void Other(const U& value) {
    value_.kind = Kind::Other;
    value_.object = &value;
    make_ = [](const void* object) {
      return platform::automation::Variant(*static_cast<const U*>(object));
    };
  }

  ScopeName name_;
  ScopeValue value_;
  MakeVariant make_ = nullptr;
};

// The names and values of a scope's two lists. Texts are copied into a buffer inside the scope and,
// once it is full, into blocks on the heap; a copied text never moves, so a slot holds its place
// in the buffer or points at its block.
// Only values without a fixed-size form (objects, arrays, decimals) are kept as Variants.
class ScopeValues {
 public:
  using List = ScopeValue::List;

  ScopeValues() = default;
  ScopeValues(const ScopeValues&) = delete;
  ScopeValues& operator=(const ScopeValues&) = delete;
  ~ScopeValues() {
    if (state_ & kSpilled) [[unlikely]]
      FreeSpill();
  }

  // The values' state word, stored once as Open starts, before anything can spill. Its top bit
  // is the values' own; the rest is the owner's (the scope's count of errors in flight and its
  // flags), kept here so that the scope's exit reads one word for all it must know.
  static constexpr std::uint64_t kSpilled = std::uint64_t{1} << 63;
  std::uint64_t State() const { return state_; }
  void ClearOwnerBits(std::uint64_t bits) { state_ &= ~(bits & ~kSpilled); }

  // Takes a scope's names (a literal where it stands, any other text as a copy) and arguments as
  // it opens, while nothing is stored yet: the slots are the first ones in order, and the count
  // of bytes in use stays in a register while texts are copied (a store through the copy's char
  // pointer could otherwise change it for the compiler).
  void Open(ScopeName module, ScopeName proc, std::initializer_list<ScopeArg> args,
            std::uint64_t ownerState) {
    state_ = ownerState & ~kSpilled;
    std::size_t used = 0;
    moduleName_ = KeepScopeName(module, used);
    procName_ = KeepScopeName(proc, used);
    if (args.size() > kInlineSlots) {
      usedBytes_ = static_cast<std::uint32_t>(used);
      slotCount_ = 0;
      for (const ScopeArg& arg : args) Add(List::Args, arg);
      return;
    }
    Slot* slot = inlineSlots_;
    // Unrolled: most lists hold one to three values, whose kinds are known here.
#pragma GCC unroll 8
    for (const ScopeArg& arg : args) {
      const ScopeValue& value = arg.Value();
      slot->name = KeepName(arg.Name(), used);
      const std::uint16_t nameLength = ShortLength(arg.Name());
      if (value.kind == Kind::Text) {
        StoreText(*slot, {value.text, value.textLength}, nameLength, List::Args, used);
      } else {
        StoreShape(*slot, value.textLength, nameLength, value.kind, List::Args);
        slot->number = value.number;
        if (value.kind >= Kind::Variant) {
          usedBytes_ = static_cast<std::uint32_t>(used);
          TakeVariant(*slot, arg.Maker());
          used = usedBytes_;
        }
      }
      ++slot;
    }
    StoreCounts(used, static_cast<std::uint32_t>(args.size()));
  }
  std::string_view Module() const { return moduleName_; }
  std::string_view Proc() const { return procName_; }

  // Adds a value to a list.
  void Add(List list, const ScopeArg& arg) {
    Slot& slot = NewSlot();
    slot = arg.Value();
    slot.list = list;
    std::size_t used = usedBytes_;
    slot.name = KeepName(arg.Name(), used);
    usedBytes_ = static_cast<std::uint32_t>(used);
    slot.nameLength = ShortLength(arg.Name());
    TakeValue(slot, arg.Maker());
  }
  // Replaces the value of that name in the list, or adds it.
  void Put(List list, const ScopeArg& arg);
  NameValues Pairs(List list) const;

 private:
  using Kind = ScopeValue::Kind;
  // Filled by Add before use: left unset until then, so that a scope clears no slot it never uses.
  using Slot = ScopeValue;
  struct Spill;  // the heap's share: slots, text blocks and Variants beyond the inline ones
  static constexpr std::uint32_t kInlineBytes = 192;
  // The DDE client's request and connect keep seven values.
  static constexpr std::uint32_t kInlineSlots = 8;

  // The module's or procedure's name: a literal where it stands, any other as a copy. Both end
  // in a NUL, as a literal does, so that the scope stores no length for them.
  const char* KeepScopeName(const ScopeName& name, std::size_t& used) {
    if (name.Fixed()) return name.Data();
    const std::string_view text = name.View();
    if (text.size() >= kInlineBytes - used) [[unlikely]]
      return AddSpilledName(text);
    const char* at = CopyIn(text, used);
    inlineBytes_[used++] = '\0';
    return at;
  }
  // A value's name: a literal where it stands, any other as a copy.
  const char* KeepName(const ScopeName& name, std::size_t& used) {
    if (name.Size() >= ScopeValue::kLongName) return AddLongName(name.View());
    return name.Fixed() ? name.Data() : AddText(name.View(), used);
  }
  static std::uint16_t ShortLength(const ScopeName& name) {
    return name.Size() >= ScopeValue::kLongName ? ScopeValue::kLongName
                                                : static_cast<std::uint16_t>(name.Size());
  }
  static std::string_view NameOf(const Slot& slot) {
    if (slot.nameLength != ScopeValue::kLongName) return {slot.name, slot.nameLength};
    std::uint32_t size;
    std::memcpy(&size, slot.name - sizeof size, sizeof size);
    return {slot.name, size};
  }

  static bool Fits(std::string_view text, std::size_t used) {
    return text.size() <= kInlineBytes - used;
  }
  // Copies a text that fits into the scope's buffer.
  char* CopyIn(std::string_view text, std::size_t& used) {
    char* at = inlineBytes_ + used;
    // Most names and values are short: copied in two overlapping moves, without a call.
    platform::automation::CopyBytes(at, text.data(), text.size());
    used += text.size();
    return at;
  }
  const char* AddText(std::string_view text, std::size_t& used) {
    if (!Fits(text, used)) [[unlikely]]
      return AddSpilledText(text);
    return CopyIn(text, used);
  }
  // A text value's shape and copy. A text that fits is copied into the buffer, and its place
  // there goes into its length word, which is known before the copy (its address would be
  // computed from the scope's own).
  void StoreText(Slot& slot, std::string_view text, std::uint16_t nameLength, List list,
                 std::size_t& used) {
    if (!Fits(text, used)) [[unlikely]] {
      StoreShape(slot, static_cast<std::uint32_t>(text.size()), nameLength, Kind::SpilledText,
                 list);
      slot.text = AddSpilledText(text);
      return;
    }
    StoreShape(slot, static_cast<std::uint32_t>(text.size() | used << 16), nameLength, Kind::Text,
               list);
    CopyIn(text, used);
  }
  // The text of a slot whose name and list are set.
  void StoreText(Slot& slot, std::string_view text) {
    std::size_t used = usedBytes_;
    StoreText(slot, text, slot.nameLength, slot.list, used);
    usedBytes_ = static_cast<std::uint32_t>(used);
  }
  std::string_view TextOf(const Slot& slot) const {
    if (slot.kind == Kind::Text) {
      return {inlineBytes_ + (slot.textLength >> 16), slot.textLength & 0xFFFF};
    }
    return {slot.text, slot.textLength};
  }
  // A scope is bound by its stores, so Open writes pairs of fields that lie side by side as one
  // word each: the compiler stores them field by field otherwise, a call site's constant name
  // length, kind and list included. (The literal mark of a stored slot is not read again.)
  static void StoreShape(Slot& slot, std::uint32_t textLength, std::uint16_t nameLength, Kind kind,
                         List list) {
    static_assert(offsetof(Slot, nameLength) == offsetof(Slot, textLength) + 4 &&
                  offsetof(Slot, kind) == offsetof(Slot, nameLength) + 2 &&
                  offsetof(Slot, list) == offsetof(Slot, kind) + 1 &&
                  std::endian::native == std::endian::little);
    const std::uint64_t word = textLength | std::uint64_t{nameLength} << 32 |
                               std::uint64_t{static_cast<std::uint8_t>(kind)} << 48 |
                               std::uint64_t{static_cast<std::uint8_t>(list)} << 56;
    std::memcpy(&slot.textLength, &word, sizeof word);
  }
  // The bytes in use are at most the buffer's size.
  void StoreCounts(std::size_t usedBytes, std::uint32_t slotCount) {
    static_assert(offsetof(ScopeValues, slotCount_) == offsetof(ScopeValues, usedBytes_) + 4 &&
                  std::endian::native == std::endian::little);
    const std::uint64_t word = usedBytes | std::uint64_t{slotCount} << 32;
    std::memcpy(&usedBytes_, &word, sizeof word);
  }
  Slot& NewSlot() {
    if (slotCount_ < kInlineSlots) return inlineSlots_[slotCount_++];
    return NewSpilledSlot();
  }
  // Makes the slot's value its own: a copy of a text, a Variant's value in a fixed-size form.
  // Only the slot and the maker are handed on, never the caller's list: the list stays local to
  // the caller, so the compiler carries its constant kinds and names into the filling.
  void TakeValue(Slot& slot, ScopeArg::MakeVariant make) {
    if (slot.kind == Kind::Text) {
      StoreText(slot, {slot.text, slot.textLength});
    } else if (slot.kind >= Kind::Variant) {
      TakeVariant(slot, make);
    }
  }

  const char* AddSpilledText(std::string_view text);
  const char* AddSpilledName(std::string_view name);
  const char* AddLongName(std::string_view name);
  Slot& NewSpilledSlot();
  Spill& TheSpill();
  void FreeSpill();
  void TakeVariant(Slot& slot, ScopeArg::MakeVariant make);
  void StoreVariant(Slot& slot, const platform::automation::Variant& value);
  const Slot& SlotAt(std::uint32_t index) const;
  Slot& SlotAt(std::uint32_t index);
  platform::automation::Variant ValueOf(const Slot& slot) const;

  // Set by Open, which every scope runs first; the spill pointer only once something spills (a
  // store that most scopes save). The record comes before the slots and the first slots before
  // the texts, so that a scope with few values touches few cache lines.
  std::uint64_t state_;
  const char* moduleName_;
  const char* procName_;
  std::uint32_t usedBytes_;
  std::uint32_t slotCount_;
  Spill* spill_;  // set with kSpilled
  Slot inlineSlots_[kInlineSlots];
  char inlineBytes_[kInlineBytes];
};

}  // namespace nrvsw
