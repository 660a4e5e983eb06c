#pragma once
#include <string>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/Types.h"

// An ordered list of strings, each with an optional associated object.
class TStrings {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const std::string& Strings(int index) const;
  void SetStrings(int index, const std::string& value);
  TObject* Objects(int index) const;
  int Add(const std::string& value);
  void Insert(int index, const std::string& value);
  void Delete(int index);
  void Clear();
  int IndexOf(const std::string& value) const;
  void Assign(const TStrings& other);
  // Lines joined by CR LF, each line ended by it; setting splits at CR LF, CR or LF.
  std::string Text() const;
  void SetText(const std::string& text);
  const std::vector<std::string>& Items() const { return FStrings; }

  TNotifyEvent OnChange;

 private:
  void CheckIndex(int index) const;
  void Changed();
  std::vector<std::string> FStrings;
  std::vector<TObject*> FItems;
};
using TStringList = TStrings;

// A caption as it is shown: "&X" shows X, underlined as the key that chooses it, and "&&" one &.
std::string ShownCaption(const std::string& caption);
