#pragma once
// Keys as the tests type them: a key script, read by the program's own parser, so
// that keys("Up*4 Space") is cursor up four times, then space, one key code each.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/common/key_script.h"

namespace testing_support {

using KeyCodes = std::vector<std::string>;

inline KeyCodes keys(std::string_view script) {
  using Kind = frontend::KeyToken::Kind;
  KeyCodes codes;
  std::size_t at = 0;
  while (const auto token = frontend::readToken(script, at)) {
    EXPECT_TRUE(token->kind == Kind::key || token->kind == Kind::typed)
        << token->source << " is no key";
    for (std::uint64_t n = 0; n < token->repeat; ++n) {
      if (token->kind == Kind::key) codes.emplace_back(token->key);
      if (token->kind != Kind::typed) continue;
      for (std::size_t i = 0; i < token->typed.size();) {
        codes.push_back(frontend::typedKeyCode(token->typed, i));
      }
    }
  }
  return codes;
}

// The code of the one key a script names: key("Up").
inline std::string key(std::string_view name) {
  const KeyCodes codes = keys(name);
  EXPECT_EQ(codes.size(), 1u) << name;
  return codes.empty() ? std::string() : codes.front();
}

// A token typed `times` times: repeated("Up", 3) is "Up*3".
inline std::string repeated(std::string_view token, int times) {
  return std::string(token) + "*" + std::to_string(times);
}

inline KeyCodes operator+(KeyCodes a, const KeyCodes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace testing_support
