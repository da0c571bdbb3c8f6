// Files dropped on a dialog that accepts them reach it as WM_DROPFILES, from wherever in the
// dialog they land, an edit included, with their full paths whole.
#include "OpenDialogTest.h"
#include "TestDialog.h"
#include "UiDriver.h"

#include <gtest/gtest.h>

namespace
{
class CDropDlg : public CTestDlg
{
public:
    std::vector<std::vector<std::string>> m_drops;

protected:
    const MessageMap* GetMessageMap() const override
    {
        static constexpr MessageEntry kEntries[] = {msg::DropFiles<&CDropDlg::OnDropFiles>()};
        static const MessageMap kMap{CTestDlg::GetMessageMap(), kEntries};
        return &kMap;
    }
    void OnDropFiles(HDROP hDrop)
    {
        std::vector<std::string> paths;
        const UINT n = DragQueryFile(hDrop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < n; ++i)
        {
            std::string path(DragQueryFile(hDrop, i, nullptr, 0), '\0');
            EXPECT_EQ(DragQueryFile(hDrop, i, path.data(), static_cast<UINT>(path.size() + 1)),
                      path.size());
            paths.push_back(path);
        }
        // A buffer too short gets the path cut, with its terminating zero.
        char cut[4] = {'x', 'x', 'x', 'x'};
        if (n > 0)
        {
            DragQueryFile(hDrop, 0, cut, 3);
            EXPECT_EQ(std::string(cut), paths[0].substr(0, 2));
        }
        EXPECT_EQ(DragQueryFile(hDrop, n, nullptr, 0), 0u);
        DragFinish(hDrop);
        EXPECT_EQ(DragQueryFile(hDrop, 0xFFFFFFFF, nullptr, 0), 0u); // finished
        m_drops.push_back(paths);
    }
};

using DroppedFiles = OpenDialogTest<CDropDlg>;

std::vector<std::string> SomeFiles()
{
    if (IsWin32BackEnd())
        return {"C:\\Türen\\Tor 1.wegbild", "Z:\\tmp\\zwei Türen\\ä.wegbild"};
    return {"/tmp/Türen/Tor 1.wegbild", "/tmp/zwei Türen/ä.wegbild"};
}

TEST_F(DroppedFiles, ReachTheDialogFromItsControlsWithTheirPaths)
{
    m_dlg.DragAcceptFiles();
    EXPECT_NE(m_dlg.GetExStyle() & WS_EX_ACCEPTFILES, 0u);
    for (int nID : {IDC_EDIT, IDC_PUSH, IDC_LIST, IDC_LABEL})
    {
        m_dlg.m_drops.clear();
        CWnd* pTarget = m_dlg.GetDlgItem(nID);
        ASSERT_NE(pTarget, nullptr);
        DropFiles(*pTarget, SomeFiles());
        ASSERT_TRUE(WaitFor([&] { return !m_dlg.m_drops.empty(); }, 3000)) << nID;
        ProcessEvents();
        EXPECT_EQ(m_dlg.m_drops, std::vector<std::vector<std::string>>{SomeFiles()}) << nID;
    }
    // The edit took no text of the drag.
    EXPECT_EQ(ShownText(*m_dlg.GetDlgItem(IDC_EDIT)), "");
}

TEST_F(DroppedFiles, RefusedUnlessAccepted)
{
    // On Win32 the shell sends its message only to a window that accepts files, which the
    // style tells; a posted message would arrive regardless.
    m_dlg.DragAcceptFiles();
    m_dlg.DragAcceptFiles(FALSE);
    EXPECT_EQ(m_dlg.GetExStyle() & WS_EX_ACCEPTFILES, 0u);
    if (IsWin32BackEnd())
        return;
    DropFiles(m_dlg, SomeFiles());
    RunEventLoopFor(50);
    EXPECT_TRUE(m_dlg.m_drops.empty());
}
} // namespace
