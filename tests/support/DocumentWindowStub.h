#pragma once

#include "common/session/LoginContext.h"

#include <QList>
#include <QWidget>

// Stands in for a document window in drill-down tests: it answers the
// open-a-document request as a document window does, and records each
// request it got (the document asked for and whether the request was open).
class DocumentWindowStub : public QWidget {
    Q_OBJECT
public:
    struct Request {
        qint64 ledgerRef;
        bool open;
    };

    DocumentWindowStub(LoginContext& ctx, const QString& name, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_ctx(ctx)
    {
        setObjectName(name);
        // A document window that starts on a request loads the document.
        if (m_ctx.LOpen) EditingRecord();
    }

    QList<Request> requests;

public slots:
    void EditingRecord()
    {
        requests.append({m_ctx.LedgerRef, m_ctx.LOpen});
        m_ctx.LOpen = false;
    }

private:
    LoginContext& m_ctx;
};
