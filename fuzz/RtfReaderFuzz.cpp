// Feeds arbitrary bytes to the RTF reader: it must neither crash nor hang, whatever arrives.
#include <cstddef>
#include <cstdint>
#include <string>

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include "toolkit/qt/RtfReader.h"

namespace {

// Text documents need a GUI application for their fonts; one is created for the whole run.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "RtfReaderFuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)application;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureApplication();
  const std::string rtf(reinterpret_cast<const char*>(data), size);
  QTextDocument document;
  ReadRtf(rtf, document);
  return 0;
}
