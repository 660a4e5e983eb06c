// TJPEGImage: the board photograph, and data that must be refused with EInvalidGraphic rather
// than crash or end the process.
#include "toolkit/JPEGImage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "template.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Stream.h"
#include "JpegMaker.h"
#include "support/LibjpegDecode.h"

namespace {

// The JPEG stream inside the form's picture record (after 1 + 10 + 4 bytes).
std::string BoardJpeg() { return BoardPictureRecord().substr(15); }

// Loads data and returns the error message, or "" when it loaded.
std::string LoadError(const std::string& data, TJPEGImage* image = nullptr) {
  TJPEGImage local;
  if (!image) image = &local;
  try {
    image->LoadFromMemory(data.data(), data.size());
  } catch (const EInvalidGraphic& error) {
    return error.Message();
  }
  return "";
}

// The offset of the first marker ff kind.
std::size_t FindMarker(const std::string& jpeg, unsigned char kind) {
  for (std::size_t i = 2; i + 1 < jpeg.size(); ++i)
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF && static_cast<unsigned char>(jpeg[i + 1]) == kind) return i;
  return std::string::npos;
}

TEST(JPEGImageTest, BoardPhotographDecodesProgressive600By599) {
  const std::string jpeg = BoardJpeg();
  TJPEGImage image;
  image.LoadFromMemory(jpeg.data(), jpeg.size());
  EXPECT_EQ(image.Width(), 600);
  EXPECT_EQ(image.Height(), 599);
  EXPECT_TRUE(image.Progressive());
  EXPECT_FALSE(image.Empty());
}

TEST(JPEGImageTest, BaselineAndStandardProgressionDecode) {
  jpeg_maker::Options options;
  options.width = 24;
  options.height = 10;
  TJPEGImage baseline;
  EXPECT_EQ(LoadError(jpeg_maker::Make(options), &baseline), "");
  EXPECT_EQ(baseline.Width(), 24);
  EXPECT_EQ(baseline.Height(), 10);
  EXPECT_FALSE(baseline.Progressive());

  options.progressive = true;
  const std::string progressive = jpeg_maker::Make(options);
  EXPECT_GE(jpeg_maker::CountScans(progressive), 6);
  TJPEGImage image;
  EXPECT_EQ(LoadError(progressive, &image), "");
  EXPECT_TRUE(image.Progressive());
}

TEST(JPEGImageTest, GrayscaleDecodes) {
  jpeg_maker::Options options;
  options.components = 1;
  options.colorSpace = JCS_GRAYSCALE;
  TJPEGImage image;
  EXPECT_EQ(LoadError(jpeg_maker::Make(options), &image), "");
  EXPECT_EQ(image.Width(), 16);
}

TEST(JPEGImageTest, ReadDataTakesTheStatedLengthOnly) {
  const std::string jpeg = jpeg_maker::Make({});
  std::string record(4, '\0');
  for (int i = 0; i < 4; ++i) record[i] = static_cast<char>((jpeg.size() >> (8 * i)) & 0xFF);
  record += jpeg + "trailing";
  TMemoryStream stream(record);
  TJPEGImage image;
  image.ReadData(stream);
  EXPECT_EQ(image.Width(), 16);
  EXPECT_EQ(stream.Position(), 4 + jpeg.size());
}

// Every kind of bad data is refused with a message naming what is wrong.
struct BadJpeg {
  const char* name;
  std::string data;
  const char* messagePart;
};

void PrintTo(const BadJpeg& bad, std::ostream* out) { *out << bad.name; }

class JPEGImageBadDataTest : public ::testing::TestWithParam<BadJpeg> {};

std::vector<BadJpeg> BadJpegs() {
  const std::string photo = BoardJpeg();
  std::vector<BadJpeg> cases;
  cases.push_back({"empty", "", "empty stream"});
  cases.push_back({"garbage", std::string(500, 'x'), "Not a JPEG file"});
  cases.push_back({"markers only", std::string("\xFF\xD8\xFF\xD9", 4), "JPEG error: "});
  cases.push_back({"truncated halfway", photo.substr(0, photo.size() / 2), "Premature end"});
  cases.push_back({"header only", photo.substr(0, FindMarker(photo, 0xDA)), "JPEG error: "});
  std::string flipped = photo;  // 64 bytes in the middle of the entropy-coded data inverted
  for (std::size_t i = photo.size() / 2; i < photo.size() / 2 + 64; ++i) flipped[i] = static_cast<char>(~flipped[i]);
  cases.push_back({"bytes flipped in the middle", flipped, "JPEG error: "});
  std::string noEnd = photo;
  noEnd.resize(photo.size() - 2);  // without the end-of-image marker
  cases.push_back({"no end marker", noEnd, "JPEG error: "});

  jpeg_maker::Options cmyk;
  cmyk.components = 4;
  cmyk.colorSpace = JCS_CMYK;
  cases.push_back({"CMYK", jpeg_maker::Make(cmyk), "Unsupported color conversion"});

  std::string huge = jpeg_maker::Make({});  // start-of-frame says 60000 x 60000
  const std::size_t sof = FindMarker(huge, 0xC0);
  for (std::size_t at : {sof + 5, sof + 7}) {
    huge[at] = static_cast<char>(0xEA);
    huge[at + 1] = static_cast<char>(0x60);
  }
  cases.push_back({"absurd size", huge, "too large"});

  std::string zeroWidth = jpeg_maker::Make({});
  zeroWidth[FindMarker(zeroWidth, 0xC0) + 7] = 0;
  zeroWidth[FindMarker(zeroWidth, 0xC0) + 8] = 0;
  cases.push_back({"zero width", zeroWidth, "JPEG error: "});

  jpeg_maker::Options manyScans;  // 1 + 3 * 34 = 103 scans
  manyScans.scans = jpeg_maker::SpectralScans(3, 34);
  cases.push_back({"103 scans", jpeg_maker::Make(manyScans), "more than 100 scans"});
  return cases;
}

}  // namespace

TEST_P(JPEGImageBadDataTest, IsRefusedWithAClearMessage) {
  const BadJpeg& bad = GetParam();
  const std::string message = LoadError(bad.data);
  EXPECT_NE(message.find(bad.messagePart), std::string::npos) << "message: " << message;
  EXPECT_EQ(message.rfind("JPEG error: ", 0), 0u) << "message: " << message;
  EXPECT_GT(message.size(), std::string("JPEG error: ").size());
}

INSTANTIATE_TEST_SUITE_P(Cases, JPEGImageBadDataTest, ::testing::ValuesIn(BadJpegs()),
                         [](const ::testing::TestParamInfo<BadJpeg>& instance) {
                           std::string name;
                           for (const char* c = instance.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST(JPEGImageTest, ScanLimitIsInclusive) {
  static_assert(TJPEGImage::kMaxScans == 100, "the cases below are built around 100 scans");
  jpeg_maker::Options options;
  options.scans = jpeg_maker::SpectralScans(3, 33);  // 1 + 3 * 33 = 100 scans
  const std::string hundred = jpeg_maker::Make(options);
  EXPECT_EQ(jpeg_maker::CountScans(hundred), 100);
  TJPEGImage image;
  EXPECT_EQ(LoadError(hundred, &image), "");
  EXPECT_TRUE(image.Progressive());

  options.scans = jpeg_maker::SpectralScans(3, 34);
  EXPECT_EQ(jpeg_maker::CountScans(jpeg_maker::Make(options)), 103);
}

// The picture drawn at its own size into a fresh bitmap.
QImage Drawn(TJPEGImage& image) {
  TBitmap target;
  target.SetSize(image.Width(), image.Height());
  target.Canvas().StretchDraw(Rect(0, 0, image.Width(), image.Height()), &image);
  return target.Image().copy();
}

TEST(JPEGImageTest, ADecodingAheadIsTakenOnceByALoadOfTheSameBytes) {
  const std::string jpeg = BoardJpeg();
  TJPEGImage direct;
  direct.LoadFromMemory(jpeg.data(), jpeg.size());

  DecodeJPEGAhead(jpeg.data(), jpeg.size());
  TJPEGImage other;  // different bytes leave the decoding ahead for its own stream
  jpeg_maker::Options options;
  options.width = 24;
  EXPECT_EQ(LoadError(jpeg_maker::Make(options), &other), "");
  EXPECT_EQ(other.Width(), 24);

  TJPEGImage ahead, again;
  ahead.LoadFromMemory(jpeg.data(), jpeg.size());
  again.LoadFromMemory(jpeg.data(), jpeg.size());  // decodes by itself
  for (TJPEGImage* image : {&ahead, &again}) {
    EXPECT_EQ(image->Width(), 600);
    EXPECT_EQ(image->Height(), 599);
    EXPECT_TRUE(image->Progressive());
    EXPECT_EQ(Drawn(*image), Drawn(direct));
  }
}

QImage DecodedByLibjpeg(const std::string& jpeg) {
  return DecodeWithLibjpeg(reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
}

// The coefficient arrays and rows lie in memory of our own: every layout of blocks must come out
// as libjpeg decodes it by itself.
TEST(JPEGImageTest, PixelsAreLibjpegsOwn) {
  jpeg_maker::Options subsampled;  // colour, so chroma at half size: rows of blocks in pairs
  subsampled.width = 37;
  subsampled.height = 21;
  subsampled.progressive = true;
  jpeg_maker::Options baseline = subsampled;
  baseline.progressive = false;
  jpeg_maker::Options gray = subsampled;
  gray.components = 1;
  gray.colorSpace = JCS_GRAYSCALE;
  for (const std::string& jpeg :
       {BoardJpeg(), jpeg_maker::Make(subsampled), jpeg_maker::Make(baseline), jpeg_maker::Make(gray)}) {
    TJPEGImage image;
    image.LoadFromMemory(jpeg.data(), jpeg.size());
    EXPECT_EQ(Drawn(image), DecodedByLibjpeg(jpeg)) << image.Width() << " x " << image.Height();
  }
}

// The photograph is stretched once, from its decoded pixels to the device's, at every scale and
// wherever the picture stands: never stretched at one pixel a pixel and then enlarged; and a
// repaint of some of its rows changes only those.
TEST(JPEGImageTest, AStretchIsOneFilteredStretchAtTheDevicesDetail) {
  const std::string jpeg = BoardJpeg();
  TJPEGImage image;
  image.LoadFromMemory(jpeg.data(), jpeg.size());
  const QImage pixels = DecodedByLibjpeg(jpeg);
  for (int scale : {1, 2, 3}) {
    const TRect place = Bounds(3, 5, 499, 498);
    TBitmap target;
    target.SetScale(scale);
    target.SetSize(510, 510);
    target.Canvas().StretchDraw(place, &image);
    QImage expected(510 * scale, 510 * scale, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(place.Left, place.Top, place.Width(), place.Height()), pixels);
    painter.end();
    EXPECT_EQ(target.Image(), expected) << "scale " << scale;

    // A repaint of some of the picture's rows, on a canvas standing elsewhere on its image, draws
    // only those, with the pixels of the whole. (A repaint that starts within a row may differ by
    // a step of a colour there: Qt steps along the row from where it starts.)
    QImage partly(530 * scale, 530 * scale, QImage::Format_RGB32);
    partly.fill(Qt::white);
    TCanvas canvas;
    const TPoint origin{20, 10};
    const TRect clip = Rect(0, 10 + 201, 530, 10 + 260);
    canvas.SetTarget(&partly, origin, clip, scale);
    canvas.StretchDraw(place, &image);
    for (int y = 0; y < partly.height(); ++y)
      for (int x = 0; x < partly.width(); ++x) {
        const bool inClip = x >= clip.Left * scale && x < clip.Right * scale && y >= clip.Top * scale &&
                            y < clip.Bottom * scale;
        const QPoint onCanvas(x - origin.X * scale, y - origin.Y * scale);
        const QRgb want = inClip && expected.rect().contains(onCanvas) ? expected.pixel(onCanvas)
                                                                       : qRgb(255, 255, 255);
        ASSERT_EQ(partly.pixel(x, y), want) << "scale " << scale << ": " << x << ", " << y;
      }
  }
}

TEST(JPEGImageTest, ADecodingAheadOfCorruptDataRaisesWhenDrawn) {
  const std::string jpeg = BoardJpeg();
  const std::string truncated = jpeg.substr(0, jpeg.size() / 2);
  DecodeJPEGAhead(truncated.data(), truncated.size());
  TJPEGImage image;
  ASSERT_EQ(LoadError(truncated, &image), "");  // the header is sound
  EXPECT_EQ(image.Width(), 600);
  TBitmap target;
  target.SetSize(600, 599);
  EXPECT_THROW(target.Canvas().StretchDraw(Rect(0, 0, 600, 599), &image), EInvalidGraphic);
  const QImage blank = target.Image().copy();
  target.Canvas().StretchDraw(Rect(0, 0, 600, 599), &image);  // nothing more to wait for or draw
  EXPECT_EQ(target.Image(), blank);
}

TEST(JPEGImageTest, AFailedLoadKeepsThePreviousPicture) {
  TJPEGImage image;
  int changes = 0;
  image.OnChange = [&](TObject*) { ++changes; };
  jpeg_maker::Options options;
  options.width = 20;
  const std::string good = jpeg_maker::Make(options);
  image.LoadFromMemory(good.data(), good.size());
  EXPECT_EQ(changes, 1);
  EXPECT_NE(LoadError(good.substr(0, good.size() / 2), &image), "");
  EXPECT_EQ(image.Width(), 20);
  EXPECT_EQ(changes, 1);
}
