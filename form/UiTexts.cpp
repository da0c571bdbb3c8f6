/*
 * Holds the interface wording as two constant tables, one for each language, and picks between
 * them by reference. Captions are stored with their mnemonic marks; WithoutMnemonic derives the
 * plain wording from such a caption when it is to be shown without them.
 */
#include "UiTexts.h"

namespace
{
// The strings are matched to the members of UiTexts by position alone. Since all members have the
// same type, two swapped lines still compile and put a text in the wrong place, so a new member
// needs its string at the same position in both tables.
constexpr UiTexts kGerman{
    "Wegbild - KALVOR Schutztürantriebe",
    "&Türdaten",
    "Typ &RG",
    "Horizontaltür",
    "Vertikaltür",
    "PKS 1",
    "PKS 2",
    "PKS 3",
    "1 Türflügel",
    "2 gegenläufige Türflügel",
    "Teleskoptür",
    "Durchmesser &Stirnrad:",
    "Re&ibung:",
    "H&aftreibung:",
    "Ver&fahrweg:",
    "&Gewünschte Schliesszeit:",
    "&Bewegte Masse:",
    "Eine Türe mit diesen Einstellungen\nkann nicht bewegt werden!",
    "Nach EN953   (2)",
    "Maximales Wegbild   (1)",
    "Eventuell aktive\nSchaltleiste erforderlich!",
    "Bremsweg\naufwärts",
    "Kinetische\nEnergie",
    "Max. Ge-\nschwindigkeit",
    "\nFahrzeit",
    "Beenden",
    "Bremsweg\nbeidseitig",
    "Bremsweg\nabwärts",
    "Vorgegebene Zeit   (3)",
    "Vorgegebene Zeit ist zu kurz!",
    "direkt",
    "&untersetzt",
    "rechts",
    "&links",
    "&Hilfe",
    "&Info über Wegbild…\tF1",
    "&Optionen",
    "&Mit reversierender Schutzeinrichtung (10 J, 150 N)",
    "&Ohne reversierende Schutzeinrichtung (4 J, 75 N)",
    "Grenzen:",
    "&Antriebe vergleichen…",
    "von",
};

constexpr UiTexts kEnglish{
    "Motion Profile - KALVOR Door Acutators",
    "D&oor data",
    "Typ &RG",
    "Horizontal door",
    "Vertical door",
    "TRK 1",
    "TRK 2",
    "TRK 3",
    "1 wing door",
    "2 wing door opposite dir.",
    "Telescopic door",
    "Diameter &wheel:",
    "Fri&ction:",
    "&Static friction:",
    "&Travers path:",
    "Desi&gnated closing time:",
    "&Moved mass:",
    "A door with this settings can not\nbe moved!",
    "According EN953   (2)",
    "Maximum Driving Profile   (1)",
    "Probably external\nsensor required!",
    "Breaking dist.\nupward",
    "Kinetic\nEnergy",
    "Maximum\nSpeed",
    "\nTime",
    "Quit",
    "Breaking\nDistance",
    "Breaking dist.\ndownward",
    "Designated time   (3)",
    "Designated time is too short!",
    "direct",
    "&indirect",
    "right",
    "&left",
    "&Help",
    "&About Wegbild…\tF1",
    "Optio&ns",
    "&With reopening protective device (10 J, 150 N)",
    "W&ithout reopening protective device (4 J, 75 N)",
    "Limits:",
    "&Compare drives…",
    "of",
};
} // namespace

// The tables have static storage, so the reference stays valid for the whole run.
const UiTexts& TextsFor(UiLanguage language)
{
    return language == UiLanguage::German ? kGerman : kEnglish;
}

std::string WithoutMnemonic(const char* text)
{
    std::string shown;
    for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p)
    {
        // The increment steps over the mark, and the character after it is copied unexamined: "&&"
        // gives one "&", and "Re&ibung:" gives "Reibung:". Leaving at the terminator keeps the
        // loop's own increment from running past the end.
        if (*p == '&' && *++p == '\0')
            break; // a mark with no letter after it marks nothing
        shown += *p;
    }
    return shown;
}
