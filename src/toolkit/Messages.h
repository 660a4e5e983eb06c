/*
 * Gives a message record that starts zeroed, and message numbers in two groups: the CM_ codes
 * count up from CM_BASE, above the WM_ codes listed here, so the groups do not overlap.
 */
#pragma once
#include "toolkit/Types.h"

struct TMessage {
  unsigned Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

constexpr unsigned WM_ACTIVATE = 0x0006;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_QUERYNEWPALETTE = 0x030F;
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned CM_BASE = 0xB000;
constexpr unsigned CM_ACTIVATE = CM_BASE + 0;
constexpr unsigned CM_DEACTIVATE = CM_BASE + 1;
constexpr unsigned CM_MOUSEENTER = CM_BASE + 19;  // 0xB013
constexpr unsigned CM_MOUSELEAVE = CM_BASE + 20;  // 0xB014

constexpr unsigned WA_INACTIVE = 0;
constexpr unsigned WA_ACTIVE = 1;
