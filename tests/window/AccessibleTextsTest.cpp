// The texts a screen reader hears, made from the texts the window shows.

#include "AccessibleTexts.h"

#include <gtest/gtest.h>

namespace
{
// What follows the break decides about the hyphen: before a small letter it goes, as in "Ge-" and
// "schwindigkeit", before a capital it stays, as in "Nord-" and "Süd". A break without a hyphen
// becomes a space, except at the start.
TEST(AccessibleTexts, CaptionsReadAsOneLineWithoutMnemonics)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Max. Ge-\nschwindigkeit", "Max. Geschwindigkeit"}, // the break's own hyphen goes
        {"Nord-\nSüd", "Nord-Süd"},                          // a compound's hyphen stays
        {"Bremsweg\nbeidseitig", "Bremsweg beidseitig"},
        {"\nFahrzeit", "Fahrzeit"},
        {"Kinetic\nEnergy", "Kinetic Energy"},
        {"Breaking dist.\nupward", "Breaking dist. upward"},
        {"Maximales Wegbild   (1)", "Maximales Wegbild (1)"},
        {"&Verfahrweg:", "Verfahrweg:"},
        {"Ha&ftreibung:", "Haftreibung:"},
        {"Info && Hilfe", "Info & Hilfe"},
        {"T max&", "T max"},
        {"", ""},
    };
    // The caption is added to the failure message to tell which row of the table broke.
    for (const auto& [caption, read] : cases)
        EXPECT_EQ(CaptionAsRead(caption), read) << caption;
}

TEST(AccessibleTexts, UnitsRowsAndPlaces)
{
    // A column repeats its unit in every row; it is read once, without the padding.
    EXPECT_EQ(UnitOfColumn("J  \nJ  \nJ  "), "J");
    EXPECT_EQ(UnitOfColumn("mm/s\nmm/s\nmm/s"), "mm/s");
    EXPECT_EQ(UnitOfColumn(""), "");
    EXPECT_EQ(WithoutColon("Moved mass: "), "Moved mass");
    EXPECT_EQ(WithoutColon("T max"), "T max");

    // Spaces around the value are dropped before the unit is joined on.
    EXPECT_EQ(ResultRowName("Maximum profile (1)", " 960", "mm/s"),
              "Maximum profile (1): 960 mm/s");
    EXPECT_EQ(ResultRowName("Designated time (3)", "200 mm/s ", "mm/s"),
              "Designated time (3): 200 mm/s"); // the unit is not said twice
    // The decimal comma stays as the window shows it.
    EXPECT_EQ(ResultRowName("Nach EN953 (2)", "1,27", "s"), "Nach EN953 (2): 1,27 s");
    EXPECT_EQ(ResultRowName("P", "7", ""), "P: 7");

    EXPECT_EQ(PositionInGroup(3, 6, "of", "Typ RG"), "3 of 6, Typ RG");
    EXPECT_EQ(PositionInGroup(2, 3, "von", "Türdaten"), "2 von 3, Türdaten");
    // Without a group name the comma goes too.
    EXPECT_EQ(PositionInGroup(1, 2, "of", ""), "1 of 2");
}
} // namespace
