/*
 * Paints each kind of board part onto the canvas as seen from above, and works out where the pins
 * and bodies of chips and resistor networks lie. Each draw works from the bottom up, because later
 * fills cover earlier ones: pads, then leads, then a shadow followed by the body that hides its
 * inner part, and markings last. Shapes give the outlines, and a function run per point combines
 * an albedo varied by noise with a surface normal and passes both to the lighting. Noise is keyed
 * to position and random generators have fixed seeds, so the same layout gives the same picture.
 */
#include "components.h"

#include "font.h"
#include "materials.h"
#include "noise.h"
#include "paint.h"

namespace {

// A box centred on `centre` with its long side along `axis` (horizontal or vertical).
Box boxAlong(Vec2 centre, Vec2 axis, float along, float across)
{
    // The box is never tilted: a slanted axis snaps to the nearer direction, and an exact diagonal
    // counts as vertical. Parts are therefore expected to lie along the board's edges.
    bool horizontal = std::abs(axis.x) > std::abs(axis.y);
    return horizontal ? Box::around(centre, along, across) : Box::around(centre, across, along);
}

// Laser-etched or printed lettering on a package, rotated to run along vertical packages.
void printMarking(Canvas& canvas, const std::vector<std::string>& lines, Vec2 centre, float dotSize, bool vertical,
                  Color ink, float opacity)
{
    const float lineSpacing = dotSize * 10;
    // Centres the block of lines on `centre`. Two lines with dots of 1.35 are 13.5 apart, so they
    // sit 6.75 above and below it. An empty list draws nothing.
    float firstY = centre.y - float(lines.size() - 1) * lineSpacing / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        Shape text = textShape({lines[i], {centre.x, firstY + float(i) * lineSpacing}, dotSize, Align::Centre});
        // The turn is about the centre of the whole block, not of the single line, so the lines
        // keep their spacing and end up side by side.
        if (vertical)
            text = quarterTurned(text, centre);
        // Scaling by 3 makes noise cells a third of a photo pixel wide, the same step as the
        // supersampling in board.cpp, so the ink varies from sample to sample.
        auto inkAt = [&](Vec2 p) { return ink * (0.88f + 0.2f * whiteNoise(int(p.x * 3), int(p.y * 3), 5)); };
        fill(canvas, text, inkAt, opacity);
    }
}

// A tinned lead: a wide shoulder leaving the package, then the narrow leg bending down into its pad.
void drawLead(Canvas& canvas, Vec2 start, Vec2 end)
{
    // The direction and the division by reach below both need start and end to be different
    // points.
    Vec2 outward = unit(end - start);
    float reach = length(end - start);
    const float shoulderLength = 3.4f;
    Shape shoulder = roundedBox(boxAlong(start + outward * (shoulderLength / 2), outward, shoulderLength, 6.4f), 0.6f);
    Shape leg = roundedBox(boxAlong((start + end) * 0.5f, outward, reach, 3.0f), 0.9f);
    // Joined into one shape so that the lead casts a single shadow; two separate ones would darken
    // twice where shoulder and leg overlap.
    Shape lead = united(shoulder, leg);
    castShadow(canvas, lead, {1.0f, 1.3f}, 1.0f, 0.45f);
    fill(canvas, lead, [&](Vec2 p) {
        float t = clamp01(dot(p - start, outward) / reach);
        // The curvature changes where the shoulder ends. Both radii are a little over the half
        // widths of the shapes, 3.2 for the shoulder and 1.5 for the leg.
        Vec3 round = cylinderNormal(p, start, end, t * reach < shoulderLength ? 4.0f : 1.9f);
        // The tilt grows with the square of the distance: none at the package, 0.55 halfway and
        // 2.2 at the pad, so the lead looks flat first and then bends down.
        Vec3 bend = tiltedNormal(outward, 2.2f * t * t);
        return lit(surfaces::tin, normalized({round.x + bend.x, round.y + bend.y, round.z}), p);
    });
}

// Here t runs from 0 at the resistor's `from` end to 1 at its `to` end, so swapping the ends
// reverses the order of the bands. A band covers 0.045 either side of its centre: 0.26 falls in
// the first, while 0.30 lies in the gap before the second and gives the body colour.
Color bandAt(const AxialResistor& resistor, float t, Color body)
{
    const float bandCentres[] = {0.24f, 0.37f, 0.50f, 0.76f};   // the tolerance band stands apart
    const float halfWidth = 0.045f;
    for (size_t i = 0; i < 4; ++i)
        if (std::abs(t - bandCentres[i]) < halfWidth)
            return resistor.bands[i];
    return body;
}

}   // namespace

// Pins count from 1 and run counter-clockwise as seen from above, with y growing downwards. For 14
// pins lying horizontally, pin 1 is bottom left, 7 bottom right, 8 top right and 14 top left; on a
// vertical chip pin 1 is top left and 8 bottom right. The second row runs backwards, hence the
// opposite sign of its step. The count must be even, as it is halved into rows.
Vec2 DipChip::pin(int number) const
{
    const int perRow = pinCount / 2;
    const float halfSpan = float(perRow - 1) * kPitch / 2;
    bool firstRow = number <= perRow;
    int step = firstRow ? number - 1 : number - perRow - 1;
    if (vertical) {
        return firstRow ? Vec2{centre.x - rowSpacing / 2, centre.y - halfSpan + float(step) * kPitch}
                        : Vec2{centre.x + rowSpacing / 2, centre.y + halfSpan - float(step) * kPitch};
    }
    return firstRow ? Vec2{centre.x - halfSpan + float(step) * kPitch, centre.y + rowSpacing / 2}
                    : Vec2{centre.x + halfSpan - float(step) * kPitch, centre.y - rowSpacing / 2};
}

Box DipChip::body() const
{
    float bodyLength = float(pinCount / 2) * kPitch + 5;
    // Taking 8 off the row spacing leaves each row of pins 4 outside the body, which is the room
    // the leads are drawn in.
    float bodyWidth = rowSpacing - 8;
    return vertical ? Box::around(centre, bodyWidth, bodyLength) : Box::around(centre, bodyLength, bodyWidth);
}

Box DipChip::footprint() const
{
    // The corners come from different pins in each orientation because the numbering turns with
    // the chip. Box takes left, top, right, bottom, so a change to the order in pin() must be
    // followed here.
    Box pads = vertical ? Box{pin(1).x, pin(1).y, pin(pinCount / 2 + 1).x, pin(pinCount / 2).y}
                        : Box{pin(1).x, pin(pinCount).y, pin(pinCount / 2).x, pin(1).y};
    return united(body(), pads.grown(Pad{}.radius));
}

// Counts from 0, unlike DipChip::pin, and the row always runs to the right from firstPin.
Vec2 ResistorNetwork::pin(int index) const { return {firstPin.x + float(index) * kPitch, firstPin.y}; }

Box ResistorNetwork::body() const
{
    Vec2 last = pin(pinCount - 1);
    // Stopping 0.5 short of half a pitch leaves a gap of 1 between the bodies of two networks
    // whose end pins are one pitch apart.
    return Box{firstPin.x, firstPin.y, last.x, last.y}.grown(kPitch / 2 - 0.5f, 6);
}

void draw(Canvas& canvas, const Pad& pad)
{
    // The halo goes down first so that the copper covers its middle and only the rim shows. Its
    // size and strength come from the pad's position, so they differ between pads but not between
    // runs.
    if (pad.soldered) {
        // Flux left over from soldering: a faint amber, uneven halo around the joint.
        float amount = whiteNoise(int(pad.centre.x), int(pad.centre.y), 67);
        veil(canvas, circle(pad.centre, pad.radius + 1.5f + 2 * amount), 2.0f, rgb(120, 96, 30),
             0.10f + 0.12f * amount);
    }
    Shape copper = pad.square ? roundedBox(Box::around(pad.centre, 2 * pad.radius, 2 * pad.radius), 0.8f)
                              : circle(pad.centre, pad.radius);
    fill(canvas, copper, [&](Vec2 p) {
        Color albedo = surfaces::gold.albedo * (0.9f + 0.12f * valueNoise(p * 1.3f, 23));
        return lit(withAlbedo(surfaces::gold, albedo), bevelNormal(copper, p, 0.9f, 0.6f), p);
    });
    if (!pad.soldered)
        return;
    // Solder wicked up through the hole leaves a small concave fillet around the lead.
    Shape fillet = circle(pad.centre, pad.radius * 0.62f);
    // The dent is wider than the fillet, so the fillet shows only its inner slope: for a radius of
    // 4.6 the fillet reaches 2.85 and the dent 3.45.
    fill(canvas, fillet,
         [&](Vec2 p) { return lit(surfaces::solder, dentNormal(p, pad.centre, pad.radius * 0.75f), p) * 0.8f; });
}

void draw(Canvas& canvas, const DipChip& chip)
{
    // All pads are finished before any lead is drawn; in a single loop the halo of the next pad
    // could stain the lead before it.
    for (int n = 1; n <= chip.pinCount; ++n)
        draw(canvas, Pad{chip.pin(n), 4.6f, n == 1});

    Box body = chip.body();
    Vec2 centre = body.centre();
    for (int n = 1; n <= chip.pinCount; ++n) {
        Vec2 pad = chip.pin(n);
        // Leads start 1 inside the body, so the package painted afterwards hides the joint. The
        // side is chosen by comparing the pad with the body's centre.
        Vec2 edge = chip.vertical ? Vec2{pad.x < centre.x ? body.left + 1 : body.right - 1, pad.y}
                                  : Vec2{pad.x, pad.y < centre.y ? body.top + 1 : body.bottom - 1};
        // The lead runs 0.6 past the pad's centre. With the pins 4 outside the body and the start
        // 1 inside it, its length is 5.6, of which the shoulder takes 3.4.
        drawLead(canvas, edge, pad + unit(pad - edge) * 0.6f);
    }

    Shape package = roundedBox(body, 1.8f);
    castShadow(canvas, package, {2.6f, 3.2f}, 2.8f, 0.6f);
    fill(canvas, package, [&](Vec2 p) {
        // Moulded epoxy has a fine matte stipple.
        float stipple = whiteNoise(int(p.x * 3), int(p.y * 3), 29);
        float cloud = fractalNoise(p * 0.08f, 3, 31);
        Color albedo = surfaces::epoxy.albedo * (0.85f + 0.15f * stipple + 0.2f * cloud);
        return lit(withAlbedo(surfaces::epoxy, albedo), chamferNormal(package, p, 3.0f, 0.8f), p);
    });

    // The notch at the pin-1 end and the dimple beside pin 1.
    Vec2 notchCentre = chip.vertical ? Vec2{centre.x, body.top} : Vec2{body.left, centre.y};
    // The notch circle is centred on the package's end edge, so half of it would spill onto the
    // board if it were not cut to the package.
    Shape notch = intersected(circle(notchCentre, 5.6f), package);
    fill(canvas, notch, [&](Vec2 p) { return lit(surfaces::epoxy, dentNormal(p, notchCentre, 6.2f), p) * 0.7f; });
    // Follows DipChip::pin: pin 1 is at the top left of a vertical chip and at the bottom left of
    // a horizontal one.
    Vec2 dimpleCentre = chip.vertical ? Vec2{body.left + 7, body.top + 8} : Vec2{body.left + 8, body.bottom - 7};
    fill(canvas, circle(dimpleCentre, 2.6f),
         [&](Vec2 p) { return lit(surfaces::epoxy, dentNormal(p, dimpleCentre, 3.0f), p) * 0.95f; });

    float dotSize = chip.rowSpacing > 5 * kPitch ? 1.35f : 1.05f;
    printMarking(canvas, chip.marking, centre, dotSize, chip.vertical, grey(0.72f), 0.85f);
}

void draw(Canvas& canvas, const AxialResistor& resistor)
{
    draw(canvas, Pad{resistor.from});
    draw(canvas, Pad{resistor.to});

    Vec2 axis = unit(resistor.to - resistor.from);
    Vec2 centre = (resistor.from + resistor.to) * 0.5f;
    const float bodyLength = 34;
    const float thickness = 11.5f;
    for (Vec2 pad : {resistor.from, resistor.to}) {
        // Each lead ends 2 inside the body, 15 from the centre, and the body painted later covers
        // that end. The body keeps its length however far apart the pads are; only the leads
        // stretch.
        Vec2 bodyEnd = centre + unit(pad - centre) * (bodyLength / 2 - 2);
        Shape lead = stroke(pad, bodyEnd, 1.8f);
        castShadow(canvas, lead, {1.0f, 1.3f}, 0.8f, 0.35f);
        fill(canvas, lead, [&](Vec2 p) { return lit(surfaces::tin, cylinderNormal(p, pad, bodyEnd, 0.9f), p); });
    }

    // The body bulges at the end caps, the familiar dog-bone outline.
    Shape middle = roundedBox(boxAlong(centre, axis, bodyLength * 0.7f, thickness - 1.8f), 3);
    auto endCap = [&](float side) {
        // The caps' centres lie 11.56 from the middle and each cap is 10.88 long, so they end at
        // 17, half the body length. Inwards they reach 6.12 and overlap the middle piece, which
        // ends at 11.9, so the outline has no gap.
        Vec2 capCentre = centre + axis * (side * bodyLength * 0.34f);
        return roundedBox(boxAlong(capCentre, axis, bodyLength * 0.32f, thickness), thickness * 0.45f);
    };
    Shape body = united(middle, united(endCap(-1), endCap(1)));
    castShadow(canvas, body, {2.4f, 3.0f}, 2.4f, 0.55f);
    const Color beige = rgb(206, 182, 140);
    fill(canvas, body, [&](Vec2 p) {
        float t = dot(p - centre, axis) / bodyLength + 0.5f;
        Color albedo = bandAt(resistor, t, beige) * (0.94f + 0.1f * valueNoise(p * 0.9f, 37));
        return lit(Surface{albedo, 0.35f, 14, false}, cylinderNormal(p, centre, centre + axis, thickness / 2), p);
    });
}

void draw(Canvas& canvas, const CeramicCapacitor& capacitor)
{
    draw(canvas, Pad{capacitor.from, 4.0f});
    draw(canvas, Pad{capacitor.to, 4.0f});
    Vec2 axis = unit(capacitor.to - capacitor.from);
    Vec2 centre = (capacitor.from + capacitor.to) * 0.5f;
    // The length comes from the pitch, not from the distance between the pads, so capacitors with
    // wider leads still get the same body.
    Shape blob = roundedBox(boxAlong(centre, axis, kPitch + 9, 9.5f), 4.5f);
    castShadow(canvas, blob, {2.6f, 3.2f}, 2.6f, 0.55f);
    fill(canvas, blob, [&](Vec2 p) {
        // The dipped coating is lumpy; a pillow-shaped normal catches that.
        Color albedo = capacitor.coating * (0.9f + 0.18f * fractalNoise(p * 0.6f, 2, 43));
        return lit(Surface{albedo, 0.45f, 18, false}, bevelNormal(blob, p, 4.5f, 1.5f), p);
    });
}

void draw(Canvas& canvas, const Electrolytic& capacitor)
{
    const Vec2 c = capacitor.centre;
    const float r = capacitor.radius;
    Shape can = circle(c, r);
    // About 11 mm tall: the longest shadow on the board.
    castShadow(canvas, can, {6.0f, 7.5f}, 5.5f, 0.6f);
    // The sleeve is painted over the whole disc; the top drawn next covers the inner 78 percent of
    // the radius and leaves only the rim visible.
    fill(canvas, can, [&](Vec2 p) {
        // The sleeve shows only as a rim rolled over the can's edge; its pale stripe marks minus.
        float angle = std::atan2(p.y - c.y, p.x - c.x);
        // With y growing downwards, positive angles lie in the lower half: 1.75 to 2.75 radians is
        // roughly 100 to 158 degrees, so the stripe sits at the lower left.
        bool stripe = angle > 1.75f && angle < 2.75f;
        Color albedo = stripe ? rgb(168, 172, 186) : rgb(24, 28, 62);
        return lit(Surface{albedo, 0.5f, 22, false}, domeNormal(p, c, r * 1.08f), p);
    });
    Shape top = circle(c, r * 0.78f);
    fill(canvas, top, [&](Vec2 p) {
        // Spun aluminium: fine circular brushing.
        float brushing = valueNoise({length(p - c) * 2.2f, 0.5f}, 47);
        Color albedo = rgb(150, 153, 160) * (0.88f + 0.12f * brushing);
        return lit(withAlbedo(surfaces::aluminium, albedo), bevelNormal(top, p, 1.5f, 0.5f), p);
    });
    // The pressure vent scored into the top.
    const float arm = r * 0.55f;
    for (Vec2 direction : {Vec2{1, 0}, Vec2{0, 1}}) {
        Vec2 a = c - direction * arm;
        Vec2 b = c + direction * arm;
        fill(canvas, stroke(a, b, 1.2f), grey(0.15f), 0.55f);
        // A thin light line, shifted down and to the right of the dark groove, gives the cut a lit
        // lower lip. It must follow the dark stroke, which it partly overlaps.
        fill(canvas, stroke(a + Vec2{0.6f, 0.6f}, b + Vec2{0.6f, 0.6f}, 0.6f), grey(1), 0.25f);
    }
}

void draw(Canvas& canvas, const Oscillator& oscillator)
{
    Box box = Box::around(oscillator.centre, oscillator.size, oscillator.size);
    Shape can = roundedBox(box, 4.5f);
    castShadow(canvas, can, {4.2f, 5.2f}, 4.2f, 0.6f);
    fill(canvas, can, [&](Vec2 p) {
        // The noise changes 31 times faster down than across, which draws it out into horizontal
        // streaks.
        float brushing = valueNoise({p.x * 0.1f, p.y * 3.1f}, 53);
        Color albedo = rgb(200, 201, 204) * (0.88f + 0.14f * brushing);
        return lit(Surface{albedo, 0.55f, 24, true}, bevelNormal(can, p, 3.4f, 1.4f), p);
    });
    Vec2 pin1{box.left + 7, box.bottom - 7};
    fill(canvas, circle(pin1, 2.2f), [&](Vec2 p) { return lit(surfaces::tin, dentNormal(p, pin1, 2.6f), p); });
    printMarking(canvas, oscillator.marking, oscillator.centre, 1.25f, false, grey(0.18f), 0.75f);
}

void draw(Canvas& canvas, const ResistorNetwork& network)
{
    for (int i = 0; i < network.pinCount; ++i)
        draw(canvas, Pad{network.pin(i), 4.6f, i == 0});
    // The body reaches 6 above and below the pin row, more than the pads' radius of 4.6, so the
    // pads themselves disappear under it.
    Shape body = roundedBox(network.body(), 2.0f);
    castShadow(canvas, body, {3.2f, 4.0f}, 3.0f, 0.6f);
    fill(canvas, body, [&](Vec2 p) {
        Color albedo = surfaces::epoxy.albedo * (0.9f + 0.2f * fractalNoise(p * 0.3f, 2, 59));
        return lit(withAlbedo(surfaces::epoxy, albedo), bevelNormal(body, p, 3.0f, 1.2f), p);
    });
    Box box = network.body();
    fill(canvas, circle({box.left + 5, box.centre().y}, 1.6f), grey(0.85f), 0.8f);
    // Shifted 3 to the right to make room for the dot, which marks the end of pin 0, the one with
    // the square pad.
    printMarking(canvas, {network.marking}, box.centre() + Vec2{3, 0}, 0.95f, false, grey(0.8f), 0.8f);
}

void draw(Canvas& canvas, const Sticker& sticker)
{
    Shape paper = roundedBox(sticker.box, 1.2f);
    castShadow(canvas, paper, {0.7f, 0.9f}, 1.0f, 0.35f);
    fill(canvas, paper, [&](Vec2 p) {
        float fibres = valueNoise({p.x * 1.7f, p.y * 0.6f}, 71);
        return lit(Surface{rgb(226, 222, 206) * (0.95f + 0.05f * fibres), 0.1f, 8, false}, upwards(), p);
    });

    // A barcode of random bar widths over the upper part, the serial number beneath it.
    Box code{sticker.box.left + 5, sticker.box.top + 3.5f, sticker.box.right - 5, sticker.box.top + 16};
    // The seed depends only on the length of the serial: 8 characters give 8 * 7919 + 17 = 63369.
    // Serials of equal length therefore get the same sequence of bars.
    Random random(uint32_t(sticker.serial.size()) * 7919u + 17u);
    for (float x = code.left; x < code.right - 1;) {
        float bar = random.between(0.6f, 2.2f);
        // The last bar is cut at the right edge of the code area, and the loop starts no bar with
        // 1 or less of room left.
        fill(canvas, roundedBox({x, code.top, std::min(x + bar, code.right), code.bottom}, 0), grey(0.08f), 0.9f);
        x += bar + random.between(0.6f, 2.0f);
    }
    Vec2 textCentre{sticker.box.centre().x, (code.bottom + sticker.box.bottom) / 2 + 0.3f};
    printMarking(canvas, {sticker.serial}, textCentre, 0.9f, false, grey(0.08f), 0.9f);
}

void draw(Canvas& canvas, const MountingHole& hole)
{
    const Vec2 c = hole.centre;
    Shape annulus = ring(c, hole.outerRadius, hole.drillRadius);
    fill(canvas, annulus, [&](Vec2 p) {
        Color albedo = surfaces::gold.albedo * (0.85f + 0.15f * valueNoise(p * 0.8f, 61));
        return lit(withAlbedo(surfaces::gold, albedo), bevelNormal(annulus, p, 1.2f, 0.6f), p);
    });
    fill(canvas, circle(c, hole.drillRadius), [&](Vec2 p) {
        // Through the hole: a dark desk, framed by the plated barrel wall lit on the far side.
        Vec2 offset = p - c;
        // The wall fades in over the outer 2 units of the drill radius; further in, only the dark
        // desk shows.
        float towardsWall = smoothstep(hole.drillRadius - 2.0f, hole.drillRadius, length(offset));
        // Shadows fall down and to the right, so the light comes from the upper left and strikes
        // the lower right of the barrel. The opposite side clamps to 0 and keeps just the base
        // brightness of 0.2.
        float farSide = clamp01(dot(unit(offset), Vec2{0.7f, 0.7f}));
        Color barrel = surfaces::gold.albedo * (0.2f + 0.55f * farSide);
        return mix(grey(0.06f), barrel, towardsWall);
    });
}
