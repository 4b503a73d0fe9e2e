/*
 * Implements a JSON value as a variant, with nlohmann's library used only to parse and to print.
 * Parsing feeds the library's events to `Builder`, which assembles the tree on a stack; `Dump`
 * copies the tree into the library's type and lets that write it. The typed getters go through
 * `Expect`, which throws a `JsonError` on the wrong kind, whereas lookups by name give null.
 * Objects keep their members in order, and parsing keeps duplicate names.
 */
#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

namespace marma {
namespace {

using Library = nlohmann::ordered_json;

constexpr std::size_t kMaxDepth = 64;

// Ask for a const `T` to read and a plain one to change. The const is stripped for the lookup, as
// the variant's alternatives are not const.
template <class T>
T& Expect(auto& value, const char* kind) {
  auto* held = std::get_if<std::remove_const_t<T>>(&value);
  if (!held) throw JsonError(fmt::format("expected {0}", kind));
  return *held;
}

Library ToLibrary(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  // Tested before `IsNumber`, which integers satisfy too; as doubles they would lose digits beyond
  // 2^53.
  if (json.IsInteger()) return json.AsInteger();
  if (json.IsNumber()) return json.AsNumber();
  if (json.IsString()) return json.AsString();
  if (json.IsArray()) {
    Library::array_t items;
    for (const auto& item : json.AsArray()) items.push_back(ToLibrary(item));
    return items;
  }
  if (json.IsObject()) {
    Library::object_t members;
    members.reserve(json.AsObject().size());
    // `emplace_back` appends without the library's search for an equal name, so the time stays
    // linear and duplicates are written out as well.
    for (const auto& [name, value] : json.AsObject()) members.emplace_back(name, ToLibrary(value));
    return members;
  }
  return nullptr;
}

}  // namespace

/// Builds the tree straight from the parser's events, in time linear in the text whatever that holds.
class Json::Builder final : public nlohmann::json_sax<Library> {
 public:
  Json root;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(Boolean(value)); }
  bool number_integer(std::int64_t value) override { return Add(Integer(value)); }
  bool number_unsigned(std::uint64_t value) override {
    // Above the signed 64-bit maximum a value becomes a double, which keeps its size but not each
    // digit.
    return Add(std::in_range<std::int64_t>(value) ? Json(value) : Number(static_cast<double>(value)));
  }
  bool number_float(double value, const std::string&) override { return Add(Number(value)); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Object()); }
  bool start_array(std::size_t) override { return Open(Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    // The parser reports keys only inside an object, so the innermost open container is one. The
    // null is a placeholder that the next `Add` replaces.
    std::get<Members>(_open.back()._value).emplace_back(std::move(name), Json());
    return true;
  }

  // The library's own message quotes the text, which may hold a secret.
  bool parse_error(std::size_t position, const std::string&, const Library::exception&) override {
    throw JsonError(fmt::format("malformed JSON at byte {0}", position));
  }

 private:
  // Puts a finished value where it belongs. For `{"a":[1]}` the object is opened, the key adds a
  // null member, the array is opened and takes 1; closing the array stores it in "a", and closing
  // the object makes it the root.
  bool Add(Json value) {
    if (_open.empty()) {
      root = std::move(value);
    } else if (auto* members = std::get_if<Members>(&_open.back()._value)) {
      members->back().second = std::move(value);
    } else {
      _open.back().Push(std::move(value));
    }
    return true;
  }

  bool Open(Json container) {
    // 64 containers may be open at once and the next one throws, which also bounds the recursion
    // of `ToLibrary` over a parsed tree.
    if (_open.size() == kMaxDepth) throw JsonError("the JSON is nested too deeply");
    _open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    // Taken off the stack before `Add`, which must find the parent on top.
    auto container = std::move(_open.back());
    _open.pop_back();
    return Add(std::move(container));
  }

  std::vector<Json> _open;
};

Json::Json() = default;
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both go through a temporary, so that `json = json["member"]` does not free what it is copying.
Json& Json::operator=(const Json& other) {
  return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
  auto value = std::move(other._value);
  _value = std::move(value);
  return *this;
}

Json Json::Object(std::initializer_list<Member> members) {
  Json json;
  json._value.emplace<Members>(members);
  return json;
}

Json Json::Array(Items items) {
  Json json;
  json._value.emplace<Items>(std::move(items));
  return json;
}

Json Json::Boolean(bool value) {
  Json json;
  json._value.emplace<bool>(value);
  return json;
}

Json Json::Integer(std::int64_t value) {
  Json json;
  json._value.emplace<std::int64_t>(value);
  return json;
}

Json Json::Number(double value) {
  Json json;
  json._value.emplace<double>(value);
  return json;
}

Json Json::Parse(std::string_view text) {
  Builder builder;
  // The result needs no check: malformed text, an empty one included, throws from `parse_error`.
  Library::sax_parse(text, &builder);
  return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
  // UTF-8 is written unescaped, and invalid bytes become the replacement character instead of an
  // exception. A negative indent puts everything on one line.
  return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

bool Json::AsBool() const {
  return Expect<const bool>(_value, "true or false");
}

std::int64_t Json::AsInteger() const {
  const auto* number = std::get_if<double>(&_value);
  // A whole double counts as an integer up to 2^53, below which each whole number is exact: 3.0
  // gives 3. With 2.5, NaN or infinity the test fails and `Expect` throws.
  if (number && *number == std::trunc(*number) && std::abs(*number) <= 0x1p53)
    return static_cast<std::int64_t>(*number);
  return Expect<const std::int64_t>(_value, "an integer");
}

double Json::AsNumber() const {
  return IsInteger() ? static_cast<double>(AsInteger()) : Expect<const double>(_value, "a number");
}

const std::string& Json::AsString() const {
  return Expect<const std::string>(_value, "a text");
}

const Json::Items& Json::AsArray() const {
  return Expect<const Items>(_value, "an array");
}

const Json::Members& Json::AsObject() const {
  return Expect<const Members>(_value, "an object");
}

const Json* Json::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  // Of two members with one name the later counts, as it does when a record is read.
  const auto& members = AsObject();
  const auto member = std::ranges::find(members.rbegin(), members.rend(), name, &Member::first);
  // The pointer leads into the member list, so adding a member may invalidate it.
  return member == members.rend() ? nullptr : &member->second;
}

const Json& Json::operator[](std::string_view name) const {
  // One shared null stands for whatever is missing, so `json["a"]["b"]` is null, and does not
  // throw, when "a" is absent or no object.
  static const Json kNull;
  const auto* member = Find(name);
  return member ? *member : kNull;
}

const Json& Json::operator[](std::size_t index) const {
  // `AsArray` throws first if this is no array.
  if (index >= AsArray().size()) throw JsonError(fmt::format("the array has no item {0}", index));
  return AsArray()[index];
}

Json& Json::Set(std::string_view name, Json value) {
  // A null turns into an object, so a new value can be filled at once; `Push` does the same with
  // an array.
  if (IsNull()) *this = Object();
  // An existing member keeps its place, and of duplicates the last is replaced. `Find` also gives
  // null for a value that is no object, which then throws in `Expect`.
  if (const auto* existing = Find(name)) {
    *const_cast<Json*>(existing) = std::move(value);
  } else {
    Expect<Members>(_value, "an object").emplace_back(name, std::move(value));
  }
  return *this;
}

Json& Json::Push(Json value) {
  if (IsNull()) *this = Array();
  Expect<Items>(_value, "an array").push_back(std::move(value));
  return *this;
}

bool Json::operator==(const Json& other) const {
  // An integer equals a number of the same value, so 1 equals 1.0, while two integers are compared
  // exactly. Members are compared in order: the same ones in another order are not equal.
  return IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger() ? AsNumber() == other.AsNumber()
                                                                            : _value == other._value;
}

}  // namespace marma
