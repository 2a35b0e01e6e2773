/*
 * Converts between the game's own JSON tree and the library's. Parse lets the library read the
 * text, then copies its tree recursively into JsonValue; Dump copies the other way and lets the
 * library write. Lookups that find nothing return a reference to one shared null.
 */
#include "platform/JsonValue.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {
// Being static, the null outlives the call, so a chain such as v["a"][3]["b"] stays valid and ends
// in null when any step is missing.
const JsonValue& NullValue() {
  static const JsonValue null;
  return null;
}

JsonValue FromNlohmann(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::boolean: return JsonValue(j.get<bool>());
    // Every number becomes a double, so whole numbers beyond 2^53 may be rounded: 9007199254740993
    // is kept as 9007199254740992.
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return JsonValue(j.get<double>());
    case nlohmann::json::value_t::string: return JsonValue(j.get<std::string>());
    case nlohmann::json::value_t::array: {
      JsonValue a = JsonValue::Array();
      for (const auto& e : j) a.Push(FromNlohmann(e));
      return a;
    }
    case nlohmann::json::value_t::object: {
      JsonValue o = JsonValue::Object();
      for (auto it = j.begin(); it != j.end(); ++it) o.Set(it.key(), FromNlohmann(it.value()));
      return o;
    }
    default: return JsonValue();
  }
}

nlohmann::json ToNlohmann(const JsonValue& v) {
  switch (v.kind()) {
    case JsonValue::Kind::Bool: return v.AsBool();
    case JsonValue::Kind::Number: {
      // JSON has no NaN or infinity, so these become null. Below 9.0e15, just under 2^53, a whole
      // double converts exactly to long long: 3.0 is written as 3, while 2.5 stays a double.
      const double d = v.AsNumber();
      if (!std::isfinite(d)) return nullptr;
      // Whole numbers are written without a fraction so that files stay readable.
      if (d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<long long>(d);
      return d;
    }
    case JsonValue::Kind::String: return v.AsString();
    case JsonValue::Kind::Array: {
      nlohmann::json a = nlohmann::json::array();
      for (const auto& e : v.Elements()) a.push_back(ToNlohmann(e));
      return a;
    }
    case JsonValue::Kind::Object: {
      nlohmann::json o = nlohmann::json::object();
      for (const auto& [k, e] : v.Items()) o[k] = ToNlohmann(e);
      return o;
    }
    default: return nullptr;
  }
}
}  // namespace

const std::string& JsonValue::AsString() const {
  static const std::string empty;
  return kind_ == Kind::String ? string_ : empty;
}

const JsonValue& JsonValue::operator[](size_t i) const {
  return kind_ == Kind::Array && i < array_.size() ? array_[i] : NullValue();
}

// A null value turns into an array on its first Push; on any other kind that is not an array the
// call does nothing.
void JsonValue::Push(JsonValue v) {
  if (kind_ == Kind::Null) kind_ = Kind::Array;
  if (kind_ == Kind::Array) array_.push_back(std::move(v));
}

const JsonValue& JsonValue::operator[](const std::string& key) const {
  if (kind_ != Kind::Object) return NullValue();
  auto it = object_.find(key);
  return it == object_.end() ? NullValue() : it->second;
}

void JsonValue::Set(const std::string& key, JsonValue v) {
  if (kind_ == Kind::Null) kind_ = Kind::Object;
  if (kind_ == Kind::Object) object_[key] = std::move(v);
}

bool JsonValue::Parse(const std::string& text, JsonValue& out, std::string& error) {
  // The reader itself keeps its place without recursion, but turning its tree into ours recurses
  // once per level: a text nested deeper than MaxDepth is dropped while it is read (what lies
  // deeper is never built) and refused.
  bool tooDeep = false;
  // The depth passed for a start event counts the levels already open, so the outermost has 0: the
  // 100th nested bracket comes with 99 and is kept, the 101st with 100 and is dropped.
  const nlohmann::json::parser_callback_t limit = [&](int depth, nlohmann::json::parse_event_t event,
                                                      nlohmann::json&) {
    if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
        depth >= MaxDepth) {
      tooDeep = true;
      return false;
    }
    return true;
  };
  // The last argument turns exceptions off; a syntax error gives a discarded value instead.
  nlohmann::json j = nlohmann::json::parse(text, limit, false);
  if (j.is_discarded()) {
    error = "malformed JSON";
    return false;
  }
  if (tooDeep) {
    error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
    return false;
  }
  // Assigned only after both checks, so a failed parse leaves the caller's value as it was.
  out = FromNlohmann(j);
  return true;
}

std::string JsonValue::Dump(int indent) const { return ToNlohmann(*this).dump(indent); }
