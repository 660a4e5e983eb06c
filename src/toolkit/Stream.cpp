/*
 * Keeps its own copy of the bytes, with one position that reads and writes both advance.
 */
#include "toolkit/Stream.h"

#include <cstring>

#include "toolkit/Exceptions.h"

TMemoryStream::TMemoryStream(const void* data, std::size_t size) : FData(static_cast<const char*>(data), size) {}

void TMemoryStream::SetPosition(std::size_t position) {
  FPosition = position > FData.size() ? FData.size() : position;
}

void TMemoryStream::ReadBuffer(void* buffer, std::size_t count) {
  // Checked before copying, so a failed read moves nothing.
  if (count > Remaining()) throw EReadError("Stream read error");
  if (count) std::memcpy(buffer, FData.data() + FPosition, count);
  FPosition += count;
}

void TMemoryStream::Write(const void* buffer, std::size_t count) {
  // Grows only past the end: 4 bytes written at position 3 of 5 overwrite two and make the size 7.
  if (FPosition + count > FData.size()) FData.resize(FPosition + count);
  if (count) std::memcpy(FData.data() + FPosition, buffer, count);
  FPosition += count;
}
