#pragma once
#include <cstdint>
#include <string>
#include <utility>

// An in-memory stream of bytes with a read position.
class TMemoryStream {
 public:
  TMemoryStream() = default;
  TMemoryStream(const void* data, std::size_t size);
  explicit TMemoryStream(std::string bytes) : FData(std::move(bytes)) {}

  std::size_t Size() const { return FData.size(); }
  std::size_t Position() const { return FPosition; }
  void SetPosition(std::size_t position);
  std::size_t Remaining() const { return FData.size() - FPosition; }
  // Reads exactly count bytes or raises EReadError.
  void ReadBuffer(void* buffer, std::size_t count);
  void Write(const void* buffer, std::size_t count);
  const std::uint8_t* Memory() const { return reinterpret_cast<const std::uint8_t*>(FData.data()); }
  const std::uint8_t* Current() const { return Memory() + FPosition; }

 private:
  std::string FData;  // taken over without a copy from the string constructor
  std::size_t FPosition = 0;
};
