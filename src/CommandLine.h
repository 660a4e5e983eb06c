#pragma once
// The program's own command-line options. --help and --version are answered before any window
// system is touched; whatever else is left once Qt has taken its own options is an error.
// The answers are texts for the caller to print: the program uses no C++ stream, whose set-up
// would cost every start some time and memory.
#include <optional>
#include <string>

struct CommandLineAnswer {
  int status;
  std::string text;
};

// Answers --help or --version (for standard output) with exit status 0; nothing when neither is
// asked.
std::optional<CommandLineAnswer> AnswerInformationOptions(int argc, const char* const* argv);

// Reports the first argument the program does not understand (for standard error) with exit
// status 2; nothing when every argument is understood. Call it after Qt has removed its own
// options.
std::optional<CommandLineAnswer> RejectUnknownArguments(int argc, const char* const* argv);
