#pragma once
// The ways text reaches a one-line box other than typed key by key, as a user takes them; each
// inserts at the cursor, over the selection.
#include <QString>
#include <vector>

class QLineEdit;

struct InsertPath {
  const char* name;
  void (*insert)(QLineEdit* edit, const QString& text);
};

// Paste from the context menu and by Shift+Insert (through the box's key handling), a drop at the
// cursor, and an input method's commit.
const std::vector<InsertPath>& InsertPaths();
