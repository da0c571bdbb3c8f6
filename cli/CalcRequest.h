#pragma once
// What one run of wegbild-calc was asked for, after the command line has been read and
// checked. Numbers are kept as given (already accepted by DecimalArgumentProblem); an empty
// optional means the flag was not given and the window's start-up value applies.

#include "DoorInputs.h"
#include "DriveModel.h"
#include "UiLanguage.h"

#include <optional>
#include <string>

enum class OutputFormat
{
    Table,
    Json,
    Csv,
};

struct CalcRequest
{
    const DriveModel* model = nullptr; // the named model, or VLM-1 when none was named
    bool modelGiven = false;
    std::optional<DoorKind> doorKind;
    std::string doorKindGiven; // the value as typed, for messages
    std::optional<LeafArrangement> leafArrangement;
    std::string leafArrangementGiven;

    std::optional<std::string> mass;
    std::optional<std::string> mass2;
    std::optional<std::string> travel;
    std::optional<std::string> rollingFriction;
    std::optional<std::string> staticFriction;
    std::optional<std::string> pinion;
    std::optional<std::string> torque;
    std::optional<std::string> time;

    UiLanguage language = UiLanguage::English;
    OutputFormat format = OutputFormat::Table;
    bool allModels = false;
};

// The door kind and leaf arrangement that apply: as given, else horizontal with one leaf.
DoorKind RequestedDoorKind(const CalcRequest& request);
LeafArrangement RequestedLeafArrangement(const CalcRequest& request);
