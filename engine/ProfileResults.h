#pragma once
// The outcome of one calculation.

#include "MotionProfile.h"

enum class CalcStatus
{
    Ok = 0,
    MissingInput = 1,    // effective torque, travel, moved mass or pinion diameter not above 0
    CannotMove = 2,      // acceleration or deceleration not above 0, a vertical door not held,
                         // or plans whose times or speeds are not positive finite numbers
    FrictionTooHigh = 5, // T max over the pinion diameter does not exceed the frictions
};

// When status is not Ok only status and valid (false) are meaningful.
struct ProfileResults
{
    CalcStatus status = CalcStatus::MissingInput;
    bool valid = false;              // status == Ok
    bool designatedFeasible = false; // designated time longer than the maximum profile's
    double movedMass = 0.0;          // kg
    double effectiveTorque = 0.0;    // Nm
    double acceleration = 0.0;       // m/s², of every profile
    double deceleration = 0.0;       // m/s², positive, of every profile
    double en953Speed = 0.0;         // m/s at which the moved mass carries the energy limit
    MotionProfile maximum;           // profile (1)
    MotionProfile en953;             // profile (2), at most as fast as the maximum profile
    MotionProfile designated;        // profile (3); all zero unless designatedFeasible
};
