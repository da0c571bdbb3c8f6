// The door's digest: the door's own, whatever the locale it was typed and digested under, and
// another for any change of the door.
#include "DoorDigest.h"

#include "DriveCatalogue.h"
#include "LocaleScope.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(DoorDigest, IsTheDoorsOwnUnderEveryLocale)
{
    // The same door typed under either separator gives one digest; any change another.
    DoorForm form;
    form.model = &DefaultDriveModel();
    form.horizontalCheck = 1;
    for (std::string* text :
         {&form.maxTorqueText, &form.pinionDiameterText, &form.leafMassText, &form.travelText,
          &form.rollingFrictionText, &form.staticFrictionText})
        *text = "50";
    form.designatedTimeText = "2.5";
    const DoorValues point = DoorValuesFromForm(form, ".");
    form.designatedTimeText = "2,5";
    const DoorValues comma = DoorValuesFromForm(form, ",");
    std::string pointDigest, commaDigest;
    {
        CLocaleScope scope("de_DE.UTF-8", "de_DE.UTF-8");
        commaDigest = DoorDigest(comma);
    }
    {
        CLocaleScope scope("en_US.UTF-8", "en_US.UTF-8");
        pointDigest = DoorDigest(point);
    }
    EXPECT_EQ(pointDigest, commaDigest);
    EXPECT_EQ(pointDigest.size(), 19u);
    const std::string digest = DoorDigest(point);
    for (void (*change)(DoorValues&) :
         {+[](DoorValues& v) { v.designatedTime_s = 2.6; },
          +[](DoorValues& v) { v.horizontal = false; }, +[](DoorValues& v) { v.modelId = "RG-4"; },
          +[](DoorValues& v) { v.guardCase = GuardCase::NoDevice; },
          +[](DoorValues& v) { v.leafMass_kg.reset(); }})
    {
        DoorValues changed = point;
        change(changed);
        EXPECT_NE(DoorDigest(changed), digest);
    }
}

} // namespace
