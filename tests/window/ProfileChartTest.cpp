// The chart as the user sees it: pictures of the real window, checked pixel by pixel.

#include "ProfileWindow.h"

#include "Diagnostics.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <functional>

namespace
{
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 100, 50);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

class ProfileChart : public ProfileWindow
{
protected:
    // The client area, painted afresh.
    QImage Picture() { return GetQtWidget(m_pDlg.get())->grab().toImage(); }

    // What the screen holds of a control right now, without painting it again.
    QImage OnScreen(int id)
    {
        QWidget* top = GetQtTopLevel(m_pDlg.get());
        QWidget* w = Widget(id);
        const QPoint at = w->mapTo(top, QPoint(0, 0));
        const QPixmap screen = top->screen()->grabWindow(top->winId());
        return screen.copy(QRect(at, w->size())).toImage();
    }

    // True when a pixel within one pixel of (x, y) has the colour: the pens are 2 pixels wide.
    static bool Near(const QImage& image, int x, int y, const QColor& colour)
    {
        for (int dy = -1; dy <= 1; ++dy)
        {
            for (int dx = -1; dx <= 1; ++dx)
            {
                if (image.pixelColor(x + dx, y + dy) == colour)
                    return true;
            }
        }
        return false;
    }

    // Pixels of blue ink, smoothed edges included.
    static int CountBlueInk(const QImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                const QColor c = image.pixelColor(x, y);
                count += c.blue() - std::max(c.red(), c.green()) > 80 ? 1 : 0;
            }
        }
        return count;
    }

    QRect Geometry(int id) { return Widget(id)->geometry(); }

    void SavePicture(const char* name)
    {
        QDir().mkpath(WEGBILD_SCREENSHOT_DIR);
        GetQtTopLevel(m_pDlg.get())
            ->grab()
            .save(QString(WEGBILD_SCREENSHOT_DIR) + "/" + name + ".png");
    }
};

TEST_F(ProfileChart, StartUpCurvesAxesAndLabels)
{
    Open();
    const QImage image = Picture();
    EXPECT_TRUE(Near(image, 423, 100, kRed));   // falling edge of the maximum profile
    EXPECT_TRUE(Near(image, 420, 155, kGreen)); // plateau of the EN953 profile
    EXPECT_TRUE(Near(image, 550, 237, kBlue));  // plateau of the designated profile
    EXPECT_TRUE(Near(image, 355, 33, kBlack));  // tip of the speed axis
    EXPECT_TRUE(Near(image, 662, 280, kBlack)); // tip of the time axis
    EXPECT_TRUE(Near(image, 355, 200, kBlack));
    EXPECT_FALSE(Near(image, 500, 100, kBlue)); // no curve there

    // Each label stands at its curve: time under the standstill, speed beside the plateau,
    // the number just right of and above the start of braking.
    EXPECT_EQ(Geometry(IDC_TIME_LABEL_EN953), QRect(350 + 127, 290, 12, 30));
    EXPECT_EQ(Geometry(IDC_TIME_LABEL_MAXIMUM), QRect(350 + 104, 290, 12, 30));
    EXPECT_EQ(Geometry(IDC_TIME_LABEL_DESIGNATED), QRect(350 + 300, 290, 12, 30));
    EXPECT_EQ(Geometry(IDC_SPEED_LABEL_EN953), QRect(295, 272 - 125, 50, 12));
    EXPECT_EQ(Geometry(IDC_SPEED_LABEL_MAXIMUM), QRect(295, 272 - 240, 50, 12));
    EXPECT_EQ(Geometry(IDC_NUMBER_EN953), QRect(358 + 102, 265 - 125, 12, 12));
    EXPECT_EQ(Geometry(IDC_NUMBER_DESIGNATED), QRect(358 + 291, 265 - 43, 12, 12));
    EXPECT_EQ(LabelText(IDC_TIME_LABEL_EN953), "1,27");
    EXPECT_EQ(LabelText(IDC_SPEED_LABEL_MAXIMUM), "960");

    // The same state painted twice gives the same picture.
    EXPECT_EQ(Picture(), image);
    SavePicture("startup-de");
}

TEST_F(ProfileChart, TimeLabelsStandTurned)
{
    Open("en_US.UTF-8");
    const QImage label = Widget(IDC_TIME_LABEL_EN953)->grab().toImage();
    QRect ink;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            if (label.pixelColor(x, y) != label.pixelColor(0, 0))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.height(), ink.width()); // "1.27" read from top to bottom
    SavePicture("startup-en");
}

TEST_F(ProfileChart, CannotMoveLeavesTheChartEmpty)
{
    Open();
    const QRect before = Geometry(IDC_TIME_LABEL_EN953);
    Retype(IDC_MAX_TORQUE, "1");
    ASSERT_FALSE(m_pDlg->Chart().valid);
    const QImage image = Picture();
    const QColor background = image.pixelColor(700, 200);
    // The chart area under the warning text holds nothing but background.
    for (int y = 165; y < 293; ++y)
        for (int x = 344; x < 667; ++x)
            ASSERT_EQ(image.pixelColor(x, y), background) << x << ", " << y;
    EXPECT_TRUE(Visible(IDC_CANNOT_MOVE));
    EXPECT_EQ(LabelText(IDC_CANNOT_MOVE),
              "Eine Türe mit diesen Einstellungen\nkann nicht bewegt werden!");
    EXPECT_FALSE(Visible(IDC_TIME_LABEL_EN953));
    EXPECT_EQ(Geometry(IDC_TIME_LABEL_EN953), before);
    SavePicture("cannot-move");
}

TEST_F(ProfileChart, TooShortDesignatedTimeBlinksItsLegend)
{
    Open();
    Retype(IDC_DESIGNATED_TIME, "0,5");
    ASSERT_FALSE(m_pDlg->Chart().designatedFeasible);
    EXPECT_EQ(LabelText(IDC_LEGEND_DESIGNATED), "Vorgegebene Zeit ist zu kurz!");
    EXPECT_FALSE(Visible(IDC_TIME_LABEL_DESIGNATED));
    EXPECT_FALSE(Visible(IDC_SPEED_LABEL_DESIGNATED));
    EXPECT_FALSE(Visible(IDC_NUMBER_DESIGNATED));
    const QImage image = Picture();
    EXPECT_FALSE(Near(image, 550, 237, kBlue)); // curve (3) collapsed onto the origin
    EXPECT_TRUE(Near(image, 515, 100, kRed));   // curve (1) now ends at x = 246
    SavePicture("too-short");

    // Step the blinking by hand: the blank phase shows no text, the other shows it, and a
    // query still reads the stored text in either.
    CWnd& legend = Item(IDC_LEGEND_DESIGNATED);
    int blankPhases = 0;
    int litPhases = 0;
    for (int i = 0; i < 4; ++i)
    {
        legend.SendMessage(WM_TIMER, 1, 0);
        QApplication::processEvents();
        (CountBlueInk(OnScreen(IDC_LEGEND_DESIGNATED)) == 0 ? blankPhases : litPhases)++;
        CString shown;
        legend.GetWindowText(shown);
        EXPECT_EQ(shown, "Vorgegebene Zeit ist zu kurz!");
    }
    EXPECT_EQ(blankPhases, 2);
    EXPECT_EQ(litPhases, 2);

    m_pDlg->OnLanguageEnglish();
    EXPECT_EQ(LabelText(IDC_LEGEND_DESIGNATED), "Designated time is too short!");
}

// A recalculation repaints only what the platform's own controls do not keep current
// themselves; what stays on the screen must still be what a paint of the whole window draws.
TEST_F(ProfileChart, ScreenAfterEachActionIsTheWholeWindowPaintedAfresh)
{
    Open();
    struct Step
    {
        const char* name;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"travel digit removed", [&] { Type(IDC_TRAVEL, "\b"); }},
        {"travel digit typed", [&] { Type(IDC_TRAVEL, "0"); }},
        {"letter refused", [&] { Type(IDC_LEAF_MASS, "x"); }},
        {"mass retyped", [&] { Retype(IDC_LEAF_MASS, "60"); }},
        {"designated time", [&] { Retype(IDC_DESIGNATED_TIME, "4"); }},
        {"RG model", [&] { Click(IDC_RG6); }},
        {"vertical door", [&] { Click(IDC_VERTICAL); }},
        {"horizontal door", [&] { Click(IDC_HORIZONTAL); }},
        {"opposing leaves", [&] { Click(IDC_OPPOSING_LEAVES); }},
        {"telescopic door", [&] { Click(IDC_TELESCOPIC); }},
        {"PKS model", [&] { Click(IDC_PKS2); }},
        {"language", [&] { m_pDlg->OnLanguageEnglish(); }},
        {"torque too low",
         [&]
         {
             Click(IDC_RG6);
             Retype(IDC_MAX_TORQUE, "1");
         }},
        {"torque enough", [&] { Retype(IDC_MAX_TORQUE, "20"); }},
        // From code, with no event processed afterwards: the full redraw has painted it all.
        {"travel from code", [&] { Item(IDC_TRAVEL).SetWindowText("800"); }},
        {"mass from code", [&] { Item(IDC_LEAF_MASS).SetWindowText("95"); }},
        {"model from code", [&] { m_pDlg->OnModelButton(IDC_VLM1); }},
    };
    QWidget* top = GetQtTopLevel(m_pDlg.get());
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.act();
        // A blinking legend shows either phase on the screen; these states have none.
        ASSERT_EQ(GetTimerPeriod(Item(IDC_LEGEND_DESIGNATED).m_hWnd, 1), 0u);
        const QImage screen =
            top->screen()->grabWindow(top->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // The window keeps its own pixels; invalidated, it paints them all afresh.
        m_pDlg->Invalidate(TRUE);
        const QImage fresh = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), fresh.size());
        EXPECT_EQ(screen, fresh);
    }
}

TEST_F(ProfileChart, PaintingLeavesNoDrawingObjectsBehind)
{
    Open();
    m_pDlg->RedrawWindow();
    const int before = GetLiveGdiObjectCount();
    for (int i = 0; i < 1000; ++i)
        m_pDlg->RedrawWindow();
    EXPECT_EQ(GetLiveGdiObjectCount(), before);
}

TEST_F(ProfileChart, MinimisedWindowShowsOnlyItsIcon)
{
    Open();
    m_pDlg->ShowWindow(SW_MINIMIZE);
    QApplication::processEvents();
    ASSERT_TRUE(m_pDlg->IsIconic());
    const QImage image = Picture();
    const int cx = (image.width() - 32 + 1) / 2;
    const int cy = (image.height() - 32 + 1) / 2;
    int blue = 0;
    int red = 0;
    for (int y = cy; y < cy + 32; ++y)
    {
        for (int x = cx; x < cx + 32; ++x)
        {
            blue += image.pixelColor(x, y) == kBlue ? 1 : 0;
            red += image.pixelColor(x, y) == kRed ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 20);
    EXPECT_GT(red, 20);
    EXPECT_FALSE(Near(image, 420, 155, kGreen)); // no chart

    // Restored, the chart comes back from the unchanged points.
    m_pDlg->ShowWindow(SW_RESTORE);
    QApplication::processEvents();
    EXPECT_TRUE(Near(Picture(), 420, 155, kGreen));
}

TEST_F(ProfileChart, ChangeWhileMinimisedShowsOnRestoring)
{
    Open();
    m_pDlg->ShowWindow(SW_MINIMIZE);
    QApplication::processEvents();
    Retype(IDC_MAX_TORQUE, "1"); // the door can no longer be moved
    ASSERT_FALSE(m_pDlg->Chart().valid);
    m_pDlg->ShowWindow(SW_RESTORE);
    QApplication::processEvents();
    EXPECT_TRUE(Visible(IDC_CANNOT_MOVE));
    EXPECT_FALSE(Visible(IDC_SPEED_LIST));
}

TEST_F(ProfileChart, VerticalAndTelescopicPictures)
{
    Open("en_US.UTF-8");
    Click(IDC_RG6);
    Click(IDC_VERTICAL);
    EXPECT_TRUE(Visible(IDC_BRAKE_UP_LIST));
    SavePicture("vertical");
    Click(IDC_HORIZONTAL);
    EXPECT_FALSE(Visible(IDC_BRAKE_UP_LIST));
    Click(IDC_TELESCOPIC);
    SavePicture("telescopic");
}
} // namespace
