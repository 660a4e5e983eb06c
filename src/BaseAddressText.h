#pragma once
#include <string>

// The rules of the base-address text box.

// Typed characters: backspace, 0-9 and A-F pass, a-f become upper case, all else is discarded (0).
char FilterAddressKey(char key);
// One or more hexadecimal digits and nothing else, read into 32 bits (a value above 0x0FFFFFFF
// before a further digit makes the text invalid), the result taken as signed.
bool ParseHexAddress(const std::string& text, int& value);
// Addresses run from 0 to 0x3F0.
int ClampAddress(int value);
// Upper-case hexadecimal without prefix or leading zeros; zero is "0".
std::string FormatHexAddress(int address);
