/*
 * Reduces a description to ASCII letters and digits: whatever else it holds is dropped and makes
 * the next lower-case letter a capital.
 */
#include "support/TestName.h"

std::string TestName(const std::string& description) {
  std::string name;
  bool wordStart = true;
  for (char c : description) {
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alphanumeric) {
      wordStart = true;
      continue;
    }
    name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    wordStart = false;
  }
  return name;
}
