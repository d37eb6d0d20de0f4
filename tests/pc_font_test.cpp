// PSF fonts from outside: the glyphs come from where the header says, and a header that
// does not fit its file is refused with a reason instead of being read past; a font
// file may be gzip-compressed, in one member or several.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "host_fixture.h"
#include "pc/font.h"
#include "pc/font_file/font_file.h"

namespace {

// Builds PSF1, PSF2 and gzip files in memory and passes them to the font readers. The builders
// fill each glyph with its own number, and expectGlyphsByNumber reads some of them back, so a
// glyph taken from the wrong place is noticed. For the refusals, a header field is changed or
// bytes are cut or altered, and expectRefused demands a FontError whose message contains the given
// piece of German text.
void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  // Lowest byte first, as PSF2 stores its fields: 0x864AB572 becomes 72 B5 4A 86.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The defaults describe a valid font of 256 glyphs, 8x16. glyphsPresent is not written to the
// header; it sets how many glyphs the data really holds, so that the declared count can disagree
// with it.
struct Psf2 {
  std::uint32_t version = 0;
  std::uint32_t headerSize = 32;
  std::uint32_t count = 256;
  std::uint32_t glyphBytes = 16;
  std::uint32_t height = 16;
  std::uint32_t width = 8;
  std::size_t glyphsPresent = 256;
};

// Glyph g's rows all hold the byte g, so a shifted read shows.
std::vector<std::uint8_t> psf2(const Psf2& f) {
  // Glyphs follow the header it declares where that is plausible, else a 32-byte one.
  const std::size_t header = f.headerSize >= 32 && f.headerSize <= 64 ? f.headerSize : 32;
  // The filler 0xee shows up if glyphs are read from the wrong start: with a 40-byte header, bytes
  // 32 to 39 keep it, and a reader starting at 32 would get 0xee for glyph 0. A declared size of
  // 0xffffffff goes into the field only; the buffer is then 32 + 256 * 16 = 4128 bytes.
  std::vector<std::uint8_t> bytes(header + f.glyphsPresent * 16, 0xee);
  put32(bytes, 0, 0x864AB572);
  put32(bytes, 4, f.version);
  put32(bytes, 8, f.headerSize);
  put32(bytes, 12, 0);
  put32(bytes, 16, f.count);
  put32(bytes, 20, f.glyphBytes);
  put32(bytes, 24, f.height);
  put32(bytes, 28, f.width);
  for (std::size_t g = 0; g < f.glyphsPresent; ++g) {
    // Always 16 rows, whatever glyphBytes or height declare, so a bad value there changes the
    // header and nothing else. From glyph 256 on the byte starts again at 0.
    for (std::size_t r = 0; r < 16; ++r) bytes[header + g * 16 + r] = static_cast<std::uint8_t>(g);
  }
  return bytes;
}

std::vector<std::uint8_t> psf1(std::uint8_t mode, std::size_t glyphsPresent) {
  // The whole PSF1 header: two magic bytes, the mode, whose lowest bit declares 512 glyphs in
  // place of 256, and the glyph height.
  std::vector<std::uint8_t> bytes{0x36, 0x04, mode, 16};
  for (std::size_t g = 0; g < glyphsPresent; ++g) bytes.insert(bytes.end(), 16, std::uint8_t(g));
  return bytes;
}

void expectGlyphsByNumber(const pc::Font& font) {
  // The first and last rows reveal a shift of even one byte: too far forward and row 15 holds the
  // next glyph's number, too far back and row 0 holds the one before.
  for (int g : {0, 1, 65, 255}) {
    EXPECT_EQ(font.glyphRow(static_cast<std::uint8_t>(g), 0), g);
    EXPECT_EQ(font.glyphRow(static_cast<std::uint8_t>(g), 15), g);
  }
}

TEST(PsfFont, GlyphsStartWhereTheHeaderEnds) {
  expectGlyphsByNumber(pc::parsePsfFont(psf2({})));
  Psf2 longHeader;
  longHeader.headerSize = 40;
  expectGlyphsByNumber(pc::parsePsfFont(psf2(longHeader)));
  Psf2 more;
  // Declared and present counts must rise together, or the font would be refused as incomplete.
  more.count = more.glyphsPresent = 512;
  expectGlyphsByNumber(pc::parsePsfFont(psf2(more)));
  expectGlyphsByNumber(pc::parsePsfFont(psf1(0, 256)));
  expectGlyphsByNumber(pc::parsePsfFont(psf1(1, 512)));
}

struct BadFont {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* reason;
};

// Each case is refused by `read` with a message that gives its reason.
template <std::size_t N, class Read>
void expectRefused(const BadFont (&cases)[N], Read read) {
  for (const BadFont& c : cases) {
    try {
      // Only FontError is caught. An exception of another type leaves the loop and fails the test.
      read(c.bytes);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const pc::FontError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
          << c.name << ": " << e.what();
    }
  }
}

// Takes a plain function pointer, which a lambda without captures converts to, so each table row
// can state just the field it changes.
std::vector<std::uint8_t> psf2With(void (*change)(Psf2&)) {
  Psf2 f;
  change(f);
  return psf2(f);
}

TEST(PsfFont, RefusesHeadersThatDoNotFitTheFile) {
  // The count near 2^32 guards the size calculation: 0xffffffff glyphs of 16 bytes plus a 32-byte
  // header, reduced to 32 bits, come to only 16 and would seem to fit the file.
  const BadFont cases[] = {
      {"header size 0", psf2With([](Psf2& f) { f.headerSize = 0; }), "Kopf"},
      {"header size 31", psf2With([](Psf2& f) { f.headerSize = 31; }), "Kopf"},
      {"header beyond the file", psf2With([](Psf2& f) { f.headerSize = 0xffffffff; }),
       "unvollständig"},
      {"unknown version", psf2With([](Psf2& f) { f.version = 1; }), "Version"},
      {"fewer than 256 glyphs", psf2With([](Psf2& f) { f.count = 255; }), "weniger als 256"},
      {"glyphs declared but missing", psf2With([](Psf2& f) { f.count = 512; }), "unvollständig"},
      {"glyph count near 2^32", psf2With([](Psf2& f) { f.count = 0xffffffff; }), "unvollständig"},
      {"glyph size 0", psf2With([](Psf2& f) { f.glyphBytes = 0; }), "8x16"},
      {"glyphs 9 wide", psf2With([](Psf2& f) { f.width = 9; }), "8x16"},
      {"truncated glyphs", psf2With([](Psf2& f) { f.glyphsPresent = 255; }), "unvollständig"},
      {"PSF1 with 512 glyphs declared, 256 there", psf1(1, 256), "unvollständig"},
      {"PSF1 truncated", psf1(0, 255), "unvollständig"},
      {"PSF1 header only", psf1(0, 0), "unvollständig"},
      {"PSF2 magic only", {0x72, 0xb5, 0x4a, 0x86}, "keine PSF"},
      {"empty", {}, "keine PSF"},
  };
  expectRefused(cases, [](const std::vector<std::uint8_t>& bytes) { pc::parsePsfFont(bytes); });
}

// One gzip member holding `bytes`, as gzip writes it.
std::vector<std::uint8_t> gzipped(std::span<const std::uint8_t> bytes) {
  z_stream z{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own
  // format.
  EXPECT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY),
            Z_OK);
  // deflateBound gives the worst case for this input, so a single deflate call with Z_FINISH can
  // complete the stream.
  std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 32);
  z.next_in = const_cast<std::uint8_t*>(bytes.data());
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  // Drops the unused end of the buffer, which would otherwise follow the member as zero bytes.
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

std::vector<std::uint8_t> joined(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(FontFile, CompressedFontsReadAsThePlainOnes) {
  const std::vector<std::uint8_t> font = psf1(0, 256);
  const std::span<const std::uint8_t> all(font);
  // The font has 4 + 256 * 16 = 4100 bytes. The cut at 1000 falls inside glyph 62, so the checked
  // glyphs 65 and 255 come from the second member and show that reading went on past the first.
  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"plain", font},
      {"one member", gzipped(all)},
      {"two members", joined(gzipped(all.first(1000)), gzipped(all.subspan(1000)))},
      {"bytes after the member that begin no new one", joined(gzipped(all), {'t', 'a', 'i', 'l'})},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    expectGlyphsByNumber(pc::decodeFontFile(bytes));
  }
  const host_testing::HostFixture directory;
  const auto path = directory.root() / "font.psf.gz";
  const std::vector<std::uint8_t> file = gzipped(all);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // loadPsfFont opens it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  expectGlyphsByNumber(pc::loadPsfFont(path.string()));
}

TEST(FontFile, BrokenOrHugeCompressedFontsAreRefused) {
  const std::vector<std::uint8_t> member = gzipped(psf1(0, 256));
  std::vector<std::uint8_t> flipped = member;
  flipped[member.size() / 2] ^= 0xff;
  // One byte more than 4 MiB. Zeros compress to very little, so it is the inflated size that must
  // trigger the refusal.
  const std::vector<std::uint8_t> zeros((std::size_t{1} << 22) + 1, 0);
  // A gzip member ends with a checksum and a length, 8 bytes together. Cutting 10 removes both and
  // the last two bytes of compressed data. The 12 bytes kept of a second member are its 10-byte
  // header and two more.
  const BadFont cases[] = {
      {"cut short", {member.begin(), member.end() - 10}, "nicht lesbar"},
      {"a changed byte", flipped, "nicht lesbar"},
      {"magic only", {0x1f, 0x8b}, "nicht lesbar"},
      {"a second member cut short", joined(member, {member.begin(), member.begin() + 12}),
       "nicht lesbar"},
      {"more than 4 MiB inflated", gzipped(zeros), "zu groß"},
      {"a member that holds no font", gzipped(std::vector<std::uint8_t>(40, 'x')), "keine PSF"},
  };
  expectRefused(cases, [](const std::vector<std::uint8_t>& bytes) { pc::decodeFontFile(bytes); });
}

}  // namespace
