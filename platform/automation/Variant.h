#pragma once
// The automation variant: the one value type that crosses every interface of the system.
// Kinds, arrays with bounds per dimension and value semantics, and raw access. Conversions between
// kinds live in Convert.h, comparison and arithmetic in Operators.h.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::automation {

class Dispatch;
class SafeArray;

// The runtime's VarType numbers; an array answers 8192 plus its element type.
enum class VarType : std::uint16_t {
  Empty = 0,
  Null = 1,
  Integer = 2,
  Long = 3,
  Single = 4,
  Double = 5,
  Currency = 6,
  Date = 7,
  String = 8,
  Object = 9,
  Error = 10,
  Boolean = 11,
  Variant = 12,
  DataObject = 13,
  Decimal = 14,
  Byte = 17,
  Array = 8192,
};

// Currency: a 64-bit integer scaled by 10,000.
struct Currency {
  std::int64_t scaled = 0;
  friend bool operator==(const Currency&, const Currency&) = default;
};

// Decimal: a 96-bit unsigned mantissa, a power-of-ten scale (0..28) and a sign.
struct Decimal {
  unsigned __int128 mantissa = 0;
  std::uint8_t scale = 0;
  bool negative = false;
  friend bool operator==(const Decimal&, const Decimal&) = default;
};

// Date: the OLE date, days since 30 December 1899 with the time as the fraction.
struct DateValue {
  double value = 0.0;
  friend bool operator==(const DateValue&, const DateValue&) = default;
};

// An error value (VarType 10); the missing optional argument is kMissingScode.
struct ErrorValue {
  std::int32_t scode = 0;
  friend bool operator==(const ErrorValue&, const ErrorValue&) = default;
};

inline constexpr std::int32_t kMissingScode = static_cast<std::int32_t>(0x80020004u);

using ObjectRef = std::shared_ptr<Dispatch>;

class Variant {
 public:
  Variant() = default;  // Empty
  Variant(bool v) : data_(v) {}
  Variant(int v) : data_(static_cast<std::int32_t>(v)) {}  // Long
  Variant(long v) = delete;                                // say which width is meant
  Variant(double v) : data_(v) {}
  Variant(const char* v) : data_(std::string(v)) {}
  Variant(std::string v) : data_(std::move(v)) {}
  Variant(std::string_view v) : data_(std::string(v)) {}
  Variant(Currency v) : data_(v) {}
  Variant(Decimal v) : data_(v) {}
  Variant(DateValue v) : data_(v) {}
  Variant(ErrorValue v) : data_(v) {}
  Variant(ObjectRef v) : data_(std::move(v)) {}
  Variant(std::nullptr_t) : data_(ObjectRef()) {}  // Nothing
  Variant(SafeArray array);

  static Variant Null();
  static Variant Missing() { return Variant(ErrorValue{kMissingScode}); }
  static Variant Nothing() { return Variant(ObjectRef()); }
  static Variant Integer(std::int16_t v);
  static Variant Long(std::int32_t v);
  static Variant Single(float v);
  static Variant Byte(std::uint8_t v);
  static Variant Date(double oleDate) { return Variant(DateValue{oleDate}); }
  static Variant CurrencyFromScaled(std::int64_t scaled) { return Variant(Currency{scaled}); }

  // Inline, so that copying a list of simple values (an array of Doubles) costs no call per
  // element; an array's own copy stays out of line in its box.
  Variant(const Variant&) = default;
  Variant(Variant&&) noexcept = default;
  Variant& operator=(const Variant&) = default;
  Variant& operator=(Variant&&) noexcept = default;
  ~Variant() = default;

  // Kind of the value; for an array the element type with the Array bit set.
  VarType Type() const;
  int VarTypeNumber() const { return static_cast<int>(Type()); }
  // Kind without the array bit (Array itself for an array). Inline: every kind test asks it.
  VarType Kind() const {
    static constexpr VarType kByIndex[] = {
        VarType::Empty,  VarType::Null,   VarType::Boolean,  VarType::Integer, VarType::Long,
        VarType::Single, VarType::Double, VarType::Currency, VarType::Decimal, VarType::Date,
        VarType::String, VarType::Object, VarType::Error,    VarType::Byte,    VarType::Array};
    return kByIndex[data_.index()];
  }

  bool IsEmpty() const { return Kind() == VarType::Empty; }
  bool IsNull() const { return Kind() == VarType::Null; }
  bool IsObject() const { return Kind() == VarType::Object; }
  bool IsNothing() const;
  bool IsArray() const { return Kind() == VarType::Array; }
  bool IsString() const { return Kind() == VarType::String; }
  bool IsMissing() const;
  bool IsNumericKind() const;  // Integer .. Decimal, Byte, Boolean excluded

  // Raw access: the value must be of that kind (error 13 otherwise). No conversion.
  bool AsBool() const;
  std::int16_t AsInteger() const;
  std::int32_t AsLong() const;
  float AsSingle() const;
  double AsDouble() const;
  Currency AsCurrency() const;
  const Decimal& AsDecimal() const;
  double AsDate() const;
  const std::string& AsString() const;
  const ObjectRef& AsObject() const;
  std::int32_t AsErrorCode() const;
  std::uint8_t AsByte() const;
  const SafeArray& AsArray() const;
  SafeArray& AsArray();

 private:
  struct NullTag {
    friend bool operator==(NullTag, NullTag) { return true; }
  };
  // Arrays are held behind a box that copies its array, so a Variant stays a value.
  class ArrayBox {
   public:
    explicit ArrayBox(SafeArray array);
    ArrayBox(const ArrayBox& other);
    ArrayBox& operator=(const ArrayBox& other);
    ArrayBox(ArrayBox&&) noexcept;
    ArrayBox& operator=(ArrayBox&&) noexcept;
    ~ArrayBox();
    SafeArray& get() const { return *array_; }

   private:
    std::unique_ptr<SafeArray> array_;
  };
  using Data = std::variant<std::monostate, NullTag, bool, std::int16_t, std::int32_t, float,
                            double, Currency, Decimal, DateValue, std::string, ObjectRef,
                            ErrorValue, std::uint8_t, ArrayBox>;
  Data data_;
};

// One dimension of an array: lower bound and element count.
struct ArrayBound {
  std::int32_t lower = 0;
  std::int32_t count = 0;
  std::int32_t upper() const { return lower + count - 1; }
};

// The bounds of an array, first dimension first. One or two dimensions, as nearly every array has,
// are kept inline, so that making or copying such an array allocates no list of bounds.
class ArrayBounds {
 public:
  ArrayBounds() = default;
  explicit ArrayBounds(ArrayBound only) : inline_{only}, size_(1) {}
  explicit ArrayBounds(std::span<const ArrayBound> bounds);
  ArrayBounds(const ArrayBounds&) = default;
  ArrayBounds& operator=(const ArrayBounds&) = default;
  // A moved-from list is empty, as a moved-from vector is.
  ArrayBounds(ArrayBounds&& other) noexcept { *this = std::move(other); }
  ArrayBounds& operator=(ArrayBounds&& other) noexcept;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const ArrayBound& operator[](std::size_t d) const { return data()[d]; }
  const ArrayBound& back() const { return data()[size_ - 1]; }
  void clear() {
    more_.clear();
    size_ = 0;
  }

 private:
  static constexpr std::size_t kInline = 2;
  const ArrayBound* data() const { return size_ <= kInline ? inline_ : more_.data(); }

  ArrayBound inline_[kInline];
  std::vector<ArrayBound> more_;  // all of them, for more than kInline dimensions
  std::size_t size_ = 0;
};

// A safe array: element type (Variant for variant arrays), bounds per dimension, elements in
// column order (first index fastest, so ReDim Preserve of the last dimension keeps positions).
// No bounds at all is the undimensioned array; a dimension of count 0 is the empty array (0 to -1).
// An array of Doubles keeps its numbers in one block, so that copying it copies that block; the
// Variants that element access hands out are built on the first access and kept in step by Set.
class SafeArray {
 public:
  explicit SafeArray(VarType elementType = VarType::Variant);  // undimensioned
  SafeArray(VarType elementType, std::vector<ArrayBound> bounds);
  // The same for bounds written in place ({{lower, count}}): no list of them on the heap.
  SafeArray(VarType elementType, std::initializer_list<ArrayBound> bounds);
  SafeArray(const SafeArray& other);
  SafeArray& operator=(const SafeArray& other);
  SafeArray(SafeArray&&) noexcept = default;
  SafeArray& operator=(SafeArray&&) noexcept = default;
  ~SafeArray() = default;

  // A zero-based variant array holding the values in order (the runtime's Array()).
  static SafeArray Of(std::initializer_list<Variant> values);
  static SafeArray Of(std::vector<Variant> values);

  VarType ElementType() const { return elementType_; }
  bool IsDimensioned() const { return !bounds_.empty(); }
  int Dimensions() const { return static_cast<int>(bounds_.size()); }
  // Bounds of dimension 1..Dimensions(); error 9 for an undimensioned array or another dimension.
  std::int32_t LBound(int dimension = 1) const;
  std::int32_t UBound(int dimension = 1) const;
  std::size_t ElementCount() const { return HoldsDoubles() ? doubles_.size() : elements_.size(); }

  // Elements by subscript; error 9 when a subscript lies outside its bounds.
  const Variant& At(std::int32_t i) const;
  const Variant& At(std::int32_t i, std::int32_t j) const;
  const Variant& At(const std::vector<std::int32_t>& subscripts) const;
  // Stores a value, converted to the element type of a typed array (the runtime's coercion).
  void Set(std::int32_t i, Variant value);
  void Set(std::int32_t i, std::int32_t j, Variant value);
  void Set(const std::vector<std::int32_t>& subscripts, Variant value);
  // Direct access to an element of a variant array (error 13 for a typed array).
  Variant& Ref(std::int32_t i);

  // ReDim: new bounds, every element reset. ReDim Preserve: only the last dimension may change
  // (error 9 otherwise); elements inside the new bounds are kept.
  // Bounds written in place ({ArrayBound{...}}) take the overloads without a list on the heap.
  void ReDim(const std::vector<ArrayBound>& bounds) { ReDimTo(bounds); }
  void ReDim(std::initializer_list<ArrayBound> bounds) { ReDimTo(bounds); }
  void ReDimPreserve(const std::vector<ArrayBound>& bounds) { ReDimPreserveTo(bounds); }
  void ReDimPreserve(std::initializer_list<ArrayBound> bounds) { ReDimPreserveTo(bounds); }
  void Erase();  // back to undimensioned (a dynamic array's Erase)

  // All elements in storage order.
  const std::vector<Variant>& Elements() const {
    return HoldsDoubles() && !viewBuilt_ ? BuildView() : elements_;
  }

 private:
  bool HoldsDoubles() const { return elementType_ == VarType::Double; }
  void ReDimTo(std::span<const ArrayBound> bounds);
  void ReDimPreserveTo(std::span<const ArrayBound> bounds);
  const std::vector<Variant>& BuildView() const;
  // The storage position of an element; error 9 for a subscript outside its bounds or a count of
  // subscripts other than the array's dimensions. One and two subscripts, as nearly every access
  // has, need no list of them.
  std::size_t Offset(std::int32_t i) const;
  std::size_t Offset(std::int32_t i, std::int32_t j) const;
  std::size_t Offset(const std::vector<std::int32_t>& subscripts) const;
  void Store(std::size_t offset, Variant value);
  Variant DefaultElement() const;

  VarType elementType_;
  ArrayBounds bounds_;
  // The elements of a Double array; empty for every other element type.
  std::vector<double> doubles_;
  // The elements of every other array; for a Double array the view of doubles_, valid while
  // viewBuilt_ is set.
  mutable std::vector<Variant> elements_;
  mutable bool viewBuilt_ = false;
};

// The runtime's functions over variants.
int VarTypeOf(const Variant& v);
std::string TypeName(const Variant& v);
bool IsArray(const Variant& v);
bool IsObject(const Variant& v);
bool IsNull(const Variant& v);
bool IsEmpty(const Variant& v);
bool IsMissing(const Variant& v);
std::int32_t LBound(const Variant& v, int dimension = 1);
std::int32_t UBound(const Variant& v, int dimension = 1);

// The runtime's name of a kind, as TypeName gives it ("Long", "String", ...).
std::string KindName(VarType kind);

}  // namespace platform::automation
