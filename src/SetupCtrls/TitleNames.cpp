/*
 * Turns a display title into plain caption text or into an ASCII identifier.
 */
#include "SetupCtrls/TitleNames.h"

namespace {
// Explicit ranges keep the test independent of the locale; a byte above 127 fails it.
bool IsIdentStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

bool IsIdentifier(const std::string& s) {
  if (s.empty() || !IsIdentStart(s[0])) return false;
  for (unsigned char c : s)
    if (!IsIdentChar(c)) return false;
  return true;
}
}  // namespace

std::string StripAmpersands(const std::string& title) {
  std::string plain;
  for (char c : title)
    if (c != '&') plain += c;
  return plain;
}

// Leading characters are dropped until a letter or underscore turns up: "3 Port-B" gives "PortB",
// while "123" gives an empty stem.
std::string MakeNameStem(const std::string& title) {
  if (title.empty() || IsIdentifier(title)) return title;
  std::size_t start = 0;
  while (start < title.size() && !IsIdentStart(title[start])) ++start;
  if (start == title.size()) return {};
  std::string stem(1, title[start]);
  for (std::size_t i = start + 1; i < title.size(); ++i)
    if (IsIdentChar(title[i])) stem += title[i];
  return stem;
}
