#include "qualifier_text.h"

#include "flat_lines.h"

namespace {

std::string unquote(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"')
            ++i;
    }
    return out;
}

// Whether a quoted line's last quote closes the value: quotes at the end
// come in doubled pairs unless the closing one stands after them.
bool closes_quote(const std::string& text)
{
    size_t run = 0;
    while (run < text.size() && text[text.size() - 1 - run] == '"')
        ++run;
    return run % 2 == 1;
}

// Carries the parenthesis depth of a value over its lines. Every line is
// counted, so a nested pair broken over two lines cannot leave the depth
// wrong and run the value on into the following qualifiers.
void count_parentheses(const std::string& text, size_t from, int& depth)
{
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')')
            --depth;
    }
}

bool read_key(const std::string& line, size_t slash, std::string& key, size_t& equals)
{
    equals = line.find('=', slash + 1);
    if (equals != std::string::npos) {
        key = trim_right(line.substr(slash + 1, equals - slash - 1));
        return true;
    }
    size_t end = slash + 1;
    while (end < line.size() && !is_white(line[end]))
        ++end;
    key = line.substr(slash + 1, end - slash - 1);
    return false;
}

void read_long_value(const std::string& first, char open, std::string& value,
                     const NextValueLine& next_line)
{
    const bool quoted = open == '"';
    std::string text = trim_right(quoted ? first.substr(1) : first);
    if (quoted && text.empty())
        return;   // the line ends at the opening quote: an empty value
    int depth = 1;
    size_t from = 1;
    for (;;) {
        if (!text.empty() && text.back() == '"' && (!quoted || closes_quote(text))) {
            text.pop_back();
            value += quoted ? unquote(text) : text;
            return;
        }
        if (!quoted) {
            count_parentheses(text, from, depth);
            if (!text.empty() && text.back() == ')' && depth <= 0) {
                value += text;
                return;
            }
        }
        value += (quoted ? unquote(text) : text) + ' ';
        text = trim_right(trim_left(next_line()));
        from = 0;
    }
}

} // namespace

bool read_qualifier(const std::string& line, std::string& key, std::string& value,
                    const NextValueLine& next_line)
{
    value.clear();
    const size_t slash = line.find('/');
    if (slash == std::string::npos)
        return false;
    size_t equals;
    if (!read_key(line, slash, key, equals))
        return true;
    size_t start = equals + 1;
    while (start < line.size() && is_white(line[start]))
        ++start;
    if (start == line.size())
        return true;
    const char open = line[start];
    if (open == '"' || open == '(')
        read_long_value(line.substr(start), open, value, next_line);
    else
        value = trim_right(line.substr(start));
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
