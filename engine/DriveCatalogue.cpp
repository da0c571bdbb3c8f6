/*
 * Keeps the constant table of drive models and finds rows by id text or by button control ID. Both
 * searches walk the table from the top and return a pointer into it, or null when nothing matches.
 * Rows have static storage, so pointers and spans to them never expire.
 */
#include "DriveCatalogue.h"

#include "NumberText.h"

#include <array>

namespace
{
// A null torque literal makes MaxTorqueText use the two numbers after it, as in VLM-2 and PKS-1.
constexpr std::array<DriveModel, kDriveModelCount> kRows{{
    {"RGe-1", 1004, "RGe-1", "RGe-1", DriveFamily::RG, "51", "4", 0.0, 0, false, true, 2.0, 1.0},
    {"RG-2", 1000, "RG-2 / RGe-2", "RG-2 / RGe-2", DriveFamily::RG, "51", "9", 0.0, 0, false, true,
     2.0, 1.0},
    {"RG-3", 1006, "RG-3", "RG-3", DriveFamily::RG, "73", "20", 0.0, 0, false, true, 2.0, 1.0},
    {"RG-4", 1007, "RG-4", "RG-4", DriveFamily::RG, "73", "32", 0.0, 0, false, true, 2.0, 1.0},
    {"RG-5", 1008, "RG-5", "RG-5", DriveFamily::RG, "73", "50", 0.0, 0, false, true, 2.0, 1.0},
    {"RG-6", 1009, "RG-6", "RG-6", DriveFamily::RG, "73", "75", 0.0, 0, false, true, 2.0, 1.0},
    {"VLM-1", 1075, "VLM-1", "VLM-1", DriveFamily::VLM, "51", "6", 0.0, 0, false, false, 1.0, 0.9},
    {"VLM-2", 1076, "VLM-2", "VLM-2", DriveFamily::VLM, "51", nullptr, 9.8, 3, false, false, 1.0,
     0.9},
    {"PKS-1", 1028, "PKS 1", "TRK 1", DriveFamily::PKS, "57", nullptr, 3.7, 2, true, false, 1.0,
     0.9},
    {"PKS-2", 1029, "PKS 2", "TRK 2", DriveFamily::PKS, "56", "10", 0.0, 0, true, false, 1.0, 0.9},
    {"PKS-3", 1032, "PKS 3", "TRK 3", DriveFamily::PKS, "48", "18", 0.0, 0, true, false, 0.5, 0.9},
}};
} // namespace

std::span<const DriveModel> DriveCatalogue()
{
    return kRows;
}

const DriveModel* FindDriveModelById(std::string_view id)
{
    for (const DriveModel& row : kRows)
    {
        if (id == row.id)
            return &row;
    }
    return nullptr;
}

// kDefaultDriveModelId must equal a row's id exactly, because the result is dereferenced
// unchecked.
const DriveModel& DefaultDriveModel()
{
    // The catalogue holds it, so the lookup cannot fail.
    return *FindDriveModelById(kDefaultDriveModelId);
}

const DriveModel* FindDriveModel(int buttonId)
{
    for (const DriveModel& row : kRows)
    {
        if (row.buttonId == buttonId)
            return &row;
    }
    return nullptr;
}

std::string MaxTorqueText(const DriveModel& model)
{
    // The literals are whole numbers, so they need no decimal separator; 9.8 and 3.7 do and are
    // formatted at each call.
    if (model.maxTorqueLiteral != nullptr)
        return model.maxTorqueLiteral;
    return FormatSignificant(model.maxTorqueValue, model.maxTorqueDigits);
}
