// The warnings of the closing force and of the energies against the guard's limits, below the
// result lists: shown when they apply, in the check's own words, and hidden otherwise.
#include "ProfileWindow.h"

#include "GuardCase.h"
#include "LimitChecks.h"

#include <algorithm>

namespace
{
class ProfileLimitWarnings : public ProfileWindow
{
protected:
    // The warnings for the window's door, computed apart from the window.
    LimitCheck ExpectedCheck()
    {
        const DoorForm form = Form();
        const DoorInputs in = ReadDoorInputs(form);
        return CheckLimits(CalculateProfiles(in), in, ForceLimitOf(form.guardCase));
    }
    std::string Warnings()
    {
        return Visible(IDC_LIMIT_WARNINGS) ? LabelText(IDC_LIMIT_WARNINGS) : "";
    }
    // The door whose run for the designated time carries 215 J.
    void EnterFastHeavyDoor()
    {
        Click(IDC_RG4);
        Retype(IDC_LEAF_MASS, "200");
        Retype(IDC_TRAVEL, "1500");
        Retype(IDC_DESIGNATED_TIME, UserIsGerman() ? "1,5" : "1.5");
    }
};

TEST_F(ProfileLimitWarnings, TheStartUpDoorWarnsOfTheForceAndOfNoEnergy)
{
    OPEN_WINDOW("de_DE.UTF-8");
    const LimitCheck check = ExpectedCheck();
    ASSERT_TRUE(check.forceLimitExceeded);
    ASSERT_TRUE(check.energyExcesses.empty());
    EXPECT_EQ(Warnings(), ClosingForceWarningText(UiLanguage::German, 150));
    EXPECT_EQ(Warnings().find("Energie"), std::string::npos);
    // A screen reader reads the warning as one line (wine's takes no names from the program).
    if (const auto name = AccessibleName(Item(IDC_LIMIT_WARNINGS)); name && !RunsUnderWine())
    {
        EXPECT_EQ(*name, "Schliesskraft über 150 N: die Schliesskraft muss begrenzt werden!");
    }
    // The warning stands apart from the safety-edge warning and the results.
    const CRect warnings = Geometry(IDC_LIMIT_WARNINGS);
    for (int nID : {IDC_SAFETY_EDGE, IDC_CANNOT_MOVE, IDC_SPEED_LIST, IDC_TIME_LIST,
                    IDC_ENERGY_LIST, IDC_BRAKE_LIST, IDC_BRAKE_UP_LIST, IDOK, IDC_LIMITS})
    {
        const CRect other = Geometry(nID);
        EXPECT_TRUE(warnings.right <= other.left || other.right <= warnings.left ||
                    warnings.bottom <= other.top || other.bottom <= warnings.top)
            << nID;
    }

    // A drive that presses with less than the limit: no warning at all.
    Retype(IDC_MAX_TORQUE, "2");
    EXPECT_FALSE(ExpectedCheck().forceLimitExceeded);
    EXPECT_FALSE(Visible(IDC_LIMIT_WARNINGS));
    // Without a reopening device the limit is 75 N, which the same drive exceeds.
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_GUARD_NO_DEVICE));
    EXPECT_TRUE(ExpectedCheck().forceLimitExceeded);
    EXPECT_EQ(Warnings(), ClosingForceWarningText(UiLanguage::German, 75));
    // A stalled drive still presses: the door that cannot move keeps the force warning.
    Retype(IDC_STATIC_FRICTION, "900");
    EXPECT_TRUE(WaitFor([&] { return Visible(IDC_CANNOT_MOVE); }));
    EXPECT_EQ(Warnings(), ClosingForceWarningText(UiLanguage::German, 75));
}

TEST_F(ProfileLimitWarnings, ProfileThreeAboveTheEnergyLimitIsWarnedInBothCases)
{
    for (const char* locale : {"de_DE.UTF-8", "en_US.UTF-8"})
    {
        if (!CanOpenFor(locale))
            continue;
        SCOPED_TRACE(locale);
        OPEN_WINDOW(locale);
        const UiLanguage language = m_pDlg->Language();
        EnterFastHeavyDoor();
        for (UINT guard : {ID_GUARD_REOPENING, ID_GUARD_NO_DEVICE})
        {
            SCOPED_TRACE(guard);
            ASSERT_TRUE(ChooseMenuItem(*m_pDlg, guard));
            const LimitCheck check = ExpectedCheck();
            ASSERT_TRUE(check.forceLimitExceeded);
            ASSERT_EQ(check.energyExcesses.size(), 1u);
            EXPECT_EQ(check.energyExcesses[0].profile, LimitedProfile::Designated);
            // Beside the energy warning the force warning takes one line.
            std::string force = ClosingForceWarningText(language, check.forceLimit);
            std::replace(force.begin(), force.end(), '\n', ' ');
            EXPECT_EQ(Warnings(),
                      force + "\n" +
                          EnergyWarningText(language, check.energyExcesses[0], check.energyLimit));
            SaveScreenshot(Grab(*m_pDlg),
                           (std::string("limit-warnings-") +
                            (guard == ID_GUARD_REOPENING ? "reopening-" : "none-") + locale)
                               .c_str());
        }
        // A longer time keeps (3) within 10 J: the force warning alone, on its two lines.
        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_GUARD_REOPENING));
        Retype(IDC_DESIGNATED_TIME, "20");
        ASSERT_TRUE(ExpectedCheck().energyExcesses.empty());
        EXPECT_EQ(Warnings(), ClosingForceWarningText(language, 150));
        TearDown();
    }
}
} // namespace
