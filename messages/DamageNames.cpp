/*
 * Maps each kind of archive damage to a short translated phrase through one switch, and falls back
 * on the archive's own name for the kind.
 */
#include "messages/DamageNames.h"

#include "platform/MessageText.h"

#include <QCoreApplication>

namespace {

struct ArchiveDamage {
    // The name given to the macro is the translation context of these phrases, so changing it cuts
    // them off from existing translations.
    Q_DECLARE_TR_FUNCTIONS(ArchiveDamage)
};

} // namespace

std::string DamageName(ArchiveErrorKind kind)
{
    switch (kind) {
    case ArchiveErrorKind::EndOfFile: return MessageText::Fill(ArchiveDamage::tr("end of file"));
    case ArchiveErrorKind::BadIndex: return MessageText::Fill(ArchiveDamage::tr("bad index"));
    case ArchiveErrorKind::BadClass: return MessageText::Fill(ArchiveDamage::tr("bad class"));
    case ArchiveErrorKind::BadSchema: return MessageText::Fill(ArchiveDamage::tr("bad schema"));
    case ArchiveErrorKind::WriteFailed: return MessageText::Fill(ArchiveDamage::tr("write failed"));
    case ArchiveErrorKind::TrailingBytes: return MessageText::Fill(ArchiveDamage::tr("trailing bytes"));
    case ArchiveErrorKind::DuplicateKey: return MessageText::Fill(ArchiveDamage::tr("duplicate key"));
    }
    // Reached only by a value that matches no case, since each case returns.
    return ArchiveErrorKindName(kind);
}
