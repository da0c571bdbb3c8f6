#pragma once
// The real calculator window, opened for a user with a given locale, read back control by
// control and driven by real clicks and keys.

#include "CProfileDlg.h"

#include "CButton.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CMenu.h"
#include "CStyledLabel.h"
#include "ProfileIds.h"
#include "ProfileResources.h"
#include "QtBridge.h"
#include "WinMessages.h"

#include "CalculateProfiles.h"
#include "DescribeResults.h"
#include "DoorForm.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using Rows = std::vector<std::string>;

class ProfileWindow : public testing::Test
{
protected:
    // Opens the real window for a user with this locale, as the program does.
    void Open(const char* userLocale = "de_DE.UTF-8")
    {
        setenv("LC_ALL", userLocale, 1);
        std::setlocale(LC_ALL, "C");
        RegisterProfileResources();
        m_pDlg = std::make_unique<CProfileDlg>();
        ASSERT_TRUE(m_pDlg->CreateModeless());
        // A desktop's window manager activates a new window; a bare X server has none.
        if (QWidget* top = GetQtTopLevel(m_pDlg.get()); top != nullptr && !top->isActiveWindow())
        {
            top->activateWindow();
            (void)QTest::qWaitForWindowActive(top, 2000);
        }
        QApplication::processEvents();
    }

    void TearDown() override
    {
        if (m_pDlg)
            m_pDlg->DestroyWindow();
        m_pDlg.reset();
        std::setlocale(LC_ALL, "C");
        unsetenv("LC_ALL");
    }

    CWnd& Item(int id)
    {
        CWnd* p = m_pDlg->GetDlgItem(id);
        EXPECT_NE(p, nullptr) << "control " << id;
        return *p;
    }
    std::string Text(int id)
    {
        CString text;
        Item(id).GetWindowText(text);
        return text;
    }
    std::string LabelText(int id) { return static_cast<CStyledLabel&>(Item(id)).GetText(); }
    int Check(int id) { return static_cast<CButton&>(Item(id)).GetCheck(); }
    bool Visible(int id) { return Item(id).IsWindowVisible() != FALSE; }
    bool Enabled(int id) { return Item(id).IsWindowEnabled() != FALSE; }
    bool ReadOnly(int id) { return static_cast<CEdit&>(Item(id)).GetReadOnly() != FALSE; }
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
    QWidget* Widget(int id) { return GetQtWidget(&Item(id)); }

    // A real click and real keys, as the user gives them.
    void Click(int id)
    {
        QTest::mouseClick(Widget(id), Qt::LeftButton);
        QApplication::processEvents();
    }
    void Type(int id, const char* keys)
    {
        QWidget* w = Widget(id);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_End);
        QTest::keyClicks(w, QString::fromUtf8(keys));
        QApplication::processEvents();
    }
    void Clear(int id)
    {
        QWidget* w = Widget(id);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        QApplication::processEvents();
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
        f.pks1Check = Check(IDC_PKS1);
        f.pks2Check = Check(IDC_PKS2);
        f.pks3Check = Check(IDC_PKS3);
        f.vlm1Check = Check(IDC_VLM1);
        f.vlm2Check = Check(IDC_VLM2);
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
    static Rows AsRows(const std::array<std::string, 3>& a) { return Rows(a.begin(), a.end()); }

    std::unique_ptr<CProfileDlg> m_pDlg;
};
