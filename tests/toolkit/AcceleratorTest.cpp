// Keyboard accelerators: a table bound to a dialog turns its keys into commands from every
// control, an edit included, and from nowhere else.
#include "OpenDialogTest.h"
#include "TestDialog.h"
#include "UiDriver.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
constexpr UINT IDR_TEST_ACCELERATORS = 960;
// The command IDs count up from ID_CMD_ADDED_FIRST so that they lie in the range WindowProc below
// records. One past ID_CMD_ADDED_LAST would be missing from m_commandCodes.
constexpr UINT ID_CMD_NEW = ID_CMD_ADDED_FIRST;
constexpr UINT ID_CMD_OPEN = ID_CMD_ADDED_FIRST + 1;
constexpr UINT ID_CMD_SAVE = ID_CMD_ADDED_FIRST + 2;
constexpr UINT ID_CMD_SAVE_AS = ID_CMD_ADDED_FIRST + 3;
constexpr UINT ID_CMD_GRAYED = ID_CMD_ADDED_FIRST + 4;

// With FVIRTKEY the key is a virtual key, hence the upper-case letters. The two entries for S
// differ in FSHIFT alone, so they show whether modifiers are matched exactly.
constexpr ACCEL kTable[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_CMD_NEW},    {FVIRTKEY | FCONTROL, 'O', ID_CMD_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_CMD_SAVE},   {FVIRTKEY | FCONTROL | FSHIFT, 'S', ID_CMD_SAVE_AS},
    {FVIRTKEY | FCONTROL, 'G', ID_CMD_GRAYED},
};

// The test dialog, also recording each command's notification code.
class CAcceleratedDlg : public CTestDlg
{
public:
    using CTestDlg::CTestDlg;
    std::vector<std::pair<UINT, UINT>> m_commandCodes; // ID and code

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The low word of wParam is the command's ID, the high word its code: 1 from an
        // accelerator, 0 from a menu. The range keeps the notifications of the dialog's own
        // controls out. The message still goes on to CTestDlg, whose records the tests read as
        // well.
        if (message == WM_COMMAND && LOWORD(wParam) >= ID_CMD_ADDED_FIRST &&
            LOWORD(wParam) <= ID_CMD_ADDED_LAST)
            m_commandCodes.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CTestDlg::WindowProc(message, wParam, lParam);
    }
};

class Accelerators : public OpenDialogTest<CAcceleratedDlg>
{
protected:
    // The table is registered before it is bound by its ID, and the dialog is opened in between
    // because binding fails without a window, as the last test shows.
    void SetUp() override
    {
        RegisterAcceleratorResource(IDR_TEST_ACCELERATORS, kTable);
        OpenDialogTest::SetUp();
        ASSERT_TRUE(m_dlg.SetAccelerators(IDR_TEST_ACCELERATORS));
    }
    // Returns a reference, so a missing control is reported as a failure and the dialog stands in
    // for it, which spares the tests a null pointer.
    CWnd& Item(int nID)
    {
        CWnd* pItem = m_dlg.GetDlgItem(nID);
        EXPECT_NE(pItem, nullptr) << nID;
        return pItem != nullptr ? *pItem : m_dlg;
    }
};

struct KeyCase
{
    char letter;
    bool shift;
    UINT command;
};

TEST_F(Accelerators, EachKeyReachesTheDialogFromAnEditAButtonAListAndARadioButton)
{
    constexpr KeyCase kKeys[] = {
        {'n', false, ID_CMD_NEW},
        {'o', false, ID_CMD_OPEN},
        {'s', false, ID_CMD_SAVE},
        {'s', true, ID_CMD_SAVE_AS},
    };
    for (int nID : {IDC_EDIT, IDC_PUSH, IDC_LIST, IDC_RADIO1})
        for (const KeyCase& key : kKeys)
        {
            // Emptied before each of the 16 presses (four controls, four keys), so the comparison
            // below also catches a command that is sent twice.
            m_dlg.m_commandCodes.clear();
            PressCtrlLetter(Item(nID), key.letter, key.shift);
            ProcessEvents();
            // Code 1 marks an accelerator's command: Ctrl+Shift+S must give exactly
            // {ID_CMD_SAVE_AS, 1}, with no ID_CMD_SAVE beside it.
            const std::vector<std::pair<UINT, UINT>> expected{{key.command, 1u}};
            EXPECT_EQ(m_dlg.m_commandCodes, expected)
                << "control " << nID << ", Ctrl+" << (key.shift ? "Shift+" : "") << key.letter;
        }
    // The keys typed nothing into the edit, and the other controls kept their state.
    EXPECT_EQ(ShownText(Item(IDC_EDIT)), "");
    EXPECT_EQ(m_dlg.m_clicks, std::vector<UINT>{});
}

TEST_F(Accelerators, KeysOfAnEditThatAreNotInTheTableStillEdit)
{
    CWnd& edit = Item(IDC_EDIT);
    TypeKeys(edit, "123");
    // Select All is not in the table and must reach the edit. The "4" then replaces "123"; had the
    // key been lost, the text would be "1234".
    PressKey(edit, Key::SelectAll);
    TypeKeys(edit, "4");
    PressCtrlLetter(edit, 'n');
    ProcessEvents();
    EXPECT_EQ(ShownText(edit), "4");
    EXPECT_EQ(m_dlg.m_commands, std::vector<UINT>{ID_CMD_NEW});
    // A modifier more or less than the table's is another key.
    PressCtrlLetter(edit, 'n', true);
    PressAltLetter(edit, 'n');
    ProcessEvents();
    // The list was not emptied, so it still holds the one command from before, and a further one
    // would make it two.
    EXPECT_EQ(m_dlg.m_commands, std::vector<UINT>{ID_CMD_NEW});
}

TEST_F(Accelerators, UnboundTableAndUnknownTableSendNothing)
{
    // No table is registered under this ID, 961.
    EXPECT_FALSE(m_dlg.SetAccelerators(IDR_TEST_ACCELERATORS + 1));
    // A failed binding keeps the table bound before.
    PressCtrlLetter(Item(IDC_EDIT), 'o');
    ProcessEvents();
    EXPECT_EQ(m_dlg.m_commands, std::vector<UINT>{ID_CMD_OPEN});
    // ID 0 unbinds the table and counts as success. The keys after it must leave the single
    // ID_CMD_OPEN from before as it is.
    ASSERT_TRUE(m_dlg.SetAccelerators(0));
    PressCtrlLetter(Item(IDC_EDIT), 'o');
    PressCtrlLetter(Item(IDC_PUSH), 'n');
    ProcessEvents();
    EXPECT_EQ(m_dlg.m_commands, std::vector<UINT>{ID_CMD_OPEN});
}

TEST_F(Accelerators, CommandOfADisabledMenuItemIsNotSent)
{
    CMenu* pMenu = m_dlg.GetMenu();
    ASSERT_NE(pMenu, nullptr);
    // Ctrl+G is in the bound table from the start, so it is the grayed menu item of the same ID
    // that must hold the command back. Enabling that item later, with the table untouched, lets
    // the same key through.
    ASSERT_TRUE(pMenu->AppendMenu(MF_STRING | MF_GRAYED, ID_CMD_GRAYED, "&Grayed\tCtrl+G"));
    ProcessEvents();
    PressCtrlLetter(Item(IDC_EDIT), 'g');
    ProcessEvents();
    EXPECT_EQ(m_dlg.m_commands, std::vector<UINT>{});
    pMenu->EnableMenuItem(ID_CMD_GRAYED, 0); // MF_ENABLED
    ProcessEvents();
    PressCtrlLetter(Item(IDC_EDIT), 'g');
    ProcessEvents();
    EXPECT_EQ(m_dlg.m_commands, std::vector<UINT>{ID_CMD_GRAYED});
}

TEST_F(Accelerators, NotWhileAModalDialogOverItRuns)
{
    CAcceleratedDlg inner(&m_dlg);
    // The function runs inside the inner dialog's modal loop and has to end it with EndDialog. The
    // inner dialog has no table bound, so neither it nor its disabled owner may record a command.
    RunModal(inner,
             [&]
             {
                 CWnd* pEdit = inner.GetDlgItem(IDC_EDIT);
                 ASSERT_NE(pEdit, nullptr);
                 PressCtrlLetter(*pEdit, 'n');
                 PressCtrlLetter(*pEdit, 's', true);
                 ProcessEvents();
                 inner.EndDialog(IDCANCEL);
             });
    EXPECT_EQ(m_dlg.m_commands, std::vector<UINT>{});
    EXPECT_EQ(inner.m_commands, std::vector<UINT>{});
    // Once it ended, the owner's keys work again.
    PressCtrlLetter(Item(IDC_EDIT), 'n');
    ProcessEvents();
    EXPECT_EQ(m_dlg.m_commands, std::vector<UINT>{ID_CMD_NEW});
}

TEST(AcceleratorTable, RegistryCopiesATableAndAnEmptyOneRemovesIt)
{
    RegisterAcceleratorResource(IDR_TEST_ACCELERATORS, kTable);
    // Constructed but not opened, so it has no window.
    CAcceleratedDlg dlg;
    // Without a window there is nothing to bind to.
    EXPECT_FALSE(dlg.SetAccelerators(IDR_TEST_ACCELERATORS));
    EXPECT_EQ(FindAcceleratorResource(IDR_TEST_ACCELERATORS).size(), std::size(kTable));
    // An empty table takes the entry out of the registry. The fixture is not affected, since its
    // SetUp registers the table again for each test.
    RegisterAcceleratorResource(IDR_TEST_ACCELERATORS, {});
    EXPECT_TRUE(FindAcceleratorResource(IDR_TEST_ACCELERATORS).empty());
}
} // namespace
