// Bound to the Qt back end on a real X server: what the screen itself shows (the root window's
// pixels, where the stacking of the windows counts) while the About box runs its modal loop
// over the window. A grab of a single window would miss a window that paints into its own
// pixels while the screen shows something else.
#include "ProfileWindow.h"

#include "TestSupport.h"
#include "WinGdi.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <string>

namespace
{
// The screen's pixels under the widget's rectangle, or under a rectangle of the screen.
QImage ScreenAt(const QRect& global)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, global.x(), global.y(), global.width(), global.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The picture's pixels as 0xRRGGBB, for comparing pictures of different formats.
bool SamePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

// Whether the picture shows mostly the dialogs' face colour, as a painted box and the window
// around its chart do, rather than a surface nobody painted.
bool ShowsTheFace(const QImage& image)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const QRgb rgb = qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
    return CountPixels(image, rgb) * 2 > image.width() * image.height();
}

int DarkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
    return n;
}

struct OnTheScreen
{
    bool bReached = false;
    bool bBoxShown = false;
    int nBoxDark = 0;
    bool bUncoveredShown = false;
};

class AboutBoxOnScreen : public ProfileWindow
{
protected:
    // Opens the About box with F1 from the window and reads the screen while it runs its modal
    // loop: the box's picture, then the window's where the box, moved aside, uncovered it.
    OnTheScreen OpenAboutAndReadTheScreen()
    {
        OnTheScreen seen;
        QWidget* mainClient = GetQtWidget(m_pDlg.get());
        if (mainClient == nullptr)
            return seen;
        auto inspectScreen = [&](CWnd& about, QWidget* client)
        {
            // The box's own picture: its texts, icon and OK button.
            const QImage painted = GrabImage(about);
            seen.nBoxDark = DarkPixels(painted);
            seen.bBoxShown =
                ShowsTheFace(painted) &&
                WaitFor([&] { return SamePixels(ScreenAt(GlobalRect(client)), painted); }, 3000);

            // Moved aside, beyond the window, the box uncovers part of the window beneath,
            // which has to show its own picture there again.
            const QRect covered = GlobalRect(client).intersected(GlobalRect(mainClient));
            QWidget* frame = client->window();
            frame->move(mainClient->window()->frameGeometry().right() + 20, frame->y());
            ProcessEvents();
            if (covered.isEmpty() || GlobalRect(client).intersects(covered))
                return;
            const QRect inMain(mainClient->mapFromGlobal(covered.topLeft()), covered.size());
            seen.bUncoveredShown = WaitFor(
                [&]
                {
                    const QImage own = GrabImage(*m_pDlg).copy(inMain);
                    return ShowsTheFace(own) && SamePixels(ScreenAt(covered), own);
                },
                3000);
        };
        const auto inspect = RunLater(
            150,
            [&]
            {
                CWnd* pFocus = CWnd::GetFocus();
                CWnd* pAbout = pFocus != nullptr ? pFocus->GetParent() : nullptr;
                if (pAbout == nullptr || pAbout == m_pDlg.get())
                {
                    // Ended all the same, so that a box that never took the focus fails the
                    // test rather than hangs it.
                    for (QWidget* top : QApplication::topLevelWidgets())
                        if (auto* box = qobject_cast<QDialog*>(top);
                            box != nullptr && box->isVisible() && box != mainClient->window())
                            box->reject();
                    return;
                }
                seen.bReached = true;
                if (QWidget* client = GetQtWidget(pAbout))
                    inspectScreen(*pAbout, client);
                if (!seen.bBoxShown || !seen.bUncoveredShown)
                    SaveScreenshot(ScreenAt(QGuiApplication::primaryScreen()->geometry()),
                                   "about-box-screen");
                PressKey(*pFocus, Key::Escape);
            });
        PressOtherKey(Item(IDC_TRAVEL), OtherKey::F1);
        return seen;
    }

    static void ExpectShown(const OnTheScreen& seen)
    {
        ASSERT_TRUE(seen.bReached) << "the About box's modal loop never ran";
        EXPECT_GT(seen.nBoxDark, 50) << "the About box painted no texts";
        EXPECT_TRUE(seen.bBoxShown) << "the screen does not show the About box's picture";
        EXPECT_TRUE(seen.bUncoveredShown)
            << "the screen does not show the window the About box uncovered";
    }

    static bool ReadsAnUnscaledXServer()
    {
        return QGuiApplication::platformName() == QStringLiteral("xcb") &&
               QGuiApplication::primaryScreen()->devicePixelRatio() == 1.0;
    }
};

// The About box, opened with F1 from the window, shows its texts and OK button on the screen,
// and the window repaints on the screen what the box uncovers while the box stays open.
TEST_F(AboutBoxOnScreen, TheBoxAndTheWindowBeneathShow)
{
    if (!ReadsAnUnscaledXServer())
        GTEST_SKIP() << "compares the pixels of an unscaled X server with the windows'";
    OPEN_WINDOW("en_US.UTF-8");
    ExpectShown(OpenAboutAndReadTheScreen());
}

// The same inside the window's own modal run, as the program runs it.
TEST_F(AboutBoxOnScreen, TheBoxAndTheWindowBeneathShowInsideTheWindowsModalRun)
{
    if (!ReadsAnUnscaledXServer())
        GTEST_SKIP() << "compares the pixels of an unscaled X server with the windows'";
    UseUserLocale("en_US.UTF-8");
    if (IsSkipped())
        return;
    std::setlocale(LC_ALL, "C");
    RegisterProfileResources();
    m_pDlg = std::make_unique<CProfileDlg>();
    OnTheScreen seen;
    const auto run = RunLater(300,
                              [&]
                              {
                                  seen = OpenAboutAndReadTheScreen();
                                  m_pDlg->EndDialog(IDCANCEL);
                              });
    m_pDlg->DoModal();
    ExpectShown(seen);
}
} // namespace
