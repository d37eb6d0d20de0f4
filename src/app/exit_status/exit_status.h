#pragma once
// farbcode's exit statuses besides 0 (and the program's own, which it ends with).
namespace app {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitKeysRanOut = 3;
inline constexpr int kExitCaptureFailed = 4;

}  // namespace app
