#pragma once
// The component kinds of the program's menu, one per ring screen, with the colours
// each ring of that screen offers: a reading gives the value as the screen shows it,
// single-precision arithmetic and number masks included.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codes/colours.h"

namespace codes {

// In the order of the program's menu.
enum class Kind { resistor, precision, ntc, tubular4, tubular5, fivecolour, tantalum };

std::span<const Kind> allKinds();
std::string kindName(Kind kind);  // "resistor", "tubular4", ...
std::optional<Kind> parseKind(std::string_view name);

// The rings of the kind's screen in the order it asks for them: "B C D T".
std::string ringLetters(Kind kind);

// The texts the screen writes, without the blanks its number masks put in front.
struct ScreenReading {
  std::string quantity;   // "Widerstandswert" or "Kapazität"
  std::string value;      // "4.70", as the mask "####.##" writes it
  std::string unit;       // "Ohm", "kOhm", "MOhm", "pF", "nF" or "uF"
  std::string tolerance;  // "5 %", "+/-0.25 pF"; empty on the tantalum screen
  std::string voltage;    // "250 V", "Folie", "6.3 V"; empty where the screen has none
  std::string tempco;     // "-1500 * 10E-6/°C"; empty where the screen has none
};

// Throws CodeError naming the ring whose colour the screen does not offer, or the
// number of rings the screen has.
ScreenReading readAsScreen(Kind kind, const std::vector<Colour>& bands);

// A single-precision number as a number mask with `decimals` places after the
// point writes it, rounded half away from zero, without leading blanks.
std::string maskedNumber(float value, int decimals);

}  // namespace codes
