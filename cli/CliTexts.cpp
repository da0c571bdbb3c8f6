/*
 * Holds the command line's words in two constant tables and picks one by language. The entries are
 * matched to the members of CliTexts by position, so a new word must take the same place in both
 * tables.
 */
#include "CliTexts.h"

namespace
{
constexpr CliTexts kGerman{
    "ja",
    "nein",
    "Modell",
    "Zulässig",
    "Bewegbar",
    "Fahrzeit (1)",
    "Max. Geschw. (1)",
    "Fahrzeit (2)",
    "Zeit (3) erreichbar",
    "Schaltleiste",
    "Stirnrad fest",
    "T max fest",
    "nur Horizontaltür",
    "je nach Modell",
};

constexpr CliTexts kEnglish{
    "yes",
    "no",
    "Model",
    "Accepted",
    "Movable",
    "Time (1)",
    "Max. speed (1)",
    "Time (2)",
    "Time (3) met",
    "Safety edge",
    "fixed pinion",
    "fixed T max",
    "horizontal door only",
    "each model's own",
};
} // namespace

const CliTexts& CliTextsFor(UiLanguage language)
{
    return language == UiLanguage::German ? kGerman : kEnglish;
}
