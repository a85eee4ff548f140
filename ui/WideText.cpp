#include "ui/WideText.h"

#include "archive/Parallel.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace {

// Below this, one thread is quicker than starting others.
constexpr qsizetype kUnitsPerPiece = qsizetype{1} << 20;

} // namespace

std::string WideTextToUtf8(QStringView text)
{
    const unsigned pieces = Parallel::PiecesFor(static_cast<std::size_t>(text.size()), kUnitsPerPiece);
    if (pieces <= 1)
        return text.toString().toStdString();
    std::vector<qsizetype> bounds(pieces + 1, text.size());
    bounds[0] = 0;
    for (unsigned p = 1; p < pieces; ++p) {
        qsizetype at = text.size() / pieces * p;
        // A pair's halves stay together: a low surrogate after a high one
        // belongs to the piece before.
        if (text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
            ++at;
        bounds[p] = at;
    }
    std::vector<QByteArray> converted(pieces);
    Parallel::For(pieces,
                  [&](unsigned p) { converted[p] = text.sliced(bounds[p], bounds[p + 1] - bounds[p]).toUtf8(); });
    std::size_t size = 0;
    for (const QByteArray& piece : converted)
        size += static_cast<std::size_t>(piece.size());
    std::string out;
    out.reserve(size);
    for (QByteArray& piece : converted) {
        out.append(piece.constData(), static_cast<std::size_t>(piece.size()));
        piece = QByteArray();
    }
    return out;
}
