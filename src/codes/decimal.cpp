#include "codes/decimal.h"

#include <cstdlib>
#include <utility>

namespace codes {
std::int64_t powerOfTen(int n) {
  std::int64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

namespace {

// Both numbers written with the smaller exponent of the two.
std::pair<std::int64_t, std::int64_t> aligned(const Decimal& a, const Decimal& b, int& exponent) {
  exponent = std::min(a.exponent, b.exponent);
  return {a.digits * powerOfTen(a.exponent - exponent),
          b.digits * powerOfTen(b.exponent - exponent)};
}

}  // namespace

int Decimal::significantDigits() const {
  int count = 1;
  for (std::int64_t rest = std::llabs(digits); rest >= 10; rest /= 10) ++count;
  return count;
}

int Decimal::magnitude() const {
  return exponent + significantDigits() - 1;
}

// By sign and leading digit first, so that numbers far apart are never aligned
// (which would overflow); numbers with the same leading place align within their digits.
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  const auto sign = [](const Decimal& d) { return (d.digits > 0) - (d.digits < 0); };
  if (sign(a) != sign(b) || sign(a) == 0) return sign(a) <=> sign(b);
  if (a.magnitude() != b.magnitude()) {
    return sign(a) > 0 ? a.magnitude() <=> b.magnitude() : b.magnitude() <=> a.magnitude();
  }
  int exponent = 0;
  const auto [x, y] = aligned(a, b, exponent);
  return x <=> y;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  int exponent = 0;
  const auto [x, y] = aligned(a, b, exponent);
  return Decimal::of(x + y, exponent);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
  return a + Decimal::of(-b.digits, b.exponent);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  return Decimal::of(a.digits * b.digits, a.exponent + b.exponent);
}

std::string toString(const Decimal& value) {
  std::string digits = std::to_string(std::llabs(value.digits));
  const std::string sign = value.digits < 0 ? "-" : "";
  if (value.exponent >= 0)
    return sign + digits + std::string(static_cast<std::size_t>(value.exponent), '0');
  const std::size_t after = static_cast<std::size_t>(-value.exponent);
  if (digits.size() <= after) digits.insert(0, after + 1 - digits.size(), '0');
  return sign + digits.substr(0, digits.size() - after) + "." +
         digits.substr(digits.size() - after);
}

}  // namespace codes
