#include "journal/PrintVouchers.h"

#include "common/controls/Controls.h"
#include "common/controls/DigitsOnlyBox.h"
#include "common/controls/FormTheme.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/documents/DefaultReportPeriod.h"
#include "common/printing/VoucherPrint.h"
#include "common/reporting/ReportPeriod.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct TypeChoice {
    int type;
    const char* caption;
};
// Two columns read row by row: the window's order and its tab order.
const TypeChoice Types[] = {
    {22, "Purchase Vouchers"},         {25, "Purchase Return Vouchers"},
    {32, "Sale Vouchers"},             {35, "Sale Return Vouchers"},
    {38, "Bank Receipt Vouchers"},     {28, "Bank Payment Vouchers"},
    {39, "Cash Receipt Vouchers"},     {29, "Cash Payment Vouchers"},
    {41, "General Journal Vouchers"},  {42, "Production Vouchers"},
    {45, "Add Inventory Adjustment Vouchers"}, {47, "Reduce Inventory Adjustment Vouchers"},
};

QDateEdit* datePicker(const QString& name, QWidget* parent) { return makeDatePicker(name, parent, {.limited = true}); }

const QString InvalidNumber = QStringLiteral("Invalid Document No.");

} // namespace

PrintVouchers::PrintVouchers(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::PrintVouchers);
    setWindowTitle(QStringLiteral("Print Vouchers"));

    auto* typeBox = makeFrame(QStringLiteral("Frame1"), QStringLiteral("Voucher Type"), this);
    auto* tg = new QGridLayout(typeBox);
    QWidget* previous = nullptr;
    for (int i = 0; i < int(std::size(Types)); ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(Types[i].caption), typeBox);
        o->setObjectName(QStringLiteral("TypeOpt%1").arg(Types[i].type));
        tg->addWidget(o, i / 2, i % 2);
        TypeOpt.insert(Types[i].type, o);
        if (previous) setTabOrder(previous, o);
        previous = o;
        const int type = Types[i].type;
        connect(o, &QRadioButton::clicked, this, [this, type] { SelectedType = type; });
    }

    auto* selBox = makeFrame(QStringLiteral("Frame2"), QStringLiteral("Selection Criteria"), this);
    const char* options[] = {"All Records", "Date From", "Serial From"};
    for (int i = 0; i < 3; ++i) {
        Selection[i] = new QRadioButton(QString::fromLatin1(options[i]), selBox);
        Selection[i]->setObjectName(QStringLiteral("Selection%1").arg(i));
        connect(Selection[i], &QRadioButton::clicked, this, &PrintVouchers::selectionChosen);
    }
    DateFrom = datePicker(QStringLiteral("DateFrom"), selBox);
    DateTo = datePicker(QStringLiteral("DateTo"), selBox);
    SerialFrom = makeBox(QStringLiteral("SerialFrom"), selBox, 8);
    SerialTo = makeBox(QStringLiteral("SerialTo"), selBox, 8);
    for (QLineEdit* b : {SerialFrom, SerialTo}) {
        DigitsOnlyBox(b, 8);
        SelectAllOnFocus(b);
    }
    auto* sg = new QGridLayout(selBox);
    sg->addWidget(Selection[0], 0, 0);
    sg->addWidget(Selection[1], 1, 0);
    sg->addWidget(DateFrom, 1, 1);
    sg->addWidget(new QLabel(QStringLiteral("To"), selBox), 1, 2, Qt::AlignCenter);
    sg->addWidget(DateTo, 1, 3);
    sg->addWidget(Selection[2], 2, 0);
    sg->addWidget(SerialFrom, 2, 1);
    sg->addWidget(new QLabel(QStringLiteral("To"), selBox), 2, 2, Qt::AlignCenter);
    sg->addWidget(SerialTo, 2, 3);
    sg->setColumnStretch(4, 1);

    PreviewBttn = makeButton(QStringLiteral("PreviewBttn"), QStringLiteral("Print "), this);
    connect(PreviewBttn, &QPushButton::clicked, this, &PrintVouchers::onPrint);

    auto* root = new QVBoxLayout(this);
    root->addWidget(typeBox);
    root->addWidget(selBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PreviewBttn);
    root->addLayout(buttons);

    ApplyFormTheme(this);

    // The load: purchase vouchers, all records, the default period.
    SelectedType = 22;
    TypeOpt.value(22)->setChecked(true);
    Selection[0]->setChecked(true);
    const DefaultReportPeriod::Period p = DefaultReportPeriod::period(ctx);
    DateFrom->setDate(p.from);
    DateTo->setDate(p.to);
    selectionChosen();
}

void PrintVouchers::selectionChosen()
{
    const bool dates = Selection[1]->isChecked();
    const bool serials = Selection[2]->isChecked();
    DateFrom->setEnabled(dates);
    DateTo->setEnabled(dates);
    SerialFrom->setEnabled(serials);
    SerialTo->setEnabled(serials);
}

void PrintVouchers::onPrint()
{
    VoucherPrint::Batch b;
    b.docType = SelectedType;
    b.fyid = m_ctx.FYID;
    if (Selection[2]->isChecked()) {
        bool okFrom = false;
        bool okTo = false;
        const qint64 from = SerialFrom->text().trimmed().toLongLong(&okFrom);
        const qint64 to = SerialTo->text().trimmed().toLongLong(&okTo);
        if (!okFrom || !okTo) {
            m_ctx.messages().information(QStringLiteral("The document no. must be a numeric."), InvalidNumber);
            SerialFrom->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (to < from) {
            m_ctx.messages().information(QStringLiteral("The ending document no. must not be less than the starting document no."),
                                         InvalidNumber);
            SerialFrom->setFocus(Qt::OtherFocusReason);
            return;
        }
        b.kind = VoucherPrint::Batch::Kind::Serials;
        b.serialFrom = from;
        b.serialTo = to;
    } else if (Selection[1]->isChecked()) {
        if (!ReportPeriod::accepted(m_ctx, DateFrom->date(), DateTo->date())) return;
        b.kind = VoucherPrint::Batch::Kind::Dates;
        b.from = DateFrom->date();
        b.to = DateTo->date();
    }
    if (VoucherPrint::printBatch(m_ctx, b) == VoucherPrint::BatchResult::Empty)
        m_ctx.messages().information(QStringLiteral("There is no voucher to print."), QStringLiteral("Print Vouchers"));
}
