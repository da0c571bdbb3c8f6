// Modal runs: the keys and the close request that end them, the frame, nesting, the system menu
// and the menu bar.
#include "OpenDialogTest.h"
#include "TestDialog.h"
#include "UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// Drives the test dialog with keys, clicks and close requests, in modal runs and as an open
// modeless dialog. RunModal takes a callback that acts while the dialog is open, and returns the
// code the run ended with. Some callbacks end the run with EndDialog; the key and close tests
// leave that to the input itself. The dialog records commands, clicks, timers and activations in
// vectors, which the tests clear or measure before the step they check. Effects that may arrive
// later are awaited with WaitFor.
CWnd& Item(CDialog& dlg, int nID)
{
    CWnd* pItem = dlg.GetDlgItem(nID);
    EXPECT_NE(pItem, nullptr) << nID;
    return *pItem;
}

enum class EndingKey
{
    Return,
    KeypadEnter,
    Escape,
    Space,
};

// One row of the table below: the key is pressed in the control focusId, and expected is the ID
// that the modal run must return. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct EndingCase
{
    const char* name;
    int focusId;
    EndingKey key;
    INT_PTR expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of its
// raw bytes.
void PrintTo(const EndingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModalEnding : public ::testing::TestWithParam<EndingCase>
{
};

TEST_P(ModalEnding, KeyEndsTheRunWithTheButtonItPresses)
{
    const EndingCase& c = GetParam();
    CTestDlg dlg;
    // The callback never calls EndDialog, so the result can only come from the key.
    const INT_PTR result = RunModal(dlg,
                                    [&]
                                    {
                                        CWnd* pFocus = &Item(dlg, c.focusId);
                                        if (c.focusId == IDCANCEL)
                                        {
                                            // The default button follows the focus only as the
                                            // user moves it: Tab from the default button.
                                            PressKey(Item(dlg, IDOK), Key::Tab);
                                            // The focus is read back rather than assumed, so the
                                            // key goes to the control that Tab really reached. A
                                            // failing ASSERT here leaves the callback only, not
                                            // the test.
                                            pFocus = CWnd::GetFocus();
                                            ASSERT_NE(pFocus, nullptr);
                                            ASSERT_EQ(pFocus->GetDlgCtrlID(), IDCANCEL);
                                        }
                                        CWnd& focus = *pFocus;
                                        // Gives the edit a text, so that the check after the run
                                        // can tell saved fields from discarded ones.
                                        if (c.focusId == IDC_EDIT)
                                            TypeKeys(focus, "123");
                                        switch (c.key)
                                        {
                                        case EndingKey::Return:
                                            PressKey(focus, Key::Enter);
                                            break;
                                        case EndingKey::KeypadEnter:
                                            PressOtherKey(focus, OtherKey::KeypadEnter);
                                            break;
                                        case EndingKey::Escape:
                                            PressKey(focus, Key::Escape);
                                            break;
                                        case EndingKey::Space:
                                            PressOtherKey(focus, OtherKey::Space);
                                            break;
                                        }
                                    });
    EXPECT_EQ(result, c.expected);
    // OK saves the fields first; Cancel does not.
    EXPECT_EQ(dlg.m_strEdit, c.expected == IDOK && c.focusId == IDC_EDIT ? "123" : "");
}

// The first and fourth cases press the same key: in the edit it presses the default button OK, on
// the focused Cancel button it presses Cancel.
INSTANTIATE_TEST_SUITE_P(
    Keys, ModalEnding,
    ::testing::Values(EndingCase{"ReturnInEdit", IDC_EDIT, EndingKey::Return, IDOK},
                      EndingCase{"KeypadEnterInEdit", IDC_EDIT, EndingKey::KeypadEnter, IDOK},
                      EndingCase{"EscapeInEdit", IDC_EDIT, EndingKey::Escape, IDCANCEL},
                      EndingCase{"ReturnOnFocusedCancelButton", IDCANCEL, EndingKey::Return,
                                 IDCANCEL},
                      EndingCase{"SpaceOnDefaultButton", IDOK, EndingKey::Space, IDOK}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST(ModalDialog, CloseRequestIsASystemCommandThatCancels)
{
    CTestDlg dlg;
    const INT_PTR result = RunModal(dlg, [&] { RequestClose(dlg); });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_FALSE(dlg.m_sysCommands.empty());
    // The system uses the low four bits of a system command for itself, so they are masked off
    // before the comparison: 0xF063 still counts as SC_CLOSE, 0xF060.
    EXPECT_EQ(dlg.m_sysCommands.front() & 0xFFF0, SC_CLOSE);
}

TEST(ModalDialog, EndingInOnInitDialogReturnsWithoutShowing)
{
    CTestDlg dlg;
    // The value 7 is neither IDOK nor IDCANCEL, so it can only have come from this EndDialog call.
    dlg.m_onInit = [&] { dlg.EndDialog(7); };
    EXPECT_EQ(dlg.DoModal(), 7);
    EXPECT_EQ(dlg.m_nInitDialog, 1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    // Lets a late activation or paint arrive before the checks that expect none.
    ProcessEvents();
    // A dialog that showed would have been activated and painted. On Win32 the dialog manager
    // gives the first control the focus right after WM_INITDIALOG, which activates the dialog
    // while it is still hidden; there only the paints tell.
    if (!IsWin32BackEnd())
    {
        EXPECT_TRUE(dlg.m_activations.empty()) << ::testing::PrintToString(dlg.m_activations);
    }
    EXPECT_EQ(dlg.m_nPaints, 0);
}

TEST(ModalDialog, MissingTemplateFails)
{
    CDialog dlg(4711u);
    // Failure is -1, which no button has as its ID, so a caller can tell it from the end of a real
    // run.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_FALSE(dlg.CreateModeless());
}

// The frame the platform draws from the window's style: a fixed one (no sizing border) with a
// caption, a system menu, a close box and a minimise box only; centred on the screen's free area.
TEST(ModalDialog, WindowIsCentredFixedWithMinimiseBoxOnly)
{
    CTestDlg dlg;
    RunModal(dlg,
             [&]
             {
                 const DWORD style = dlg.GetStyle();
                 // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. A test for non-zero
                 // would also pass for a window with a plain border, so the whole mask is
                 // compared.
                 EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
                 EXPECT_NE(style & WS_SYSMENU, 0u);
                 EXPECT_NE(style & WS_MINIMIZEBOX, 0u);
                 EXPECT_EQ(style & WS_MAXIMIZEBOX, 0u);
                 EXPECT_EQ(style & WS_THICKFRAME, 0u);
                 CRect rc;
                 dlg.GetWindowRect(&rc);
                 // The toolkit's rectangle is the one the platform shows.
                 const CRect shown = RectInParent(dlg);
                 EXPECT_EQ(rc.left, shown.left);
                 EXPECT_EQ(rc.top, shown.top);
                 EXPECT_EQ(rc.right, shown.right);
                 EXPECT_EQ(rc.bottom, shown.bottom);
                 const CRect screen = ScreenWorkArea();
                 ASSERT_FALSE(screen.IsRectEmpty());
                 // One pixel is allowed because halving rounds down. On an area 1920 wide, a
                 // dialog 401 wide starts at 759 and ends at 1160; its centre is 959, the area's
                 // is 960.
                 EXPECT_LE(std::abs(rc.CenterPoint().x - screen.CenterPoint().x), 1);
                 EXPECT_LE(std::abs(rc.CenterPoint().y - screen.CenterPoint().y), 1);
                 EXPECT_EQ(ShownText(dlg), "Test dialog");
                 dlg.EndDialog(IDOK);
             });
}

TEST(ModalDialog, NestedRunBlocksItsOwnerWhileTimersGoOn)
{
    CTestDlg owner;
    bool bInnerRan = false;
    // Starts with the owner, so the timer is already running when the nested dialog opens.
    owner.m_onInit = [&] { owner.SetTimer(5, 10); };
    RunModal(owner,
             [&]
             {
                 // Forgets the activations of the owner's own opening, so that a WA_INACTIVE found
                 // later comes from the nested dialog.
                 owner.m_activations.clear();
                 CTestDlg inner;
                 // This second run is started inside the owner's callback, so the owner's own run
                 // is still going on beneath it.
                 RunModal(inner,
                          [&]
                          {
                              bInnerRan = true;
                              // The keyboard is the nested dialog's.
                              CWnd* pFocus = CWnd::GetFocus();
                              ASSERT_NE(pFocus, nullptr);
                              EXPECT_EQ(pFocus->GetParent()->GetSafeHwnd(), inner.GetSafeHwnd());
                              EXPECT_EQ(owner.m_nCancelModes, 1);
                              Click(Item(owner, IDC_PUSH));
                              // Handles pending events first, so that a click which got through to
                              // the owner would be recorded before the check.
                              ProcessEvents();
                              EXPECT_TRUE(owner.m_clicks.empty());
                              // Two more ticks are asked for, since a single one could have been
                              // waiting already when the count was taken.
                              const std::size_t before = owner.m_timers.size();
                              EXPECT_TRUE(
                                  WaitFor([&] { return owner.m_timers.size() >= before + 2; }));
                              inner.EndDialog(IDOK);
                          });
                 // The activation may come back after the nested run has returned. The last entry
                 // decides, as the list also holds the loss.
                 EXPECT_TRUE(WaitFor(
                     [&] {
                         return !owner.m_activations.empty() &&
                                owner.m_activations.back() != WA_INACTIVE;
                     }));
                 // The owner lost the activation to the nested dialog and got it back.
                 EXPECT_NE(
                     std::find(owner.m_activations.begin(), owner.m_activations.end(), WA_INACTIVE),
                     owner.m_activations.end());
                 // The same click as before now arrives, which shows that the nested run had held
                 // it back and that the click itself works.
                 Click(Item(owner, IDC_PUSH));
                 EXPECT_TRUE(WaitFor([&] { return !owner.m_clicks.empty(); }));
                 EXPECT_EQ(owner.m_clicks, std::vector<UINT>{IDC_PUSH});
                 owner.EndDialog(IDOK);
             });
    // An ASSERT that fails in a callback leaves only that callback; the flag makes sure that the
    // nested part was entered.
    EXPECT_TRUE(bInnerRan);
}

class ModelessDialog : public OpenDialogTest<CTestDlg>
{
protected:
};

TEST_F(ModelessDialog, SystemMenuHasTheStandardEntriesAndAppendedItems)
{
    CMenu* pMenu = m_dlg.GetSystemMenu(FALSE);
    ASSERT_NE(pMenu, nullptr);
    // The 0 stands for the separator, which has no command ID.
    const std::vector<UINT> standard{SC_RESTORE, SC_MOVE, SC_MINIMIZE, 0, SC_CLOSE};
    ASSERT_EQ(pMenu->GetMenuItemCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pMenu->GetMenuItemID(i), standard[static_cast<std::size_t>(i)]);
    pMenu->AppendMenu(MF_SEPARATOR);
    // Custom entries need an ID below 0xF000, where the system's own commands start, with the low
    // four bits clear, because the system uses those.
    pMenu->AppendMenu(MF_STRING, 0x0010, "Inf&o about");
    ASSERT_EQ(pMenu->GetMenuItemCount(), 7);
    EXPECT_EQ(pMenu->GetMenuItemID(5), 0u);
    EXPECT_EQ(pMenu->GetMenuItemID(6), 0x0010u);
    CString text;
    // The return value is the text's length with the ampersand counted: "Inf&o" is 5, the space 1
    // and "about" 5, in all 11.
    EXPECT_EQ(pMenu->GetMenuString(0x0010, text, MF_BYCOMMAND), 11);
    EXPECT_EQ(text, "Inf&o about");
    // TRUE restores the standard menu and returns null. The menu is then fetched anew instead of
    // through pMenu, and the two appended entries are gone.
    EXPECT_EQ(m_dlg.GetSystemMenu(TRUE), nullptr);
    EXPECT_EQ(m_dlg.GetSystemMenu(FALSE)->GetMenuItemCount(), 5);
}

TEST_F(ModelessDialog, MinimiseFromTheSystemMenuMakesTheWindowIconic)
{
    EXPECT_FALSE(m_dlg.IsIconic());
    m_dlg.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // The window manager may carry out the change after SendMessage has returned, so the state is
    // awaited.
    EXPECT_TRUE(WaitFor([&] { return m_dlg.IsIconic() != FALSE; }));
    m_dlg.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(WaitFor([&] { return m_dlg.IsIconic() == FALSE; }));
}

TEST_F(ModelessDialog, MenuBarItemsSendTheirCommands)
{
    CMenu* pBar = m_dlg.GetMenu();
    ASSERT_NE(pBar, nullptr);
    ASSERT_EQ(pBar->GetMenuItemCount(), 2);
    CString text;
    pBar->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Deutsch");
    pBar->GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_EQ(text, "English");
    // Chosen in reverse order, so that the recorded commands show which item sent which: position
    // 1 is English, position 0 German.
    ChooseMenuBarItem(m_dlg, 1);
    ChooseMenuBarItem(m_dlg, 0);
    EXPECT_TRUE(WaitFor([&] { return m_dlg.m_commands.size() >= 2; }));
    EXPECT_EQ(m_dlg.m_commands, (std::vector<UINT>{ID_CMD_ENGLISH, ID_CMD_GERMAN}));
    // The menu bar lies outside the client area.
    CRect rc;
    m_dlg.GetClientRect(&rc);
    // A menu bar taken out of the client area would leave less than the full 80 units.
    EXPECT_EQ(rc.Height(), DialogUnitsToPixelsY(80));
}

TEST_F(ModelessDialog, MenuCheckMarksAreTheProgramsAndShowAsItSetsThem)
{
    CMenu* pBar = m_dlg.GetMenu();
    ASSERT_NE(pBar, nullptr);
    // The IDs follow one another because a radio group is given as a range: kFirst to kSecond form
    // the group and kPlain lies just outside it.
    constexpr UINT kFirst = ID_CMD_ADDED_FIRST, kSecond = kFirst + 1, kPlain = kFirst + 2;
    auto* pPopup = new CMenu;
    pPopup->AppendMenu(MF_STRING, kFirst, "&First");
    pPopup->AppendMenu(MF_STRING, kSecond, "&Second");
    pPopup->AppendMenu(MF_SEPARATOR);
    pPopup->AppendMenu(MF_STRING, kPlain, "&Plain");
    // With MF_POPUP the ID parameter carries the popup menu itself, hence the cast.
    ASSERT_TRUE(pBar->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(pPopup), "&Choice"));
    // MFT_RADIOCHECK gives the mark's shape and MF_CHECKED says whether it is set. An unchecked
    // member of the group therefore still reports MFT_RADIOCHECK.
    const UINT radioOn = MF_CHECKED | MFT_RADIOCHECK;

    // Bad input changes nothing: an item outside its range, a command that is not there.
    EXPECT_FALSE(pBar->CheckMenuRadioItem(kFirst, kFirst, kSecond, MF_BYCOMMAND));
    // Here the item lies inside its range, 34000 to 34001, but the menu has no such command.
    EXPECT_FALSE(pBar->CheckMenuRadioItem(34000, 34001, 34000, MF_BYCOMMAND));
    EXPECT_EQ(pBar->CheckMenuItem(34000, MF_CHECKED), static_cast<UINT>(-1));
    EXPECT_EQ(MenuItemShownCheck(m_dlg, kFirst), 0u);
    EXPECT_EQ(MenuItemShownCheck(m_dlg, 34000), static_cast<UINT>(-1));

    // Called on the bar although the items are in its popup: MF_BYCOMMAND also searches the
    // submenus.
    ASSERT_TRUE(pBar->CheckMenuRadioItem(kFirst, kSecond, kSecond, MF_BYCOMMAND));
    EXPECT_EQ(pBar->GetMenuState(kSecond, MF_BYCOMMAND), radioOn);
    EXPECT_EQ(MenuItemShownCheck(m_dlg, kFirst), MFT_RADIOCHECK);
    EXPECT_EQ(MenuItemShownCheck(m_dlg, kSecond), radioOn);
    EXPECT_EQ(MenuItemShownCheck(m_dlg, kPlain), 0u);

    // A choice sends the command and leaves the marks to the program, the chosen checked
    // item too.
    for (UINT nID : {kFirst, kSecond})
    {
        // The list grows over the whole test, so a new command shows as a size above this one.
        const std::size_t before = m_dlg.m_commands.size();
        ASSERT_TRUE(ChooseMenuItem(m_dlg, nID));
        ASSERT_TRUE(WaitFor([&] { return m_dlg.m_commands.size() > before; }));
        EXPECT_EQ(m_dlg.m_commands.back(), nID);
        EXPECT_EQ(MenuItemShownCheck(m_dlg, kFirst), MFT_RADIOCHECK);
        EXPECT_EQ(MenuItemShownCheck(m_dlg, kSecond), radioOn);
    }
    // Moving the mark needs no separate call to clear the old one: kSecond loses MF_CHECKED and
    // keeps its shape.
    ASSERT_TRUE(pBar->CheckMenuRadioItem(kFirst, kSecond, kFirst, MF_BYCOMMAND));
    EXPECT_EQ(MenuItemShownCheck(m_dlg, kFirst), radioOn);
    EXPECT_EQ(MenuItemShownCheck(m_dlg, kSecond), MFT_RADIOCHECK);

    // A plain check mark, set and taken back, reports the state before.
    EXPECT_EQ(pBar->CheckMenuItem(kPlain, MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(MenuItemShownCheck(m_dlg, kPlain), MF_CHECKED);
    EXPECT_EQ(pBar->CheckMenuItem(kPlain, MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(MenuItemShownCheck(m_dlg, kPlain), 0u);
    // The plain item lies outside the range, so its changes must leave the radio group as it was.
    EXPECT_EQ(MenuItemShownCheck(m_dlg, kFirst), radioOn);
}

TEST_F(ModelessDialog, FocusStartsOnTheFirstTabStopAndTabFollowsTheTemplate)
{
    ASSERT_TRUE(WaitFor([&] { return CWnd::GetFocus() != nullptr; }));
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDOK);
    // Holds where each Tab arrives. The start on OK is not recorded, so the list begins with
    // Cancel; a lost focus is entered as 0 and fails the comparison.
    std::vector<int> order;
    for (int i = 0; i < 5; ++i)
    {
        CWnd* pFocus = CWnd::GetFocus();
        ASSERT_NE(pFocus, nullptr);
        PressKey(*pFocus, Key::Tab);
        order.push_back(CWnd::GetFocus() != nullptr ? CWnd::GetFocus()->GetDlgCtrlID() : 0);
    }
    // The radio buttons and statics have no tab stop.
    EXPECT_EQ(order, (std::vector<int>{IDCANCEL, IDC_EDIT, IDC_EDIT2, IDC_LIST, IDC_PUSH}));
}
} // namespace
