// What the terminal frontend makes of the bytes a terminal sends: the escape
// sequences of the usual terminals as DOS key codes, UTF-8 as code page 437.
#include <gtest/gtest.h>

#include <span>

#include "frontend/terminal/key_decoder.h"
#include "key_codes.h"
#include "pc/interface/keyboard.h"

namespace {

using frontend::terminal::KeyDecoder;
using frontend_test::altLetter;
using namespace pc::bios;
using frontend_test::ch;
using frontend_test::ext;
using Keys = frontend_test::KeyCodes;

// One input and the keys it must give, in order. An empty `keys` means the bytes are consumed and
// give nothing.
struct Sequence {
  const char* name;
  // A std::string built from a literal stops at the first NUL, so an entry with a zero byte needs
  // the count constructor, as ctrl+space does with `std::string(1, '\0')`.
  std::string bytes;
  Keys keys;
};

// In the CSI entries with a modifier, the second parameter is one more than the modifier bits: 2
// is 1 + 1 for shift, 5 is 1 + 4 for ctrl, so `1;5D` is ctrl with the final byte of left. A hex
// escape in a literal takes in every hex digit after it: an alt entry for a letter from a to f has
// to be split, as in `"\x1b" "a"`, or the letter becomes part of the escape.
const Sequence kSequences[] = {
    {"up, xterm", "\x1b[A", {ext(kUp)}},
    {"down, application mode", "\x1bOB", {ext(kDown)}},
    {"right", "\x1b[C", {ext(kRight)}},
    {"left", "\x1b[D", {ext(kLeft)}},
    {"ctrl+left", "\x1b[1;5D", {ext(kCtrlLeft)}},
    {"ctrl+right", "\x1b[1;5C", {ext(kCtrlRight)}},
    {"shift+up is up", "\x1b[1;2A", {ext(kUp)}},
    {"home, xterm", "\x1b[H", {ext(kHome)}},
    {"home, application mode", "\x1bOH", {ext(kHome)}},
    {"home, vt220 / tmux", "\x1b[1~", {ext(kHome)}},
    {"home, rxvt", "\x1b[7~", {ext(kHome)}},
    {"end, xterm", "\x1b[F", {ext(kEnd)}},
    {"end, vt220 / tmux", "\x1b[4~", {ext(kEnd)}},
    {"ctrl+home", "\x1b[1;5H", {ext(kCtrlHome)}},
    {"ctrl+end", "\x1b[1;5F", {ext(kCtrlEnd)}},
    {"ins", "\x1b[2~", {ext(kIns)}},
    {"del", "\x1b[3~", {ext(kDel)}},
    {"pgup", "\x1b[5~", {ext(kPgUp)}},
    {"pgdn", "\x1b[6~", {ext(kPgDn)}},
    {"ctrl+pgup", "\x1b[5;5~", {ext(kCtrlPgUp)}},
    {"ctrl+pgdn", "\x1b[6;5~", {ext(kCtrlPgDn)}},
    {"f1, xterm", "\x1bOP", {ext(kF1)}},
    {"f4, xterm", "\x1bOS", {ext(functionKeyScan(4))}},
    {"f1, vt220", "\x1b[11~", {ext(kF1)}},
    {"f1, linux console", "\x1b[[A", {ext(kF1)}},
    {"f5", "\x1b[15~", {ext(functionKeyScan(5))}},
    {"f6", "\x1b[17~", {ext(functionKeyScan(6))}},
    {"f10", "\x1b[21~", {ext(functionKeyScan(10))}},
    {"shift+tab", "\x1b[Z", {ext(kShiftTab)}},
    {"f11", "\x1b[23~", {ext(kF11)}},
    {"f12", "\x1b[24~", {ext(kF12)}},
    {"ctrl+left, rxvt", "\x1bOd", {ext(kCtrlLeft)}},
    {"ctrl+right, rxvt", "\x1bOc", {ext(kCtrlRight)}},
    {"ctrl+pgup, rxvt", "\x1b[5^", {ext(kCtrlPgUp)}},
    {"ctrl+end, rxvt", "\x1b[8^", {ext(kCtrlEnd)}},
    {"alt+x", "\x1bx", {altLetter('x')}},
    {"alt+shift+x", "\x1bX", {altLetter('x')}},
    {"alt+q", "\x1bq", {altLetter('q')}},
    {"enter arrives as CR", "\r", {ch(kEnter)}},
    {"ctrl+j", "\n", {ch(10)}},
    {"backspace as DEL", "\x7f", {ch(kBackspace)}},
    {"backspace as BS", "\b", {ch(kBackspace)}},
    {"tab", "\t", {ch(kTab)}},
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
    {"keys in one read", "\x1b[A\x1b[Bx", {ext(kUp), ext(kDown), "x"}},
    {"esc before enter is esc", "\x1b\r", {ch(kEsc), ch(kEnter)}},
    {"esc esc", "\x1b\x1b", {ch(kEsc), ch(kEsc)}},
};

// Each sequence read in one piece, then the escape delay running out.
void expectKeysOfWholeSequences(std::span<const Sequence> sequences) {
  for (const Sequence& s : sequences) {
    // A new decoder for each entry, so that bytes held back by one cannot change the keys of the
    // next.
    KeyDecoder decoder;
    decoder.feed(s.bytes);
    // Needed for entries ending in an Esc: in "esc esc" the second one could still begin a
    // sequence, and becomes a key only once the delay is over.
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
  EXPECT_EQ(decoder.takeKeys(), Keys{ch(kEsc)});
}

// Bytes no terminal sends for a key, as a hostile sender might: each costs nothing
// but its reading, and the keys after it come out right.
TEST(TerminalKeys, HostileSequencesAreBoundedAndDropped) {
  // Sized for the 32-byte limit, counted from the Esc to the final byte: 2 for `ESC [`, 28 zeros
  // and `1~` make 32, which still gives Home; all 29 zeros make 33, which gives nothing.
  const std::string zeros29(29, '0');
  // The `x` after most of these shows that dropping ends at the right byte: a decoder stopping
  // early would also give some of the parameters as keys, one stopping late would lose the `x`.
  // The two cut short have 2 + 29 + 2 = 33 bytes before the interrupting byte, so they are already
  // too long when it arrives, and that byte must still count.
  const Sequence hostile[] = {
      {"a sign in a parameter", "\x1b[1;-2147483648Ax", {"x"}},
      {"a negative number", "\x1b[-1~x", {"x"}},
      {"a number past int", "\x1b[99999999999999999999~x", {"x"}},
      {"a modifier past int", "\x1b[1;99999999999999999999Dx", {"x"}},
      {"the largest int as modifier", "\x1b[1;2147483647D", {}},
      {"a number of leading zeros", "\x1b[0000000000000000000005~", {ext(kPgUp)}},
      {"more parameters than a key has", "\x1b[1;5;5Dx", {"x"}},
      {"only separators", "\x1b[;;;;Ax", {"x"}},
      {"the longest sequence taken, 32 bytes", "\x1b[" + zeros29.substr(1) + "1~", {ext(kHome)}},
      {"33 bytes are dropped to the final byte", "\x1b[" + zeros29 + "1~x", {"x"}},
      {"an overlong sequence cut short by an Esc", "\x1b[" + zeros29 + "12\x1b[B", {ext(kDown)}},
      {"an overlong sequence cut short by a control byte",
       "\x1b[" + zeros29 + "12\rx",
       {ch(kEnter), "x"}},
  };
  expectKeysOfWholeSequences(hostile);
}

// A sequence without an end, read as a terminal delivers it: the decoder keeps
// nothing of it and reads the keys that follow.
TEST(TerminalKeys, AMebibyteOfParametersIsDroppedAsItArrives) {
  KeyDecoder decoder;
  decoder.feed("\x1b[");
  const std::string digits(256, '7');  // as the frontend reads them
  // 4096 reads of 256 bytes are 1,048,576 bytes, one mebibyte.
  for (int chunk = 0; chunk < 4096; ++chunk) {
    decoder.feed(digits);
    ASSERT_TRUE(decoder.pending()) << "the sequence has not ended yet";
    // Checked after each read, since a decoder that gave up on the sequence would give the next
    // sevens as typed digits.
    ASSERT_TRUE(decoder.takeKeys().empty());
  }
  // The `~` is the final byte of the dropped sequence and gives no key itself; normal decoding
  // begins again with the Esc after it.
  decoder.feed("~\x1b[Ax");
  // The parentheses keep the comma in the braces from splitting the macro's arguments.
  EXPECT_EQ(decoder.takeKeys(), (Keys{ext(kUp), "x"}));
  EXPECT_FALSE(decoder.pending());
}

TEST(TerminalKeys, AnOverlongSequenceEndsAtTheEscapeDelay) {
  KeyDecoder decoder;
  // 102 bytes, well past the 32 that are taken, and without a final byte.
  decoder.feed("\x1b[" + std::string(100, '1'));
  EXPECT_TRUE(decoder.pending());
  decoder.flushPending();
  EXPECT_FALSE(decoder.pending());
  decoder.feed("5");
  // The keys are taken only here, so the single "5" also shows that the flush gave neither an Esc
  // nor any of the ones, unlike a short unfinished sequence, which comes out as typed.
  EXPECT_EQ(decoder.takeKeys(), Keys{"5"}) << "typed after the delay, a digit is a key";
}

// Input cut in two: `first` alone must leave the decoder waiting without a key, and `second` must
// complete it.
struct Split {
  const char* name;
  std::string first, second;
  Keys keys;
};

TEST(TerminalKeys, SequencesSplitAcrossReadsComeTogether) {
  const Split splits[] = {
      {"csi", "\x1b[", "A", {ext(kUp)}},
      {"csi with parameters", "\x1b[1;", "5D", {ext(kCtrlLeft)}},
      {"ss3", "\x1bO", "P", {ext(kF1)}},
      {"esc, then the letter of alt+x", "\x1b", "x", {altLetter('x')}},
      {"utf-8", "\xc3", "\xa4", {ch(132)}},
  };
  for (const Split& s : splits) {
    KeyDecoder decoder;
    decoder.feed(s.first);
    EXPECT_TRUE(decoder.pending()) << s.name;
    EXPECT_TRUE(decoder.takeKeys().empty()) << s.name;
    // No flush between the reads or after them: one in between would turn the lone Esc of the
    // alt+x case into a key of its own, and `second` has to finish the key without the delay.
    decoder.feed(s.second);
    EXPECT_EQ(decoder.takeKeys(), s.keys) << s.name;
    EXPECT_FALSE(decoder.pending()) << s.name;
  }
}

TEST(TerminalKeys, AnUnfinishedSequenceAtTheDelayIsTakenAsTyped) {
  KeyDecoder decoder;
  decoder.feed("\x1b[");
  decoder.flushPending();
  EXPECT_EQ(decoder.takeKeys(), (Keys{ch(kEsc), "["}));
}

}  // namespace
