#pragma once
#include <cstddef>
#include <memory>

#include "toolkit/Graphic.h"

class QImage;

// A JPEG picture (baseline or progressive), decoded once when it is read, or taken from the
// decoding ahead.
class TJPEGImage : public TGraphic {
 public:
  TJPEGImage();
  ~TJPEGImage() override;

  int Width() const override;
  int Height() const override;
  bool Progressive() const { return FProgressive; }
  void Draw(TCanvas& canvas, const TRect& rect) override;
  // Reads a 4-byte little-endian length followed by that many bytes of JPEG stream.
  void ReadData(TMemoryStream& stream) override;
  // Decodes a whole JPEG stream; raises EInvalidGraphic naming what is wrong.
  void LoadFromMemory(const void* data, std::size_t size);

  static constexpr int kMaxScans = 100;
  static constexpr long kMaxPixels = 64L * 1024 * 1024;

 private:
  struct PendingPixels;
  // The decoded picture, waiting first for a decoding ahead if one was taken.
  const QImage* Pixels();
  std::unique_ptr<QImage> FImage;
  std::unique_ptr<PendingPixels> FPending;
  int FWidth = 0, FHeight = 0;
  bool FProgressive = false;
};

// Starts decoding a stream on a start-up thread; a later load of the same bytes checks the header
// only and takes that thread's pixels when first drawn. The program does this with its photograph
// as it starts.
void DecodeJPEGAhead(const void* data, std::size_t size);

// Registers "TJPEGImage" for the extensions "jpg" and "jpeg".
void RegisterJPEGFormat();
