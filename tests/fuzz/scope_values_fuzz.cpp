// The names and values a procedure scope keeps: any list of names and values opened, added and
// replaced reads back as a plain list of pairs does, whether the record keeps them inline, in the
// scope's buffer or spilled to the heap, and names long enough to carry their length.
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/ScopeValues.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/ShowVariant.h"
#include "platform/automation/Variant.h"

namespace {

using nrvsw::ScopeArg;
using nrvsw::ScopeName;
using nrvsw::ScopeValue;
using nrvsw::ScopeValues;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;
using List = ScopeValues::List;

// The input read a byte at a time; zeros once it is spent.
struct Reader {
  std::string_view rest;
  std::uint8_t Byte() {
    if (rest.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(rest.front());
    rest.remove_prefix(1);
    return b;
  }
  std::uint64_t Word() {
    std::uint64_t w = 0;
    for (int i = 0; i < 8; ++i) w = w << 8 | Byte();
    return w;
  }
  // A text of the input's next bytes: mostly short, now and then past the scope's buffer.
  std::string Text() {
    const std::uint8_t shape = Byte();
    std::size_t length = shape & 0x3F;
    if (shape & 0x80) length = length * 16 + Byte();
    const std::string_view taken = rest.substr(0, std::min(length, rest.size()));
    rest.remove_prefix(taken.size());
    std::string text(taken);
    // Repeated to the length asked, so that a short input makes long texts too.
    while (!text.empty() && text.size() < length) text += text.substr(0, length - text.size());
    return text;
  }
};

// Names as literals, which the scope keeps where they stand.
constexpr std::size_t kLiterals = 5;
ScopeName Literal(std::size_t index) {
  switch (index) {
    case 0: return ScopeName("Doc");
    case 1: return ScopeName("Path");
    case 2: return ScopeName("");
    case 3: return ScopeName("ConfigName");
    default: return ScopeName("a");
  }
}

// The value of one pair as the caller hands it over, and what it must read back as.
struct Pair {
  bool literal = false;
  std::string name;
  int kind = 0;
  std::string text;
  bool flag = false;
  int number = 0;
  double real = 0;
  Variant variant;
  Variant expected;
};

Variant VariantOf(Reader& in) {
  const std::uint64_t w = in.Word();
  switch (in.Byte() % 15) {
    case 0: return Variant();
    case 1: return Variant::Null();
    case 2: return Variant(static_cast<bool>(w & 1));
    case 3: return Variant::Integer(static_cast<std::int16_t>(w));
    case 4: return Variant::Long(static_cast<std::int32_t>(w));
    case 5: return Variant::Single(std::bit_cast<float>(static_cast<std::uint32_t>(w)));
    case 6: return Variant(std::bit_cast<double>(w));
    case 7: return Variant::CurrencyFromScaled(static_cast<std::int64_t>(w));
    case 8: return Variant::Date(static_cast<double>(static_cast<std::int32_t>(w)) / 7.0);
    case 9: return Variant(platform::automation::ErrorValue{static_cast<std::int32_t>(w)});
    case 10: return Variant::Byte(static_cast<std::uint8_t>(w));
    case 11: return Variant(in.Text());
    case 12:
      return Variant(
          SafeArray::Of({Variant(in.Text()), Variant::Long(static_cast<std::int32_t>(w))}));
    case 13:
      return Variant(
          platform::automation::Decimal{w, static_cast<std::uint8_t>(w % 29), (w & 2) != 0});
    default: return Variant::Nothing();
  }
}

Pair PairOf(Reader& in) {
  Pair pair;
  const std::uint8_t nameShape = in.Byte();
  if (nameShape % 4 == 0) {
    pair.literal = true;
    pair.name = Literal(nameShape / 4 % kLiterals).View();
  } else if (nameShape == 0xFF) {
    // A name too long for the record's length field.
    pair.name = std::string(ScopeValue::kLongName + in.Byte(), 'N');
  } else {
    pair.name = in.Text();
  }
  pair.kind = in.Byte() % 6;
  switch (pair.kind) {
    case 0:
      pair.text = in.Text();
      pair.expected = Variant(pair.text);
      break;
    case 1:
      pair.flag = in.Byte() & 1;
      pair.expected = Variant(pair.flag);
      break;
    case 2:
      pair.number = static_cast<int>(in.Word());
      pair.expected = Variant::Long(pair.number);
      break;
    case 3:
      pair.real = std::bit_cast<double>(in.Word());
      pair.expected = Variant(pair.real);
      break;
    case 4:
      pair.variant = VariantOf(in);
      pair.expected = pair.variant;
      break;
    default: pair.expected = Variant::Nothing(); break;
  }
  return pair;
}

ScopeName NameOf(const Pair& pair) {
  if (pair.literal)
    for (std::size_t i = 0; i < kLiterals; ++i)
      if (Literal(i).View() == pair.name) return Literal(i);
  return ScopeName(pair.name);
}

ScopeArg ArgOf(const Pair& pair) {
  const ScopeName name = NameOf(pair);
  switch (pair.kind) {
    case 0: return ScopeArg(name, pair.text);
    case 1: return ScopeArg(name, pair.flag);
    case 2: return ScopeArg(name, pair.number);
    case 3: return ScopeArg(name, pair.real);
    case 4: return ScopeArg(name, pair.variant);
    default: return ScopeArg(name, nullptr);
  }
}

// Two numbers with a fraction as the same: their bits (so -0 is not 0), or both not a number (a
// Single kept in a Double comes back as the processor converts it, a signalling NaN quiet).
template <class F>
bool SameReal(F a, F b) {
  return (a != a && b != b) || std::memcmp(&a, &b, sizeof a) == 0;
}

// Two values as the same: their kind and value.
bool Same(const Variant& a, const Variant& b) {
  if (a.Kind() != b.Kind()) return false;
  switch (a.Kind()) {
    case VarType::Single: return SameReal(a.AsSingle(), b.AsSingle());
    case VarType::Double: return SameReal(a.AsDouble(), b.AsDouble());
    case VarType::Date: return SameReal(a.AsDate(), b.AsDate());
    case VarType::Currency: return a.AsCurrency().scaled == b.AsCurrency().scaled;
    case VarType::Decimal: return a.AsDecimal() == b.AsDecimal();
    case VarType::Error: return a.AsErrorCode() == b.AsErrorCode();
    case VarType::Object: return a.IsNothing() == b.IsNothing();
    default: return nrvfuzz::Show(a) == nrvfuzz::Show(b);
  }
}

// The value's type and, for a Single, its bits, which its text may not show.
std::string KindOf(const Variant& v) {
  std::string kind = platform::automation::TypeName(v);
  if (v.Kind() == VarType::Single)
    kind += " " + std::to_string(std::bit_cast<std::uint32_t>(v.AsSingle()));
  return kind;
}

struct Expected {
  List list;
  std::string name;
  Variant value;
};

void Check(const ScopeValues& scope, const std::vector<Expected>& pairs, List list,
           std::string_view input) {
  const nrvsw::NameValues read = scope.Pairs(list);
  std::size_t k = 0;
  for (const Expected& pair : pairs) {
    if (pair.list != list) continue;
    if (k >= read.size()) nrvfuzz::Broken("a pair is missing", pair.name);
    if (read[k].first != pair.name) nrvfuzz::Lost("a name", read[k].first, pair.name);
    if (!Same(read[k].second, pair.value))
      nrvfuzz::Lost("a value", KindOf(read[k].second) + " " + nrvfuzz::Show(read[k].second),
                    KindOf(pair.value) + " " + nrvfuzz::Show(pair.value));
    ++k;
  }
  if (k != read.size()) nrvfuzz::Broken("the scope holds pairs never given", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in{nrvfuzz::Bytes(data, size)};
  const std::string module = in.Text(), proc = in.Text();
  const std::uint64_t owner = in.Word();
  // Up to ten pairs as the scope opens: past its inline slots the list is added one by one.
  std::vector<Pair> opening(in.Byte() % 11);
  for (Pair& pair : opening) pair = PairOf(in);
  std::vector<ScopeArg> args;
  for (const Pair& pair : opening) args.push_back(ArgOf(pair));
  std::vector<Expected> expected;
  for (const Pair& pair : opening) expected.push_back({List::Args, pair.name, pair.expected});

  ScopeValues scope;
  const auto& a = args;
  switch (args.size()) {
    case 0: scope.Open(module, proc, {}, owner); break;
    case 1: scope.Open(module, proc, {a[0]}, owner); break;
    case 2: scope.Open(module, proc, {a[0], a[1]}, owner); break;
    case 3: scope.Open(module, proc, {a[0], a[1], a[2]}, owner); break;
    case 4: scope.Open(module, proc, {a[0], a[1], a[2], a[3]}, owner); break;
    case 5: scope.Open(module, proc, {a[0], a[1], a[2], a[3], a[4]}, owner); break;
    case 6: scope.Open(module, proc, {a[0], a[1], a[2], a[3], a[4], a[5]}, owner); break;
    case 7: scope.Open(module, proc, {a[0], a[1], a[2], a[3], a[4], a[5], a[6]}, owner); break;
    case 8:
      scope.Open(module, proc, {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]}, owner);
      break;
    case 9:
      scope.Open(module, proc, {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]}, owner);
      break;
    default:
      scope.Open(module, proc, {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]}, owner);
      break;
  }
  // The module's and procedure's names end at a zero byte, as a literal does.
  nrvfuzz::ExpectSame("the module's name", scope.Module(), std::string_view(module.c_str()));
  nrvfuzz::ExpectSame("the procedure's name", scope.Proc(), std::string_view(proc.c_str()));
  if ((scope.State() & ~ScopeValues::kSpilled) != (owner & ~ScopeValues::kSpilled))
    nrvfuzz::Broken("the owner's state changed", nrvfuzz::Bytes(data, size));

  // Then values added to either list, or put in place of one of the same name.
  while (!in.rest.empty()) {
    const std::uint8_t step = in.Byte();
    const List list = step & 1 ? List::Vars : List::Args;
    const Pair pair = PairOf(in);
    if (step & 2) {
      scope.Put(list, ArgOf(pair));
      bool replaced = false;
      for (Expected& e : expected) {
        if (e.list == list && e.name == pair.name) {
          e.value = pair.expected;
          replaced = true;
          break;
        }
      }
      if (!replaced) expected.push_back({list, pair.name, pair.expected});
    } else {
      scope.Add(list, ArgOf(pair));
      expected.push_back({list, pair.name, pair.expected});
    }
  }
  Check(scope, expected, List::Args, nrvfuzz::Bytes(data, size));
  Check(scope, expected, List::Vars, nrvfuzz::Bytes(data, size));
  return 0;
}
