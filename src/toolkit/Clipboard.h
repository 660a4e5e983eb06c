#pragma once
#include <string>

// The desktop's clipboard, for text.
class TClipboard {
 public:
  std::string AsText() const;
  void SetAsText(const std::string& value);
};

TClipboard& Clipboard();
