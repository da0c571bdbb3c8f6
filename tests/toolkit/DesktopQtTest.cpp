// Bound to the Qt back end: what it tells the window system about a dialog (its modality, the
// states a fixed-size frame refuses, the X11 window manager hints Qt writes from its flags, the
// sizes of its icon),
// where it centres a dialog, and the language of Qt's own texts. On Win32 the platform's
// dialog manager does all of it, and its texts follow the session's language.
#include "OpenDialogTest.h"
#include "QtBridge.h"
#include "Resources.h"
#include "TestDialog.h"
#include "TestSupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace
{
TEST(DialogPlacement, CentresOnTheFirstNonEmptyAreaAndNeverAboveOrLeftOfTheScreen)
{
    const QSize size(716, 474);
    const QRect screen(0, 0, 1280, 1024);
    const QRect available(0, 30, 1280, 994);
    struct Case
    {
        const char* name;
        QRect owner, available, screen;
        QPoint expected;
    };
    const Case cases[] = {
        {"the available area", {}, available, screen, {282, 290}},
        {"the owner's frame", {100, 100, 1000, 700}, available, screen, {242, 213}},
        {"the owner's frame, clamped to the area", {0, 0, 200, 100}, available, screen, {0, 30}},
        {"no active monitor: the screen", {}, {}, screen, {282, 275}},
        {"nothing known: the origin", {}, {}, {}, {0, 0}},
        {"an area smaller than the dialog", {}, {0, 0, 640, 400}, screen, {0, 0}},
        {"a second screen to the right", {}, {1280, 0, 1920, 1080}, {}, {1882, 303}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CentredGeometry(size, c.owner, c.available, c.screen), QRect(c.expected, size));
    }
}

bool OnXcb()
{
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

// A property of the window on the X server, as 32-bit values; nullopt when it is not set.
std::optional<std::vector<std::uint32_t>> XProperty(QWidget* top, const char* name)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return std::nullopt;
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    if (atom == nullptr)
        return std::nullopt;
    const auto window = static_cast<xcb_window_t>(top->windowHandle()->winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 20),
        nullptr);
    std::free(atom);
    if (reply == nullptr)
        return std::nullopt;
    std::optional<std::vector<std::uint32_t>> values;
    if (reply->format == 32 && reply->type != XCB_NONE)
    {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.emplace(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

std::uint32_t Atom(const char* name)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const std::uint32_t atom = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return atom;
}

bool MarkedModal(QWidget* top)
{
    const auto state = XProperty(top, "_NET_WM_STATE");
    if (!state)
        return false;
    const std::uint32_t modal = Atom("_NET_WM_STATE_MODAL");
    return std::find(state->begin(), state->end(), modal) != state->end();
}

// A modal run without an owner keeps no window from the user, so the window system sees a
// normal top-level window; a nested run is modal to its owner.
TEST(DialogModality, OnlyARunWithAnOwnerIsModalToTheWindowSystem)
{
    CTestDlg outer;
    bool bInnerRan = false;
    RunModal(outer,
             [&]
             {
                 QWidget* outerTop = GetQtTopLevel(&outer);
                 ASSERT_NE(outerTop, nullptr);
                 EXPECT_EQ(outerTop->windowHandle()->modality(), Qt::NonModal);
                 if (OnXcb())
                 {
                     EXPECT_FALSE(MarkedModal(outerTop));
                 }
                 CTestDlg inner;
                 RunModal(inner,
                          [&]
                          {
                              bInnerRan = true;
                              QWidget* innerTop = GetQtTopLevel(&inner);
                              ASSERT_NE(innerTop, nullptr);
                              EXPECT_NE(innerTop->windowHandle()->modality(), Qt::NonModal);
                              EXPECT_EQ(innerTop->windowHandle()->transientParent(),
                                        outerTop->windowHandle());
                              if (OnXcb())
                              {
                                  EXPECT_TRUE(MarkedModal(innerTop));
                              }
                              inner.EndDialog(IDOK);
                          });
                 outer.EndDialog(IDOK);
             });
    EXPECT_TRUE(bInnerRan);
}

class FixedFrameQt : public OpenDialogTest<CTestDlg>
{
};

// The window system may ask for a full screen or a maximised window whatever the frame offers
// (Wayland compositors do); a fixed-size frame stays as it is.
TEST_F(FixedFrameQt, RefusesFullScreenAndMaximised)
{
    QWidget* top = GetQtTopLevel(&m_dlg);
    ASSERT_NE(top, nullptr);
    const QSize size = top->size();
    for (Qt::WindowState state : {Qt::WindowFullScreen, Qt::WindowMaximized})
    {
        SCOPED_TRACE(state);
        top->setWindowState(state);
        ProcessEvents();
        EXPECT_EQ(top->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized),
                  Qt::WindowStates());
        EXPECT_EQ(top->size(), size);
        EXPECT_TRUE(top->isVisible());
    }
}

// What X11 window managers read: the Motif hints offer no maximising, and the normal hints fix
// the size (Qt's Motif hints leave resizing to them).
TEST_F(FixedFrameQt, WindowManagerHintsOfferNoMaximise)
{
    if (!OnXcb())
        GTEST_SKIP() << "the window manager hints exist on an X server only";
    QWidget* top = GetQtTopLevel(&m_dlg);
    ASSERT_NE(top, nullptr);
    const auto motif = XProperty(top, "_MOTIF_WM_HINTS");
    ASSERT_TRUE(motif && motif->size() >= 2);
    constexpr std::uint32_t kFunctions = 1, kAll = 1, kMaximize = 16;
    ASSERT_NE((*motif)[0] & kFunctions, 0u);
    const std::uint32_t functions = (*motif)[1];
    // With "all" set the other bits take functions away.
    auto offers = [&](std::uint32_t f)
    { return (functions & kAll) != 0 ? (functions & f) == 0 : (functions & f) != 0; };
    EXPECT_FALSE(offers(kMaximize));

    // WM_NORMAL_HINTS: flags, x, y, width, height, min width, min height, max width, max height.
    const auto normal = XProperty(top, "WM_NORMAL_HINTS");
    ASSERT_TRUE(normal && normal->size() >= 9);
    constexpr std::uint32_t kMinSize = 16, kMaxSize = 32;
    EXPECT_EQ((*normal)[0] & (kMinSize | kMaxSize), kMinSize | kMaxSize);
    EXPECT_EQ((*normal)[5], (*normal)[7]);
    EXPECT_EQ((*normal)[6], (*normal)[8]);
}

class PlatformLanguageQt : public OpenDialogTest<CTestDlg>
{
protected:
    void TearDown() override
    {
        AfxSetPlatformLanguage("en");
        OpenDialogTest::TearDown();
    }
    // The system menu's entries as Alt+Space shows them.
    QStringList SystemMenu()
    {
        QWidget* top = GetQtTopLevel(&m_dlg);
        top->activateWindow();
        (void)QTest::qWaitForWindowActive(top, 2000);
        QStringList shown;
        bool bLooked = false;
        const auto look = RunLater(50,
                                   [&]
                                   {
                                       bLooked = true;
                                       auto* popup =
                                           qobject_cast<QMenu*>(QApplication::activePopupWidget());
                                       if (popup == nullptr)
                                           return;
                                       for (QAction* action : popup->actions())
                                           if (!action->isSeparator())
                                               shown << action->text();
                                       popup->close();
                                   });
        QTest::keyClick(top, Qt::Key_Space, Qt::AltModifier);
        EXPECT_TRUE(WaitFor([&] { return bLooked; }, 2000));
        ProcessEvents();
        return shown;
    }
    QStringList EditMenu() { return EditMenuTexts(GetQtWidget(m_dlg.GetDlgItem(IDC_EDIT))); }
};

// Qt's texts in the program's windows follow the language the program sets, back and forth;
// the entries the program adds to the system menu stay its own.
TEST_F(PlatformLanguageQt, SystemMenuAndEditMenuSpeakTheLanguageSet)
{
    m_dlg.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, 0x0010, "Inf&o über");
    const QStringList english = {"&Restore", "&Move", "Mi&nimize", "&Close Alt+F4", "Inf&o über"};
    EXPECT_EQ(SystemMenu(), english);

    ASSERT_TRUE(AfxSetPlatformLanguage("de"));
    EXPECT_EQ(SystemMenu(), (QStringList{"Wieder&herstellen", "Ver&schieben", "M&inimieren",
                                         "Schl&ießen Alt+F4", "Inf&o über"}));
    EXPECT_TRUE(EditMenu().contains(QStringLiteral("&Rückgängig")));
    EXPECT_TRUE(EditMenu().contains(QStringLiteral("Einf&ügen")));

    EXPECT_TRUE(AfxSetPlatformLanguage("en"));
    EXPECT_EQ(SystemMenu(), english);
    EXPECT_TRUE(EditMenu().contains(QStringLiteral("&Paste")));

    // A language without Qt's texts leaves them English.
    AfxSetPlatformLanguage("de");
    EXPECT_FALSE(AfxSetPlatformLanguage("xx"));
    EXPECT_FALSE(AfxSetPlatformLanguage(nullptr));
    EXPECT_EQ(SystemMenu(), english);
}

// The desktop picks the icon size it shows (a task bar 16 to 32 pixels, a window switcher 48
// to 256): the window gives every one of them, drawn from its one picture, a whole multiple in
// crisp blocks.
TEST_F(FixedFrameQt, WindowIconComesInEverySizeADesktopShows)
{
    constexpr UINT kIconId = 977;
    std::vector<std::uint32_t> picture(32 * 32, 0u);
    for (int i = 0; i < 32; ++i)
        picture[static_cast<std::size_t>(i * 32 + i)] = 0xFF0000FFu; // a blue diagonal
    RegisterIconResource(kIconId, 32, 32, picture.data());
    HICON hIcon = LoadIconResource(kIconId);
    m_dlg.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcon));
    m_dlg.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    ProcessEvents();

    QWidget* top = GetQtTopLevel(&m_dlg);
    ASSERT_NE(top, nullptr);
    const QList<QSize> sizes = top->windowIcon().availableSizes();
    const int edges[] = {16, 24, 32, 48, 64, 128, 256};
    for (int edge : edges)
        EXPECT_TRUE(sizes.contains(QSize(edge, edge))) << edge;
    const QImage large = top->windowIcon().pixmap(QSize(128, 128)).toImage();
    ASSERT_EQ(large.size(), QSize(128, 128));
    EXPECT_EQ(large.pixel(4 * 7 + 3, 4 * 7), 0xFF0000FFu);
    EXPECT_EQ(qAlpha(large.pixel(4 * 7 + 4, 4 * 7)), 0);

    if (!OnXcb())
        return;
    // _NET_WM_ICON: width, height and the pixels, for each picture in turn.
    const auto property = XProperty(top, "_NET_WM_ICON");
    ASSERT_TRUE(property.has_value());
    std::vector<int> given;
    for (std::size_t at = 0; at + 2 <= property->size();
         at += 2 + std::size_t{(*property)[at]} * (*property)[at + 1])
    {
        EXPECT_EQ((*property)[at], (*property)[at + 1]);
        given.push_back(static_cast<int>((*property)[at]));
    }
    for (int edge : edges)
        EXPECT_NE(std::find(given.begin(), given.end(), edge), given.end()) << edge;
}
} // namespace
