#pragma once
// Where everything sits on the board, in photo pixels.

#include "components.h"
#include "connectors.h"
#include "font.h"

#include <vector>

constexpr float kPhotoWidth = 600;
constexpr float kPhotoHeight = 599;

// The parts the settings program marks with circles on the photo.
enum class MarkedArea {
    BaseAddressJumpers,
    IrqJumpers,
    TopConnector,
    BottomConnector,
    SideConnector,
    InterruptJumpers,
    BufferJumper,
};

// The marked area in photo pixels; the part it names lies under it.
Box markedArea(MarkedArea area);

// A copper track under the solder mask.
struct Trace {
    std::vector<Vec2> points;
    float width = 2.1f;
};

struct BoardLayout {
    std::vector<Trace> traces;
    std::vector<Vec2> vias;
    std::vector<Text> legends;   // silkscreen lettering
    std::vector<Shape> silkLines;   // silkscreen outlines

    EdgeFingers fingers;
    std::vector<MountingHole> holes;
    std::vector<DipChip> chips;
    std::vector<JumperBlock> jumpers;   // including plain pin headers
    std::vector<BoxHeader> boxHeaders;
    std::vector<AxialResistor> resistors;
    std::vector<CeramicCapacitor> capacitors;
    std::vector<Electrolytic> electrolytics;
    std::vector<Oscillator> oscillators;
    std::vector<ResistorNetwork> networks;
    std::vector<Sticker> stickers;
};

BoardLayout boardLayout();
