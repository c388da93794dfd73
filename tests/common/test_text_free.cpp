// Free-format records: record start, wrapping at 80 columns, item widths and the digits of
// single and double reals (exact digits, halves away from zero).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/textio.h"

namespace {

using tv::listFormat;
using tv::listItem;

std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string a(int n) { return std::string(static_cast<std::size_t>(n), '*'); }
std::string ch(int n, char c) { return std::string(static_cast<std::size_t>(n), c); }

TEST(TextFreeRecords, TextsAndIntegers) {
  // No items: an empty record.
  EXPECT_EQ(listFormat({}), "\n");
  // A text starts after the record's blank.
  EXPECT_EQ(listFormat({"ERROR. X"}), " ERROR. X\n");
  // A control character is a text like any other.
  EXPECT_EQ(listFormat({"\f"}), " \f\n");
  // An integer takes 12 columns.
  EXPECT_EQ(listFormat({" EXECUTION STOPPED DURING TIME STEP", 17}),
            "  EXECUTION STOPPED DURING TIME STEP          17\n");
  // A 16-bit integer takes 7.
  EXPECT_EQ(listFormat({"date is", 20000101, " wave date is", 20000101, "hours is",
                        std::int16_t(930)}),
            " date is    20000101 wave date is    20000101hours is    930\n");
  // Empty texts add nothing.
  EXPECT_EQ(listFormat({"ABC", "", "DEF"}), " ABCDEF\n");
  // One empty text: the blank alone.
  EXPECT_EQ(listFormat({""}), " \n");
  EXPECT_EQ(listFormat({"", ""}), " \n");
}

TEST(TextFreeRecords, WrapAt80Columns) {
  const std::string head = "Inlet Shoal Volumes for ";
  // 80 columns fit.
  EXPECT_EQ(listFormat({head, ch(55, 'N')}), " " + head + ch(55, 'N') + "\n");
  // Column 81 wraps the item.
  EXPECT_EQ(listFormat({head, ch(56, 'N')}),
            " " + head + "\n " + ch(56, 'N') + "\n");
  // A text that would pass column 80 wraps.
  EXPECT_EQ(listFormat({" Not enough tidal current data", 120, " points provided", 121,
                        " points needed"}),
            "  Not enough tidal current data         120 points provided         121\n"
            "  points needed\n");
  const std::string klem = std::string("*").append(b(25)).append("KLEM OUTPUT").append(b(25)).append("*");
  // Blanks fill a record of their own.
  EXPECT_EQ(listFormat({b(46), a(63), klem, a(63)}),
            b(47) + "\n " + a(63) + "\n " + klem + "\n " + a(63) + "\n");
  const std::string lng =
      " ERROR. TIME STEP IN WATER LEVEL FILE MUST BE A MULTIPLE OF SIMULATION TIME STEP.";
  ASSERT_EQ(lng.size(), 81u);
  // An item longer than a record stays whole.
  EXPECT_EQ(listFormat({lng}), " " + lng + "\n");
  // And takes a record of its own.
  EXPECT_EQ(listFormat({"XXXXXXXXXX", ch(85, 'Y'), "ZZZZZ"}),
            " XXXXXXXXXX\n " + ch(85, 'Y') + "\n ZZZZZ\n");
  const std::string title = "RUN TITLE" + b(71);
  // Trailing blanks are kept.
  EXPECT_EQ(listFormat({title}), " " + title + "\n");
}

TEST(TextFreeRecords, CyclingWarning) {
  std::string got = listFormat(
      {b(44), a(63), " WARNING: Current wave event exceeds maximum number of wave    ",
       "          events as specified in control file(*.tor).          ",
       "          Cycling back to first wave event.                    ",
       "          Specified maximum number of wave events: ", 0, " ",
       "          Current simulation date is:             ", 20000102,
       "          Newly cycled wave event date is:        ", 20000101, a(63)});
  EXPECT_EQ(got,
            b(45) + "\n"
            " ***************************************************************\n"
            "  WARNING: Current wave event exceeds maximum number of wave    \n"
            "           events as specified in control file(*.tor).          \n"
            "           Cycling back to first wave event.                    \n"
            "           Specified maximum number of wave events:            0 \n"
            "           Current simulation date is:                 20000102\n"
            "           Newly cycled wave event date is:            20000101\n"
            " ***************************************************************\n");
}

TEST(TextFreeRecords, RealRecords) {
  // R1.
  EXPECT_EQ(listFormat({1.0f, 0.5f, 123456.7f, 1.0E-5f, 1.0E8f}),
            "    1.000000      0.5000000       123456.7      9.9999997E-06  1.0000000E+08\n");
  // R2.
  EXPECT_EQ(listFormat({-3.25f, 0.0f, 1234567.0f, 12345678.0f, 0.099999994f}),
            "   -3.250000      0.0000000E+00   1234567.      1.2345678E+07  9.9999994E-02\n");
  // R3.
  EXPECT_EQ(listFormat({" HRF:", 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}),
            "  HRF:   1.000000       1.000000       1.000000       1.000000    \n"
            "    1.000000       1.000000    \n");
  // R4.
  EXPECT_EQ(listFormat({"    ZZ =", -12.5f}), "     ZZ =  -12.50000    \n");
  // R5.
  EXPECT_EQ(listFormat({"    ZZ =", -12.5}), "     ZZ =  -12.5000000000000     \n");
  // R6.
  EXPECT_EQ(listFormat({1000.0, 1.0E-5, 0.0}),
            "    1000.00000000000       1.000000000000000E-005  0.000000000000000E+000\n");
}

TEST(TextFreeItems, Integers) {
  EXPECT_EQ(listItem(17), "          17");
  EXPECT_EQ(listItem(std::numeric_limits<std::int32_t>::min()), " -2147483648");
  EXPECT_EQ(tv::listItem16(930), "    930");
  EXPECT_EQ(tv::listItem16(-32768), " -32768");
}

struct SingleCase {
  float x;
  const char* out;
};

TEST(TextFreeItems, Singles) {
  const SingleCase cases[] = {
      {0.1f, "  0.1000000    "},       {-0.0f, "  0.0000000E+00"},
      {9999999.0f, "   9999999.    "}, {1.0E7f, "  1.0000000E+07"},
      {-1.0E-5f, " -9.9999997E-06"},   {2.0f / 3.0f, "  0.6666667    "},
      {152.91f, "   152.9100    "},    {3.4028235E38f, "  3.4028235E+38"},
      {1234566.5f, "   1234567.    "},  // an exact half goes up
      {0.099999994f, "  9.9999994E-02"},
      {1.9999999f, "   2.000000    "},  // stored 1.99999988...: the carry runs through
      {0.01f, "  9.9999998E-03"},  // stored just below 0.01
      {-1234566.5f, "  -1234567.    "},
      {std::numeric_limits<float>::denorm_min(), "  1.4012985E-45"},
  };
  for (const auto& c : cases) EXPECT_EQ(listItem(c.x), c.out) << c.x;
}

struct DoubleCase {
  double x;
  const char* out;
};

TEST(TextFreeItems, Doubles) {
  const DoubleCase cases[] = {
      {1.0, "   1.00000000000000     "},
      {0.5, "  0.500000000000000     "},
      {2.0 / 3.0, "  0.666666666666667     "},
      {1.0E15, "  1.000000000000000E+015"},
      {9.999999999999998, "   10.0000000000000     "},
      {999999999999999.9, "  9.999999999999999E+014"},
      {-1.0E-100, " -1.000000000000000E-100"},
      {-0.0, "  0.000000000000000E+000"},
      {0.125, "  0.125000000000000     "},
      {std::numeric_limits<double>::denorm_min(), "  4.940656458412465E-324"},
      {1.7976931348623157E308, "  1.797693134862316E+308"},
  };
  for (const auto& c : cases) EXPECT_EQ(listItem(c.x), c.out) << c.x;
}

TEST(TextFreeItems, HalvesUseTheExactBinaryValue) {
  // 1.0000005 is no tie in binary: its stored value lies below the half.
  EXPECT_EQ(listItem(1.0000005f), "   1.000000    ");  // stored 1.00000047683...
  EXPECT_EQ(listItem(1.0000006f), "   1.000001    ");  // stored 1.00000059604...
  // Exact halves go away from zero (halves to even would give ...608 / ...0 / ...2).
  EXPECT_EQ(listItem(8388607.5f), "   8388608.    ");
  EXPECT_EQ(listItem(1000000000000000.5), "  1.000000000000001E+015");
  EXPECT_EQ(listItem(12345678901234.25), "   12345678901234.3     ");
}

TEST(TextFreeItems, NonFinite) {
  EXPECT_EQ(listItem(std::numeric_limits<float>::infinity()), "       Infinity");
  EXPECT_EQ(listItem(-std::numeric_limits<double>::infinity()), b(15) + "-Infinity");
  EXPECT_EQ(listItem(std::nanf("")), b(12) + "NaN");
}

TEST(TextFreeRecords, Spans) {
  std::vector<float> v(12, 2.5f);
  std::vector<std::int32_t> iv = {1, 2, 3, 4, 5, 6, 7};
  std::string got = listFormat({std::span<const float>(v)});
  // five single reals to a line: 12 values give lines of 5, 5 and 2
  const std::string item = "   2.500000    ";
  const std::string five = " " + item + item + item + item + item;
  EXPECT_EQ(got, five + "\n" + five + "\n" + " " + item + item + "\n");
  std::string gi = listFormat({std::span<const std::int32_t>(iv)});
  EXPECT_EQ(gi,
            "            1           2           3           4           5           6\n"
            "            7\n");
  EXPECT_EQ(listFormat({std::span<const double>()}), " \n");
}

}  // namespace
