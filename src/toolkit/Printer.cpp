/*
 * Prints through a device object that a separately loaded module creates. Each printer gets its
 * device on construction, passes title, file name, page size and dialog on to it, and then draws
 * one document at a time: BeginDoc points the canvas at the device's painter, EndDoc releases it
 * and finishes the document. FPainter is the only record of an open document, so it must be
 * non-null just while one is open.
 */
#include "toolkit/Printer.h"

#include <QCoreApplication>
#include <QLibrary>

#include "toolkit/Exceptions.h"
#include "toolkit/Form.h"
#include "toolkit/PrintDevice.h"

namespace {

// The print module lies beside the program, never where the search path or the current
// directory could put another.
TCreatePrintDevice LoadPrintModule() {
  // Kept for later printers; a failed load leaves it null, so the next printer tries again.
  static TCreatePrintDevice create = nullptr;
  if (create) return create;
  QLibrary module(QCoreApplication::applicationDirPath() + "/" SETTINGS_PRINT_MODULE);
  // Missing symbols make the load fail here, with a message, instead of in the middle of printing.
  module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
  // The function stays valid after module goes out of scope, because destroying a QLibrary does
  // not unload the library.
  create = reinterpret_cast<TCreatePrintDevice>(module.resolve(kCreatePrintDeviceSymbol));
  if (!create)
    throw EPrinter("Printing is not available: its part of the program could not be loaded (" +
                   module.errorString().toStdString() + "). Reinstall the program to print.");
  return create;
}

}  // namespace

TPrinter::TPrinter() : FDevice(LoadPrintModule()()) {}

TPrinter::~TPrinter() {
  // A document left unfinished (its drawing failed) is not printed half.
  if (Printing()) Device().Abort();
}

void TPrinter::SetTitle(const std::string& value) { Device().SetDocumentName(value); }

void TPrinter::SetFileName(const std::string& path) { Device().SetOutputFileName(path); }

void TPrinter::SetPageSize(double widthMm, double heightMm, double marginMm) {
  Device().SetPageSize(widthMm, heightMm, marginMm);
}

bool TPrinter::Execute(TForm* owner) { return Device().Choose(owner ? owner->Handle() : nullptr); }

void TPrinter::BeginDoc() {
  if (Printing()) throw EPrinter("Printing in progress");
  FPainter = Device().Begin();
  if (!FPainter) throw EPrinter("The printer could not start the document.");
  FCanvas.SetPainterTarget(FPainter, Rect(0, 0, PageWidth(), PageHeight()));
}

void TPrinter::EndDoc() {
  if (!Printing()) throw EPrinter("Printer is not printing");
  // The canvas and FPainter are released before End, so if it fails, Printing() is already false
  // and the destructor does not abort a document that has ended.
  FCanvas.ClearTarget();
  FPainter = nullptr;
  if (!Device().End()) throw EPrinter("The document could not be printed.");
}

int TPrinter::PageWidth() const { return Device().PageWidth(); }
int TPrinter::PageHeight() const { return Device().PageHeight(); }
int TPrinter::Resolution() const { return Device().Resolution(); }
