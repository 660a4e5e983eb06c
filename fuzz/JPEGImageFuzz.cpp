// Feeds arbitrary bytes to the JPEG loader, directly and as a picture record ("TJPEGImage" with
// its 4-byte length): bad data must raise the toolkit's exceptions, never crash, hang or exit.
#include <cstddef>
#include <cstdint>
#include <string>

#include <QGuiApplication>

#include "toolkit/Exceptions.h"
#include "toolkit/JPEGImage.h"
#include "toolkit/Picture.h"
#include "toolkit/Stream.h"

namespace {

// Images are Qt images: one GUI application for the whole run, and the JPEG format registered.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "JPEGImageFuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* app = new QGuiApplication(argc, argv);
    RegisterJPEGFormat();
    return app;
  }();
  (void)application;
}

void LoadDirectly(const std::uint8_t* data, std::size_t size) {
  TJPEGImage image;
  try {
    image.LoadFromMemory(data, size);
  } catch (const Exception&) {
  }
}

// The first input byte chooses how the record's length field relates to the data.
void ReadAsRecord(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::uint32_t slack = data[0] % 4 == 0 ? data[0] : 0;  // sometimes longer than the data
  const std::uint32_t length = static_cast<std::uint32_t>(size - 1) + slack;
  std::string record = std::string(1, '\x0A') + "TJPEGImage";
  for (int i = 0; i < 4; ++i) record += static_cast<char>((length >> (8 * i)) & 0xFF);
  record.append(reinterpret_cast<const char*>(data + 1), size - 1);
  TMemoryStream stream(record);
  TPicture picture;
  try {
    picture.ReadData(stream);
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnsureApplication();
  LoadDirectly(data, size);
  ReadAsRecord(data, size);
  return 0;
}
