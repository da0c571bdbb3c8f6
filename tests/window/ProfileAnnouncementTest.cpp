// What the platform's screen readers hear of the results and the warnings: the result lists
// and their rows by profile, column and unit in the window's language; a keystroke tells each
// result it changed once and nothing else; a warning is an alert that announces itself once
// each time it appears, and the blinking legend is no news.
//
// Under wine, whose accessibility takes no names or roles from a program (IAccPropServices is
// not implemented) and reads no rows of a list box, the names and roles are not checked and a
// row's name is taken to change with its text; the events are checked where the platform
// delivers them to the program's own hook (wine does). The events recorded on Win32 are those
// of the controls' client objects, which the program raises; the platform's own name change
// of a static's window (on every text it is given) is not among them.

#include "ProfileWindow.h"

#include <map>

namespace
{
// The statics whose text may change with a result: a name told for one must be a new text.
constexpr int kResultStatics[] = {
    IDC_SPEED_LABEL_EN953, IDC_SPEED_LABEL_MAXIMUM, IDC_SPEED_LABEL_DESIGNATED,
    IDC_TIME_LABEL_EN953,  IDC_TIME_LABEL_MAXIMUM,  IDC_TIME_LABEL_DESIGNATED,
    IDC_LEGEND_EN953,      IDC_LEGEND_MAXIMUM,      IDC_LEGEND_DESIGNATED,
    IDC_NUMBER_MAXIMUM,    IDC_NUMBER_EN953,        IDC_NUMBER_DESIGNATED,
    IDC_CANNOT_MOVE,       IDC_SAFETY_EDGE,         IDC_BRAKE_CAPTION,
    IDC_SPEED_CAPTION,     IDC_TIME_CAPTION,        IDC_ENERGY_CAPTION,
    IDC_BRAKE_UP_CAPTION,  IDC_SPEED_AXIS_CAPTION,  IDC_TIME_AXIS_CAPTION,
    IDC_LIMIT_WARNINGS,
};
constexpr int kLists[] = {IDC_SPEED_LIST, IDC_TIME_LIST, IDC_ENERGY_LIST, IDC_BRAKE_LIST,
                          IDC_BRAKE_UP_LIST};

class ProfileAnnouncement : public ProfileWindow
{
protected:
    using RowNames = std::map<std::pair<int, int>, std::string>; // (list, row) -> name

    RowNames AllRowNames()
    {
        RowNames names;
        for (int id : kLists)
            for (int row = 0; row < static_cast<CListBox&>(Item(id)).GetCount(); ++row)
                names[{id, row}] = RunsUnderWine()
                                       ? List(id)[static_cast<std::size_t>(row)]
                                       : AccessibleRowName(Item(id), row).value_or("(none)");
        return names;
    }
    std::vector<AccessibleEvent> Alerts(const std::vector<AccessibleEvent>& events)
    {
        std::vector<AccessibleEvent> alerts;
        for (const AccessibleEvent& e : events)
            if (e.kind == AccessibleEventKind::Alert)
                alerts.push_back(e);
        return alerts;
    }
    void SkipWithoutEvents(const AccessibleEventRecorder& recorder)
    {
        if (!recorder.Supported())
            GTEST_SKIP() << "the " << BackEndName()
                         << " back end tells no accessibility events to the program itself";
    }
};

TEST_F(ProfileAnnouncement, ResultListsAndRowsAreReadWithProfileColumnAndUnit)
{
    OpenForTheUser();
    if (IsSkipped())
        return;
    const bool german = m_pDlg->Language() == UiLanguage::German;
    const ResultDisplay expected = Expected();
    if (RunsUnderWine())
        GTEST_SKIP() << "wine's accessibility reads no rows of a list box and takes no names";
    struct Column
    {
        int list;
        const char* german;
        const char* english;
        const std::array<std::string, 3>& values;
        const char* unit;
    };
    const Column columns[] = {
        {IDC_SPEED_LIST, "Max. Geschwindigkeit (mm/s)", "Maximum Speed (mm/s)", expected.speedRows,
         "mm/s"},
        {IDC_TIME_LIST, "Fahrzeit (s)", "Time (s)", expected.timeRows, "s"},
        {IDC_ENERGY_LIST, "Kinetische Energie (J)", "Kinetic Energy (J)", expected.energyRows, "J"},
        {IDC_BRAKE_LIST, "Bremsweg beidseitig (mm)", "Breaking Distance (mm)", expected.brakeRows,
         "mm"},
    };
    const char* profiles[2][3] = {
        {"Maximum Driving Profile (1)", "According EN953 (2)", "Designated time (3)"},
        {"Maximales Wegbild (1)", "Nach EN953 (2)", "Vorgegebene Zeit (3)"},
    };
    for (const Column& c : columns)
    {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(AccessibleName(Item(c.list)), german ? c.german : c.english);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(AccessibleRowName(Item(c.list), row),
                      std::string(profiles[german][row]) + ": " + c.values[row] + " " + c.unit);
    }
    // A vertical door's second braking distance, under the caption and unit it shows.
    Click(IDC_RG6); // strong enough to lift the door
    Click(IDC_VERTICAL);
    EXPECT_EQ(AccessibleName(Item(IDC_BRAKE_UP_LIST)),
              german ? "Bremsweg aufwärts (mm)" : "Breaking dist. upward (mm)");
    EXPECT_EQ(AccessibleName(Item(IDC_BRAKE_LIST)),
              german ? "Bremsweg abwärts (mm)" : "Breaking dist. downward (mm)");
    EXPECT_EQ(AccessibleRowName(Item(IDC_BRAKE_UP_LIST), 0),
              std::string(profiles[german][0]) + ": " + Expected().brakeUpRows[0] + " mm");
}

TEST_F(ProfileAnnouncement, AKeystrokeTellsEachChangedResultOnceAndNothingElse)
{
    AccessibleEventRecorder recorder;
    SkipWithoutEvents(recorder);
    OpenForTheUser();
    if (IsSkipped())
        return;
    recorder.Take();
    const RowNames before = AllRowNames();
    std::map<int, std::string> texts;
    for (int id : kResultStatics)
        texts[id] = Text(id);

    Type(IDC_TRAVEL, "0"); // 500 mm become 5000: longer than the designated time allows
    const std::vector<AccessibleEvent> events = recorder.Take();
    const RowNames after = AllRowNames();

    std::map<std::pair<int, int>, int> told; // (list, row) -> times
    for (const AccessibleEvent& e : events)
    {
        if (e.kind != AccessibleEventKind::NameChanged)
            continue;
        if (e.nRow >= 0)
        {
            int list = 0;
            for (int id : kLists)
            {
                AccessibleEvent self = e;
                self.nRow = -1;
                if (self.IsOf(Item(id)))
                    list = id;
            }
            ASSERT_NE(list, 0) << "a row of no result list";
            ++told[{list, e.nRow}];
            continue;
        }
        for (int id : kResultStatics)
        {
            if (e.IsOf(Item(id)))
            {
                EXPECT_NE(Text(id), texts[id]) << id << " told its unchanged name";
            }
        }
    }
    int changed = 0;
    for (const auto& [row, name] : after)
    {
        SCOPED_TRACE(testing::Message() << row.first << "/" << row.second << " " << name);
        const bool bChanged = before.count(row) == 0 || before.at(row) != name;
        changed += bChanged ? 1 : 0;
        EXPECT_EQ(told[row], bChanged ? 1 : 0);
    }
    EXPECT_GT(changed, 0);

    // The blinking legend says nothing new.
    RunEventLoopFor(1000);
    EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(ProfileAnnouncement, AWarningAnnouncesItselfOnceEachTimeItAppears)
{
    AccessibleEventRecorder recorder;
    SkipWithoutEvents(recorder);
    OpenForTheUser();
    if (IsSkipped())
        return;
    recorder.Take();
    auto expectAlerts = [&](std::vector<int> ids, const char* step)
    {
        SCOPED_TRACE(step);
        const std::vector<AccessibleEvent> alerts = Alerts(recorder.Take());
        ASSERT_EQ(alerts.size(), ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i)
            EXPECT_TRUE(alerts[i].IsOf(Item(ids[i]))) << ids[i];
    };
    if (!RunsUnderWine()) // wine takes no role from the program
    {
        EXPECT_TRUE(IsAccessibleAlert(Item(IDC_CANNOT_MOVE)));
        EXPECT_TRUE(IsAccessibleAlert(Item(IDC_SAFETY_EDGE)));
        EXPECT_TRUE(IsAccessibleAlert(Item(IDC_LIMIT_WARNINGS)));
        EXPECT_FALSE(IsAccessibleAlert(Item(IDC_LEGEND_DESIGNATED)));
    }

    // No torque to move the door with, and so none to press it beyond the force limit.
    Retype(IDC_MAX_TORQUE, "1");
    expectAlerts({IDC_CANNOT_MOVE}, "cannot move");
    Retype(IDC_MAX_TORQUE, "1");
    expectAlerts({}, "still cannot move");
    Retype(IDC_MAX_TORQUE, "6");
    expectAlerts({IDC_LIMIT_WARNINGS}, "moves again, with the force above the limit");
    Retype(IDC_MAX_TORQUE, "1");
    expectAlerts({IDC_CANNOT_MOVE}, "cannot move again");
    Retype(IDC_MAX_TORQUE, "6");
    recorder.Take();

    Type(IDC_TRAVEL, "0"); // too long a travel for the designated time
    expectAlerts({IDC_LEGEND_DESIGNATED}, "too short");
    if (!RunsUnderWine())
    {
        EXPECT_TRUE(IsAccessibleAlert(Item(IDC_LEGEND_DESIGNATED)));
    }
    RunEventLoopFor(1000);
    expectAlerts({}, "blinking");
    PressKey(Item(IDC_TRAVEL), Key::Backspace);
    expectAlerts({}, "the time can be met");
    EXPECT_FALSE(IsAccessibleAlert(Item(IDC_LEGEND_DESIGNATED)));
}
} // namespace
