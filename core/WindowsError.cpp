#include "core/WindowsError.h"

#ifdef _WIN32

#include <windows.h>

namespace modSchemes {

std::string windowsErrorText(unsigned long code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text;
  if (length > 0) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), nullptr, 0,
                                         nullptr, nullptr);
    text.resize(static_cast<std::size_t>(size));
    WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), text.data(), size, nullptr,
                        nullptr);
  }
  LocalFree(buffer);

  // Some messages run over several lines.
  std::string line;
  for (const char ch : text) {
    if (ch == '\r' || ch == '\n') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += ch;
    }
  }
  while (!line.empty() && (line.back() == ' ' || line.back() == '.')) line.pop_back();
  // A code the system has no words for (or none in this Windows version).
  if (line.empty()) return "Error " + std::to_string(code);
  return line;
}

}  // namespace modSchemes

#endif
