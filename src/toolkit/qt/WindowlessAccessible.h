#pragma once

class TControl;

// Lets assistive technology see the windowless controls (circles, jumpers, labels) that Qt knows
// nothing of, as children of the container widget that paints them.
void InstallAccessibility();
// Drops what was told about a control that goes away.
void ForgetAccessible(TControl* control);
