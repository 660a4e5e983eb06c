// The print module: Qt's print support behind the toolkit's print device. Only this file includes
// it; the program loads the module when the user first prints.
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "toolkit/PrintDevice.h"

namespace {

class QtPrintDevice : public TPrintDevice {
 public:
  bool Choose(QWidget* parent) override {
    QPrintDialog dialog(&FPrinter, parent);
    // The sheet is one page: nothing to choose among pages.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Above the program's popups, which stay on top of its other windows.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    return dialog.exec() == QDialog::Accepted;
  }

  void SetDocumentName(const std::string& name) override { FPrinter.setDocName(QString::fromStdString(name)); }

  void SetOutputFileName(const std::string& path) override {
    FPrinter.setOutputFormat(QPrinter::PdfFormat);
    FPrinter.setOutputFileName(QString::fromStdString(path));
  }

  void SetPageSize(double widthMm, double heightMm, double marginMm) override {
    FPrinter.setPageLayout(QPageLayout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter),
                                       QPageLayout::Portrait, QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                       QPageLayout::Millimeter));
  }

  QPainter* Begin() override { return FPainter.begin(&FPrinter) ? &FPainter : nullptr; }

  bool End() override { return FPainter.end() && FPrinter.printerState() != QPrinter::Error; }

  void Abort() override {
    FPrinter.abort();
    FPainter.end();
    // A PDF file is written as the document is drawn; what was begun of it goes too.
    if (FPrinter.outputFormat() == QPrinter::PdfFormat && !FPrinter.outputFileName().isEmpty())
      QFile::remove(FPrinter.outputFileName());
  }

  int PageWidth() const override { return PaintRect().width(); }
  int PageHeight() const override { return PaintRect().height(); }
  int Resolution() const override { return FPrinter.resolution(); }

 private:
  QRect PaintRect() const { return FPrinter.pageLayout().paintRectPixels(FPrinter.resolution()); }

  QPrinter FPrinter{QPrinter::HighResolution};
  QPainter FPainter;
};

}  // namespace

extern "C" Q_DECL_EXPORT TPrintDevice* SettingsCreatePrintDevice() { return new QtPrintDevice; }
