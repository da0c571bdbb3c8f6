// The comparison of the drives, opened from the window's options menu: a row per drive model
// with the window's own figures, chosen and applied from the keyboard, or left unchanged.
#include "ProfileWindow.h"

#include "DriveComparison.h"

#include <sstream>

namespace
{
Rows Cells(const std::string& row)
{
    Rows cells;
    std::stringstream in(row);
    for (std::string cell; std::getline(in, cell, '\t');)
        cells.push_back(cell);
    return cells;
}

Rows ListRows(CWnd& list)
{
    auto& box = static_cast<CListBox&>(list);
    Rows rows;
    for (int i = 0; i < box.GetCount(); ++i)
    {
        CString row;
        box.GetText(i, row);
        rows.push_back(row);
    }
    return rows;
}

class CompareDrives : public ProfileWindow
{
protected:
    // Opens the comparison from the menu and, inside its modal loop, hands it with its list
    // to act, which must end it; returns once it has ended.
    void WithComparison(const std::function<void(CWnd& dialog, CListBox& list)>& act)
    {
        bool bActed = false;
        const auto later =
            RunLater(150,
                     [&]
                     {
                         CWnd* pFocus = nullptr;
                         CWnd* pDialog = FocusedOtherDialog(pFocus);
                         if (pDialog == nullptr)
                             return;
                         bActed = true;
                         auto* list = static_cast<CListBox*>(pDialog->GetDlgItem(IDC_COMPARE_LIST));
                         ASSERT_NE(list, nullptr);
                         EXPECT_EQ(pFocus, list);
                         act(*pDialog, *list);
                     });
        // Should act leave it open, it is cancelled, so that the test fails instead of hanging.
        const auto fallback = RunLater(10000,
                                       [&]
                                       {
                                           CWnd* pFocus = nullptr;
                                           if (FocusedOtherDialog(pFocus) != nullptr)
                                           {
                                               ADD_FAILURE() << "the comparison stayed open";
                                               PressKey(*pFocus, Key::Escape);
                                           }
                                       });
        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_COMPARE_DRIVES));
        EXPECT_TRUE(bActed) << "the comparison did not open";
        ProcessEvents();
    }

    // The door of a heavy leaf with a short designated time, for which the drives differ.
    void EnterHeavyDoor()
    {
        Retype(IDC_LEAF_MASS, "200");
        Retype(IDC_TRAVEL, "1500");
        Retype(IDC_DESIGNATED_TIME, Separator() == ',' ? "1,5" : "1.5");
    }

    const DriveModel* CheckedModel() { return Form().model; }
};

TEST_F(CompareDrives, RowsShowEveryModelWithTheWindowsOwnFigures)
{
    for (const char* userLocale : {"de_DE.UTF-8", "en_US.UTF-8"})
    {
        SCOPED_TRACE(userLocale);
        if (!CanOpenFor(userLocale))
            continue;
        OPEN_WINDOW(userLocale);
        EnterHeavyDoor();
        const bool german = m_pDlg->Language() == UiLanguage::German;
        const DriveModel* current = CheckedModel();
        ASSERT_NE(current, nullptr);
        const Rows speeds = List(IDC_SPEED_LIST);
        const Rows times = List(IDC_TIME_LIST);
        const Rows energies = List(IDC_ENERGY_LIST);
        Rows rows;
        Rows heading;
        std::string title;
        std::optional<std::string> rowName;
        std::optional<std::string> listName;
        int nSelected = -1;
        WithComparison(
            [&](CWnd& dialog, CListBox& list)
            {
                title = ShownText(dialog);
                rows = ListRows(list);
                heading = ListRows(*dialog.GetDlgItem(IDC_COMPARE_HEADING));
                nSelected = list.GetCurSel();
                rowName = AccessibleRowName(list, nSelected);
                listName = AccessibleName(list);
                PressKey(list, Key::Escape);
            });
        EXPECT_EQ(title, german ? "Antriebe vergleichen" : "Compare drives");
        ASSERT_EQ(rows.size(), DriveCatalogue().size());
        ASSERT_EQ(heading.size(), 2u);
        EXPECT_EQ(Cells(heading[0]).front(), german ? "Modell" : "Model");
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            const DriveModel& model = DriveCatalogue()[i];
            EXPECT_EQ(Cells(rows[i]).front(), german ? model.captionGerman : model.captionEnglish);
        }
        // The window's model starts chosen, and its row shows what the window shows.
        ASSERT_GE(nSelected, 0);
        EXPECT_EQ(&DriveCatalogue()[static_cast<std::size_t>(nSelected)], current);
        const Rows cells = Cells(rows[static_cast<std::size_t>(nSelected)]);
        ASSERT_EQ(cells.size(), 13u);
        EXPECT_EQ(cells[1], german ? "ja" : "yes");
        EXPECT_EQ(Rows(cells.begin() + 4, cells.begin() + 7), speeds);
        EXPECT_EQ(Rows(cells.begin() + 7, cells.begin() + 10), times);
        EXPECT_EQ(cells[10], energies[2]);
        // A screen reader reads the list by its caption and the row as words, its figures with
        // their units.
        const std::string caption = german ? "Antriebe für diese Tür" : "Drives for this door";
        if (RunsUnderWine())
        {
            // Wine's accessibility takes no names of a list box and reads none of its rows.
            TearDown();
            continue;
        }
        EXPECT_EQ(listName, caption);
        ASSERT_TRUE(rowName.has_value());
        const std::string start =
            cells.front() + (german ? ": bewegt die Tür ja, " : ": moves the door yes, ");
        EXPECT_EQ(rowName->substr(0, start.size()), start) << *rowName;
        EXPECT_NE(rowName->find(speeds[0] + " mm/s"), std::string::npos) << *rowName;
        TearDown();
    }
}

// Down and Enter take the next model, as a click on its button: its pinion and T max in the
// fields, its results in the lists; End and Apply take the last.
TEST_F(CompareDrives, ChosenRowAppliesItsModelToTheWindow)
{
    OPEN_WINDOW();
    EnterHeavyDoor();
    const auto catalogue = DriveCatalogue();
    const DriveModel* before = CheckedModel();
    const std::size_t nBefore = static_cast<std::size_t>(before - catalogue.data());
    ASSERT_LT(nBefore + 1, catalogue.size());
    Rows chosenRow;
    WithComparison(
        [&](CWnd&, CListBox& list)
        {
            PressOtherKey(list, OtherKey::Down);
            CString row;
            list.GetText(list.GetCurSel(), row);
            chosenRow = Cells(row);
            PressKey(list, Key::Enter);
        });
    const DriveModel& next = catalogue[nBefore + 1];
    EXPECT_EQ(CheckedModel(), &next);
    EXPECT_EQ(Text(IDC_PINION_DIAMETER), next.pinionDiameterText);
    EXPECT_EQ(Text(IDC_MAX_TORQUE), MaxTorqueText(next));
    ASSERT_EQ(chosenRow.size(), 13u);
    EXPECT_EQ(Rows(chosenRow.begin() + 4, chosenRow.begin() + 7), List(IDC_SPEED_LIST));
    EXPECT_EQ(Rows(chosenRow.begin() + 7, chosenRow.begin() + 10), List(IDC_TIME_LIST));

    // Under wine a click into this modal dialog is lost now and then (about every other run on
    // a quiet machine, in every step that clicks, while its keys always arrive): there the
    // mouse's steps are taken by the keys that do the same, and the clicks are tested on Qt.
    const bool bClicks = !RunsUnderWine();
    const auto applyLast = [&](CWnd& dialog, CListBox& list)
    {
        PressKey(list, Key::End);
        if (bClicks)
            ::Click(*dialog.GetDlgItem(IDOK));
        else
            PressKey(list, Key::Enter);
    };
    WithComparison(applyLast);
    const DriveModel& last = catalogue.back();
    EXPECT_EQ(CheckedModel(), &last);

    // A double click on the first row takes its model.
    WithComparison(
        [&](CWnd&, CListBox& list)
        {
            if (bClicks)
                DoubleClick(list, CPoint(20, 5));
            else
            {
                PressKey(list, Key::Home);
                PressKey(list, Key::Enter);
            }
        });
    EXPECT_EQ(CheckedModel(), &catalogue.front());
    WithComparison(applyLast);
    EXPECT_EQ(CheckedModel(), &last);
    EXPECT_EQ(ReadOnly(IDC_PINION_DIAMETER), last.fieldsReadOnly);
    EXPECT_EQ(Text(IDC_PINION_DIAMETER), last.pinionDiameterText);
}

// Escape, and Enter on the Cancel button reached by Tab, leave the window as it was.
TEST_F(CompareDrives, EscapeAndCancelLeaveTheWindowUnchanged)
{
    OPEN_WINDOW();
    const DriveModel* before = CheckedModel();
    const Rows speeds = List(IDC_SPEED_LIST);
    WithComparison(
        [&](CWnd&, CListBox& list)
        {
            PressKey(list, Key::Home);
            PressKey(list, Key::Escape);
        });
    EXPECT_EQ(CheckedModel(), before);
    WithComparison(
        [&](CWnd& dialog, CListBox& list)
        {
            PressKey(list, Key::End);
            PressKey(list, Key::Tab);
            CWnd* pApply = dialog.GetDlgItem(IDOK);
            ASSERT_TRUE(WaitFor([&] { return CWnd::GetFocus() == pApply; }));
            PressKey(*pApply, Key::Tab);
            CWnd* pCancel = dialog.GetDlgItem(IDCANCEL);
            ASSERT_TRUE(WaitFor([&] { return CWnd::GetFocus() == pCancel; }));
            PressKey(*pCancel, Key::Enter);
        });
    EXPECT_EQ(CheckedModel(), before);
    EXPECT_EQ(List(IDC_SPEED_LIST), speeds);
    EXPECT_EQ(m_pDlg->GetFocus() != nullptr, true);
}

// With a vertical door the drives for horizontal doors only say so instead of figures.
TEST_F(CompareDrives, DrivesForHorizontalDoorsOnlySaySoForAVerticalDoor)
{
    OPEN_WINDOW("en_US.UTF-8");
    Click(IDC_RG4); // a drive for either kind of door
    ASSERT_TRUE(WaitFor([&] { return Enabled(IDC_VERTICAL); }));
    Click(IDC_VERTICAL);
    ASSERT_TRUE(WaitFor([&] { return Check(IDC_VERTICAL) == BST_CHECKED; }));
    Rows rows;
    WithComparison(
        [&](CWnd& dialog, CListBox& list)
        {
            rows = ListRows(list);
            SaveScreenshot(Grab(dialog), "compare-drives-vertical-en");
            PressKey(list, Key::Escape);
        });
    ASSERT_EQ(rows.size(), DriveCatalogue().size());
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const DriveModel& model = DriveCatalogue()[i];
        const Rows cells = Cells(rows[i]);
        ASSERT_GE(cells.size(), 2u);
        if (model.doorKindSelectable) // calculated: whether it moves the door, and figures
            EXPECT_TRUE(cells.size() == 13u && (cells[1] == "yes" || cells[1] == "no")) << rows[i];
        else
            EXPECT_EQ(cells, (Rows{model.captionEnglish, "horizontal door only"}));
    }
    EXPECT_EQ(Check(IDC_VERTICAL), BST_CHECKED);
}

// Without a reopening device the rows are planned and checked for that guard's limits, which
// the comparison names as the window does.
TEST_F(CompareDrives, RowsFollowTheWindowsGuardCase)
{
    OPEN_WINDOW();
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_GUARD_NO_DEVICE));
    EnterHeavyDoor();
    const Rows speeds = List(IDC_SPEED_LIST);
    const Rows energies = List(IDC_ENERGY_LIST);
    std::string limits;
    Rows cells;
    WithComparison(
        [&](CWnd& dialog, CListBox& list)
        {
            CString text;
            dialog.GetDlgItem(IDC_COMPARE_LIMITS)->GetWindowText(text);
            limits = text;
            CString row;
            list.GetText(list.GetCurSel(), row);
            cells = Cells(row);
            PressKey(list, Key::Escape);
        });
    EXPECT_EQ(limits, Text(IDC_LIMITS));
    EXPECT_NE(limits.find("4 J"), std::string::npos) << limits;
    ASSERT_EQ(cells.size(), 13u);
    EXPECT_EQ(Rows(cells.begin() + 4, cells.begin() + 7), speeds);
    EXPECT_EQ(energies[1], "4");
}

// Pictures of the comparison in both languages for review.
TEST_F(CompareDrives, ScreenshotsForReview)
{
    for (const char* userLocale : {"de_DE.UTF-8", "en_US.UTF-8"})
    {
        if (!CanOpenFor(userLocale))
            continue;
        OPEN_WINDOW(userLocale);
        if (userLocale[0] == 'd') // the start-up door in English, where a heaviest door shows
            EnterHeavyDoor();
        bool bSaved = false;
        WithComparison(
            [&](CWnd& dialog, CListBox& list)
            {
                const Pixels pixels = Grab(dialog);
                bSaved = !pixels.IsEmpty();
                SaveScreenshot(pixels,
                               userLocale[0] == 'd' ? "compare-drives-de" : "compare-drives-en");
                PressKey(list, Key::Escape);
            });
        EXPECT_TRUE(bSaved);
        TearDown();
    }
}
} // namespace
