#pragma once
// The command line's own words, for what the window never says (the model survey). Everything
// the window does say is taken from UiTexts.

#include "UiLanguage.h"

struct CliTexts
{
    const char* yes;
    const char* no;
    const char* modelHeading;
    const char* acceptedHeading;
    const char* movableHeading;
    const char* maximumTimeHeading;  // travel time of profile (1)
    const char* maximumSpeedHeading; // peak speed of profile (1)
    const char* en953TimeHeading;    // travel time of profile (2)
    const char* designatedMetHeading;
    const char* safetyEdgeHeading;
    const char* fixedPinionReason; // followed by " (57 mm)"
    const char* fixedTorqueReason; // followed by " (3.7 Nm)"
    const char* horizontalOnlyReason;
    const char* eachModelsOwn; // in place of the pinion and T max of the survey's door
};

// The German words for German, the English words for every other value.
const CliTexts& CliTextsFor(UiLanguage language);
