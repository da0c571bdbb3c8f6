#pragma once
// JSON text of a document built with nlohmann::ordered_json, keys in insertion order.

#include <nlohmann/json.hpp>

#include <string>

// Indented by two spaces, arrays of plain values and short objects of plain values on one
// line, a final newline. Doubles in
// their shortest round-trip form (RoundTripText), always with a fraction or an exponent so
// that they stay doubles; doubles that are not finite, which JSON cannot hold, as null.
std::string DumpJson(const nlohmann::ordered_json& document);
