#pragma once
#include <string>

class QTextDocument;

// Reads RTF text into a document: groups, the font and colour tables, \b, \fs, \cf, \f, \par,
// \pard, \plain, \emdash, \endash, \tab, \line, \'hh escapes, \\ \{ \} and \~, \uN with \ucN;
// unknown control words and destinations ({\*\...}) are skipped. Never fails: whatever could be
// read is shown.
void ReadRtf(const std::string& rtf, QTextDocument& document);
