#pragma once
#include <string>

// "&Base Address" -> "Base Address": the title as a caption without accelerator marks.
std::string StripAmpersands(const std::string& title);
// "&Base Address" -> "BaseAddress": the title reduced to an identifier, the stem of component names.
std::string MakeNameStem(const std::string& title);
