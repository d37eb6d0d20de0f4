// What the terminal frontend makes of the bytes a terminal sends: the escape
// sequences of the usual terminals as DOS key codes, UTF-8 as code page 437.
#include <gtest/gtest.h>

#include <span>

#include "frontend/terminal/key_decoder.h"
#include "key_codes.h"
#include "pc/keyboard.h"

namespace {

using frontend::terminal::KeyDecoder;
using frontend_test::ch;
using frontend_test::ext;
using Keys = frontend_test::KeyCodes;

struct Sequence {
  const char* name;
  std::string bytes;
  Keys keys;
};

const Sequence kSequences[] = {
    {"up, xterm", "\x1b[A", {ext(72)}},
    {"down, application mode", "\x1bOB", {ext(80)}},
    {"right", "\x1b[C", {ext(77)}},
    {"left", "\x1b[D", {ext(75)}},
    {"ctrl+left", "\x1b[1;5D", {ext(115)}},
    {"ctrl+right", "\x1b[1;5C", {ext(116)}},
    {"shift+up is up", "\x1b[1;2A", {ext(72)}},
    {"home, xterm", "\x1b[H", {ext(71)}},
    {"home, application mode", "\x1bOH", {ext(71)}},
    {"home, vt220 / tmux", "\x1b[1~", {ext(71)}},
    {"home, rxvt", "\x1b[7~", {ext(71)}},
    {"end, xterm", "\x1b[F", {ext(79)}},
    {"end, vt220 / tmux", "\x1b[4~", {ext(79)}},
    {"ctrl+home", "\x1b[1;5H", {ext(119)}},
    {"ctrl+end", "\x1b[1;5F", {ext(117)}},
    {"ins", "\x1b[2~", {ext(82)}},
    {"del", "\x1b[3~", {ext(83)}},
    {"pgup", "\x1b[5~", {ext(73)}},
    {"pgdn", "\x1b[6~", {ext(81)}},
    {"ctrl+pgup", "\x1b[5;5~", {ext(132)}},
    {"ctrl+pgdn", "\x1b[6;5~", {ext(118)}},
    {"f1, xterm", "\x1bOP", {ext(59)}},
    {"f4, xterm", "\x1bOS", {ext(62)}},
    {"f1, vt220", "\x1b[11~", {ext(59)}},
    {"f1, linux console", "\x1b[[A", {ext(59)}},
    {"f5", "\x1b[15~", {ext(63)}},
    {"f6", "\x1b[17~", {ext(64)}},
    {"f10", "\x1b[21~", {ext(68)}},
    {"shift+tab", "\x1b[Z", {ext(15)}},
    {"f11", "\x1b[23~", {ext(133)}},
    {"f12", "\x1b[24~", {ext(134)}},
    {"ctrl+left, rxvt", "\x1bOd", {ext(115)}},
    {"ctrl+right, rxvt", "\x1bOc", {ext(116)}},
    {"ctrl+pgup, rxvt", "\x1b[5^", {ext(132)}},
    {"ctrl+end, rxvt", "\x1b[8^", {ext(117)}},
    {"alt+x", "\x1bx", {ext(45)}},
    {"alt+shift+x", "\x1bX", {ext(45)}},
    {"alt+q", "\x1bq", {ext(16)}},
    {"enter arrives as CR", "\r", {ch(13)}},
    {"ctrl+j", "\n", {ch(10)}},
    {"backspace as DEL", "\x7f", {ch(8)}},
    {"backspace as BS", "\b", {ch(8)}},
    {"tab", "\t", {ch(9)}},
    {"ctrl+a", "\x01", {ch(1)}},
    {"ctrl+y", "\x19", {ch(25)}},
    {"ctrl+space has no key", std::string(1, '\0'), {}},
    {"letters", "aZ", {"a", "Z"}},
    {"space and digits", " 42", {" ", "4", "2"}},
    {"ä", "ä", {ch(132)}},
    {"ö", "ö", {ch(148)}},
    {"ü", "ü", {ch(129)}},
    {"Ä", "Ä", {ch(142)}},
    {"Ö", "Ö", {ch(153)}},
    {"Ü", "Ü", {ch(154)}},
    {"ß", "ß", {ch(225)}},
    {"§", "§", {ch(21)}},
    {"a character without a code page 437 form is dropped", "a€b", {"a", "b"}},
    {"glyphs of control codes are not control keys", "a←♪↓¶b", {"a", "b"}},
    {"a stray continuation byte is dropped", "a\x80z", {"a", "z"}},
    {"an unknown sequence is dropped whole", "\x1b[99~a", {"a"}},
    {"a mouse report is dropped whole", "\x1b[<0;10;5Mq", {"q"}},
    {"keys in one read", "\x1b[A\x1b[Bx", {ext(72), ext(80), "x"}},
    {"esc before enter is esc", "\x1b\r", {ch(27), ch(13)}},
    {"esc esc", "\x1b\x1b", {ch(27), ch(27)}},
};

// Each sequence read in one piece, then the escape delay running out.
void expectKeysOfWholeSequences(std::span<const Sequence> sequences) {
  for (const Sequence& s : sequences) {
    KeyDecoder decoder;
    decoder.feed(s.bytes);
    decoder.flushPending();
    EXPECT_EQ(decoder.takeKeys(), s.keys) << s.name;
    EXPECT_FALSE(decoder.pending()) << s.name;
  }
}

TEST(TerminalKeys, SequencesBecomeDosKeyCodes) {
  expectKeysOfWholeSequences(kSequences);
}

TEST(TerminalKeys, EscapeAloneWaitsForTheEscapeDelay) {
  KeyDecoder decoder;
  decoder.feed("\x1b");
  EXPECT_TRUE(decoder.pending());
  EXPECT_TRUE(decoder.takeKeys().empty()) << "the rest of a sequence may still come";
  decoder.flushPending();
  EXPECT_EQ(decoder.takeKeys(), Keys{ch(27)});
}

// Bytes no terminal sends for a key, as a hostile sender might: each costs nothing
// but its reading, and the keys after it come out right.
TEST(TerminalKeys, HostileSequencesAreBoundedAndDropped) {
  const std::string zeros29(29, '0');
  const Sequence hostile[] = {
      {"a sign in a parameter", "\x1b[1;-2147483648Ax", {"x"}},
      {"a negative number", "\x1b[-1~x", {"x"}},
      {"a number past int", "\x1b[99999999999999999999~x", {"x"}},
      {"a modifier past int", "\x1b[1;99999999999999999999Dx", {"x"}},
      {"the largest int as modifier", "\x1b[1;2147483647D", {}},
      {"a number of leading zeros", "\x1b[0000000000000000000005~", {ext(73)}},
      {"more parameters than a key has", "\x1b[1;5;5Dx", {"x"}},
      {"only separators", "\x1b[;;;;Ax", {"x"}},
      {"the longest sequence taken, 32 bytes", "\x1b[" + zeros29.substr(1) + "1~", {ext(71)}},
      {"33 bytes are dropped to the final byte", "\x1b[" + zeros29 + "1~x", {"x"}},
      {"an overlong sequence cut short by an Esc", "\x1b[" + zeros29 + "12\x1b[B", {ext(80)}},
      {"an overlong sequence cut short by a control byte",
       "\x1b[" + zeros29 + "12\rx",
       {ch(13), "x"}},
  };
  expectKeysOfWholeSequences(hostile);
}

// A sequence without an end, read as a terminal delivers it: the decoder keeps
// nothing of it and reads the keys that follow.
TEST(TerminalKeys, AMebibyteOfParametersIsDroppedAsItArrives) {
  KeyDecoder decoder;
  decoder.feed("\x1b[");
  const std::string digits(256, '7');  // as the frontend reads them
  for (int chunk = 0; chunk < 4096; ++chunk) {
    decoder.feed(digits);
    ASSERT_TRUE(decoder.pending()) << "the sequence has not ended yet";
    ASSERT_TRUE(decoder.takeKeys().empty());
  }
  decoder.feed("~\x1b[Ax");
  EXPECT_EQ(decoder.takeKeys(), (Keys{ext(72), "x"}));
  EXPECT_FALSE(decoder.pending());
}

TEST(TerminalKeys, AnOverlongSequenceEndsAtTheEscapeDelay) {
  KeyDecoder decoder;
  decoder.feed("\x1b[" + std::string(100, '1'));
  EXPECT_TRUE(decoder.pending());
  decoder.flushPending();
  EXPECT_FALSE(decoder.pending());
  decoder.feed("5");
  EXPECT_EQ(decoder.takeKeys(), Keys{"5"}) << "typed after the delay, a digit is a key";
}

struct Split {
  const char* name;
  std::string first, second;
  Keys keys;
};

TEST(TerminalKeys, SequencesSplitAcrossReadsComeTogether) {
  const Split splits[] = {
      {"csi", "\x1b[", "A", {ext(72)}},
      {"csi with parameters", "\x1b[1;", "5D", {ext(115)}},
      {"ss3", "\x1bO", "P", {ext(59)}},
      {"esc, then the letter of alt+x", "\x1b", "x", {ext(45)}},
      {"utf-8", "\xc3", "\xa4", {ch(132)}},
  };
  for (const Split& s : splits) {
    KeyDecoder decoder;
    decoder.feed(s.first);
    EXPECT_TRUE(decoder.pending()) << s.name;
    EXPECT_TRUE(decoder.takeKeys().empty()) << s.name;
    decoder.feed(s.second);
    EXPECT_EQ(decoder.takeKeys(), s.keys) << s.name;
    EXPECT_FALSE(decoder.pending()) << s.name;
  }
}

TEST(TerminalKeys, AnUnfinishedSequenceAtTheDelayIsTakenAsTyped) {
  KeyDecoder decoder;
  decoder.feed("\x1b[");
  decoder.flushPending();
  EXPECT_EQ(decoder.takeKeys(), (Keys{ch(27), "["}));
}

}  // namespace
