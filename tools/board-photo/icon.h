#pragma once
// The program icon: the same green board in miniature, drawn in 16 colours for the 32 x 32 ICO
// and in full colour with transparency at the sizes icon themes ask for.

#include "ico_writer.h"
#include "png_writer.h"

IndexedIcon renderIcon();
RgbaImage renderIconPicture(int size);
