#pragma once
#include <memory>
#include <string>

#include "toolkit/Canvas.h"

class QPainter;
class TForm;
class TPrintDevice;

// A printer with a canvas, as the platform has one: the user picks it (or a PDF file) in the
// desktop's print dialog, then a document is drawn on the canvas between BeginDoc and EndDoc.
// The canvas is in the printer's device pixels, from the printable area's top-left corner.
// Qt's print support is loaded with the first printer, not at start-up.
class TPrinter {
 public:
  TPrinter();
  ~TPrinter();

  // The document's name in the print queue.
  void SetTitle(const std::string& value);
  // Prints into a PDF file instead of asking for a printer.
  void SetFileName(const std::string& path);
  void SetPageSize(double widthMm, double heightMm, double marginMm);
  // Shows the desktop's print dialog over owner; false when the user cancels it.
  bool Execute(TForm* owner);

  void BeginDoc();
  // Finishes the document; an error when it could not be written or sent.
  void EndDoc();
  bool Printing() const { return FPainter != nullptr; }
  int PageWidth() const;
  int PageHeight() const;
  // Device pixels per inch.
  int Resolution() const;
  TCanvas& Canvas() { return FCanvas; }

 private:
  TPrintDevice& Device() const { return *FDevice; }

  std::unique_ptr<TPrintDevice> FDevice;
  QPainter* FPainter = nullptr;
  TCanvas FCanvas;
};
