#pragma once
// A fixture that opens a dialog modelessly for each test, waits until it is on the screen,
// and destroys it afterwards.

#include "UiDriver.h"

#include <gtest/gtest.h>

template <class TDialog> class OpenDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(OpenModeless(m_dlg)); }
    void TearDown() override
    {
        m_dlg.DestroyWindow();
        ProcessEvents();
    }

    TDialog m_dlg;
};
