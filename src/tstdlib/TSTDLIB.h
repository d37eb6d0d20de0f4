#pragma once
// The text-window library: settings, framed windows, the window save stack, the key
// reader and the library's error trap.
#include "tstdlib/error_trap.h"
#include "tstdlib/library_settings.h"
#include "tstdlib/save_stack.h"
#include "tstdlib/wait_key.h"
#include "tstdlib/windows.h"
