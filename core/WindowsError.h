#pragma once

#ifdef _WIN32

#include <string>

namespace modSchemes {

// The system's own words for a GetLastError() code, in the user's language, as UTF-8 on
// one line without the closing full stop: the window puts "Error: " before it.
std::string windowsErrorText(unsigned long code);

}  // namespace modSchemes

#endif
