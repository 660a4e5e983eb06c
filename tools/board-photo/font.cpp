/*
 * Turns one line of text into a Shape that can be filled like any other outline. textBounds places
 * the line around its anchor, inkedDots looks up each character and makes a box for every inked
 * dot, and textShape wraps those boxes in a distance function. Bounds and dots both use the same
 * six-dot advance, so a change to the glyph size or spacing must keep lineWidth and inkedDots in
 * step.
 */
#include "font.h"

#include <array>
#include <cctype>
#include <memory>
#include <vector>

namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kAdvance = 6;   // one blank column between letters

// Rows run top to bottom and '#' marks ink. Each string needs kGlyphWidth characters, since
// inkedDots indexes that many columns without looking for the end of the string.
struct Glyph {
    char character;
    std::array<const char*, kGlyphHeight> rows;
};

// clang-format off
const Glyph kGlyphs[] = {
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'-', {"     ", "     ", "     ", " ### ", "     ", "     ", "     "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'(', {"   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "}},
    {')', {" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
};
// clang-format on

const Glyph* findGlyph(char character)
{
    // Lower-case letters print as capitals, as the table holds no others. The cast matters because
    // toupper is undefined for negative char values other than EOF.
    char wanted = char(std::toupper(static_cast<unsigned char>(character)));
    for (const Glyph& glyph : kGlyphs)
        if (glyph.character == wanted)
            return &glyph;
    return nullptr;   // spaces and unknown characters print nothing
}

float lineWidth(const Text& text)
{
    // Without this case the formula below would give an empty line a width of minus one dot.
    if (text.content.empty())
        return 0;
    // The last letter needs no blank column after it: three characters take 3 * 6 - 1 = 17 dots.
    return float(int(text.content.size()) * kAdvance - 1) * text.dotSize;
}

// One box per inked dot; neighbouring dots overlap a little so strokes print solid.
std::vector<Box> inkedDots(const Text& text, Box bounds)
{
    std::vector<Box> dots;
    const float dot = text.dotSize;
    for (size_t i = 0; i < text.content.size(); ++i) {
        const Glyph* glyph = findGlyph(text.content[i]);
        if (!glyph)
            continue;
        // The position comes from the character's index, not from the number of glyphs found, so a
        // space or unknown character still takes up its six dots.
        float glyphLeft = bounds.left + float(i * kAdvance) * dot;
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int column = 0; column < kGlyphWidth; ++column)
                if (glyph->rows[size_t(row)][column] == '#') {
                    float left = glyphLeft + float(column) * dot;
                    float top = bounds.top + float(row) * dot;
                    // Growing each box by a tenth of a dot on every side makes direct neighbours
                    // overlap by a fifth of a dot.
                    dots.push_back(Box{left, top, left + dot, top + dot}.grown(dot * 0.1f));
                }
    }
    return dots;
}

}   // namespace

// The height is seven dots whatever the content. Two characters at dot size 1, centred on (100,
// 50), are 11 wide and give a box from (94.5, 46.5) to (105.5, 53.5).
Box textBounds(const Text& text)
{
    float width = lineWidth(text);
    float left = text.anchor.x;
    if (text.align == Align::Centre)
        left -= width / 2;
    else if (text.align == Align::Right)
        left -= width;
    float top = text.anchor.y - float(kGlyphHeight) * text.dotSize / 2;
    return {left, top, left + width, top + float(kGlyphHeight) * text.dotSize};
}

Shape textShape(const Text& text)
{
    Box bounds = textBounds(text);
    // The dots are computed once and held by shared pointer, so copies of the distance function
    // share one list, which lives as long as any of them and does not depend on the Text.
    auto dots = std::make_shared<std::vector<Box>>(inkedDots(text, bounds));
    const float corner = text.dotSize * 0.12f;
    return {bounds, [dots, corner](Vec2 p) {
                // The smallest distance to any box is the distance to their union. Text without
                // ink keeps this huge value, so every point counts as far outside. Each query
                // walks all dots, so the cost grows with the length of the text.
                float nearest = 1e9f;
                for (const Box& dot : *dots)
                    nearest = std::min(nearest, roundedBoxDistance(p, dot, corner));
                return nearest;
            }};
}
