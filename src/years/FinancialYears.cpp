#include "years/FinancialYears.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

const QString FinancialYears::Caption = QStringLiteral("Financial Years");

FinancialYears::FinancialYears(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("FinancialYears"));
    setWindowTitle(Caption);

    FYList = new QListWidget(this);
    FYList->setObjectName(QStringLiteral("FYList"));
    for (int i = 0; i < 2; ++i) {
        FYDate[i] = new QDateEdit(this);
        FYDate[i]->setObjectName(QStringLiteral("FYDate%1").arg(i));
        FYDate[i]->setCalendarPopup(true);
        FYDate[i]->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        FYDate[i]->setDateRange(FinancialYearBook::FirstPossibleDay, FinancialYearBook::LastPossibleDay);
        connect(FYDate[i], &QDateEdit::dateChanged, this, &FinancialYears::onDateChanged);
    }
    // Built from the dates by the save.
    FYAbbreviation = makeBox(QStringLiteral("FYAbbreviation"), this);
    FYAbbreviation->setReadOnly(true);
    FID = makeBox(QStringLiteral("FID"), this);
    FID->setVisible(false);

    AddBttn = makeButton(QStringLiteral("AddBttn"), QStringLiteral("Add"), this);
    AddBttn->setToolTip(QStringLiteral("Add New Financial Year"));
    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Starting Date"), this), 0, 0);
    fields->addWidget(FYDate[0], 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Ending Date"), this), 1, 0);
    fields->addWidget(FYDate[1], 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Abbreviation"), this), 2, 0);
    fields->addWidget(FYAbbreviation, 2, 1);
    fields->setRowStretch(3, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(FYList, 1);
    middle->addLayout(fields, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(AddBttn);
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading(QStringLiteral("HeadingLbl"), Caption, this));
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(480, 280);

    ApplyFormTheme(this);
    connect(FYList, &QListWidget::currentRowChanged, this, &FinancialYears::showYear);
    connect(AddBttn, &QPushButton::clicked, this, &FinancialYears::onAdd);
    connect(SaveBttn, &QPushButton::clicked, this, &FinancialYears::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &FinancialYears::onCancel);

    reload(m_ctx.FYID);
}

void FinancialYears::reload(int id)
{
    m_years = FinancialYearBook::list(m_ctx.ZELKconn);
    const QSignalBlocker block(FYList);
    FYList->clear();
    int current = 0;
    for (int i = 0; i < m_years.size(); ++i) {
        FYList->addItem(m_years[i].abbreviation);
        if (m_years[i].id == id) current = i;
    }
    FYList->setCurrentRow(m_years.isEmpty() ? -1 : current);
    showYear(FYList->currentRow());
    browse();
}

void FinancialYears::showYear(int row)
{
    m_showing = true;
    if (row >= 0 && row < m_years.size()) {
        const FinancialYearBook::Year& y = m_years[row];
        FYDate[0]->setDate(y.start);
        FYDate[1]->setDate(y.end);
        FYAbbreviation->setText(y.abbreviation);
        FID->setText(QString::number(y.id));
    } else {
        FYAbbreviation->clear();
        FID->clear();
    }
    m_showing = false;
}

void FinancialYears::browse()
{
    RecordMode = 0;
    FYList->setEnabled(true);
    AddBttn->setEnabled(true);
    SaveBttn->setEnabled(FYList->currentRow() >= 0);
}

void FinancialYears::onDateChanged()
{
    if (m_showing || RecordMode == -1) return;
    // A changed year must be saved or cancelled before another is shown.
    const int row = FYList->currentRow();
    if (row < 0 || row >= m_years.size()) return;
    if (FYDate[0]->date() != m_years[row].start || FYDate[1]->date() != m_years[row].end) {
        FYList->setEnabled(false);
        AddBttn->setEnabled(false);
    }
}

void FinancialYears::onAdd()
{
    int id = 0;
    try {
        id = FinancialYearBook::nextId(m_ctx.ZELKconn);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    FYList->setEnabled(false);
    AddBttn->setEnabled(false);
    SaveBttn->setEnabled(true);
    RecordMode = -1;
    m_showing = true;
    // Today, or the nearer end of the range the pickers take.
    FYDate[0]->setDate(QDate::currentDate());
    FYDate[1]->setDate(QDate::currentDate());
    FYAbbreviation->clear();
    FID->setText(QString::number(id));
    m_showing = false;
    FYDate[0]->setFocus();
}

void FinancialYears::onSave()
{
    const QDate start = FYDate[0]->date();
    const QDate end = FYDate[1]->date();
    if (!FinancialYearBook::datesValid(start, end)) {
        m_ctx.messages().information(FinancialYearBook::InvalidDatesText, FinancialYearBook::InvalidDatesTitle);
        return;
    }
    if (FID->text().isEmpty()) return;
    const int id = FID->text().toInt();
    try {
        const FinancialYearBook::Year saved =
            FinancialYearBook::save(m_ctx.ZELKconn, id, start, end, RecordMode == -1, m_ctx.ZELKUser);
        FYAbbreviation->setText(saved.abbreviation);
    } catch (const DbError& e) {
        // Nothing was written; the typed dates stay for another try.
        m_ctx.messages().error(e);
        return;
    }
    try {
        reload(id);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        browse();
    }
}

void FinancialYears::onCancel()
{
    RecordMode = 0;
    accept();
}

void FinancialYears::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelBttn->click();
        event->accept();
        return;
    }
    SystemDialog::keyPressEvent(event);
}
