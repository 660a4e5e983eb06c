/*
 * Assembles two texts from its arguments, keeping no state: an RTF page of instructions and a
 * plain support notice. The RTF is one group, opened by the first append and closed by the last,
 * so a paragraph added between them, optional or not, must balance its own braces.
 */
#include "SetupCtrls/HelpTexts.h"

namespace {
// In the RTF text these are mere source breaks, which readers skip, and \par makes the paragraphs;
// in the plain support text they are the visible line breaks.
const char* const kCrLf = "\r\n";
}

std::string BuildHelpDocument(const HelpDocumentOptions& o) {
  const std::string series = o.series ? " Series" : "";
  std::string rtf;
  // Colours are numbered from 0 in table order: \cf0 is the dark grey body text, \cf1 yellow, \cf2
  // blue and \cf3 red. Sizes count half-points, so \fs32 is 16 point.
  rtf +=
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
      "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
      "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";
  rtf += kCrLf;
  // The title inherits \fs32; \fs24 stands after its closing brace and therefore sets 12 point for
  // the rest of the document.
  rtf += "{\\b " + o.companyName + " " + o.cardName + series + " Settings Program}\\par\\par\\fs24";
  rtf += kCrLf;
  rtf +=
      "This program will help you configure the option jumpers and settings associated with this "
      "product. You should have the product in-hand when first using this program.\\par\\par";
  rtf += kCrLf;
  // Colour and bold end with the brace, so the rest of the sentence falls back to the body style.
  rtf += "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par";
  rtf += kCrLf;
  rtf +=
      "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and "
      "optional features of the product family.\\par\\par";
  rtf += kCrLf;
  rtf +=
      "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
      "controlling the hardware device. Run this settings program again once the card is installed. ";
  rtf +=
      "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform "
      "the {\\cf3 calibration circles}.\\par\\par";
  rtf += kCrLf;
  rtf +=
      "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
      "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain "
      "on-screen. ";
  rtf += "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par";
  rtf += kCrLf;
  if (o.multiPort) {
    rtf +=
        "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration "
        "options for each port are handled identically; ";
    rtf +=
        "this program only shows the setup once, but you need to perform this setup for each group of "
        "options on your device.\\par\\par";
    rtf += kCrLf;
  }
  if (o.listsCards) {
    rtf += "To see a list of " + o.cardName + " cards installed, click \"Display " + o.cardName +
           " Cards Installed\" under the File menu.\\par\\par";
    rtf += kCrLf;
  }
  rtf += "}";
  return rtf;
}

// callHow lands in mid-sentence with spaces already around it, so it should be a bare phrase
// without a full stop.
std::string BuildSupportText(const std::string& companyName, const std::string& callHow) {
  return "There are several ways to get technical support. First and fastest is to skim the relevant "
         "sections of the manual. However, some questions require personal assistance, and " +
         companyName + " stands ready to provide that help. You can call us " + callHow +
         " for any of your product questions." + kCrLf + kCrLf +
         "In order to provide the best and fastest support possible, we ask that you be at your computer "
         "when you call, and have the " +
         companyName + " product manual and Pellamar CD at hand.";
}
