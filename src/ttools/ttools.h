#pragma once
// Low-level screen and keyboard tools: key codes and character sets, the
// monochrome probe and cursor shapes, direct text-memory writes and the window
// save buffer.
#include <cstdint>

#include "ttools/keys.h"
#include "ttools/text_screen.h"
#include "ttools/window_store.h"

// 1 when the equipment word reports an 80x25 monochrome display, else 0.
extern std::int16_t monoScreen;
// Scan lines of the text cursor in insert and in overwrite mode.
extern std::int16_t insertCursorStart, insertCursorStop;
extern std::int16_t overwriteCursorStart, overwriteCursorStop;

// Runs first at start-up: key codes, character sets, monoScreen and cursor shapes,
// an empty window save buffer, and the mouse (switched on when a driver answers).
void initTools();
