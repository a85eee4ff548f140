#pragma once

#include "core/WordDataList.h"
#include "platform/CDocument.h"

// The program's one document: the analysis of one text sample. It saves and
// reads .cool files through the analysis file and tells its view after a new
// and after an opened document.
class CLexivoreDoc : public CDocument {
    Q_OBJECT
public:
    explicit CLexivoreDoc(QObject* parent = nullptr);

    bool OnNewDocument() override;
    bool OnOpenDocument(const QString& path) override;
    // Applies the ".cool" suffix rule; "Sorry, file %s could not be opened "
    // when the file cannot be created; the old file survives any failure.
    bool OnSaveDocument(const QString& path) override;
    void DeleteContents() override;

    WordDataList m_list;

signals:
    void documentNew();    // the view resets its grid and controls
    void documentOpened(); // the view refills its grid
    void documentSaved();  // the vocabulary records the document's words
};
