#pragma once
// One trapezoidal or triangular speed profile: the speed rises linearly from 0 at time 0 to
// peakSpeed at accelEnd, holds until decelStart and falls to 0 at totalTime. A profile that
// is not computed has all four fields 0.

struct MotionProfile
{
    double accelEnd = 0.0;   // s
    double decelStart = 0.0; // s; equals accelEnd for a triangle
    double totalTime = 0.0;  // s
    double peakSpeed = 0.0;  // m/s
};
