/*
 * Checks the command line in two steps, one before Qt takes its own options and one after. Each
 * step either returns an exit status with the text to print, or nullopt to let the start go on;
 * neither prints or exits itself.
 */
#include "CommandLine.h"

namespace {

constexpr const char* kCommand = "braxo-settings";

bool IsHelp(const std::string& argument) { return argument == "-h" || argument == "--help"; }
bool IsVersion(const std::string& argument) { return argument == "-v" || argument == "--version"; }

}  // namespace

std::optional<CommandLineAnswer> AnswerInformationOptions(int argc, const char* const* argv) {
  // Starts after the program name and skips what it does not know, since Qt's options are still
  // present here. The first match wins: "-v -h" gives the version.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (IsHelp(argument))
      return CommandLineAnswer{0, std::string("Usage: ") + kCommand + " [Qt options]\n" +
                                      "Shows how to set the jumpers of the BRAXO MX-3348E digital I/O board.\n\n"
                                      "  -h, --help     show this help and exit\n"
                                      "  -v, --version  show the version and exit\n\n"
                                      "The standard options of Qt programs work too, for example -platform NAME "
                                      "or -style NAME.\n"};
    if (IsVersion(argument)) return CommandLineAnswer{0, std::string(kCommand) + " " + SETTINGS_VERSION + "\n"};
  }
  return std::nullopt;
}

std::optional<CommandLineAnswer> RejectUnknownArguments(int argc, const char* const* argv) {
  // Whatever is left after the program name is an error, so looking at argv[1] is enough.
  if (argc < 2) return std::nullopt;
  const std::string argument = argv[1];
  // Searching back from position 0 can match only at the start: "-x" is an unknown option, "a-x"
  // an unexpected argument.
  return CommandLineAnswer{2, std::string(kCommand) + ": " +
                                  (argument.rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") +
                                  argument + "'\nTry '" + kCommand + " --help' for more information.\n"};
}
