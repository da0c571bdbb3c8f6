#pragma once
// One constant row of the drive catalogue.

enum class DriveFamily
{
    RG,
    VLM,
    PKS,
};

struct DriveModel
{
    const char* id;             // fixed name, the same in every language: "RGe-1" ... "PKS-3"
    int buttonId;               // control ID of the model's radio button
    const char* captionGerman;  // button caption, German interface
    const char* captionEnglish; // button caption, English interface
    DriveFamily family;
    const char* pinionDiameterText; // written into the pinion-diameter field (mm)
    // T max written into its field (Nm): maxTorqueLiteral when set, otherwise
    // maxTorqueValue formatted with maxTorqueDigits significant digits and the user's
    // separator at each selection (see MaxTorqueText).
    const char* maxTorqueLiteral;
    double maxTorqueValue;
    int maxTorqueDigits;
    bool fieldsReadOnly;     // pinion and T max fields become read-only
    bool doorKindSelectable; // false: the door-kind buttons are disabled, the door horizontal
    double speedLimit;       // m/s, peak speed cap of the maximum profile
    double familyTorqueFactor;
};
