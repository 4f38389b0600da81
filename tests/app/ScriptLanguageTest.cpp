// The script language is one table: the README lists it, every row can be written and is
// read back as itself, and bad lines of the newer commands are refused with their number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/headless/ScriptSyntax.h"
#include "tests/app/ScriptRefusals.h"

namespace {

std::set<std::string> tableForms() {
  std::set<std::string> forms;
  for (const app::CommandRow& row : app::scriptCommands()) forms.emplace(row.form);
  return forms;
}

TEST(ScriptLanguage, TheReadmeListsExactlyTheTable) {
  std::ifstream in(std::filesystem::path(VIAGORA_SOURCE_ASSETS).parent_path() / "README.md");
  std::string line;
  while (std::getline(in, line) && line != "## Scripted sessions") {}
  while (std::getline(in, line) && line != "```") {}
  std::set<std::string> readme;
  while (std::getline(in, line) && line != "```") {
    const auto gap = line.find("  ");
    readme.insert(line.substr(0, gap));
  }
  const std::set<std::string> table = tableForms();
  for (const auto& f : table) EXPECT_TRUE(readme.count(f)) << "README lacks: " << f;
  for (const auto& f : readme) EXPECT_TRUE(table.count(f)) << "README lists a command the table has not: " << f;
  EXPECT_FALSE(table.empty());
}

// A line written from each form, with a fitting word for each slot, is read as that row:
// every word kind is known and no row hides another.
TEST(ScriptLanguage, EveryFormReadsBackAsItsOwnRow) {
  const std::map<std::string, std::string> sample = {
      {"N", "1"}, {"SECONDS", "1"}, {"NUMBER", "1"}, {"X", "1"}, {"Y", "2"}, {"Z", "3"}, {"TOLERANCE", "0.5"},
      {"LEFT", "1"}, {"TOP", "2"}, {"RIGHT", "3"}, {"BOTTOM", "4"},
      {"WHOLE", "4"}, {"OP", "=="}, {"KEY", "e"}, {"STATIC", "Carro1Float"}, {"Class.Field", "Text.text"},
      {"Class.Operation", "AudioSource.Play"}, {"POINTS", "1 2 3"}};
  for (const app::CommandRow& row : app::scriptCommands()) {
    std::istringstream words{std::string(row.form)};
    std::string line, w;
    while (words >> w) {
      if (w.front() == '[') w = w.substr(1, w.size() - 2);
      if (w.ends_with("\xE2\x80\xA6")) w.resize(w.size() - 3);
      if (w.front() >= 'a' && w.front() <= 'z') w = w.substr(0, w.find('|'));
      else w = sample.count(w) ? sample.at(w) : "word";
      line += w + " ";
    }
    const auto parsed = app::parseScript(line, "s.vgs");
    ASSERT_EQ(parsed.size(), 1u) << line;
    EXPECT_EQ(parsed[0].row, &row) << line << " was read as " << parsed[0].row->form;
    EXPECT_FALSE(row.help.empty()) << row.form;
  }
}

TEST(ScriptLanguage, BadLinesOfTheNewerCommandsAreNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"frames 1\nrotate Carro 0 x 0\n", "s.vgs:2: \"x\" is not a number"},
      {"expect layer Carro about 3\n", "s.vgs:1: expected: expect layer PATH OP NUMBER"},
      {"dump\n", "s.vgs:1: expected: dump PATH"},
      {"mark everything\n", "s.vgs:1: expected: mark store"},
      {"expect hovering X\n", "s.vgs:1: \"expect hovering\" is not a command; expect takes balance, static,"},
      {"set field Carro volume 1\n", "s.vgs:1: expected: set field PATH Class.Field VALUE"},
      {"expect field Carro AudioSource.volume ==\n", "s.vgs:1: expected: expect field PATH Class.Field OP VALUE"},
      {"set static Nada 1\n", "s.vgs:1: no saved static named \"Nada\""},
      {"toggle Carro AudioSource\n", "s.vgs:1: unknown command \"toggle\""},
      {"drive Carro\n", "s.vgs:1: expected: drive PATH throttle|brake|steer NUMBER or drive PATH to POINTS or drive PATH gps"},
  };
  expectRefused(cases);
}

// Numbers no float or int of the game can hold, and times no run could play, are refused at
// their line before anything runs (they once played no frame, or ended the run with "stoi").
TEST(ScriptLanguage, EveryNumberIsRangeCheckedAtItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait inf\n", "s.vgs:1: \"inf\" is not a number of seconds"},
      {"frames 1\nwait nan\n", "s.vgs:2: \"nan\" is not a number of seconds"},
      {"wait 1e300\n", "s.vgs:1: \"1e300\" is not a number of seconds from 0 to 1000000"},
      {"frames 100000001\n", "s.vgs:1: \"100000001\" frames are more than"},
      {"store set K int 2147483648\n", "s.vgs:1: \"2147483648\" is beyond the whole numbers the save holds"},
      {"store set K int -2147483649\n", "s.vgs:1: \"-2147483649\" is beyond"},
      {"store set K float 1e39\n", "s.vgs:1: \"1e39\" is beyond the numbers the game holds"},
      {"store set K float nan\n", "s.vgs:1: \"nan\" is not a number"},
      {"set balance -inf\n", "s.vgs:1: \"-inf\" is not a number"},
      {"move Carro 0 1e39 0\n", "s.vgs:1: \"1e39\" is beyond"},
      {"expect position Carro 0 0 0 inf\n", "s.vgs:1: \"inf\" is not a number"},
      {"drive Carro to 0 0 0 1 nan 1\n", "s.vgs:1: \"nan\" is not a number"},
      {"expect balance == 1e40\n", "s.vgs:1: \"1e40\" is beyond"},
  };
  expectRefused(cases);
  // The edges themselves are numbers the game holds.
  EXPECT_NO_THROW(app::parseScript("store set K int 2147483647\nstore set K int -2147483648\nstore set K float 3.4e38\n"
                                   "wait 1000000\nframes 100000000\nwait 0\n",
                                   "s.vgs"));
}

}  // namespace
