// The DOS services over a host directory, reached through interrupt 21h as the
// program reaches them: listings, directory changes, the floor at the root of drive
// C:, and drives A: and B: that are never ready.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "display/bound_machine.h"
#include "display/display.h"
#include "host_fixture.h"
#include "pc/interface/failure.h"
#include "tstdlib/dos_calls.h"

namespace {

using host_testing::HostFixture;

// Runs DOS calls against host directory trees that HostFixture builds. DosPc creates a machine
// over such a tree and binds it, after which the free functions dosFindFirst, dosChangeDirectory
// and their kin work without naming a machine, so a DosPc must exist before the first of them.
// Current drive and directory persist between calls, so the steps within a test depend on their
// order. The last test goes below the library and hands registers straight to DosServices.
constexpr std::int16_t kFilesAndDirectories = 0x31, kPlainFiles = 0;

class DosPc {
 public:
  // The library calls take no machine argument. Binding here is what directs them to this object's
  // machine.
  explicit DosPc(const std::filesystem::path& driveC) : machine(config(driveC)) {
    display::bindMachine(machine);
  }
  static pc::MachineConfig config(const std::filesystem::path& driveC) {
    pc::MachineConfig c;
    c.driveC = driveC;
    return c;
  }
  // "NAME attribute" of every entry find-first and find-next give, in their order.
  std::vector<std::string> listing(const std::string& pattern,
                                   std::int16_t attributes = kFilesAndDirectories) {
    std::vector<std::string> found;
    // dosFindNext has no parameters: it goes on with the search that dosFindFirst began, until an
    // empty result ends the loop.
    for (auto entry = dosFindFirst(pattern, attributes); entry; entry = dosFindNext()) {
      char attribute[8];
      // Two hex digits after a blank, so a directory with attribute 10h reads "UTIL 10" and a
      // plain file ends in " 20".
      snprintf(attribute, sizeof attribute, " %02X", entry->attribute);
      found.push_back(entry->name + attribute);
    }
    return found;
  }
  pc::Machine machine;
};

using Names = std::vector<std::string>;

TEST(DosServices, ListsAsDosDoes) {
  HostFixture host;
  host.file("UTIL/a.txt")
      .file("UTIL/b.bat")
      .file("UTIL/Ein langer Name.text")
      .directory("UTIL/SUB");
  DosPc dos(host.root());
  EXPECT_EQ(dos.listing("*.*"), (Names{"UTIL 10"})) << "the root has no . and ..";
  ASSERT_TRUE(dosChangeDirectory("util"));
  EXPECT_EQ(dosCurrentDirectory(), "UTIL");
  // The expected order is that of the host names by byte value: "Ein" and "SUB" come before "a"
  // and "b" because capitals have lower codes. Sorted by DOS name, A.TXT would come before
  // EINLAN~1.TEX.
  EXPECT_EQ(dos.listing("*.*"),
            (Names{". 10", ".. 10", "EINLAN~1.TEX 20", "SUB 10", "A.TXT 20", "B.BAT 20"}));
  // With attributes 0 the directories drop out, the . and .. entries included, but files with
  // attribute 20h stay.
  EXPECT_EQ(dos.listing("*.*", kPlainFiles), (Names{"EINLAN~1.TEX 20", "A.TXT 20", "B.BAT 20"}));
  EXPECT_EQ(dos.listing("*.bat"), (Names{"B.BAT 20"}));
  EXPECT_EQ(dos.listing("\\UTIL\\SUB\\*.*"), (Names{". 10", ".. 10"}));
  EXPECT_TRUE(dos.listing("nothing.*").empty());
  EXPECT_TRUE(dos.listing("\\NOWHERE\\*.*").empty());
  ASSERT_TRUE(dosChangeDirectory("EINLAN~1.TEX") == false) << "a file is no directory";
  ASSERT_TRUE(dosChangeDirectory("sub"));
  EXPECT_EQ(dosCurrentDirectory(), "UTIL\\SUB");
  ASSERT_TRUE(dosChangeDirectory("..\\.."));
  EXPECT_EQ(dosCurrentDirectory(), "");
}

TEST(DosServices, TheRootIsAFloor) {
  // A second existing directory gives the outward links a real target, so they are refused for
  // where they lead and not because nothing is there.
  HostFixture outside;
  outside.file("secret.txt");
  HostFixture host;
  host.directory("INNER/DEEP")
      .file("INNER/DEEP/in.txt")
      .link("OUT", outside.root().string())  // absolute, leads outside
      .link("UP", "..")                      // relative, leads outside
      .link("INNER/BACK", "../INNER/DEEP")   // stays inside
      .link("INNER/ESCAPE", "../../" + outside.root().filename().string())
      .link("BROKEN", "no-such-target")
      .link("LOOP1", "LOOP2")
      .link("LOOP2", "LOOP1");
  DosPc dos(host.root());
  EXPECT_EQ(dos.listing("*.*"), (Names{"INNER 10"}))
      << "links out, broken links and loops are left out";
  // "INNER\\" is refused for its trailing backslash alone, since INNER itself exists and is listed
  // above.
  const char* const refused[] = {
      "..", "\\..", "OUT", "UP", "INNER\\..\\..", "INNER\\ESCAPE", "BROKEN", "LOOP1", "INNER\\"};
  for (const char* path : refused) {
    EXPECT_FALSE(dosChangeDirectory(path)) << path;
    // A refused change must leave the root current, which also gives the next path in the table
    // the same starting point.
    EXPECT_EQ(dosCurrentDirectory(), "") << path;
  }
  EXPECT_TRUE(dos.listing("\\OUT\\*.*").empty());
  EXPECT_TRUE(dos.listing("..\\*.*").empty());
  ASSERT_TRUE(dosChangeDirectory("INNER\\BACK")) << "a link that stays inside is entered";
  EXPECT_EQ(dos.listing("*.txt"), (Names{"IN.TXT 20"}));
  EXPECT_FALSE(dos.machine.dos.hostPathOf("c:\\out\\secret.txt"));
  // The DOS path is matched without regard to case, but the result carries the host's own
  // spelling, here in.txt under INNER/DEEP.
  EXPECT_EQ(dos.machine.dos.hostPathOf("c:\\inner\\deep\\in.txt").value(),
            host.root() / "INNER" / "DEEP" / "in.txt");
}

TEST(DosServices, DrivesAAndBAreNeverReadyOtherLettersAreNoDrives) {
  HostFixture host;
  host.file("a.txt");
  DosPc dos(host.root());
  // Drives count from 0, so A: is 0 and C: is 2.
  EXPECT_EQ(dosCurrentDrive(), 2);
  // The call returns the number of drives even when the wanted one does not exist, so only the
  // current drive shows whether the selection took effect.
  EXPECT_EQ(dosSelectDrive(25), 3) << "three logical drives";
  EXPECT_EQ(dosCurrentDrive(), 2) << "Z: is no drive";
  // A: exists but is not ready and throws; D: does not exist and merely finds nothing.
  EXPECT_THROW(dosFindFirst("a:*.*", kPlainFiles), pc::Failure);
  EXPECT_FALSE(dosFindFirst("d:*.*", kPlainFiles));
  EXPECT_FALSE(dosChangeDirectory("d:\\"));
  // Selecting A: succeeds. Only the calls that then use it, having no drive letter in their path,
  // fail.
  dosSelectDrive(0);
  EXPECT_EQ(dosCurrentDrive(), 0);
  for (const auto& call : std::vector<std::function<void()>>{
           [] { dosFindFirst("*.*", kPlainFiles); }, [] { dosChangeDirectory("\\"); },
           [] { dosCurrentDirectory(); }}) {
    // Caught by hand because the failure's number is checked too, which EXPECT_THROW would not do.
    try {
      call();
      ADD_FAILURE() << "drive A: answered";
    } catch (const pc::Failure& failure) {
      EXPECT_EQ(failure.number(), pc::kDriveNotReady);
    }
  }
  EXPECT_EQ(dos.listing("c:*.*").size(), 1u) << "drive C: named in the path still answers";
}

TEST(DosServices, DeepPathsStopAtTheDosLimit) {
  HostFixture host;
  std::string path;
  // Twenty nested directories, DIRNAMEA to DIRNAMET, far more than DOS can enter, so the loop
  // below ends at the length limit and not for want of a directory.
  for (int i = 0; i < 20; ++i)
    path += (path.empty() ? "" : "/") + std::string("DIRNAME") + char('A' + i);
  host.directory(path);
  DosPc dos(host.root());
  int entered = 0;
  while (dosChangeDirectory(std::string("DIRNAME") + char('A' + entered))) ++entered;
  // Seven names with six backslashes between them make 62 characters; an eighth would bring the
  // path to 71.
  EXPECT_EQ(entered, 7) << "8 characters and a backslash each: 7 fit into 63";
  EXPECT_LE(dosCurrentDirectory().size(), 63u);
}

TEST(DosServices, SixtyThreeCharactersFitSixtyFourDoNot) {
  HostFixture host;
  const std::string six = "DIRNAMEA\\DIRNAMEB\\DIRNAMEC\\DIRNAMED\\DIRNAMEE\\DIRNAMEF";  // 53
  std::string hostSix = six;
  std::replace(hostSix.begin(), hostSix.end(), '\\', '/');
  // Both directories exist on the host, so length alone decides between them.
  host.directory(hostSix + "/ABCDEF.GHI").directory(hostSix + "/ABCDE.FGH");
  DosPc dos(host.root());
  // The leading backslash does not count towards the 64.
  EXPECT_FALSE(dosChangeDirectory("\\" + six + "\\ABCDEF.GHI")) << "53 + 1 + 10 = 64 characters";
  ASSERT_TRUE(dosChangeDirectory(six));
  // The typed text has only 10 characters here: what is measured is the directory it would lead
  // to.
  EXPECT_FALSE(dosChangeDirectory("ABCDEF.GHI")) << "nor step by step";
  EXPECT_EQ(dosCurrentDirectory(), six);
  ASSERT_TRUE(dosChangeDirectory("ABCDE.FGH")) << "53 + 1 + 9 = 63 characters";
  EXPECT_EQ(dosCurrentDirectory(), six + "\\ABCDE.FGH");
}

// The services alone, as interrupt 21h answers them: the carry flag and DOS's error
// codes, which the library's calls fold into "found" or "not found".
TEST(DosServicesAlone, AnswerWithCarryAndErrorCodes) {
  HostFixture host;
  host.file("a.txt");
  pc::DosServices dos(host.root());
  pc::Memory memory;
  // Puts the text at offset 200h of the program's data segment and the same offset into DX, where
  // DOS expects the address of a path. CX, the search attributes, defaults to 0 for plain files.
  const auto call = [&](std::uint16_t ax, const std::string& text, std::uint16_t cx = 0) {
    // The loop runs one step past the text to write the zero byte that ends a DOS path.
    for (std::size_t i = 0; i <= text.size(); ++i) {
      memory.write8(pc::kProgramDataSegment, static_cast<std::uint16_t>(0x200 + i),
                    i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
    }
    pc::Registers in, out;
    in.ax = ax;
    in.cx = cx;
    in.dx = 0x200;
    dos.serve(in, out, memory);
    return out;
  };
  const auto carry = [](const pc::Registers& out) { return (out.flags & pc::kCarryFlag) != 0; };
  struct Case {
    const char* name;
    std::uint16_t ax;
    const char* text;
    bool fails;
    std::uint16_t error;
  };
  // The rows share one DosServices and must stay in this order: the find-next call 4Fh in the
  // second row continues the search that 4Eh began in the first. 3Bh changes the directory.
  const Case cases[] = {
      {"find a.txt", 0x4E00, "A.TXT", false, 0},
      {"no further entry", 0x4F00, "", true, pc::kDosNoMoreFiles},
      {"no such file", 0x4E00, "B.TXT", true, pc::kDosFileNotFound},
      {"no such directory", 0x4E00, "\\NONE\\*.*", true, pc::kDosPathNotFound},
      {"change into a file", 0x3B00, "A.TXT", true, pc::kDosPathNotFound},
      {"above the root", 0x3B00, "..", true, pc::kDosPathNotFound},
      {"the root", 0x3B00, "\\", false, 0},
  };
  for (const Case& c : cases) {
    const pc::Registers out = call(c.ax, c.text);
    EXPECT_EQ(carry(out), c.fails) << c.name;
    // AX is compared only after a failure, when it holds the error code.
    if (c.fails) {
      EXPECT_EQ(out.ax, c.error) << c.name;
    }
  }
  // Function 19h answers in AL, so the upper half of AX is masked off.
  EXPECT_EQ(call(0x1900, "").ax & 0xFF, pc::kDriveC);
}

}  // namespace
