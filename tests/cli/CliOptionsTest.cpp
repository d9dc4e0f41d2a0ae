#include <gtest/gtest.h>

#include "cli/CliOptions.h"

namespace {

using cli::CliOptions;

TEST(CliOptions, DiscoverTakesItsOptionsInAnyOrder) {
  const auto read = cli::ReadCliOptions(
      {"--lang", "en", "discover", "--format", "json", "--seconds", "5", "--adapter", "2.0.0.88"});
  ASSERT_TRUE(std::holds_alternative<CliOptions>(read)) << std::get<cli::CliRefusal>(read).reason;
  const CliOptions& options = std::get<CliOptions>(read);
  EXPECT_EQ(options.action, CliOptions::Action::Discover);
  EXPECT_EQ(options.language, "en");
  EXPECT_EQ(options.discover.adapter, "2.0.0.88");
  EXPECT_EQ(options.discover.seconds, 5);
  EXPECT_EQ(options.discover.format, cli::Format::Json);

  const auto plain = cli::ReadCliOptions({"discover"});
  ASSERT_TRUE(std::holds_alternative<CliOptions>(plain));
  EXPECT_EQ(std::get<CliOptions>(plain).discover.format, cli::Format::Table);
  EXPECT_EQ(std::get<CliOptions>(plain).discover.seconds, 3);
  EXPECT_FALSE(std::get<CliOptions>(plain).discover.adapter);
  EXPECT_EQ(std::get<CliOptions>(cli::ReadCliOptions({"discover", "--help"})).action,
            CliOptions::Action::Help);
}

TEST(CliOptions, ProfileCommandsTakeTheirFileAndSerial) {
  const auto check = cli::ReadCliOptions({"profile", "check", "rig/left.json"});
  ASSERT_TRUE(std::holds_alternative<CliOptions>(check));
  EXPECT_EQ(std::get<CliOptions>(check).action, CliOptions::Action::ProfileCheck);
  EXPECT_EQ(std::get<CliOptions>(check).profile.file, "rig/left.json");

  const auto save = cli::ReadCliOptions(
      {"profile", "save", "SN:12345", "left.json", "--with-ip", "--seconds", "4"});
  ASSERT_TRUE(std::holds_alternative<CliOptions>(save)) << std::get<cli::CliRefusal>(save).reason;
  const CliOptions& options = std::get<CliOptions>(save);
  EXPECT_EQ(options.action, CliOptions::Action::ProfileSave);
  EXPECT_EQ(options.profile.serial, "00012345");
  EXPECT_EQ(options.profile.file, "left.json");
  EXPECT_TRUE(options.profile.withIp);
  EXPECT_EQ(options.discover.seconds, 4);

  const auto load = cli::ReadCliOptions({"profile", "load", "12345", "left.json"});
  ASSERT_TRUE(std::holds_alternative<CliOptions>(load)) << std::get<cli::CliRefusal>(load).reason;
  EXPECT_EQ(std::get<CliOptions>(load).action, CliOptions::Action::ProfileLoad);
  EXPECT_EQ(std::get<CliOptions>(load).profile.serial, "00012345");
}

TEST(CliOptions, ApplyTakesItsSheetAndDryRun) {
  const auto apply =
      cli::ReadCliOptions({"apply", "--dry-run", "rig.csv", "--adapter", "10.0.0.1"});
  ASSERT_TRUE(std::holds_alternative<CliOptions>(apply)) << std::get<cli::CliRefusal>(apply).reason;
  const CliOptions& options = std::get<CliOptions>(apply);
  EXPECT_EQ(options.action, CliOptions::Action::Apply);
  EXPECT_EQ(options.apply.sheet, "rig.csv");
  EXPECT_TRUE(options.apply.dryRun);
  EXPECT_EQ(options.discover.adapter, "10.0.0.1");
}

TEST(CliOptions, ACommandLineThatCannotRunSaysWhy) {
  const struct {
    std::vector<std::string> arguments;
    const char* reason;
  } kCases[] = {
      {{}, "no command given (try --help)"},
      {{"find"}, "unknown command find (try --help)"},
      {{"discover", "again"}, "usage: discover [OPTION]... (unexpected again)"},
      {{"discover", "--colour"}, "unknown option --colour"},
      {{"discover", "--seconds"}, "--seconds needs a value"},
      {{"discover", "--seconds", "0"}, "--seconds 0 is not a number of seconds from 1 to 600"},
      {{"discover", "--seconds", "3s"}, "--seconds 3s is not a number of seconds from 1 to 600"},
      {{"discover", "--format", "xml"}, "--format xml is not table, json or csv"},
      {{"discover", "--lang", "de"}, "--lang de is not zh or en"},
      {{"discover", "--with-ip"}, "--with-ip is for profile save"},
      {{"profile"},
       "usage: profile check FILE, profile save SERIAL FILE or profile load SERIAL FILE"},
      {{"profile", "check"}, "usage: profile check FILE (too few arguments)"},
      {{"profile", "check", "a.json", "b.json"}, "usage: profile check FILE (unexpected b.json)"},
      {{"profile", "save", "12345"}, "usage: profile save SERIAL FILE (too few arguments)"},
      {{"profile", "save", "SN:1x", "a.json"},
       "SN:1x is not a serial number (up to eight digits, or SN:12345)"},
      {{"profile", "load", "1", "a.json", "b"}, "usage: profile load SERIAL FILE (unexpected b)"},
      {{"apply"}, "usage: apply SHEET [OPTION]... (too few arguments)"},
      {{"apply", "rig.csv", "--format", "csv"}, "--format csv is for discover"},
      {{"discover", "--dry-run"}, "--dry-run is for apply"},
  };
  for (const auto& testCase : kCases) {
    const auto read = cli::ReadCliOptions(testCase.arguments);
    ASSERT_TRUE(std::holds_alternative<cli::CliRefusal>(read)) << testCase.reason;
    EXPECT_EQ(std::get<cli::CliRefusal>(read).reason, testCase.reason);
  }
}

}  // namespace
