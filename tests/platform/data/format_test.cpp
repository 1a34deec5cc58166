/*
 * Checks the text that numbers and templates turn into, and the strict way back from text to
 * numbers and code points.
 */
#include "platform/data/format.h"

#include <gtest/gtest.h>

#include "platform/data/numbers.h"
#include "platform/data/strings.h"

namespace Quindle {
namespace {

TEST(Format, WritesNumberStyles) {
  EXPECT_EQ(Format("{0:00} {1:00} {2:00}", 5, 123, -5), "05 123 -05");
  EXPECT_EQ(Format("{0:n2} {1:n0}", 1234.5f, 1000000), "1,234.50 1,000,000");
  // Halves round away from zero, by decimal digits: the double nearest 1.005 lies just below it,
  // yet gives 1.01. A negative that rounds to zero loses its sign.
  EXPECT_EQ(Format("{0:0.00} {1:0.0} {2:0} {3:0.##} {4:0}", 1.005, 9.96f, 2.5, 1.5, -0.2), "1.01 10.0 3 1.5 0");
}

TEST(Format, WritesNumbersWithTheLanguagesMarks) {
  SetNumberMarks({".", ","});
  EXPECT_EQ(Format("{0:n0} {1:n2} {2:0.0} {3:00} {4:0}", 10920, 1234.5f, 1.5f, 1234, 2.5),
            "10.920 1.234,50 1,5 1234 3");
  // The marks outlive a call, so the defaults are put back for whatever formats next.
  SetNumberMarks({});
  EXPECT_EQ(Format("{0:n0} {1:0.0}", 10920, 1.5f), "10,920 1.5");
}

TEST(Format, SurvivesATranslatorsMistakes) {
  // An inserted argument is not scanned again: the "{0}" passed as argument 1 stays as it is.
  EXPECT_EQ(Format("{1} of {0}, {2}, {x}, {{0}}, {", "a", "{0}"), "{0} of a, {2}, {x}, {0}, {");
}

TEST(Numbers, TakeTheWholeTextOrNothing) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseFloat("-.5"), -0.5f);
  // The last text is one more than the largest int.
  for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Strings, CountAndCutByCodePoint) {
  EXPECT_EQ(Utf8Prefix("añ🐶z", 3), "añ🐶");
  EXPECT_EQ(ToUpper("añ÷"), "AÑ÷");
  for (const char* text : {"\xC0\x80", "\xED\xA0\x80", "\xE2\x82", "\x80"}) EXPECT_FALSE(IsValidUtf8(text));
}

}  // namespace
}  // namespace Quindle
