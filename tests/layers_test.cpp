// The layers of the program as the sources include them: a folder includes only its
// own headers and those of the layers below it, and the program's folders reach the
// emulated PC only through the display layer's machine calls, never through the
// machine object, nor pump the frontend themselves.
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

const std::filesystem::path kSources = FARBCODE_SOURCE_DIR;

// The layer a file under src/ belongs to; core/ holds two of them.
std::string layerOf(const std::string& path) {
  if (path.starts_with("core/colour_tables")) return "core_tables";
  if (path.starts_with("frontend/")) {
    const std::string rest = path.substr(9);
    return "frontend/" + rest.substr(0, rest.find('/'));
  }
  return path.substr(0, path.find('/'));
}

const std::set<std::string> kProgram = {"core",    "core_tables", "screens", "tpullmnu",
                                        "tstdlib", "tstring",     "ttools",  "tmouse"};

// What each layer may include besides itself.
const std::map<std::string, std::set<std::string>> kBelow = {
    {"text", {}},
    {"pc", {"text"}},
    {"codes", {"text"}},
    {"display", {"pc", "text"}},
    {"tmouse", {"display", "pc", "text"}},
    {"ttools", {"tmouse", "display", "pc", "text"}},
    {"tstring", {"ttools", "tmouse", "display", "pc", "text"}},
    {"tstdlib", {"tstring", "ttools", "tmouse", "display", "pc", "text"}},
    {"tpullmnu", {"tstdlib", "tstring", "ttools", "tmouse", "display", "pc", "text"}},
    {"core_tables", {"pc", "text"}},
    {"screens", {"core_tables", "display", "pc", "text"}},
    {"core",
     {"core_tables", "screens", "tpullmnu", "tstdlib", "tstring", "ttools", "tmouse", "display",
      "pc", "text"}},
    {"icon", {"frontend/common", "pc", "text"}},  // its build-time tool writes PNG files
    {"frontend/common", {"pc", "text"}},
    {"frontend/headless", {"frontend/common", "pc", "text"}},
    {"frontend/terminal", {"frontend/common", "pc", "text"}},
    {"frontend/sdl", {"frontend/common", "icon", "pc", "text"}},
    {"frontend/web", {"frontend/common", "pc", "text"}},
};

// Empty when `file` may include `header`, else why not.
std::string crossing(const std::string& file, const std::string& header) {
  const std::string from = layerOf(file), to = layerOf(header);
  if (from == "app" || from == to) return {};
  const auto below = kBelow.find(from);
  if (below == kBelow.end()) return file + ": a folder without a place among the layers";
  if (below->second.contains(to)) return {};
  return file + " includes " + header + " (" + from + " may not use " + to + ")";
}

std::vector<std::string> sourceFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".inc")) {
      files.push_back(std::filesystem::relative(entry.path(), kSources).string());
    }
  }
  return files;
}

std::string textOf(const std::string& file) {
  std::ifstream in(kSources / file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Layers, NoIncludeCrossesALayerTheWrongWay) {
  const std::regex include(R"re(#include\s+"([^"]+)")re");
  std::vector<std::string> files = sourceFiles();
  ASSERT_GT(files.size(), 100u) << "the sources were not found under " << kSources;
  for (const std::string& file : files) {
    const std::string text = textOf(file);
    for (std::sregex_iterator m(text.begin(), text.end(), include), end; m != end; ++m) {
      const std::string header = (*m)[1];
      if (header.find('/') == std::string::npos) continue;  // a file beside it
      EXPECT_EQ(crossing(file, header), "");
    }
  }
}

TEST(Layers, TheProgramReachesThePcOnlyThroughItsMachineCalls) {
  for (const std::string& file : sourceFiles()) {
    if (!kProgram.contains(layerOf(file))) continue;
    const std::string text = textOf(file);
    EXPECT_EQ(text.find("machine()"), std::string::npos) << file << " uses the machine object";
    EXPECT_EQ(text.find("pump("), std::string::npos) << file << " pumps the frontend";
  }
}

// The check itself tells the wrong direction from the right one.
TEST(Layers, TheCheckTellsTheDirections) {
  struct Case {
    const char *file, *header;
    bool allowed;
  };
  const Case cases[] = {
      {"screens/ring_loop.cpp", "core/colour_tables.h", true},
      {"screens/ring_loop.cpp", "core/KORVAN.h", false},
      {"core/main_menu_loop.cpp", "screens/screens.h", true},
      {"display/display.cpp", "frontend/common/key_script.h", false},
      {"pc/machine.cpp", "display/display.h", false},
      {"frontend/terminal/terminal_frontend.cpp", "frontend/sdl/sdl_frontend.h", false},
      {"frontend/terminal/terminal_frontend.cpp", "frontend/common/shown_text.h", true},
      {"ttools/keys.cpp", "tstdlib/TSTDLIB.h", false},
      {"app/main.cpp", "frontend/sdl/sdl_frontend.h", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(crossing(c.file, c.header).empty(), c.allowed) << c.file << " -> " << c.header;
  }
}

}  // namespace
