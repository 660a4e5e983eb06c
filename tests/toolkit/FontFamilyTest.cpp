// The family a toolkit font asks Qt for: its own when installed, otherwise its first installed
// substitute (Qt keeps substitutes in lower case), which is the face Qt itself would have matched.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "toolkit/Font.h"

TEST(FontFamily, AMissingFamilyAsksForItsFirstInstalledSubstitute) {
  ASSERT_TRUE(QFontDatabase::hasFamily("DejaVu Sans")) << "the test needs fonts-dejavu-core";
  QFont::insertSubstitutions("No Such Family Here", QStringList() << "Nor This One"
                                                                  << "DejaVu Sans");
  const struct {
    const char* name;
    const char* family;
  } cases[] = {
      {"No Such Family Here", "DejaVu Sans"},  // the second substitute: the first is missing too
      {"DejaVu Sans", "DejaVu Sans"},          // installed: asked for by its own name
      {"Nothing Like It", "Nothing Like It"},  // no substitute: Qt's own matching decides
  };
  for (const auto& c : cases) {
    TFont font;
    font.SetName(c.name);
    const QFont asked = font.ToQFont();
    EXPECT_EQ(asked.family().toLower().toStdString(), QString(c.family).toLower().toStdString()) << c.name;
    // The same face as asking Qt with the name itself.
    QFont byName(c.name);
    byName.setPixelSize(asked.pixelSize());
    EXPECT_EQ(QFontInfo(asked).family(), QFontInfo(byName).family()) << c.name;
  }
}
