// Bound to the Qt back end: it paints the label onto surfaces of a device pixel ratio of its
// choosing (Qt's QImage with a ratio) and compares Qt's pictures; the Win32 back end paints at
// one device pixel per pixel, its scaling is the platform's own (the program is DPI-aware).
// A styled label on a screen that shows a logical pixel with more device pixels (a scale factor
// of 1.25, 1.5 or 2): its kept face and its text image hold the screen's device pixels, upright
// and turned by both paths, while its layout stays in logical pixels.
#include "Diagnostics.h"
#include "LabelDialog.h"
#include "OpenDialogTest.h"
#include "TestSupport.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

#include <gtest/gtest.h>

namespace
{
constexpr DWORD kOldPlatform = 0xC0000A04; // high bit set: no parallelogram transfer

int Device(int v, double ratio)
{
    return static_cast<int>(std::floor(v * ratio + 0.5));
}

QRgb Face()
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
}

class ScaledLabel : public OpenDialogTest<CLabelDlg>
{
protected:
    void SetUp() override
    {
        OpenDialogTest<CLabelDlg>::SetUp();
        // Styled as the chart's legends and warnings are.
        m_dlg.m_big.SetFontHeight(18).SetFontBold(TRUE).SetTextColor(RGB(0, 0, 255));
    }
    void TearDown() override
    {
        ResetReportedVersion();
        OpenDialogTest<CLabelDlg>::TearDown();
    }

    // The width of the widest line and the height of the tallest, in the label's font.
    static SIZE Cell(CTestLabel& label, std::initializer_list<const char*> lines)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CFont* pOld = dc.SelectObject(&label.m_font);
        SIZE cell{0, 0};
        for (const char* line : lines)
        {
            const SIZE size = dc.GetTextExtent(line, -1);
            cell.cx = std::max(cell.cx, size.cx);
            cell.cy = std::max(cell.cy, size.cy);
        }
        dc.SelectObject(pOld);
        return cell;
    }
};

// The face that a label keeps and the text image that it composes in memory bitmaps are as
// sharp as its text drawn straight onto the screen: at every ratio they give exactly the same
// pixels, and not those of its picture at one device pixel per logical pixel enlarged.
TEST_F(ScaledLabel, TextIsAsSharpAsTextDrawnStraightOntoTheScreen)
{
    CTestLabel& label = m_dlg.m_big;
    for (const char* text :
         {"Designated time   (3)", "Eventuell aktive\nSchaltleiste erforderlich!"})
    {
        label.SetText(text);
        const QImage plain = GrabImage(label);
        for (double ratio : {1.25, 1.5, 2.0})
        {
            SCOPED_TRACE(testing::Message() << text << " at " << ratio);
            const QImage kept = GrabAt(label, ratio);
            label.m_bPaintDirect = true;
            const QImage straight = GrabAt(label, ratio);
            label.m_bPaintDirect = false;
            EXPECT_EQ(kept, straight);
            EXPECT_GT(CountPixels(straight, qRgb(0, 0, 255)), 0);
            const QSize size = straight.size();
            EXPECT_NE(straight, plain.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            EXPECT_NE(straight,
                      plain.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        // The kept face belongs to one ratio: back at 1, the label looks as it did.
        EXPECT_EQ(GrabAt(label, 1.0), plain);
        EXPECT_EQ(GrabImage(label), plain);
    }
}

// Turned, the text image is the upright one turned device pixel for device pixel, by the
// parallelogram transfer and by pixel access alike, and it stands where the logical layout puts
// it: nothing shifts, stretches or shows beside it at fractional ratios.
TEST_F(ScaledLabel, TurnedTextIsTheUprightTextTurnedPixelForPixel)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetText("Vorgegebene Zeit\n(3)");
    const SIZE cell = Cell(label, {"Vorgegebene Zeit", "(3)"});
    CRect client;
    label.GetClientRect(&client);
    // Left and top as the legends stand, centred and top as the time values under the chart.
    for (UINT align : {9u, 10u})
    {
        label.m_nAlign = align;
        const bool bCentred = align == 10;
        for (double ratio : {1.0, 1.25, 1.5, 2.0})
        {
            label.SetRotation(0);
            const int left = bCentred ? (client.Width() - cell.cx) / 2 : 0;
            const QImage upright = GrabAt(label, ratio)
                                       .copy(Device(left, ratio), 0, Device(cell.cx, ratio),
                                             Device(2 * cell.cy, ratio));
            ASSERT_GT(CountPixels(upright, qRgb(0, 0, 255)), 0);
            for (int angle : {90, 180, 270})
            {
                // The turned image, placed by the logical layout and cut at the label's edges.
                const int width = angle == 180 ? cell.cx : 2 * cell.cy;
                const int at = Device(bCentred ? (client.Width() - width) / 2 : 0, ratio);
                const QImage turned = upright.transformed(QTransform().rotate(angle));
                QImage expected = GrabAt(label, ratio);
                expected.fill(Face());
                {
                    QPainter painter(&expected);
                    const QRect room(0, 0, Device(client.Width(), ratio) - at,
                                     Device(client.Height(), ratio));
                    painter.drawImage(at, 0, turned.copy(room.intersected(turned.rect())));
                }
                for (bool bTransfer : {true, false})
                {
                    SCOPED_TRACE(testing::Message()
                                 << "align " << align << ", ratio " << ratio << ", " << angle
                                 << " degrees" << (bTransfer ? "" : ", by pixel access"));
                    if (bTransfer)
                        ResetReportedVersion();
                    else
                        SetReportedVersion(kOldPlatform);
                    label.SetRotation(angle);
                    EXPECT_EQ(GrabAt(label, ratio), expected);
                }
            }
            ResetReportedVersion();
        }
    }
    label.SetRotation(0);
}

TEST_F(ScaledLabel, PaintingAtARatioLeavesNoDrawingObjectsBehind)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetText("1.04").SetRotation(90);
    GrabAt(label, 1.5);
    const int before = GetLiveGdiObjectCount();
    for (double ratio : {2.0, 1.5, 1.25, 1.0, 2.0})
        GrabAt(label, ratio);
    EXPECT_EQ(GetLiveGdiObjectCount(), before);
}
} // namespace
