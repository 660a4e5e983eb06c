// Any text in the base-address box: reading it never fails badly, and what the box shows after
// a valid reading reads back as the same clamped address.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "BaseAddressText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (char key : text) {
    const char passed = FilterAddressKey(key);
    if (passed != 0 && passed != '\b' && !((passed >= '0' && passed <= '9') || (passed >= 'A' && passed <= 'F')))
      std::abort();
  }
  int value = 0;
  if (!ParseHexAddress(text, value)) return 0;
  const int address = ClampAddress(value);
  if (address < 0 || address > 0x3F0) std::abort();
  const std::string shown = FormatHexAddress(address);
  int again = -1;
  if (!ParseHexAddress(shown, again) || again != address) std::abort();
  if (shown.size() > 1 && shown[0] == '0') std::abort();
  return 0;
}
