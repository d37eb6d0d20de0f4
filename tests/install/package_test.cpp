// The Debian package as `make deb` builds it (CPack, in the test Package.Build), unpacked
// into a scratch root: its files, its dependencies, lintian's verdict, the unpacked
// program running, and dpkg installing and purging it in a root of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "command.h"
#include "expected_files.h"

namespace install_test {
namespace {

class Package : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = makeScratch();
    deb_ = FARBCODE_DEB_DIR "/farbcode_" FARBCODE_VERSION "_" + architecture() + ".deb";
  }
  static void TearDownTestSuite() { removeScratch(scratch_); }

  void SetUp() override { ASSERT_TRUE(std::filesystem::exists(deb_)) << deb_; }

  static std::string architecture() {
    std::string arch = runCommand({"dpkg", "--print-architecture"}).out;
    while (!arch.empty() && arch.back() == '\n') arch.pop_back();
    return arch;
  }

  static std::string scratch_;
  static std::string deb_;
};

std::string Package::scratch_;
std::string Package::deb_;

TEST_F(Package, UnpackedHoldsTheInstallAndItsProgramRuns) {
  const std::string root = scratch_ + "/root";
  const CommandResult unpack = runCommand({"dpkg-deb", "-x", deb_, root});
  ASSERT_EQ(unpack.status, 0) << unpack.err;
  EXPECT_EQ(filesBelow(root), expectedFiles("usr"));
  const CommandResult version = runCommand({root + "/usr/bin/farbcode", "--version"});
  EXPECT_EQ(version.status, 0) << version.err;
  EXPECT_EQ(version.out, "farbcode " FARBCODE_VERSION "\n");
}

TEST_F(Package, DependsOnTheLibrariesTheBinaryLinks) {
  const CommandResult depends = runCommand({"dpkg-deb", "--field", deb_, "Depends"});
  ASSERT_EQ(depends.status, 0) << depends.err;
  for (const char* library :
       {"libc6", "libstdc++6", "libsdl2-2.0-0", "libncursesw6", "libpng16-16", "zlib1g"}) {
    EXPECT_NE(depends.out.find(library), std::string::npos) << library << " in " << depends.out;
  }
}

// dpkg itself, on a scratch root with an empty database of its own: the package
// installs (its dependencies are not there, so they are not checked) and is purged
// without leaving a file behind. A scratch root needs no fsync of every file.
TEST_F(Package, InstallsAndPurgesCleanlyInAScratchRoot) {
  const std::string root = scratch_ + "/dpkg-root", admin = scratch_ + "/dpkg-admin";
  std::filesystem::create_directories(root);
  std::filesystem::create_directories(admin + "/info");
  std::filesystem::create_directories(admin + "/updates");
  std::ofstream(admin + "/status").close();
  const auto dpkg = [&](const std::string& action, const std::string& what) {
    return runCommand({"dpkg", "--instdir=" + root, "--admindir=" + admin, "--force-depends",
                       "--force-not-root", "--force-unsafe-io", "--log=/dev/null", action, what});
  };
  const CommandResult install = dpkg("--install", deb_);
  ASSERT_EQ(install.status, 0) << install.out << install.err;
  EXPECT_EQ(filesBelow(root), expectedFiles("usr"));
  const CommandResult purge = dpkg("--purge", "farbcode");
  ASSERT_EQ(purge.status, 0) << purge.out << purge.err;
  EXPECT_EQ(filesBelow(root), std::vector<std::string>{}) << "left behind after the purge";
}

// The menu's items as the program shows them: every description of farbcode names
// each of them.
const char* const kMenuItems[] = {
    "Standard Widerstände",
    "Präzisions/Metallfilm Widerstände",
    "NTC",
    "Kondensatoren/4 Farbringe",
    "Kondensatoren/5 Farbringe",
    "Kondensatoren/Standard",
    "Tantal",
};

// The words of a text, markup left out, with one blank before and after each.
std::string wordsOf(const std::string& text) {
  const std::string untagged = std::regex_replace(text, std::regex("<[^>]*>"), " ");
  return " " + std::regex_replace(untagged, std::regex(R"(\s+)"), " ") + " ";
}

TEST_F(Package, EveryDescriptionNamesEveryMenuItem) {
  const std::string root = scratch_ + "/described";
  const CommandResult unpack = runCommand({"dpkg-deb", "-x", deb_, root});
  ASSERT_EQ(unpack.status, 0) << unpack.err;
  const auto output = [](const CommandResult& run) {
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
  };
  const std::string man = output(renderedManPage(root + "/usr/share/man/man1/farbcode.1.gz"));
  const std::map<std::string, std::string> descriptions{
      {"package", output(runCommand({"dpkg-deb", "--field", deb_, "Description"}))},
      {"man page", manSection(man, "DESCRIPTION")},
      {"changelog",
       output(runCommand({"gzip", "-dc", root + "/usr/share/doc/farbcode/changelog.gz"}))},
      {"metainfo", readFile(root + "/usr/share/metainfo/org.farbcode.farbcode.metainfo.xml")},
  };
  for (const auto& [where, text] : descriptions) {
    const std::string words = wordsOf(text);
    for (const std::string item : kMenuItems) {
      const bool named = words.find(" " + item + ":") != std::string::npos ||
                         words.find(" " + item + " ") != std::string::npos;
      EXPECT_TRUE(named) << item << " in the " << where << ":\n" << words;
    }
  }
}

// Lintian's report, its informational tags too.
CommandResult lintianReport(const std::string& deb) {
  return runCommand({"lintian", "--no-cfg", "--display-info", deb}, {}, 240);
}

// Lintian's errors fail the test; its warnings are listed in the test's output.
TEST_F(Package, LintianFindsNoError) {
  const CommandResult lint = lintianReport(deb_);
  std::istringstream lines(lint.out);
  std::string errors;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("E: ", 0) == 0) errors += line + '\n';
    if (line.rfind("W: ", 0) == 0) std::cout << "lintian: " << line << '\n';
  }
  EXPECT_EQ(errors, "");
  EXPECT_NE(lint.status, -1) << "lintian ran out of time";
}

// A tree built with dpkg-buildflags (the one `make deb` packages) lacks none of
// Debian's hardening features.
TEST_F(Package, TheBinaryHasEveryHardeningFeature) {
  if (!FARBCODE_DEBIAN_BUILD_FLAGS) GTEST_SKIP() << "this tree is built without dpkg-buildflags";
  const CommandResult lint = lintianReport(deb_);
  ASSERT_NE(lint.status, -1) << "lintian ran out of time";
  EXPECT_EQ(lint.out.find("hardening-no-"), std::string::npos) << lint.out;
}

}  // namespace
}  // namespace install_test
