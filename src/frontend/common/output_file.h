#pragma once
// Files farbcode writes as output (screenshots, text captures). The path named, or the
// file a link there leads to, must be a regular file or not exist yet, in a writable
// directory of a real file system. A write goes to a new temporary file beside the
// target and is renamed over it, so a failed write leaves the old file as it was; the
// check before a run and the write itself apply the same rules.
#include <stdexcept>
#include <string>
#include <string_view>

namespace frontend {

class CaptureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws CaptureError, naming the path and the reason, when `path` could not be written.
void checkOutputFile(const std::string& path);
// Writes `bytes` as the whole new content of `path`; CaptureError when that fails.
void replaceFile(const std::string& path, std::string_view bytes);
// Writes `bytes` to standard output and closes it; CaptureError when that fails.
void writeStandardOutputAndClose(std::string_view bytes);
// A standard stream closed at start gets /dev/null opened the wrong way round: files
// opened later never take its descriptor, and a write to it still fails.
void holdClosedStandardStreams();

}  // namespace frontend
