// The tooltip window class: registered once per process by the first label, refused
// registration reported by an exception, and an inert object without a window.
#include "CStyledLabel.h"
#include "Diagnostics.h"

#include <gtest/gtest.h>

namespace
{
// A registered window class outlives the test that caused it. The fixture therefore removes it
// before and after each test, so that the order of the tests does not matter.
class ControlToolTip : public ::testing::Test
{
protected:
    void SetUp() override { UnregisterClass(CControlToolTip::kClassName, AfxGetInstanceHandle()); }
    void TearDown() override
    {
        // Done here so that a test that stops early at a failed assertion cannot leave the
        // simulated failure on for the tests after it.
        SimulateClassRegistrationFailure(FALSE);
        UnregisterClass(CControlToolTip::kClassName, AfxGetInstanceHandle());
    }
    // Looks the class up without creating a label, which could register it. The caller's structure
    // is written in both cases, so it should be read after a true result.
    static bool Registered(WNDCLASS* pClass = nullptr)
    {
        WNDCLASS wc{};
        const bool found =
            GetClassInfo(AfxGetInstanceHandle(), CControlToolTip::kClassName, &wc) != FALSE;
        if (pClass != nullptr)
            *pClass = wc;
        return found;
    }
};

TEST_F(ControlToolTip, TheFirstLabelRegistersTheClass)
{
    // Makes sure that the registration seen below comes from the label and was not left over.
    ASSERT_FALSE(Registered());
    {
        // The label is gone at the end of the block, yet the class has to remain registered.
        CStyledLabel label;
    }
    WNDCLASS wc{};
    ASSERT_TRUE(Registered(&wc));
    // CS_SAVEBITS (0x800) together with CS_DBLCLKS (0x8).
    EXPECT_EQ(wc.style, 0x808u);
    EXPECT_EQ(wc.lpfnWndProc, &DefWindowProc);
    EXPECT_EQ(wc.cbClsExtra, 0);
    EXPECT_EQ(wc.cbWndExtra, 0);
    EXPECT_EQ(wc.hInstance, AfxGetInstanceHandle());
    EXPECT_EQ(wc.hIcon, nullptr);
    EXPECT_EQ(wc.hCursor, LoadCursor(nullptr, IDC_ARROW));
    // A system colour used as a class brush is its index plus one: COLOR_INFOBK is 24, which gives
    // 25.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(wc.hbrBackground), 25);
    EXPECT_EQ(wc.lpszMenuName, nullptr);
    EXPECT_STREQ(wc.lpszClassName, "ControlToolTip");
}

TEST_F(ControlToolTip, LaterConstructionsFindTheClassAndChangeNothing)
{
    // A class of the same name with another style and no brush. Had a constructor registered its
    // own over it, the values checked at the end would be 0x808 and 25.
    WNDCLASS mine{};
    mine.style = CS_DBLCLKS;
    mine.lpszClassName = CControlToolTip::kClassName;
    ASSERT_TRUE(AfxRegisterClass(&mine));
    {
        CStyledLabel first;
        CStyledLabel second;
        CControlToolTip alone;
    }
    WNDCLASS wc{};
    ASSERT_TRUE(Registered(&wc));
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_DBLCLKS));
    EXPECT_EQ(wc.hbrBackground, nullptr);
}

TEST_F(ControlToolTip, AFailedRegistrationThrowsOutOfTheLabelAndLeavesNothing)
{
    SimulateClassRegistrationFailure(TRUE);
    const int before = GetLiveGdiObjectCount();
    // The declaration is the tested statement: the object is constructed, and on success
    // destroyed, inside the macro.
    EXPECT_THROW(CStyledLabel label, CResourceException);
    EXPECT_THROW(CControlToolTip tip, CResourceException);
    EXPECT_EQ(GetLiveGdiObjectCount(), before);
    EXPECT_FALSE(Registered());
    // A refusal must not be remembered; the next label tries again and succeeds.
    SimulateClassRegistrationFailure(FALSE);
    EXPECT_NO_THROW(CStyledLabel label);
    EXPECT_TRUE(Registered());
}

TEST_F(ControlToolTip, WithoutAWindowItIsInertAndItsTextEmpty)
{
    CControlToolTip tip;
    EXPECT_EQ(tip.m_hWnd, nullptr);
    EXPECT_TRUE(tip.GetToolTipText().empty());
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_EQ(tip.SetTimer(1, 100), 0u);
}
} // namespace
