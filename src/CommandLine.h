#pragma once
// The program's own command-line options. --help and --version are answered before any window
// system is touched; whatever else is left once Qt has taken its own options is an error.
#include <optional>
#include <ostream>

// Answers --help or --version on `out` and gives exit status 0; nothing when neither is asked.
std::optional<int> AnswerInformationOptions(int argc, const char* const* argv, std::ostream& out);

// Reports the first argument the program does not understand on `err` and gives exit status 2;
// nothing when every argument is understood. Call it after Qt has removed its own options.
std::optional<int> RejectUnknownArguments(int argc, const char* const* argv, std::ostream& err);
