#pragma once
#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class TControl;

// Lets assistive technology see the windowless controls (circles, jumpers, labels) that Qt knows
// nothing of, as children of the container widget that paints them, and gives the toolkit's
// windows, containers and combo boxes the roles and names users expect.
void InstallAccessibility();
// Drops what was told about a control that goes away.
void ForgetAccessible(TControl* control);
// The interface of a windowless control, made when first asked for.
QAccessibleInterface* WindowlessInterface(TControl* control);
// Announces, once the current event has been handled, what changed of what assistive technology
// reads of a control: of a windowless one its checked or pressed state, its name, its value; of a
// windowed one its description, which is also said at once where the user is in that control.
void AnnounceAccessibleChange(TControl* control);
// Hands an event to the accessibility bridge, or to the test listener.
void DeliverAccessibleEvent(QAccessibleEvent& event);
// Lets tests hear those announcements where no screen reader can (the offscreen platform has no
// accessibility bridge); an empty listener hands them back to Qt.
void ListenToAnnouncementsForTesting(std::function<void(QAccessibleEvent*)> listener);
