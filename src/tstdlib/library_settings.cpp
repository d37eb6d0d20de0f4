#include "tstdlib/library_settings.h"

#include <utility>

#include "tstdlib/error_trap.h"
#include "ttools/ttools.h"

std::int16_t msgFrameAttr, msgFillAttr, inputFrameAttr, inputFillAttr, fileFrameAttr, fileItemAttr,
    filePathAttr, fileItemSelAttr, formFrameAttr, formTextAttr;
std::int16_t inputFrameStyle, msgFrameStyle, fileFrameStyle, formFrameStyle;
std::int16_t driveSwitchAllowed;

std::int16_t setMsgFrameAttr(std::int16_t value) {
  return std::exchange(msgFrameAttr, value);
}
std::int16_t setMsgFillAttr(std::int16_t value) {
  return std::exchange(msgFillAttr, value);
}
std::int16_t setInputFrameAttr(std::int16_t value) {
  return std::exchange(inputFrameAttr, value);
}
std::int16_t setInputFillAttr(std::int16_t value) {
  return std::exchange(inputFillAttr, value);
}
std::int16_t setFileFrameAttr(std::int16_t value) {
  return std::exchange(fileFrameAttr, value);
}
std::int16_t setFileItemAttr(std::int16_t value) {
  return std::exchange(fileItemAttr, value);
}
std::int16_t setFilePathAttr(std::int16_t value) {
  return std::exchange(filePathAttr, value);
}
std::int16_t setFileItemSelAttr(std::int16_t value) {
  return std::exchange(fileItemSelAttr, value);
}
std::int16_t setFormFrameAttr(std::int16_t value) {
  return std::exchange(formFrameAttr, value);
}
std::int16_t setFormTextAttr(std::int16_t value) {
  return std::exchange(formTextAttr, value);
}
std::int16_t setInputFrameStyle(std::int16_t value) {
  return std::exchange(inputFrameStyle, value);
}
std::int16_t setMsgFrameStyle(std::int16_t value) {
  return std::exchange(msgFrameStyle, value);
}
std::int16_t setFileFrameStyle(std::int16_t value) {
  return std::exchange(fileFrameStyle, value);
}
std::int16_t setFormFrameStyle(std::int16_t value) {
  return std::exchange(formFrameStyle, value);
}

namespace {

// Default values in setter order, from msgFrameAttr to formFrameStyle.
struct LibraryDefaults {
  std::int16_t values[14];
};
constexpr LibraryDefaults kMonoDefaults{{112, 112, 112, 112, 112, 112, 112, 7, 7, 7, 1, 4, 4, 1}};
constexpr LibraryDefaults kColourDefaults{{116, 112, 112, 112, 48, 48, 48, 64, 75, 75, 1, 4, 4, 1}};

void applyDefaults(const LibraryDefaults& defaults) {
  using Setter = std::int16_t (*)(std::int16_t);
  constexpr Setter setters[] = {
      setMsgFrameAttr,    setMsgFillAttr,   setInputFrameAttr,  setInputFillAttr, setFileFrameAttr,
      setFileItemAttr,    setFilePathAttr,  setFileItemSelAttr, setFormFrameAttr, setFormTextAttr,
      setInputFrameStyle, setMsgFrameStyle, setFileFrameStyle,  setFormFrameStyle};
  static_assert(std::size(setters) == std::size(LibraryDefaults{}.values));
  for (std::size_t i = 0; i < std::size(setters); ++i) setters[i](defaults.values[i]);
}

}  // namespace

void initWindowLibrary(std::int16_t allowDriveSwitch) {
  installLibraryErrorTrap();
  applyDefaults(monoScreen != 0 ? kMonoDefaults : kColourDefaults);
  driveSwitchAllowed = allowDriveSwitch;
}

std::int16_t wrapRange(std::int16_t value, std::int16_t lower, std::int16_t upper) {
  if (value < lower) return upper;
  if (value > upper) return lower;
  return value;
}

std::int16_t clampRange(std::int16_t value, std::int16_t lower, std::int16_t upper) {
  if (value < lower) return lower;
  if (value > upper) return upper;
  return value;
}
