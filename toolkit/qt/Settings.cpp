// The user's settings on Qt: an INI-like UTF-8 file in the user's configuration folder (the
// XDG base directories), read whole for every question and written whole, to a temporary file
// renamed over the old one, for every change, so that a crash or a full disk never leaves half
// a file.
#include "Records.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <charconv>

namespace
{
// A settings file larger than this is not ours; what lies beyond is not read.
constexpr qint64 kMaxFileBytes = 1 << 20;

struct Section
{
    std::string strName;
    std::vector<std::pair<std::string, std::string>> entries;
};
using IniFile = std::vector<Section>;

bool SameName(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y)
                      {
                          auto lower = [](char c)
                          { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
                          return lower(x) == lower(y);
                      });
}

// Line ends, the characters that delimit names and values, and those that start a comment or
// a section are written with a backslash, so that any text reads back as it was.
std::string Escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        switch (c)
        {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '=':
        case '[':
        case ']':
        case ';':
        case '#':
            out += '\\';
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\\')
        {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            break; // a lone backslash at the end stands for nothing
        out += text[i] == 'n' ? '\n' : text[i] == 'r' ? '\r' : text[i];
    }
    return out;
}

// The position of the first `wanted` not escaped by a backslash; npos for none.
std::size_t FindUnescaped(std::string_view line, char wanted, std::size_t from = 0)
{
    for (std::size_t i = from; i < line.size(); ++i)
    {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == wanted)
            return i;
    }
    return std::string_view::npos;
}

Section* FindSection(IniFile& file, const std::string& name)
{
    auto it = std::find_if(file.begin(), file.end(),
                           [&](const Section& s) { return SameName(s.strName, name); });
    return it != file.end() ? &*it : nullptr;
}

void SetEntry(Section& section, const std::string& entry, std::string value)
{
    for (auto& [name, old] : section.entries)
        if (SameName(name, entry))
        {
            old = std::move(value);
            return;
        }
    section.entries.emplace_back(entry, std::move(value));
}

// Reads what makes sense: a line that is neither a section, an entry nor a comment is passed
// over, and so are the entries under a broken section line or before the first section.
IniFile Parse(const QByteArray& bytes)
{
    IniFile file;
    Section* current = nullptr;
    const std::string_view all(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::size_t start = 0;
    while (start < all.size())
    {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view line = all.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[')
        {
            const std::size_t close = FindUnescaped(line, ']', 1);
            current = nullptr;
            if (close == std::string_view::npos)
                continue;
            const std::string name = Unescape(line.substr(1, close - 1));
            if (name.empty())
                continue;
            current = FindSection(file, name);
            if (current == nullptr)
                current = &file.emplace_back(Section{name, {}});
            continue;
        }
        const std::size_t equals = FindUnescaped(line, '=');
        if (current == nullptr || equals == std::string_view::npos || equals == 0)
            continue;
        SetEntry(*current, Unescape(line.substr(0, equals)), Unescape(line.substr(equals + 1)));
    }
    return file;
}

QByteArray Format(const IniFile& file)
{
    std::string text;
    for (const Section& section : file)
    {
        if (section.entries.empty())
            continue;
        if (!text.empty())
            text += '\n';
        text += '[' + Escape(section.strName) + "]\n";
        for (const auto& [name, value] : section.entries)
            text += Escape(name) + '=' + Escape(value) + '\n';
    }
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// $XDG_CONFIG_HOME, or $HOME/.config where that is unset, empty or relative (the base
// directory rules say to ignore a relative one).
QString ConfigFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

QString SettingsPath(const std::string& strKey)
{
    const QString name = QString::fromStdString(strKey).toLower();
    return ConfigFolder() + u'/' + name + u'/' + name + QStringLiteral(".ini");
}

IniFile ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Parse(file.read(kMaxFileBytes));
}

bool WriteFile(const QString& path, const IniFile& ini)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = Format(ini);
    if (file.write(bytes) != bytes.size())
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
} // namespace

std::optional<std::string> tk::ReadProfileValue(const std::string& strKey, const std::string&,
                                                const std::string& strSection,
                                                const std::string& strEntry)
{
    IniFile file = ReadFile(SettingsPath(strKey));
    const Section* section = FindSection(file, strSection);
    if (section == nullptr)
        return std::nullopt;
    for (const auto& [name, value] : section->entries)
        if (SameName(name, strEntry))
            return value;
    return std::nullopt;
}

bool tk::WriteProfileValue(const std::string& strKey, const std::string&,
                           const std::string& strSection, const std::string* pEntry,
                           const std::string* pValue)
{
    const QString path = SettingsPath(strKey);
    IniFile file = ReadFile(path);
    Section* section = FindSection(file, strSection);
    if (pEntry == nullptr || pValue == nullptr)
    {
        if (section == nullptr)
            return true;
        if (pEntry == nullptr)
            section->entries.clear();
        else
            std::erase_if(section->entries,
                          [&](const auto& entry) { return SameName(entry.first, *pEntry); });
        return WriteFile(path, file);
    }
    if (section == nullptr)
        section = &file.emplace_back(Section{strSection, {}});
    SetEntry(*section, *pEntry, *pValue);
    return WriteFile(path, file);
}

std::optional<UINT> tk::ReadProfileNumber(const std::string& strKey, const std::string& strApp,
                                          const std::string& strSection,
                                          const std::string& strEntry)
{
    std::optional<std::string> text = ReadProfileValue(strKey, strApp, strSection, strEntry);
    if (!text)
        return std::nullopt;
    long long n = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    auto [end, error] = std::from_chars(first, last, n);
    if (error != std::errc{} || end != last || n < INT32_MIN || n > UINT32_MAX)
        return std::nullopt;
    return static_cast<UINT>(n);
}

bool tk::WriteProfileNumber(const std::string& strKey, const std::string& strApp,
                            const std::string& strSection, const std::string& strEntry, int nValue)
{
    const std::string value = std::to_string(nValue);
    return WriteProfileValue(strKey, strApp, strSection, &strEntry, &value);
}
