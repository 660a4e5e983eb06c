/*
 * Mirrors a tree of menu items into Qt actions and menus that are made on first request and then
 * kept. A changed caption, mark, enabled state or key goes straight into the existing action,
 * while adding or removing an entry climbs the parents to the main menu, which tells its form.
 * FillMenuBar lays the tree out afresh from the items whenever it is called. Parent links carry no
 * ownership, so the destructors unlink both ways.
 */
#include "toolkit/Menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <algorithm>

#include "toolkit/Application.h"
#include "toolkit/Form.h"

namespace {
// The low byte is the key, the high bits the modifiers: 0x4053 splits into 0x53, 'S', and scCtrl,
// giving Ctrl+S; 0x74 is VK_F1 + 4, giving F5. Any other key, 0 included, gives an empty sequence
// and so no shortcut.
QKeySequence KeySequenceOf(TShortCut shortCut) {
  const int key = shortCut & 0xFF;
  Qt::Key qtKey;
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
    qtKey = static_cast<Qt::Key>(key);  // Qt numbers these keys by their characters too
  else if (key >= VK_F1 && key < VK_F1 + 12) qtKey = static_cast<Qt::Key>(Qt::Key_F1 + (key - VK_F1));
  else return {};
  Qt::KeyboardModifiers modifiers;
  if (shortCut & scShift) modifiers |= Qt::ShiftModifier;
  if (shortCut & scCtrl) modifiers |= Qt::ControlModifier;
  if (shortCut & scAlt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, qtKey));
}
}  // namespace

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
  MarkDestroying();
  DestroyComponents();
  // Unlinking comes before the deletes, since Remove reports the change upwards and the menu may
  // be laid out again from the remaining entries.
  if (FParent) FParent->Remove(this);
  for (TMenuItem* item : FItems) item->FParent = nullptr;
  delete FSubmenu;
  delete FAction;
}

void TMenuItem::SetCaption(const std::string& value) {
  if (value == FCaption) return;
  FCaption = value;
  SyncAction();
}

void TMenuItem::SetChecked(bool value) {
  if (value == FChecked) return;
  FChecked = value;
  SyncAction();
}

void TMenuItem::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  SyncAction();
}

void TMenuItem::SetShortCut(TShortCut value) {
  if (value == FShortCut) return;
  FShortCut = value;
  SyncAction();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  // Unlinking first lets an item move within the same parent, and the index counts without it:
  // with three entries, Insert(3, first) leaves two, clamps to 2 and puts it last.
  if (item->FParent) item->FParent->Remove(item);
  index = std::clamp(index, 0, Count());
  FItems.insert(FItems.begin() + index, item);
  item->FParent = this;
  Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(FItems.begin(), FItems.end(), item);
  if (it == FItems.end()) return;
  FItems.erase(it);
  item->FParent = nullptr;
  Changed();
}

void TMenuItem::Changed() {
  for (TMenuItem* item = this; item; item = item->FParent) {
    if (item->FMenu) {
      item->FMenu->Changed();
      return;
    }
  }
}

void TMenuItem::Click() {
  if (OnClick) Raise(OnClick, this);
}

QAction* TMenuItem::Action() {
  if (!FAction) {
    FAction = new QAction();
    QObject::connect(FAction, &QAction::triggered, [this] {
      // Qt flips a checkable action before it reports the trigger; the mark is ours to set.
      {
        QSignalBlocker blocker(FAction);
        FAction->setChecked(FChecked);
      }
      CallSafely(this, [this] { Click(); });
    });
    SyncAction();
  }
  return FAction;
}

void TMenuItem::SyncAction() {
  if (!FAction) return;
  const QString text = QString::fromStdString(FCaption);
  FAction->setText(text);
  FAction->setSeparator(FCaption == "-");
  if (FSubmenu) FSubmenu->setTitle(text);
  FAction->setEnabled(FEnabled);
  FAction->setShortcut(KeySequenceOf(FShortCut));
  FAction->setShortcutContext(Qt::ApplicationShortcut);
  // Only a checked entry shows a mark: an unchecked one gets no check box either.
  QSignalBlocker blocker(FAction);
  FAction->setCheckable(FChecked);
  FAction->setChecked(FChecked);
}

QMenu* TMenuItem::Submenu() {
  if (!FSubmenu) {
    FSubmenu = new QMenu(QString::fromStdString(FCaption));
    FSubmenu->setMouseTracking(true);
  }
  // The actions have no Qt parent, so clear() takes them out without deleting them and they can be
  // added again.
  FSubmenu->clear();
  for (TMenuItem* item : FItems) FSubmenu->addAction(item->Action());
  return FSubmenu;
}

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), FItems(nullptr) { FItems.FMenu = this; }

TMainMenu::~TMainMenu() {
  // Marked first so that the removals below, which report back to Changed, no longer reach the
  // form.
  MarkDestroying();
  DestroyComponents();
  if (FWindow && FWindow->Menu() == this) FWindow->SetMenu(nullptr);
  // Entries owned elsewhere must not point back at the destroyed root.
  while (FItems.Count() > 0) FItems.Remove(FItems.Items(FItems.Count() - 1));
}

void TMainMenu::Changed() {
  if (FWindow && !Destroying()) FWindow->MenuChanged();
}

void TMainMenu::FillMenuBar(QMenuBar* bar) {
  bar->clear();
  for (int i = 0; i < FItems.Count(); ++i) {
    TMenuItem* item = FItems.Items(i);
    // An entry with neither children nor a handler still becomes a menu, an empty one; a handler
    // alone makes it a plain action on the bar.
    if (item->Count() > 0 || item->OnClick == nullptr) bar->addMenu(item->Submenu());
    else bar->addAction(item->Action());
  }
  bar->show();
}
