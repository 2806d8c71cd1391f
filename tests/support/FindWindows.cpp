#include "support/FindWindows.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace finds {

void search(FindDocumentForm* f, const QString& entry, const QString& value)
{
    ui::pick(f, QStringLiteral("ColList"), entry);
    if (f->ValueBox->isVisibleTo(f)) {
        f->ValueBox->clear();
        if (!value.isEmpty()) ui::type(f, QStringLiteral("ValueBox"), value);
    }
    ui::click(f, QStringLiteral("FindBttn"));
}

QStringList listed(FindDocumentForm* f) { return ui::texts(f, QStringLiteral("TranGrid")); }

QStringList headers(FindDocumentForm* f)
{
    QStringList l;
    for (int c = 0; c < f->TranGrid->model()->columnCount(); ++c) l << f->TranGrid->model()->headerData(c, Qt::Horizontal).toString();
    return l;
}

void clickHeader(QTableView* grid, int column)
{
    QHeaderView* h = grid->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 4, h->height() / 2));
    QApplication::processEvents();
}

} // namespace finds
