/*
 * Stores strings and their objects in two parallel vectors. Each edit must change both alike,
 * because Count() reads the object list while indexing uses either one. Edits end in Changed,
 * which calls OnChange with a null sender once both vectors agree again, so a handler may read the
 * list.
 */
#include "toolkit/Strings.h"

#include <algorithm>
#include <cstdio>

#include "toolkit/Exceptions.h"

void TStrings::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) {
    char message[64];
    std::snprintf(message, sizeof message, "List index out of bounds (%d)", index);
    throw EListError(message);
  }
}

void TStrings::Changed() {
  // Calling an unassigned std::function would throw.
  if (OnChange) Raise(OnChange, nullptr);
}

const std::string& TStrings::Strings(int index) const {
  CheckIndex(index);
  return FStrings[index];
}

void TStrings::SetStrings(int index, const std::string& value) {
  CheckIndex(index);
  FStrings[index] = value;
  Changed();
}

TObject* TStrings::Objects(int index) const {
  CheckIndex(index);
  return FItems[index];
}

int TStrings::Add(const std::string& value) {
  FStrings.push_back(value);
  FItems.push_back(nullptr);
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int index, const std::string& value) {
  // An index equal to Count() is allowed and appends.
  if (index != Count()) CheckIndex(index);
  FStrings.insert(FStrings.begin() + index, value);
  FItems.insert(FItems.begin() + index, nullptr);
  Changed();
}

void TStrings::Delete(int index) {
  CheckIndex(index);
  FStrings.erase(FStrings.begin() + index);
  FItems.erase(FItems.begin() + index);
  Changed();
}

void TStrings::Clear() {
  // Clearing an empty list raises no event.
  if (FStrings.empty()) return;
  FStrings.clear();
  FItems.clear();
  Changed();
}

int TStrings::IndexOf(const std::string& value) const {
  auto it = std::find(FStrings.begin(), FStrings.end(), value);
  return it == FStrings.end() ? -1 : static_cast<int>(it - FStrings.begin());
}

void TStrings::Assign(const TStrings& other) {
  if (&other == this) return;
  FStrings = other.FStrings;
  // The object pointers are copied, not the objects, so both lists then refer to the same ones.
  FItems = other.FItems;
  Changed();
}

// "a" and "b" give "a\r\nb\r\n"; an empty list gives an empty string.
std::string TStrings::Text() const {
  std::string text;
  for (const std::string& line : FStrings) text += line + "\r\n";
  return text;
}

void TStrings::SetText(const std::string& text) {
  FStrings.clear();
  FItems.clear();
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      FStrings.push_back(line);
      FItems.push_back(nullptr);
      line.clear();
      // CR LF counts as one break, while two breaks in a row give an empty line: "a\r\n\r\nb"
      // becomes "a", "", "b".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  // Only a last line without a break is left over here, so "a\r\n" gives one line, not two.
  if (!line.empty()) {
    FStrings.push_back(line);
    FItems.push_back(nullptr);
  }
  Changed();
}

std::string ShownCaption(const std::string& caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Skips the marker and takes the next character as it is: "&Save && Exit" shows "Save & Exit".
    // An & at the very end has nothing to mark and stays.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}
