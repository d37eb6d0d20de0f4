#pragma once
// Turns the bytes a terminal sends for its keys into DOS key codes: escape sequences
// of the cursor and function keys as 0 + scan code, Esc + letter as Alt+letter,
// control bytes as themselves, UTF-8 characters as their code page 437 byte.
#include <string>
#include <string_view>
#include <vector>

namespace frontend::terminal {

class KeyDecoder {
 public:
  // Adds bytes as they were read from the terminal.
  void feed(std::string_view bytes);
  // The keys decoded so far, oldest first; they are removed from the decoder.
  std::vector<std::string> takeKeys();
  // The bytes end in something that may still go on (a lone Esc, part of an escape
  // sequence or of a UTF-8 character); the caller waits the escape delay for the rest.
  bool pending() const { return !buffer_.empty() || dropping_; }
  // The escape delay ran out: what is pending is taken as typed, a lone Esc is Esc.
  void flushPending();

 private:
  // Decodes as much of the buffer as can be; with `complete`, nothing more is coming.
  void decode(bool complete);
  // Decodes one key at `at`; returns the bytes used, 0 when more bytes are needed.
  std::size_t decodeOne(std::size_t at, bool complete);
  std::size_t decodeEscape(std::size_t at, bool complete);
  std::size_t decodeUtf8(std::size_t at, bool complete);
  // Drops a byte of an overlong sequence; 0 when the byte at `at` is no longer part of it.
  std::size_t dropOne(std::size_t at);

  std::string buffer_;
  std::vector<std::string> keys_;
  bool dropping_ = false;  // inside an overlong sequence, until its final byte
};

}  // namespace frontend::terminal
