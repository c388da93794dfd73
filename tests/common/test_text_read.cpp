// Reads and files: the field reads, free-format reads over texts and files, the file table
// (opens, default unit files, console), the checked reads and the stops.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "common/stops.h"
#include "common/textio.h"
#include "common/units.h"
#include "tests/driver/run_files.h"

namespace {

using tv::RdStat;
using tvtest::readFile;

// Returns n blanks for building the padded console lines that ERRSTOP is expected to print. For
// example, "ERROR: Cannot not open config file" is 34 characters, and b(46) brings it to 80.
// Callers pass n >= 0.
std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A fresh directory under /tmp for one test.
struct TmpDir {
  // The directory made by the constructor; the destructor removes it with everything the test
  // wrote into it, the FIFO included.
  std::filesystem::path p;
  TmpDir() {
    // mkdtemp replaces the trailing XXXXXX in place, so the template has to be a writable array
    // rather than a string literal.
    char tmpl[] = "/tmp/tv_text_XXXXXX";
    p = mkdtemp(tmpl);
  }
  ~TmpDir() { std::filesystem::remove_all(p); }
  // Joins name onto the directory. Content is written in binary so CR LF bytes reach the disk
  // unchanged. Without content, only the path is returned and no file is made, which suits output
  // targets and the missing-file check.
  std::string file(const std::string& name, const std::string* content = nullptr) const {
    std::string f = (p / name).string();
    // The temporary ofstream closes at the end of this statement, so the file is complete on disk
    // before the path is returned.
    if (content) std::ofstream(f, std::ios::binary) << *content;
    return f;
  }
};

// The cases show an 8-character field: "1234567890" and "12345678.9" give 12345678, blanks inside
// are skipped ("1 2" gives 12), an all-blank field reads as 0, and a decimal point or letter is
// BAD.
TEST(TextReadFields, I8) {
  struct {
    const char* text;
    RdStat st;
    std::int32_t v;
  } cases[] = {
      {"20000101,x", RdStat::OK, 20000101}, {"1234567890", RdStat::OK, 12345678},
      {"12345678.9", RdStat::OK, 12345678}, {"1 2", RdStat::OK, 12},
      {"-5", RdStat::OK, -5},               {"+7", RdStat::OK, 7},
      {"1.5", RdStat::BAD, 0},              {"12a", RdStat::BAD, 0},
      {"        ", RdStat::OK, 0},          {"  -", RdStat::BAD, 0},
  };
  for (const auto& c : cases) {
    // Starting at -99 shows whether a read stored anything; the value is checked only when the
    // status is OK.
    std::int32_t v = -99;
    EXPECT_EQ(tv::readI8(c.text, v), c.st) << c.text;
    if (c.st == RdStat::OK) {
      EXPECT_EQ(v, c.v) << c.text;
    }
  }
}

// A 7-character logical field. After leading blanks and an optional dot, a first letter T or F
// decides the value. "       T" is BAD because its T is the eighth character, outside the field.
TEST(TextReadFields, L7AndA) {
  for (const char* t : {".TRUE.", "t", "  .true", "Tuesday"}) {
    bool v = false;
    EXPECT_EQ(tv::readL7(t, v), RdStat::OK) << t;
    EXPECT_TRUE(v) << t;
  }
  for (const char* t : {".false.", "FALSE", "f"}) {
    bool v = true;
    EXPECT_EQ(tv::readL7(t, v), RdStat::OK) << t;
    EXPECT_FALSE(v) << t;
  }
  for (const char* t : {"yes", "       T", "", ".."}) {
    bool v = false;
    EXPECT_EQ(tv::readL7(t, v), RdStat::BAD) << t;
  }
  // fieldA pads with blanks or cuts to the width; trimRight drops only trailing blanks and keeps
  // leading ones.
  EXPECT_EQ(tv::fieldA("abc", 6), "abc   ");
  EXPECT_EQ(tv::fieldA("abcdefgh", 6), "abcdef");
  EXPECT_EQ(tv::trimRight("  ab  "), "  ab");
  EXPECT_EQ(tv::padTo("ab", 4), "ab  ");
}

TEST(TextReadFree, NullsRepeatsSlash) {
  float v[6] = {7, 7, 7, 7, 7, 7};
  // "3*1.5" fills three targets, the empty item between the commas leaves v[3] at 7, and 2 goes
  // into v[4]. The slash ends the read, so v[5] keeps 7, 9 is never read, and the status is still
  // OK.
  EXPECT_EQ(tv::readText("3*1.5,,2 / 9", {v[0], v[1], v[2], v[3], v[4], v[5]}), RdStat::OK);
  const float want[6] = {1.5f, 1.5f, 1.5f, 7.0f, 2.0f, 7.0f};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i], want[i]) << i;
  // r* alone is r nulls; a comma at the start is a null.
  float w[4] = {7, 7, 7, 7};
  // The leading comma is the null for w[0], and "2*" nulls w[1] and w[2]. 3 lands in w[3], and the
  // trailing 4 has no target.
  EXPECT_EQ(tv::readText(",2* 3,4", {w[0], w[1], w[2], w[3]}), RdStat::OK);
  EXPECT_EQ(w[0], 7.0f);
  EXPECT_EQ(w[1], 7.0f);
  EXPECT_EQ(w[2], 7.0f);
  EXPECT_EQ(w[3], 3.0f);
}

TEST(TextReadFree, RealForms) {
  float v[4] = {};
  // Shows the accepted forms: a D exponent (1.0D2 = 100), a leading plus, a trailing dot, and an
  // exponent sign with no letter (1.5-3 = 1.5e-3).
  EXPECT_EQ(tv::readText("1.0D2 +.5 5. 1.5-3", {v[0], v[1], v[2], v[3]}), RdStat::OK);
  EXPECT_EQ(v[0], 100.0f);
  EXPECT_EQ(v[1], 0.5f);
  EXPECT_EQ(v[2], 5.0f);
  EXPECT_EQ(v[3], 0.0015f);
  double d = 0;
  EXPECT_EQ(tv::readText("-2.5e+1", {d}), RdStat::OK);
  EXPECT_EQ(d, -25.0);
  // A single target converts straight from the text: 1.00000005960464477539062500001 lies a
  // hair above the midpoint of two singles; through a double it would round to the tie and
  // then to even (1.0f).
  float f = 0;
  EXPECT_EQ(tv::readText("1.00000005960464477539062500001", {f}), RdStat::OK);
  EXPECT_EQ(f, 1.00000011920928955078125f);
  // Refused: trailing letters, no mantissa digits, a lone dot, an exponent with no digits, a
  // doubled sign, the words inf and nan, a value beyond float range, and quoted text. A refused
  // target keeps its old value.
  for (const char* bad : {"1.5x", "e5", ".", "1e", "--1", "inf", "nan", "1e60", "'1.0'"}) {
    float g = 3;
    EXPECT_EQ(tv::readText(bad, {g}), RdStat::BAD) << bad;
    EXPECT_EQ(g, 3.0f) << bad;
  }
}

TEST(TextReadFree, IntegersAndStatus) {
  std::int32_t i = 9;
  // An integer target refuses a decimal point instead of truncating it.
  EXPECT_EQ(tv::readText("1.5", {i}), RdStat::BAD);
  float v[3] = {7, 7, 7};
  // Fewer values than targets gives END. The values read are stored and the rest are left as they
  // were.
  EXPECT_EQ(tv::readText("0.5", {v[0], v[1], v[2]}), RdStat::END);
  EXPECT_EQ(v[0], 0.5f);
  EXPECT_EQ(v[1], 7.0f);
  EXPECT_EQ(v[2], 7.0f);
  std::int32_t p = 0, q = 0, r = 0;
  EXPECT_EQ(tv::readText("1,5", {p, q}), RdStat::OK);
  EXPECT_EQ(p, 1);
  EXPECT_EQ(q, 5);
  // Once every target is filled, the rest of the text, even "abc", is not looked at.
  EXPECT_EQ(tv::readText("1 2 3 abc", {p, q, r}), RdStat::OK);
  EXPECT_EQ(r, 3);
  std::int16_t s = 5;
  // Range is checked for the target's own width: 40000 is above the int16 maximum of 32767, while
  // -32768, the int16 minimum, is accepted.
  EXPECT_EQ(tv::readText("40000", {s}), RdStat::BAD);
  EXPECT_EQ(tv::readText("-32768", {s}), RdStat::OK);
  EXPECT_EQ(s, -32768);
  EXPECT_EQ(tv::readText("2147483648", {p}), RdStat::BAD);
  EXPECT_EQ(tv::readText("-2147483648", {p}), RdStat::OK);
  EXPECT_EQ(p, INT32_MIN);
  // Empty text with a target pending gives END, while an empty target list is OK even on blank
  // text.
  EXPECT_EQ(tv::readText("", {p}), RdStat::END);
  EXPECT_EQ(tv::readText("   ", {}), RdStat::OK);
}

TEST(TextReadFree, Texts) {
  std::int32_t i = 0, j = 0;
  float x = 0;
  std::string t;
  // Unquoted text stops at a slash, which ends the read, so "waves/a.dat" gives "waves" padded to
  // 255.
  EXPECT_EQ(tv::readText("1 10.0 0 waves/a.dat", {i, x, j, tv::txt(t, 255)}), RdStat::OK);
  EXPECT_EQ(t, tv::padTo("waves", 255));
  EXPECT_EQ(tv::readText("1 10.0 0 'my file.dat'", {i, x, j, tv::txt(t, 255)}), RdStat::OK);
  EXPECT_EQ(t, tv::padTo("my file.dat", 255));
  // Inside double quotes a doubled quote stands for one quote, and the comma after the closing
  // quote is a separator.
  EXPECT_EQ(tv::readText("\"it\"\"s\",x", {tv::txt(t, 6)}), RdStat::OK);
  EXPECT_EQ(t, "it\"s  ");
  // Text longer than the target's width is cut to it.
  EXPECT_EQ(tv::readText("abcdefgh", {tv::txt(t, 3)}), RdStat::OK);
  EXPECT_EQ(t, "abc");
  std::int32_t k = 0;
  EXPECT_EQ(tv::readText("'a/b' , 5", {tv::txt(t, 3), k}), RdStat::OK);  // no slash inside quotes
  EXPECT_EQ(t, "a/b");
  EXPECT_EQ(k, 5);
  int n = 0;
  float arr[5] = {};
  // Stores up to 5 values, reports END because only three were there, and returns the count in n.
  EXPECT_EQ(tv::readTextList("1 2 3", arr, 5, &n), RdStat::END);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(arr[2], 3.0f);
}

TEST(TextReadFiles, SpanningLinesAndSkips) {  // with LF and CR LF line ends
  TmpDir d;
  for (bool crlf : {false, true}) {
    std::string txt = "h1\nh2\nh3\nh4\n1 2 3\n\n4,5\n6 7 8 9 10 11 12\n13\n";
    if (crlf) {
      std::string c;
      for (char ch : txt) {
        // Puts a CR before each LF so the same reads run over CR LF line ends.
        if (ch == '\n') c += '\r';
        c += ch;
      }
      txt = c;
    }
    std::string f = d.file(crlf ? "s2.dat" : "s1.dat", &txt);
    tv::Files io;
    ASSERT_TRUE(io.openIn(tv::IUSHORL, f));
    for (int k = 0; k < 4; ++k) io.skipChecked(tv::IUSHORL, "header");
    EXPECT_EQ(io.lineNo(tv::IUSHORL), 4);
    float y[10] = {};
    EXPECT_EQ(io.readList(tv::IUSHORL, y, 10), RdStat::OK);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(y[k], static_cast<float>(k + 1)) << k;
    EXPECT_EQ(io.lineNo(tv::IUSHORL), 8);
    float z[10] = {};
    // Only 13 is left before end of file, so the read reports END and z[1] keeps its 0.
    EXPECT_EQ(io.readList(tv::IUSHORL, z, 10), RdStat::END);
    EXPECT_EQ(z[0], 13.0f);
    EXPECT_EQ(z[1], 0.0f);
  }
}

TEST(TextReadFiles, UncheckedFailuresNameFileAndLine) {
  TmpDir d;
  std::string cfg = "1 10.0\n";
  std::string f = d.file("run.tor", &cfg);
  tv::Files io;
  ASSERT_TRUE(io.openIn(tv::IUCFG, f));
  std::int32_t i = 0, j = 0;
  float x = 0;
  std::string t;
  try {
    io.readChecked(tv::IUCFG, {i, x, j, tv::txt(t, 255)}, "configuration value");
    FAIL() << "no failure";
  } catch (const tv::IoFailure& e) {
    std::string m = e.what();
    EXPECT_NE(m.find(f), std::string::npos) << m;
    EXPECT_NE(m.find("end of file after line 1"), std::string::npos) << m;
    EXPECT_EQ(m.find('\n'), std::string::npos) << m;
  }
  std::string three = "a\nb\nc\n";
  std::string g = d.file("three.dat", &three);
  ASSERT_TRUE(io.openIn(tv::IUSHORM, g));
  for (int k = 0; k < 3; ++k) io.skipChecked(tv::IUSHORM, "header");
  try {
    io.skipChecked(tv::IUSHORM, "header");
    FAIL() << "no failure";
  } catch (const tv::IoFailure& e) {
    std::string m = e.what();
    EXPECT_NE(m.find(g), std::string::npos) << m;
    EXPECT_NE(m.find("end of file after line 3"), std::string::npos) << m;
  }
  std::string bad = "1\n2\nx7\n";
  std::string h = d.file("bad.dat", &bad);
  ASSERT_TRUE(io.openIn(tv::IUWL, h));
  std::int32_t v[3];
  try {
    // The third value, "x7", is unreadable, and the message gives its line and its text.
    io.readChecked(tv::IUWL, {v[0], v[1], v[2]}, "water level");
    FAIL() << "no failure";
  } catch (const tv::IoFailure& e) {
    std::string m = e.what();
    EXPECT_NE(m.find(h), std::string::npos) << m;
    EXPECT_NE(m.find("line 3"), std::string::npos) << m;
    EXPECT_NE(m.find("x7"), std::string::npos) << m;
  }
  // A caller's own stop after a bad value it saw names the offending text too.
  io.rewind(tv::IUWL);
  float w3[3];
  // The read stops with BAD at x7. ioFail then reports that last bad value quoted, without having
  // been given it.
  EXPECT_EQ(io.readList(tv::IUWL, w3, 3), RdStat::BAD);
  try {
    io.ioFail(tv::IUWL, "unreadable value");
    FAIL() << "no failure";
  } catch (const tv::IoFailure& e) {
    std::string m = e.what();
    EXPECT_NE(m.find(h), std::string::npos) << m;
    EXPECT_NE(m.find("line 3"), std::string::npos) << m;
    EXPECT_NE(m.find("\"x7\""), std::string::npos) << m;
  }
  // A bad value holding a NUL and an escape byte is quoted whole, those bytes escaped.
  std::string ctl("1 2 7\0x\x1b 4\n", 11);
  std::string c = d.file("ctl.dat", &ctl);
  ASSERT_TRUE(io.openIn(tv::IUWL, c));
  try {
    io.readChecked(tv::IUWL, {v[0], v[1], v[2]}, "water level");
    FAIL() << "no failure";
  } catch (const tv::IoFailure& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("bad value \"7\\x00x\\x1b\" while reading water level"), std::string::npos) << m;
  }
  // openOutChecked throws when the parent directory does not exist, instead of returning false as
  // openOut would.
  EXPECT_THROW(io.openOutChecked(tv::IUQTR, (d.p / "no_dir" / "x.qtr").string()), tv::IoFailure);
}

TEST(TextReadFiles, RewindStartsAgain) {
  TmpDir d;
  std::string txt = "20000101 0000 1.0 8.0 10.0\n20000101 0300 1.2 8.0 12.0\n";
  std::string f = d.file("w.dat", &txt);
  tv::Files io;
  // unitWave2(1) gives a unit number; its value does not matter here, only that it is used
  // throughout.
  const int u = tv::unitWave2(1);
  ASSERT_TRUE(io.openIn(u, f));
  std::int32_t date = 0;
  std::int16_t hhmm = -1;
  // Each read takes only the values it needs and moves to the next line: "0000" gives 0 and then
  // "0300" gives 300.
  EXPECT_EQ(io.read(u, {date, hhmm}), RdStat::OK);
  EXPECT_EQ(date, 20000101);
  EXPECT_EQ(hhmm, 0);
  EXPECT_EQ(io.read(u, {date, hhmm}), RdStat::OK);
  EXPECT_EQ(hhmm, 300);
  // A rewind resets the line count to 0, and the next read takes the first line again.
  io.rewind(u);
  EXPECT_EQ(io.lineNo(u), 0);
  float h = 0, t = 0, z = 0;
  EXPECT_EQ(io.read(u, {date, hhmm, h, t, z}), RdStat::OK);
  EXPECT_EQ(hhmm, 0);
  EXPECT_EQ(h, 1.0f);
  EXPECT_EQ(z, 10.0f);
  EXPECT_EQ(io.name(u), f);
}

TEST(TextReadFiles, QuotedTextOverTwoLines) {
  TmpDir d;
  std::string txt = "'abc\r\ndef' 7\nnext\r\nlast";
  std::string f = d.file("q.dat", &txt);
  tv::Files io;
  ASSERT_TRUE(io.openIn(tv::IUCFG, f));
  std::string t;
  std::int32_t k = 0;
  // The quoted text crosses a CR LF line end. The line break is dropped with its CR, giving
  // "abcdef" padded to 8, and the read goes on to take 7.
  EXPECT_EQ(io.read(tv::IUCFG, {tv::txt(t, 8), k}), RdStat::OK);
  EXPECT_EQ(t, "abcdef  ");
  EXPECT_EQ(k, 7);
  std::string line;
  EXPECT_EQ(io.readLine(tv::IUCFG, line), RdStat::OK);
  EXPECT_EQ(line, "next");
  EXPECT_EQ(io.readLine(tv::IUCFG, line), RdStat::OK);  // a last line without a line feed
  EXPECT_EQ(line, "last");
  // All four lines are counted, including the quoted text's second line and the final line that
  // has no LF.
  EXPECT_EQ(io.lineNo(tv::IUCFG), 4);
  EXPECT_EQ(io.readLine(tv::IUCFG, line), RdStat::END);
}

TEST(TextFiles, OpensForReading) {
  TmpDir d;
  std::string x = "x\n";
  std::string f = d.file("in.dat", &x);
  tv::Files io;
  ASSERT_TRUE(io.openIn(tv::IUBYP, f));
  std::string line;
  EXPECT_EQ(io.readLine(tv::IUBYP, line), RdStat::OK);
  EXPECT_EQ(line, "x");
  EXPECT_EQ(io.readLine(tv::IUBYP, line), RdStat::END);
  // Reading leaves the file's bytes unchanged.
  EXPECT_EQ(readFile(f), "x\n");
  std::string e = "";
  std::string g = d.file("empty.dat", &e);
  ASSERT_TRUE(io.openIn(tv::IUBYP, g));  // reopening closes the first file
  EXPECT_EQ(io.name(tv::IUBYP), g);
  std::int32_t i = 0;
  // An empty file gives END at once.
  EXPECT_EQ(io.read(tv::IUBYP, {i}), RdStat::END);
  // A missing file is not created; only regular files open (never a device or a FIFO).
  EXPECT_FALSE(io.openIn(tv::IUBYP, d.file("missing.dat")));
  EXPECT_FALSE(std::filesystem::exists(d.file("missing.dat")));
  EXPECT_FALSE(io.openIn(tv::IUBYP, "/dev/zero"));
  const std::string fifo = d.file("fifo");
  // Mode 0600 makes the FIFO readable and writable by the owner only.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(io.openIn(tv::IUBYP, fifo));  // at once: no writer is waited for
  EXPECT_FALSE(io.openIn(tv::IUBYP, (d.p / "no_dir" / "f.dat").string()));
  EXPECT_FALSE(io.openIn(tv::IUBYP, d.p.string()));  // a directory
  io.close(tv::IUBYP);
  io.close(tv::IUBYP);  // closing a unit not open does nothing
  EXPECT_FALSE(io.isOpen(tv::IUBYP));
}

// A file above the size read whole at the open streams through the buffer: lines that cross
// its pieces, CR LF ends, a last line without its end, a rewind; a runaway line is refused.
TEST(TextFiles, LargeFilesStreamLineByLine) {
  TmpDir d;
  // snprintf writes seven digits plus CR LF, 9 bytes, and the 16-byte buffer also holds the
  // terminating NUL.
  const int n = 130000;  // 9 bytes a line: about 1.1 MiB
  std::string big;
  char buf[16];
  for (int k = 1; k <= n; ++k) {
    std::snprintf(buf, sizeof buf, "%07d\r\n", k);
    big += buf;
  }
  big += "end";
  std::string f = d.file("big.dat", &big);
  tv::Files io;
  ASSERT_TRUE(io.openIn(tv::IUBYP, f));
  // The second pass, after the rewind, checks that streamed files restart from their first line.
  for (int pass = 0; pass < 2; ++pass) {
    std::string line;
    int k = 0;
    bool inOrder = true;
    while (io.readLine(tv::IUBYP, line) == RdStat::OK && line != "end") inOrder = inOrder && std::stoi(line) == ++k;
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(k, n);
    EXPECT_EQ(line, "end");
    // The line count includes the final "end" line: 130000 + 1.
    EXPECT_EQ(io.lineNo(tv::IUBYP), n + 1);
    io.rewind(tv::IUBYP);
  }
  // 5 << 20 is 5,242,880 bytes with no line end, so readLine throws instead of returning the line.
  std::string runaway(5 << 20, 'a');
  std::string g = d.file("runaway.dat", &runaway);
  ASSERT_TRUE(io.openIn(tv::IUBYP, g));
  std::string line;
  EXPECT_THROW(io.readLine(tv::IUBYP, line), tv::IoFailure);
}

TEST(TextFiles, OpensForWriting) {
  TmpDir d;
  std::string three = "1\n2\n3\n";
  std::string f = d.file("out.dat", &three);
  tv::Files io;
  ASSERT_TRUE(io.openOut(tv::IUQTR, f));
  // Opening for output truncates the three existing lines to an empty file.
  EXPECT_EQ(std::filesystem::file_size(f), 0u);
  io.list(tv::IUQTR, {"A", 1});
  io.fmt(tv::IUQTR, "(I3)", {2});
  // Output is buffered, so it is flushed before the file is read back.
  io.flushAll();
  EXPECT_EQ(readFile(f), " A           1\n  2\n");
  io.close(tv::IUQTR);
  EXPECT_FALSE(io.isOpen(tv::IUQTR));
}

TEST(TextFiles, WritesBeforeAnOpenGoToTheFileWhenItOpens) {
  TmpDir d;
  std::string old = "old contents\n";
  d.file("unit2.dat", &old);
  const std::filesystem::path cwd0 = std::filesystem::current_path();
  // Runs in the temporary folder so that any file named after a unit number would land there and
  // could be checked; the old folder is restored afterwards.
  std::filesystem::current_path(d.p);
  {
    tv::Files io;
    io.list(tv::IUPRT, {"first"});
    // Nothing written here is ever stored, and no file of its own appears for this unit.
    io.list(tv::unitWave1(3), {"wave"});  // a unit that never opens: its text goes nowhere
    io.flushAll();
    // hold sends IUPRT's text, including "first" written before the hold, into held.out.
    io.hold(tv::IUPRT, d.file("held.out"));
    io.list(tv::IUPRT, {"second"});
    // "early" is kept until the unit opens and then goes ahead of "late".
    io.list(tv::IUQTR, {"early"});
    ASSERT_TRUE(io.openOut(tv::IUQTR, d.file("run.qtr")));
    io.list(tv::IUQTR, {"late"});
    // The inner block destroys the Files object before the folder is switched back.
    io.closeAll();
  }
  std::filesystem::current_path(cwd0);
  EXPECT_EQ(readFile(d.file("held.out")), " first\n second\n");
  EXPECT_EQ(readFile(d.file("run.qtr")), " early\n late\n");
  EXPECT_EQ(readFile(d.file("unit2.dat")), old);  // no file of its own for a unit not open
  EXPECT_FALSE(std::filesystem::exists(d.p / "unit103.dat"));
}

TEST(TextFiles, ConsoleCapture) {
  tv::Files io;
  std::string cap;
  // Console text goes into cap from here on. list puts a leading blank before its items; put
  // writes the text as given.
  io.captureConsole(&cap);
  io.list(tv::CONSOLE, {"hello"});
  io.put(tv::CONSOLE, "raw\n");
  EXPECT_EQ(cap, " hello\nraw\n");
}

TEST(TextStops, ErrstopLineAndFilesKept) {
  TmpDir d;
  std::string f = d.file("run.out");
  tv::Files io;
  std::string cap;
  io.captureConsole(&cap);
  ASSERT_TRUE(io.openOut(tv::IUPRT, f));
  io.list(tv::IUPRT, {"line one"});
  io.list(tv::IUPRT, {"line two"});
  // ERRSTOP prints "ERROR: " and the message padded to 80 columns, then throws RunStop. Lines
  // already written to the print-out survive closeAll.
  EXPECT_THROW(tv::ERRSTOP(io, "Cannot not open config file"), tv::RunStop);
  EXPECT_EQ(cap, "ERROR: Cannot not open config file" + b(46) + "\n");
  io.closeAll();  // what every exit path does
  EXPECT_EQ(readFile(f), " line one\n line two\n");
  cap.clear();
  EXPECT_THROW(tv::ERRSTOP(io, std::string(100, 'M')), tv::RunStop);
  // A long message is cut to 80 columns: 7 characters of "ERROR: " plus 73 characters.
  EXPECT_EQ(cap, "ERROR: " + std::string(73, 'M') + "\n");
  // A quoted configuration line holding a NUL and an escape byte stays one line of text.
  cap.clear();
  // The literal is split after \0 so that "2" is not read as part of an octal escape. The length
  // 29 keeps the NUL and the escape byte.
  const std::string quoted("Invalid config data: DX: 1\0" "2\x1b", 29);
  EXPECT_THROW(tv::ERRSTOP(io, quoted), tv::RunStop);
  std::string shown = "ERROR: Invalid config data: DX: 1\\x002\\x1b";
  shown.resize(80, ' ');
  EXPECT_EQ(cap, shown + "\n");
  // STOPRUN also leaves by throwing RunStop.
  EXPECT_THROW(tv::STOPRUN(), tv::RunStop);
}

TEST(TextStops, UncheckedBadValueKeepsFiles) {
  TmpDir d;
  std::string f = d.file("run.out");
  std::string bad = "abc\n";
  std::string g = d.file("wl.dat", &bad);
  tv::Files io;
  ASSERT_TRUE(io.openOut(tv::IUPRT, f));
  ASSERT_TRUE(io.openIn(tv::IUWL, g));
  io.list(tv::IUPRT, {"before"});
  float v = 0;
  // The throw does not lose output: after a flush, the print-out still holds "before".
  EXPECT_THROW(io.readChecked(tv::IUWL, {v}, "water level"), tv::IoFailure);
  io.flushAll();
  EXPECT_EQ(readFile(f), " before\n");
}

}  // namespace
