// Text: DrawText with its line breaking and prefix characters, TextOut, text measurement and
// the conversion of texts between UTF-8 and Qt.
#include "DeviceContexts.h"
#include "PrinterContexts.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstring>

namespace
{
// The text without its prefix characters; `mnemonic` is the position in the result of the
// first character that a single '&' marks ("&&" stands for '&'), -1 for none.
QString StripPrefix(const QString& text, qsizetype& mnemonic)
{
    QString out;
    out.reserve(text.size());
    mnemonic = -1;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text[i] == u'&')
        {
            // A lone '&' at the very end marks nothing and is dropped.
            if (i + 1 < text.size())
            {
                // The position is taken before the character is appended: "Save && E&xit" becomes
                // "Save & Exit" with the mark at 8, the 'x'. Later marks lose their '&' but do not
                // move it.
                if (text[i + 1] != u'&' && mnemonic < 0)
                    mnemonic = out.size();
                // Stepping over the character here keeps the second '&' of a pair from being read
                // as a new prefix.
                out += text[++i];
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

// Fills each line greedily and breaks only at spaces, dropping the space at the break. With room
// for ten equal characters, "alpha beta gamma" gives "alpha beta" and "gamma". A word wider than
// the width keeps a line of its own, uncut, and an empty line still yields one entry, so blank
// lines keep their height.
QStringList WrapLine(const QString& line, int width, const QFontMetrics& fm)
{
    QStringList result;
    QString current;
    for (const QString& word : line.split(u' '))
    {
        const QString candidate = current.isEmpty() ? word : current + u' ' + word;
        if (!current.isEmpty() && fm.horizontalAdvance(candidate) > width)
        {
            result << current;
            current = word;
        }
        else
        {
            current = candidate;
        }
    }
    result << current;
    return result;
}
// Text is measured as the device lays it out: a printer's own metrics, else the screen's.
QFontMetrics MetricsOn(HDC hdc, const QFont& font)
{
    if (QPaintDevice* device = tk::MetricsDevice(hdc))
        return QFontMetrics(font, device);
    return QFontMetrics(font);
}
} // namespace

// `n` counts bytes of UTF-8, not characters; a negative one means up to the terminator.
QString tk::FromUtf8(LPCTSTR s, int n)
{
    if (s == nullptr)
        return QString();
    return QString::fromUtf8(s, n < 0 ? static_cast<qsizetype>(std::strlen(s)) : n);
}

std::string tk::ToUtf8(const QString& s)
{
    const QByteArray bytes = s.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A context that is not live or has no font falls back to the default font, so callers always have
// something to measure with.
QFont tk::ContextFont(HDC hdc)
{
    if (IsLiveDc(hdc) && hdc->font != nullptr)
        return hdc->font->font;
    return MakeQFont(DefaultGuiLogFont());
}

// Measures one line: line breaks add no width and '&' counts as an ordinary character, unlike in
// DrawText. A null text passes only with a zero count.
BOOL GetTextExtentPoint32(HDC hdc, LPCTSTR lpString, int c, SIZE* psizl)
{
    if (tk::CheckDc(hdc) == nullptr || psizl == nullptr || (lpString == nullptr && c != 0))
        return FALSE;
    const QFontMetrics fm = MetricsOn(hdc, tk::ContextFont(hdc));
    QString text = tk::FromUtf8(lpString, c);
    text.remove(u'\r').remove(u'\n');
    psizl->cx = fm.horizontalAdvance(text);
    psizl->cy = fm.height();
    return TRUE;
}

// Splits the text into lines first, so that measuring with DT_CALCRECT and drawing share the same
// breaks. Returns the text's height, or 0 without a valid context or rectangle.
int DrawText(HDC hdc, LPCTSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || lprc == nullptr)
        return 0;
    const QFont font = tk::ContextFont(hdc);
    const QFontMetrics fm = MetricsOn(hdc, font);
    QString text = tk::FromUtf8(lpchText, cchText);
    qsizetype mnemonic = -1;
    if ((format & DT_NOPREFIX) == 0)
        text = StripPrefix(text, mnemonic);

    // The marked character is underlined where it stands: its line and its place in it (a
    // line that wrapping breaks up keeps no underline).
    QStringList lines;
    qsizetype markLine = -1;
    qsizetype markColumn = -1;
    if ((format & DT_SINGLELINE) != 0)
    {
        // The breaks are removed next, which would shift a mark standing after one; such a mark
        // gets no underline.
        if (mnemonic >= 0 && !text.left(mnemonic).contains(u'\r') &&
            !text.left(mnemonic).contains(u'\n'))
        {
            markLine = 0;
            markColumn = mnemonic;
        }
        text.remove(u'\r').remove(u'\n');
        lines << text;
    }
    else
    {
        // Each "\r\n" before the mark shrinks to one character. "a\r\n&b" has its mark at 3 once
        // stripped, and at 2 in "a\nb".
        if (mnemonic >= 0)
            mnemonic -= text.left(mnemonic).count(QStringLiteral("\r\n"));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        // The position in the whole text where the current line begins; the one added per line
        // stands for its '\n'.
        qsizetype start = 0;
        for (const QString& line : text.split(u'\n'))
        {
            const QStringList wrapped = (format & DT_WORDBREAK) != 0
                                            ? WrapLine(line, lprc->right - lprc->left, fm)
                                            : QStringList{line};
            if (mnemonic >= start && mnemonic < start + line.size() && wrapped.size() == 1)
            {
                markLine = lines.size();
                markColumn = mnemonic - start;
            }
            lines << wrapped;
            start += line.size() + 1;
        }
    }

    const int lineHeight = fm.height();
    const int totalHeight = lineHeight * static_cast<int>(lines.size());
    // Only measures: right and bottom are overwritten with the widest line and the total height,
    // left and top stay, and nothing is drawn.
    if ((format & DT_CALCRECT) != 0)
    {
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, fm.horizontalAdvance(line));
        lprc->right = lprc->left + width;
        lprc->bottom = lprc->top + totalHeight;
        return totalHeight;
    }

    int y = lprc->top;
    // Vertical alignment counts only for a single line. From 10 to 40 with a line height of 16,
    // centring gives (10 + 40 - 16) / 2 = 17.
    const bool bSingle = (format & DT_SINGLELINE) != 0;
    if (bSingle && (format & DT_VCENTER) != 0)
        y = (lprc->top + lprc->bottom - lineHeight) / 2;
    else if (bSingle && (format & DT_BOTTOM) != 0)
        y = lprc->bottom - lineHeight;
    const int firstLineTop = y;

    tk::WithPainter(
        dc,
        [&](QPainter& painter)
        {
            // Intersecting can only narrow a clip that is already set on the painter.
            if ((format & DT_NOCLIP) == 0)
                painter.setClipRect(QRect(lprc->left, lprc->top, lprc->right - lprc->left,
                                          lprc->bottom - lprc->top),
                                    Qt::IntersectClip);
            painter.setFont(font);
            painter.setPen(tk::ToQColor(dc->textColor));
            int lineTop = firstLineTop;
            qsizetype index = 0;
            for (const QString& line : lines)
            {
                const int width = fm.horizontalAdvance(line);
                int x = lprc->left;
                if ((format & DT_RIGHT) != 0)
                    x = lprc->right - width;
                else if ((format & DT_CENTER) != 0)
                    x = (lprc->left + lprc->right - width) / 2;
                // Only the strip behind the line's own text is filled, not the full width of the
                // rectangle.
                if (dc->bkMode == OPAQUE)
                    painter.fillRect(QRect(x, lineTop, width, lineHeight),
                                     tk::ToQColor(dc->bkColor));
                // Qt places text by its baseline, so the ascent is added to the top of the line.
                painter.drawText(QPoint(x, lineTop + fm.ascent()), line);
                // Without a mark, markLine is -1 and no index matches it.
                if (index++ == markLine && markColumn < line.size())
                {
                    // The left edge is the width of the text before the mark, so the underline
                    // follows the font's real advances.
                    const int left = x + fm.horizontalAdvance(line.left(markColumn));
                    const int right = left + fm.horizontalAdvance(line.mid(markColumn, 1));
                    const int under = lineTop + fm.ascent() + fm.underlinePos();
                    painter.fillRect(QRect(left, under, right - left, std::max(1, fm.lineWidth())),
                                     tk::ToQColor(dc->textColor));
                }
                lineTop += lineHeight;
            }
        });
    // For these alignments the height runs from the rectangle's top to the text's bottom: 17 - 10
    // + 16 = 23 in the example above.
    if (bSingle && (format & (DT_VCENTER | DT_BOTTOM)) != 0)
        return firstLineTop - lprc->top + lineHeight;
    return totalHeight;
}

// The point is the top left corner of the text, not its baseline. Prefix characters and line
// breaks get no treatment here.
BOOL TextOut(HDC hdc, int x, int y, LPCTSTR lpString, int c)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || (lpString == nullptr && c != 0))
        return FALSE;
    const QFont font = tk::ContextFont(hdc);
    const QFontMetrics fm = MetricsOn(hdc, font);
    const QString text = tk::FromUtf8(lpString, c);
    tk::WithPainter(dc,
                    [&](QPainter& painter)
                    {
                        painter.setFont(font);
                        if (dc->bkMode == OPAQUE)
                            painter.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()),
                                             tk::ToQColor(dc->bkColor));
                        painter.setPen(tk::ToQColor(dc->textColor));
                        painter.drawText(QPoint(x, y + fm.ascent()), text);
                    });
    return TRUE;
}
