#pragma once
// The limits of EN 953 (kept by EN ISO 14120) for a power-operated guard. A guard whose
// closing edge has a protective device that reopens it on contact (a safety edge) may carry
// 10 J of kinetic energy and close with 150 N; without one, 4 J and 75 N.

inline constexpr double kEnergyLimitWithSafetyEdge = 10.0;   // J, the window's limit
inline constexpr double kForceLimitWithSafetyEdge = 150.0;   // N
inline constexpr double kEnergyLimitWithoutSafetyEdge = 4.0; // J
inline constexpr double kForceLimitWithoutSafetyEdge = 75.0; // N
