#pragma once
#include <QImage>
#include <cstddef>

// libjpeg's own decode with its own memory, as a plain program does it: the reference that the
// program's decoder is checked and measured against. The rows are QImage::Format_RGB32; an error
// ends the process (libjpeg's standard handler), so give it well-formed streams only.
QImage DecodeWithLibjpeg(const unsigned char* data, std::size_t size);
