// The library's error trap with its two dialogs: a drive that is not ready brings up
// "Neues Laufwerk" and the failed step runs again; any other failure shows the
// message box and ends the program with status 1. Boxes are read cell by cell while
// they wait for a key.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "ttools_screen.h"

namespace {

using toolkit_testing::Legend;
using toolkit_testing::ScriptedFrontend;
using toolkit_testing::ToolkitPc;

std::string repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A step that fails with `number` the first `failures` times it runs.
struct FailingStep {
  std::int16_t number;
  int failures;
  int runs = 0;
  void operator()() {
    if (++runs <= failures) throw pc::Failure(number);
  }
};

// Types each answer when the frontend is asked for input, after noting the screen.
void answerWith(ToolkitPc& pc, ScriptedFrontend& frontend, const std::vector<std::string>& keys,
                std::vector<std::string>* screens = nullptr) {
  for (const std::string& key : keys) {
    frontend.add([&pc, key, screens](pc::Machine& machine) {
      if (screens != nullptr) screens->push_back(pc.text(20, 22, 36));
      machine.keyboard.push(key);
    });
  }
  pc.machine.frontend = &frontend;
}

TEST(ErrorTrap, DriveDialogGeometry) {
  ToolkitPc pc;
  pc.fillScreen('.', 0x1E);
  dosSelectDrive(0);
  ScriptedFrontend frontend;
  std::vector<std::string> rows, attributes;
  const Legend legend = {{0x70, 'w'}, {0x07, 'f'}, {0x1E, 'b'}, {0x0E, 's'}};
  frontend.add([&](pc::Machine& machine) {
    for (int row = 15; row <= 23; ++row) {
      rows.push_back(pc.text(row, 19, 44));
      attributes.push_back(pc.attributes(row, 19, 44, legend));
    }
    machine.keyboard.push("c");
  });
  frontend.add([](pc::Machine& machine) { machine.keyboard.push(keyEnter); });
  pc.machine.frontend = &frontend;
  const auto before = pc.textMemory();
  FailingStep step{pc::kDriveNotReady, 1};
  runInLibraryTrap(std::ref(step));
  pc.machine.frontend = nullptr;
  const std::vector<std::string> expected = {
      "............................................",  // row 15: nothing above the box
      ".╓──────────────── Error ────────────────╖..",  // row 16, title at column 37
      ".║                ╓─╖                    ║..",  // row 17: top of the field frame, columns
                                                       // 37-39
      ".║ Neues Laufwerk ║ ║                    ║..",  // row 18: prompt at 22, field at 38
      ".║                ╙─╜                    ║..",  // row 19
      ".║  Fehler beim Zugriff auf Laufwerk A:  ║..",  // row 20: the line at 22
      ".╙───────────────────────────────────────╜..",  // row 21
      "............................................",  // row 22: the shadow keeps the dots
      "............................................",
  };
  const std::vector<std::string> expectedAttributes = {
      "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
      "bwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwbb",
      "bwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsb",
      "bwwwwwwwwwwwwwwwwwwfwwwwwwwwwwwwwwwwwwwwwwsb",
      "bwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsb",
      "bwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsb",
      "bwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwsb",
      "bbsssssssssssssssssssssssssssssssssssssssssb",
      "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
  };
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rows[i], expected[i]) << "row " << 15 + i;
    EXPECT_EQ(attributes[i], expectedAttributes[i]) << "row " << 15 + i;
  }
  EXPECT_EQ(step.runs, 2) << "the failed step ran again";
  EXPECT_EQ(dosCurrentDrive(), 2) << "c made drive C current";
  EXPECT_EQ(pc.textMemory(), before) << "the box left no trace";
}

TEST(ErrorTrap, DriveAnswers) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int stepRuns;  // the step runs again after each answer that named a drive
  };
  const Case cases[] = {
      {"capital C", {"C", "\r"}, 2},
      {"no drive letter: the step fails again and the dialog returns", {"x", "\r", "c", "\r"}, 3},
      {"drive B: is not ready either", {"b", "\r", "c", "\r"}, 3},
      {"an empty answer is asked again, the step waits", {"\r", "c", "\r"}, 2},
  };
  for (const Case& c : cases) {
    ToolkitPc pc;
    dosSelectDrive(0);
    ScriptedFrontend frontend;
    std::vector<std::string> screens;
    answerWith(pc, frontend, c.keys, &screens);
    int stepRuns = 0;
    runInLibraryTrap([&] {
      ++stepRuns;
      dosFindFirst("*.*", 0);  // fails with 71 on A: and B:
    });
    pc.machine.frontend = nullptr;
    EXPECT_EQ(stepRuns, c.stepRuns) << c.name;
    EXPECT_EQ(frontend.blockingPumps(), static_cast<int>(c.keys.size())) << c.name;
    EXPECT_EQ(dosCurrentDrive(), 2) << c.name;
  }
}

TEST(ErrorTrap, AFailurePassesTheTrapOnce) {
  ToolkitPc pc;
  dosSelectDrive(0);
  ScriptedFrontend frontend;
  answerWith(pc, frontend, {"c", "\r"});
  int outerRuns = 0;
  FailingStep inner{pc::kDriveNotReady, 1};
  // drawWindow runs clearWindowRows under the trap, as here the outer and inner steps.
  runInLibraryTrap([&] {
    ++outerRuns;
    runInLibraryTrap(std::ref(inner));
  });
  pc.machine.frontend = nullptr;
  EXPECT_EQ(frontend.blockingPumps(), 2) << "one drive dialog: two keys";
  EXPECT_EQ(inner.runs, 2);
  EXPECT_EQ(outerRuns, 1) << "the outer step never saw the failure";
}

TEST(ErrorTrap, OtherFailuresShowTheMessageBoxAndEndWithStatusOne) {
  const Legend legend = {{0x70, 'w'}, {0x74, 'r'}, {0x1E, 'b'}, {0x0E, 's'}};
  struct Case {
    std::int16_t number;
    const char* line2;
  };
  for (const Case c :
       {Case{5, " Fehler Nr.5 aufgetreten       "}, Case{53, " Fehler Nr.53 aufgetreten      "}}) {
    ToolkitPc pc;
    pc.fillScreen('.', 0x1E);
    const auto before = pc.textMemory();
    ScriptedFrontend frontend;
    std::vector<std::string> rows, attributes;
    frontend.add([&](pc::Machine& machine) {
      for (int row = 20; row <= 25; ++row) {
        rows.push_back(pc.text(row, 22, 36));
        attributes.push_back(pc.attributes(row, 22, 36, legend));
      }
      machine.keyboard.push(" ");
    });
    pc.machine.frontend = &frontend;
    int status = -1;
    std::string reason;
    try {
      runInLibraryTrap(FailingStep{c.number, 1});
    } catch (const pc::ProgramEnd& end) {
      status = end.status();
      reason = end.reason();
    }
    pc.machine.frontend = nullptr;
    EXPECT_EQ(status, 1);
    EXPECT_EQ(reason.rfind("Fehler Nr. " + std::to_string(c.number) + " (", 0), 0u)
        << "the end keeps the failure for standard error: " << reason;
    EXPECT_EQ(pc.machine.consoleOutput, "\r\n");
    // W = 34, c = 23, r = 21: style 4 in rows 21 to 25, title at 36, lines at 25.
    EXPECT_EQ(rows[0], "....................................") << c.number;
    const std::string top = ".╔" + repeat("═", 12) + " Error " + repeat("═", 13) + "╗.";
    EXPECT_EQ(rows[1], top) << "title at column 36: 36.5 rounded to the even neighbour";
    EXPECT_EQ(rows[2], ".║  Im Modul STDLIB ist der       ║.") << c.number;
    EXPECT_EQ(rows[3], std::string(".║ ") + c.line2 + "║.") << c.number;
    EXPECT_EQ(rows[4], ".║  Das Programm wird abgebrochen ║.") << c.number;
    EXPECT_EQ(rows[5], ".╚" + repeat("═", 32) + "╝.") << c.number;
    EXPECT_EQ(attributes[1], "b" + std::string(34, 'r') + "b") << "frame 74h, columns 23 to 56";
    EXPECT_EQ(attributes[2], "br" + std::string(32, 'w') + "rs") << "fill 70h, shadow column 57";
    EXPECT_EQ(attributes[5], "b" + std::string(34, 'r') + "s") << "no shadow row below 25";
    EXPECT_EQ(pc.textMemory(), before) << "the screen shows what it showed before the box";
  }
}

TEST(ErrorTrap, AFailureWhileTheTrapRunsIsNotTrappedAgain) {
  // The message box for failure 53 waits, and its key read fails with 5: that failure
  // leaves the trap and every routine around it, never shown in a box of its own.
  const std::function<void()> failing = [] { runInLibraryTrap(FailingStep{53, 1}); };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"the failing step alone", failing},
      {"inside an enclosing routine", [&] { runInLibraryTrap(failing); }},
  };
  for (const auto& [name, routine] : cases) {
    ToolkitPc pc;
    ScriptedFrontend frontend;
    frontend.add([](pc::Machine&) { throw pc::Failure(pc::kIllegalFunctionCall); });
    pc.machine.frontend = &frontend;
    try {
      routine();
      ADD_FAILURE() << name << ": the second failure vanished";
    } catch (const pc::Failure& failure) {
      EXPECT_EQ(failure.number(), pc::kIllegalFunctionCall) << name;
    } catch (const pc::InputExhausted&) {
      ADD_FAILURE() << name << ": trapped again, a second message box waited for a key";
    }
    pc.machine.frontend = nullptr;
    EXPECT_EQ(frontend.blockingPumps(), 1) << name << ": one message box only";
    EXPECT_FALSE(libraryErrorTrapRunning()) << name;
  }
}

}  // namespace
