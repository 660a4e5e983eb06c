#include "toolkit/Label.h"

#include <QFontMetrics>
#include <QString>
#include <map>
#include <tuple>

#include "toolkit/Strings.h"
#include "toolkit/WinControl.h"

namespace {
// Measuring needs the font loaded; labels share a few fonts, so each is loaded once.
const QFontMetrics& MetricsOf(const TFont& font) {
  // Kept for the whole run, past the end of the Qt application.
  static auto* cache = new std::map<std::tuple<std::string, int, TFontStyles>, QFontMetrics>;
  const auto key = std::make_tuple(font.Name(), font.Height(), font.Style());
  auto it = cache->find(key);
  if (it == cache->end()) it = cache->emplace(key, QFontMetrics(font.ToQFont())).first;
  return it->second;
}
}  // namespace

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
  SetAutoSize(true);
}

void TLabel::SetAlignment(TAlignment value) {
  if (value == FAlignment) return;
  FAlignment = value;
  Invalidate();
}

void TLabel::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  Invalidate();
}

bool TLabel::CanAutoSize(int& newWidth, int& newHeight) {
  const QFontMetrics& metrics = MetricsOf(Font());
  newWidth = metrics.horizontalAdvance(QString::fromStdString(ShownCaption(Caption())));
  newHeight = metrics.height();
  return true;
}

void TLabel::TextChanged() {
  if (AutoSize()) AdjustSize();
  Invalidate();
  AccessibleChanged();
  if (TWinControl* control = FocusControl()) control->AccessibleChanged();
}

TWinControl* TLabel::FocusControl() const {
  // Only a sibling counts: one that has left (or gone) must not be reached through the pointer.
  const TWinControl* parent = Parent();
  for (int i = 0; parent && FFocusControl && i < parent->ControlCount(); ++i)
    if (parent->Controls(i) == FFocusControl) return FFocusControl;
  return nullptr;
}

void TLabel::SetFocusControl(TWinControl* control) {
  TWinControl* old = FocusControl();
  if (control == old) return;
  FFocusControl = control;
  if (old) old->AccessibleChanged();
  if (control) control->AccessibleChanged();
}

void TLabel::FontChanged() {
  if (AutoSize()) AdjustSize();
  Invalidate();
}

void TLabel::Paint() {
  TCanvas& canvas = Canvas();
  if (!FTransparent) {
    canvas.Brush().Color = Color();
    canvas.Brush().Style = bsSolidBrush;
    canvas.FillRect(ClientRect());
  }
  canvas.Font().Assign(Font());
  canvas.TextRect(ClientRect(), Caption(), FAlignment);
}
