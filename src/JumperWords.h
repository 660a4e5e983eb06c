#pragma once
#include <string>
#include <vector>

#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"

// What a setting's jumpers call for, in the words a listener hears beside the setting: the names
// of the drawings (their hints) and where a cap goes, "on" or "off".

// Every jumper in turn: "Jumpers: A4 on, A5 off, ...".
std::string EachCapWords(const std::vector<const TTwoJumper*>& jumpers);
// Jumpers of which at most one takes a cap: "Jumpers: IRQ 5 on, all others off", or "Jumpers: all off".
std::string OneCapWords(const std::vector<const TTwoJumper*>& jumpers);
// A three-pin jumper, by the labels at its two ends: "Jumper: on IEN0", or "Jumper: off".
std::string ThreePinWords(const TThreeJumper& jumper, const std::string& leftEnd, const std::string& rightEnd);
