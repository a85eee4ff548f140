#include "ui/CLexivoreDoc.h"

#include "archive/PhaseTimer.h"
#include "export/QuizListExport.h"
#include "persist/AnalysisFile.h"
#include "platform/PromptService.h"
#include "ui/DocumentCommand.h"
#include "ui/FileMessages.h"

#include <QApplication>
#include <QFile>
#include <QUndoStack>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

namespace {

// File names reach the file system in the locale's encoding, the same bytes
// the user's shell would use; messages about them come back as UTF-8.
std::string ToFileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QWidget* DialogParent()
{
    // The document has no window of its own; the box goes over whichever of
    // the program's windows the user is looking at.
    return QApplication::activeWindow();
}

// A quiz list is a file the program writes but cannot read back as an
// analysis; the file manager offers it to us all the same, since we made it.
bool IsQuizList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(64);
    return LooksLikeQuizList(
        std::span(reinterpret_cast<const std::uint8_t*>(head.constData()), static_cast<std::size_t>(head.size())));
}

} // namespace

CLexivoreDoc::CLexivoreDoc(QObject* parent) : CDocument(parent), m_undo(new QUndoStack(this))
{
    m_list.SetChangeListener([this](const WordChange& change) { OnListChanged(change); });
    connect(m_undo, &QUndoStack::indexChanged, this, &CLexivoreDoc::UpdateModifiedMark);
    connect(m_undo, &QUndoStack::cleanChanged, this, &CLexivoreDoc::UpdateModifiedMark);
    // A mark set or cleared from outside (the File commands, a caller that
    // knows better) is taken as it is: set, the document changed in a way
    // the history cannot take back; cleared, this is the state to measure
    // from.
    connect(this, &CDocument::modifiedChanged, this, [this](bool modified) {
        if (m_settingMark)
            return;
        m_changedOutside = modified;
        if (!modified)
            m_undo->setClean();
    });
}

CLexivoreDoc::~CLexivoreDoc()
{
    // The commands reach the list; they go before it does.
    m_list.SetChangeListener({});
    delete m_undo;
    m_undo = nullptr;
}

void CLexivoreDoc::OnListChanged(const WordChange& change)
{
    if (change.kind == WordChange::Kind::Counted) {
        // The extraction tells of every word it adds: only the first one
        // changes anything.
        if (!m_changedOutside) {
            m_changedOutside = true;
            UpdateModifiedMark();
        }
        return;
    }
    emit wordsChanged(change);
}

void CLexivoreDoc::AddSuggestions(std::span<const TranslationSuggestions::Entry> entries)
{
    m_suggestions.Add(entries);
    emit suggestionsChanged();
}

void CLexivoreDoc::RemoveSuggestions(std::span<const TranslationSuggestions::Entry> entries)
{
    m_suggestions.Remove(entries);
    emit suggestionsChanged();
}

void CLexivoreDoc::Push(DocumentCommand* command)
{
    m_undo->push(command);
}

void CLexivoreDoc::ForgetHistory()
{
    // The mark stays as it is: what the history had changed cannot be taken
    // back any more.
    m_changedOutside = IsModified();
    m_undo->clear();
    UpdateModifiedMark();
}

void CLexivoreDoc::StartClean()
{
    m_undo->clear();
    m_changedOutside = false;
    UpdateModifiedMark();
}

bool CLexivoreDoc::HistoryChangedSinceClean() const
{
    const int clean = m_undo->cleanIndex();
    if (clean < 0)
        return true;
    const int from = std::min(clean, m_undo->index());
    const int to = std::max(clean, m_undo->index());
    for (int i = from; i < to; ++i) {
        const auto* command = dynamic_cast<const DocumentCommand*>(m_undo->command(i));
        if (!command || command->ChangesDocument())
            return true;
    }
    return false;
}

void CLexivoreDoc::UpdateModifiedMark()
{
    m_settingMark = true;
    SetModifiedFlag(m_changedOutside || HistoryChangedSinceClean());
    m_settingMark = false;
}

void CLexivoreDoc::DeleteContents()
{
    m_list.Clear();
    // The suggestions were for these words; the grid refills anyway.
    m_suggestions.Clear();
    CDocument::DeleteContents();
}

bool CLexivoreDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    StartClean();
    emit documentNew();
    m_list.Sample().m_text.clear();
    return true;
}

bool CLexivoreDoc::OnOpenDocument(const QString& path)
{
    PhaseTimer timer("open");
    const FileResult result = AnalysisFile::Load(ToFileName(path), m_list);
    timer.Stop();
    if (!result.ok()) {
        // Load has emptied the list already; DeleteContents also resets what
        // the base document keeps.
        DeleteContents();
        StartClean();
        if (result.status == FileResult::Status::Damaged && IsQuizList(path))
            PromptService::Current().Message(DialogParent(), QuizListNotAnalysisMessage(path),
                                             PromptService::Buttons::Ok, PromptService::Icon::Information);
        else
            ShowFileFailure(DialogParent(), result, FileTask::OpenDocument);
        return false;
    }
    StartClean();
    SetPathName(path);
    emit documentOpened();
    return true;
}

bool CLexivoreDoc::OnSaveDocument(const QString& path)
{
    std::string savedPath;
    const FileResult result = AnalysisFile::Save(ToFileName(path), m_list, &savedPath);
    if (!result.ok()) {
        // The old file is untouched (the new bytes went to a temporary file),
        // and the document keeps its name and its modified flag.
        ShowFileFailure(DialogParent(), result, FileTask::SaveDocument);
        return false;
    }
    // What was just written is what an undo back to here returns to.
    m_changedOutside = false;
    m_undo->setClean();
    UpdateModifiedMark();
    SetPathName(QFile::decodeName(QByteArray::fromStdString(savedPath)));
    emit documentSaved();
    return true;
}
