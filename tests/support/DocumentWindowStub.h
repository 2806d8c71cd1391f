#pragma once

#include "common/session/WindowRegistry.h"

#include <QList>
#include <QWidget>

class LoginContext;

// Stands in for a document window in drill-down tests: it takes the
// window registry's requests for a document as a document window does, and
// records each (the document asked for, and whether the window was made
// for it or was open already).
class DocumentWindowStub : public QWidget, public RequestedWindow {
    Q_OBJECT
public:
    struct Request {
        qint64 tranNo;
        bool opening;
    };

    DocumentWindowStub(LoginContext& ctx, const QString& name, QWidget* parent = nullptr)
        : QWidget(parent)
    {
        Q_UNUSED(ctx);
        setObjectName(name);
    }

    void showRequest(const WindowRequest& request, bool opening) override { requests.append({request.tranNo, opening}); }

    QList<Request> requests;
};
