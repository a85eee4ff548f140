#include "platform/MessageText.h"

#include "platform/NumberText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <climits>

namespace MessageText {

namespace {

struct ListText {
    Q_DECLARE_TR_FUNCTIONS(ListText)
};

std::string JoinWith(const std::vector<std::string>& items, const QString& lastTwo)
{
    if (items.empty())
        return {};
    std::string head = items.front();
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        head += ", " + items[i];
    return items.size() == 1 ? head : Fill(lastTwo, {head, items.back()});
}

} // namespace

std::string Fill(const QString& pattern, std::initializer_list<std::string_view> parts)
{
    const QByteArray utf8 = pattern.toUtf8();
    std::string text;
    text.reserve(static_cast<std::size_t>(utf8.size()));
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '%' && i + 1 < utf8.size() && utf8[i + 1] >= '1' && utf8[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(utf8[i + 1] - '1');
            if (index < parts.size()) {
                text += *(parts.begin() + index);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::string Number(std::uint64_t count)
{
    return GroupedCount(count).toStdString();
}

int Count(std::uint64_t count)
{
    return static_cast<int>(std::min<std::uint64_t>(count, INT_MAX));
}

std::string AndList(const std::vector<std::string>& items)
{
    //: The last two items of a list, such as "a, b and c" (%1 is "a, b").
    return JoinWith(items, ListText::tr("%1 and %2"));
}

std::string OrList(const std::vector<std::string>& items)
{
    //: The last two choices of a list, such as "en, it or es" (%1 is "en, it").
    return JoinWith(items, ListText::tr("%1 or %2"));
}

} // namespace MessageText
