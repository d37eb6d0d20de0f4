#pragma once
// An exact decimal number, digits x 10^exponent: values of colour codes, series
// and typed values are compared and printed without binary rounding.
#include <compare>
#include <cstdint>
#include <string>

namespace codes {

struct Decimal {
  std::int64_t digits = 0;  // kept without trailing zeros (0 has exponent 0)
  int exponent = 0;

  static constexpr Decimal of(std::int64_t digits, int exponent = 0) {
    if (digits == 0) return {0, 0};
    while (digits % 10 == 0) {
      digits /= 10;
      ++exponent;
    }
    return {digits, exponent};
  }

  bool isZero() const { return digits == 0; }
  // Number of significant digits (1 for zero).
  int significantDigits() const;
  // Exponent of the leading digit: 2 for 470, -1 for 0.47.
  int magnitude() const;
  Decimal scaled(int powerOfTen) const { return of(digits, exponent + powerOfTen); }

  friend bool operator==(const Decimal&, const Decimal&) = default;
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
};

// 10^n for n from 0 to 18.
std::int64_t powerOfTen(int n);

Decimal operator+(const Decimal& a, const Decimal& b);
Decimal operator-(const Decimal& a, const Decimal& b);
Decimal operator*(const Decimal& a, const Decimal& b);

// Plain notation without trailing zeros: "4700", "4.7", "0.047", "-33".
std::string toString(const Decimal& value);

}  // namespace codes
