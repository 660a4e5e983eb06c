/*
 * Refuses picture records by throwing, for graphics that don't override ReadData.
 */
#include "toolkit/Graphic.h"

#include "toolkit/Exceptions.h"

void TGraphic::ReadData(TMemoryStream&) {
  throw EInvalidGraphic("This graphic cannot be read from a picture record");
}
