// Fixed-field records: every layout the program uses parses, and the descriptors, stop rules,
// reversion, rounding, signs and asterisks give the exact texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/textio.h"

namespace {

using tv::fixedFormat;
using tv::fixedText;

// Builds n blanks, used to pad texts and expected lines to exact widths.
std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// Builds n asterisks, the fill a field shows when its value does not fit: a(14) is an overflowed
// F14.2 field and a(8) an overflowed I8.
std::string a(int n) { return std::string(static_cast<std::size_t>(n), '*'); }

// These layouts are shared by the layout check and the table. L3 wraps ten fields in an inner
// group, so reversion repeats it ten values to a line.
const char* const L1 = "(1X,A,I8,A,I8)";
const char* const L2 = "(2A,I8,A,I8)";
const char* const L3 = "((10F11.2))";
const char* const L4 = "(10F7.0)";
const char* const L5 =
    "(/,1X,'SHORELINE POSITION ',A,' AFTER ',I3,' YEARS  =',I8,' TIME STEPS.  DATE IS ',I8)";
const char* const L8 = "(/,1X,'BREAKING WAVE ANGLE TO X-AXIS (Deg). DATE IS ',I8,/,(10F7.2))";
// L12 and L13 differ only in the unit text. SP forces a plus sign and 1P puts one digit before the
// point, so 12345.6 prints as +1.2346E+04.
const char* const L12 = "(1X,SP,'CALCULATED TOTAL VOLUMETRIC CHANGE = ',1P,E14.4,' (YARDS3)')";
const char* const L13 = "(1X,SP,'CALCULATED TOTAL VOLUMETRIC CHANGE = ',1P,E14.4,' (M3)')";

// The row layouts: N+1 written by (I4) into characters 5 to 8.
std::string rowLayout(const char* base, int n1) {
  std::string s = base;
  // The replace overwrites the four blanks after "(I8,", so a base must keep exactly four blanks
  // there. For example, 121 gives " 121" and 2 gives "   2". A count above 9999 would turn into
  // "****" and spoil the layout.
  s.replace(4, 4, fixedText("(I4)", {n1}));
  return s;
}

// Every layout the program uses must pass layoutValid. The rows are added for three counts and
// checked by their exact text.
TEST(TextFixedLayouts, EveryLayoutParses) {
  std::vector<std::string> layouts = {
      "(A)",
      "(2I8)",
      "(L7)",
      "(' --> Cannot find the input file= ',A)",
      "(I4)",
      "(I1.1)",
      "(I2.2)",
      "(I8,1X,16F14.0,4X,I8)",
      L1,
      L2,
      L3,
      L4,
      L5,
      "(/,1X,'SHORELINE CHANGE ',A,' AFTER ',I3,' YEARS  =',I8,' TIME STEPS.  DATE IS ',I8)",
      "(/,1X,'CALCULATED ',I3,' YEARS  =',I8,' TIME STEPS.  DATE IS ',I8)",
      L8,
      "(/,1X,'OFFSHORE WAVE ANGLE TO X-AXIS (Deg). DATE IS ',I8,/,(10F7.2))",
      "(/,1X,'BREAKING WAVE HEIGHT ',A,' DATE IS ',I8,/,(10F7.2))",
      "(/,1X,'OFFSHORE WAVE HEIGHT ',A,' DATE IS ',I8,/,(10F7.2))",
      L12,
      L13,
      "(10F7.2)",
      "(10I7)",
      "(10I10)",
      "(1X,A4,1X,A70)",
      "(A,I3,A,I5,A,F7.1)",
      "(A,F7.1,A,F8.2,A,I3,A,I8,A,I7)",
      "(A,F8.2,A,I3,A,I8,A,I7)",
      "(A,F6.1)",
      "(/,1X,'OUTPUT LAST TIMESTEP NO.',I8,' DATE IS ',I8,/)",
      "(/,1X,'LONGSHORE TRANSPORT FOR LAST TIME STEP *100  (M3/SEC)',/,(10F7.2))",
      "(/,1X,'LONGSHORE TRANSPORT FOR LAST TIME STEP *100 (YARDS3/SEC)',/,(10F7.2))",
  };
  // The counts 2, 121 and 4001 fill the I4 field with one, three and four digits.
  for (int n1 : {2, 121, 4001}) {
    layouts.push_back(rowLayout("(I8,    F14.2)", n1));
    layouts.push_back(rowLayout("(I8,    F16.0)", n1));
  }
  EXPECT_EQ(rowLayout("(I8,    F14.2)", 121), "(I8, 121F14.2)");
  EXPECT_EQ(rowLayout("(I8,    F16.0)", 4001), "(I8,4001F16.0)");
  EXPECT_EQ(rowLayout("(I8,    F16.0)", 2), "(I8,   2F16.0)");
  for (const auto& l : layouts) {
    // The reason layoutValid gives is printed beside a failing layout.
    std::string why;
    EXPECT_TRUE(tv::layoutValid(l, &why)) << l << ": " << why;
  }
}

TEST(TextFixedLayouts, MalformedLayoutsAreRejected) {
  // Unbalanced or extra parentheses, an unknown letter, F without decimals, 1P before F, an open
  // quote, a 2P scale and a zero width must each fail validation and also make fixedFormat throw.
  for (const char* l : {"(I8", "(Q5)", "(F7)", "(1P,F7.2)", "('abc)", "(I8))", "(2P,E14.4)", "(I0)"}) {
    EXPECT_FALSE(tv::layoutValid(l)) << l;
    EXPECT_THROW(fixedFormat(l, {1}), std::logic_error) << l;
  }
  EXPECT_TRUE(tv::layoutValid("1P,E14.4"));  // the enclosing parentheses may be omitted
  // 1.23456 rounds to four decimals as 1.2346 with exponent +04. These ten characters are
  // right-justified in 14, giving four leading blanks, and the record ends with a newline.
  EXPECT_EQ(fixedFormat("1P,E14.4", {12345.6f}), "    1.2346E+04\n");
}

TEST(TextFixedLayouts, WrongItemTypesAreRejected) {
  EXPECT_THROW(fixedFormat("(I8)", {1.5f}), std::logic_error);
  EXPECT_THROW(fixedFormat("(F7.2)", {3}), std::logic_error);
  EXPECT_THROW(fixedFormat("(A)", {3}), std::logic_error);
  EXPECT_THROW(fixedFormat("('X')", {3}), std::logic_error);  // items left, no data field
}

// A case keeps its name and layout so that a failure reports them together with both texts.
struct Case {
  const char* name;
  std::string layout;
  std::string got;
  std::string want;
};

TEST(TextFixedVectors, Table) {
  const std::string row121 = rowLayout("(I8,    F14.2)", 121);
  const std::vector<float> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // The first ten values fill exactly one line of L8's (10F7.2) group, so no second line is
  // written.
  const std::span<const float> ten(twelve.data(), 10);
  std::vector<float> twenty;
  for (int i = 1; i <= 20; ++i) twenty.push_back(1.5f * static_cast<float>(i));
  std::vector<std::int32_t> i12;
  for (int i = 1; i <= 12; ++i) i12.push_back(i);
  // Sixteen reals fill the 16F14.0 fields of the inlet row. Only indices 6 and 15 are nonzero,
  // which places them in the seventh and last fields.
  std::vector<float> inl(16, 0.0f);
  inl[6] = 1234567.0f;
  inl[15] = -250.5f;
  const std::string head8 = "\n BREAKING WAVE ANGLE TO X-AXIS (Deg). DATE IS 20000101\n";
  const std::string tenLine =
      "   1.00   2.00   3.00   4.00   5.00   6.00   7.00   8.00   9.00  10.00\n";
  // Built by hand: I8 of 24, one 1X blank, sixteen F14.0 fields, 4X and an I8 date. -250.5 shows
  // as -251. because an exact half goes away from zero.
  std::string inletRow = "      24 ";
  for (int i = 0; i < 6; ++i) inletRow += "            0.";
  inletRow += "      1234567.";
  for (int i = 0; i < 8; ++i) inletRow += "            0.";
  inletRow += "         -251.    20000102\n";

  // Among the cases, 99994.5 sits exactly halfway at five digits and goes up to 9.9995E+04. In
  // F7.0, -0.4 keeps its sign as "-0." and 12345678 needs nine characters, so it becomes seven
  // asterisks.
  const Case cases[] = {
      {"volume change, metres", L13, fixedFormat(L13, {12345.6f}),
       " CALCULATED TOTAL VOLUMETRIC CHANGE =    +1.2346E+04 (M3)\n"},
      {"volume change zero", L13, fixedFormat(L13, {0.0f}),
       " CALCULATED TOTAL VOLUMETRIC CHANGE =    +0.0000E+00 (M3)\n"},
      {"volume change, yards", L12, fixedFormat(L12, {-987.65f}),
       " CALCULATED TOTAL VOLUMETRIC CHANGE =    -9.8765E+02 (YARDS3)\n"},
      {"volume change rounding up a digit", L13, fixedFormat(L13, {99999.5f}),
       " CALCULATED TOTAL VOLUMETRIC CHANGE =    +1.0000E+05 (M3)\n"},
      {"volume change rounding to five digits", L13, fixedFormat(L13, {99994.5f}),
       " CALCULATED TOTAL VOLUMETRIC CHANGE =    +9.9995E+04 (M3)\n"},
      {"run title", "(1X,A4,1X,A70)", fixedFormat("(1X,A4,1X,A70)", {" RUN: ", "Test run" + b(56)}),
       "  RUN       Test run" + b(56) + "\n"},
      {"angles, twelve on two lines", L8, fixedFormat(L8, {20000101, std::span<const float>(twelve)}),
       head8 + tenLine + "  11.00  12.00\n"},
      {"angles, one full line", L8, fixedFormat(L8, {20000101, ten}), head8 + tenLine},
      {"angles, none", L8, fixedFormat(L8, {20000101}), head8 + "\n"},
      {"last time step", "(/,1X,'OUTPUT LAST TIMESTEP NO.',I8,' DATE IS ',I8,/)",
       fixedFormat("(/,1X,'OUTPUT LAST TIMESTEP NO.',I8,' DATE IS ',I8,/)", {17, 20000101}),
       "\n OUTPUT LAST TIMESTEP NO.      17 DATE IS 20000101\n\n"},
      {"row count", "(I4)", fixedText("(I4)", {121}), " 121"},
      {"row too wide for a field", row121, fixedFormat(row121, {20000101, 100.0f, 1.25f, 1.234567890123E12f}),
       "20000101        100.00          1.25" + a(14) + "\n"},
      {"rates rounded to whole numbers", "(I8, 3F16.0)", fixedFormat("(I8, 3F16.0)", {20000101, 1.5f, -2.5f, 0.0f}),
       "20000101              2.             -3.              0.\n"},
      {"F7.0 and a field too narrow", L4, fixedFormat(L4, {152.91f, 0.4f, 2.5f, -2.5f, 12345678.0f, -0.4f}),
       "   153.     0.     3.    -3.*******    -0.\n"},
      {"waves and grain size", "(A,I3,A,I5,A,F7.1)",
       fixedFormat("(A,I3,A,I5,A,F7.1)", {" NWAVES =", 1, "    NWFIL =", 3, "   D50 =", 0.25f}),
       " NWAVES =  1    NWFIL =    3   D50 =    0.3\n"},
      {"grid and steps", "(A,F7.1,A,F8.2,A,I3,A,I8,A,I7)",
       fixedFormat("(A,F7.1,A,F8.2,A,I3,A,I8,A,I7)",
                   {" DX =", 100.0f, "    DT =", 0.125f, "    ISSTART =", 1, "    NX =", 120,
                    "    NTS =", 8760}),
       " DX =  100.0    DT =    0.13    ISSTART =  1    NX =     120    NTS =   8760\n"},
      {"station depth", "(A,F6.1)", fixedFormat("(A,F6.1)", {"    WMDEP  = ", 10.0f}), "    WMDEP  =   10.0\n"},
      {"negative zero after rounding", "(F14.2)", fixedFormat("(F14.2)", {-0.004f}), "         -0.00\n"},
      {"negative zero", "(F14.2)", fixedFormat("(F14.2)", {-0.0f}), "          0.00\n"},
      {"half rounded to even", "(F7.2)", fixedFormat("(F7.2)", {152.905f}), " 152.90\n"},
      {"half rounded away", "(F7.2)", fixedFormat("(F7.2)", {0.125f}), "   0.13\n"},
      {"integer too wide", "(I3)", fixedFormat("(I3)", {1000}), "***\n"},
      {"smallest integer", "(I8)", fixedFormat("(I8)", {std::numeric_limits<std::int32_t>::min()}), a(8) + "\n"},
      {"minimum digits", "(I2.2)", fixedFormat("(I2.2)", {5}), "05\n"},
      {"minimum digits too wide", "(I2.2)", fixedFormat("(I2.2)", {100}), "**\n"},
      {"ten to a line", L3, fixedFormat(L3, {std::span<const float>(twenty)}),
       "       1.50       3.00       4.50       6.00       7.50       9.00      10.50      12.00"
       "      13.50      15.00\n"
       "      16.50      18.00      19.50      21.00      22.50      24.00      25.50      27.00"
       "      28.50      30.00\n"},
      {"integers ten to a line", "(10I7)", fixedFormat("(10I7)", {std::span<const std::int32_t>(i12)}),
       "      1      2      3      4      5      6      7      8      9     10\n     11     12\n"},
      {"shoreline heading", L1,
       fixedFormat(L1, {" SHORELINE POSITION (M) AFTER ", 8760, " TIME STEPS. DATE IS ", 20010101}),
       "  SHORELINE POSITION (M) AFTER     8760 TIME STEPS. DATE IS 20010101\n"},
      {"mean transport heading", L2,
       fixedFormat(L2, {" MEAN ANNUALIZED NET TRANSPORT", " (M3) FROM ", 20000101, " TO ", 20010101}),
       " MEAN ANNUALIZED NET TRANSPORT (M3) FROM 20000101 TO 20010101\n"},
      {"anniversary heading", L5, fixedFormat(L5, {"meters", 1, 8760, 20010101}),
       "\n SHORELINE POSITION meters AFTER   1 YEARS  =    8760 TIME STEPS.  DATE IS 20010101\n"},
      {"missing input file", "(' --> Cannot find the input file= ',A)", fixedFormat("(' --> Cannot find the input file= ',A)", {"abc.cfg" + b(249)}),
       " --> Cannot find the input file= abc.cfg" + b(249) + "\n"},
      {"stop line", "(A)", fixedFormat("(A)", {"ERROR: Cannot not open config file" + b(46)}),
       "ERROR: Cannot not open config file" + b(46) + "\n"},
      {"inlet row", "(I8,1X,16F14.0,4X,I8)",
       fixedFormat("(I8,1X,16F14.0,4X,I8)", {24, std::span<const float>(inl), 20000102}), inletRow},
  };
  // Each produced text must match its expected text exactly, including blanks and line ends.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name << " " << c.layout;
  EXPECT_EQ(inletRow.size(), 246u);  // 245 columns and the line end
}

TEST(TextFixedRules, StopsWhenItemsRunOut) {
  // No items: literals up to the first data field, then the line ends.
  EXPECT_EQ(fixedFormat("(10F7.2)", {}), "\n");
  // The record stops before the E14.4 field and keeps the literal's trailing blank.
  EXPECT_EQ(fixedFormat(L13, {}), " CALCULATED TOTAL VOLUMETRIC CHANGE = \n");
  // A row with fewer values than fields stops after its last value.
  EXPECT_EQ(fixedFormat("(I8, 121F14.2)", {20000101, 1.0f}), "20000101          1.00\n");
  // A layout that begins with '/' starts with an empty line.
  EXPECT_EQ(fixedFormat("(/,I3)", {7}), "\n  7\n");
}

TEST(TextFixedRules, Reversion) {
  // Reversion resumes at the last top-level group with its repeat count; fields after the group
  // take part again.
  EXPECT_EQ(fixedFormat("(I2,(I3),I4)", {1, 2, 3, 4, 5}), " 1  2   3\n  4   5\n");
  // Reversion repeats 2(I3), so the lines after the first carry two values each, and the last
  // carries the single leftover 6.
  EXPECT_EQ(fixedFormat("(I2,2(I3))", {1, 2, 3, 4, 5, 6}), " 1  2  3\n  4  5\n  6\n");
  // Without a group, the whole layout again. SP stays in force across reversion.
  EXPECT_EQ(fixedFormat("(SP,2I4)", {1, 2, 3}), "  +1  +2\n  +3\n");
  // The whole layout restarts, but SP set on the first line still applies, so the first I3 of the
  // second line prints +3.
  EXPECT_EQ(fixedFormat("(I3,SP,I3)", {1, 2, 3, 4}), "  1 +2\n +3 +4\n");
  // An exact multiple of the line gives no extra line; spans mixed with single items.
  std::vector<std::int32_t> v = {1, 2, 3, 4};
  EXPECT_EQ(fixedFormat("(2I3)", {std::span<const std::int32_t>(v)}), "  1  2\n  3  4\n");
  // An empty span adds nothing, and the loose 5 continues the line after the span's values.
  EXPECT_EQ(fixedFormat("(3I3)", {std::span<const std::int32_t>(v), 5, std::span<const std::int32_t>()}),
            "  1  2  3\n  4  5\n");
}

// single routes x through float, so the stored single value is what gets rounded, not the double.
struct NumCase {
  const char* layout;
  double x;
  bool single;
  const char* want;
};

TEST(TextFixedRules, NumbersSignsAndOverflow) {
  // A negative value that rounds to zero keeps its minus sign, while negative zero itself prints
  // as plus. A three-digit exponent drops the E to fit E11.3. Infinity prints as "Inf" or
  // "Infinity" by width, and a field too narrow gets asterisks.
  const NumCase cases[] = {
      {"(F4.3)", 0.5, false, ".500"},     // the leading 0 is the one character too many
      {"(F5.3)", -0.5, false, "-.500"},
      {"(F3.3)", 0.5, false, "***"},
      {"(F5.3)", 0.5, false, "0.500"},
      {"(F7.0)", -0.4, true, "    -0."},
      {"(F7.2)", 2.675, false, "   2.67"},  // stored 2.67499999999999982236431605997495353221893310546875
      {"(F7.2)", 2.665, true, "   2.66"},   // stored 2.6649999618530273 as a single
      {"(F6.2)", -999.995, false, "******"},
      {"(F8.3)", 1.0005, false, "   1.000"},  // stored 1.000499999999999989...
      {"(F8.3)", 1.0625, false, "   1.063"},  // exact half: away from zero
      {"(F8.3)", -1.0625, false, "  -1.063"},
      {"(SP,F8.3)", 0.0, false, "  +0.000"},
      {"(SP,F8.3)", -0.0, false, "  +0.000"},
      {"(SP,F8.3)", -0.0001, false, "  -0.000"},
      {"(F16.0)", 1.0E15, false, "****************"},  // 17 characters needed
      {"(F16.0)", 1.0E14, false, "100000000000000."},
      {"(1P,E10.3)", 9.9995, false, " 9.999E+00"},  // stored 9.99949999999999938...
      {"(1P,E10.3)", 9.9995, true, " 1.000E+01"},   // stored 9.99950027...: carries into the exponent
      {"(1P,E10.3)", 0.0, false, " 0.000E+00"},
      {"(1P,E10.3)", -1.5E-10, false, "-1.500E-10"},
      {"(1P,E9.3)", -1.5E-10, false, "*********"},
      {"(1P,E11.3)", 1.0E100, false, "  1.000+100"},
      {"(F7.2)", std::numeric_limits<double>::infinity(), false, "    Inf"},
      {"(SP,F9.2)", std::numeric_limits<double>::infinity(), false, "+Infinity"},
      {"(F3.2)", -std::numeric_limits<double>::infinity(), false, "***"},
      {"(F7.2)", std::nan(""), false, "    NaN"},
      {"(F2.0)", std::nan(""), false, "**"},
  };
  for (const auto& c : cases) {
    // The same literal can round differently as single and as double, as in the 9.9995 pair.
    std::string got = c.single ? fixedText(c.layout, {static_cast<float>(c.x)})
                               : fixedText(c.layout, {c.x});
    EXPECT_EQ(got, c.want) << c.layout << " " << c.x;
  }
  // The minimum digits are zero-padded before the sign is placed, giving " -007".
  EXPECT_EQ(fixedText("(I5.3)", {-7}), " -007");
  EXPECT_EQ(fixedText("(SP,I5.3)", {7}), " +007");
  EXPECT_EQ(fixedText("(SP,I2)", {10}), "**");
  EXPECT_EQ(fixedText("(I1.1)", {7}), "7");
  // A short A field keeps the leftmost characters, while a wide one right-justifies the text. A
  // doubled quote inside a literal writes one apostrophe.
  EXPECT_EQ(fixedText("(A3)", {"ABCDEF"}), "ABC");
  EXPECT_EQ(fixedText("(A6)", {"AB"}), "    AB");
  EXPECT_EQ(fixedText("(A,3X,'it''s',A)", {"x", "y"}), "x   it'sy");
}

TEST(TextFixedRules, LongRows) {
  // 4001 values match the 4001F14.2 repeat exactly, so no reversion happens and the whole row
  // stays one line of 8 + 14 × 4001 characters.
  std::vector<float> v(4001, 12.5f);
  std::string s = fixedFormat(rowLayout("(I8,    F14.2)", 4001), {20000101, std::span<const float>(v)});
  ASSERT_EQ(s.size(), 8u + 14u * 4001u + 1u);
  EXPECT_EQ(s.substr(8, 14), "         12.50");
  EXPECT_EQ(s.back(), '\n');
  // The only newline is the one that ends the record.
  EXPECT_EQ(s.find('\n'), s.size() - 1);
}

}  // namespace
