/*
 * Lays out a door's sizing report on one sheet as a list of items, then either draws that list or
 * reports its boxes. The constructor calculates the door anew from the source's values and
 * prepares the fonts; LayOut fills m_items section by section, and Draw and Boxes read it. Across,
 * positions are in device units; down, they are in twips until the moment of drawing. The sections
 * at the foot are laid out first from zero and shifted down, and the chart fills what remains. The
 * functions at the end wrap this for a preview, a printer and a PDF's properties.
 */
#include "SizingReport.h"

#include "CFont.h"
#include "CPen.h"
#include "ProfileColours.h"
#include "ReportTexts.h"

#include "CalculateDoor.h"
#include "ComputeResultFigures.h"
#include "DoorDigest.h"
#include "DoorWarnings.h"
#include "DriveCatalogue.h"
#include "GuardCase.h"
#include "LimitChecks.h"
#include "NumberText.h"
#include "UiTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#ifndef WEGBILD_VERSION
#define WEGBILD_VERSION ""
#endif

namespace
{
constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;
// The vertical unit of the layout, the same at any resolution: 1 mm is 56.7 twips, rounded to 57,
// and one point is 20.
constexpr double kTwipsPerInch = 1440.0;
// A line of text is this many times its font's size high.
constexpr double kLineSpacing = 1.2;
// The sheet's margins: the sides and the top and bottom.
constexpr double kSideMarginMm = 18.0;
constexpr double kTopMarginMm = 15.0;
constexpr double kBottomMarginMm = 15.0;
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kMuted = RGB(90, 90, 90);
constexpr COLORREF kWarningColour = RGB(204, 0, 0); // the window's warning colour
constexpr const char* kEllipsis = "\u2026";

// The values index both kFontSpecs and m_fonts, so a new font needs its entry in kFontSpecs at the
// same place, and kFontCount has to stay last.
enum ReportFont
{
    kBodyFont,
    kSmallFont,
    kBoldFont,
    kHeadingFont,
    kTitleFont,
    kFontCount,
};
struct FontSpec
{
    // Scaled by the vertical resolution when the fonts are made: 8.25 pt is 8.25 * 96 / 72 = 11
    // pixels at 96 per inch.
    double points;
    LONG weight;
};
// Sizes in multiples of 0.75 pt, whole pixels at a screen's 96 per inch, so that a preview
// sets its texts as wide as a printer does.
constexpr FontSpec kFontSpecs[kFontCount] = {
    {8.25, FW_NORMAL}, {6.75, FW_NORMAL}, {8.25, FW_BOLD}, {9.75, FW_BOLD}, {15.75, FW_BOLD},
};

// One thing the page draws: a text of one or more lines, a straight line, or a polyline (the
// chart's curves, which no box reports: the plot's box covers them).
struct ReportItem
{
    enum class Kind
    {
        Text,
        Line,
        Curve,
        Area, // a box for the tests only, drawn as nothing (the plot)
    };
    Kind kind = Kind::Text;
    // Left and right are in device units, top and bottom in twips; DeviceRect converts the latter
    // two. A curve leaves it empty.
    RECT rect{};
    std::string text;
    std::vector<std::string> lines; // the text as wrapped
    std::vector<int> lineX;         // each line's left edge
    // In twips, so that line i of a text starts at rect.top + i * nLineHeight before the
    // conversion.
    int nLineHeight = 0;
    ReportFont font = kBodyFont;
    COLORREF colour = kInk;
    // In device units, since it goes to the pen unconverted.
    int nPenWidth = 0;
    // For lines and curves: x in device units, y in twips, as in rect.
    std::vector<POINT> points;
};

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The text without its last UTF-8 character.
void DropLastCharacter(std::string& text)
{
    // The continuation bytes go first, then the byte that starts the character: "a…" ends in E2 80
    // A6, so A6 and 80 are dropped here and E2 below, which leaves "a" and no broken sequence.
    while (!text.empty() && IsContinuationByte(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

std::string JoinLines(const std::string& text)
{
    std::string joined = text;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    return joined;
}

std::string LocalTimeText(std::time_t when, UiLanguage language)
{
    std::tm local{};
#if defined(_WIN32)
    // The two runtimes take the same arguments in opposite order. Both fill the caller's own
    // structure rather than a shared static one.
    localtime_s(&local, &when);
#else
    localtime_r(&when, &local);
#endif
    char text[32] = {};
    std::strftime(text, sizeof text,
                  language == UiLanguage::German ? "%d.%m.%Y %H:%M" : "%Y-%m-%d %H:%M", &local);
    return text;
}

// The margin of a figure below its limit in whole per cent, rounded so that it never reads
// safer than it is: down, and below zero whenever the figure is above the limit (IsAboveLimit:
// a figure that carries the limit up to its calculation's rounding reads 0 %).
std::string MarginText(double figure, double limit)
{
    // The negated comparison also catches a limit that is not a number. Zero and negative limits
    // give the dash too, since the margin divides by the limit.
    if (std::isnan(figure) || !(limit > 0.0))
        return "\u2013";
    const double margin = (limit - figure) / limit * 100.0;
    // With a limit of 10, a figure of 8.55 leaves 14.5 % and reads +14 %. A figure of 10.02 that
    // counts as above the limit gives -0.2 %, which floor takes to -1 %. The two clamps below keep
    // the sign in step with IsAboveLimit when rounding noise puts the margin on the other side of
    // zero.
    double shown = std::floor(margin);
    if (!IsAboveLimit(figure, limit))
        shown = std::max(shown, 0.0);
    else
        shown = std::min(shown, -1.0);
    // Has to come before the cast: an infinite or huge value does not fit an int, and converting
    // it would be undefined.
    if (!(shown >= -999.0))
        return "< -999 %"; // an infinite figure too
    const int whole = static_cast<int>(shown);
    return (whole > 0 ? "+" : "") + FormatInteger(whole) + " %";
}

// One use is one report: construct, call LayOut once, then Draw or Boxes. LayOut appends to
// m_items without clearing it, so a second call would double the page. The object keeps references
// to the device context and the source, which must both outlive it, and it leaves its own fonts
// selected in the context until it is destroyed, which is why it cannot be copied.
class CSizingReport
{
public:
    CSizingReport(CDC& dc, const ReportFrame& frame, const ReportSource& source);
    ~CSizingReport();
    CSizingReport(const CSizingReport&) = delete;
    CSizingReport& operator=(const CSizingReport&) = delete;

    void LayOut();
    void Draw();
    std::vector<ReportBox> Boxes() const;

private:
    int MmX(double mm) const
    {
        // Each length is rounded once, from millimetres: 18 mm is 68 units at 96 per inch and 425
        // at 600.
        return static_cast<int>(std::lround(mm * m_frame.nDpiX / kMmPerInch));
    }
    // Heights and vertical places are laid out in twips, a unit of its own, and only then
    // taken to the device: rounded line by line in device units, the page would creep by
    // millimetres between a screen's resolution and a printer's.
    int MmY(double mm) const
    {
        return static_cast<int>(std::lround(mm * kTwipsPerInch / kMmPerInch));
    }
    int TwipsY(int device) const
    {
        return static_cast<int>(
            std::lround(static_cast<double>(device) * kTwipsPerInch / m_frame.nDpiY));
    }
    int DeviceY(int twips) const
    {
        return static_cast<int>(
            std::lround(static_cast<double>(twips) * m_frame.nDpiY / kTwipsPerInch));
    }
    RECT DeviceRect(const RECT& rect) const
    {
        // Both edges are converted, not an edge and a height, so two boxes that touch in twips
        // still share an edge in device units.
        return RECT{rect.left, DeviceY(rect.top), rect.right, DeviceY(rect.bottom)};
    }
    // Measures with the device context, so it selects the font there and leaves it selected.
    int TextWidth(const std::string& text, ReportFont font);
    // In twips and from the font's nominal size, not from the device's metrics, so a page has the
    // same line heights on a screen and on a printer.
    int LineHeight(ReportFont font);
    // The text wrapped at spaces into lines no wider than nWidth (a longer word is broken
    // between characters); a text of more than nMaxLines lines (0: any) keeps as many and ends
    // in an ellipsis.
    std::vector<std::string> Wrap(const std::string& text, int nWidth, ReportFont font,
                                  int nMaxLines);
    // Places the text at (x, y) in the column of nWidth, aligned by nAlign (DT_LEFT,
    // DT_CENTER, DT_RIGHT); returns its item's index. The box is the text's own extent.
    std::size_t AddText(int x, int y, int nWidth, const std::string& text, ReportFont font,
                        UINT nAlign = DT_LEFT, COLORREF colour = kInk, int nMaxLines = 0);
    // Takes an index because adding an item may reallocate m_items, which would leave a reference
    // or pointer to an earlier item dangling.
    int Bottom(std::size_t index) const { return m_items[index].rect.bottom; }
    void AddLine(int x1, int y1, int x2, int y2, int nWidth, COLORREF colour);
    void AddCurve(std::vector<POINT> points, int nWidth, COLORREF colour);
    void MoveItems(std::size_t first, int dy);

    // The sections, each from its top y; each returns the y below it.
    int LayOutTitle(int y);
    int LayOutInputs(int y);
    int LayOutFigures(int y);
    int LayOutWarnings(int y);
    int LayOutBasis(int y);
    int LayOutSignatures(int y);
    void LayOutChart(int top, int bottom);
    // Label and value pairs in a column, the values beside the widest label.
    int LayOutPairs(int x, int y, int nWidth,
                    const std::vector<std::pair<std::string, std::string>>& pairs,
                    int nValueLines = 1);
    int Heading(int y, const std::string& text);

    CDC& m_dc;
    ReportFrame m_frame;
    const ReportSource& m_source;
    const ReportTexts& m_texts;
    const UiTexts& m_ui;
    std::string m_strSeparator;
    DoorForm m_form;
    DoorCalculation m_calculation;
    LimitCheck m_check;
    std::array<CFont, kFontCount> m_fonts;
    // The caller's font, put back by the destructor.
    CFont* m_pOldFont = nullptr;
    // The content's area: left and right in device units, top and bottom in twips.
    int m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0;
    std::vector<ReportItem> m_items;
};

CSizingReport::CSizingReport(CDC& dc, const ReportFrame& frame, const ReportSource& source)
    : m_dc(dc), m_frame(frame), m_source(source), m_texts(ReportTextsFor(source.language)),
      m_ui(TextsFor(source.language)), m_strSeparator(DecimalSeparator())
{
    // A resolution of zero would divide by zero in TwipsY and give fonts of no height, so 96 per
    // inch stands in for it.
    if (m_frame.nDpiX <= 0)
        m_frame.nDpiX = 96;
    if (m_frame.nDpiY <= 0)
        m_frame.nDpiY = 96;
    // The window calculates from its form; so does the page, from the same door, now.
    m_form = FormFromDoorValues(source.values, m_strSeparator);
    // The order matters: the calculation reads the form made above, and the limit check reads the
    // calculation's results and inputs.
    m_calculation = CalculateDoor(m_form, source.language);
    m_check = CheckLimits(m_calculation.results, m_calculation.inputs,
                          ForceLimitOf(source.values.guardCase));

    for (int i = 0; i < kFontCount; ++i)
    {
        LOGFONT lf{};
        // A negative height asks GDI for the character height without the internal leading, which
        // is what a point size means: 8.25 pt at 600 per inch gives -69.
        lf.lfHeight =
            -static_cast<LONG>(std::lround(kFontSpecs[i].points * m_frame.nDpiY / kPointsPerInch));
        lf.lfWeight = kFontSpecs[i].weight;
        m_fonts[i].CreateFontIndirect(&lf);
    }
    // This first selection returns the caller's font. Later selections in TextWidth and Draw drop
    // what they replace, because that is one of the report's own fonts.
    m_pOldFont = m_dc.SelectObject(&m_fonts[kBodyFont]);

    // The margins from the sheet's edges, kept inside the printable area, which a printer
    // centres on the sheet.
    const int printableRight = m_frame.nPaperWidth - 2 * m_frame.nOffsetX;
    const int printableBottom = m_frame.nPaperHeight - 2 * m_frame.nOffsetY;
    // Device coordinates start at the printable area's corner, not at the sheet's, so the
    // unprintable offset is taken off the margin. At 600 per inch with an offset of 100 units the
    // 18 mm margin is 425 - 100 = 325. An offset larger than the margin gives 0, the edge of what
    // can be printed.
    m_nLeft = std::max(MmX(kSideMarginMm) - m_frame.nOffsetX, 0);
    m_nTop = std::max(MmY(kTopMarginMm) - TwipsY(m_frame.nOffsetY), 0);
    // Seen from the same corner, the right margin is the sheet's width less the offset and the
    // margin: 4961 - 100 - 425 = 4436. The limit at printableRight takes effect when the offset is
    // wider than the margin.
    m_nRight =
        std::min(m_frame.nPaperWidth - m_frame.nOffsetX - MmX(kSideMarginMm), printableRight);
    m_nBottom = std::min(TwipsY(m_frame.nPaperHeight - m_frame.nOffsetY) - MmY(kBottomMarginMm),
                         TwipsY(printableBottom));
}

CSizingReport::~CSizingReport()
{
    // Runs before m_fonts is destroyed, so that no font is deleted while the context still has it
    // selected.
    if (m_pOldFont != nullptr)
        m_dc.SelectObject(m_pOldFont);
}

int CSizingReport::TextWidth(const std::string& text, ReportFont font)
{
    m_dc.SelectObject(&m_fonts[font]);
    return m_dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
}

int CSizingReport::LineHeight(ReportFont font)
{
    return static_cast<int>(
        std::lround(kFontSpecs[font].points * kLineSpacing * kTwipsPerInch / kPointsPerInch));
}

std::vector<std::string> CSizingReport::Wrap(const std::string& text, int nWidth, ReportFont font,
                                             int nMaxLines)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The comparison includes the end of the text, so an empty text still gives one empty line and
    // a trailing line break gives an empty last line. Callers can therefore count on at least one
    // line of height.
    while (start <= text.size())
    {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        std::size_t pos = 0;
        bool first = true;
        while (pos <= paragraph.size())
        {
            const std::size_t space = std::min(paragraph.find(' ', pos), paragraph.size());
            std::string word = paragraph.substr(pos, space - pos);
            // The first word is taken whatever its width and is broken below if it is too wide.
            // Two spaces in a row yield an empty word between them, which keeps the spacing inside
            // a line.
            const std::string joined = first ? word : line + " " + word;
            if (first || TextWidth(joined, font) <= nWidth)
                line = joined;
            else
            {
                lines.push_back(line);
                line = word;
            }
            first = false;
            // A word wider than the column is broken between characters.
            while (TextWidth(line, font) > nWidth && line.size() > 1)
            {
                // The head becomes the part that fits, and the rest goes round again: with room
                // for three letters of equal width "abcdefgh" gives "abc" and "def", and "gh"
                // stays in line so that the next word can join it.
                std::string head = line;
                while (head.size() > 1 && TextWidth(head, font) > nWidth)
                    DropLastCharacter(head);
                lines.push_back(head);
                line = line.substr(head.size());
            }
            // At the last word space is the paragraph's length, so this steps past it and ends the
            // loop.
            pos = space + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    if (nMaxLines > 0 && static_cast<int>(lines.size()) > nMaxLines)
    {
        // The surplus lines are dropped, then characters are taken off the last kept line until
        // the ellipsis fits beside it. Blanks left at the cut go too, so that the ellipsis follows
        // a character directly.
        lines.resize(static_cast<std::size_t>(nMaxLines));
        std::string& last = lines.back();
        while (!last.empty() && TextWidth(last + kEllipsis, font) > nWidth)
            DropLastCharacter(last);
        while (!last.empty() && last.back() == ' ')
            last.pop_back();
        last += kEllipsis;
    }
    return lines;
}

std::size_t CSizingReport::AddText(int x, int y, int nWidth, const std::string& text,
                                   ReportFont font, UINT nAlign, COLORREF colour, int nMaxLines)
{
    ReportItem item;
    item.kind = ReportItem::Kind::Text;
    item.font = font;
    item.colour = colour;
    item.nLineHeight = LineHeight(font);
    item.lines = Wrap(text, nWidth, font, nMaxLines);
    // Both start at the opposite edge of the column, so the first line sets them and the later
    // ones only widen the extent.
    int left = x + nWidth, right = x;
    for (const std::string& line : item.lines)
    {
        // Limited to the column, so that a line still too wide cannot begin left of x when it is
        // centred or set to the right.
        const int width = std::min(TextWidth(line, font), nWidth);
        int lineX = x;
        if (nAlign & DT_RIGHT)
            lineX = x + nWidth - width;
        else if (nAlign & DT_CENTER)
            lineX = x + (nWidth - width) / 2;
        item.lineX.push_back(lineX);
        left = std::min(left, lineX);
        right = std::max(right, lineX + width);
    }
    // An empty text has no width; its box is made one unit wide, so that it is never an empty
    // rectangle.
    if (right <= left)
        right = left + 1;
    item.rect = RECT{left, y, right, y + item.nLineHeight * static_cast<int>(item.lines.size())};
    // The box names the text as it reads: lines joined where the text was wrapped, the end
    // shortened where it was.
    std::string shown;
    for (std::size_t i = 0; i < item.lines.size(); ++i)
        shown += (i > 0 ? " " : "") + item.lines[i];
    item.text =
        nMaxLines > 0 && shown.find(kEllipsis) != std::string::npos ? shown : JoinLines(text);
    m_items.push_back(std::move(item));
    return m_items.size() - 1;
}

void CSizingReport::AddLine(int x1, int y1, int x2, int y2, int nWidth, COLORREF colour)
{
    ReportItem item;
    item.kind = ReportItem::Kind::Line;
    item.nPenWidth = nWidth;
    item.colour = colour;
    item.points = {POINT{x1, y1}, POINT{x2, y2}};
    // The box includes the pen's thickness, half of it on each side and rounded up. The pen is in
    // device units, so the vertical half is converted to twips: a 7 unit pen at 600 per inch adds
    // 4 units across and 9 twips down.
    const int half = (nWidth + 1) / 2;
    const int halfY = TwipsY(nWidth + 1) / 2;
    item.rect = RECT{std::min(x1, x2) - half, std::min(y1, y2) - halfY, std::max(x1, x2) + half,
                     std::max(y1, y2) + halfY};
    m_items.push_back(std::move(item));
}

void CSizingReport::AddCurve(std::vector<POINT> points, int nWidth, COLORREF colour)
{
    ReportItem item;
    item.kind = ReportItem::Kind::Curve;
    item.nPenWidth = nWidth;
    item.colour = colour;
    // The rectangle stays empty, which is why Boxes leaves curves out.
    item.points = std::move(points);
    m_items.push_back(std::move(item));
}

// Shifts the items from index first to the end of the list by dy twips. It suits a block whose
// height is known only once it is laid out: note the list's size, lay the block out from zero,
// then move it before anything else is added.
void CSizingReport::MoveItems(std::size_t first, int dy)
{
    for (std::size_t i = first; i < m_items.size(); ++i)
    {
        ReportItem& item = m_items[i];
        item.rect.top += dy;
        item.rect.bottom += dy;
        // Draw takes lines from their points and texts from their rectangle, so both have to move
        // together.
        for (POINT& point : item.points)
            point.y += dy;
    }
}

int CSizingReport::Heading(int y, const std::string& text)
{
    const std::size_t index = AddText(m_nLeft, y, m_nRight - m_nLeft, text, kHeadingFont);
    return Bottom(index) + MmY(1.0);
}

int CSizingReport::LayOutPairs(int x, int y, int nWidth,
                               const std::vector<std::pair<std::string, std::string>>& pairs,
                               int nValueLines)
{
    const int gap = MmX(2.0);
    int labelWidth = 0;
    for (const auto& [label, value] : pairs)
        labelWidth = std::max(labelWidth, TextWidth(label, kBodyFont));
    // A long label may take half the column at most; beyond that it is shortened with an ellipsis,
    // so the values keep their room.
    labelWidth = std::min(labelWidth, nWidth / 2);
    for (const auto& [label, value] : pairs)
    {
        const std::size_t labelIndex =
            AddText(x, y, labelWidth, label, kBodyFont, DT_LEFT, kMuted, 1);
        // The row is as deep as the taller of its two texts, since a value may wrap while its
        // label keeps to one line. A pair without a value still shows its label and takes up its
        // row.
        int bottom = Bottom(labelIndex);
        if (!value.empty())
        {
            const std::size_t valueIndex =
                AddText(x + labelWidth + gap, y, nWidth - labelWidth - gap, value, kBodyFont,
                        DT_LEFT, kInk, nValueLines);
            bottom = std::max(bottom, Bottom(valueIndex));
        }
        y = bottom;
    }
    return y;
}

int CSizingReport::LayOutTitle(int y)
{
    const int width = m_nRight - m_nLeft;
    // The title is limited to a third of the line, the version below gets the last quarter, and
    // the heading what is left between them.
    const std::size_t title = AddText(m_nLeft, y, width / 3, "Wegbild", kTitleFont);
    const int titleHeight = Bottom(title) - y;
    // The heading and the version stand on the title's baseline row, beside it.
    const int rowY = y + titleHeight - LineHeight(kHeadingFont);
    const int headingX = m_items[title].rect.right + MmX(4.0);
    AddText(headingX, rowY, m_nRight - headingX - width / 4, m_texts.heading, kHeadingFont, DT_LEFT,
            kInk, 1);
    AddText(m_nRight - width / 4, rowY, width / 4,
            std::string(m_texts.version) + " " + WEGBILD_VERSION, kBodyFont, DT_RIGHT, kMuted, 1);
    y = Bottom(title) + MmY(1.5);
    // 0.3 mm is 7 units at 600 per inch and 1 at 96; the lower bound keeps the width from rounding
    // to zero on a coarser device.
    AddLine(m_nLeft, y, m_nRight, y, std::max(1, MmX(0.3)), kInk);
    y += MmY(1.5);

    const DoorDetails& details = m_source.details;
    const int columnGap = MmX(6.0);
    const int column = (width - columnGap) / 2;
    const std::string fileName =
        m_source.fileName.empty() ? std::string(m_texts.unsaved) : m_source.fileName;
    const int left = LayOutPairs(m_nLeft, y, column,
                                 {{m_texts.project, details.project},
                                  {m_texts.door, details.door},
                                  {m_texts.customer, details.customer},
                                  {m_texts.file, fileName}});
    const int right =
        LayOutPairs(m_nLeft + column + columnGap, y, column,
                    {{m_texts.author, details.author},
                     {m_texts.checkedBy, details.checkedBy},
                     {m_texts.createdAt, LocalTimeText(m_source.createdAt, m_source.language)},
                     {m_texts.digest, DoorDigest(m_source.values)}});
    // Both columns started at the same y and may differ in depth, so what follows goes below the
    // deeper one.
    y = std::max(left, right);
    // Notes run over the full line and are cut after three lines, which bounds the height they can
    // take from the chart.
    if (!details.notes.empty())
        y = LayOutPairs(m_nLeft, y, width, {{m_texts.notes, details.notes}}, 3);
    y += MmY(1.5);
    AddLine(m_nLeft, y, m_nRight, y, std::max(1, MmX(0.3)), kInk);
    return y + MmY(2.5);
}

int CSizingReport::LayOutInputs(int y)
{
    const DoorValues& values = m_source.values;
    // A model id that is not in the catalogue falls back to the default model, so the caption,
    // speed limit and factor below have a model to come from.
    const DriveModel* pFound = FindDriveModelById(values.modelId);
    const DriveModel& model = pFound != nullptr ? *pFound : DefaultDriveModel();
    const bool german = m_source.language == UiLanguage::German;
    // A field left empty reads as a dash without its unit.
    auto field = [](const std::string& text, const char* unit)
    { return text.empty() ? std::string("\u2013") : text + " " + unit; };
    // Telescopic is asked first, so it wins if both flags are set.
    const char* leaves = values.telescopic       ? m_ui.telescopicDoor
                         : values.opposingLeaves ? m_ui.opposingLeaves
                                                 : m_ui.singleLeaf;
    std::vector<std::pair<std::string, std::string>> inputs = {
        {m_texts.doorKind, values.horizontal ? m_ui.horizontalDoor : m_ui.verticalDoor},
        {m_texts.leaves, leaves},
    };
    // With two leaves each mass also names its leaf in brackets, by order for a telescopic door
    // and by side otherwise. The form decides whether there is a second mass, not the flags read
    // above.
    if (m_form.secondLeafMassShown)
    {
        const bool telescopic = values.telescopic;
        inputs.emplace_back(
            WithoutMnemonic(m_ui.leafMassCaption),
            field(m_form.leafMassText, "kg") + " (" +
                WithoutMnemonic(telescopic ? m_ui.telescopicFirstLeaf : m_ui.sideFirstLeaf) + ")");
        inputs.emplace_back(
            m_texts.secondLeafMass,
            field(m_form.secondLeafMassText, "kg") + " (" +
                WithoutMnemonic(telescopic ? m_ui.telescopicSecondLeaf : m_ui.sideSecondLeaf) +
                ")");
    }
    else
        inputs.emplace_back(WithoutMnemonic(m_ui.leafMassCaption),
                            field(m_form.leafMassText, "kg"));
    inputs.emplace_back(WithoutMnemonic(m_ui.travelCaption), field(m_form.travelText, "mm"));
    inputs.emplace_back(WithoutMnemonic(m_ui.staticFrictionCaption),
                        field(m_form.staticFrictionText, "N"));
    inputs.emplace_back(WithoutMnemonic(m_ui.rollingFrictionCaption),
                        field(m_form.rollingFrictionText, "N"));
    inputs.emplace_back(WithoutMnemonic(m_ui.designatedTimeCaption),
                        field(m_form.designatedTimeText, "s"));
    const GuardCase guard = values.guardCase;
    inputs.emplace_back(m_texts.guardCase, guard == GuardCase::NoDevice ? m_texts.guardNoDevice
                                                                        : m_texts.guardReopening);
    inputs.emplace_back(m_ui.limitsCaption, LimitText(EnergyLimitOf(guard)) + " J, " +
                                                LimitText(ForceLimitOf(guard)) + " N");

    const DoorInputs& in = m_calculation.inputs;
    const ProfileResults& results = m_calculation.results;
    // The speed limit is multiplied by 1000 for its unit, so 0.5 in the catalogue reads 500 mm/s.
    // The effective torque is a dash unless it is finite and a maximum torque above zero was
    // entered.
    std::vector<std::pair<std::string, std::string>> drive = {
        {m_texts.driveModel, german ? model.captionGerman : model.captionEnglish},
        {WithoutMnemonic(m_ui.pinionDiameterCaption), field(m_form.pinionDiameterText, "mm")},
        {m_texts.maxTorque, field(m_form.maxTorqueText, "Nm")},
        {m_texts.speedLimit, FormatInteger(RoundHalfUp(model.speedLimit * 1000.0)) + " mm/s"},
        {m_texts.torqueFactor, FormatSignificant(0.7, 3, m_strSeparator) + " \u00D7 " +
                                   FormatSignificant(model.familyTorqueFactor, 3, m_strSeparator)},
        {m_texts.effectiveTorque,
         std::isfinite(results.effectiveTorque) && in.maxTorque > 0.0
             ? FormatSignificant(results.effectiveTorque, 3, m_strSeparator) + " Nm"
             : std::string("\u2013")},
    };

    const int width = m_nRight - m_nLeft;
    const int columnGap = MmX(6.0);
    const int column = (width - columnGap) / 2;
    const int rightX = m_nLeft + column + columnGap;
    const std::size_t leftHeading =
        AddText(m_nLeft, y, column, m_texts.inputsHeading, kHeadingFont);
    AddText(rightX, y, column, m_texts.driveHeading, kHeadingFont);
    // Both lists start below the left heading, so their first rows line up.
    const int top = Bottom(leftHeading) + MmY(1.0);
    // The inputs may wrap to two lines because a mass carries its leaf's name; the drive's values
    // keep to one line and are shortened.
    const int left = LayOutPairs(m_nLeft, top, column, inputs, 2);
    const int right = LayOutPairs(rightX, top, column, drive);
    return std::max(left, right) + MmY(3.0);
}

int CSizingReport::LayOutFigures(int y)
{
    y = Heading(y, m_texts.figuresHeading);
    const ProfileResults& results = m_calculation.results;
    const int width = m_nRight - m_nLeft;
    if (!results.valid)
    {
        // The window shows only why; so does the page, with the force its drive presses with.
        const std::size_t why = AddText(m_nLeft, y, width, JoinLines(m_ui.cannotMoveWarning),
                                        kBoldFont, DT_LEFT, kWarningColour);
        y = Bottom(why) + MmY(1.0);
    }
    else
    {
        // The display is dereferenced only here, under valid results; the branch above does
        // without it.
        const ResultDisplay& display = *m_calculation.display;
        const ResultFigures figures = ComputeResultFigures(results, m_calculation.inputs);
        const bool vertical = m_calculation.inputs.doorKind == DoorKind::Vertical;
        const double energyLimit = m_check.energyLimit;
        // Columns in millimetres of a 174 mm line, scaled to the line's width.
        struct Column
        {
            std::string caption;
            double mm;
        };
        // The millimetres act as shares of the line. They add up to 157, or 177 with the extra
        // braking column of a vertical door, and dividing by that total makes either set fill the
        // line.
        std::vector<Column> columns = {
            {m_texts.profileColumn, 44.0},
            {std::string(m_ui.speedCaption) + "\n[mm/s]", 19.0},
            {std::string(m_ui.timeCaption).substr(1) + "\n[s]", 13.0},
            {std::string(m_ui.energyCaption) + " [J]", 17.0},
            {std::string(m_texts.energyLimitColumn) + "\n[J]", 12.0},
            {m_texts.marginColumn, 15.0},
            {std::string(display.brakeCaption) + " [mm]", 20.0},
        };
        // The rows below insert their cell under the same condition and at the same place; the two
        // have to change together, or the figures would slip under the wrong captions.
        if (vertical)
            columns.push_back({std::string(m_ui.brakeUpCaption) + " [mm]", 20.0});
        columns.push_back({std::string(m_texts.stopTimeColumn) + " [s]", 17.0});
        double totalMm = 0.0;
        for (const Column& column : columns)
            totalMm += column.mm;
        const int gap = MmX(1.5);
        std::vector<int> columnX, columnWidth;
        // Each edge from the sum of the widths before it, so that no rounding adds up.
        double sumMm = 0.0;
        for (const Column& column : columns)
        {
            const int x = m_nLeft + static_cast<int>(std::lround(sumMm / totalMm * width));
            sumMm += column.mm;
            const int next = m_nLeft + static_cast<int>(std::lround(sumMm / totalMm * width));
            columnX.push_back(x);
            columnWidth.push_back(next - x - gap);
        }
        int headerBottom = y;
        for (std::size_t c = 0; c < columns.size(); ++c)
        {
            // Each caption as the window breaks it; the unit on a line of its own.
            std::string caption = columns[c].caption;
            // "Text [mm]" becomes two lines at its last " [". A caption that already holds a line
            // break is left alone, as its breaks are set.
            const std::size_t unit = caption.rfind(" [");
            if (unit != std::string::npos && caption.find('\n') == std::string::npos)
                caption[unit] = '\n';
            const std::size_t index = AddText(columnX[c], y, columnWidth[c], caption, kSmallFont,
                                              c == 0 ? DT_LEFT : DT_RIGHT, kMuted, 3);
            headerBottom = std::max(headerBottom, Bottom(index));
        }
        y = headerBottom + MmY(0.8);
        // Ends one gap short of the edge, where the right-aligned text of the last column ends.
        AddLine(m_nLeft, y, m_nRight - gap, y, std::max(1, MmX(0.2)), kMuted);
        y += MmY(0.8);

        // These arrays and the display's rows share one order: maximum, EN 953, designated. The
        // display's labels used in the chart have another order, with EN 953 first, so an index
        // from here does not fit there.
        const char* names[3] = {m_ui.maximumLegend, m_ui.en953Legend, m_ui.designatedLegend};
        const COLORREF colours[3] = {kMaximumColour, kEn953Colour, kDesignatedColour};
        const MotionProfile* profiles[3] = {&results.maximum, &results.en953, &results.designated};
        // The designated run may have no figures; its null pointer then marks the row as not made,
        // and the margin and stopping time become a dash.
        const ProfileFigures* exact[3] = {&figures.maximum, &figures.en953,
                                          figures.designated ? &*figures.designated : nullptr};
        for (int row = 0; row < 3; ++row)
        {
            const bool shown = exact[row] != nullptr;
            const std::string none = "-"; // the lists' own mark of a run that is not made
            // In the order of the columns above, the margin at index 5, which the colouring below
            // relies on.
            std::vector<std::string> cells = {
                names[row],
                display.speedRows[row],
                display.timeRows[row],
                display.energyRows[row],
                LimitText(energyLimit),
                shown ? MarginText(exact[row]->kineticEnergy, energyLimit) : none,
                display.brakeRows[row],
            };
            if (vertical)
                cells.push_back(display.brakeUpRows[row]);
            // The time from the start of braking to standstill: a run of 2.40 s that brakes from
            // 1.85 s on shows 0.55.
            cells.push_back(shown
                                ? FormatFixed(profiles[row]->totalTime - profiles[row]->decelStart,
                                              2, m_strSeparator)
                                : none);
            const bool exceeded = shown && IsAboveLimit(exact[row]->kineticEnergy, energyLimit);
            int rowBottom = y;
            for (std::size_t c = 0; c < cells.size(); ++c)
            {
                COLORREF colour = c == 0 ? colours[row] : kInk;
                // Only the margin turns red; the first cell carries its curve's colour and so ties
                // the row to the chart.
                if (c == 5 && exceeded)
                    colour = kWarningColour;
                // The profile's name may take two lines. The figures are set to the right on one
                // line, so that their digits stand under each other.
                const std::size_t index =
                    AddText(columnX[c], y, columnWidth[c], cells[c], c == 0 ? kBoldFont : kBodyFont,
                            c == 0 ? DT_LEFT : DT_RIGHT, colour, c == 0 ? 2 : 1);
                rowBottom = std::max(rowBottom, Bottom(index));
            }
            y = rowBottom + MmY(0.3);
        }
        const std::size_t note =
            AddText(m_nLeft, y + MmY(0.5), width, m_texts.maximumNote, kSmallFont, DT_LEFT, kMuted);
        y = Bottom(note) + MmY(1.5);

        // The designated time against the shortest the drive can close in.
        std::string designated =
            WithoutMnemonic(m_ui.designatedTimeCaption) + " " +
            (m_form.designatedTimeText.empty() ? std::string(m_texts.notApplicable)
                                               : m_form.designatedTimeText + " s");
        // Row 0 is the maximum profile, whose total time is the shortest.
        designated +=
            "  \u2013  " + std::string(m_texts.shortestPossible) + " " + display.timeRows[0] + " s";
        if (!results.designatedFeasible)
            designated += "  \u2013  " + std::string(m_ui.designatedTooShort);
        const std::size_t time = AddText(m_nLeft, y, width, designated, kBodyFont, DT_LEFT,
                                         results.designatedFeasible ? kInk : kWarningColour);
        y = Bottom(time) + MmY(0.5);
    }
    // The closing force's bound against its limit; a door that cannot be moved presses too.
    const double force = m_check.closingForce;
    const double forceLimit = m_check.forceLimit;
    std::string forceText =
        std::string(m_texts.closingForce) + " " + FigureBesideLimit(force, forceLimit) +
        " N  \u2013  " + m_texts.energyLimitColumn + " " + LimitText(forceLimit) + " N  \u2013  " +
        m_texts.marginColumn + " " + MarginText(force, forceLimit);
    if (m_check.forceLimitExceeded)
        forceText += " (" + std::string(m_texts.limitExceeded) + ")";
    const std::size_t forceIndex = AddText(m_nLeft, y, width, forceText, kBodyFont, DT_LEFT,
                                           m_check.forceLimitExceeded ? kWarningColour : kInk);
    return Bottom(forceIndex) + MmY(3.0);
}

int CSizingReport::LayOutWarnings(int y)
{
    y = Heading(y, m_texts.warningsHeading);
    const std::vector<std::string> warnings =
        DoorWarnings(m_calculation, m_source.values.guardCase, m_source.language);
    const int width = m_nRight - m_nLeft;
    // With an empty list this line takes the place of the loop below, so the heading never stands
    // alone.
    if (warnings.empty())
        y = Bottom(AddText(m_nLeft, y, width, m_texts.noWarnings, kBodyFont, DT_LEFT, kMuted));
    const int bullet = MmX(3.0);
    for (const std::string& warning : warnings)
    {
        // The bullet does not advance y: it shares the first line of its warning, whose wrapped
        // lines stay indented beside it.
        AddText(m_nLeft, y, bullet, "\u2022", kBodyFont, DT_LEFT, kWarningColour, 1);
        y = Bottom(AddText(m_nLeft + bullet, y, width - bullet, JoinLines(warning), kBodyFont,
                           DT_LEFT, kWarningColour)) +
            MmY(0.5);
    }
    return y + MmY(2.5);
}

int CSizingReport::LayOutBasis(int y)
{
    y = Heading(y, m_texts.basisHeading);
    const int width = m_nRight - m_nLeft;
    const GuardCase guard = m_source.values.guardCase;
    // Names the guard case together with its limits, so the general paragraphs around it can be
    // read for this door.
    const std::string sizedFor =
        std::string(m_texts.guardCase) + " " +
        (guard == GuardCase::NoDevice ? m_texts.guardNoDevice : m_texts.guardReopening) +
        " \u2013 " + LimitsText(guard, m_source.language);
    for (const std::string& paragraph :
         {std::string(m_texts.basisLimits), sizedFor, std::string(m_texts.basisForce)})
        y = Bottom(AddText(m_nLeft, y, width, paragraph, kSmallFont, DT_LEFT, kInk)) + MmY(0.6);
    return y + MmY(2.0);
}

int CSizingReport::LayOutSignatures(int y)
{
    const int width = m_nRight - m_nLeft;
    const int gap = MmX(8.0);
    // Three equal columns with two gaps between them; the division may leave up to two units
    // unused at the right.
    const int column = (width - 2 * gap) / 3;
    const char* labels[3] = {m_texts.calculatedBy, m_texts.signatureCheckedBy,
                             m_texts.signatureDate};
    // Room to sign above each line.
    const int lineY = y + MmY(9.0);
    int bottom = lineY;
    for (int i = 0; i < 3; ++i)
    {
        const int x = m_nLeft + i * (column + gap);
        AddLine(x, lineY, x + column, lineY, std::max(1, MmX(0.25)), kInk);
        bottom = std::max(bottom, Bottom(AddText(x, lineY + MmY(1.0), column, labels[i], kSmallFont,
                                                 DT_LEFT, kMuted, 1)));
    }
    // No gap is added, as this section is the last: its bottom is meant to land on the bottom
    // margin.
    return bottom;
}

void CSizingReport::LayOutChart(int top, int bottom)
{
    const int width = m_nRight - m_nLeft;
    int y = Heading(top, m_texts.chartHeading);
    const ProfileResults& results = m_calculation.results;
    if (!results.valid)
    {
        // Without valid results there is nothing to plot, so the warning stands centred under the
        // heading, and the display is not touched.
        AddText(m_nLeft, y + MmY(4.0), width, JoinLines(m_ui.cannotMoveWarning), kHeadingFont,
                DT_CENTER, kWarningColour);
        return;
    }
    const ResultDisplay& display = *m_calculation.display;
    struct Curve
    {
        // References into the calculation held by this object, valid as long as the report is.
        const MotionProfile& profile;
        COLORREF colour;
        const std::string& timeLabel;
        const std::string& speedLabel;
        bool shown;
    };
    // The window's order: (2) under (1) under (3).
    const Curve curves[] = {
        {results.en953, kEn953Colour, display.timeLabels[0], display.speedLabels[0], true},
        {results.maximum, kMaximumColour, display.timeLabels[1], display.speedLabels[1], true},
        {results.designated, kDesignatedColour, display.timeLabels[2], display.speedLabels[2],
         results.designatedFeasible},
    };
    // One scale for both axes, taken from the curves that are shown, so a designated run that is
    // not feasible cannot stretch it.
    double longest = 0.0, fastest = 0.0;
    for (const Curve& curve : curves)
    {
        if (!curve.shown)
            continue;
        longest = std::max(longest, curve.profile.totalTime);
        fastest = std::max(fastest, curve.profile.peakSpeed);
    }
    // The comparisons are negated so that a value that is not a number ends here too. timeX and
    // speedY divide by these two, and rounding an infinite quotient to an integer would have no
    // defined result. The chart then keeps just its heading.
    if (!(longest > 0.0) || !(fastest > 0.0) || !std::isfinite(longest) || !std::isfinite(fastest))
        return;

    const int gap = MmX(1.5);
    const int lineHeight = LineHeight(kSmallFont);
    const std::string speedAxis = "v [mm/s]";
    const std::string timeAxis = "t [s]";
    // The room left of the axis fits the widest speed label shown, and at least half of the axis
    // caption.
    int speedLabelWidth = TextWidth(speedAxis, kSmallFont) / 2;
    for (const Curve& curve : curves)
        if (curve.shown)
            speedLabelWidth = std::max(speedLabelWidth, TextWidth(curve.speedLabel, kSmallFont));
    const int originX = m_nLeft + speedLabelWidth + 2 * gap;
    const int plotRight = m_nRight - TextWidth(timeAxis, kSmallFont) - 2 * gap;
    // The longest curve ends 3 mm before the axis' tip, clear of the arrow head. A sheet too
    // narrow for the labels still leaves one unit.
    const int plotWidth = std::max(1, plotRight - originX - MmX(3.0));
    // Time zero falls on the origin and the longest time on originX + plotWidth: with 2.5 s over
    // 1000 units, 1 s lies 400 units to the right.
    auto timeX = [&](double t)
    { return originX + static_cast<int>(std::lround(t / longest * plotWidth)); };

    // The legend at the foot of the chart, as many entries to a row as fit.
    const char* legends[3] = {m_ui.en953Legend, m_ui.maximumLegend,
                              results.designatedFeasible ? m_ui.designatedLegend
                                                         : m_ui.designatedTooShort};
    // The rows depend on the text widths, so the legend is laid out from y = 0 and moved once its
    // height is known.
    const std::size_t legendFirst = m_items.size();
    const int sample = MmX(8.0);
    int legendX = m_nLeft, legendRow = 0;
    for (int i = 0; i < 3; ++i)
    {
        const int textWidth = TextWidth(legends[i], kBodyFont);
        const int entry = sample + gap + textWidth;
        // The first entry of a row is never sent to the next one, which would leave an empty row;
        // if it is too wide by itself, its text is shortened below.
        if (legendX > m_nLeft && legendX + entry > m_nRight)
        {
            legendX = m_nLeft;
            ++legendRow;
        }
        const int rowY = legendRow * LineHeight(kBodyFont);
        const int midY = rowY + LineHeight(kBodyFont) / 2;
        AddLine(legendX, midY, legendX + sample, midY, std::max(1, MmX(0.45)), curves[i].colour);
        AddText(legendX + sample + gap, rowY,
                std::min(textWidth, m_nRight - legendX - sample - gap), legends[i], kBodyFont,
                DT_LEFT, curves[i].colour, 1);
        legendX += entry + MmX(6.0);
    }
    const int legendHeight = (legendRow + 1) * LineHeight(kBodyFont);
    const int legendTop = bottom - legendHeight;
    // Has to come before other items are added, since it moves the list to its end.
    MoveItems(legendFirst, legendTop);

    // The time labels below the axis, each centred under its curve's end, a row lower where
    // it would meet another.
    struct Placed
    {
        // Position and width in device units; row counts downwards from 0, the row next to the
        // axis.
        int x, width, row;
    };
    std::vector<Placed> timePlaces;
    int timeRows = 1;
    for (const Curve& curve : curves)
    {
        if (!curve.shown)
            continue;
        const int w = TextWidth(curve.timeLabel, kSmallFont);
        Placed place{timeX(curve.profile.totalTime) - w / 2, w, 0};
        // After a move the label is compared with the placed ones again, as the lower row may hold
        // one that was already passed. The row only grows and the placed labels are few, so it
        // ends. Labels 40 units wide at 100 and 120 overlap, so the second goes to row 1; a third
        // at 300 stays in row 0.
        for (bool moved = true; moved;)
        {
            moved = false;
            for (const Placed& other : timePlaces)
            {
                if (other.row == place.row && place.x < other.x + other.width + gap &&
                    other.x < place.x + place.width + gap)
                {
                    ++place.row;
                    moved = true;
                }
            }
        }
        timePlaces.push_back(place);
        timeRows = std::max(timeRows, place.row + 1);
    }
    // Built up from the foot: the legend, a gap, as many rows of time labels as were needed, and a
    // gap to the axis. More label rows therefore make the plot lower and leave the legend in
    // place.
    const int originY = legendTop - MmY(2.5) - timeRows * lineHeight - MmY(1.5);
    // One line is kept free above the plot for the speed axis' caption.
    const int plotTop = y + lineHeight + MmY(1.5);
    // At least one, so that a chart squeezed by a long foot section does not turn the curves
    // upside down.
    const int plotHeight = std::max(1, originY - plotTop - MmY(3.0));
    // Subtracted because y grows downwards: speed 0 lies on the axis and the fastest peak
    // plotHeight above it.
    auto speedY = [&](double v)
    { return originY - static_cast<int>(std::lround(v / fastest * plotHeight)); };

    // The plot's box, then the axes with their arrow heads and captions.
    ReportItem area;
    area.kind = ReportItem::Kind::Area;
    area.rect = RECT{originX, plotTop, plotRight, originY};
    m_items.push_back(area);
    const int axisPen = std::max(1, MmX(0.3));
    // Lengths across are in device units and those down in twips, so each head needs both sets of
    // sizes to keep its shape.
    const int arrowX = MmX(1.8), arrowHalfX = MmX(0.8);
    const int arrowY = MmY(1.8), arrowHalfY = MmY(0.8);
    AddLine(originX, originY, originX, plotTop, axisPen, kInk);
    AddLine(originX, plotTop, originX - arrowHalfX, plotTop + arrowY, axisPen, kInk);
    AddLine(originX, plotTop, originX + arrowHalfX, plotTop + arrowY, axisPen, kInk);
    AddLine(originX, originY, plotRight, originY, axisPen, kInk);
    AddLine(plotRight, originY, plotRight - arrowX, originY - arrowHalfY, axisPen, kInk);
    AddLine(plotRight, originY, plotRight - arrowX, originY + arrowHalfY, axisPen, kInk);
    AddText(m_nLeft, y, originX - m_nLeft + TextWidth(speedAxis, kSmallFont), speedAxis, kSmallFont,
            DT_LEFT, kInk, 1);
    AddText(plotRight + gap, originY - lineHeight / 2, m_nRight - plotRight - gap, timeAxis,
            kSmallFont, DT_LEFT, kInk, 1);

    // The curves at the device's resolution, from the profiles' own times and speeds.
    std::size_t place = 0;
    std::vector<RECT> speedBoxes;
    const int curvePen = std::max(1, MmX(0.45));
    for (const Curve& curve : curves)
    {
        if (!curve.shown)
            continue;
        const MotionProfile& p = curve.profile;
        const int peakY = speedY(p.peakSpeed);
        // A trapezium: up to the peak at accelEnd, level until decelStart, down to zero at
        // totalTime. Where the two middle times are equal it becomes a triangle.
        AddCurve({POINT{originX, originY}, POINT{timeX(p.accelEnd), peakY},
                  POINT{timeX(p.decelStart), peakY}, POINT{timeX(p.totalTime), originY}},
                 curvePen, curve.colour);
        const Placed& timePlace = timePlaces[place++];
        // The axis pen is in device units and is converted before it is added to the twips.
        AddText(timePlace.x, originY + MmY(1.5) + TwipsY(axisPen) + timePlace.row * lineHeight,
                timePlace.width, curve.timeLabel, kSmallFont, DT_LEFT, curve.colour, 1);
        // The speed beside the axis at the curve's peak, moved down past one already there.
        RECT box{m_nLeft, peakY - lineHeight / 2, originX - gap,
                 peakY - lineHeight / 2 + lineHeight};
        // The box is compared again after each shift, because it may then meet a label it had
        // passed. With a line height of 162 twips, a box at 1100 to 1262 that meets one at 1000 to
        // 1162 moves down by 62 and then just touches it, which the strict comparison allows.
        for (bool moved = true; moved;)
        {
            moved = false;
            for (const RECT& other : speedBoxes)
            {
                if (box.top < other.bottom && other.top < box.bottom)
                {
                    const int dy = other.bottom - box.top;
                    box.top += dy;
                    box.bottom += dy;
                    moved = true;
                }
            }
        }
        speedBoxes.push_back(box);
        AddText(box.left, box.top, box.right - box.left, curve.speedLabel, kSmallFont, DT_RIGHT,
                curve.colour, 1);
    }
}

void CSizingReport::LayOut()
{
    int y = LayOutTitle(m_nTop);
    y = LayOutInputs(y);
    // The figures and what follows stand at the foot of the page; the chart takes the room
    // between, so that a sheet of any height holds the whole page.
    const std::size_t foot = m_items.size();
    // Laid out from y = 0, so the bottom returned by the last section is also the height of the
    // whole block.
    int footBottom = LayOutFigures(0);
    footBottom = LayOutWarnings(footBottom);
    footBottom = LayOutBasis(footBottom);
    footBottom = LayOutSignatures(footBottom);
    // With the bottom margin at 16000 twips and a block 7000 high, the block starts at 9000.
    const int footTop = m_nBottom - footBottom;
    MoveItems(foot, footTop);
    // Comes after the move, so the chart's items are not shifted with the foot, and after footTop
    // is known, which is its lower limit.
    LayOutChart(y, footTop - MmY(3.0));
}

void CSizingReport::Draw()
{
    // Without this the background box behind a text would wipe out lines and curves drawn before
    // it.
    const int oldMode = m_dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = m_dc.SetTextColor(kInk);
    for (const ReportItem& item : m_items)
    {
        switch (item.kind)
        {
        case ReportItem::Kind::Text:
        {
            // Not put back here; the destructor restores the caller's font.
            m_dc.SelectObject(&m_fonts[item.font]);
            m_dc.SetTextColor(item.colour);
            // Each line's top is worked out in twips from the item's top and converted once, so
            // rounding does not build up from line to line.
            for (std::size_t i = 0; i < item.lines.size(); ++i)
                m_dc.TextOut(item.lineX[i],
                             DeviceY(item.rect.top + static_cast<int>(i) * item.nLineHeight),
                             item.lines[i].c_str(), static_cast<int>(item.lines[i].size()));
            break;
        }
        case ReportItem::Kind::Line:
        case ReportItem::Kind::Curve:
        {
            if (item.points.empty())
                break;
            CPen pen(PS_SOLID, item.nPenWidth, item.colour);
            // The old pen has to be selected again before pen leaves its scope, because a pen that
            // is still selected in a context cannot be deleted properly.
            CPen* pOldPen = m_dc.SelectObject(&pen);
            m_dc.MoveTo(item.points[0].x, DeviceY(item.points[0].y));
            for (std::size_t i = 1; i < item.points.size(); ++i)
                m_dc.LineTo(item.points[i].x, DeviceY(item.points[i].y));
            m_dc.SelectObject(pOldPen);
            break;
        }
        case ReportItem::Kind::Area:
            break;
        }
    }
    m_dc.SetTextColor(oldColour);
    // Zero is what SetBkMode returns on failure, so then there is no earlier mode to restore.
    if (oldMode != 0)
        m_dc.SetBkMode(oldMode);
}

// In device units and in the order of the layout; lines and the plot's area come without a text.
std::vector<ReportBox> CSizingReport::Boxes() const
{
    std::vector<ReportBox> boxes;
    for (const ReportItem& item : m_items)
    {
        if (item.kind != ReportItem::Kind::Curve)
            boxes.push_back(ReportBox{DeviceRect(item.rect), item.kind == ReportItem::Kind::Text
                                                                 ? item.text
                                                                 : std::string()});
    }
    return boxes;
}

std::string ProgramName()
{
    return std::string("Wegbild ") + WEGBILD_VERSION;
}
} // namespace

ReportFrame ReportFrameOf(CDC& dc)
{
    ReportFrame frame;
    // For a printer the resolution, sheet and offsets are all in its own device units, as the
    // layout expects across the page.
    frame.nDpiX = dc.GetDeviceCaps(LOGPIXELSX);
    frame.nDpiY = dc.GetDeviceCaps(LOGPIXELSY);
    frame.nPaperWidth = dc.GetDeviceCaps(PHYSICALWIDTH);
    frame.nPaperHeight = dc.GetDeviceCaps(PHYSICALHEIGHT);
    frame.nOffsetX = dc.GetDeviceCaps(PHYSICALOFFSETX);
    frame.nOffsetY = dc.GetDeviceCaps(PHYSICALOFFSETY);
    // A context that is no printer's has no sheet: its surface is taken for one.
    if (frame.nPaperWidth <= 0 || frame.nPaperHeight <= 0)
    {
        frame.nPaperWidth = dc.GetDeviceCaps(HORZRES);
        frame.nPaperHeight = dc.GetDeviceCaps(VERTRES);
        frame.nOffsetX = frame.nOffsetY = 0;
    }
    return frame;
}

ReportFrame ReportFrameForPaper(short nPaper, int nDpi)
{
    if (nDpi <= 0)
        nDpi = 96;
    // Letter is told apart, and any other paper is taken as A4: at 96 per inch 794 by 1123 pixels.
    const bool letter = nPaper == DMPAPER_LETTER;
    const double widthMm = letter ? 215.9 : 210.0;
    const double heightMm = letter ? 279.4 : 297.0;
    ReportFrame frame;
    frame.nDpiX = frame.nDpiY = nDpi;
    frame.nPaperWidth = static_cast<int>(std::lround(widthMm * nDpi / kMmPerInch));
    frame.nPaperHeight = static_cast<int>(std::lround(heightMm * nDpi / kMmPerInch));
    return frame;
}

// Lays the report out without drawing it. The context is still needed, since the text widths are
// measured with it.
std::vector<ReportBox> LayOutSizingReport(CDC& dc, const ReportFrame& frame,
                                          const ReportSource& source)
{
    CSizingReport report(dc, frame, source);
    report.LayOut();
    return report.Boxes();
}

// Builds and lays out the report anew on each call, so nothing carries over from an earlier one;
// the context gets its font, colour and background mode back.
void DrawSizingReport(CDC& dc, const ReportFrame& frame, const ReportSource& source)
{
    CSizingReport report(dc, frame, source);
    report.LayOut();
    report.Draw();
}

bool PrintSizingReport(CDC& dc, const ReportSource& source)
{
    const std::string title = ReportTitle(source);
    // No job exists yet when this fails, so there is nothing to abort; from here on a failure has
    // to call AbortDoc, or the job would stay open.
    if (dc.StartDoc(title.c_str()) <= 0)
        return false;
    if (dc.StartPage() <= 0)
    {
        dc.AbortDoc();
        return false;
    }
    // The frame is read from the printer itself, with its real sheet and unprintable edges. The
    // report restores the context's font before the page is ended.
    DrawSizingReport(dc, ReportFrameOf(dc), source);
    if (dc.EndPage() <= 0)
    {
        dc.AbortDoc();
        return false;
    }
    // The job counts as printed only if closing it succeeds as well.
    return dc.EndDoc() > 0;
}

std::string ReportTitle(const ReportSource& source)
{
    const ReportTexts& texts = ReportTextsFor(source.language);
    const DoorDetails& details = source.details;
    // The first that is not empty of the door's name, the project and the file's name; with none
    // of them the title is the report's name alone, without a dash.
    std::string name = !details.door.empty()      ? details.door
                       : !details.project.empty() ? details.project
                                                  : source.fileName;
    // A line break in the name would otherwise end up in the title of a print job or PDF.
    name = JoinLines(name);
    return name.empty() ? std::string(texts.reportName)
                        : std::string(texts.reportName) + " \u2013 " + name;
}

// Uses the same title as the print job, so both outputs of one door carry the same name.
PdfDocumentInfo ReportDocumentInfo(const ReportSource& source)
{
    PdfDocumentInfo info;
    info.title = ReportTitle(source);
    info.author = JoinLines(source.details.author);
    info.subject = ReportTextsFor(source.language).subject;
    info.creator = ProgramName();
    return info;
}
