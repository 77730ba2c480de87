// The include graph of src/ and res/, read from the sources: the layers point
// one way, and the document knows none of the views that show it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A unit is a source file with its header, named by its path without the
// extension ("app/zemta_doc", "res/menus"); its folder is that path's parent.
struct Unit {
  std::set<std::string> includes;
  std::string header;  // the header's text, "" when the unit has none
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string UnitName(const fs::path& file, const fs::path& base) {
  return (file.lexically_relative(base).parent_path() / file.stem()).generic_string();
}

std::string FolderOf(const std::string& unit) { return fs::path(unit).parent_path().generic_string(); }

// Includes are written from src/ ("platform/ui/view.h") or, for the
// resources, from the top folder ("res/menus.h").
std::map<std::string, Unit> ReadUnits() {
  const fs::path top = ZEMTA_SOURCE_DIR;
  static const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\.h")");
  // Each folder read, with the folder its includes are written from.
  const std::pair<fs::path, fs::path> roots[] = {{top / "src", top / "src"}, {top / "res", top}};
  std::map<std::string, Unit> units;
  for (const auto& [root, base] : roots)
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const fs::path& file = entry.path();
      if (file.extension() != ".h" && file.extension() != ".cpp") continue;
      Unit& unit = units[UnitName(file, base)];
      const std::string text = ReadText(file);
      if (file.extension() == ".h") unit.header = text;
      std::istringstream lines(text);
      for (std::string line; std::getline(lines, line);)
        if (std::smatch found; std::regex_search(line, found, include)) unit.includes.insert(found[1]);
    }
  for (auto& [name, unit] : units) unit.includes.erase(name);
  return units;
}

std::set<std::string> Reachable(const std::map<std::string, Unit>& units, const std::string& from) {
  std::set<std::string> seen;
  std::vector<std::string> open{from};
  while (!open.empty()) {
    const std::string unit = open.back();
    open.pop_back();
    const auto found = units.find(unit);
    if (found == units.end()) continue;
    for (const std::string& next : found->second.includes)
      if (seen.insert(next).second) open.push_back(next);
  }
  return seen;
}

class IncludeGraph : public testing::Test {
 protected:
  const std::map<std::string, Unit> m_units = ReadUnits();
};

TEST_F(IncludeGraph, NoTwoUnitsOfDifferentFoldersReachEachOther) {
  ASSERT_TRUE(m_units.count("app/zemta_doc"));
  std::map<std::string, std::set<std::string>> reach;
  for (const auto& [name, unit] : m_units) reach[name] = Reachable(m_units, name);
  std::vector<std::string> circles;
  for (const auto& [a, fromA] : reach)
    for (const std::string& b : fromA)
      if (a < b && FolderOf(a) != FolderOf(b) && reach[b].count(a)) circles.push_back(a + " <-> " + b);
  EXPECT_TRUE(circles.empty()) << testing::PrintToString(circles);
}

TEST_F(IncludeGraph, TheDocumentReachesNoViewOfTheProgram) {
  // The program's views: classes outside the platform mixed from a view base.
  static const std::regex viewClass(R"(class\s+\w+\s*:\s*public[^{]*\b(View|PlainTextView)\b)");
  std::set<std::string> views;
  for (const auto& [name, unit] : m_units)
    if (name.rfind("platform/", 0) != 0 && std::regex_search(unit.header, viewClass)) views.insert(name);
  ASSERT_TRUE(views.count("app/left_view") && views.count("app/zemta_view")) << testing::PrintToString(views);
  std::vector<std::string> reached;
  for (const std::string& unit : Reachable(m_units, "app/zemta_doc"))
    if (views.count(unit)) reached.push_back(unit);
  EXPECT_TRUE(reached.empty()) << testing::PrintToString(reached);
}

// Folders as well as files: a folder that reaches another through its
// includes is never reached back, so each folder can stand in one library.
TEST_F(IncludeGraph, NoTwoFoldersReachEachOther) {
  std::map<std::string, std::set<std::string>> uses;
  for (const auto& [name, unit] : m_units)
    for (const std::string& included : unit.includes)
      if (m_units.count(included) && FolderOf(included) != FolderOf(name))
        uses[FolderOf(name)].insert(FolderOf(included));
  ASSERT_TRUE(uses["app"].count("entries")) << testing::PrintToString(uses["app"]);
  const auto reaches = [&uses](const std::string& from) {
    std::set<std::string> seen;
    std::vector<std::string> open{from};
    while (!open.empty()) {
      const std::string folder = open.back();
      open.pop_back();
      for (const std::string& next : uses[folder])
        if (seen.insert(next).second) open.push_back(next);
    }
    return seen;
  };
  std::vector<std::string> circles;
  for (const auto& [folder, used] : std::map(uses))
    for (const std::string& other : reaches(folder))
      if (folder < other && reaches(other).count(folder)) circles.push_back(folder + " <-> " + other);
  EXPECT_TRUE(circles.empty()) << testing::PrintToString(circles);
}

}  // namespace
