#pragma once
// The text-window library's appearance settings (attribute bytes and frame style
// numbers), each with a setter that stores the new value and returns the old one,
// and the library's start-up routine.
#include <cstdint>

extern std::int16_t msgFrameAttr, msgFillAttr, inputFrameAttr, inputFillAttr, fileFrameAttr,
    fileItemAttr, filePathAttr, fileItemSelAttr, formFrameAttr, formTextAttr;
extern std::int16_t inputFrameStyle, msgFrameStyle, fileFrameStyle, formFrameStyle;
// Not 0: the file-selection dialog makes the drive of a typed file name current.
extern std::int16_t driveSwitchAllowed;

std::int16_t setMsgFrameAttr(std::int16_t value);
std::int16_t setMsgFillAttr(std::int16_t value);
std::int16_t setInputFrameAttr(std::int16_t value);
std::int16_t setInputFillAttr(std::int16_t value);
std::int16_t setFileFrameAttr(std::int16_t value);
std::int16_t setFileItemAttr(std::int16_t value);
std::int16_t setFilePathAttr(std::int16_t value);
std::int16_t setFileItemSelAttr(std::int16_t value);
std::int16_t setFormFrameAttr(std::int16_t value);
std::int16_t setFormTextAttr(std::int16_t value);
std::int16_t setInputFrameStyle(std::int16_t value);
std::int16_t setMsgFrameStyle(std::int16_t value);
std::int16_t setFileFrameStyle(std::int16_t value);
std::int16_t setFormFrameStyle(std::int16_t value);

// Installs the library's error trap, sets the defaults for monoScreen (so it runs
// after initTools) and stores `allowDriveSwitch` in driveSwitchAllowed.
void initWindowLibrary(std::int16_t allowDriveSwitch);

// Below `lower` gives `upper`, above `upper` gives `lower`, else the value itself.
std::int16_t wrapRange(std::int16_t value, std::int16_t lower, std::int16_t upper);
// Below `lower` gives `lower`, above `upper` gives `upper`, else the value itself.
std::int16_t clampRange(std::int16_t value, std::int16_t lower, std::int16_t upper);
