#pragma once
#include <string>

class QPainter;
class QWidget;

// What the printer needs of Qt's print support. That lives in a module of its own, loaded when
// the user first prints, so that starting the program does not pay for it.
class TPrintDevice {
 public:
  virtual ~TPrintDevice() = default;
  // The desktop's print dialog over parent: printer or PDF file, page size, margins. False when
  // the user cancels it.
  virtual bool Choose(QWidget* parent) = 0;
  virtual void SetDocumentName(const std::string& name) = 0;
  // Prints into a PDF file instead of a printer.
  virtual void SetOutputFileName(const std::string& path) = 0;
  virtual void SetPageSize(double widthMm, double heightMm, double marginMm) = 0;
  // A painter on the document's first page, in device pixels from the printable area's top-left;
  // null when the document cannot be started (an unwritable file, a printer gone).
  virtual QPainter* Begin() = 0;
  // Finishes the document; false when it could not be written or sent.
  virtual bool End() = 0;
  // Drops a document that was started and not finished: nothing is printed or left written.
  virtual void Abort() = 0;
  // The printable area, in device pixels, and how many of them make an inch.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual int Resolution() const = 0;
};

// The module's one entry point: a new device on the desktop's default printer.
using TCreatePrintDevice = TPrintDevice* (*)();
constexpr char kCreatePrintDeviceSymbol[] = "SettingsCreatePrintDevice";
