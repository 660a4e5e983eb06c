#pragma once
// The program icon: the same green board in miniature, drawn in 16 colours.

#include "ico_writer.h"

IndexedIcon renderIcon();
