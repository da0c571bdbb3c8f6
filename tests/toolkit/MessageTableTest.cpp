// Message tables: typed entries by message, command ID, ID range and notification code, the
// fall-back to the class's default processing, the application's table, reflection.
#include "OpenDialogTest.h"
#include "TestDialog.h"

#include <gtest/gtest.h>

namespace
{
// Sends messages straight to an open test dialog and checks which handler records them. The
// dialog, the application and a subclassed static have their own tables, and the two defined here
// link theirs to the base class's. Handlers append what they receive to vectors, so a test
// compares the whole record and also notices a message that went to the wrong place.
constexpr UINT kAppCommand = 0x7001;

class CTestApp : public CWinApp
{
public:
    std::vector<UINT> m_commands;

protected:
    const MessageMap* GetMessageMap() const override
    {
        static constexpr MessageEntry kEntries[] = {
            msg::Command<kAppCommand, &CTestApp::OnAppCommand>()};
        // Static, so that the returned address stays valid after the call; the base class's map is
        // the next one to search.
        static const MessageMap kMap{CWinApp::GetMessageMap(), kEntries};
        return &kMap;
    }
    void OnAppCommand() { m_commands.push_back(kAppCommand); }
};

// A static that answers its own colour request with a green background.
class CGreenStatic : public CStatic
{
public:
    bool m_bAnswer = true;
    // A member because CtlColor returns its handle, which is still needed for painting after the
    // handler has returned.
    CBrush m_brush{RGB(0, 200, 0)};

protected:
    const MessageMap* GetMessageMap() const override
    {
        static constexpr MessageEntry kEntries[] = {
            msg::ReflectCtlColor<&CGreenStatic::CtlColor>()};
        static const MessageMap kMap{CStatic::GetMessageMap(), kEntries};
        return &kMap;
    }
    // Sets the text colour on the DC and returns the background brush. A null return leaves the
    // request to the dialog.
    HBRUSH CtlColor(CDC* pDC, UINT)
    {
        if (!m_bAnswer)
            return nullptr;
        pDC->SetTextColor(RGB(255, 255, 255));
        return m_brush;
    }
};

class MessageTable : public OpenDialogTest<CTestDlg>
{
protected:
    void SetUp() override
    {
        OpenDialogTest::SetUp();
        // Drops what the edits reported while the dialog was being opened, as a test expects
        // exactly one change.
        m_dlg.m_changes.clear();
    }
};

TEST_F(MessageTable, CommandsAndNotificationsReachTheEntriesThatNameThem)
{
    // The low word is the ID and the high word the notification code; a menu command has code 0.
    m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(ID_CMD_GERMAN, 0), 0);
    m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RADIO2, BN_CLICKED), 0);
    m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EDIT, EN_CHANGE), 0);
    m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EDIT, BN_CLICKED), 0);       // wrong code
    m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LABEL, EN_CHANGE), 0);       // no entry
    m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RADIO2 + 1, BN_CLICKED), 0); // past the range
    EXPECT_EQ(m_dlg.m_commands, std::vector<UINT>{ID_CMD_GERMAN});
    EXPECT_EQ(m_dlg.m_clicks, std::vector<UINT>{IDC_RADIO2});
    ASSERT_EQ(m_dlg.m_changes.size(), 1u);
    EXPECT_EQ(m_dlg.m_changes[0].first, static_cast<UINT>(IDC_EDIT));
}

TEST_F(MessageTable, UnhandledMessagesGetTheClassDefault)
{
    m_dlg.SetWindowText("Renamed");
    EXPECT_EQ(ShownText(m_dlg), "Renamed");
    CString caption;
    m_dlg.GetWindowText(caption);
    EXPECT_EQ(caption, "Renamed");
    EXPECT_EQ(m_dlg.Default(), 0); // no message is being handled
    EXPECT_EQ(SendMessage(nullptr, WM_SETTEXT, 0, 0), 0);
}

TEST_F(MessageTable, HandlerHandsTheSystemCommandOnToTheDefault)
{
    // Close box -> WM_CLOSE -> IDCANCEL -> OnCancel, which hides a modeless dialog.
    m_dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    ProcessEvents(); // the dialog manager may post the IDCANCEL
    EXPECT_EQ(m_dlg.m_sysCommands, std::vector<UINT>{SC_CLOSE});
    // The record alone would not show that the handler passed the command on; the hidden window
    // does.
    EXPECT_FALSE(m_dlg.IsWindowVisible());
}

TEST_F(MessageTable, CommandsNoWindowTakesGoToTheApplication)
{
    // Created after SetUp has opened the dialog, so the application must be looked up when the
    // command arrives.
    CTestApp app;
    ASSERT_EQ(AfxGetApp(), &app);
    m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kAppCommand, 0), 0);
    m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(ID_CMD_GERMAN, 0), 0);
    EXPECT_EQ(app.m_commands, std::vector<UINT>{kAppCommand});
    EXPECT_EQ(m_dlg.m_commands, std::vector<UINT>{ID_CMD_GERMAN});
}

TEST_F(MessageTable, StaticAnswersItsOwnColourRequestOrLeavesItToTheDialog)
{
    CGreenStatic label;
    ASSERT_TRUE(label.SubclassWindow(m_dlg.GetDlgItem(IDC_LABEL_MULTI)->m_hWnd));
    label.Invalidate();
    const Pixels answered = Grab(label);
    SaveScreenshot(answered, "toolkit_reflected_colour");
    // 0x00C800 is RGB(0, 200, 0) as a pixel, since 200 is 0xC8.
    EXPECT_GT(answered.Count(0x00C800), answered.cx * answered.cy / 2);
    int light = 0; // its text colour, white
    // The green background has no red, so a red part above 200 can only come from the text.
    for (std::uint32_t p : answered.rgb)
        light += (p >> 16) > 200 ? 1 : 0;
    EXPECT_GT(light, 10);

    label.m_bAnswer = false;
    label.Invalidate();
    const Pixels left = Grab(label);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(left.Count(0x00C800), 0);
    // A COLORREF keeps red in its low byte, the pixels keep it in the high one, so the parts are
    // put together anew.
    EXPECT_GT(left.Count((GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face)),
              left.cx * left.cy / 2);
    // The window outlives the local label, so it is detached before the label is destroyed.
    label.UnsubclassWindow();
}
} // namespace
