#include <gtest/gtest.h>

#include "text/CsvReader.h"

namespace {

using Records = std::vector<std::pair<int, std::vector<std::string>>>;

Records Read(std::string_view file) {
  const auto read = text::ReadCsv(file);
  EXPECT_TRUE(std::holds_alternative<std::vector<text::CsvRecord>>(read)) << file;
  Records records;
  if (const auto* got = std::get_if<std::vector<text::CsvRecord>>(&read))
    for (const text::CsvRecord& record : *got)
      records.emplace_back(record.line, record.fields);
  return records;
}

// Files as spreadsheets write them: the records and the line each starts on.
TEST(CsvReader, ReadsWhatSpreadsheetsWrite) {
  const struct {
    const char* name;
    std::string_view file;
    Records records;
  } kCases[] = {
      {"commas", "a,b\n1,2\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"semicolons, CR LF", "a;b\r\n1,5;2\r\n", {{1, {"a", "b"}}, {2, {"1,5", "2"}}}},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "a,b\n1,2",
       {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"quotes", "a,b\n\"x, \"\"y\"\"\",2\n", {{1, {"a", "b"}}, {2, {"x, \"y\"", "2"}}}},
      {"a line break in quotes counts",
       "a,b\n\"two\nlines\",2\n3,4\n",
       {{1, {"a", "b"}}, {2, {"two\nlines", "2"}}, {4, {"3", "4"}}}},
      {"blank lines left out", "a\n\n ,\n1\n", {{1, {"a"}}, {4, {"1"}}}},
      {"old Mac line ends", "a\r1\r", {{1, {"a"}}, {2, {"1"}}}},
      {"empty cells", "a,b,c\n,,3\n", {{1, {"a", "b", "c"}}, {2, {"", "", "3"}}}},
  };
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.name);
    EXPECT_EQ(Read(testCase.file), testCase.records);
  }
}

TEST(CsvReader, AQuoteThatNeverEndsIsToldWithItsLine) {
  const auto read = text::ReadCsv("a,b\n1,2\n\"3,4\n5,6\n");
  ASSERT_TRUE(std::holds_alternative<text::CsvFault>(read));
  EXPECT_EQ(std::get<text::CsvFault>(read).line, 3);
}

}  // namespace
