/*
 * Lays out the help that CLI11 generates: the overrides supply the value name and the wrapped
 * descriptions, and WrapText does the line breaking for both kinds of description.
 */
#include "CHelpFormatter.h"

#include "CTextTable.h"

CHelpFormatter::CHelpFormatter(std::size_t leftColumnWidth, std::size_t lineWidth)
    : m_nLineWidth(lineWidth)
{
    column_width(leftColumnWidth);
}

std::string CHelpFormatter::make_option_opts(const CLI::Option* option) const
{
    // A type size of 0 marks a flag without a value, which has no value name to show.
    if (option->get_type_size() == 0)
        return {};
    return " " + option->get_type_name();
}

std::string CHelpFormatter::make_option_desc(const CLI::Option* option) const
{
    const std::size_t left = get_column_width();
    // The description gets what the left column leaves, but at least 20 characters; comparing with
    // left + 20 first also keeps the unsigned subtraction from wrapping.
    return WrapText(option->get_description(), m_nLineWidth > left + 20 ? m_nLineWidth - left : 20);
}

std::string CHelpFormatter::make_description(const CLI::App* app) const
{
    return WrapText(app->get_description(), m_nLineWidth) + "\n\n";
}

std::string WrapText(std::string_view text, std::size_t width)
{
    std::string out;
    std::size_t lineLength = 0;
    std::size_t begin = 0;
    while (begin < text.size())
    {
        if (text[begin] == '\n')
        {
            out += '\n';
            lineLength = 0;
            ++begin;
            continue;
        }
        if (text[begin] == ' ')
        {
            ++begin;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
        const std::string_view word = text.substr(begin, end - begin);
        const std::size_t wordLength = DisplayWidth(word);
        // The 1 is the space before the word: with width 10, a line of 5 takes a word of 4 but not
        // of 5.
        if (lineLength > 0 && lineLength + 1 + wordLength > width)
        {
            out += '\n';
            lineLength = 0;
        }
        else if (lineLength > 0)
        {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += wordLength;
        begin = end;
    }
    return out;
}
