/*
 * Compares the live controls with values worked out afresh and returns the differences as text
 * instead of asserting. A test opens the window through OpenChecked, acts on it, and calls
 * Violations as often as it likes. The checks share one callback that collects the messages, so a
 * single call can report several broken rules. Each check returns early where its remaining rules
 * would rest on something already found wrong. The count of drawing objects is compared with the
 * baseline that OpenChecked took after a first full painting.
 */
#pragma once
// The real window together with every rule its state must obey at rest, whatever the user did
// before: what each field may hold, how the buttons depend on each other, that the results
// are the engine's for the fields as they stand, what the chart painting shows and hides, and
// that painting leaves no drawing object behind. Violations() names each broken rule.

#include "ProfileWindow.h"

#include "ComputeChartPoints.h"
#include "Diagnostics.h"
#include "DriveCatalogue.h"

#include <algorithm>
#include <cstring>
#include <sstream>

// Opens the window for the user locale with OpenChecked and ends the test when that cannot be.
#define OPEN_CHECKED_WINDOW(userLocale)                                                            \
    do                                                                                             \
    {                                                                                              \
        OpenChecked(userLocale);                                                                   \
        if (IsSkipped() || HasFatalFailure())                                                      \
            return;                                                                                \
    } while (false)

// Violations and the checks use m_pDlg without testing it, so they may run only after OpenChecked
// has succeeded. A test that closes or replaces the window needs a new baseline.
class CheckedProfileWindow : public ProfileWindow
{
protected:
    // Opens the window and takes the live drawing objects of the window at rest as baseline.
    void OpenChecked(const char* userLocale)
    {
        // Decided by the first two letters alone: "de_DE.UTF-8" gives a comma, "en_US.UTF-8" and
        // every other locale a point.
        m_chSeparator = std::strncmp(userLocale, "de", 2) == 0 ? ',' : '.';
        // Taken before the window creates anything, so it differs from the baseline below by
        // whatever the open window holds.
        m_nObjectsBeforeOpen = GetLiveGdiObjectCount();
        Open(userLocale);
        // Open may have skipped or failed the test, and then there may be no window to redraw.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Objects that the window creates at its first painting and then keeps have to be in the
        // baseline, or the first check would report them as left behind.
        m_pDlg->RedrawWindow();
        m_nObjectBaseline = GetLiveGdiObjectCount();
    }

    // Compares characters directly because std::isdigit depends on the C locale and is undefined
    // for negative values, which the bytes of an umlaut can be.
    static bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

    // Digits only, or digits with at most one user separator; within the length limit.
    bool Admits(int id, const std::string& text) const
    {
        // Only these two fields take a separator; in the others it counts as a wrong character.
        const bool decimal = id == IDC_DESIGNATED_TIME || id == IDC_MAX_TORQUE;
        int separators = 0;
        for (char c : text)
        {
            // With a comma as separator "1,5" passes, while "1.5" fails because the point is
            // neither separator nor digit. Signs and spaces fail as well. An empty field passes.
            if (decimal && c == m_chSeparator)
                ++separators;
            else if (!IsAsciiDigit(c))
                return false;
        }
        // size() counts bytes, which here equals characters, since anything outside ASCII has
        // already been turned down.
        return separators <= 1 && static_cast<int>(text.size()) <= LengthLimit(id);
    }
    static int LengthLimit(int id)
    {
        switch (id)
        {
        case IDC_MAX_TORQUE:
            // The separator counts towards the limit, so "1,5" just fits and "12,5" is too long.
            return 3;
        case IDC_SECOND_LEAF_MASS:
        case IDC_STATIC_FRICTION:
            return 32767; // the edit's own limit
        default:
            return 5;
        }
    }

    // Every rule that the window at rest breaks; empty when it obeys them all.
    std::vector<std::string> Violations()
    {
        std::vector<std::string> v;
        // Joins its arguments into one message, with flags printed as 0 or 1. It refers to the
        // local list, so the checks must not keep it beyond this call.
        auto fail = [&v](auto&&... parts)
        {
            std::ostringstream os;
            (os << ... << parts);
            v.push_back(os.str());
        };
        CheckFields(fail);
        CheckSelection(fail);
        CheckResults(fail);
        if (!m_pDlg->IsIconic()) // a minimised window paints only its icon
            CheckPaintedState(fail);
        // Counted after the checks, so an object left behind by the reading of the controls would
        // show as well.
        const int objects = GetLiveGdiObjectCount();
        if (objects != m_nObjectBaseline)
            fail("live drawing objects ", objects, ", baseline ", m_nObjectBaseline);
        return v;
    }

    static constexpr int kNumberFields[] = {
        IDC_LEAF_MASS,        IDC_SECOND_LEAF_MASS, IDC_TRAVEL,          IDC_STATIC_FRICTION,
        IDC_ROLLING_FRICTION, IDC_PINION_DIAMETER,  IDC_DESIGNATED_TIME, IDC_MAX_TORQUE};
    // These IDs are also the keys under which FindDriveModel looks up the model, so a new model
    // button belongs here too.
    static constexpr int kModelButtons[] = {IDC_RGE1, IDC_RG2,  IDC_RG3,  IDC_RG4,
                                            IDC_RG5,  IDC_RG6,  IDC_VLM1, IDC_VLM2,
                                            IDC_PKS1, IDC_PKS2, IDC_PKS3};

    char m_chSeparator = '.';
    int m_nObjectsBeforeOpen = 0;
    int m_nObjectBaseline = 0;

private:
    // Some fields may hold up to 32767 characters; a long text is cut to 40 bytes and its full
    // length given, to keep the message readable.
    static std::string Shown(const std::string& text)
    {
        return text.size() > 40
                   ? "\"" + text.substr(0, 40) + "...\" (" + std::to_string(text.size()) + " bytes)"
                   : "\"" + text + "\"";
    }

    // The checks are templates because the callback is a generic lambda that takes any number of
    // arguments, which std::function cannot hold.
    template <typename Fail> void CheckFields(Fail& fail)
    {
        for (int id : kNumberFields)
        {
            const std::string text = Text(id);
            if (!Admits(id, text))
                fail("field ", id, " holds ", Shown(text));
        }
    }

    template <typename Fail> void CheckSelection(Fail& fail)
    {
        // Ends up as the model of the last marked button, which is the right one only when exactly
        // one is marked.
        const DriveModel* model = nullptr;
        int marked = 0;
        for (int id : kModelButtons)
        {
            if (Check(id) > 0)
            {
                ++marked;
                model = FindDriveModel(id);
            }
        }
        if (marked != 1 || model == nullptr)
        {
            fail(marked, " model buttons marked");
            // The rules below depend on the model's family, so without one clear model they would
            // only add misleading messages.
            return;
        }
        const bool horizontal = Check(IDC_HORIZONTAL) > 0;
        // Equal values mean that both kinds are marked or neither is.
        if (horizontal == (Check(IDC_VERTICAL) > 0))
            fail("door kind marks ", Check(IDC_HORIZONTAL), "/", Check(IDC_VERTICAL));
        // Only the RG family leaves the door kind to the user. With any other model both buttons
        // are disabled and the door has to be horizontal.
        const bool rg = model->family == DriveFamily::RG;
        if (Enabled(IDC_HORIZONTAL) != rg || Enabled(IDC_VERTICAL) != rg)
            fail("door kind buttons enabled ", Enabled(IDC_HORIZONTAL), "/", Enabled(IDC_VERTICAL),
                 " with model ", model->buttonId);
        if (!rg && !horizontal)
            fail("model ", model->buttonId, " with a vertical door");
        // A PKS model fixes pinion diameter and torque itself, so both fields are locked and have
        // to show the model's own texts. Other families leave them open, and their contents are
        // not compared here.
        const bool pks = model->family == DriveFamily::PKS;
        if (ReadOnly(IDC_PINION_DIAMETER) != pks || ReadOnly(IDC_MAX_TORQUE) != pks)
            fail("read-only ", ReadOnly(IDC_PINION_DIAMETER), "/", ReadOnly(IDC_MAX_TORQUE),
                 " with model ", model->buttonId);
        if (pks && (Text(IDC_PINION_DIAMETER) != model->pinionDiameterText ||
                    Text(IDC_MAX_TORQUE) != MaxTorqueText(*model)))
            fail("read-only fields of model ", model->buttonId, " hold ",
                 Shown(Text(IDC_PINION_DIAMETER)), " and ", Shown(Text(IDC_MAX_TORQUE)));

        const int leaves = (Check(IDC_SINGLE_LEAF) > 0 ? 1 : 0) +
                           (Check(IDC_OPPOSING_LEAVES) > 0 ? 1 : 0) +
                           (Check(IDC_TELESCOPIC) > 0 ? 1 : 0);
        // Unlike a wrong model this does not end the check, because the rules that follow only ask
        // about single buttons.
        if (leaves != 1)
            fail(leaves, " leaf buttons marked");
        // A vertical door has one leaf only, so the choice of leaves is open exactly while the
        // door is horizontal.
        for (int id : {IDC_SINGLE_LEAF, IDC_OPPOSING_LEAVES, IDC_TELESCOPIC})
            if (Enabled(id) != horizontal)
                fail("leaf button ", id, " enabled ", Enabled(id), " horizontal ", horizontal);
        if (!horizontal && Check(IDC_SINGLE_LEAF) <= 0)
            fail("vertical door with more than one leaf");
        // Derived from the single leaf button alone: the controls of the second leaf have to show
        // for opposing and telescopic leaves alike.
        const bool second = Check(IDC_SINGLE_LEAF) <= 0;
        for (int id : {IDC_FIRST_LEAF_CAPTION, IDC_SECOND_LEAF_CAPTION, IDC_SECOND_LEAF_MASS,
                       IDC_SECOND_LEAF_UNIT})
            if (Visible(id) != second)
                fail("second leaf control ", id, " visible ", Visible(id));
        if (second)
        {
            const bool telescopic = Check(IDC_TELESCOPIC) > 0;
            const bool german = m_pDlg->Language() == UiLanguage::German;
            // Opposing leaves are told apart by side, telescopic ones by how they are driven. The
            // captions have to follow the language as well as the choice of leaves.
            const char* first =
                telescopic ? (german ? "direkt" : "direct") : (german ? "rechts" : "right");
            const char* other =
                telescopic ? (german ? "untersetzt" : "indirect") : (german ? "links" : "left");
            if (Text(IDC_FIRST_LEAF_CAPTION) != first || Text(IDC_SECOND_LEAF_CAPTION) != other)
                fail("leaf captions ", Shown(Text(IDC_FIRST_LEAF_CAPTION)), " and ",
                     Shown(Text(IDC_SECOND_LEAF_CAPTION)));
        }
        const char* quit = m_pDlg->Language() == UiLanguage::German ? "Beenden" : "Quit";
        // IDOK belongs to the button that closes the window, so it must not read "OK".
        if (Text(IDOK) != quit)
            fail("close button reads ", Shown(Text(IDOK)));
    }

    template <typename Fail> void CheckResults(Fail& fail)
    {
        // Reads the fields as they stand now and calculates again, so a window that missed a
        // recalculation after a change is found out.
        const DoorInputs in = ReadDoorInputs(Form());
        const ProfileResults r = CalculateProfiles(in);
        const ChartPoints& chart = m_pDlg->Chart();
        if (chart.valid != r.valid)
        {
            fail("window valid ", chart.valid, ", engine valid ", r.valid, " (status ",
                 static_cast<int>(r.status), ")");
            // When the two disagree on validity, every further comparison would differ too and
            // bury the cause.
            return;
        }
        // Holds without valid results too: the lists are hidden then, but have to keep their three
        // rows.
        for (int id : {IDC_SPEED_LIST, IDC_TIME_LIST, IDC_ENERGY_LIST, IDC_BRAKE_LIST})
            if (List(id).size() != 3)
                fail("list ", id, " has ", List(id).size(), " rows");
        if (!r.valid)
            return;
        const ResultDisplay d = DescribeResults(r, in, m_pDlg->Language());
        const std::pair<int, const std::array<std::string, 3>*> lists[] = {
            {IDC_SPEED_LIST, &d.speedRows},
            {IDC_TIME_LIST, &d.timeRows},
            {IDC_ENERGY_LIST, &d.energyRows},
            {IDC_BRAKE_LIST, &d.brakeRows}};
        for (const auto& [id, rows] : lists)
            if (List(id) != AsRows(*rows))
                fail("list ", id, " differs from the engine");
        // For a horizontal door this list is not compared; CheckPaintedState requires it to be
        // hidden.
        if (in.doorKind == DoorKind::Vertical && List(IDC_BRAKE_UP_LIST) != AsRows(d.brakeUpRows))
            fail("upward braking list differs from the engine");
        // Times first, then speeds, each in the order of the engine's labels. The loop below
        // relies on this: index 4 is the maximum speed label and is compared with speedLabels[1].
        const int labels[] = {IDC_TIME_LABEL_EN953,      IDC_TIME_LABEL_MAXIMUM,
                              IDC_TIME_LABEL_DESIGNATED, IDC_SPEED_LABEL_EN953,
                              IDC_SPEED_LABEL_MAXIMUM,   IDC_SPEED_LABEL_DESIGNATED};
        for (int i = 0; i < 6; ++i)
        {
            const std::string& want = i < 3 ? d.timeLabels[i] : d.speedLabels[i - 3];
            if (LabelText(labels[i]) != want)
                fail("label ", labels[i], " reads ", Shown(LabelText(labels[i])), ", engine ",
                     Shown(want));
        }
        if (Text(IDC_BRAKE_CAPTION) != d.brakeCaption)
            fail("braking caption ", Shown(Text(IDC_BRAKE_CAPTION)));
        const ChartPoints want = ComputeChartPoints(r);
        const ChartCurve* have[] = {&chart.en953, &chart.maximum, &chart.designated};
        const ChartCurve* expect[] = {&want.en953, &want.maximum, &want.designated};
        // Compared without tolerance, since the same results have to lead to the same points.
        for (int i = 0; i < 3; ++i)
        {
            const ChartCurve& a = *have[i];
            const ChartCurve& b = *expect[i];
            if (a.x1 != b.x1 || a.y1 != b.y1 || a.x2 != b.x2 || a.y2 != b.y2 || a.x3 != b.x3 ||
                a.y3 != b.y3)
                fail("chart curve ", i, " differs from the engine");
        }
        if (chart.designatedFeasible != r.designatedFeasible)
            fail("designated feasible ", chart.designatedFeasible);
        // Skipped for a minimised window, which paints only its icon and so need not have brought
        // the warning up to date.
        if (!m_pDlg->IsIconic() && Visible(IDC_SAFETY_EDGE) != d.safetyEdgeAdvised)
            fail("safety edge warning visible ", Visible(IDC_SAFETY_EDGE));
    }

    template <typename Fail> void CheckPaintedState(Fail& fail)
    {
        // Goes by the window's own chart, not the engine's; CheckResults has already compared the
        // two.
        const ChartPoints& chart = m_pDlg->Chart();
        const bool valid = chart.valid;
        // Can be true only with valid results, so whatever depends on it is hidden without them as
        // well.
        const bool met = valid && chart.designatedFeasible;
        const bool vertical = valid && Check(IDC_VERTICAL) > 0;
        // Pairs each control with whether it has to show. If the door can move but the designated
        // time is too short, the third curve's labels and number are hidden while its legend
        // stays, because the legend then carries the warning. Without valid results only the
        // message that the door cannot move remains.
        const std::pair<int, bool> rules[] = {
            {IDC_CANNOT_MOVE, !valid},
            {IDC_TIME_LABEL_EN953, valid},
            {IDC_TIME_LABEL_MAXIMUM, valid},
            {IDC_TIME_LABEL_DESIGNATED, met},
            {IDC_SPEED_LABEL_EN953, valid},
            {IDC_SPEED_LABEL_MAXIMUM, valid},
            {IDC_SPEED_LABEL_DESIGNATED, met},
            {IDC_LEGEND_EN953, valid},
            {IDC_LEGEND_MAXIMUM, valid},
            {IDC_LEGEND_DESIGNATED, valid},
            {IDC_TIME_AXIS_CAPTION, valid},
            {IDC_SPEED_AXIS_CAPTION, valid},
            {IDC_NUMBER_MAXIMUM, valid},
            {IDC_NUMBER_EN953, valid},
            {IDC_NUMBER_DESIGNATED, met},
            {IDC_BRAKE_CAPTION, valid},
            {IDC_BRAKE_LIST, valid},
            {IDC_SPEED_CAPTION, valid},
            {IDC_SPEED_LIST, valid},
            {IDC_ENERGY_CAPTION, valid},
            {IDC_ENERGY_LIST, valid},
            {IDC_TIME_CAPTION, valid},
            {IDC_TIME_LIST, valid},
            {IDC_SPEED_UNITS, valid},
            {IDC_TIME_UNITS, valid},
            {IDC_ENERGY_UNITS, valid},
            {IDC_BRAKE_UNITS, valid},
            {IDC_BRAKE_UP_CAPTION, vertical},
            {IDC_BRAKE_UP_UNITS, vertical},
            {IDC_BRAKE_UP_LIST, vertical},
        };
        for (const auto& [id, shown] : rules)
            if (Visible(id) != shown)
                fail("control ", id, " visible ", Visible(id), " (valid ", valid, ", met ", met,
                     ", vertical ", vertical, ")");
        if (!valid)
        {
            if (Visible(IDC_SAFETY_EDGE))
                fail("safety edge warning shown without results");
            // Legend, timer and label positions have a meaning only with results.
            return;
        }
        const bool german = m_pDlg->Language() == UiLanguage::German;
        const char* legend =
            met ? (german ? "Vorgegebene Zeit   (3)" : "Designated time   (3)")
                : (german ? "Vorgegebene Zeit ist zu kurz!" : "Designated time is too short!");
        if (LabelText(IDC_LEGEND_DESIGNATED) != legend)
            fail("designated legend reads ", Shown(LabelText(IDC_LEGEND_DESIGNATED)));
        // The legend's timer 1 has to run every 400 ms while the time is too short and report 0
        // once it is met, so a timer left running after the input was corrected is noticed.
        const UINT blink = GetTimerPeriod(Item(IDC_LEGEND_DESIGNATED).GetSafeHwnd(), 1);
        if (blink != (met ? 0u : 400u))
            fail("designated legend blinks every ", blink, " ms (met ", met, ")");

        // Each label stands at its curve.
        struct Placed
        {
            // Refers into the window's chart instead of copying the curve, so these entries are
            // good only while that chart stays unchanged.
            const ChartCurve& c;
            int time, speed, number;
        };
        const Placed placed[] = {
            {chart.en953, IDC_TIME_LABEL_EN953, IDC_SPEED_LABEL_EN953, IDC_NUMBER_EN953},
            {chart.maximum, IDC_TIME_LABEL_MAXIMUM, IDC_SPEED_LABEL_MAXIMUM, IDC_NUMBER_MAXIMUM},
            {chart.designated, IDC_TIME_LABEL_DESIGNATED, IDC_SPEED_LABEL_DESIGNATED,
             IDC_NUMBER_DESIGNATED}};
        // The designated curve is included even when its time is not met: its hidden labels have
        // to be in place as well.
        for (const Placed& p : placed)
        {
            // Heights are subtracted because the curve counts upwards and the window downwards.
            // With x2 = 60, x3 = 100 and y1 = y2 = 100 the time label starts at 450 across and 290
            // down, the speed label at 295 and 172, the number at 418 and 165. The time label
            // moves only sideways and the speed label only up and down.
            if (Geometry(p.time) != Box(350 + p.c.x3, 290, 12, 30) ||
                Geometry(p.speed) != Box(295, 272 - p.c.y1, 50, 12) ||
                Geometry(p.number) != Box(358 + p.c.x2, 265 - p.c.y2, 12, 12))
                fail("labels of curve with time label ", p.time, " stand off their curve");
        }
    }
};
