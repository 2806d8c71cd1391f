#pragma once

#include "common/controls/AmountEntryBox.h"
#include "common/controls/BoundList.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/TradeDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

// Reads the boxes every trade window names alike (DocNo, TrDate, D1, D1Dt,
// D2, D2Dt where the window has it, Terms, the party's boxes, the three
// lists, Desc, CancelOption, the totals boxes and Grid) into the document;
// the window reads its own boxes after.
template <class Window>
void readTradeBoxes(const Window& w, TradeDocument& d)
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
    d.grossTotal = w.GTotal->text();
    d.discount = w.Discount->text();
    d.carriage = w.Carriage->text();
    d.netTotal = w.NetTotal->text();
    d.received = w.Received->text();
    d.balance = w.Balance->text();
    d.lines = w.Grid->lines()->lines();
}
