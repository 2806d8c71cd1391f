#include "frame/LayoutSettingsForm.h"

#include "common/controls/Controls.h"
#include "common/controls/DigitsOnlyBox.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/SelectAllOnFocus.h"
#include "data/DbError.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PrintLayoutSettings;

namespace {
constexpr int MarginDigits = 4;
}

LayoutSettingsForm::LayoutSettingsForm(LoginContext& ctx, Document document, QWidget* parent)
    : QDialog(parent)
    , m_ctx(ctx)
    , m_document(document)
{
}

void LayoutSettingsForm::build(QWidget* ownControls)
{
    const Kind& k = kind(m_document);
    setWindowTitle(k.caption);

    HeadingLbl = new QLabel(k.heading, this);
    HeadingLbl->setObjectName(QStringLiteral("HeadingLbl"));
    QFont big = HeadingLbl->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    HeadingLbl->setFont(big);

    HeadCheck = new QCheckBox(HeadCheckCaption, this);
    HeadCheck->setObjectName(QStringLiteral("HeadCheck"));
    MarginLbl = new QLabel(k.marginLabel, this);
    MarginLbl->setObjectName(QStringLiteral("MarginLbl"));
    TM = makeBox(QStringLiteral("TM"), this);
    DigitsOnlyBox(TM, MarginDigits);
    SelectAllOnFocus(TM);
    TM->setMaximumWidth(90);

    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);

    auto* margin = new QHBoxLayout;
    margin->addWidget(MarginLbl);
    margin->addWidget(TM);
    margin->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HeadingLbl);
    if (ownControls) layout->addWidget(ownControls);
    layout->addWidget(HeadCheck);
    layout->addLayout(margin);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // The margin is asked for only while the letterhead box is ticked. Its
    // row keeps its room while hidden: the window keeps its size and no
    // other control moves as the box is ticked or cleared, so the next
    // click lands where the user aimed.
    for (QWidget* w : {static_cast<QWidget*>(MarginLbl), static_cast<QWidget*>(TM)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    const auto showMargin = [this](bool on) {
        MarginLbl->setVisible(on);
        TM->setVisible(on);
    };
    connect(HeadCheck, &QCheckBox::toggled, this, showMargin);
    showMargin(false);
    connect(SaveBttn, &QPushButton::clicked, this, [this] { onSave(); });
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);

    // The stored values; a failure leaves the boxes empty and is shown.
    try {
        m_stored = read(m_ctx.ZELKconn, m_document);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    TM->setText(m_stored.margin.isNull() ? QString() : m_stored.margin.toString());
}

bool LayoutSettingsForm::marginAccepted()
{
    // The range applies whether or not the margin box is shown.
    if (const std::optional<QString> problem = marginProblem(m_document, TM->text())) {
        m_ctx.messages().information(*problem, CannotSaveTitle);
        return false;
    }
    return true;
}

void LayoutSettingsForm::storeAndClose(const QVariant& code, const QVariant& contextCode, std::optional<int> contextMargin)
{
    try {
        store(m_ctx.ZELKconn, m_document, m_stored, code, marginTwips(TM->text()));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    applyToContext(m_ctx, m_document, contextCode, contextMargin);
    accept();
}

void LayoutSettingsForm::loadLetterheadChoice()
{
    if (const std::optional<bool> ticked = letterheadTicked(m_document, m_stored.code)) HeadCheck->setChecked(*ticked);
}

void LayoutSettingsForm::saveLetterheadChoice()
{
    if (!marginAccepted()) return;
    const Kind& k = kind(m_document);
    const bool letterhead = HeadCheck->isChecked();
    const int code = letterhead ? k.letterheadCode : k.plainCode;
    storeAndClose(code, code, letterhead ? std::optional<int>(marginTwips(TM->text())) : std::nullopt);
}

void LayoutSettingsForm::keyPressEvent(QKeyEvent* event)
{
    // Esc and Enter have no meaning of their own here.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
