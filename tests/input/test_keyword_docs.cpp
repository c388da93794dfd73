// The keyword reference in docs/keywords.md against the reader's keyword table: every keyword
// has a row of its own, and every row names a keyword the reader knows.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "input/keywords.h"
#include "tests/driver/run_files.h"

namespace {

// The first cells of the table rows "| `NAME` | ..." of the reference.
std::set<std::string> documentedKeywords(const std::string& text) {
  std::set<std::string> keys;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("| `", 0) != 0) continue;
    const std::size_t end = line.find('`', 3);
    if (end != std::string::npos) keys.insert(line.substr(3, end - 3));
  }
  return keys;
}

TEST(KeywordDocs, EveryKeywordHasItsRowAndEveryRowIsAKeyword) {
  const std::string text = tvtest::readFile(TORVALE_SOURCE_DIR "/docs/keywords.md");
  ASSERT_FALSE(text.empty()) << "docs/keywords.md not found";
  const std::set<std::string> documented = documentedKeywords(text);
  for (const tv::KeyRow& r : tv::keywordTable())
    EXPECT_EQ(documented.count(r.name), 1u) << r.name << " is not documented in docs/keywords.md";
  for (const std::string& k : documented)
    EXPECT_GE(tv::keywordRow(k), 0) << k << " is documented but is no keyword";
  EXPECT_EQ(documented.size(), tv::keywordTable().size());
}

}  // namespace
