// Touch scripts as --replay reads them and --record writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/TouchScript.h"

// Lines whose numbers do not fit what they count are refused, naming the line, in one line: a
// frame too big for the frame counter (or so big that the frame after it is not), a finger too
// long for an int that would otherwise wrap round to finger 0 or -1.
TEST(TouchScript, NumbersThatDoNotFitAreRefusedNamingTheLine) {
  const struct Case {
    const char* text;
    const char* line;
  } cases[] = {
      {"1 began 1 1\n99999999999999999993 ended 60 290 0\n", "line 2"},
      {"9223372036854775807 began 1 1\n", "line 1"},
      {"5 began 1 1 4294967296\n", "line 1"},
      {"5 began 1 1\n6 moved 1 1 13333333333333333333\n", "line 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<ScriptedTouch> touches;
    std::string error;
    EXPECT_FALSE(TouchScript::Parse(c.text, touches, error));
    EXPECT_NE(error.find(c.line), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// A touch past a year of play would hold a headless replay for ever, and a control character
// right after a number would let the reader take the number and drop the rest: both are refused,
// naming the line, in one plain line. Blanks between the words (tabs, a CRLF file's carriage
// returns) and anything in a comment are fine.
TEST(TouchScript, FramesPastAYearAndControlCharactersAreRefused) {
  using namespace std::string_literals;
  const std::string lastFrame = std::to_string(TouchScript::MaxFrame);
  const struct Case {
    std::string text;
    const char* line;  ///< null: the script is read
  } cases[] = {
      {"1 began 1 1\n1000000000000 ended 1 1\n", "line 2"},
      {std::to_string(TouchScript::MaxFrame + 1) + " began 1 1\n", "line 1"},
      {lastFrame + " began 1 1\n", nullptr},
      {"10\0 began 1 1\n"s, "line 1"},
      {"1 began 1 1\n10\x01 began 1 1\n", "line 2"},
      {"10 began 1\x7f 1\n", "line 1"},
      {"10 began 1 1 2\x1b[2J\n", "line 1"},
      {"10\tbegan\t1\t1\r\n11 ended 1 1 # \x01\0 in a comment\r\n"s, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    std::vector<ScriptedTouch> touches;
    std::string error;
    const bool read = TouchScript::Parse(c.text, touches, error);
    if (!c.line) {
      EXPECT_TRUE(read) << error;
      continue;
    }
    EXPECT_FALSE(read);
    EXPECT_NE(error.find(c.line), std::string::npos) << error;
    EXPECT_TRUE(std::none_of(error.begin(), error.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }))
        << error;
  }
}

// Every touch a script may hold is recorded as a line that reads back as that touch, a touch far
// off the screen and the last frame a script may reach included.
TEST(TouchScript, EveryTouchIsRecordedAsALineThatReadsBack) {
  const ScriptedTouch cases[] = {
      {5, {TouchPhase::Began, 100, 100, 0}},
      {21, {TouchPhase::Moved, 310.5, -2.25, 63}},
      {6, {TouchPhase::Ended, 200, 1.00777e125, 1}},
      {7, {TouchPhase::Cancelled, -1e300, 1e300, 2}},
      {TouchScript::MaxFrame, {TouchPhase::Began, 0, 0, 0}},
  };
  for (const ScriptedTouch& t : cases) {
    const std::string line = TouchScript::Line(t);
    SCOPED_TRACE(line);
    std::vector<ScriptedTouch> back;
    std::string error;
    ASSERT_TRUE(TouchScript::Parse(line, back, error)) << error;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].frame, t.frame);
    EXPECT_EQ(back[0].touch.phase, t.touch.phase);
    EXPECT_DOUBLE_EQ(back[0].touch.x, t.touch.x);
    EXPECT_DOUBLE_EQ(back[0].touch.y, t.touch.y);
    EXPECT_EQ(back[0].touch.finger, t.touch.finger);
  }
}
