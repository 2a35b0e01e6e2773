#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A JSON document as a tree of values, read and written through nlohmann-json so that the game
/// never sees its headers. Objects keep their keys sorted.
class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(bool b) : kind_(Kind::Bool), bool_(b) {}
  JsonValue(int n) : kind_(Kind::Number), number_(n) {}
  JsonValue(long n) : kind_(Kind::Number), number_(double(n)) {}
  JsonValue(long long n) : kind_(Kind::Number), number_(double(n)) {}
  JsonValue(double n) : kind_(Kind::Number), number_(n) {}
  JsonValue(const char* s) : kind_(Kind::String), string_(s) {}
  JsonValue(std::string s) : kind_(Kind::String), string_(std::move(s)) {}
  static JsonValue Array() { JsonValue v; v.kind_ = Kind::Array; return v; }
  static JsonValue Object() { JsonValue v; v.kind_ = Kind::Object; return v; }

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  bool AsBool(bool fallback = false) const { return kind_ == Kind::Bool ? bool_ : fallback; }
  double AsNumber(double fallback = 0) const { return kind_ == Kind::Number ? number_ : fallback; }
  const std::string& AsString() const;

  /// Array access; out of range gives a null value.
  size_t Size() const { return kind_ == Kind::Array ? array_.size() : kind_ == Kind::Object ? object_.size() : 0; }
  const JsonValue& operator[](size_t i) const;
  void Push(JsonValue v);
  /// Object access; a missing key gives a null value.
  const JsonValue& operator[](const std::string& key) const;
  bool Has(const std::string& key) const { return kind_ == Kind::Object && object_.count(key) > 0; }
  /// Sets a key (turning a null value into an object).
  void Set(const std::string& key, JsonValue v);
  const std::map<std::string, JsonValue>& Items() const { return object_; }
  const std::vector<JsonValue>& Elements() const { return array_; }

  /// How deep arrays and objects may nest in a text Parse reads (the outermost one is level 1).
  static constexpr int MaxDepth = 100;

  /// Parses JSON text; on malformed text, or text nested deeper than MaxDepth, returns false and
  /// puts a one-line reason into error.
  static bool Parse(const std::string& text, JsonValue& out, std::string& error);
  /// Writes JSON text; indent < 0 writes it on one line.
  std::string Dump(int indent = -1) const;

 private:
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  double number_ = 0;
  std::string string_;
  std::vector<JsonValue> array_;
  std::map<std::string, JsonValue> object_;
};
