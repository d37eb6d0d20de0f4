#pragma once
// The file-selection dialog: a three-column list of the current directory's
// subdirectories and the files that match a mask, with type-ahead, Enter into a
// directory, and Tab for a typed drive, directory, mask or file. It leaves the
// current drive and directory as it found them.
#include <string>

// The full path of the chosen file in lower case ("c:\util\a.txt"), or the empty
// text when the user presses Esc. A wildcard name typed after Tab becomes the mask.
std::string fileSelectDialog(std::string& mask);
