/*
 * Carries an address between box text and number: keys are filtered one by one, the whole text
 * parsed, the value clamped and then formatted again.
 */
#include "BaseAddressText.h"

#include <cstdint>

namespace {
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

char FilterAddressKey(char key) {
  if (key == '\b' || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'F')) return key;
  if (key >= 'a' && key <= 'f') return static_cast<char>(key - 'a' + 'A');
  return 0;
}

bool ParseHexAddress(const std::string& text, int& value) {
  if (text.empty()) return false;
  std::uint32_t result = 0;
  for (char c : text) {
    const int digit = HexDigitValue(c);
    // Above 0x0FFFFFFF another shift would lose the top digit: "FFFFFFFF" passes, "100000000"
    // fails at its ninth digit.
    if (digit < 0 || result > 0x0FFFFFFFu) return false;
    result = (result << 4) | static_cast<std::uint32_t>(digit);
  }
  // From 80000000 up the value turns negative, so ClampAddress makes it 0, not 0x3F0.
  value = static_cast<std::int32_t>(result);
  return true;
}

int ClampAddress(int value) { return value < 0 ? 0 : value > 0x3F0 ? 0x3F0 : value; }

std::string FormatHexAddress(int address) {
  static const char digits[] = "0123456789ABCDEF";
  std::uint32_t rest = static_cast<std::uint32_t>(address);
  std::string text;
  // Runs at least once, so zero still gives "0".
  do {
    text.insert(text.begin(), digits[rest & 0xF]);
    rest >>= 4;
  } while (rest != 0);
  return text;
}
