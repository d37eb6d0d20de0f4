#pragma once
// The terminal description curses is to work with.
#include <string>

namespace frontend::terminal {

// $TERM; where COLORTERM says the terminal takes direct colour and its description
// does not, the direct-colour description of its family (xterm-direct for
// xterm-256color) when there is one. std::runtime_error (German) when TERM is unset,
// unknown, or cannot place the cursor.
std::string chooseTerminalType();

}  // namespace frontend::terminal
