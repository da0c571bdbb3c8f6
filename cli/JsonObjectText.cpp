/*
 * Builds one JSON object directly as text, member by member, without a document in between.
 * AddMember feeds two versions side by side, a single line and a block, since the right layout is
 * known only after the last member. The single line is given up for good once a nested value
 * arrives or the limit is passed, and Text closes whichever version applies.
 */
#include "JsonObjectText.h"

#include "NumberText.h"

#include <cmath>

namespace
{
// DumpJson writes a small object of plain values on one line up to this many characters.
constexpr std::size_t kInlineObjectLimit = 72;

void Indent(int depth, std::string& out)
{
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

std::string NumberText(double x)
{
    if (!std::isfinite(x))
        return "null";
    std::string text = RoundTripText(x);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}
} // namespace

void AppendJsonString(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Most texts (every key) need no escape at all.
    std::size_t plain = 0;
    // The cast matters where char is signed: bytes of UTF-8 sequences from 0x80 up would be
    // negative and look like control characters.
    while (plain < text.size() && static_cast<unsigned char>(text[plain]) >= 0x20 &&
           text[plain] != '"' && text[plain] != '\\')
        ++plain;
    if (plain == text.size())
    {
        out.append(text);
        out += '"';
        return;
    }
    // For a"b the loop starts at index 1, writes a, then the escaped quote, and sets run to 2; the
    // append after the loop adds b.
    std::size_t run = 0; // start of the characters not yet written, which need no escape
    for (std::size_t i = plain; i < text.size(); ++i)
    {
        const char c = text[i];
        const char* escape = nullptr;
        switch (c)
        {
        case '"':
            escape = "\\\"";
            break;
        case '\\':
            escape = "\\\\";
            break;
        case '\b':
            escape = "\\b";
            break;
        case '\f':
            escape = "\\f";
            break;
        case '\n':
            escape = "\\n";
            break;
        case '\r':
            escape = "\\r";
            break;
        case '\t':
            escape = "\\t";
            break;
        default:
            // Continues the loop over the text, so the character stays in the pending run.
            if (static_cast<unsigned char>(c) >= 0x20)
                continue;
        }
        out.append(text.substr(run, i - run));
        run = i + 1;
        if (escape != nullptr)
        {
            out += escape;
            continue;
        }
        // Just control characters without a short escape get here; 0x1F gives the digits 1 and f.
        out += "\\u00";
        out += kHex[(c >> 4) & 0xF];
        out += kHex[c & 0xF];
    }
    // When the last character was escaped, run equals the size and substr yields an empty piece.
    out.append(text.substr(run));
    out += '"';
}

std::string JsonString(std::string_view text)
{
    std::string out;
    AppendJsonString(out, text);
    return out;
}

JsonObjectText::JsonObjectText(int depth) : m_depth(depth), m_line("{"), m_block("{")
{
    // Room for a row of a sweep without growing, in one allocation each.
    m_line.reserve(kInlineObjectLimit + 8);
    m_block.reserve(256);
}

// The key is escaped here but value is inserted as it is, so callers have to pass finished JSON
// text.
void JsonObjectText::AddMember(std::string_view key, std::string_view value, bool plain)
{
    m_plain = m_plain && plain;
    if (m_plain)
    {
        if (m_count > 0)
            m_line += ", ";
        AppendJsonString(m_line, key);
        m_line += ": ";
        m_line += value;
        // Too long for one line already: the object goes one member per line.
        m_plain = m_line.size() + 1 <= kInlineObjectLimit;
    }
    // The block is kept up even while the line still fits, because a later member may rule the
    // line out.
    m_block += m_count == 0 ? "\n" : ",\n";
    Indent(m_depth + 1, m_block);
    AppendJsonString(m_block, key);
    m_block += ": ";
    m_block += value;
    ++m_count;
}

void JsonObjectText::AddNumber(std::string_view key, double x)
{
    AddMember(key, NumberText(x), true);
}

void JsonObjectText::AddInteger(std::string_view key, int x)
{
    AddMember(key, std::to_string(x), true);
}

void JsonObjectText::AddBool(std::string_view key, bool x)
{
    AddMember(key, x ? "true" : "false", true);
}

void JsonObjectText::AddNull(std::string_view key)
{
    AddMember(key, "null", true);
}

void JsonObjectText::AddString(std::string_view key, std::string_view text)
{
    // Reuses the buffer's capacity from one string member to the next.
    m_value.clear();
    AppendJsonString(m_value, text);
    AddMember(key, m_value, true);
}

void JsonObjectText::AddObject(std::string_view key, const JsonObjectText& object)
{
    // An empty object counts as a value of its own, not as a plain one.
    AddMember(key, object.Text(), false);
}

void JsonObjectText::AddObjectArray(std::string_view key,
                                    const std::vector<JsonObjectText>& objects)
{
    if (objects.empty())
    {
        AddMember(key, "[]", false);
        return;
    }
    std::string array = "[";
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        array += i == 0 ? "\n" : ",\n";
        // The array is a member at depth plus one, so its elements sit at depth plus two and its
        // closing bracket at depth plus one.
        Indent(m_depth + 2, array);
        array += objects[i].Text();
    }
    array += '\n';
    Indent(m_depth + 1, array);
    array += ']';
    AddMember(key, array, false);
}

std::string JsonObjectText::Text() const
{
    // Without this an empty object would come out as a brace pair split over two lines.
    if (m_count == 0)
        return "{}";
    if (m_plain && m_line.size() + 1 <= kInlineObjectLimit)
        return m_line + "}";
    std::string text = m_block;
    text += '\n';
    Indent(m_depth, text);
    text += '}';
    return text;
}
