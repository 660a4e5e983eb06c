// TPicture::ReadData: the picture record of a form description (class-name length, class name,
// the graphic's own data), good and bad.
#include "toolkit/Picture.h"

#include <gtest/gtest.h>

#include <string>

#include "template.h"
#include "toolkit/Exceptions.h"
#include "toolkit/JPEGImage.h"
#include "toolkit/Stream.h"

namespace {

// Reads a record into a fresh picture; returns the error message, or "" when it read.
std::string ReadError(const std::string& record, TPicture& picture) {
  TMemoryStream stream(record);
  try {
    // Only Exception and types derived from it become a message; anything else thrown escapes and
    // fails the calling test.
    picture.ReadData(stream);
  } catch (const Exception& error) {
    return error.Message();
  }
  return "";
}

std::string ReadError(const std::string& record) {
  TPicture picture;
  return ReadError(record, picture);
}

// Overwrites the four length bytes, lowest first, at offset 11, which lies after the name's length
// byte and its ten characters. A length of 1000 (0x3E8) is stored as E8 03 00 00. The data behind
// is untouched, and the record must already hold at least 15 bytes.
std::string WithLength(std::string record, std::uint32_t length) {
  for (int i = 0; i < 4; ++i) record[11 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
  return record;
}

}  // namespace

TEST(PictureTest, BoardRecordLayout) {
  const std::string record = BoardPictureRecord();
  // The photograph is ours, so its size differs from the original's 112,613 bytes.
  ASSERT_GT(record.size(), 15u);
  EXPECT_EQ(record[0], 10);
  EXPECT_EQ(record.substr(1, 10), "TJPEGImage");
  std::uint32_t length = 0;
  // Goes from the highest byte down, as the lowest is stored first; the cast stops a byte of 0x80
  // or more from being sign-extended over the bits gathered so far.
  for (int i = 3; i >= 0; --i) length = length << 8 | static_cast<std::uint8_t>(record[11 + i]);
  EXPECT_EQ(15 + length, record.size());
  EXPECT_EQ(record.substr(15, 2), "\xFF\xD8");
  EXPECT_EQ(record.substr(record.size() - 2), "\xFF\xD9");
}

TEST(PictureTest, ReadsTheBoardRecord) {
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&](TObject*) { ++changes; };
  const std::string record = BoardPictureRecord();
  TMemoryStream stream(record);
  picture.ReadData(stream);
  ASSERT_NE(dynamic_cast<TJPEGImage*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 600);
  EXPECT_EQ(picture.Height(), 599);
  EXPECT_EQ(changes, 1);
  // The read has consumed the whole record and left nothing behind.
  EXPECT_EQ(stream.Position(), record.size());
}

TEST(PictureTest, JpegIsRegisteredForJpgAndJpeg) {
  EXPECT_EQ(TPicture::ClassForExtension("jpg"), "TJPEGImage");
  EXPECT_EQ(TPicture::ClassForExtension("JPEG"), "TJPEGImage");
  EXPECT_EQ(TPicture::ClassForExtension("gif"), "");
}

TEST(PictureTest, UnknownClassNameIsNamedInTheError) {
  std::string record = BoardPictureRecord();
  // The replacement is also ten characters long, so the leading length byte still fits and it is
  // the name that is refused.
  record.replace(1, 10, "TGIFImage_");
  EXPECT_EQ(ReadError(record), "Unknown picture format 'TGIFImage_'");
  EXPECT_NE(ReadError(std::string(1, '\0') + "rest"), "");         // an empty class name
  EXPECT_NE(ReadError("\x0AtjpegImage" + record.substr(11)), "");  // class names are exact
}

TEST(PictureTest, EmptyOrTruncatedRecordsRaiseWithoutCrashing) {
  const std::string record = BoardPictureRecord();
  EXPECT_EQ(ReadError(""), "Stream read error");
  // The cuts fall behind the name's length byte, inside the name, behind it, inside the data
  // length, before any data, and at several points within the JPEG data, down to the loss of its
  // last byte.
  for (std::size_t length : {std::size_t(1), std::size_t(5), std::size_t(11), std::size_t(13), std::size_t(15),
                             std::size_t(16), std::size_t(1000), record.size() / 2, record.size() - 1})
    EXPECT_NE(ReadError(record.substr(0, length)), "") << "cut at " << length;
}

TEST(PictureTest, StatedLengthBeyondTheDataIsRefused) {
  const std::string record = BoardPictureRecord();
  // The data starts at offset 15, so this is one byte more than is there, the smallest possible
  // overstatement.
  const std::uint32_t tooLong = static_cast<std::uint32_t>(record.size() - 15 + 1);
  EXPECT_EQ(ReadError(WithLength(record, tooLong)),
            "JPEG record is shorter than its stated length of " + std::to_string(tooLong) + " bytes");
  // Adding the 15 header bytes to this in 32 bits would wrap to 14, so a bounds check done that
  // way would let it through.
  EXPECT_NE(ReadError(WithLength(record, 0xFFFFFFFFu)), "");
  EXPECT_NE(ReadError(WithLength(record, 0)), "");
  EXPECT_NE(ReadError(WithLength(record, 1000)), "");  // a JPEG stream cut short by its length
}

TEST(PictureTest, AFailedReadKeepsThePicture) {
  TPicture picture;
  ASSERT_EQ(ReadError(BoardPictureRecord(), picture), "");
  TGraphic* before = picture.Graphic();
  int changes = 0;
  // Set after the good read, so that the count covers the failed one alone.
  picture.OnChange = [&](TObject*) { ++changes; };
  EXPECT_NE(ReadError(BoardPictureRecord().substr(0, 5000), picture), "");
  EXPECT_EQ(picture.Graphic(), before);
  EXPECT_EQ(changes, 0);
}

TEST(PictureTest, AssignSharesTheGraphicAndNotifies) {
  TPicture source, copy;
  ASSERT_EQ(ReadError(BoardPictureRecord(), source), "");
  int changes = 0;
  copy.OnChange = [&](TObject*) { ++changes; };
  copy.Assign(source);
  // Both pictures point to one graphic object, not to equal copies.
  EXPECT_EQ(copy.Graphic(), source.Graphic());
  EXPECT_EQ(copy.Width(), 600);
  EXPECT_EQ(changes, 1);
}
