// How deep a JSON text may nest: as deep as any file of the game comes near is read; deeper is
// refused in one line, however deep, without taking the stack.
#include <gtest/gtest.h>

#include <string>

#include "platform/JsonValue.h"

namespace {

std::string Arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string Objects(int depth) {
  std::string s;
  for (int i = 1; i < depth; ++i) s += "{\"a\":";
  s += "{}";
  return s + std::string(depth - 1, '}');
}

TEST(JsonValue, NestingIsReadUpToItsLimitAndRefusedBeyond) {
  struct Case {
    const char* what;
    std::string text;
    bool read;
  };
  const Case cases[] = {
      {"arrays at the limit", Arrays(JsonValue::MaxDepth), true},
      {"objects at the limit", Objects(JsonValue::MaxDepth), true},
      {"mixed at the limit", "{\"x\":" + Arrays(JsonValue::MaxDepth - 1) + "}", true},
      {"arrays one past", Arrays(JsonValue::MaxDepth + 1), false},
      {"objects one past", Objects(JsonValue::MaxDepth + 1), false},
      {"arrays 50,000 deep", Arrays(50000), false},
      {"objects 50,000 deep", Objects(50000), false},
      {"a deep value inside a good one", "{\"pages\":[\"a.png\"],\"x\":" + Arrays(200000) + "}", false},
      {"deep and cut short", std::string(100000, '['), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JsonValue v;
    std::string error;
    EXPECT_EQ(JsonValue::Parse(c.text, v, error), c.read) << error;
    if (c.read) {
      // The tree comes back whole: as deep as it was written.
      int depth = 0;
      for (const JsonValue* p = &v; p->IsArray() || p->IsObject(); ++depth) {
        if (p->Size() == 0) {
          ++depth;
          break;
        }
        p = p->IsArray() ? &(*p)[size_t{0}] : &p->Items().begin()->second;
      }
      EXPECT_EQ(depth, JsonValue::MaxDepth);
    } else {
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(error.find('\n'), std::string::npos);
    }
  }
}

}  // namespace
