/*
 * Gives the runtime's variant value and its arrays their behaviour: making values of an exact
 * kind, reading them back without conversion, and storing, resizing and copying array elements. A
 * Variant owns its array through a box that copies deeply, so a change to one Variant's array does
 * not show in another's. Array access first turns subscripts into a storage offset, checking them
 * against the bounds, then reads through Elements() or writes through Store(). Arrays of Doubles
 * hold their numbers in a plain block with a lazily built list of Variants beside it; code that
 * changes one must keep the other in step or mark the list as not built. The free functions at the
 * end answer the runtime's questions from these methods.
 */
#include "platform/automation/Variant.h"

#include <algorithm>
#include <utility>

#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"

namespace platform::automation {

namespace {
// Marked noreturn so that the accessors below can end in the call without returning a value.
[[noreturn]] void TypeMismatch() { Raise(err::kTypeMismatch); }
[[noreturn]] void OutOfRange() { Raise(err::kSubscriptOutOfRange); }
}  // namespace

// --- Variant ---------------------------------------------------------------------------------

Variant::ArrayBox::ArrayBox(SafeArray array)
    : array_(std::make_unique<SafeArray>(std::move(array))) {}
Variant::ArrayBox::ArrayBox(const ArrayBox& other)
    : array_(std::make_unique<SafeArray>(*other.array_)) {}
// The new copy is complete before the old array is released, so a copy that throws leaves this box
// as it was.
Variant::ArrayBox& Variant::ArrayBox::operator=(const ArrayBox& other) {
  if (this != &other) array_ = std::make_unique<SafeArray>(*other.array_);
  return *this;
}
// Moving hands over the pointer and leaves the source box without an array, so the source may
// afterwards only be assigned to or destroyed. The moves and the destructor are defined here
// because the header declares the box before SafeArray is a complete type.
Variant::ArrayBox::ArrayBox(ArrayBox&&) noexcept = default;
Variant::ArrayBox& Variant::ArrayBox::operator=(ArrayBox&&) noexcept = default;
Variant::ArrayBox::~ArrayBox() = default;

Variant::Variant(SafeArray array) : data_(ArrayBox(std::move(array))) {}

Variant Variant::Null() {
  Variant v;
  v.data_ = NullTag{};
  return v;
}

// Assigning an int16_t selects that alternative exactly. The constructors have no overload for it:
// a short would be promoted to int and become a Long, which is why Integer, Single and Byte have
// factories.
Variant Variant::Integer(std::int16_t x) {
  Variant v;
  v.data_ = x;
  return v;
}

Variant Variant::Long(std::int32_t x) {
  Variant v;
  v.data_ = x;
  return v;
}

Variant Variant::Single(float x) {
  Variant v;
  v.data_ = x;
  return v;
}

Variant Variant::Byte(std::uint8_t x) {
  Variant v;
  v.data_ = x;
  return v;
}

VarType Variant::Type() const {
  if (!IsArray()) return Kind();
  // An array of Doubles gives 8192 | 5 = 8197.
  return static_cast<VarType>(static_cast<int>(VarType::Array) |
                              static_cast<int>(AsArray().ElementType()));
}

// Nothing is still of kind Object; what marks it is the null reference inside.
bool Variant::IsNothing() const { return IsObject() && !std::get<ObjectRef>(data_); }

// Missing is one particular error value, so an ErrorValue with another code answers false.
bool Variant::IsMissing() const {
  auto* e = std::get_if<ErrorValue>(&data_);
  return e && e->scode == kMissingScode;
}

// A Date answers false although it holds a double, and so does an array, whatever its element
// type.
bool Variant::IsNumericKind() const {
  switch (Kind()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Decimal:
    case VarType::Byte: return true;
    default: return false;
  }
}

// This accessor and those after it match the stored alternative exactly and never widen: an
// Integer 5 read with AsLong raises error 13. Those that return a reference point into this
// Variant, so the reference lasts only until the value is replaced or destroyed.
bool Variant::AsBool() const {
  if (auto* p = std::get_if<bool>(&data_)) return *p;
  TypeMismatch();
}
std::int16_t Variant::AsInteger() const {
  if (auto* p = std::get_if<std::int16_t>(&data_)) return *p;
  TypeMismatch();
}
std::int32_t Variant::AsLong() const {
  if (auto* p = std::get_if<std::int32_t>(&data_)) return *p;
  TypeMismatch();
}
float Variant::AsSingle() const {
  if (auto* p = std::get_if<float>(&data_)) return *p;
  TypeMismatch();
}
double Variant::AsDouble() const {
  if (auto* p = std::get_if<double>(&data_)) return *p;
  TypeMismatch();
}
Currency Variant::AsCurrency() const {
  if (auto* p = std::get_if<Currency>(&data_)) return *p;
  TypeMismatch();
}
const Decimal& Variant::AsDecimal() const {
  if (auto* p = std::get_if<Decimal>(&data_)) return *p;
  TypeMismatch();
}
double Variant::AsDate() const {
  if (auto* p = std::get_if<DateValue>(&data_)) return p->value;
  TypeMismatch();
}
const std::string& Variant::AsString() const {
  if (auto* p = std::get_if<std::string>(&data_)) return *p;
  TypeMismatch();
}
const ObjectRef& Variant::AsObject() const {
  if (auto* p = std::get_if<ObjectRef>(&data_)) return *p;
  TypeMismatch();
}
std::int32_t Variant::AsErrorCode() const {
  if (auto* p = std::get_if<ErrorValue>(&data_)) return p->scode;
  TypeMismatch();
}
std::uint8_t Variant::AsByte() const {
  if (auto* p = std::get_if<std::uint8_t>(&data_)) return *p;
  TypeMismatch();
}
const SafeArray& Variant::AsArray() const {
  if (auto* p = std::get_if<ArrayBox>(&data_)) return p->get();
  TypeMismatch();
}
SafeArray& Variant::AsArray() {
  if (auto* p = std::get_if<ArrayBox>(&data_)) return p->get();
  TypeMismatch();
}

// --- SafeArray -------------------------------------------------------------------------------

ArrayBounds::ArrayBounds(std::span<const ArrayBound> bounds) : size_(bounds.size()) {
  // Exactly one of the two stores is filled, and size_ alone tells data() which one to read.
  if (size_ <= kInline) {
    std::copy(bounds.begin(), bounds.end(), inline_);
  } else {
    more_.assign(bounds.begin(), bounds.end());
  }
}

ArrayBounds& ArrayBounds::operator=(ArrayBounds&& other) noexcept {
  if (this != &other) {
    std::copy(other.inline_, other.inline_ + kInline, inline_);
    more_ = std::move(other.more_);
    // The source's size must drop to 0 along with its list. SafeArray's defaulted moves rely on
    // this: a moved-from array then reports itself undimensioned.
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

SafeArray::SafeArray(VarType elementType) : elementType_(elementType) {}

SafeArray::SafeArray(VarType elementType, std::vector<ArrayBound> bounds)
    : elementType_(elementType) {
  // ReDimTo chooses the storage by elementType_, so the type has to be set before this call.
  ReDimTo(bounds);
}

SafeArray::SafeArray(VarType elementType, std::initializer_list<ArrayBound> bounds)
    : elementType_(elementType) {
  ReDimTo(bounds);
}

// A Double array copies its block and leaves its view behind: the copy builds its own on access.
SafeArray::SafeArray(const SafeArray& other)
    : elementType_(other.elementType_), bounds_(other.bounds_), doubles_(other.doubles_) {
  if (!HoldsDoubles()) elements_ = other.elements_;
}

SafeArray& SafeArray::operator=(const SafeArray& other) {
  if (this != &other) {
    // Copying into a local first leaves this array unchanged if the copy throws.
    SafeArray copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// Runs from a const read and fills mutable members, so for threads sharing a Double array the
// first read counts as a write. The flag is set last: if filling the list throws, the view still
// counts as not built.
const std::vector<Variant>& SafeArray::BuildView() const {
  elements_.assign(doubles_.begin(), doubles_.end());
  viewBuilt_ = true;
  return elements_;
}

SafeArray SafeArray::Of(std::initializer_list<Variant> values) {
  return Of(std::vector<Variant>(values));
}

SafeArray SafeArray::Of(std::vector<Variant> values) {
  SafeArray a(VarType::Variant);
  // The count is read before the values are moved out. An empty list gives a dimensioned array
  // with bounds 0 to -1, not an undimensioned one.
  a.bounds_ = ArrayBounds(ArrayBound{0, static_cast<std::int32_t>(values.size())});
  a.elements_ = std::move(values);
  return a;
}

std::int32_t SafeArray::LBound(int dimension) const {
  // Dimensions count from 1, and an undimensioned array has none, so every request on it ends
  // here.
  if (dimension < 1 || dimension > Dimensions()) OutOfRange();
  return bounds_[dimension - 1].lower;
}

std::int32_t SafeArray::UBound(int dimension) const {
  if (dimension < 1 || dimension > Dimensions()) OutOfRange();
  return bounds_[dimension - 1].upper();
}

namespace {
// The position of a subscript inside one dimension; error 9 outside it.
std::size_t Relative(std::int32_t subscript, const ArrayBound& bound) {
  // Subtracting in 64 bits keeps extreme subscripts and bounds from overflowing. With lower 1 and
  // count 3, subscript 3 gives 2, while 4 gives 3 and is refused; a count of 0 refuses every
  // subscript.
  const std::int64_t rel = std::int64_t{subscript} - bound.lower;
  if (rel < 0 || rel >= bound.count) OutOfRange();
  return static_cast<std::size_t>(rel);
}

// The positions of one and two subscripts. Reading an element takes them here, inside this file,
// so that a walk over an array calls nothing of the library beyond the element access itself.
std::size_t OffsetOf(const ArrayBounds& bounds, std::int32_t i) {
  if (bounds.size() != 1) OutOfRange();
  return Relative(i, bounds[0]);
}

std::size_t OffsetOf(const ArrayBounds& bounds, std::int32_t i, std::int32_t j) {
  if (bounds.size() != 2) OutOfRange();
  // The first subscript moves fastest. In a zero-based array of 3 by 4, element (2, 1) lies at 2 +
  // 1 * 3 = 5.
  return Relative(i, bounds[0]) +
         Relative(j, bounds[1]) * static_cast<std::size_t>(bounds[0].count);
}
}  // namespace

std::size_t SafeArray::Offset(std::int32_t i) const { return OffsetOf(bounds_, i); }
std::size_t SafeArray::Offset(std::int32_t i, std::int32_t j) const {
  return OffsetOf(bounds_, i, j);
}

// The stride is the product of the counts of the dimensions already passed. For zero-based counts
// 2, 3, 4 the subscripts (1, 2, 3) give 1 + 2 * 2 + 3 * 6 = 23, the last of 24 elements.
std::size_t SafeArray::Offset(const std::vector<std::int32_t>& subscripts) const {
  if (subscripts.size() != bounds_.size()) OutOfRange();
  std::size_t offset = 0;
  std::size_t stride = 1;
  for (std::size_t d = 0; d < bounds_.size(); ++d) {
    offset += Relative(subscripts[d], bounds_[d]) * stride;
    stride *= static_cast<std::size_t>(bounds_[d].count);
  }
  return offset;
}

const Variant& SafeArray::At(std::int32_t i) const {
  // The subscript is checked before Elements() is called, so a wrong one does not cause the view
  // to be built.
  const std::size_t offset = OffsetOf(bounds_, i);
  return Elements()[offset];
}
const Variant& SafeArray::At(std::int32_t i, std::int32_t j) const {
  const std::size_t offset = OffsetOf(bounds_, i, j);
  return Elements()[offset];
}
const Variant& SafeArray::At(const std::vector<std::int32_t>& subscripts) const {
  const std::size_t offset = Offset(subscripts);
  return Elements()[offset];
}

void SafeArray::Set(std::int32_t i, Variant value) { Store(Offset(i), std::move(value)); }
void SafeArray::Set(std::int32_t i, std::int32_t j, Variant value) {
  Store(Offset(i, j), std::move(value));
}
void SafeArray::Set(const std::vector<std::int32_t>& subscripts, Variant value) {
  Store(Offset(subscripts), std::move(value));
}

void SafeArray::Store(std::size_t offset, Variant value) {
  if (HoldsDoubles()) {
    // Converting comes before either store is touched, so a conversion that raises leaves the
    // block and the view agreeing.
    const double number = ConvertTo(value, elementType_).AsDouble();
    doubles_[offset] = number;
    if (viewBuilt_) elements_[offset] = Variant(number);
    return;
  }
  Variant& slot = elements_[offset];
  // A variant array keeps the value's own kind; a typed one must hold only its element type.
  if (elementType_ == VarType::Variant) {
    slot = std::move(value);
  } else {
    slot = ConvertTo(value, elementType_);
  }
}

Variant& SafeArray::Ref(std::int32_t i) {
  // A reference into a typed array would let a caller store another kind past the conversion in
  // Store, and in a Double array it would change only the view.
  if (elementType_ != VarType::Variant) TypeMismatch();
  return elements_[OffsetOf(bounds_, i)];
}

Variant SafeArray::DefaultElement() const {
  switch (elementType_) {
    case VarType::Variant: return Variant();
    case VarType::Integer: return Variant::Integer(0);
    case VarType::Long: return Variant::Long(0);
    case VarType::Single: return Variant::Single(0);
    case VarType::Double: return Variant(0.0);
    case VarType::Currency: return Variant(Currency{});
    case VarType::Decimal: return Variant(Decimal{});
    case VarType::Date: return Variant(DateValue{});
    case VarType::String: return Variant(std::string());
    case VarType::Object: return Variant::Nothing();
    case VarType::Error: return Variant(ErrorValue{});
    case VarType::Boolean: return Variant(false);
    case VarType::Byte: return Variant::Byte(0);
    default: return Variant();
  }
}

void SafeArray::ReDimTo(std::span<const ArrayBound> bounds) {
  // No bounds means no elements, whereas one or more start the product at 1: counts 2 and 3 give
  // 6, and a count of 0 makes the whole total 0.
  std::size_t total = bounds.empty() ? 0 : 1;
  for (const ArrayBound& b : bounds) {
    // Checked before any member changes, so a refused ReDim leaves the old array intact.
    if (b.count < 0) OutOfRange();
    total *= static_cast<std::size_t>(b.count);
  }
  bounds_ = ArrayBounds(bounds);
  if (HoldsDoubles()) {
    doubles_.assign(total, 0.0);
    elements_.clear();
    // The old view no longer matches the block; clearing the flag makes the next access build it
    // anew.
    viewBuilt_ = false;
    return;
  }
  elements_.assign(total, DefaultElement());
}

void SafeArray::ReDimPreserveTo(std::span<const ArrayBound> bounds) {
  // With nothing to preserve, this is a plain ReDim, and any number of dimensions is allowed.
  if (!IsDimensioned()) {
    ReDimTo(bounds);
    return;
  }
  if (bounds.size() != bounds_.size()) OutOfRange();
  // Writing the limit as d + 1 < size avoids subtracting from an unsigned size.
  for (std::size_t d = 0; d + 1 < bounds.size(); ++d) {
    if (bounds[d].lower != bounds_[d].lower || bounds[d].count != bounds_[d].count) OutOfRange();
  }
  if (bounds.back().count < 0) OutOfRange();
  // With every dimension but the last fixed, column order makes the kept elements a prefix.
  std::size_t slice = 1;
  for (std::size_t d = 0; d + 1 < bounds.size(); ++d)
    slice *= static_cast<std::size_t>(bounds[d].count);
  const std::size_t total = slice * static_cast<std::size_t>(bounds.back().count);
  // Growing 2 by 3 to 2 by 5 keeps the first 6 elements and appends 4 defaults; shrinking to 2 by
  // 1 keeps the first 2. A view already built is resized with the block, and one not yet built is
  // left for BuildView.
  if (HoldsDoubles()) doubles_.resize(total, 0.0);
  if (!HoldsDoubles() || viewBuilt_) elements_.resize(total, DefaultElement());
  bounds_ = ArrayBounds(bounds);
}

// The element type stays. viewBuilt_ may stay set too, since an empty view matches an empty block.
void SafeArray::Erase() {
  bounds_.clear();
  doubles_.clear();
  elements_.clear();
}

// --- Runtime functions -----------------------------------------------------------------------

std::string KindName(VarType kind) {
  switch (kind) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Integer: return "Integer";
    case VarType::Long: return "Long";
    case VarType::Single: return "Single";
    case VarType::Double: return "Double";
    case VarType::Currency: return "Currency";
    case VarType::Date: return "Date";
    case VarType::String: return "String";
    case VarType::Object: return "Object";
    case VarType::Error: return "Error";
    case VarType::Boolean: return "Boolean";
    case VarType::Variant: return "Variant";
    case VarType::DataObject: return "Unknown";
    case VarType::Decimal: return "Decimal";
    case VarType::Byte: return "Byte";
    default: return "Unknown";
  }
}

int VarTypeOf(const Variant& v) { return v.VarTypeNumber(); }

std::string TypeName(const Variant& v) {
  // Arrays are answered first because KindName has no name for the Array kind; an array of Longs
  // gives "Long()".
  if (v.IsArray()) return KindName(v.AsArray().ElementType()) + "()";
  if (v.IsObject()) {
    const ObjectRef& o = v.AsObject();
    // A live object names itself; only the null reference is answered here.
    return o ? o->TypeName() : "Nothing";
  }
  return KindName(v.Kind());
}

bool IsArray(const Variant& v) { return v.IsArray(); }
bool IsObject(const Variant& v) { return v.IsObject(); }
bool IsNull(const Variant& v) { return v.IsNull(); }
bool IsEmpty(const Variant& v) { return v.IsEmpty(); }
bool IsMissing(const Variant& v) { return v.IsMissing(); }

std::int32_t LBound(const Variant& v, int dimension) {
  // A value that is no array raises error 13, a dimension the array lacks error 9.
  if (!v.IsArray()) TypeMismatch();
  return v.AsArray().LBound(dimension);
}

std::int32_t UBound(const Variant& v, int dimension) {
  if (!v.IsArray()) TypeMismatch();
  return v.AsArray().UBound(dimension);
}

}  // namespace platform::automation
