/*
 * Reads and edits ini text held in memory, and wraps that in whole-file reads and atomic replaces.
 * Both directions start from lines_of: parse turns the lines into entries for lookup, while
 * write_text finds the place for one key and copies the other lines unchanged. The first matching
 * section counts in both, so an edit lands where lookup looks first.
 */
#include "core/common/ini_file.h"

#include "core/common/files.h"
#include "core/common/gbk_text.h"

#include <vector>

namespace pikora::ini {
namespace {

// Both views point into the caller's text, which must outlive them. The texts and ends of all
// lines joined give that text back exactly, and write_text relies on this.
struct Line {
    std::string_view text; // without its line end
    std::string_view end;  // "\r\n", "\n" or "" on the last line
};

std::vector<Line> lines_of(std::string_view t)
{
    std::vector<Line> out;
    std::size_t i = 0;
    while (i < t.size()) {
        std::size_t nl = t.find('\n', i);
        if (nl == std::string_view::npos) {
            // A CR ending the file ends its last line too: a write that puts
            // the LF after it must not change what the line holds.
            const std::size_t end = t.back() == '\r' ? t.size() - 1 : t.size();
            out.push_back({t.substr(i, end - i), t.substr(end)});
            break;
        }
        // A line feed at the very start of the text has no byte before it, so nl > i must be
        // tested first.
        std::size_t text_end = (nl > i && t[nl - 1] == '\r') ? nl - 1 : nl;
        out.push_back({t.substr(i, text_end - i), t.substr(text_end, nl + 1 - text_end)});
        i = nl + 1;
    }
    return out;
}

// Equal length plus a match at position 1 means the whole name matches: "Size" fits "SIZE" but not
// "SizeX". An empty name matches nothing, since find never finds an empty needle.
bool same_name(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && gbk::find(a, b, 1, true) == 1;
}

// Section name of a "[name]" line, trimmed; false for other lines.
bool section_of(std::string_view line, std::string& name)
{
    std::string t = gbk::trim(line);
    if (t.size() < 2 || t.front() != '[')
        return false;
    // The last bracket closes the name: "[a] note" gives "a", and "[]" gives an empty name that
    // still counts as a header.
    auto close = t.rfind(']');
    if (close == std::string::npos || close == 0)
        return false;
    name = gbk::trim(std::string_view(t).substr(1, close - 1));
    return true;
}

// Key and value of a "key=value" line, both trimmed; false for other lines.
bool entry_of(std::string_view line, std::string& key, std::string& value)
{
    int eq = gbk::find(line, "=");
    if (eq == gbk::kNotFound)
        return false;
    std::string t = gbk::trim(line);
    if (t.empty() || t[0] == ';')
        return false;
    key = gbk::trim(line.substr(0, std::size_t(eq - 1)));
    // eq is 1-based, so it is also the 0-based index just past the sign: in "a=b" it is 2. Only
    // the first "=" splits, so a value may hold more of them.
    value = gbk::trim(line.substr(std::size_t(eq)));
    return true;
}

} // namespace

std::vector<Entry> parse(std::string_view ini_text)
{
    std::vector<Entry> out;
    std::string current, k, v;
    bool in_section = false;
    for (const Line& l : lines_of(ini_text)) {
        if (section_of(l.text, current)) {
            in_section = true;
            continue;
        }
        if (in_section && entry_of(l.text, k, v))
            out.push_back({current, std::move(k), std::move(v)});
    }
    return out;
}

std::string lookup(const std::vector<Entry>& entries, std::string_view section, std::string_view key)
{
    for (const Entry& e : entries)
        if (same_name(e.key, key) && same_name(e.section, section))
            return e.value;
    return {};
}

std::string read_text(std::string_view ini_text, std::string_view section, std::string_view key)
{
    return lookup(parse(ini_text), section, key);
}

std::string write_text(std::string_view ini_text, std::string_view section, std::string_view key, std::string_view value)
{
    std::vector<Line> lines = lines_of(ini_text);
    std::string eol = "\r\n";
    for (const Line& l : lines)
        if (!l.end.empty() && l.end.back() == '\n') {
            eol = std::string(l.end);
            break;
        }
    const std::string entry = std::string(key) + "=" + std::string(value);

    std::string current, k, v;
    bool in_section = false;
    int section_line = -1, last_entry_line = -1, key_line = -1;
    for (int i = 0; i < int(lines.size()); ++i) {
        if (section_of(lines[i].text, current)) {
            // A later section of the same name is not searched. If it holds the key too, the new
            // line still stands earlier in the file, and lookup takes the first.
            if (in_section)
                break; // the section ended before the key was found
            in_section = same_name(current, section);
            if (in_section)
                section_line = last_entry_line = i;
            continue;
        }
        if (!in_section)
            continue;
        if (entry_of(lines[i].text, k, v)) {
            last_entry_line = i;
            if (same_name(k, key)) {
                key_line = i;
                break;
            }
        } else if (!gbk::trim(lines[i].text).empty()) {
            last_entry_line = i;
        }
    }

    std::string out;
    out.reserve(ini_text.size() + entry.size() + section.size() + 8);
    auto put = [&](const Line& l) {
        out.append(l.text);
        out.append(l.end);
    };
    // Ends the last line written, if it is still open, before more follows.
    auto close_line = [&] {
        // A lone final CR needs just its LF; adding a full CR LF would leave a stray CR in the
        // file.
        if (!out.empty() && out.back() != '\n')
            out += out.back() == '\r' ? "\n" : eol;
    };
    if (section_line < 0) {
        for (const Line& l : lines)
            put(l);
        close_line();
        out += "[" + std::string(section) + "]" + eol + entry + eol;
        return out;
    }
    for (int i = 0; i < int(lines.size()); ++i) {
        if (i == key_line) {
            out += entry;
            out.append(lines[i].end.empty() ? std::string_view(eol) : lines[i].end);
            continue;
        }
        put(lines[i]);
        if (key_line < 0 && i == last_entry_line) {
            close_line();
            out += entry + eol;
        }
    }
    return out;
}

std::string read(const std::string& path, std::string_view section, std::string_view key)
{
    auto text = read_file(path);
    return text ? read_text(*text, section, key) : std::string();
}

bool write(const std::string& path, std::string_view section, std::string_view key, std::string_view value)
{
    return write(path, {Entry{std::string(section), std::string(key), std::string(value)}});
}

bool write(const std::string& path, const std::vector<Entry>& entries)
{
    if (entries.empty())
        return true;
    auto text = read_file(path);
    if (!text && file_exists(path))
        return false; // there but unreadable: never overwrite what we could not read
    std::string out = text ? std::move(*text) : std::string();
    // Each pass sees the result of the one before, so a section created for one entry is found by
    // the next, and a repeated key is replaced, not doubled.
    for (const Entry& e : entries)
        out = write_text(out, e.section, e.key, e.value);
    return atomic_write(path, out);
}

} // namespace pikora::ini
