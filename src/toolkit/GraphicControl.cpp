/*
 * Hands the owner to TControl and leaves the canvas default-constructed.
 */
#include "toolkit/GraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
