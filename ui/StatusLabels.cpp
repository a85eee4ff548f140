/*
 * Converts between a WordStatus and the number a grid row holds, and gives either its translated
 * label. The row number is the status value plus one, which keeps 0 free for a row without a
 * status.
 */
#include "ui/StatusLabels.h"

#include <QCoreApplication>

namespace StatusLabels {

std::uint8_t RowStatus(WordStatus status)
{
    // In the order of learning, so that the status column sorts the words
    // still to learn first.
    return static_cast<std::uint8_t>(1 + static_cast<int>(status));
}

std::optional<WordStatus> FromRowStatus(std::uint8_t rowStatus)
{
    // The upper bound relies on Ignored being the last status; one added after it would be turned
    // away here until the bound is moved.
    if (rowStatus < 1 || rowStatus > RowStatus(WordStatus::Ignored))
        return std::nullopt;
    return static_cast<WordStatus>(rowStatus - 1);
}

QString Label(WordStatus status)
{
    switch (status) {
    case WordStatus::New: return QCoreApplication::translate("StatusLabels", "new");
    case WordStatus::Learning: return QCoreApplication::translate("StatusLabels", "learning");
    case WordStatus::Known: return QCoreApplication::translate("StatusLabels", "known");
    case WordStatus::Ignored: return QCoreApplication::translate("StatusLabels", "ignored");
    }
    return {};
}

QString RowLabel(std::uint8_t rowStatus)
{
    const std::optional<WordStatus> status = FromRowStatus(rowStatus);
    return status ? Label(*status) : QString();
}

} // namespace StatusLabels
