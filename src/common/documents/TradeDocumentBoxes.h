#pragma once

#include "common/controls/AmountEntryBox.h"
#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/documents/ItemLineGrid.h"
#include "core/rows/RowValues.h"
#include "common/documents/TotalsBoxes.h"
#include "core/documents/TradeDocument.h"
#include "data/Columns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

// Reads the boxes every trade window names alike (DocNo, TrDate, D1, D1Dt,
// D2, D2Dt where the window has it, Terms, the party's boxes, the three
// lists, Desc, CancelOption and Grid) and the figures of its totals boxes
// into the document; the window reads its own boxes after.
template <class Window>
void readTradeBoxes(const Window& w, const TotalsBoxes& totals, TradeDocument& d)
{
    d.docNo = w.DocNo->text();
    d.date = w.TrDate->date();
    d.d1 = w.D1->text();
    d.d1Date = w.D1Dt->text();
    d.d2 = w.D2->text();
    if (w.D2Dt) d.d2Date = w.D2Dt->text();
    d.terms = w.Terms->text();
    d.partyCode = w.PartyCodeTxt->text();
    d.partyName = w.PartyNameTxt->text();
    d.partyAddress = w.PartyAddress->toPlainText();
    d.partyTel = w.PartyTel->text();
    d.location = boundId(w.LocationList);
    d.employee = boundId(w.EmpList);
    d.job = boundId(w.JobList);
    d.remarks = w.Desc->toPlainText();
    d.cancelled = w.CancelOption->isChecked();
    readTradeTotals(totals.figures(), d);
    d.lines = w.Grid->lines()->lines();
}

// Shows a stored document's references (D1, D1Date, D2 and D2Date where the
// window has the box) in the boxes every trade window names alike.
template <class Window>
void showTradeReferences(Window& w, const RowValues& h)
{
    w.D1->setText(h.text(Columns::Generic::D1));
    w.D1Dt->setText(h.text(Columns::Generic::D1Date));
    w.D2->setText(h.text(Columns::Generic::D2));
    if (w.D2Dt) w.D2Dt->setText(h.text(Columns::Generic::D2Date));
}

// Shows a stored document's account, party, terms, lists and remarks. The
// look-ups fill the names and details first; the texts stored with the
// document prevail.
template <class Window>
void showTradeParty(Window& w, const RowValues& h)
{
    w.IncomeBox->setCode(h.text(Columns::Trade::Account));
    w.PartyBox->setCode(h.text(Columns::Trade::Party));
    w.PartyNameTxt->setText(h.text(Columns::Trade::PartyName));
    w.PartyAddress->setPlainText(h.text(Columns::Trade::PartyAddress));
    w.PartyTel->setText(h.text(Columns::Trade::PartyTel));
    w.Terms->setText(h.text(Columns::Trade::Terms));
    selectById(w.JobList, h.integer(Columns::JobFrom));
    selectById(w.LocationList, h.integer(Columns::LocationTo));
    selectById(w.EmpList, h.integer(Columns::Employee));
    w.Desc->setPlainText(h.text(Columns::Remarks));
}
