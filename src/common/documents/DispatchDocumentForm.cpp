#include "common/documents/DispatchDocumentForm.h"

#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/SaleOrderReference.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/Columns.h"
#include "data/DbError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace {

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

} // namespace

DispatchDocumentForm::DispatchDocumentForm(LoginContext& ctx, Config config, QWidget* parent)
    : PartyDocumentForm(ctx, config, parent)
    , m_dispatch(std::move(config))
{
    if (m_dispatch.challanReference) {
        D2 = makeBox(QStringLiteral("D2"), this, 100);
        D2Dt = makeBox(QStringLiteral("D2Dt"), this, 100);
        for (QLineEdit* b : {D2, D2Dt}) {
            b->setAlignment(Qt::AlignCenter);
            SelectAllOnFocus(b);
        }
    }
    LocationList = makeChoiceList(QStringLiteral("LocationList"), this);
    // The goods leave from the location chosen.
    Grid->stockLocation = [this] { return boundId(LocationList); };
    SupplyTime = makeBox(QStringLiteral("SupplyTime"), this, 250);
    Vehicle = makeBox(QStringLiteral("Vehicle"), this, 250);
    Driver = makeBox(QStringLiteral("Driver"), this, 250);
    SelectAllOnFocus({SupplyTime, Vehicle, Driver});
    // The window keeps its total and terms for the save; it shows neither.
    Terms->hide();
    TExc->hide();
    AmtWords->hide();
    if (D1 && m_dispatch.d1FollowsSaleOrder) SaleOrderReference::follow(ctx, D1, D1Dt);
    if (D2 && m_dispatch.d2Date) SaleOrderReference::follow(ctx, D2, D2Dt, m_dispatch.d2Date);
    finishWindow();
}

void DispatchDocumentForm::buildLayout()
{
    QVBoxLayout* root = rootWithHeading();

    auto* top = new QHBoxLayout;
    auto* header = new QGridLayout;
    header->setVerticalSpacing(2);
    int r = 0;
    auto* serial = new QHBoxLayout;
    serial->addWidget(PrevBttn);
    serial->addWidget(DocNo, 1);
    serial->addWidget(NextBttn);
    PrevBttn->setMaximumWidth(40);
    NextBttn->setMaximumWidth(40);
    header->addWidget(caption(this, QStringLiteral("Serial No")), r, 0);
    header->addLayout(serial, r, 1);
    header->addWidget(caption(this, QStringLiteral("Date")), r, 2);
    header->addWidget(TrDate, r, 3);
    ++r;
    const auto pair = [&](const QString& first, QWidget* a, const QString& second, QWidget* b) {
        header->addWidget(caption(this, first), r, 0);
        header->addWidget(a, r, 1);
        header->addWidget(caption(this, second), r, 2);
        header->addWidget(b, r, 3);
        ++r;
    };
    if (D2 && m_dispatch.d2First) pair(m_dispatch.d2Caption, D2, QStringLiteral("Dated "), D2Dt);
    pair(config().d1Caption, D1, config().d1DateCaption, D1Dt);
    if (D2 && !m_dispatch.d2First) pair(m_dispatch.d2Caption, D2, QStringLiteral("Dated "), D2Dt);
    header->addWidget(caption(this, QStringLiteral("Job No & Description")), r, 0);
    header->addWidget(JobList, r, 1, 1, 3);
    ++r;
    if (config().templateListShown) {
        header->addWidget(caption(this, QStringLiteral("Print Template")), r, 0);
        header->addWidget(cmbPrint, r, 1, 1, 3);
        ++r;
    }
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);
    header->setRowStretch(r, 1);
    top->addLayout(header, 3);
    top->addLayout(markColumn(), 1);
    top->addWidget(Party, 3);
    root->addLayout(top);

    // A window about as wide as the screen; the lines take the height left.
    Party->setMinimumWidth(420);
    root->addWidget(Grid, 1);

    auto* bottom = new QGridLayout;
    bottom->setVerticalSpacing(2);
    bottom->addWidget(caption(this, QStringLiteral("Inventory Location")), 0, 0);
    bottom->addWidget(LocationList, 0, 1);
    bottom->addWidget(caption(this, QStringLiteral("Time of Supply ")), 0, 2);
    bottom->addWidget(SupplyTime, 0, 3);
    bottom->addWidget(caption(this, QStringLiteral("Vehicle Description ")), 1, 0);
    bottom->addWidget(Vehicle, 1, 1);
    bottom->addWidget(caption(this, QStringLiteral("Driver Name ")), 1, 2);
    bottom->addWidget(Driver, 1, 3);
    bottom->addWidget(caption(this, QStringLiteral("Remarks")), 2, 0);
    bottom->addWidget(Desc, 2, 1, 1, 3);
    Desc->setMaximumHeight(52);
    bottom->setColumnStretch(1, 1);
    bottom->setColumnStretch(3, 1);
    root->addLayout(bottom);

    root->addLayout(buttonRows(commandOrder()));
}

QList<QPushButton*> DispatchDocumentForm::commandOrder() const
{
    // "<<" and ">>" stand beside the serial number.
    QList<QPushButton*> order{CA, CI, AddBttn, SaveBttn, CancelBttn, DelBttn};
    order += ConvertButtons;
    order << EditBttn << RetBttn;
    if (SetBttn) order << SetBttn;
    order << PrintBill[0];
    return order;
}

QList<QWidget*> DispatchDocumentForm::fieldTabOrder() const
{
    QList<QWidget*> order{PartyCodeTxt, PartyNameTxt, PartyAddress, PartyTel};
    // The followed document's boxes come before the party's reference on an
    // inward pass, after it on an outward one.
    const QList<QWidget*> followed = D2 ? QList<QWidget*>{D2, D2Dt} : QList<QWidget*>{};
    if (m_dispatch.d2First) order += followed;
    order << D1 << D1Dt;
    if (!m_dispatch.d2First) order += followed;
    order << JobList << Grid << LocationList << SupplyTime << Vehicle << Driver << Desc;
    return order;
}

void DispatchDocumentForm::fillLists()
{
    PartyDocumentForm::fillLists();
    fillHeaderLists(nullptr, nullptr, LocationList);
}

void DispatchDocumentForm::clearDocument()
{
    PartyDocumentForm::clearDocument();
    if (D2) {
        D2->clear();
        D2Dt->clear();
    }
    selectById(LocationList, ctx().SLocation);
    SupplyTime->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    Vehicle->clear();
    Driver->clear();
}

void DispatchDocumentForm::showDocument(const StoredDocument& doc)
{
    PartyDocumentForm::showDocument(doc);
    const RowValues& h = doc.header;
    if (D2) {
        D2->setText(h.text(Columns::Dispatch::Source));
        D2Dt->setText(h.text(Columns::Dispatch::SourceDate));
    }
    selectById(LocationList, h.integer(Columns::LocationTo));
    SupplyTime->setText(h.text(Columns::Dispatch::SupplyTime));
    Vehicle->setText(h.text(Columns::Dispatch::Vehicle));
    Driver->setText(h.text(Columns::Dispatch::Driver));
}

DispatchDocument DispatchDocumentForm::document() const
{
    DispatchDocument d;
    static_cast<OrderDocument&>(d) = commonDocument();
    d.location = boundId(LocationList);
    if (D2) {
        d.d2 = D2->text();
        d.d2Date = D2Dt->text();
    }
    d.supplyTime = SupplyTime->text();
    d.vehicle = Vehicle->text();
    d.driver = Driver->text();
    return d;
}

std::optional<Refusal> DispatchDocumentForm::checkDocument()
{
    DispatchDocumentChecks::Input in;
    static_cast<OrderDocumentChecks::Input&>(in) = checkInput();
    in.location = LocationList->currentText();
    in.locations = entryTexts(LocationList);
    return DispatchDocumentChecks::validate(in, config().partyRequired);
}

DocumentPosting DispatchDocumentForm::postDocument()
{
    DispatchDocumentRows::Context c;
    c.fyid = ctx().FYID;
    c.user = ctx().ZELKUser;
    c.now = QDateTime::currentDateTime();
    c.invLedger = m_dispatch.stockFlag ? ctx().*m_dispatch.stockFlag : 0;
    c.quantityField = config().lines.quantityField;
    for (const Mark& m : config().marks) c.marks << m.column;
    c.sourceFromConversion = !m_dispatch.challanReference;
    return DispatchDocumentRows::post(document(), c);
}
