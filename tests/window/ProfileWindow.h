#pragma once
// The real calculator window, opened for a user with a given locale, read back control by
// control and driven by real clicks and keys through the test driver, on either back end.
//
// The user's locale: on Linux Open sets it (LC_ALL) for the window to read. On Windows the
// window reads the user's regional settings and language, which a running process cannot change
// for itself: the test program runs once per user locale, and a test that asks for the other
// one is skipped (OPEN_WINDOW).

#include "CProfileDlg.h"

#include "CButton.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CMenu.h"
#include "CStyledLabel.h"
#include "ProfileIds.h"
#include "ProfileResources.h"
#include "UiDriver.h"
#include "UserLocale.h"
#include "WinMessages.h"

#include "CalculateProfiles.h"
#include "DescribeResults.h"
#include "DoorForm.h"
#include "DriveCatalogue.h"

#include <gtest/gtest.h>

#if !defined(_WIN32)
// For the tests bound to the Qt back end (Widget below).
#include "QtBridge.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#endif

#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using Rows = std::vector<std::string>;

inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << "(" << rc.left << ", " << rc.top << ") " << rc.Width() << "x" << rc.Height();
}

// Opens the window for the user locale and ends the test when that cannot be (skipped for
// another user locale on Windows, or failed).
#define OPEN_WINDOW(...)                                                                           \
    do                                                                                             \
    {                                                                                              \
        Open(__VA_ARGS__);                                                                         \
        if (IsSkipped() || HasFatalFailure())                                                      \
            return;                                                                                \
    } while (false)

// Whether the user's own language, as the window reads it, is German.
inline bool UserIsGerman()
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool german = IsGermanLocaleName(std::setlocale(LC_ALL, ""));
    std::setlocale(LC_ALL, before.c_str());
    return german;
}

// Whether a window for the named user locale can open in this program run: on Windows only
// for the user's own language, elsewhere always.
inline bool CanOpenFor(const char* userLocale)
{
#if defined(_WIN32)
    return (std::strncmp(userLocale, "de", 2) == 0) == UserIsGerman();
#else
    (void)userLocale;
    return true;
#endif
}

// Makes the user's locale the named one for the window about to open; on Windows, where the
// program runs for one user locale, skips the test when that is of the other language.
inline void UseUserLocale(const char* userLocale)
{
#if defined(_WIN32)
    const bool german = std::strncmp(userLocale, "de", 2) == 0;
    if (german != UserIsGerman())
        GTEST_SKIP() << "needs a user locale " << userLocale
                     << "; Windows gives a program its user's language for the whole run, "
                        "and the run for that locale covers this test";
#else
    setenv("LC_ALL", userLocale, 1);
#endif
}

class ProfileWindow : public testing::Test
{
protected:
    // Opens the real window for a user with this locale, as the program does, shown on the
    // screen and active. Use OPEN_WINDOW in a test.
    void Open(const char* userLocale = "de_DE.UTF-8")
    {
        UseUserLocale(userLocale);
        if (IsSkipped())
            return;
        std::setlocale(LC_ALL, "C");
        RegisterProfileResources();
        m_pDlg = std::make_unique<CProfileDlg>();
        ASSERT_TRUE(OpenModeless(*m_pDlg));
    }

    // Opens the window for the user the test program runs as: on Windows the user's own
    // locale, elsewhere the locale of the environment.
    void OpenForTheUser() { Open(UserIsGerman() ? "de_DE.UTF-8" : "en_US.UTF-8"); }
    // The decimal separator of the user's locale, in whichever language the window shows.
    static char Separator() { return UserIsGerman() ? ',' : '.'; }

    void TearDown() override
    {
        if (m_pDlg && m_pDlg->m_hWnd != nullptr)
            m_pDlg->DestroyWindow();
        m_pDlg.reset();
        ProcessEvents();
        std::setlocale(LC_ALL, "C");
#if !defined(_WIN32)
        unsetenv("LC_ALL");
#endif
    }

    // The dialog that holds the focus when it is not the calculator window (the About box
    // in its modal loop), with the control that has the focus; nullptr while there is none.
    CWnd* FocusedOtherDialog(CWnd*& pFocus) const
    {
        pFocus = CWnd::GetFocus();
        CWnd* pDialog = pFocus != nullptr ? pFocus->GetParent() : nullptr;
        return pDialog == m_pDlg.get() ? nullptr : pDialog;
    }

    // After ms, inside whatever modal loop runs then: reads the About box that has the focus
    // and closes it with Escape, as the user would; does nothing while no other dialog has it.
    std::shared_ptr<void> ReadAndCloseAboutLater(int ms, std::function<void(CWnd& about)> read)
    {
        return RunLater(ms,
                        [this, read = std::move(read)]
                        {
                            CWnd* pFocus = nullptr;
                            CWnd* pAbout = FocusedOtherDialog(pFocus);
                            if (pAbout == nullptr)
                                return;
                            read(*pAbout);
                            PressKey(*pFocus, Key::Escape);
                        });
    }

    CWnd& Item(int id)
    {
        CWnd* p = m_pDlg->GetDlgItem(id);
        EXPECT_NE(p, nullptr) << "control " << id;
        return *p;
    }
    // The text as the control shows it (a caption without its mnemonic's '&').
    std::string Text(int id)
    {
        return ShownText(Item(id));
    }
    // The window text itself, with the mnemonic's '&'.
    std::string WindowText(int id)
    {
        CString text;
        Item(id).GetWindowText(text);
        return text;
    }
    std::string LabelText(int id)
    {
        return static_cast<CStyledLabel&>(Item(id)).GetText();
    }
    int Check(int id)
    {
        return static_cast<CButton&>(Item(id)).GetCheck();
    }
    bool Visible(int id)
    {
        return Item(id).IsWindowVisible() != FALSE;
    }
    bool Enabled(int id)
    {
        return Item(id).IsWindowEnabled() != FALSE;
    }
    bool ReadOnly(int id)
    {
        return static_cast<CEdit&>(Item(id)).GetReadOnly() != FALSE;
    }
    Rows List(int id)
    {
        auto& list = static_cast<CListBox&>(Item(id));
        Rows rows;
        for (int i = 0; i < list.GetCount(); ++i)
        {
            CString row;
            list.GetText(i, row);
            rows.push_back(row);
        }
        return rows;
    }
#if !defined(_WIN32)
    // The control's Qt widget, for the tests bound to the Qt back end.
    QWidget* Widget(int id)
    {
        return GetQtWidget(&Item(id));
    }
#endif

    // The control's rectangle in the window's client area.
    CRect Geometry(int id)
    {
        return RectInParent(Item(id));
    }
    // A rectangle by its corner and size.
    static CRect Box(int x, int y, int cx, int cy)
    {
        return CRect(x, y, x + cx, y + cy);
    }

    // A real click and real keys, as the user gives them.
    void Click(int id)
    {
        ::Click(Item(id));
    }
    // Types the keys at the end of the field's text.
    void Type(int id, const char* keys)
    {
        PressKey(Item(id), Key::End);
        TypeKeys(Item(id), keys);
    }
    // Selects the field's whole text and deletes it.
    void Clear(int id)
    {
        PressKey(Item(id), Key::SelectAll);
        PressKey(Item(id), Key::Delete);
    }
    void Retype(int id, const char* keys)
    {
        Clear(id);
        Type(id, keys);
    }

    // The window's fields and buttons as the engine reads them.
    DoorForm Form()
    {
        DoorForm f;
        f.maxTorqueText = Text(IDC_MAX_TORQUE);
        f.travelText = Text(IDC_TRAVEL);
        f.pinionDiameterText = Text(IDC_PINION_DIAMETER);
        f.leafMassText = Text(IDC_LEAF_MASS);
        f.secondLeafMassText = Text(IDC_SECOND_LEAF_MASS);
        f.rollingFrictionText = Text(IDC_ROLLING_FRICTION);
        f.staticFrictionText = Text(IDC_STATIC_FRICTION);
        f.designatedTimeText = Text(IDC_DESIGNATED_TIME);
        f.secondLeafMassShown = Visible(IDC_SECOND_LEAF_MASS);
        f.horizontalCheck = Check(IDC_HORIZONTAL);
        f.opposingLeavesCheck = Check(IDC_OPPOSING_LEAVES);
        f.telescopicCheck = Check(IDC_TELESCOPIC);
        for (const DriveModel& row : DriveCatalogue())
        {
            if (Check(row.buttonId) > 0)
                f.model = &row;
        }
        // The guard's case as the options menu shows it checked.
        if ((MenuItemShownCheck(*m_pDlg, ID_GUARD_NO_DEVICE) & MF_CHECKED) != 0)
            f.guardCase = GuardCase::NoDevice;
        return f;
    }

    // What the engine shows for the window's current fields and buttons, computed apart.
    ResultDisplay Expected()
    {
        const DoorInputs in = ReadDoorInputs(Form());
        const ProfileResults r = CalculateProfiles(in);
        EXPECT_TRUE(r.valid);
        return DescribeResults(r, in, m_pDlg->Language());
    }
    static Rows AsRows(const std::array<std::string, 3>& a)
    {
        return Rows(a.begin(), a.end());
    }

    std::unique_ptr<CProfileDlg> m_pDlg;
};
