// The window's path to the engine: the eight field texts read by ReadDoorInputs, then the
// checks of CheckDoor. Input: text lines, the first eight the fields in the order maxTorque,
// travel, pinion diameter, leaf mass, second leaf mass, rolling friction, static friction,
// designated time (missing lines are empty fields); the ninth holds letters that set the
// buttons: "v" vertical, "o" opposing leaves, "t" telescopic, "1" "2" "3" PKS 1-3, "m" VLM-1,
// "n" VLM-2 (no model letter: an RG model), "d" German interface, "g" a German user locale
// and process locale, as the window runs after its start-up, "p" the same in ps_AF.UTF-8,
// whose separator U+066B takes two bytes (before "g").

#include "DoorChecks.h"
#include "DoorForm.h"
#include "DriveCatalogue.h"
#include "FuzzValues.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::array<std::string, 9> lines;
    for (std::string& line : lines)
    {
        const std::size_t end = rest.find('\n');
        line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    const std::string& buttons = lines[8];
    const auto has = [&](char c) { return buttons.find(c) != std::string::npos ? 1 : 0; };
    if (has('p') != 0)
        UseNamedLocales("ps_AF.UTF-8", "ps_AF.UTF-8");
    else
        UseLocales(has('g') != 0, has('g') != 0);

    DoorForm form;
    form.maxTorqueText = lines[0];
    form.travelText = lines[1];
    form.pinionDiameterText = lines[2];
    form.leafMassText = lines[3];
    form.secondLeafMassText = lines[4];
    form.rollingFrictionText = lines[5];
    form.staticFrictionText = lines[6];
    form.designatedTimeText = lines[7];
    form.horizontalCheck = has('v') != 0 ? 0 : 1;
    form.opposingLeavesCheck = has('o');
    form.telescopicCheck = has('t');
    form.secondLeafMassShown = has('o') != 0 || has('t') != 0;
    // The first model letter of PKS 1, PKS 2, PKS 3, VLM-1, VLM-2 counts.
    const char* modelId = "RG-2";
    for (const auto& [letter, id] :
         {std::pair{'1', "PKS-1"}, std::pair{'2', "PKS-2"}, std::pair{'3', "PKS-3"},
          std::pair{'m', "VLM-1"}, std::pair{'n', "VLM-2"}})
    {
        if (has(letter) != 0)
        {
            modelId = id;
            break;
        }
    }
    form.model = FindDriveModelById(modelId);
    CheckDoor(ReadDoorInputs(form), has('d') != 0 ? UiLanguage::German : UiLanguage::English);
    return 0;
}
