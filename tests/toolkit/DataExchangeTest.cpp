// Data exchange: binding once, moving texts in both directions, the length limit.
#include "TestDialog.h"

#include <gtest/gtest.h>

namespace
{
// Opens a modeless test dialog for a test and destroys it afterwards, so UpdateData runs against
// live controls. UpdateData(TRUE) moves field text into m_strEdit, UpdateData(FALSE) moves it
// back, and m_changes collects the control id and new text of changes. SetUp empties that list, so
// a test sees none of the entries made during creation.
class DataExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.CreateModeless());
        m_dlg.m_changes.clear();
    }
    void TearDown() override { m_dlg.DestroyWindow(); }
    CTestDlg m_dlg;
};

TEST_F(DataExchange, ControlsAreBoundOnceAcrossExchanges)
{
    EXPECT_EQ(m_dlg.m_edit.m_nPreSubclass, 1);
    EXPECT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_TRUE(m_dlg.UpdateData(FALSE));
    EXPECT_EQ(m_dlg.m_edit.m_nPreSubclass, 1);
    EXPECT_EQ(CWnd::FromHandle(m_dlg.m_edit.m_hWnd), &m_dlg.m_edit);
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_EDIT), &m_dlg.m_edit);
}

TEST_F(DataExchange, SavingReadsTheFieldAndLoadingWritesOnlyAChangedText)
{
    m_dlg.m_edit.SetWindowText("12");
    EXPECT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_EQ(m_dlg.m_strEdit, "12");
    // Drops what SetWindowText recorded, so the empty list below speaks for the load alone: field
    // and member both hold "12".
    m_dlg.m_changes.clear();

    EXPECT_TRUE(m_dlg.UpdateData(FALSE));
    EXPECT_TRUE(m_dlg.m_changes.empty());

    m_dlg.m_strEdit = "34";
    EXPECT_TRUE(m_dlg.UpdateData(FALSE));
    EXPECT_EQ(m_dlg.m_changes, (std::vector<std::pair<UINT, CString>>{{IDC_EDIT, "34"}}));
}

TEST_F(DataExchange, LoadingSetsTheLimitAndSavingRefusesALongerText)
{
    EXPECT_EQ(m_dlg.m_edit.GetLimitText(), 5u);
    // Setting text from code passes the limit of 5, so the save itself must refuse these 7
    // characters.
    m_dlg.m_edit.SetWindowText("1234567");
    EXPECT_FALSE(m_dlg.UpdateData(TRUE));
    m_dlg.m_edit.SetWindowText("12345");
    EXPECT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_EQ(m_dlg.m_strEdit, "12345");
}

TEST_F(DataExchange, AMissingControlFailsTheExchange)
{
    m_dlg.m_nExtraControlId = 4242;
    EXPECT_FALSE(m_dlg.UpdateData(FALSE));
    EXPECT_EQ(m_dlg.m_extra.m_hWnd, nullptr);
    // The failed exchange left m_extra unbound, so a later one with an existing id can still bind
    // it.
    m_dlg.m_nExtraControlId = IDC_LABEL_MULTI;
    EXPECT_TRUE(m_dlg.UpdateData(FALSE));
    EXPECT_NE(m_dlg.m_extra.m_hWnd, nullptr);
}

TEST(DataExchangeWithoutWindow, DoesNothing)
{
    CTestDlg dlg;
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    CEdit edit;
    edit.SetWindowText("x");
    CString text = "unchanged";
    edit.GetWindowText(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(edit.SendMessage(WM_GETTEXTLENGTH), 0);
}
} // namespace
