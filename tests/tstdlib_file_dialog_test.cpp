// The file-selection dialog on a directory built by the test: the order of the
// entries, "..", type-ahead, Tab with a mask, Enter into a directory and back, Esc,
// the returned path, and the drive and directory it makes current again; the drive
// dialog on A: with a retry on C:; and directories built to hurt it, the largest
// one of names without files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "host_fixture.h"
#include "pc/directory_source.h"
#include "tstdlib/file_list.h"
#include "tstdlib/file_select_dialog.h"
#include "ttools_screen.h"

namespace {

using host_testing::HostFixture;
using toolkit_testing::Legend;
using toolkit_testing::ScriptedFrontend;
using toolkit_testing::ToolkitPc;

pc::MachineConfig onDrive(const HostFixture& host) {
  pc::MachineConfig config;
  config.driveC = host.root();
  return config;
}

// The 42 places of the list, left column first, trailing blanks removed.
std::vector<std::string> shownEntries(const ToolkitPc& pc) {
  std::vector<std::string> entries;
  for (const int column : {9, 24, 39}) {
    for (int row = 5; row <= 18; ++row) {
      std::string text = pc.text(row, column, 12);
      text.erase(text.find_last_not_of(' ') + 1);
      entries.push_back(text);
    }
  }
  while (!entries.empty() && entries.back().empty()) entries.pop_back();
  return entries;
}

// The highlighted entry: the one written in fileItemSelAttr (40h).
std::string highlighted(const ToolkitPc& pc) {
  for (const int column : {9, 24, 39}) {
    for (int row = 5; row <= 18; ++row) {
      if (pc.cell(column, row).attribute == 0x40) {
        std::string text = pc.text(row, column, 12);
        return text.erase(text.find_last_not_of(' ') + 1);
      }
    }
  }
  return "(none)";
}

// Runs the dialog; before each key of `keys` the frontend calls `look` with the screen.
struct DialogRun {
  std::string path;
  std::string mask;
  std::vector<std::vector<std::string>> lists;  // what the list showed before each key
  std::vector<std::string> highlights;
  std::vector<std::string> pathLines;
};

DialogRun runDialog(ToolkitPc& pc, const std::vector<std::string>& keys, std::string mask = "*.*") {
  DialogRun run;
  ScriptedFrontend frontend;
  for (const std::string& key : keys) {
    frontend.add([&pc, &run, key](pc::Machine& machine) {
      run.lists.push_back(shownEntries(pc));
      run.highlights.push_back(highlighted(pc));
      run.pathLines.push_back(pc.text(4, 6, 48));
      machine.keyboard.push(key);
    });
  }
  pc.machine.frontend = &frontend;
  run.path = fileSelectDialog(mask);
  run.mask = mask;
  pc.machine.frontend = nullptr;
  return run;
}

using Entries = std::vector<std::string>;

class FileDialog : public testing::Test {
 protected:
  FileDialog() {
    host.file("UTIL/a.txt").file("UTIL/b.bat").directory("UTIL/SUB").file("UTIL/SUB/inner.txt");
    host.file("top.txt");
  }
  HostFixture host;
};

TEST_F(FileDialog, ListsDirectoriesFirstThenFilesAndReturnsTheChosenPath) {
  ToolkitPc pc(onDrive(host));
  ASSERT_TRUE(dosChangeDirectory("UTIL"));
  pc.fillPattern();
  const auto before = pc.textMemory();
  const DialogRun run = runDialog(pc, {keyDown, keyDown, keyEnter});
  EXPECT_EQ(run.lists[0], (Entries{"..", "SUB", "a.txt", "b.bat"}));
  EXPECT_EQ(run.pathLines[0], "╔═══════════════╤══ C:\\UTIL ═══╤═══════════════╗")
      << "path centred at column 6 + (48 - 9) / 2 = 25";
  EXPECT_EQ(run.highlights, (Entries{"..", "SUB", "a.txt"}));
  EXPECT_EQ(run.path, "c:\\util\\a.txt");
  EXPECT_EQ(dosCurrentDirectory(), "UTIL");
  EXPECT_EQ(dosCurrentDrive(), 2);
  EXPECT_EQ(pc.textMemory(), before) << "the dialog and its shadow left no trace";
}

TEST_F(FileDialog, EnterChangesDirectoryAndTheOldOneComesBackAtTheEnd) {
  ToolkitPc pc(onDrive(host));
  ASSERT_TRUE(dosChangeDirectory("UTIL"));
  // ".." up to the root, into UTIL again (type-ahead U), into SUB, pick inner.txt.
  const DialogRun run = runDialog(pc, {keyEnter, "U", keyEnter, "S", keyEnter, keyDown, keyEnter});
  EXPECT_EQ(run.lists[1], (Entries{"UTIL", "top.txt"})) << "the root has no ..";
  EXPECT_EQ(run.pathLines[1].substr(0, 0), "");
  EXPECT_NE(run.pathLines[1].find(" C:\\ "), std::string::npos);
  EXPECT_EQ(run.lists[5], (Entries{"..", "inner.txt"}));
  EXPECT_EQ(run.path, "c:\\util\\sub\\inner.txt");
  EXPECT_EQ(dosCurrentDirectory(), "UTIL");
}

TEST_F(FileDialog, EscReturnsNothing) {
  ToolkitPc pc(onDrive(host));
  const DialogRun run = runDialog(pc, {keyEnter, keyEsc});
  EXPECT_EQ(run.path, "");
  EXPECT_EQ(dosCurrentDirectory(), "") << "back in the root it started in";
}

TEST_F(FileDialog, TabTakesAMaskOrStaysOpenOnEsc) {
  ToolkitPc pc(onDrive(host));
  ASSERT_TRUE(dosChangeDirectory("UTIL"));
  std::vector<std::string> keys = {keyDown, keyDown, keyTab, keyEsc, keyTab};
  for (const char c : std::string("*.BAT")) keys.emplace_back(1, c);
  keys.push_back(keyEnter);
  keys.push_back(keyEsc);
  const DialogRun run = runDialog(pc, keys);
  EXPECT_EQ(run.highlights[4], "a.txt") << "Tab, Esc: the same entry stays highlighted";
  EXPECT_EQ(run.lists.back(), (Entries{"..", "SUB", "b.bat"})) << "only the files of the mask";
  EXPECT_EQ(run.mask, "*.BAT") << "the caller sees the new mask";
  EXPECT_EQ(run.path, "");
}

TEST_F(FileDialog, TypedPathsChangeDirectoryOrChooseAFile) {
  ToolkitPc pc(onDrive(host));
  std::vector<std::string> keys = {keyTab};
  for (const char c : std::string("c:\\util\\sub\\")) keys.emplace_back(1, c);
  keys.push_back(keyEnter);
  keys.push_back(keyTab);
  for (const char c : std::string("INNER.TXT")) keys.emplace_back(1, c);
  keys.push_back(keyEnter);
  const DialogRun run = runDialog(pc, keys);
  EXPECT_NE(run.pathLines[14].find(" C:\\UTIL\\SUB "), std::string::npos);
  EXPECT_EQ(run.path, "c:\\util\\sub\\inner.txt");
  EXPECT_EQ(dosCurrentDirectory(), "");
}

TEST(FileDialogPath, ALongPathIsCutInTheTopFrame) {
  HostFixture host;
  host.directory("DIRNAMEA/DIRNAMEB/DIRNAMEC/DIRNAMED/DIRNAMEE/DIRNAMEF/DIRNAMEG");
  ToolkitPc pc(onDrive(host));
  ASSERT_TRUE(
      dosChangeDirectory("DIRNAMEA\\DIRNAMEB\\DIRNAMEC\\DIRNAMED\\DIRNAMEE\\DIRNAMEF\\DIRNAMEG"));
  const DialogRun run = runDialog(pc, {keyEsc});
  EXPECT_EQ(run.pathLines[0], "╔ C:\\DIRNAMEA\\DIRNAMEB\\DIRNAMEC\\DIRNAMED\\DIR.. ╗")
      << "43 characters and \".. \" from column 7";
}

TEST(FileDialogKeys, TypeAheadAndColumnSteps) {
  HostFixture host;
  host.directory("ABC").directory("DATA").directory("DOCS").file("d.txt");
  for (int i = 0; i < 30; ++i) host.file("f" + std::to_string(100 + i) + ".txt");
  ToolkitPc pc(onDrive(host));
  const DialogRun run = runDialog(pc, {"D", "D", "D", "d", keyRight, keyRight, keyRight, keyRight,
                                       keyLeft, keyEnd, keyHome, keyEsc});
  // What is highlighted before each key: D finds the first and then the next entry
  // that begins with D and stays on the last; capitals find directories, small
  // letters files; Right and Left step 14, up to the last entry.
  EXPECT_EQ(run.highlights, (Entries{"ABC", "DATA", "DOCS", "DOCS", "d.txt", "f113.txt", "f127.txt",
                                     "f129.txt", "f129.txt", "f115.txt", "f129.txt", "ABC"}));
}

TEST(FileDialogDrives, DriveADialogRetriesOnC) {
  HostFixture host;
  host.file("a.txt");
  ToolkitPc pc(onDrive(host));
  dosSelectDrive(0);
  std::vector<std::string> texts;
  ScriptedFrontend frontend;
  const std::vector<std::string> keys = {"c", keyEnter, keyEnter, "c", keyEnter};
  for (const std::string& key : keys) {
    frontend.add([&pc, &texts, key](pc::Machine& machine) {
      texts.push_back(pc.text(20, 22, 37));
      machine.keyboard.push(key);
    });
  }
  pc.machine.frontend = &frontend;
  std::string mask = "*.*";
  const std::string path = fileSelectDialog(mask);
  pc.machine.frontend = nullptr;
  EXPECT_EQ(texts[0], " Fehler beim Zugriff auf Laufwerk A: ");
  EXPECT_EQ(path, "c:\\a.txt");
  EXPECT_EQ(texts[3], " Fehler beim Zugriff auf Laufwerk A: ")
      << "A: made current again on return, and again not ready";
  EXPECT_EQ(dosCurrentDrive(), 2);
}

// The path line asks for the directory, which fails on A: and is retried on C:; the
// drive letter beside it must be the one the retry ran on, whatever order the
// compiler evaluates the parts of the line in.
TEST(FileDialogDrives, ThePathLineNamesTheDriveTheTrapChose) {
  HostFixture host;
  host.file("UTIL/a.txt");
  ToolkitPc pc(onDrive(host));
  ASSERT_TRUE(dosChangeDirectory("UTIL"));
  const DialogRun run = runDialog(pc, {keyTab, "a", ":", keyEnter, "c", keyEnter, keyEsc});
  EXPECT_EQ(run.pathLines.back(), "╔═══════════════╤══ C:\\UTIL ═══╤═══════════════╗");
}

TEST(FileDialogHostile, NamesThatDoNotFitOrCollide) {
  HostFixture host;
  host.file(std::string(251, 'x') + ".txt")  // 255 bytes, the longest name there is
      .file(std::string(250, 'x') + ".txt")
      .file("\x1b]0;pwned\x07\r.txt")
      .file("\xff\xfe\xfd.txt")
      .file("Zeile\nzwei.txt")
      .link("broken", "nowhere")
      .link("loop", "loop")
      .directory("DIR");
  ToolkitPc pc(onDrive(host));
  const DialogRun run = runDialog(pc, {keyEsc});
  EXPECT_EQ(run.lists[0], (Entries{"DIR", "__0_pw~1.txt", "___.txt", "xxxxxx~1.txt", "xxxxxx~2.txt",
                                   "zeile_~1.txt"}));
  for (const int row : {5, 6, 7, 8, 9, 10}) {
    for (int column = 9; column < 21; ++column) {
      EXPECT_GE(pc.cell(column, row).character, 0x20) << "no control byte in text memory";
    }
  }
}

// A root of `count` files f100000, f100001, ... that exist only as names, yielded
// last first; it has no subdirectories.
class NumberedFiles : public pc::DirectorySource {
 public:
  explicit NumberedFiles(int count) {
    for (int i = count - 1; i >= 0; --i) {
      entries_.push_back({"f" + std::to_string(100000 + i), pc::kFileAttribute});
    }
  }
  bool isOpen() const override { return true; }
  std::optional<std::vector<pc::SourceEntry>> read(
      const std::vector<std::string>& path) const override {
    if (!path.empty()) return std::nullopt;
    return entries_;
  }
  bool canOpen(const std::vector<std::string>& path) const override { return path.empty(); }

 private:
  std::vector<pc::SourceEntry> entries_;
};

TEST(FileDialogHostile, AHundredThousandEntriesAreCappedAtWhatTheCountersHold) {
  pc::MachineConfig config;
  config.driveCSource = std::make_shared<NumberedFiles>(100000);
  ToolkitPc pc(config);
  EXPECT_EQ(countDirEntries("*.*", 0x31), kMaxDirEntries);
  // End goes to the last entry: the "..." marker of a full list.
  const DialogRun run = runDialog(pc, {keyEnd, keyEsc});
  EXPECT_EQ(run.lists[0].front(), "f100000");
  EXPECT_EQ(run.highlights[1], "...");
  EXPECT_EQ(run.lists[1].back(), "...");
  EXPECT_EQ(run.lists[1][40], "f132765") << "32766 files fit beside the marker";
}

TEST(FileDialogHostile, ThousandsOfRealFilesAreAllListed) {
  HostFixture host;
  for (int i = 0; i < 3000; ++i) host.file("f" + std::to_string(100000 + i));
  ToolkitPc pc(onDrive(host));
  EXPECT_EQ(countDirEntries("*.*", 0x31), 3000);
  const DialogRun run = runDialog(pc, {keyEnd, keyEsc});
  EXPECT_EQ(run.lists[0].front(), "f100000");
  EXPECT_EQ(run.highlights[1], "f102999") << "End: the last file, no marker";
  EXPECT_EQ(run.lists[1].back(), "f102999");
}

TEST(FileDialogHostile, UnreadableSubdirectory) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every directory";
  HostFixture host;
  host.directory("LOCKED").file("LOCKED/x.txt");
  std::filesystem::permissions(host.root() / "LOCKED", std::filesystem::perms::none);
  ToolkitPc pc(onDrive(host));
  EXPECT_FALSE(dosChangeDirectory("LOCKED"));
  EXPECT_FALSE(dosFindFirst("LOCKED\\*.*", 0));
  std::filesystem::permissions(host.root() / "LOCKED", std::filesystem::perms::owner_all);
}

}  // namespace
