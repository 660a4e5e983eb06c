#pragma once
#include <string>

// The name of a parameterised test instance, made of its description: "no help: options
// appended" becomes "NoHelpOptionsAppended" (test names take letters, digits and underscores).
std::string TestName(const std::string& description);
