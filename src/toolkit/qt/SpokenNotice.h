#pragma once

class QString;
class QWidget;

// Says a few words about the field the user is in, at once, as the desktop's notifications are
// said: a screen reader speaks a notification that appears, wherever the focus is. Qt 6.4's
// bridge hands a changed description to the desktop as the object, not the text, so a screen
// reader cannot say the description itself when it changes.
void SpeakNotice(QWidget* field, const QString& words);
