// What the build cannot check about the layers. Each library sees only its own
// headers and those of what it links (cmake/include_root.cmake), and the program's
// libraries do not link the machine (src/CMakeLists.txt); but a quoted include is
// looked up beside the including file first, so a path relative to it ("../pc/...",
// "tables/colour_tables.h" from core/) would reach past the include roots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSources = FARBCODE_SOURCE_DIR;

// Empty when `file` may include `header` as written, else why not: a header is named
// by its path below src/ ("folder/name.h"), or by its name alone when it lies beside.
std::string strayInclude(const std::string& file, const std::string& header) {
  if (header.find('/') == std::string::npos) return {};
  const bool climbs = header.starts_with("../") || header.find("/../") != std::string::npos;
  if (!climbs && std::filesystem::exists(kSources / header)) return {};
  return file + " includes " + header + ", which is no path below src/";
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

TEST(Layers, EveryIncludeGoesThroughTheIncludeRoots) {
  const std::regex include(R"re(#include\s+"([^"]+)")re");
  std::vector<std::string> files = sourceFiles();
  ASSERT_GT(files.size(), 100u) << "the sources were not found under " << kSources;
  for (const std::string& file : files) {
    const std::string text = textOf(file);
    for (std::sregex_iterator m(text.begin(), text.end(), include), end; m != end; ++m) {
      EXPECT_EQ(strayInclude(file, (*m)[1]), "");
    }
  }
}

// The check itself tells a path below src/ from one relative to the including file.
TEST(Layers, TheCheckTellsPathsBelowTheSourcesFromRelativeOnes) {
  struct Case {
    const char *file, *header;
    bool allowed;
  };
  const Case cases[] = {
      {"core/main_menu_loop.cpp", "core/tables/colour_tables.h", true},
      {"core/main_menu_loop.cpp", "tables/colour_tables.h", false},
      {"tstdlib/windows.cpp", "windows.h", true},
      {"pc/interface/cp437.cpp", "../machine.h", false},
      {"display/display.cpp", "display/../pc/machine.h", false},
      {"app/main.cpp", "frontend/sdl/sdl_frontend.h", true},
      {"app/main.cpp", "frontend/sdl/no_such_header.h", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(strayInclude(c.file, c.header).empty(), c.allowed) << c.file << " -> " << c.header;
  }
}

}  // namespace
