#pragma once
// A fixture that opens a dialog modelessly for each test, waits until it is on the screen,
// and destroys it afterwards.

#include "QtBridge.h"
#include "TestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

template <class TDialog> class OpenDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.CreateModeless());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(GetQtTopLevel(&m_dlg)));
        ProcessEvents();
    }
    void TearDown() override
    {
        m_dlg.DestroyWindow();
        ProcessEvents();
    }

    TDialog m_dlg;
};
