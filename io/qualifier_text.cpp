#include "io/qualifier_text.h"

#include <string_view>

#include "io/flat_lines.h"

namespace {

std::string_view trimmed_right(std::string_view text)
{
    while (!text.empty() && is_space(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
    return trimmed_right(text);
}

// A quoted value holds each inner quote doubled.
void append_text(std::string& value, std::string_view text, bool quoted)
{
    while (quoted && !text.empty()) {
        const size_t quote = text.find('"');
        if (quote == std::string_view::npos)
            break;
        value.append(text.substr(0, quote + 1));
        text.remove_prefix(quote + 1);
        if (!text.empty() && text.front() == '"')
            text.remove_prefix(1);
    }
    value.append(text);
}

// Whether a quoted line's last quote closes the value: quotes at the end
// come in doubled pairs unless the closing one stands after them.
bool closes_quote(std::string_view text)
{
    size_t run = 0;
    while (run < text.size() && text[text.size() - 1 - run] == '"')
        ++run;
    return run % 2 == 1;
}

// Carries the parenthesis depth of a value over its lines. Every line is
// counted, so a nested pair broken over two lines cannot leave the depth
// wrong and run the value on into the following qualifiers.
void count_parentheses(std::string_view text, size_t from, int& depth)
{
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')')
            --depth;
    }
}

bool read_key(std::string_view line, size_t slash, std::string& key, size_t& equals)
{
    equals = line.find('=', slash + 1);
    if (equals != std::string_view::npos) {
        key.assign(trimmed_right(line.substr(slash + 1, equals - slash - 1)));
        return true;
    }
    size_t end = slash + 1;
    while (end < line.size() && !is_space(line[end]))
        ++end;
    key.assign(line.substr(slash + 1, end - slash - 1));
    return false;
}

void read_long_value(std::string_view first, char open, std::string& value, const NextValueLine& next_line)
{
    const bool quoted = open == '"';
    std::string_view text = trimmed_right(quoted ? first.substr(1) : first);
    if (quoted && text.empty())
        return;   // the line ends at the opening quote: an empty value
    int depth = 1;
    size_t from = 1;
    for (;;) {
        if (!text.empty() && text.back() == '"' && (!quoted || closes_quote(text))) {
            text.remove_suffix(1);
            append_text(value, text, quoted);
            return;
        }
        if (!quoted) {
            count_parentheses(text, from, depth);
            if (!text.empty() && text.back() == ')' && depth <= 0) {
                value.append(text);
                return;
            }
        }
        append_text(value, text, quoted);
        value.push_back(' ');
        text = trimmed(next_line());
        from = 0;
    }
}

} // namespace

bool read_qualifier(std::string_view line, std::string& key, std::string& value,
                    const NextValueLine& next_line)
{
    value.clear();
    const size_t slash = line.find('/');
    if (slash == std::string_view::npos)
        return false;
    size_t equals;
    if (!read_key(line, slash, key, equals))
        return true;
    size_t start = equals + 1;
    while (start < line.size() && is_space(line[start]))
        ++start;
    if (start == line.size())
        return true;
    const char open = line[start];
    const std::string_view rest = line.substr(start);
    if (open == '"' || open == '(')
        read_long_value(rest, open, value, next_line);
    else
        value.assign(trimmed_right(rest));
    return true;
}

std::string quote_value(const std::string& value)
{
    std::string out;
    out.reserve(value.size() + 2);
    for (char c : value) {
        out.push_back(c);
        if (c == '"')
            out.push_back('"');
    }
    return out;
}
