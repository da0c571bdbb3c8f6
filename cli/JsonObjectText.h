#pragma once
// A JSON object written straight into text, in the layout of DumpJson, for output that is
// made too often to build a document first (a sweep's rows). Keys and strings are UTF-8.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class JsonObjectText
{
public:
    // An object whose members are indented as DumpJson indents them at this depth (0 for the
    // document itself).
    explicit JsonObjectText(int depth);

    // Each member in the order added; a key is never added twice. Doubles that are not
    // finite become null, as in DumpJson.
    void AddNumber(std::string_view key, double x);
    void AddInteger(std::string_view key, int x);
    void AddBool(std::string_view key, bool x);
    void AddNull(std::string_view key);
    void AddString(std::string_view key, std::string_view text);
    // An object made at this object's depth plus one.
    void AddObject(std::string_view key, const JsonObjectText& object);
    // An array of objects each made at this object's depth plus two.
    void AddObjectArray(std::string_view key, const std::vector<JsonObjectText>& objects);

    // The object as DumpJson writes it at its depth: on one line when every member is a plain
    // value and the line is short, else one member per line; without a final newline.
    std::string Text() const;

private:
    void AddMember(std::string_view key, std::string_view value, bool plain);

    int m_depth = 0;
    std::size_t m_count = 0;
    bool m_plain = true;
    std::string m_line;  // the one-line form, while every member is plain
    std::string m_block; // the form of one member per line
    std::string m_value; // room for a string member's text
};

// text as a JSON string, quoted, with the escapes of DumpJson (the two-character ones, \u00XX
// for the other control characters; everything else as it is).
std::string JsonString(std::string_view text);
void AppendJsonString(std::string& out, std::string_view text);
