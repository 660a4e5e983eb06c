#include "toolkit/Font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>
#include <QStringList>
#include <future>
#include <map>
#include <memory>

#include <fontconfig/fontconfig.h>

#include "toolkit/AheadWork.h"

int TFont::Size() const { return -RoundHalfEven(FHeight * 72 / 96.0); }

void TFont::SetSize(int points) {
  FHeight = -RoundHalfEven(points * 96.0 / 72.0);
  Changed();
}

void TFont::Assign(const TFont& other) {
  FName = other.FName;
  FHeight = other.FHeight;
  FStyle = other.FStyle;
  FColor = other.FColor;
  Changed();
}

namespace {

// The font configuration being read on a start-up thread, if it is.
std::future<void>& FontConfigurationAhead() {
  static std::future<void> reading;
  return reading;
}

// Whether the system has a family of that name. QFontDatabase::hasFamily answers the same but
// first runs the name through fontconfig's substitution rules, which costs some 0.2 ms a name
// at start-up; the substitutes we look for are plain installed families.
bool FamilyInstalled(const QString& family) {
  static const QSet<QString> installed = [] {
    QSet<QString> names;
    for (const QString& listed : QFontDatabase::families()) {
      // A family that several foundries make is listed once for each, as "Family [Foundry]".
      const qsizetype foundry = listed.indexOf(QLatin1String(" ["));
      names.insert((foundry < 0 ? listed : listed.left(foundry)).toCaseFolded());
    }
    return names;
  }();
  return installed.contains(family.toCaseFolded());
}

// The family to ask Qt for: the name itself when the system has it, otherwise its first installed
// substitute. Qt finds the same face from the missing name, but only after a fontconfig search for
// fallbacks of that name, which costs a first paint about a millisecond per family.
QString InstalledFamily(const std::string& name) {
  const QString family = QString::fromStdString(name);
  if (!qGuiApp) return family;  // no font database yet
  // Qt would read the configuration a second time if it asked while the start-up thread still reads it.
  if (FontConfigurationAhead().valid()) FontConfigurationAhead().get();
  static std::map<std::string, QString> resolved;
  auto known = resolved.find(name);
  if (known != resolved.end()) return known->second;
  QString installed = family;
  if (!FamilyInstalled(family)) {
    for (const QString& substitute : QFont::substitutes(family)) {
      if (!FamilyInstalled(substitute)) continue;
      installed = substitute;
      break;
    }
  }
  return resolved.emplace(name, installed).first->second;
}

}  // namespace

QFont TFont::ToQFont() const {
  QFont font(InstalledFamily(FName));
  if (FHeight < 0) font.setPixelSize(-FHeight);
  else if (FHeight > 0) font.setPixelSize(FHeight * 3 / 4 > 0 ? FHeight * 3 / 4 : 1);
  font.setBold(FStyle & fsBold);
  font.setItalic(FStyle & fsItalic);
  font.setUnderline(FStyle & fsUnderline);
  font.setStrikeOut(FStyle & fsStrikeOut);
  return font;
}

TFont MakeFont(const std::string& name, int points, TFontStyles style, TColor color) {
  TFont font;
  font.SetName(name);
  font.SetSize(points);
  font.SetStyle(style);
  font.SetColor(color);
  return font;
}

void InstallFontSubstitutions() {
  QFont::insertSubstitutions("MS Sans Serif", QStringList() << "Liberation Sans"
                                                            << "Arial"
                                                            << "DejaVu Sans");
  QFont::insertSubstitutions("Tahoma", QStringList() << "DejaVu Sans"
                                                     << "Liberation Sans");
  QFont::insertSubstitutions("Verdana", QStringList() << "DejaVu Sans"
                                                      << "Liberation Sans");
}

void ReadFontConfigurationAhead() {
  // Qt reads it when it first measures text, well into building the first window.
  auto read = std::make_shared<std::packaged_task<void()>>([] { FcInit(); });
  FontConfigurationAhead() = read->get_future();
  RunAhead([read] { (*read)(); });
}
