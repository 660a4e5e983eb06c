/*
 * Turns the states of jumper controls into one line of text, reading the controls without changing
 * them.
 */
#include "JumperWords.h"

std::string EachCapWords(const std::vector<const TTwoJumper*>& jumpers) {
  std::string words = "Jumpers:";
  // The front pointer gets a plain space before it and the others a comma; an empty list leaves
  // "Jumpers:" standing alone.
  for (const TTwoJumper* jumper : jumpers)
    words += (jumper == jumpers.front() ? " " : ", ") + jumper->Hint() + (jumper->Closed() ? " on" : " off");
  return words;
}

std::string OneCapWords(const std::vector<const TTwoJumper*>& jumpers) {
  for (const TTwoJumper* jumper : jumpers)
    if (jumper->Closed()) return "Jumpers: " + jumper->Hint() + " on, all others off";
  return "Jumpers: all off";
}

std::string ThreePinWords(const TThreeJumper& jumper, const std::string& leftEnd, const std::string& rightEnd) {
  switch (jumper.JumperState()) {
    case jsLeft: return "Jumper: on " + leftEnd;
    case jsRight: return "Jumper: on " + rightEnd;
    case jsOpen: break;
  }
  return "Jumper: off";
}
