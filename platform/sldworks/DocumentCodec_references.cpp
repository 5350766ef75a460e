// The references of a document text the codec wrote, rewritten in the text itself: a reference
// replacement changes a few strings of a file that can be large, and the writer would give the
// same text with only those strings changed, so they are spliced in place of a parse and a
// rewrite of the whole document. The text is read once for the places of its references; the
// replacements that follow one another in it find them there.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "platform/automation/HexDigit.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/DocumentCodec.h"

namespace platform::sldworks::model {

namespace {

using Json = nlohmann::ordered_json;

// Where a value stands: the member names from the document down, a list element as an empty step.
struct Step {
  std::string key;
  bool element = false;
};

bool IsKey(const Step& step, std::string_view key) { return !step.element && step.key == key; }

// The places the reader takes references from: configurations' components, features and their
// sub-features at any depth, and the views of drawing sheets.
bool IsReference(const std::vector<Step>& path) {
  const std::size_t n = path.size();
  if (n == 5 && path[1].element && path[3].element) {
    if (IsKey(path[0], "configurations") && IsKey(path[2], "components") && IsKey(path[4], "file"))
      return true;
    if (IsKey(path[0], "sheets") && IsKey(path[2], "views") && IsKey(path[4], "model")) return true;
  }
  if (n < 3 || n % 2 == 0 || !IsKey(path[0], "features") || !IsKey(path[n - 1], "parentFile"))
    return false;
  for (std::size_t i = 1; i + 1 < n; i += 2)
    if (!path[i].element || (i > 1 && !IsKey(path[i - 1], "subFeatures"))) return false;
  return n == 3 || IsKey(path[n - 3], "subFeatures");
}

// Whether a value at `path` is a reference or may hold one; every other value is passed over.
bool MayHoldReference(const std::vector<Step>& path) {
  const std::size_t n = path.size();
  if (n == 0) return true;
  const bool components = IsKey(path[0], "configurations");
  if (components || IsKey(path[0], "sheets")) {
    const char* const steps[] = {"", "", components ? "components" : "views", "",
                                 components ? "file" : "model"};
    if (n > 5) return false;
    for (std::size_t i = 1; i < n; ++i)
      if (i % 2 ? !path[i].element : !IsKey(path[i], steps[i])) return false;
    return true;
  }
  if (!IsKey(path[0], "features")) return false;
  for (std::size_t i = 1; i < n; ++i) {
    if (i % 2 ? !path[i].element
              : !IsKey(path[i], "subFeatures") && !(i + 1 == n && IsKey(path[i], "parentFile")))
      return false;
  }
  return true;
}

// One pass over the text, finding the places of its references.
class ReferenceFinder {
 public:
  ReferenceFinder(std::string_view text, std::vector<WrittenText::Place>& places)
      : in_(text), places_(places) {}

  // False for a text that is not one JSON object.
  bool Run() {
    SkipBlanks();
    if (at_ >= in_.size() || in_[at_] != '{' || !Value()) return false;
    SkipBlanks();
    return at_ == in_.size();
  }

 private:
  void SkipBlanks() {
    while (at_ < in_.size() &&
           (in_[at_] == ' ' || in_[at_] == '\n' || in_[at_] == '\r' || in_[at_] == '\t'))
      ++at_;
  }

  bool Value() {
    if (!MayHoldReference(path_)) return Skip();
    if (++depth_ > kMaxDepth) return false;
    bool ok = false;
    switch (in_[at_]) {
      case '{': ok = Object(); break;
      case '[': ok = List(); break;
      case '"': ok = StringValue(); break;
      default: ok = Scalar();
    }
    --depth_;
    return ok;
  }

  bool Object() {
    ++at_;
    SkipBlanks();
    if (at_ < in_.size() && in_[at_] == '}') return ++at_, true;
    for (;;) {
      std::string key;
      if (at_ >= in_.size() || in_[at_] != '"' || !String(key)) return false;
      SkipBlanks();
      if (at_ >= in_.size() || in_[at_] != ':') return false;
      ++at_;
      SkipBlanks();
      if (at_ >= in_.size()) return false;
      path_.push_back({std::move(key), false});
      const bool ok = Value();
      path_.pop_back();
      const Follow follow = ok ? Next('}') : Follow::Broken;
      if (follow != Follow::More) return follow == Follow::Closed;
    }
  }

  bool List() {
    ++at_;
    SkipBlanks();
    if (at_ < in_.size() && in_[at_] == ']') return ++at_, true;
    for (;;) {
      if (at_ >= in_.size()) return false;
      path_.push_back({std::string(), true});
      const bool ok = Value();
      path_.pop_back();
      const Follow follow = ok ? Next(']') : Follow::Broken;
      if (follow != Follow::More) return follow == Follow::Closed;
    }
  }

  // After a member or element: a comma and the next one, or the closing bracket.
  enum class Follow { More, Closed, Broken };
  Follow Next(char close) {
    SkipBlanks();
    if (at_ >= in_.size()) return Follow::Broken;
    if (in_[at_] == close) return ++at_, Follow::Closed;
    if (in_[at_] != ',') return Follow::Broken;
    ++at_;
    SkipBlanks();
    return Follow::More;
  }

  // Passes over a value that holds no reference.
  bool Skip() {
    if (in_[at_] == '"') return SkipString();
    if (in_[at_] != '{' && in_[at_] != '[') return Scalar();
    std::size_t open = 0;
    while (at_ < in_.size()) {
      const char c = in_[at_];
      if (c == '"') {
        if (!SkipString()) return false;
        continue;
      }
      ++at_;
      if (c == '{' || c == '[') ++open;
      if ((c == '}' || c == ']') && --open == 0) return true;
    }
    return false;
  }

  bool SkipString() {
    for (++at_; at_ < in_.size(); ++at_) {
      if (in_[at_] == '\\') {
        ++at_;
      } else if (in_[at_] == '"') {
        ++at_;
        return true;
      }
    }
    return false;
  }

  bool Scalar() {
    const std::size_t start = at_;
    while (at_ < in_.size() && in_[at_] != ',' && in_[at_] != '}' && in_[at_] != ']' &&
           in_[at_] != ' ' && in_[at_] != '\n' && in_[at_] != '\r' && in_[at_] != '\t')
      ++at_;
    return at_ > start;
  }

  bool StringValue() {
    const std::size_t start = at_;
    std::string value;
    if (!String(value)) return false;
    if (IsReference(path_)) places_.push_back({start, at_ - start, std::move(value)});
    return true;
  }

  // Reads a string at `at_` (its opening quote) into `value`, its escapes undone.
  bool String(std::string& value) {
    ++at_;
    for (;;) {
      const std::size_t run = at_;
      while (at_ < in_.size() && in_[at_] != '"' && in_[at_] != '\\') ++at_;
      value.append(in_.substr(run, at_ - run));
      if (at_ >= in_.size()) return false;
      if (in_[at_++] == '"') return true;
      if (at_ >= in_.size()) return false;
      const char escaped = in_[at_++];
      switch (escaped) {
        case '"': value += '"'; break;
        case '\\': value += '\\'; break;
        case '/': value += '/'; break;
        case 'b': value += '\b'; break;
        case 'f': value += '\f'; break;
        case 'n': value += '\n'; break;
        case 'r': value += '\r'; break;
        case 't': value += '\t'; break;
        case 'u': {
          std::uint32_t code = 0;
          if (!Hex4(code)) return false;
          if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (at_ + 1 >= in_.size() || in_[at_] != '\\' || in_[at_ + 1] != 'u') return false;
            at_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return false;
          }
          automation::AppendUtf8(value, static_cast<char32_t>(code));
          break;
        }
        default: return false;
      }
    }
  }

  bool Hex4(std::uint32_t& code) {
    if (at_ + 4 > in_.size()) return false;
    for (int i = 0; i < 4; ++i) {
      const int digit = automation::HexDigitValue(in_[at_++]);
      if (digit < 0) return false;
      code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
  }

  static constexpr int kMaxDepth = 512;
  std::string_view in_;
  std::vector<WrittenText::Place>& places_;
  std::size_t at_ = 0;
  int depth_ = 0;
  std::vector<Step> path_;
};

}  // namespace

std::optional<WrittenText> WrittenText::Read(std::string text) {
  WrittenText written;
  if (!ReferenceFinder(text, written.places_).Run()) return std::nullopt;
  written.text_ = std::move(text);
  return written;
}

bool WrittenText::RewriteReferences(const std::function<bool(std::string&)>& rewrite) {
  std::string out;
  std::size_t copied = 0;
  for (Place& place : places_) {
    if (!rewrite(place.value)) {
      place.start = out.size() + (place.start - copied);  // where it will stand
      continue;
    }
    if (out.empty()) out.reserve(text_.size() + 256);
    out.append(text_, copied, place.start - copied);
    const std::size_t start = out.size();
    out += Json(place.value).dump();  // escaped as the writer escapes it
    copied = place.start + place.length;
    place.start = start;
    place.length = out.size() - start;
  }
  if (copied == 0) return false;
  out.append(text_, copied, std::string::npos);
  text_ = std::move(out);
  return true;
}

}  // namespace platform::sldworks::model
