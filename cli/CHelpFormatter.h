#pragma once
// The layout of wegbild-calc's --help: flag and value name in the left column, the
// description wrapped beside it, and no CLI11 annotations (the descriptions say which flags
// exclude each other).

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>
#include <string_view>

class CHelpFormatter : public CLI::Formatter
{
public:
    // lineWidth: the width that every line of the help keeps to, left column included.
    CHelpFormatter(std::size_t leftColumnWidth, std::size_t lineWidth);

    std::string make_option_opts(const CLI::Option* option) const override;
    std::string make_option_desc(const CLI::Option* option) const override;
    std::string make_description(const CLI::App* app) const override;

private:
    std::size_t m_nLineWidth;
};

// text broken into lines of at most width characters at spaces (a longer word stands alone
// on its line); existing line breaks are kept.
std::string WrapText(std::string_view text, std::size_t width);
