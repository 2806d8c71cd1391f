#pragma once

#include <QObject>
#include <QString>

class CodeLookupBox;
class LoginContext;
class QLineEdit;
struct StoredDocument;

// The party's balance in the year beside its code on a document window
// (PartyBal): every change of the code shows that account's balance. While
// a stored document is shown, the changes of its code leave the box alone;
// the balance read before the document was opened is shown once it stands.
class PartyBalanceBox : public QObject {
    Q_OBJECT
public:
    PartyBalanceBox(LoginContext& ctx, CodeLookupBox* party, QLineEdit* box, QObject* parent);

    // Before a stored document is shown: reads the balance of its party
    // (PartyCode2). Throws DbError; the window then keeps what it showed.
    void prepare(const StoredDocument& doc);
    // A stored document is being shown: its code's changes leave the box.
    void hold();
    // The stored document stands: shows the balance prepare() read.
    void showPrepared();

private:
    void refresh();

    LoginContext& m_ctx;
    CodeLookupBox* m_party;
    QLineEdit* m_box;
    bool m_held = false;
    QString m_prepared;
};
