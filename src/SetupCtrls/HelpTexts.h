#pragma once
#include <string>

struct HelpDocumentOptions {
  std::string companyName;
  std::string cardName;
  bool series = true;       // " Series" after the card name
  bool multiPort = false;   // the note about repeating the setup for each option group
  bool listsCards = false;  // the paragraph about the installed-cards window
};

// The RTF help document of the help window.
std::string BuildHelpDocument(const HelpDocumentOptions& options);
// The text of the technical-support window.
std::string BuildSupportText(const std::string& companyName, const std::string& callHow);
