/*
 * Walks a JSON document recursively and appends its text to one string, choosing for each
 * container between one line and one entry per line. WriteValue picks the writer by type, and the
 * array and object writers call it again one depth deeper. No writer indents its own first line,
 * because the caller has already placed the text before it.
 */
#include "DumpJson.h"

#include "RoundTripText.h"

#include <cmath>

namespace
{
using Json = nlohmann::ordered_json;

bool IsPlain(const Json& value)
{
    // Empty arrays and objects do not count as plain, so an object that holds one is spread over
    // several lines.
    return !value.is_object() && !value.is_array();
}

void WriteValue(const Json& value, int depth, std::string& out);

void WriteScalar(const Json& value, std::string& out)
{
    if (value.is_number_float())
    {
        const double x = value.get<double>();
        if (!std::isfinite(x))
        {
            out += "null";
            return;
        }
        // nlohmann's own writer rounds through Grisu2, which is not always the shortest form.
        std::string text = RoundTripText(x);
        // A whole number such as 80 comes without point or exponent and is written as 80.0.
        if (text.find_first_of(".e") == std::string::npos)
            text += ".0";
        out += text;
        return;
    }
    // The replace handler puts a replacement character for invalid UTF-8, where the library's
    // default would throw.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Indent(int depth, std::string& out)
{
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void WriteArray(const Json& array, int depth, std::string& out)
{
    if (array.empty())
    {
        out += "[]";
        return;
    }
    // Needs a pass of its own, because the layout before the first item already depends on the
    // last one.
    bool allPlain = true;
    for (const Json& item : array)
        allPlain = allPlain && IsPlain(item);
    out += '[';
    bool first = true;
    for (const Json& item : array)
    {
        if (!first)
            out += allPlain ? ", " : ",";
        first = false;
        if (!allPlain)
        {
            out += '\n';
            Indent(depth + 1, out);
        }
        WriteValue(item, depth + 1, out);
    }
    if (!allPlain)
    {
        out += '\n';
        Indent(depth, out);
    }
    out += ']';
}

// A small object of plain values, such as one chart curve, reads best on one line.
constexpr std::size_t kInlineObjectLimit = 72;

// Builds the line aside and touches out only on success, so that WriteObject can start afresh
// after a false.
bool WriteInlineObject(const Json& object, std::string& out)
{
    std::string line = "{";
    for (const auto& [key, item] : object.items())
    {
        if (!IsPlain(item))
            return false;
        if (line.size() > 1)
            line += ", ";
        line += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        line += ": ";
        WriteScalar(item, line);
    }
    line += '}';
    // The length includes both braces but not the indentation or the key before the object: 72
    // bytes still fit, 73 do not.
    if (line.size() > kInlineObjectLimit)
        return false;
    out += line;
    return true;
}

void WriteObject(const Json& object, int depth, std::string& out)
{
    if (object.empty())
    {
        out += "{}";
        return;
    }
    if (WriteInlineObject(object, out))
        return;
    out += '{';
    bool first = true;
    for (const auto& [key, item] : object.items())
    {
        out += first ? "\n" : ",\n";
        first = false;
        Indent(depth + 1, out);
        out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += ": ";
        WriteValue(item, depth + 1, out);
    }
    out += '\n';
    Indent(depth, out);
    out += '}';
}

void WriteValue(const Json& value, int depth, std::string& out)
{
    if (value.is_object())
        WriteObject(value, depth, out);
    else if (value.is_array())
        WriteArray(value, depth, out);
    else
        WriteScalar(value, out);
}
} // namespace

std::string DumpJson(const nlohmann::ordered_json& document)
{
    std::string out;
    WriteValue(document, 0, out);
    out += '\n';
    return out;
}
