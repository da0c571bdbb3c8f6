#pragma once
// One profile as three corner points after the origin, in chart pixels (x: time, y: speed,
// both growing away from the origin).

struct ChartCurve
{
    int x1 = 0; // end of acceleration
    int y1 = 0;
    int x2 = 0; // start of deceleration
    int y2 = 0;
    int x3 = 0; // standstill
    int y3 = 0; // always 0
};
