#include "frontend/terminal/terminal_query.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <vector>

namespace frontend::terminal {
namespace {

// A one-pixel image the terminal is asked about (a=q: only checked, never shown),
// then the cell size (CSI 16 t), the largest sixel picture (CSI ? 2 ; 1 S), then the
// device attributes (CSI c).
constexpr std::string_view kQuery =
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"
    "\x1b[16t"
    "\x1b[?2;1S"
    "\x1b[c";

// Bounds what is read while waiting: an answer is a few dozen bytes.
constexpr std::size_t kMaxAnswer = 4096;

std::vector<int> numbersIn(std::string_view text) {
  std::vector<int> numbers;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find(';', at), text.size());
    int value = 0;
    const auto result = std::from_chars(text.data() + at, text.data() + end, value);
    numbers.push_back(result.ec == std::errc{} ? value : -1);
    at = end + 1;
  }
  return numbers;
}

// The length of the control sequence CSI ... final at `at`, 0 if it does not end.
std::size_t csiLength(std::string_view bytes, std::size_t at) {
  for (std::size_t i = at + 2; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x40 && c <= 0x7E) return i - at + 1;
    if (c < 0x20 || c > 0x3F) return 0;
  }
  return 0;
}

// Takes one answer at `at` into `answer`; the bytes it used, 0 if none begins there.
std::size_t takeAnswer(std::string_view bytes, std::size_t at, QueryAnswer& answer) {
  const std::string_view rest = bytes.substr(at);
  if (rest.starts_with("\x1b_G")) {
    const std::size_t end = rest.find("\x1b\\");
    if (end == std::string_view::npos) return 0;
    const std::string_view body = rest.substr(3, end - 3);
    if (body.starts_with("i=31;") && body.substr(5).starts_with("OK")) answer.kitty = true;
    return end + 2;
  }
  if (!rest.starts_with("\x1b[")) return 0;
  const std::size_t length = csiLength(bytes, at);
  if (length == 0) return 0;
  const std::string_view parameters = rest.substr(2, length - 3);
  const char final = rest[length - 1];
  if (final == 'c' && parameters.starts_with('?')) {
    answer.answered = true;
    const std::vector<int> attributes = numbersIn(parameters.substr(1));
    for (std::size_t i = 1; i < attributes.size(); ++i) {
      if (attributes[i] == 4) answer.sixel = true;
    }
    return length;
  }
  if (final == 'S' && parameters.starts_with('?')) {
    // Item 2 (the sixel picture's size), status 0 (success), width, height.
    const std::vector<int> numbers = numbersIn(parameters.substr(1));
    if (numbers.size() < 2 || numbers[0] != 2) return 0;
    if (numbers.size() == 4 && numbers[1] == 0 && numbers[2] > 0 && numbers[3] > 0) {
      answer.largestSixel = {numbers[2], numbers[3]};
    }
    return length;
  }
  if (final == 't') {
    const std::vector<int> numbers = numbersIn(parameters);
    if (numbers.size() != 3 || numbers[0] != 6) return 0;
    if (numbers[1] > 0 && numbers[2] > 0) {
      answer.cellHeight = numbers[1];
      answer.cellWidth = numbers[2];
    }
    return length;
  }
  return 0;
}

}  // namespace

std::string_view terminalQuery() {
  return kQuery;
}

QueryAnswer parseQueryAnswer(std::string_view bytes) {
  QueryAnswer answer;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t used = takeAnswer(bytes, at, answer);
    if (used > 0) {
      at += used;
    } else {
      answer.otherBytes.push_back(bytes[at++]);
    }
  }
  return answer;
}

bool queryAnswerComplete(std::string_view bytes) {
  return parseQueryAnswer(bytes).answered;
}

QueryAnswer awaitQueryAnswer(int inputFd, std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + timeout;
  std::string bytes;
  while (bytes.size() < kMaxAnswer && !queryAnswerComplete(bytes)) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    pollfd input{inputFd, POLLIN, 0};
    const int ready = poll(&input, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char chunk[256];
    const ssize_t count = read(inputFd, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(count));
  }
  return parseQueryAnswer(bytes);
}

}  // namespace frontend::terminal
