#pragma once
// The sizing report's own texts in both languages; the page takes every text the window also
// shows (captions, legends, warnings) from the window's texts, so both say the same.

#include "UiLanguage.h"

struct ReportTexts
{
    const char* reportName; // "Auslegung": before the door's name in the report's title
    const char* subject;    // the PDF's subject
    const char* heading;    // the page's heading
    const char* createdAt;  // "Erstellt:" before the date and time
    const char* version;    // "Version"
    const char* project;    // the details' labels
    const char* door;
    const char* customer;
    const char* author;
    const char* checkedBy;
    const char* notes;
    const char* file;          // the door file's name
    const char* unsaved;       // instead of the name of a door never saved
    const char* digest;        // the door's digest
    const char* inputsHeading; // "Eingaben"
    const char* driveHeading;  // "Antrieb"
    const char* driveModel;
    const char* doorKind;
    const char* leaves;
    const char* secondLeafMass; // the second leaf's mass, for two leaves
    const char* maxTorque;      // "T max"
    const char* speedLimit;
    const char* torqueFactor; // the catalogue's derating factor of T max
    const char* effectiveTorque;
    const char* guardCase;      // the guard the door is sized for
    const char* guardReopening; // the two cases as named on the page
    const char* guardNoDevice;
    const char* chartHeading;
    const char* figuresHeading;
    const char* profileColumn;
    const char* stopTimeColumn;    // the time to stop from peak speed
    const char* energyLimitColumn; // "Grenze" beside the energy
    const char* marginColumn;      // "Reserve"
    const char* closingForce;      // the bound against the force limit
    const char* designatedAgainst; // "Vorgegebene Zeit" before its comparison
    const char* shortestPossible;  // "kürzeste mögliche"
    const char* notApplicable;     // a figure that does not apply, "–"
    const char* limitExceeded;     // beside a margin below zero
    const char* warningsHeading;
    const char* noWarnings;
    const char* basisHeading;
    const char* basisLimits;  // the standard's limits, one paragraph
    const char* basisForce;   // the closing force is a bound to be measured
    const char* maximumNote;  // profile (1) is the drive's fastest run, not the one used
    const char* calculatedBy; // the signature lines
    const char* signatureCheckedBy;
    const char* signatureDate;
};

// The German texts for German, the English texts for every other value.
const ReportTexts& ReportTextsFor(UiLanguage language);
