// Bound to the Qt back end: it paints the dialog onto Qt surfaces of a device pixel ratio above
// one, which only Qt has. The Win32 back end is DPI-aware and draws one device pixel per logical
// pixel (GetDevicePixelRatio is 1 there); the platform scales nothing behind its back.
//
// Painting on a screen that shows a logical pixel with more device pixels (a scale factor of
// 1.25, 1.5 or 2): contexts and bitmaps of that ratio, transfers that copy device pixels one to
// one, and statics whose kept faces are as sharp as text drawn straight onto the screen.
#include "Canvas.h"
#include "Diagnostics.h"
#include "OpenDialogTest.h"
#include "QtBridge.h"
#include "TestDialog.h"
#include "TestSupport.h"

#include <QWidget>

#include <cmath>

#include <gtest/gtest.h>

namespace
{
constexpr double kRatios[] = {1.25, 1.5, 2.0};

// Where a logical coordinate stands in device pixels.
int Device(int v, double ratio)
{
    return static_cast<int>(std::floor(v * ratio + 0.5));
}

QRgb Rgb(COLORREF c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

class ScaledPaint : public OpenDialogTest<CTestDlg>
{
protected:
    void TearDown() override
    {
        m_dlg.m_onPaint = nullptr;
        ResetReportedVersion();
        OpenDialogTest<CTestDlg>::TearDown();
    }

    // A memory context of the ratio, made compatible with the dialog's paint context while the
    // dialog is painted at that ratio; the caller deletes it.
    HDC ContextAt(double ratio)
    {
        HDC made = nullptr;
        m_dlg.m_onPaint = [&](CPaintDC& dc)
        {
            if (made == nullptr)
                made = CreateCompatibleDC(dc.GetSafeHdc());
        };
        GrabAt(m_dlg, ratio);
        m_dlg.m_onPaint = nullptr;
        return made;
    }

    // The device pixels of a memory context's bitmap, read through pixel access.
    static QImage Pixels(HDC hdc, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, Rgb(GetPixel(hdc, x, y)));
        return image;
    }
};

TEST_F(ScaledPaint, ContextsAndBitmapsTakeTheRatioOfTheSurface)
{
    for (double ratio : {1.0, 1.25, 1.5, 2.0})
    {
        SCOPED_TRACE(ratio);
        double painted = 0;
        double memory = 0;
        BITMAP bm{};
        COLORREF last = CLR_INVALID;
        COLORREF beyond = 0;
        POINT points[2] = {{3, 5}, {-7, 11}};
        m_dlg.m_onPaint = [&](CPaintDC& dc)
        {
            painted = GetDevicePixelRatio(dc.GetSafeHdc());
            HDC mem = CreateCompatibleDC(dc.GetSafeHdc());
            memory = GetDevicePixelRatio(mem);
            HBITMAP bitmap = CreateCompatibleBitmap(dc.GetSafeHdc(), 10, 7);
            GetObject(bitmap, sizeof bm, &bm);
            HGDIOBJ old = SelectObject(mem, bitmap);
            const int width = static_cast<int>(std::ceil(10 * ratio));
            const int height = static_cast<int>(std::ceil(7 * ratio));
            last = GetPixel(mem, width - 1, height - 1);
            beyond = GetPixel(mem, width, 0);
            LPtoDP(mem, points, 2);
            SelectObject(mem, old);
            DeleteDC(mem);
            DeleteObject(bitmap);
        };
        GrabAt(m_dlg, ratio);
        EXPECT_DOUBLE_EQ(painted, ratio);
        EXPECT_DOUBLE_EQ(memory, ratio);
        // The bitmap's size is the logical one; its pixels are the device ones.
        EXPECT_EQ(bm.bmWidth, 10);
        EXPECT_EQ(bm.bmHeight, 7);
        EXPECT_EQ(last, RGB(0, 0, 0));
        EXPECT_EQ(beyond, CLR_INVALID);
        EXPECT_EQ(points[0].x, Device(3, ratio));
        EXPECT_EQ(points[0].y, Device(5, ratio));
        EXPECT_EQ(points[1].x, Device(-7, ratio));
        EXPECT_EQ(points[1].y, Device(11, ratio));
    }
    // Made for no window, a context draws one device pixel per logical pixel.
    HDC plain = CreateCompatibleDC(nullptr);
    EXPECT_DOUBLE_EQ(GetDevicePixelRatio(plain), 1.0);
    DeleteDC(plain);
    EXPECT_DOUBLE_EQ(GetDevicePixelRatio(nullptr), 0.0);
    EXPECT_FALSE(LPtoDP(nullptr, nullptr, 0));
}

// A bitmap of odd logical size ends inside a device pixel at 1.25 and 1.5: a fill of the whole
// bitmap covers its last device row and column too, and a fill short of the edge does not.
TEST_F(ScaledPaint, FillUpToTheBitmapsEdgeCoversItsLastDevicePixels)
{
    for (double ratio : kRatios)
    {
        SCOPED_TRACE(ratio);
        HDC mem = ContextAt(ratio);
        ASSERT_NE(mem, nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(mem, 13, 7);
        HGDIOBJ old = SelectObject(mem, bitmap);
        const int width = static_cast<int>(std::ceil(13 * ratio));
        const int height = static_cast<int>(std::ceil(7 * ratio));
        CRect all(0, 0, 13, 7);
        HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
        FillRect(mem, &all, white);
        const QImage filled = Pixels(mem, width, height);
        EXPECT_EQ(CountPixels(filled, qRgb(255, 255, 255)), width * height);

        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        CRect inner(0, 0, 12, 6);
        FillRect(mem, &inner, red);
        const QImage part = Pixels(mem, width, height);
        EXPECT_EQ(part.pixel(Device(12, ratio) - 1, Device(6, ratio) - 1), qRgb(255, 0, 0));
        EXPECT_EQ(part.pixel(Device(12, ratio), 0), qRgb(255, 255, 255));
        EXPECT_EQ(part.pixel(0, Device(6, ratio)), qRgb(255, 255, 255));

        SelectObject(mem, old);
        DeleteObject(red);
        DeleteObject(white);
        DeleteObject(bitmap);
        DeleteDC(mem);
    }
}

TEST_F(ScaledPaint, BitBltCopiesDevicePixelsOneToOneWhereverItLands)
{
    // The free part of the dialog, right of the group box and below the statics.
    struct Case
    {
        int x, y;   // target, logical
        int sx, sy; // source, logical
        int cx, cy;
    };
    for (double ratio : kRatios)
    {
        for (const Case& c : {Case{108, 76, 0, 0, 40, 20}, Case{109, 77, 5, 3, 30, 15}})
        {
            SCOPED_TRACE(testing::Message() << ratio << " at " << c.x << "," << c.y);
            QImage expected;
            m_dlg.m_onPaint = [&](CPaintDC& dc)
            {
                CDC mem;
                mem.CreateCompatibleDC(&dc);
                CBitmap bitmap;
                bitmap.CreateCompatibleBitmap(&dc, 40, 20);
                CBitmap* pOld = mem.SelectObject(&bitmap);
                CRect all(0, 0, 40, 20);
                mem.FillSolidRect(&all, RGB(255, 255, 255));
                CRect block(3, 3, 8, 7);
                mem.FillSolidRect(&block, RGB(255, 0, 0));
                mem.SetBkMode(TRANSPARENT);
                mem.SetTextColor(RGB(0, 0, 160));
                CRect text(9, 1, 40, 20);
                mem.DrawText("Ag 1.04", &text, DT_LEFT | DT_SINGLELINE);
                dc.BitBlt(c.x, c.y, c.cx, c.cy, &mem, c.sx, c.sy, SRCCOPY);
                const int sx = Device(c.sx, ratio);
                const int sy = Device(c.sy, ratio);
                expected = Pixels(mem.GetSafeHdc(), Device(40, ratio), Device(20, ratio))
                               .copy(sx, sy, Device(c.sx + c.cx, ratio) - sx,
                                     Device(c.sy + c.cy, ratio) - sy);
                mem.SelectObject(pOld);
            };
            const QImage image = GrabAt(m_dlg, ratio);
            ASSERT_FALSE(expected.isNull());
            const QImage copied = image.copy(Device(c.x, ratio), Device(c.y, ratio),
                                             expected.width(), expected.height());
            EXPECT_EQ(copied, expected);
            // Around the copy the dialog's own face shows: nothing was copied beyond it.
            const QRgb face = Rgb(GetSysColor(COLOR_BTNFACE));
            EXPECT_EQ(image.pixel(Device(c.x, ratio) - 1, Device(c.y, ratio) + 2), face);
            EXPECT_EQ(image.pixel(Device(c.x, ratio) + expected.width(), Device(c.y, ratio) + 2),
                      face);
            EXPECT_EQ(image.pixel(Device(c.x, ratio) + 2, Device(c.y, ratio) + expected.height()),
                      face);
        }
    }
}

TEST_F(ScaledPaint, BitBltFromAContextOfAnotherRatioScalesTheLogicalRectangle)
{
    // A bitmap made for no window has one pixel per logical pixel; onto a surface of ratio 2
    // each of its pixels covers 2 x 2 device pixels of the logical rectangle it is copied to.
    Canvas plain(4, 3);
    plain.dc().SetPixel(1, 1, RGB(0, 0, 255));
    m_dlg.m_onPaint = [&](CPaintDC& dc) { dc.BitBlt(108, 76, 4, 3, &plain.dc(), 0, 0, SRCCOPY); };
    const QImage image = GrabAt(m_dlg, 2.0);
    const QImage copied = image.copy(216, 152, 8, 6);
    QImage expected(8, 6, QImage::Format_RGB32);
    expected.fill(qRgb(255, 255, 255));
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x)
            expected.setPixel(x, y, qRgb(0, 0, 255));
    EXPECT_EQ(copied, expected);
    EXPECT_EQ(image.pixel(224, 152), Rgb(GetSysColor(COLOR_BTNFACE)));
}

TEST_F(ScaledPaint, QuarterTurnsMapDevicePixelsLikeThePixelMapping)
{
    constexpr int W = 7;
    constexpr int H = 5;
    struct Turn
    {
        int angle;
        POINT points[3];
    };
    for (double ratio : kRatios)
    {
        HDC source = ContextAt(ratio);
        HDC target = ContextAt(ratio);
        ASSERT_NE(source, nullptr);
        ASSERT_NE(target, nullptr);
        HBITMAP sourceBitmap = CreateCompatibleBitmap(source, W, H);
        HBITMAP targetBitmap = CreateCompatibleBitmap(target, W, W);
        HGDIOBJ oldSource = SelectObject(source, sourceBitmap);
        HGDIOBJ oldTarget = SelectObject(target, targetBitmap);
        const int w = Device(W, ratio);
        const int h = Device(H, ratio);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                SetPixel(source, x, y, RGB(x * 20, y * 25, 5));
        for (const Turn& t :
             {Turn{90, {{H, 0}, {H, W}, {0, 0}}}, Turn{180, {{W, H}, {0, H}, {W, 0}}},
              Turn{270, {{0, W}, {0, 0}, {H, W}}}})
        {
            SCOPED_TRACE(testing::Message() << ratio << " turned by " << t.angle);
            ASSERT_TRUE(PlgBlt(target, t.points, source, 0, 0, W, H, nullptr, 0, 0));
            int mismatches = 0;
            for (int y = 0; y < h; ++y)
            {
                for (int x = 0; x < w; ++x)
                {
                    const int dx = t.angle == 90 ? h - 1 - y : t.angle == 180 ? w - 1 - x : y;
                    const int dy = t.angle == 90 ? x : t.angle == 180 ? h - 1 - y : w - 1 - x;
                    mismatches += GetPixel(target, dx, dy) != GetPixel(source, x, y);
                }
            }
            EXPECT_EQ(mismatches, 0);
        }
        SelectObject(source, oldSource);
        SelectObject(target, oldTarget);
        DeleteDC(source);
        DeleteDC(target);
        DeleteObject(sourceBitmap);
        DeleteObject(targetBitmap);
    }
}

// A static keeps its face between paints; on a scaled screen that face must hold the screen's
// device pixels, so that the static's text is exactly what drawing it straight onto the screen
// gives (as a static without a kept face, a transparent one, draws it), not its face at one
// device pixel per logical pixel enlarged.
TEST_F(ScaledPaint, StaticTextIsAsSharpAsTextDrawnStraightOntoTheScreen)
{
    CWnd* multi = m_dlg.GetDlgItem(IDC_LABEL_MULTI);
    ASSERT_NE(multi, nullptr);
    for (CWnd* wnd : {static_cast<CWnd*>(&m_dlg.m_label), multi})
    {
        const QImage plain = GrabImage(*wnd);
        for (double ratio : kRatios)
        {
            SCOPED_TRACE(testing::Message() << wnd->GetDlgCtrlID() << " at " << ratio);
            const QImage kept = GrabAt(*wnd, ratio);
            wnd->ModifyStyleEx(0, WS_EX_TRANSPARENT);
            const QImage straight = GrabAt(*wnd, ratio);
            wnd->ModifyStyleEx(WS_EX_TRANSPARENT, 0);
            EXPECT_EQ(kept, straight);
            const QSize size = straight.size();
            EXPECT_NE(straight, plain.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            EXPECT_NE(straight,
                      plain.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        // Back at one device pixel per logical pixel, the kept face is the plain one again.
        EXPECT_EQ(GrabAt(*wnd, 1.0), plain);
        EXPECT_EQ(GrabImage(*wnd), plain);
    }
}
} // namespace
