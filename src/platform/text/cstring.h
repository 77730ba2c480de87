#pragma once

#include <string>

// The system's text type: code page 932 bytes.
using CString = std::string;
