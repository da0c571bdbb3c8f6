// Writes door files for a set of doors into a folder, for CheckDoorSchema.py: every model with
// each door kind and leaf arrangement it allows, under both guard cases, with every field set
// and with every field empty, and details in several scripts.
// Usage: write_sample_doors FOLDER (made afresh)

#include "DoorFile.h"
#include "DriveCatalogue.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// Returns 2 for a wrong call, 1 as soon as a door cannot be read back or breaks the rules, and 0
// once the whole set is written. After a 1 the folder holds the doors written up to that point.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: write_sample_doors FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Deletes the folder with everything in it, so that no door of an earlier run is left among
    // the new ones. The argument must name a folder whose contents can be lost.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    int written = 0;
    for (const DriveModel& model : DriveCatalogue())
    {
        for (const bool horizontal : {true, false})
        {
            if (!horizontal && !model.doorKindSelectable)
                continue;
            // Three leaf arrangements for a horizontal door and one otherwise. With two guard
            // cases and two fillings, a model gives 3 * 4 = 12 files, or 16 if its door kind can
            // be chosen.
            for (int leaves = 0; leaves < (horizontal ? 3 : 1); ++leaves)
            {
                for (const GuardCase guard : {GuardCase::ReopeningDevice, GuardCase::NoDevice})
                {
                    for (const bool empty : {false, true})
                    {
                        DoorDocument document;
                        DoorValues& door = document.door;
                        door.modelId = model.id;
                        door.horizontal = horizontal;
                        door.opposingLeaves = leaves == 1;
                        door.telescopic = leaves == 2;
                        door.guardCase = guard;
                        if (!empty)
                        {
                            // The running number makes the masses differ: filled and empty doors
                            // alternate, so the filled ones get 80, 82, 84 and so on.
                            door.leafMass_kg = 80 + written;
                            door.secondLeafMass_kg = 123456789;
                            door.travel_mm = 99999;
                            door.staticFriction = 0;
                            door.rollingFriction = 10;
                            door.pinionDiameter_mm = 51;
                            door.designatedTime_s = 0.125;
                            door.maxTorque_Nm = 9.8;
                            document.details = {"Halle 3",      "T\u00FCr 12 \u201Elinks\u201C",
                                                "\u5DE5\u5834", "A. Author",
                                                "B. Checker",   "line 1\nline 2\t\"quoted\"\\"};
                        }
                        std::string reason;
                        if (model.fieldsReadOnly)
                        {
                            // Empty fixed fields open with what the window shows for the model.
                            door.pinionDiameter_mm.reset();
                            door.maxTorque_Nm.reset();
                            // The reader is what puts in the fixed values, so the door takes a
                            // trip through the file text. Only the door is taken over afterwards;
                            // the details in document stay as they were set.
                            const std::optional<DoorDocument> read =
                                ReadDoorFile(WriteDoorFile(document), UiLanguage::English, reason);
                            if (!read)
                            {
                                std::fprintf(stderr, "%s: %s\n", model.id, reason.c_str());
                                return 1;
                            }
                            door = read->door;
                        }
                        // Checked before the file is opened, so a door that breaks the rules never
                        // reaches the folder.
                        reason = DoorValuesProblem(door, UiLanguage::English);
                        if (!reason.empty())
                        {
                            std::fprintf(stderr, "%s: %s\n", model.id, reason.c_str());
                            return 1;
                        }
                        // The old value goes into the name, so files count from door-0 and written
                        // ends as their total.
                        const std::string path =
                            folder + "/door-" + std::to_string(written++) + ".wegbild";
                        // Binary mode keeps Windows from turning line feeds into CR LF. The
                        // temporary stream closes its file at the end of the statement.
                        std::ofstream(path, std::ios::binary) << WriteDoorFile(document);
                    }
                }
            }
        }
    }
    std::printf("%d door files in %s\n", written, folder.c_str());
    return 0;
}
