#pragma once
// The text-window library: settings, framed windows, the window save stack, the key
// reader, the line editor, the input and message boxes, the library's error trap and
// its drive services, the file-selection and form dialogs.
#include "tstdlib/drives.h"
#include "tstdlib/error_trap.h"
#include "tstdlib/library_settings.h"
#include "tstdlib/line_edit.h"
#include "tstdlib/message_windows.h"
#include "tstdlib/save_stack.h"
#include "tstdlib/wait_key.h"
#include "tstdlib/windows.h"
