/*
 * Builds the board description in one pass: parts are placed first, then tracks are drawn between
 * their pins. The add helpers append a part and its lettering to the BoardLayout and return a
 * copy, and boardLayout keeps the copies that the route functions need for pin positions.
 * Placement must therefore finish before routing starts, and the bus fingers must be filled in
 * before a track can leave them. Connectors and jumpers take their place from markedArea, while
 * chips and small parts use fixed coordinates. Positions are photo pixels with y growing
 * downwards.
 */
#include "layout.h"

namespace {

// The settings program stretches the photo to this size and marks parts in these units.
constexpr float kShownWidth = 499;
constexpr float kShownHeight = 498;

constexpr float kSilkLineWidth = 1.15f;
// The parallel lanes in the routing code lie at least 4 pixels apart, so signal tracks of this
// width keep a gap of 1.9 or more.
constexpr float kSignalWidth = 2.1f;
constexpr float kPowerWidth = 4.4f;

// Scales by 600/499 across and 599/498 down, about 1.2 each way. A left edge of 145 with width 33
// becomes 174.3 to 214.0. The arguments are a corner and a size, but the result holds four edges.
Box fromShown(float left, float top, float width, float height)
{
    const float sx = kPhotoWidth / kShownWidth;
    const float sy = kPhotoHeight / kShownHeight;
    return {left * sx, top * sy, (left + width) * sx, (top + height) * sy};
}

// A row of n pins spans n - 1 pitches, so the first pin lies half that span before the centre. A
// grid of 2 by 6 starts half a pitch to the left and 2.5 pitches up; a single row gets no vertical
// shift.
PinGrid gridAround(Vec2 centre, int columns, int rows)
{
    return {
        {centre.x - float(columns - 1) * kPitch / 2, centre.y - float(rows - 1) * kPitch / 2}, columns, rows, kPitch};
}

// ---- silkscreen -------------------------------------------------------------------------------

void legend(BoardLayout& board, std::string text, Vec2 anchor, float dotSize = 1.1f, Align align = Align::Centre)
{
    board.legends.push_back({std::move(text), anchor, dotSize, align});
}

// The line follows the box it is given, so callers grow the part's box first to keep the print
// clear of the part.
void outlineBox(BoardLayout& board, Box box)
{
    board.silkLines.push_back(outline(roundedBox(box, 0.8f), kSilkLineWidth));
}

// ---- copper -----------------------------------------------------------------------------------

float signOf(float v) { return v < 0 ? -1.0f : 1.0f; }

// Straight along the longer axis, then 45 degrees into the target.
std::vector<Vec2> straightThenDiagonal(Vec2 from, Vec2 to)
{
    Vec2 d = to - from;
    float ax = std::abs(d.x);
    float ay = std::abs(d.y);
    // From (0, 0) to (30, 10) the bend is at (20, 0), leaving 10 each way for the diagonal. If
    // both distances are equal the bend falls on the start, and if one is zero it falls on the
    // target; chamfered copes with the repeated point.
    Vec2 bend =
        ax > ay ? Vec2{from.x + signOf(d.x) * (ax - ay), from.y} : Vec2{from.x, from.y + signOf(d.y) * (ay - ax)};
    return {from, bend, to};
}

// Straight, a 45 degree jog, straight again: how parallel buses run between rows of pins.
std::vector<Vec2> dogleg(Vec2 from, Vec2 to)
{
    Vec2 d = to - from;
    float ax = std::abs(d.x);
    float ay = std::abs(d.y);
    if (ay >= ax) {
        // The straight part is split evenly between both ends. From (0, 0) to (10, 30) run is 10,
        // giving (0, 10) and (10, 20), so the jog sits midway and covers 10 each way. The sign
        // makes it work upwards and leftwards too.
        float run = signOf(d.y) * (ay - ax) / 2;
        return {from, {from.x, from.y + run}, {to.x, to.y - run}, to};
    }
    float run = signOf(d.x) * (ax - ay) / 2;
    return {from, {from.x + run, from.y}, {to.x - run, to.y}, to};
}

// Right-angled corners get a small 45 degree chamfer, as on any routed board.
std::vector<Vec2> chamfered(const std::vector<Vec2>& points, float size)
{
    // Needs at least one point. The two end points are copied unchanged, so a track still meets
    // its pin or via exactly.
    std::vector<Vec2> result{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        Vec2 toPrevious = points[i - 1] - points[i];
        Vec2 toNext = points[i + 1] - points[i];
        // The dot product of the two directions is near 0 at a right angle. Going straight on
        // gives -1 and a 45 degree bend about -0.71, so those points are kept as they are.
        bool rightAngle = std::abs(dot(unit(toPrevious), unit(toNext))) < 0.1f;
        // Half of each leg is the limit, so the cuts at both ends of a short leg cannot overlap.
        // With size 4 and legs of 20 and 6 the cut is 3. A repeated point gives a cut of 0 and is
        // simply copied.
        float cut = std::min({size, length(toPrevious) / 2, length(toNext) / 2});
        if (rightAngle && cut > 0.5f) {
            result.push_back(points[i] + unit(toPrevious) * cut);
            result.push_back(points[i] + unit(toNext) * cut);
        } else {
            result.push_back(points[i]);
        }
    }
    result.push_back(points.back());
    return result;
}

// Corners are chamfered here, so callers can list plain right-angled waypoints.
void addTrace(BoardLayout& board, const std::vector<Vec2>& points, float width = kSignalWidth)
{
    board.traces.push_back({chamfered(points, 4), width});
}

// A trace through waypoints, each leg straight first and then at 45 degrees.
void addRoute(BoardLayout& board, const std::vector<Vec2>& waypoints, float width = kSignalWidth)
{
    std::vector<Vec2> points{waypoints.front()};
    for (size_t i = 1; i < waypoints.size(); ++i) {
        auto leg = straightThenDiagonal(waypoints[i - 1], waypoints[i]);
        // The first point of a leg is the last one already stored, so it is skipped.
        points.insert(points.end(), leg.begin() + 1, leg.end());
    }
    addTrace(board, points, width);
}

// ---- connectors -------------------------------------------------------------------------------

EdgeFingers busFingers()
{
    // Two groups of contacts with a gap between them, like the two halves of the bus edge.
    EdgeFingers fingers;
    // Leaving out one of 39 slots gives 38 contacts, numbered 0 to 37 without a hole. From index
    // 26 on, a contact therefore sits one slot further down than its number: contact 26 is at 17 +
    // 27 pitches. The routing code uses these indices, not the slots.
    const int slots = 39;
    const int gapSlot = 26;
    for (int slot = 0; slot < slots; ++slot)
        if (slot != gapSlot)
            fingers.centresY.push_back(17.0f + float(slot) * kPitch);
    return fingers;
}

JumperBlock addBaseAddressJumpers(BoardLayout& board)
{
    // Deriving the grid from the marked area keeps the block under the circle that the settings
    // program draws.
    Box area = markedArea(MarkedArea::BaseAddressJumpers);
    JumperBlock block{gridAround(area.centre(), 2, 6), {}};
    const char* names[] = {"A4", "A5", "A6", "A7", "A8", "A9"};
    for (int row = 0; row < 6; ++row) {
        Vec2 pin = block.pins.pin(0, row);
        legend(board, names[row], {pin.x - kPitch / 2 - 5.5f, pin.y}, 1.05f, Align::Right);
        // Rows 0 to 3, A4 to A7, get a cap; A8 and A9 stay open.
        if (row < 4)
            block.caps.push_back({0, row, false, CapColour::Black});
    }
    outlineBox(board, block.pins.body().grown(2.2f));
    legend(board, "JP1", {area.centre().x, area.top - 7.5f});
    // The board gets its own copy, so changing the returned block later would not alter what is
    // drawn.
    board.jumpers.push_back(block);
    return block;
}

JumperBlock addIrqJumpers(BoardLayout& board)
{
    Box area = markedArea(MarkedArea::IrqJumpers);
    // The cap is on row 2, which carries the label 5 in the list below. Rows, labels and bus
    // contacts share one order: row 2 is fed by contact 12, so reordering the labels alone would
    // make the print disagree with the tracks.
    JumperBlock block{gridAround(area.centre(), 2, 7), {{0, 2, false, CapColour::Maroon}}};
    const char* lines[] = {"3", "4", "5", "7", "10", "11", "12"};
    for (int row = 0; row < 7; ++row) {
        Vec2 pin = block.pins.pin(0, row);
        legend(board, lines[row], {pin.x - kPitch / 2 - 5.5f, pin.y}, 1.05f, Align::Right);
    }
    outlineBox(board, block.pins.body().grown(2.2f));
    legend(board, "JP2 IRQ", {area.centre().x - 6, area.top - 7.5f});
    board.jumpers.push_back(block);
    return block;
}

JumperBlock addInterruptJumpers(BoardLayout& board)
{
    Box area = markedArea(MarkedArea::InterruptJumpers);
    // Both caps start at row 0, the end lettered IEN; the INP lettering is at the other end, below
    // row 2.
    JumperBlock block{gridAround(area.centre(), 2, 3),
                      {{0, 0, true, CapColour::Black}, {1, 0, true, CapColour::Black}}};
    Box body = block.pins.body();
    legend(board, "JP3", {body.right + 4, area.centre().y}, 1.0f, Align::Left);
    legend(board, "IEN", {area.centre().x, body.top - 5.5f});
    legend(board, "INP", {area.centre().x, body.bottom + 5.5f});
    board.jumpers.push_back(block);
    return block;
}

JumperBlock addBufferJumper(BoardLayout& board)
{
    Box area = markedArea(MarkedArea::BufferJumper);
    // The row is moved up 5 pixels from the centre of its area, and the TST and BEN lettering goes
    // beneath it. The cap starts at column 0, on the TST side.
    JumperBlock block{gridAround(area.centre() - Vec2{0, 5}, 3, 1), {{0, 0, false, CapColour::Maroon}}};
    float labelY = block.pins.body().bottom + 5.5f;
    legend(board, "JP4", {block.pins.body().left - 4, block.pins.pin(0, 0).y}, 1.0f, Align::Right);
    legend(board, "TST", {block.pins.pin(0, 0).x, labelY}, 1.0f);
    legend(board, "BEN", {block.pins.pin(2, 0).x, labelY}, 1.0f);
    board.jumpers.push_back(block);
    return block;
}

JumperBlock addSideConnector(BoardLayout& board)
{
    Box area = markedArea(MarkedArea::SideConnector);
    // The grid is nudged off the centre of the marked area. Rows count from the top, so the 1
    // printed below belongs to pin(0, 1), the left pin of the lower row.
    JumperBlock header{gridAround(area.centre() + Vec2{-3.3f, 3}, 5, 2), {}};
    Box body = header.pins.body();
    outlineBox(board, body.grown(2.2f));
    legend(board, "CN3", {body.centre().x, body.top - 10});
    legend(board, "1", {header.pins.pin(0, 1).x, body.bottom + 8}, 1.0f);
    board.jumpers.push_back(header);
    return header;
}

BoxHeader addBoxHeader(BoardLayout& board, MarkedArea where, const char* name, bool keyOnTop)
{
    Box area = markedArea(where);
    BoxHeader header{gridAround(area.centre(), 25, 2), keyOnTop};
    Box shroud = header.shroud();
    outlineBox(board, shroud.grown(2.4f));
    legend(board, name, {shroud.left - 7, area.centre().y}, 1.15f, Align::Right);
    // Pin 1 sits in the row nearer the board's middle, beside the key.
    Vec2 pin1 = header.pins.pin(0, keyOnTop ? 0 : 1);
    float labelY = keyOnTop ? shroud.top - 8.5f : shroud.bottom + 8.5f;
    legend(board, "1", {pin1.x, labelY}, 1.0f);
    board.boxHeaders.push_back(header);
    return header;
}

// ---- chips and passives -----------------------------------------------------------------------

DipChip addChip(BoardLayout& board, DipChip chip, const char* reference, Vec2 referenceAnchor, Align align)
{
    Box pinsAndPads = chip.footprint();
    // The outline has to enclose both the body and the pins with their pads, whichever reaches
    // further on a given side.
    outlineBox(board, united(chip.body().grown(2.5f), pinsAndPads.grown(2.0f, 2.0f)));
    legend(board, reference, referenceAnchor, 1.15f, align);
    board.chips.push_back(chip);
    return chip;
}

AxialResistor addResistor(BoardLayout& board, Vec2 from, Vec2 to, std::array<Color, 4> bands, const char* reference,
                          Vec2 referenceAnchor, Align align)
{
    board.resistors.push_back({from, to, bands});
    legend(board, reference, referenceAnchor, 1.0f, align);
    // Returned by value, so the caller's copy stays valid when a later resistor makes the vector
    // reallocate.
    return board.resistors.back();
}

CeramicCapacitor addCeramic(BoardLayout& board, Vec2 centre, Color coating, const char* reference, Vec2 referenceAnchor,
                            Align align = Align::Centre)
{
    // All of them stand upright, leads one pitch apart in a column.
    Vec2 half{0, kPitch / 2};
    // The first lead is the upper one and the second the lower one; the routing relies on this
    // order when it picks a lead for each pin.
    board.capacitors.push_back({centre - half, centre + half, coating});
    legend(board, reference, referenceAnchor, 1.0f, align);
    return board.capacitors.back();
}

// Resistor colour code: 10 kilohm is brown black orange, 4k7 yellow violet red, gold for 5 %.
const Color kBrown = rgb(110, 62, 32);
const Color kBlack = rgb(26, 24, 24);
const Color kOrange = rgb(222, 110, 30);
const Color kYellow = rgb(226, 190, 40);
const Color kViolet = rgb(120, 60, 140);
const Color kRed = rgb(190, 40, 36);
const Color kGoldBand = rgb(190, 150, 70);
// The bands are copied from the colours above, so these arrays must stay below them.
const std::array<Color, 4> kTenKilohm{kBrown, kBlack, kOrange, kGoldBand};
const std::array<Color, 4> kFourKSeven{kYellow, kViolet, kRed, kGoldBand};

const Color kYellowDip = rgb(214, 158, 52);
const Color kBlueDip = rgb(52, 92, 168);

// ---- routing ----------------------------------------------------------------------------------

struct Parts {
    // Copies taken while placing, read only for their pin positions. A member must be assigned
    // before a route function uses it.
    DipChip comparator;   // 74HCT688: decodes the base address
    DipChip ppi;   // 82C55: the digital I/O ports
    DipChip timer;   // 82C54
    DipChip transceiver;   // 74HCT245: buffers the data bus
    JumperBlock baseAddress;
    JumperBlock irq;
    JumperBlock interrupt;
    JumperBlock buffer;
    JumperBlock side;
    BoxHeader top;
    BoxHeader bottom;
    AxialResistor enablePullA;   // R5
    AxialResistor enablePullB;   // R6
    AxialResistor pullUpA;   // R3
    AxialResistor pullUpB;   // R4
    CeramicCapacitor sideSupply;   // C6
};

Vec2 fingerEnd(const BoardLayout& board, int index)
{
    // Starts one pixel short of the contact's reach, so the track overlaps the copper and no seam
    // shows. The index runs from 0 to 37 and is not checked.
    return {board.fingers.reach - 1, board.fingers.centresY[size_t(index)]};
}

void routeBusFingers(BoardLayout& board, const Parts& parts)
{
    // Address lines fan out to the comparator.
    for (int i = 2; i <= 9; ++i)
        addTrace(board, dogleg(fingerEnd(board, i), parts.comparator.pin(i)));

    // Interrupt request lines run to the IRQ selector.
    for (int row = 0; row < 7; ++row)
        addRoute(board, {fingerEnd(board, 10 + row), parts.irq.pins.pin(0, row)});

    // Data lines swing down the left side and come up under the transceiver, nested so none cross.
    for (int k = 0; k < 7; ++k) {
        // Contacts 17 to 23 go to pins 2 to 8. Lower contacts take lanes further out: k = 0 turns
        // down at x = 70 and runs right at y = 497, while k = 6 uses 43 and 521. Changing the sign
        // of only one of the two steps would make the lanes cross.
        Vec2 start = fingerEnd(board, 17 + k);
        float laneX = 70 - 4.5f * float(k);
        float laneY = 497 + 4 * float(k);
        Vec2 pin = parts.transceiver.pin(2 + k);
        addTrace(board, {start, {laneX, start.y}, {laneX, laneY}, {pin.x, laneY}, pin});
    }

    // Unused contacts end in short stubs with vias.
    for (int i = 24; i <= 31; ++i) {
        Vec2 start = fingerEnd(board, i);
        // Even contacts get their via 12 pixels out and odd ones 18, so neighbouring vias are
        // staggered.
        Vec2 via{start.x + 12 + 6 * float(i % 2), start.y};
        addTrace(board, {start, via});
        board.vias.push_back(via);
    }

    // Ground: the last contacts join a wide track around the bottom and right edges.
    for (int i = 32; i <= 37; ++i)
        addTrace(board, {fingerEnd(board, i), {34, board.fingers.centresY[size_t(i)]}}, kPowerWidth);
    // The six short tracks end at x = 34, and this one runs down through their ends from contact
    // 32, then along the bottom at y = 591 and up the right side to the via.
    addTrace(board, {{34, board.fingers.centresY[32]}, {34, 591}, {592, 591}, {592, 44}}, kPowerWidth);
    board.vias.push_back({592, 44});

    // Supply: from the second contact along the top to the decoupling capacitor by the 82C55.
    Vec2 supply = fingerEnd(board, 1);
    // Moving 50 across and 50 down makes the second leg exactly 45 degrees, so only the corner at
    // x = 228 is chamfered.
    addTrace(board, {supply, {36, supply.y}, {36 + 50, supply.y + 50}, {228, supply.y + 50}, {228, 140}}, kPowerWidth);
    // Contact 0 has no part to reach and ends in a via just above the supply track's first bend.
    board.vias.push_back(Vec2{36, fingerEnd(board, 0).y});
    addTrace(board, {fingerEnd(board, 0), {36, fingerEnd(board, 0).y}});
}

void routeBetweenChips(BoardLayout& board, const Parts& parts)
{
    // 82C55 ports out to the top connector.
    for (int i = 0; i <= 18; ++i)
        addTrace(board, dogleg(parts.ppi.pin(40 - i), parts.top.pins.pin(i + 6, 1)));

    // 82C55 to the 82C54.
    for (int k = 0; k < 8; ++k)
        addTrace(board, dogleg(parts.ppi.pin(6 + k), parts.timer.pin(24 - k)));

    // 82C54 to the transceiver.
    for (int k = 1; k <= 6; ++k)
        addTrace(board, dogleg(parts.timer.pin(1 + k), parts.transceiver.pin(21 - k)));

    // 82C54 counter outputs to the side connector, nested.
    for (int k = 8; k <= 11; ++k) {
        Vec2 pin = parts.timer.pin(1 + k);
        // Pin 9 gets the lowest lane, 394, and pin 12 the highest, 382. The pin that goes to the
        // furthest column thus passes above the others.
        float laneY = 382 + 4 * float(11 - k);
        addRoute(board, {pin, {pin.x, laneY}, parts.side.pins.pin(k - 8, 0)});
    }

    // Transceiver outputs climb over its right end and drop into the bottom connector, nested.
    for (int k = 0; k < 4; ++k) {
        Vec2 pin = parts.transceiver.pin(11 + k);
        // The first output takes the inner lane, y = 432 and x = 436, and the fourth the outer
        // one, 420 and 448. Both steps must grow outwards together to keep the nesting. The
        // outputs end in columns 21 to 24, the last four.
        float laneY = 432 - 4 * float(k);
        float laneX = 436 + 4 * float(k);
        addRoute(board, {pin, {pin.x, laneY}, {laneX, laneY}, {laneX, 522}, parts.bottom.pins.pin(21 + k, 0)});
    }
}

void routeJumpers(BoardLayout& board, const Parts& parts)
{
    // Base address jumpers feed the comparator's second input word, nested lanes up the side.
    for (int row = 0; row < 6; ++row) {
        Vec2 pin = parts.baseAddress.pins.pin(1, row);
        Vec2 target = parts.comparator.pin(11 + row);
        // Row 0 goes to comparator pin 11 in the lane nearest the jumpers, 218, and row 5 to pin
        // 16 in the furthest, 238. A lower row passes under the rows above before it turns up, so
        // the lanes do not cross.
        float laneX = 218 + 4 * float(row);
        addTrace(board, {pin, {laneX, pin.y}, {laneX, target.y}, target});
    }
    // Their other side is common ground.
    Vec2 groundTop = parts.baseAddress.pins.pin(0, 0);
    Vec2 groundBottom = parts.baseAddress.pins.pin(0, 5);
    // One straight track joins the six pins of column 0 and goes on for 22 pixels to a via. A cap
    // therefore connects its address input in column 1 to this ground.
    addTrace(board, {groundTop, groundBottom, groundBottom + Vec2{0, 22}});
    board.vias.push_back(groundBottom + Vec2{0, 22});

    // The selected interrupt line goes through the enable jumpers.
    Vec2 irqTop = parts.irq.pins.pin(1, 0);
    Vec2 irqBottom = parts.irq.pins.pin(1, 6);
    Vec2 enable = parts.interrupt.pins.pin(0, 0);
    // Column 1 is one common track from row 0 to row 6, so whichever row holds the cap puts its
    // bus line on it. The track then drops to y = 298 and crosses to the first enable pin.
    addTrace(board, {irqTop, irqBottom, {irqBottom.x, 298}, {enable.x - 6, 298}, enable});

    // Enable jumpers down to their pull resistors.
    addTrace(board, dogleg(parts.interrupt.pins.pin(0, 2), parts.enablePullA.from));
    addTrace(board, dogleg(parts.interrupt.pins.pin(1, 2), parts.enablePullB.to));

    // Buffer jumper: the common middle pin goes to the 82C55, the outer pins through vias.
    Vec2 middle = parts.buffer.pins.pin(1, 0);
    addTrace(board, dogleg(middle, parts.ppi.pin(15)));
    for (int column : {0, 2}) {
        Vec2 pin = parts.buffer.pins.pin(column, 0);
        Vec2 via = pin + Vec2{0, 24};
        addTrace(board, {pin, via});
        board.vias.push_back(via);
    }
}

void routeSideConnector(BoardLayout& board, const Parts& parts)
{
    // Pull-up resistors on two of the side connector's lines, fed from the supply by C6.
    Vec2 lastPin = parts.side.pins.pin(4, 1);
    addRoute(board, {parts.side.pins.pin(3, 1), parts.pullUpA.to});
    // Going straight down to y = 488 first takes the track past R3 at 478 before it turns in to R4
    // at 500.
    addRoute(board, {lastPin, {lastPin.x, 488}, parts.pullUpB.to});
    // The left ends of both resistors are joined and fed from the lower lead of C6. These tracks
    // are 3 pixels wide, between the signal and power widths.
    addTrace(board, {parts.pullUpB.from, parts.pullUpA.from}, 3.0f);
    addRoute(board, {parts.pullUpA.from, parts.sideSupply.to}, 3.0f);
    addRoute(board, {parts.sideSupply.from, parts.side.pins.pin(0, 0)});
}

// Each decoupling capacitor ties its chip's supply pins (the last pin and the one opposite).
void routeDecoupling(BoardLayout& board, const CeramicCapacitor& capacitor, const DipChip& chip)
{
    // The upper lead goes to the highest pin number and the lower lead to half of it: pins 40 and
    // 20 on U1, 24 and 12 on U2, 20 and 10 on the others.
    addTrace(board, dogleg(capacitor.from, chip.pin(chip.pinCount)), 3.0f);
    addTrace(board, dogleg(capacitor.to, chip.pin(chip.pinCount / 2)), 3.0f);
}

}   // namespace

Box markedArea(MarkedArea area)
{
    // Each entry is left, top, width and height in the settings program's units. Changing one
    // moves the part with its lettering and track ends, but lanes given as plain numbers in the
    // routing code stay where they are.
    switch (area) {
    case MarkedArea::BaseAddressJumpers: return fromShown(145, 260, 33, 84);
    case MarkedArea::IrqJumpers: return fromShown(68, 145, 36, 98);
    case MarkedArea::TopConnector: return fromShown(89, 2, 312, 66);
    case MarkedArea::BottomConnector: return fromShown(88, 427, 313, 71);
    case MarkedArea::SideConnector: return fromShown(434, 310, 64, 65);
    case MarkedArea::InterruptJumpers: return fromShown(187, 235, 39, 47);
    case MarkedArea::BufferJumper: return fromShown(357, 192, 47, 21);
    }
    // Reached only for a value outside the enumeration.
    return {};
}

BoardLayout boardLayout()
{
    BoardLayout board;
    // Must come before the routing, since fingerEnd reads the contact positions from the board.
    board.fingers = busFingers();
    for (Vec2 corner : {Vec2{52, 24}, Vec2{568, 24}, Vec2{52, 575}, Vec2{568, 575}})
        board.holes.push_back({corner});

    // Filled in piece by piece below; the route calls at the end need the complete set.
    Parts parts;
    parts.baseAddress = addBaseAddressJumpers(board);
    parts.irq = addIrqJumpers(board);
    parts.interrupt = addInterruptJumpers(board);
    parts.buffer = addBufferJumper(board);
    parts.side = addSideConnector(board);
    parts.top = addBoxHeader(board, MarkedArea::TopConnector, "CN1", false);
    parts.bottom = addBoxHeader(board, MarkedArea::BottomConnector, "CN2", true);

    parts.ppi =
        addChip(board, {{392, 148}, 40, 6 * kPitch, false, {"P82C55A-2", "9438 K"}}, "U1", {243, 88}, Align::Left);
    parts.timer =
        addChip(board, {{395, 325}, 24, 6 * kPitch, false, {"82C54-2", "9441"}}, "U2", {298, 290}, Align::Right);
    parts.transceiver =
        addChip(board, {{350, 462}, 20, 3 * kPitch, false, {"74HCT245N"}}, "U3", {432, 462}, Align::Left);
    parts.comparator =
        addChip(board, {{160, 200}, 20, 3 * kPitch, true, {"74HCT688N"}}, "U4", {160, 115}, Align::Centre);

    board.oscillators.push_back({{548, 300}, 62, {"KXO-01", "8.000", "MHZ"}});
    legend(board, "X1", {548, 262});

    board.electrolytics.push_back({{60, 110}, 17});
    // The printed ring has a radius 2.5 pixels larger than the 17 given for the part, so it shows
    // around it.
    board.silkLines.push_back(outline(circle({60, 110}, 19.5f), kSilkLineWidth));
    legend(board, "+", {84, 96}, 1.0f);
    legend(board, "C1", {60, 138});

    // C2 to C5 are kept as locals because each is only tied to one chip at the end. C6 goes into
    // parts, as the side connector's routing needs it.
    CeramicCapacitor c2 = addCeramic(board, {222, 148}, kYellowDip, "C2", {222, 130});
    CeramicCapacitor c3 = addCeramic(board, {292, 325}, kBlueDip, "C3", {292, 343});
    CeramicCapacitor c4 = addCeramic(board, {258, 462}, kYellowDip, "C4", {258, 480});
    CeramicCapacitor c5 = addCeramic(board, {205, 100}, kBlueDip, "C5", {213, 100}, Align::Left);
    parts.sideSupply = addCeramic(board, {505, 430}, kYellowDip, "C6", {505, 448});

    // R1 and R2 are placed upright and their copies are dropped, because no route refers to them.
    addResistor(board, {100, 320}, {100, 320 + 4 * kPitch}, kTenKilohm, "R1", {100, 390}, Align::Centre);
    addResistor(board, {122, 320}, {122, 320 + 4 * kPitch}, kTenKilohm, "R2", {122, 390}, Align::Centre);
    parts.pullUpA = addResistor(board, {500, 478}, {500 + 4 * kPitch, 478}, kFourKSeven, "R3", {572, 478}, Align::Left);
    parts.pullUpB = addResistor(board, {500, 500}, {500 + 4 * kPitch, 500}, kFourKSeven, "R4", {572, 500}, Align::Left);
    parts.enablePullA =
        addResistor(board, {232, 395}, {232 + 4 * kPitch, 395}, kTenKilohm, "R5", {225.5f, 395}, Align::Right);
    parts.enablePullB =
        addResistor(board, {232, 412}, {232 + 4 * kPitch, 412}, kTenKilohm, "R6", {225.5f, 412}, Align::Right);

    board.networks.push_back({{45, 470}, 9, "L091S103"});
    legend(board, "RN1", {45, 456}, 1.0f, Align::Left);

    board.stickers.push_back({{124, 424, 214, 454}, "S/N 04127"});

    legend(board, "BRAXO", {330, 218}, 2.6f);
    legend(board, "MX-3348E", {330, 244}, 2.0f);
    legend(board, "REV C", {330, 262}, 1.0f);

    // From here on only tracks and vias are added. The calls read finished positions and do not
    // depend on each other, so their order decides just the order of the stored tracks.
    routeBusFingers(board, parts);
    routeBetweenChips(board, parts);
    routeJumpers(board, parts);
    routeSideConnector(board, parts);
    routeDecoupling(board, c2, parts.ppi);
    routeDecoupling(board, c3, parts.timer);
    routeDecoupling(board, c4, parts.transceiver);
    routeDecoupling(board, c5, parts.comparator);
    return board;
}
