/*
 * Decodes JPEG data with libjpeg into 32-bit images and draws them scaled. ReadData takes a
 * length-prefixed record and hands its bytes to LoadFromMemory, which decodes them at once or, if
 * DecodeJPEGAhead was given the same bytes, checks just the header and takes over that decode's
 * future. Pixels waits for the future when the picture is first drawn. Failures inside libjpeg
 * jump back into Decode, which turns them into EInvalidGraphic.
 */
#include "toolkit/JPEGImage.h"

#include <QImage>
#include <QPainter>
#include <csetjmp>
#include <cstring>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "toolkit/AheadWork.h"
#include "toolkit/Canvas.h"
#include "toolkit/Exceptions.h"
#include "toolkit/JPEGDecodeMemory.h"
#include "toolkit/Picture.h"
#include "toolkit/Stream.h"

namespace {

// libjpeg's default error exit ends the process; ours jumps back with the message instead.
struct ErrorManager {
  // Must stay the first member: libjpeg passes back only info->err, and the callbacks cast that
  // pointer to the whole ErrorManager.
  jpeg_error_mgr base;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpWithMessage(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// Corrupt or truncated data only warns in libjpeg; we refuse it rather than show a half picture.
void WarningsAreErrors(j_common_ptr info, int level) {
  // Negative levels are warnings; trace messages, from 0 up, are dropped.
  if (level < 0) JumpWithMessage(info);
}

// Runs as libjpeg's progress monitor during decoding, so a small file with a huge number of scans
// is stopped midway rather than read to its end.
void LimitScans(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > TJPEGImage::kMaxScans) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(manager->message, sizeof manager->message, "Progressive JPEG has more than %d scans",
                  TJPEGImage::kMaxScans);
    std::longjmp(manager->jump, 1);
  }
}

}  // namespace

int TJPEGImage::Width() const { return FWidth; }
int TJPEGImage::Height() const { return FHeight; }

void TJPEGImage::ReadData(TMemoryStream& stream) {
  std::uint8_t lengthBytes[4];
  stream.ReadBuffer(lengthBytes, 4);
  // Little-endian: bytes 2, 1, 0, 0 give 2 + 256 = 258. The top byte is widened first, as 128 or
  // more shifted by 24 would overflow an int.
  std::uint32_t length = lengthBytes[0] | (lengthBytes[1] << 8) | (lengthBytes[2] << 16) |
                         (std::uint32_t(lengthBytes[3]) << 24);
  if (length > stream.Remaining())
    throw EInvalidGraphic("JPEG record is shorter than its stated length of " + std::to_string(length) + " bytes");
  const std::uint8_t* data = stream.Current();
  // Steps past the record before decoding, so a picture that fails to load still leaves the stream
  // just after it.
  stream.SetPosition(stream.Position() + length);
  LoadFromMemory(data, length);
}

namespace {

struct DecodedJPEG {
  QImage image;
  int width = 0, height = 0;
  bool progressive = false;
};

// Checks the stream's header and, with pixels, decodes the whole picture.
DecodedJPEG Decode(const void* data, std::size_t size, bool pixels) {
  if (size == 0) throw EInvalidGraphic("JPEG error: empty stream");
  jpeg_decompress_struct info;
  ErrorManager errors;
  DecodedJPEG decoded;
  JPEGDecodeMemory memory;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpWithMessage;
  errors.base.emit_message = WarningsAreErrors;
  errors.message[0] = '\0';
  // Gives 0 at first; a longjmp returns here with 1. Throwing from this frame keeps the exception
  // from unwinding through libjpeg's C code.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    throw EInvalidGraphic(std::string("JPEG error: ") + errors.message);
  }
  jpeg_create_decompress(&info);
  errors.progress.progress_monitor = LimitScans;
  // Set after jpeg_create_decompress, which clears the struct except for err and client_data.
  info.progress = &errors.progress;
  jpeg_mem_src(&info, static_cast<const unsigned char*>(data), static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  if (static_cast<long>(info.image_width) * info.image_height > TJPEGImage::kMaxPixels) {
    std::snprintf(errors.message, sizeof errors.message, "picture of %u x %u pixels is too large", info.image_width,
                  info.image_height);
    std::longjmp(errors.jump, 1);
  }
  decoded.width = static_cast<int>(info.image_width);
  decoded.height = static_cast<int>(info.image_height);
  decoded.progressive = jpeg_has_multiple_scans(&info);
  if (!pixels) {
    jpeg_destroy_decompress(&info);
    return decoded;
  }
  info.out_color_space = JPEGDecodeMemory::OutputColorSpace();  // straight into Format_RGB32 rows
  memory.Install(info);
  jpeg_start_decompress(&info);
  decoded.image = memory.OutputImage();
  if (decoded.image.isNull()) {
    std::snprintf(errors.message, sizeof errors.message, "out of memory");
    std::longjmp(errors.jump, 1);
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = decoded.image.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return decoded;
}

// One stream decoded ahead on a start-up thread while the program starts up.
struct DecodeAhead {
  // Borrowed: the bytes must stay in place, unchanged, for the decoding thread and for the
  // comparison in LoadFromMemory.
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::future<DecodedJPEG> result;
};

DecodeAhead& Ahead() {
  static DecodeAhead ahead;
  return ahead;
}

}  // namespace

struct TJPEGImage::PendingPixels {
  std::future<DecodedJPEG> result;
};

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

void DecodeJPEGAhead(const void* data, std::size_t size) {
  DecodeAhead& ahead = Ahead();
  ahead.data = static_cast<const std::uint8_t*>(data);
  ahead.size = size;
  // A packaged_task cannot be copied; sharing it lets the lambda be. What Decode throws is kept in
  // the future and rethrown by get().
  auto decode = std::make_shared<std::packaged_task<DecodedJPEG()>>(
      [data, size] { return Decode(data, size, true); });
  ahead.result = decode->get_future();
  RunAhead([decode] { (*decode)(); });
}

void TJPEGImage::LoadFromMemory(const void* data, std::size_t size) {
  DecodeAhead& ahead = Ahead();
  // Moving the future out below makes it invalid, so a second load of the same bytes decodes for
  // itself.
  const bool decodingAhead = ahead.result.valid() && ahead.size == size && std::memcmp(ahead.data, data, size) == 0;
  // A stream decoding ahead is taken at its header; its pixels are awaited when first drawn.
  DecodedJPEG decoded = Decode(data, size, !decodingAhead);
  // Decode has thrown by now if it was going to, so a failed load leaves the previous picture's
  // fields as they were.
  FImage = decodingAhead ? nullptr : std::make_unique<QImage>(std::move(decoded.image));
  FPending = decodingAhead ? std::make_unique<PendingPixels>(PendingPixels{std::move(ahead.result)}) : nullptr;
  FWidth = decoded.width;
  FHeight = decoded.height;
  FProgressive = decoded.progressive;
  Changed();
}

const QImage* TJPEGImage::Pixels() {
  if (FPending) {
    // Taken out of FPending first, as a future can be read once. If get() rethrows a decoding
    // error, FImage stays null and later draws paint nothing.
    const std::unique_ptr<PendingPixels> pending = std::move(FPending);
    FImage = std::make_unique<QImage>(pending->result.get().image);
  }
  return FImage.get();
}

void TJPEGImage::Draw(TCanvas& canvas, const TRect& rect) {
  // Leaves before Pixels, so a draw that would show nothing does not wait for the decode.
  if (rect.Width() <= 0 || rect.Height() <= 0 || !canvas.HasTarget()) return;
  const QImage* image = Pixels();
  if (!image) return;
  // Stretched, filtered, straight into the target (at its device pixels): no stretched copy to
  // keep, and repainting part of the picture costs only that part.
  canvas.Paint([&](QPainter& painter) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), *image);
  });
}

void RegisterJPEGFormat() {
  auto factory = [] { return std::make_unique<TJPEGImage>(); };
  TPicture::RegisterFileFormat("jpg", "TJPEGImage", factory);
  TPicture::RegisterFileFormat("jpeg", "TJPEGImage", factory);
}
