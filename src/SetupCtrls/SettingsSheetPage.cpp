// The settings sheet laid out on a printer's page: the heading across the top, then the board's
// picture and the sections in two columns, row by row. Everything is measured in pixels of the
// screen and printed at a whole number of the printer's pixels for each, so that the jumpers are
// drawn by the screen's own rules, each pixel a sharp block, as large as the page allows.
#include <algorithm>
#include <functional>

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/SettingsSheet.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Printer.h"

namespace {

constexpr int kColumnWidth = 310, kColumnGap = 24, kSheetWidth = 2 * kColumnWidth + kColumnGap;
constexpr int kRowGap = 18, kHeadingGap = 14, kPictureSize = 300;
constexpr int kPartsMargin = 4;          // around a panel's parts
constexpr int kBadgeSize = 26;           // the number beside a circle on the picture, in the board's pixels
constexpr double kLargest = 1.25;        // at most this much larger than on the screen
constexpr int kLargestPictureScale = 2;  // the photograph has no finer detail

TFont SheetFont(const char* name, int pixels, TFontStyles style, int scale) {
  TFont font;
  font.SetName(name);
  font.SetHeight(-pixels * scale);
  font.SetStyle(style);
  font.SetColor(clBlack);
  return font;
}
TFont HeadingFont(int scale) { return SheetFont("Tahoma", 24, fsBold, scale); }
TFont CaptionFont(int scale) { return SheetFont("MS Sans Serif", 13, fsBold, scale); }
TFont TextFont(int scale) { return SheetFont("MS Sans Serif", 12, 0, scale); }

// Text as it stands: the canvas takes "&" for a mnemonic mark, as in captions.
std::string Literally(const std::string& text) {
  std::string literal;
  for (const char c : text) literal += c == '&' ? std::string("&&") : std::string(1, c);
  return literal;
}

// A piece of the page: its height at a scale, and how it draws itself at a place.
struct TBlock {
  int Height = 0;
  std::function<void(TCanvas&, int x, int y)> Draw;
};

// The part of the panel its controls take, with a small margin, within the panel.
TRect PartsArea(TRadioPanel* panel) {
  TRect area{panel->ClientWidth(), panel->ClientHeight(), 0, 0};
  for (int i = 0; i < panel->ControlCount(); ++i) {
    TControl* control = panel->Controls(i);
    if (!control->Visible()) continue;
    const TRect bounds = control->BoundsRect();
    area = {std::min(area.Left, bounds.Left), std::min(area.Top, bounds.Top), std::max(area.Right, bounds.Right),
            std::max(area.Bottom, bounds.Bottom)};
  }
  if (area.Left >= area.Right) return {};
  return {std::max(area.Left - kPartsMargin, 0), std::max(area.Top - kPartsMargin, 0),
          std::min(area.Right + kPartsMargin, panel->ClientWidth()),
          std::min(area.Bottom + kPartsMargin, panel->ClientHeight())};
}

// The panel's parts as its popup shows them: the jumpers and labels painted by their own code, and
// each field a box with its text, since fields have windows of their own that paint apart.
void PaintPanel(TRadioPanel* panel, const TRect& area, int scale, TBitmap& bitmap) {
  panel->PaintTo(bitmap, area, scale);
  TCanvas& canvas = bitmap.Canvas();
  for (int i = 0; i < panel->ControlCount(); ++i) {
    TControl* field = panel->Controls(i);
    if (!field->IsWindowed() || !field->Visible()) continue;
    const TRect box = Shifted(field->BoundsRect(), {-area.Left, -area.Top});
    canvas.Pen().Color = clBtnShadow;
    canvas.Brush().Color = clWindow;
    canvas.Rectangle(box);
    canvas.Font().Assign(field->Font());
    canvas.Font().SetColor(clWindowText);
    const int top = (box.Top + box.Bottom - canvas.TextHeight(field->Text())) / 2;
    canvas.TextRect(Rect(box.Left + 4, top, box.Right - 2, box.Bottom), Literally(field->Text()), taLeftJustify);
  }
}

TBlock SectionBlock(const TSheetSection& section, int number, int scale, TCanvas& measure) {
  TRadioPanel* panel = section.Circle->RadioPanel();
  const TRect area = PartsArea(panel);
  const int width = kColumnWidth * scale, gap = 4 * scale;
  // A paragraph of the section, with the height it takes in the column.
  struct Line {
    TFont font;
    std::string text;
    int height;
  };
  auto line = [&](const TFont& font, const std::string& text) {
    measure.Font().Assign(font);
    const std::string literal = Literally(text);
    return Line{font, literal, measure.TextExtent(literal, width).cy};
  };
  const Line caption = line(CaptionFont(scale), std::to_string(number) + "  " + section.Caption);
  std::vector<Line> below;
  for (const TSheetField& field : section.Fields) {
    below.push_back(line(TextFont(scale), field.Name + ": " + field.Value));
    if (!field.Words.empty()) below.push_back(line(TextFont(scale), field.Words));
  }
  int total = caption.height + gap + area.Height() * scale + gap;
  for (const Line& text : below) total += text.height;
  return {total, [=](TCanvas& canvas, int x, int y) {
            auto write = [&](const Line& text) {
              canvas.Font().Assign(text.font);
              canvas.TextRect(Rect(x, y, x + width, y + text.height), text.text, taLeftJustify, true);
              y += text.height;
            };
            write(caption);
            y += gap;
            TBitmap drawing;
            PaintPanel(panel, area, scale, drawing);
            canvas.StretchDraw(Bounds(x, y, area.Width() * scale, area.Height() * scale), &drawing);
            y += area.Height() * scale + gap;
            for (const Line& text : below) write(text);
          }};
}

// The board with its circles, each setting circle numbered as its section.
TBlock PictureBlock(TBoardImage* board, const std::vector<TSheetSection>& sections, int scale) {
  const int width = kPictureSize * scale;
  const int height = width * board->Height() / std::max(board->Width(), 1);
  return {height, [=](TCanvas& canvas, int x, int y) {
            TBitmap picture;
            const int pictureScale = std::clamp((width + board->Width() - 1) / std::max(board->Width(), 1), 1,
                                                kLargestPictureScale);
            board->PaintTo(picture, board->ClientRect(), pictureScale);
            TCanvas& badges = picture.Canvas();
            for (std::size_t i = 0; i < sections.size(); ++i) {
              const TRect circle = sections[i].Circle->BoundsRect();
              const int left = std::clamp(circle.Left - kBadgeSize / 2, 0, std::max(0, board->Width() - kBadgeSize));
              const int top = std::clamp(circle.Top - kBadgeSize / 2, 0, std::max(0, board->Height() - kBadgeSize));
              badges.Pen().Color = clBlack;
              badges.Brush().Color = clWhite;
              badges.Ellipse(left, top, left + kBadgeSize, top + kBadgeSize);
              badges.Font().Assign(SheetFont("MS Sans Serif", 18, fsBold, 1));
              const std::string number = std::to_string(i + 1);
              const int textTop = top + (kBadgeSize - badges.TextHeight(number)) / 2;
              badges.TextRect(Rect(left, textTop, left + kBadgeSize, top + kBadgeSize), number, taCenter);
            }
            canvas.StretchDraw(Bounds(x, y, width, height), &picture);
          }};
}

struct TPageLayout {
  TBlock Heading;
  std::vector<TBlock> Cells;  // two to a row
  int Height = 0;
};

TPageLayout LayOut(TBoardImage* board, const std::string& heading, const std::vector<TSheetSection>& sections,
                   int scale, TCanvas& measure) {
  TPageLayout page;
  measure.Font().Assign(HeadingFont(scale));
  const int sheetWidth = kSheetWidth * scale;
  const int headingHeight = measure.TextExtent(Literally(heading), sheetWidth).cy;
  page.Heading = {headingHeight, [=](TCanvas& canvas, int x, int y) {
                    canvas.Font().Assign(HeadingFont(scale));
                    canvas.TextRect(Rect(x, y, x + sheetWidth, y + headingHeight), Literally(heading), taCenter,
                                    true);
                  }};
  page.Cells.push_back(PictureBlock(board, sections, scale));
  for (std::size_t i = 0; i < sections.size(); ++i)
    page.Cells.push_back(SectionBlock(sections[i], static_cast<int>(i) + 1, scale, measure));
  page.Height = headingHeight + kHeadingGap * scale;
  for (std::size_t row = 0; row < page.Cells.size(); row += 2) {
    const int right = row + 1 < page.Cells.size() ? page.Cells[row + 1].Height : 0;
    page.Height += std::max(page.Cells[row].Height, right) + (row + 2 < page.Cells.size() ? kRowGap * scale : 0);
  }
  return page;
}

}  // namespace

void TSettingsSheet::Print(TPrinter& printer) const {
  printer.BeginDoc();
  TCanvas& canvas = printer.Canvas();
  const int pageWidth = printer.PageWidth(), pageHeight = printer.PageHeight();
  // As large as the page takes, up to a little larger than on the screen.
  int scale = std::max(1, std::min(static_cast<int>(printer.Resolution() * kLargest / 96), pageWidth / kSheetWidth));
  TPageLayout page = LayOut(FBoard, FHeading, FSections, scale, canvas);
  while (scale > 1 && page.Height > pageHeight) page = LayOut(FBoard, FHeading, FSections, --scale, canvas);

  const int left = std::max(0, (pageWidth - kSheetWidth * scale) / 2);
  int y = 0;
  page.Heading.Draw(canvas, left, y);
  y += page.Heading.Height + kHeadingGap * scale;
  for (std::size_t row = 0; row < page.Cells.size(); row += 2) {
    page.Cells[row].Draw(canvas, left, y);
    int rowHeight = page.Cells[row].Height;
    if (row + 1 < page.Cells.size()) {
      page.Cells[row + 1].Draw(canvas, left + (kColumnWidth + kColumnGap) * scale, y);
      rowHeight = std::max(rowHeight, page.Cells[row + 1].Height);
    }
    y += rowHeight + kRowGap * scale;
  }
  printer.EndDoc();
}
