#include "common/controls/FloatingCodeList.h"

#include <algorithm>

#include <QStandardItemModel>

FloatingCodeList::FloatingCodeList(QWidget* window)
    : QListView(window)
    , m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    hide();
}

void FloatingCodeList::setEntries(const QList<Entry>& entries)
{
    m_model->clear();
    for (const Entry& e : entries) {
        auto* item = new QStandardItem(e.text);
        item->setData(e.code, Qt::UserRole);
        item->setData(e.data, Qt::UserRole + 1);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    if (m_model->rowCount() > 0) setCurrentIndex(m_model->index(0, 0));
}

int FloatingCodeList::count() const { return m_model->rowCount(); }

QString FloatingCodeList::currentCode() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.data(Qt::UserRole).toString() : QString();
}

QVariantMap FloatingCodeList::currentData() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.data(Qt::UserRole + 1).toMap() : QVariantMap();
}

QString FloatingCodeList::codeAt(int row) const { return m_model->index(row, 0).data(Qt::UserRole).toString(); }

void FloatingCodeList::selectCode(const QString& code)
{
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->index(r, 0).data(Qt::UserRole).toString().compare(code, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(m_model->index(r, 0));
            return;
        }
    }
}

void FloatingCodeList::showAt(const QPoint& topLeft, int width, int height)
{
    // A list under a box near the window's right edge moves left so that
    // its whole width shows.
    QPoint at = topLeft;
    if (const QWidget* window = parentWidget(); window && at.x() + width > window->width())
        at.setX(std::max(0, window->width() - width));
    setGeometry(QRect(at, QSize(width, height)));
    show();
    raise();
}
